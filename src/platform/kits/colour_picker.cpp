#include "platform/kits/colour_picker.h"

#include "platform/ui/dc.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/win_styles.h"

IMPLEMENT_DYNAMIC(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, &CColourPicker::OnClicked)
END_MESSAGE_MAP()

void CColourPicker::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

void CColourPicker::SetColour(COLORREF crColour)
{
    m_crColour = crColour & 0xFFFFFF;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CColourPicker::OnClicked()
{
    CColorDialog dialog(m_crColour, CC_FULLOPEN | CC_RGBINIT, GetParent());
    if (dialog.DoModal() != IDOK)
        return;
    SetColour(dialog.GetColor());
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(kMsgColourChosen, m_crColour, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    CRect rc(lpDrawItemStruct->rcItem);
    const bool pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    // A raised (or pressed) frame around a swatch of the colour.
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    pDC->Draw3dRect(&rc, ::GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                    ::GetSysColor(pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    rc.DeflateRect(4, 4);
    if (rc.IsRectEmpty())
        return;
    const bool enabled = !(lpDrawItemStruct->itemState & ODS_DISABLED);
    pDC->FillSolidRect(&rc, enabled ? m_crColour : ::GetSysColor(COLOR_BTNFACE));
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
}
