// CDSPCoeffCtrl: shows a module control's named float variables (its
// coefficients) in edit boxes, as decimals or as fixed-point hexadecimal,
// and writes edited values back.
#pragma once

#include "platform/object.h"

#include <vector>

class CDSPFilterControl;
class CWnd;

// Display modes of CDSPCoeffCtrl::m_nDisplayMode.
enum : int { COEFF_DISPLAY_DECIMAL = 201, COEFF_DISPLAY_FIXED_HEX = 203 };

class CDSPCoeffCtrl : public CObject {
    DECLARE_SERIAL(CDSPCoeffCtrl)
public:
    CDSPCoeffCtrl() = default;
    CDSPCoeffCtrl(const CDSPCoeffCtrl& other);
    CDSPCoeffCtrl& operator=(const CDSPCoeffCtrl&) = delete;
    ~CDSPCoeffCtrl() override = default;

    void setCount(int nCount);
    void attachToWindow(CWnd* pParent);
    void onEditChange(CWnd* pParent, int nId);
    void updateDisplay(CWnd* pParent);
    // Index of the id among the value edit boxes; -1 if absent, 0 with no boxes at all.
    int findCtrlIndex(int nId) const;

    std::vector<int> m_pValueIds;
    std::vector<int> m_pNameIds;
    int m_nCount = 0;
    int m_nBits = 24;
    int m_nDisplayMode = COEFF_DISPLAY_DECIMAL;
    CDSPFilterControl* m_pControl = nullptr;  // not owned

private:
    void show(CWnd* pParent, int nIndex);
    bool m_bShowing = false;
};
