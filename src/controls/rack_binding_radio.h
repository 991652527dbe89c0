// CDSPRadioButtonCtrl: ties a module control's enumeration to a bank of
// radio buttons; the button whose caption names the current choice is checked.
#pragma once

#include "platform/object.h"

#include <vector>

class CDSPFilterControl;
class CWnd;

class CDSPRadioButtonCtrl : public CObject {
    DECLARE_SERIAL(CDSPRadioButtonCtrl)
public:
    CDSPRadioButtonCtrl() = default;
    CDSPRadioButtonCtrl(const CDSPRadioButtonCtrl& other);
    CDSPRadioButtonCtrl& operator=(const CDSPRadioButtonCtrl&) = delete;
    ~CDSPRadioButtonCtrl() override = default;

    // Sizes both id arrays for nCount buttons (the control's countType404Variables).
    void setCount(int nCount);

    void attachToWindow(CWnd* pParent);
    void onButtonClicked(CWnd* pParent, int nId);
    void updateDisplay(CWnd* pParent);

    std::vector<int> m_pButtonIds;  // one window id a button
    std::vector<int> m_pSpareIds;   // sized and copied with the ids, not filled
    int m_nCount = 0;
    CDSPFilterControl* m_pControl = nullptr;  // not owned
};
