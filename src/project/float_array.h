// CFloatArray: a two-dimensional table of floats, with a tag, a flag, a name
// and two parameters that copies carry along. Module parameter tables and the
// analyzer's frequency-graph data are kept in it.
#pragma once

#include "platform/archive.h"
#include "platform/cstring.h"
#include "platform/object.h"

#include <cstddef>

class CFloatArray : public CObject {
    DECLARE_SERIAL(CFloatArray)
public:
    CFloatArray() = default;
    ~CFloatArray() override;

    // Allocates rows x cols floats set to fFill. Rows or cols not above 0:
    // false, nothing changed. Any earlier contents are freed first. On an
    // allocation failure: the message box "Out of memory in CreateArray()",
    // false, and the array is left empty.
    bool CreateArray(int nRows, int nCols, float fFill);
    // Frees every row and the row-pointer array; the array is empty afterwards.
    void deleteArray();

    int getRows() const { return m_pData ? m_nRows : 0; }
    int getCols() const { return m_pData ? m_nCols : 0; }
    bool isEmpty() const { return m_pData == nullptr; }

    // No bounds check: the indices must lie inside the array.
    float getAt(int nRow, int nCol) const { return m_pData[nRow][nCol]; }
    void setAt(int nRow, int nCol, float fValue) { m_pData[nRow][nCol] = fValue; }

    void fill(float fValue);
    // dest becomes a copy of this array: tag, flag, name, both parameters, shape
    // and elements. Copying an empty array leaves dest empty.
    void copyTo(CFloatArray* pDest) const;
    // A new copy, owned by the caller.
    CFloatArray* clone() const;
    // Grows by n rows at the end (0.0); existing rows keep their values. An
    // empty array stays empty (it has no columns to give the new rows).
    void addRows(int n);
    // Grows by n columns at the right (0.0). An empty array stays empty.
    void addCols(int n);
    // Appends this array's rows below dest's rows. dest must hold data with at
    // least as many columns; otherwise nothing happens and the result is false.
    bool appendTo(CFloatArray* pDest) const;

    int getTag() const { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }
    bool getFlag() const { return m_bFlag; }
    void setFlag(bool bFlag) { m_bFlag = bFlag; }
    const CString& getName() const { return m_sName; }
    void setName(const CString& sName) { m_sName = sName; }
    int getParam1() const { return m_nParam1; }
    void setParam1(int nParam) { m_nParam1 = nParam; }
    int getParam2() const { return m_nParam2; }
    void setParam2(int nParam) { m_nParam2 = nParam; }
    // The schema number read by the last load.
    int getSchema() const { return m_nSchema; }

    // Table look-ups (row 0 and column 0 as headers).
    // The first row from row 1 whose column-0 value equals x; -1 if none.
    int findRow(float x) const;
    // The first column from column 1 whose row-0 value equals x; -1 if none.
    int findCol(float x) const;
    // The first row whose value in column nCol equals x: true and its index in
    // nRow; false and -1 when there is none or the column is out of range.
    bool findRowInCol(int nCol, float x, int& nRow) const;
    // True when some row holds x1 in column nCol1 and x2 in column nCol2.
    bool hasPair(int nCol1, float x1, int nCol2, float x2) const;
    // Minimum / maximum of a column and the row where it first occurs;
    // -1.0 (and row -1) for a column out of range.
    float getColMin(int nCol, int& nRow) const;
    float getColMax(int nCol, int& nRow) const;
    // A transposed copy, owned by the caller.
    CFloatArray* transposed() const;
    // Maximum of the interior (rows and columns from 1 on); -1.0 when there is no interior.
    float getInteriorMax() const;
    // Divides the interior by its maximum (nothing when the maximum is 0 or there is no interior).
    void normalizeInterior();
    // Reverses the order of rows 1..rows-1 in every column; row 0 stays.
    void reverseRows();
    // Reverses both axes, row 0 and column 0 kept as headers: row 0 reversed
    // from column 1, column 0 reversed from row 1, the interior in both directions.
    void reverseAxes();
    // Every element := 0.
    void zero();

    void Serialize(CArchive& ar) override;

    // For tests: the allocator behind CreateArray (std::malloc by default).
    using Allocator = void* (*)(std::size_t);
    static Allocator setAllocator(Allocator pfnAllocate);

private:
    int m_nSchema = 0;
    int m_nTag = -1;
    bool m_bFlag = false;
    CString m_sName;
    int m_nParam1 = 0;
    int m_nParam2 = 2;
    int m_nRows = 0;
    int m_nCols = 0;
    float** m_pData = nullptr;  // one block of m_nCols floats per row

    // Copies the tag, flag, name and both parameters.
    void copyFieldsTo(CFloatArray* pDest) const;
    // Takes over the other array's rows (the other is left empty).
    void takeData(CFloatArray& other);
};
