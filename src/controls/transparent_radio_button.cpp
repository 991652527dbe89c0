#include "controls/transparent_radio_button.h"

#include "controls/parent_background.h"
#include "platform/ui/dc.h"

IMPLEMENT_DYNAMIC(CTransparentRadioButton, CButton)

BEGIN_MESSAGE_MAP(CTransparentRadioButton, CButton)
    ON_MESSAGE(WM_SETTEXT, &CTransparentRadioButton::OnSetText)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

LRESULT CTransparentRadioButton::OnSetText(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    Invalidate(TRUE);
    UpdateWindow();
    return result;
}

HBRUSH CTransparentRadioButton::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    return reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL CTransparentRadioButton::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bmpBackground.GetSafeHandle()) {
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    } else {
        CRect rc;
        GetClientRect(&rc);
        velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
    }
    return TRUE;
}
