// CBlockDiagramDialog: "Block Diagram" (dialog 176), the modeless window
// that shows the picture of a second-order section (bitmap 138) and, beside
// it, the current module's coefficients with their values to six decimals in
// a read-only grid. The prototype view owns it, creates it hidden, hands it
// the coefficient lists of each module it attaches (none after a reset) and
// asks it to refresh the values after every change of a rack control.
#pragma once

#include "controls/grid_ctrl.h"
#include "controls/transparent_image.h"
#include "platform/collections_array.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"

class CBlockDiagramDialog : public CDialog {
public:
    enum { IDD = 176 };

    CBlockDiagramDialog();
    ~CBlockDiagramDialog() override;

    CTransparentImage m_Picture;
    CGridCtrl m_Grid;
    // The view's coefficient names and the addresses of their values, one
    // per name; not owned. Null when there are none.
    CStringArray* m_pCoefficientNames = nullptr;
    float** m_ppCoefficientValues = nullptr;

    BOOL OnInitDialog() override;
    void setupGrid();
    // The rows anew: one per name with its value.
    void fillGrid();
    // The values rewritten in place while the rows match the names; an
    // empty grid is filled first.
    void updateValues();
    // The coefficients of a newly attached module (null, null: none): the
    // rows go and are written anew from these lists.
    void setCoefficients(CStringArray* pNames, float** ppValues);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    CString valueText(int index) const;
    CBitmap m_Diagram;
};
