// CDSPSliderCtrl: ties one module control to the slider, edit box, units
// and name labels of a dialog or form (the rack). The views keep one per
// control and forward each scroll and edit notification to it.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "project/comma_list.h"  // getCommaListItem

class CDSPFilterControl;
class CWnd;

class CDSPSliderCtrl : public CObject {
    DECLARE_SERIAL(CDSPSliderCtrl)
public:
    CDSPSliderCtrl() = default;
    CDSPSliderCtrl(const CDSPSliderCtrl& other);
    CDSPSliderCtrl& operator=(const CDSPSliderCtrl&) = delete;
    ~CDSPSliderCtrl() override = default;

    void attachToWindow(CWnd* pParent);
    void onControlChange(CWnd* pParent, int nId);
    void updateDisplay(CWnd* pParent);
    void refreshFromVariable(CWnd* pParent);
    CString getValueTextWithUnits() const;
    void stripUnits(CString& sText) const;
    void showControls(int nShow);

    // The position the slider shows for the control's position.
    int shownPosition() const;

    int m_nNewPos = 0;
    CString m_sEditText;
    bool m_bDirectPosition = false;
    int m_nSliderId = 0;
    int m_nEditId = 0;
    int m_nUnitsId = 0;
    int m_nNameId = 0;
    CWnd* m_pParentWnd = nullptr;          // not owned
    CDSPFilterControl* m_pControl = nullptr;  // not owned

private:
    void setSlider(CWnd* pParent);
    void applyEditText(CWnd* pParent);
};
