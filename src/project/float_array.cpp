#include "float_array.h"

#include "platform/prompt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

IMPLEMENT_SERIAL(CFloatArray, CObject, 1)

namespace {

CFloatArray::Allocator g_pfnAllocate = &std::malloc;

constexpr int kArchiveSchema = 4;

}  // namespace

CFloatArray::Allocator CFloatArray::setAllocator(Allocator pfnAllocate)
{
    Allocator previous = g_pfnAllocate;
    g_pfnAllocate = pfnAllocate ? pfnAllocate : &std::malloc;
    return previous;
}

CFloatArray::~CFloatArray()
{
    deleteArray();
}

bool CFloatArray::CreateArray(int nRows, int nCols, float fFill)
{
    if (nRows <= 0 || nCols <= 0)
        return false;
    // Reusing an array must not lose its old blocks.
    deleteArray();

    float** rows = static_cast<float**>(g_pfnAllocate(sizeof(float*) * static_cast<size_t>(nRows)));
    if (!rows) {
        AfxMessageBox("Out of memory in CreateArray()", MB_OK);
        return false;
    }
    for (int r = 0; r < nRows; ++r) {
        rows[r] = static_cast<float*>(g_pfnAllocate(sizeof(float) * static_cast<size_t>(nCols)));
        if (!rows[r]) {
            for (int i = 0; i < r; ++i)
                std::free(rows[i]);
            std::free(rows);
            AfxMessageBox("Out of memory in CreateArray()", MB_OK);
            return false;
        }
        std::fill(rows[r], rows[r] + nCols, fFill);
    }
    m_pData = rows;
    m_nRows = nRows;
    m_nCols = nCols;
    return true;
}

void CFloatArray::deleteArray()
{
    if (m_pData) {
        for (int r = 0; r < m_nRows; ++r)
            std::free(m_pData[r]);
        std::free(m_pData);
    }
    m_pData = nullptr;
    m_nRows = 0;
    m_nCols = 0;
}

void CFloatArray::fill(float fValue)
{
    for (int r = 0; r < getRows(); ++r)
        std::fill(m_pData[r], m_pData[r] + m_nCols, fValue);
}

void CFloatArray::zero()
{
    fill(0.0f);
}

void CFloatArray::copyFieldsTo(CFloatArray* pDest) const
{
    pDest->m_nTag = m_nTag;
    pDest->m_bFlag = m_bFlag;
    pDest->m_sName = m_sName;
    pDest->m_nParam1 = m_nParam1;
    pDest->m_nParam2 = m_nParam2;
}

void CFloatArray::takeData(CFloatArray& other)
{
    deleteArray();
    m_pData = other.m_pData;
    m_nRows = other.m_nRows;
    m_nCols = other.m_nCols;
    other.m_pData = nullptr;
    other.m_nRows = 0;
    other.m_nCols = 0;
}

void CFloatArray::copyTo(CFloatArray* pDest) const
{
    if (!pDest || pDest == this)
        return;
    pDest->deleteArray();
    copyFieldsTo(pDest);
    if (isEmpty() || !pDest->CreateArray(m_nRows, m_nCols, 0.0f))
        return;
    for (int r = 0; r < m_nRows; ++r)
        std::copy(m_pData[r], m_pData[r] + m_nCols, pDest->m_pData[r]);
}

CFloatArray* CFloatArray::clone() const
{
    CFloatArray* pCopy = new CFloatArray;
    copyTo(pCopy);
    return pCopy;
}

void CFloatArray::addRows(int n)
{
    if (n <= 0 || isEmpty())
        return;
    CFloatArray grown;
    if (!grown.CreateArray(m_nRows + n, m_nCols, 0.0f))
        return;  // reported; this array keeps what it had
    for (int r = 0; r < m_nRows; ++r)
        std::copy(m_pData[r], m_pData[r] + m_nCols, grown.m_pData[r]);
    takeData(grown);
}

void CFloatArray::addCols(int n)
{
    if (n <= 0 || isEmpty())
        return;
    CFloatArray grown;
    if (!grown.CreateArray(m_nRows, m_nCols + n, 0.0f))
        return;
    for (int r = 0; r < m_nRows; ++r)
        std::copy(m_pData[r], m_pData[r] + m_nCols, grown.m_pData[r]);
    takeData(grown);
}

bool CFloatArray::appendTo(CFloatArray* pDest) const
{
    if (!pDest || isEmpty() || pDest->getCols() < m_nCols)
        return false;
    const int nSourceRows = m_nRows;  // this may be pDest
    const int nFirst = pDest->getRows();
    pDest->addRows(nSourceRows);
    if (pDest->getRows() != nFirst + nSourceRows)
        return false;  // the growth failed (reported)
    for (int r = 0; r < nSourceRows; ++r)
        std::copy(m_pData[r], m_pData[r] + m_nCols, pDest->m_pData[nFirst + r]);
    return true;
}

int CFloatArray::findRow(float x) const
{
    for (int r = 1; r < getRows(); ++r)
        if (m_pData[r][0] == x)
            return r;
    return -1;
}

int CFloatArray::findCol(float x) const
{
    if (isEmpty())
        return -1;
    for (int c = 1; c < m_nCols; ++c)
        if (m_pData[0][c] == x)
            return c;
    return -1;
}

bool CFloatArray::findRowInCol(int nCol, float x, int& nRow) const
{
    nRow = -1;
    if (nCol < 0 || nCol >= getCols())
        return false;
    for (int r = 0; r < m_nRows; ++r) {
        if (m_pData[r][nCol] == x) {
            nRow = r;
            return true;
        }
    }
    return false;
}

bool CFloatArray::hasPair(int nCol1, float x1, int nCol2, float x2) const
{
    if (nCol1 < 0 || nCol1 >= getCols() || nCol2 < 0 || nCol2 >= getCols())
        return false;
    for (int r = 0; r < m_nRows; ++r)
        if (m_pData[r][nCol1] == x1 && m_pData[r][nCol2] == x2)
            return true;
    return false;
}

float CFloatArray::getColMin(int nCol, int& nRow) const
{
    nRow = -1;
    if (nCol < 0 || nCol >= getCols())
        return -1.0f;
    float fMin = m_pData[0][nCol];
    nRow = 0;
    for (int r = 1; r < m_nRows; ++r) {
        if (m_pData[r][nCol] < fMin) {
            fMin = m_pData[r][nCol];
            nRow = r;
        }
    }
    return fMin;
}

float CFloatArray::getColMax(int nCol, int& nRow) const
{
    nRow = -1;
    if (nCol < 0 || nCol >= getCols())
        return -1.0f;
    float fMax = m_pData[0][nCol];
    nRow = 0;
    for (int r = 1; r < m_nRows; ++r) {
        if (m_pData[r][nCol] > fMax) {
            fMax = m_pData[r][nCol];
            nRow = r;
        }
    }
    return fMax;
}

CFloatArray* CFloatArray::transposed() const
{
    CFloatArray* pResult = new CFloatArray;
    copyFieldsTo(pResult);
    if (isEmpty() || !pResult->CreateArray(m_nCols, m_nRows, 0.0f))
        return pResult;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            pResult->m_pData[c][r] = m_pData[r][c];
    return pResult;
}

float CFloatArray::getInteriorMax() const
{
    if (getRows() < 2 || getCols() < 2)
        return -1.0f;
    float fMax = m_pData[1][1];
    for (int r = 1; r < m_nRows; ++r)
        for (int c = 1; c < m_nCols; ++c)
            fMax = std::max(fMax, m_pData[r][c]);
    return fMax;
}

void CFloatArray::normalizeInterior()
{
    if (getRows() < 2 || getCols() < 2)
        return;
    const float fMax = getInteriorMax();
    if (fMax == 0.0f)
        return;  // dividing would turn the table into infinities and NaNs
    for (int r = 1; r < m_nRows; ++r)
        for (int c = 1; c < m_nCols; ++c)
            m_pData[r][c] /= fMax;
}

void CFloatArray::reverseRows()
{
    if (getRows() < 3)
        return;
    // Rows are separate blocks: reversing the row pointers reverses every column.
    std::reverse(m_pData + 1, m_pData + m_nRows);
}

void CFloatArray::reverseAxes()
{
    reverseRows();
    for (int r = 0; r < getRows(); ++r)
        if (m_nCols > 2)
            std::reverse(m_pData[r] + 1, m_pData[r] + m_nCols);
}

void CFloatArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int nRows = getRows();
        const int nCols = getCols();
        ar << kArchiveSchema << nRows << nCols;
        for (int r = 0; r < nRows; ++r)
            for (int c = 0; c < nCols; ++c)
                ar << m_pData[r][c];
        ar << m_nTag << m_bFlag << m_sName << m_nParam1;
        return;
    }

    ar >> m_nSchema;
    int nRows = 0;
    int nCols = 0;
    ar >> nRows >> nCols;
    // The floats are read before the array is made, in pieces, so that
    // corrupt counts meet the end of the data instead of a huge allocation.
    std::vector<float> values;
    if (nRows > 0 && nCols > 0) {
        const size_t total = static_cast<size_t>(nRows) * static_cast<size_t>(nCols);
        constexpr size_t kChunk = 1 << 16;
        while (values.size() < total) {
            const size_t n = std::min(kChunk, total - values.size());
            const size_t at = values.size();
            values.resize(at + n);
            for (size_t i = 0; i < n; ++i)
                ar >> values[at + i];
        }
    }
    deleteArray();
    if (CreateArray(nRows, nCols, 0.0f)) {
        for (int r = 0; r < nRows; ++r)
            std::copy(values.begin() + static_cast<std::ptrdiff_t>(r) * nCols,
                      values.begin() + static_cast<std::ptrdiff_t>(r + 1) * nCols, m_pData[r]);
    }
    if (m_nSchema == 1 || m_nSchema == 2)
        return;
    ar >> m_nTag >> m_bFlag >> m_sName;
    if (m_nSchema == 3)
        return;
    ar >> m_nParam1;
}
