#include "controls/extended_list_box.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"

BEGIN_MESSAGE_MAP(CExtendedListBox, CHListBox)
END_MESSAGE_MAP()

CExtendedListBox::~CExtendedListBox() = default;

void CExtendedListBox::PreSubclassWindow()
{
    ModifyStyle(0, LBS_HASSTRINGS | LBS_WANTKEYBOARDINPUT);
    CHListBox::PreSubclassWindow();
}

BOOL CExtendedListBox::isItemEnabled(UINT nIndex)
{
    int count = GetCount();
    if (count >= 0 && nIndex < static_cast<UINT>(count))
        return (GetItemData(static_cast<int>(nIndex)) & 1) ? TRUE : FALSE;
    return TRUE;
}

void CExtendedListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CExtendedListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    CRect rcItem(lpDIS->rcItem);

    if (lpDIS->itemID != static_cast<UINT>(-1) && (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        bool disabled = !m_bAlwaysEnabled && (!IsWindowEnabled() || !isItemEnabled(lpDIS->itemID));

        COLORREF crText = disabled ? kDisabledText : GetSysColor(COLOR_WINDOWTEXT);
        COLORREF crBack = GetSysColor(COLOR_WINDOW);
        if (crText == crBack)
            crText = kFallbackText;
        COLORREF crOldText = pDC->GetTextColor();
        COLORREF crOldBack = pDC->GetBkColor();

        // A disabled item never shows as selected.
        if (!disabled && (lpDIS->itemState & ODS_SELECTED)) {
            crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
            crBack = GetSysColor(COLOR_HIGHLIGHT);
        }
        pDC->SetTextColor(crText);
        pDC->SetBkColor(crBack);

        CString text;
        GetText(static_cast<int>(lpDIS->itemID), text);
        pDC->ExtTextOut(rcItem.left + 2, rcItem.top + 2, ETO_OPAQUE, &rcItem, text, nullptr);

        pDC->SetTextColor(crOldText);
        pDC->SetBkColor(crOldBack);
    }

    if (lpDIS->itemAction & ODA_FOCUS)
        pDC->DrawFocusRect(&rcItem);
}
