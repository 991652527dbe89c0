#include "controls/combo_box_qz.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"

void CComboBoxQZ::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    CRect rc(lpDIS->rcItem);
    const COLORREF oldText = pDC->GetTextColor();
    const COLORREF oldBack = pDC->GetBkColor();
    const bool selecting = (lpDIS->itemAction & (ODA_SELECT | ODA_DRAWENTIRE)) != 0;
    if (selecting && (lpDIS->itemState & ODS_SELECTED)) {
        pDC->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        pDC->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        pDC->FillSolidRect(&rc, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        pDC->FillSolidRect(&rc, oldBack);
    }
    if (const auto* text = reinterpret_cast<const char*>(lpDIS->itemData))
        pDC->DrawText(text, -1, &rc, DT_SINGLELINE);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}
