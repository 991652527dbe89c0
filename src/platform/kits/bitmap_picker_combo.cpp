#include "platform/kits/bitmap_picker_combo.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/win_styles.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CBitmapPickerCombo, CComboBox)

void CBitmapPickerCombo::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    ModifyStyle(CBS_OWNERDRAWVARIABLE, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
}

int CBitmapPickerCombo::AddBitmap(const CBitmap* pBitmap, LPCTSTR lpszText)
{
    return InsertBitmap(-1, pBitmap, lpszText);
}

int CBitmapPickerCombo::InsertBitmap(int nIndex, const CBitmap* pBitmap, LPCTSTR lpszText)
{
    if (!pBitmap || !pBitmap->GetSafeHandle())
        return CB_ERR;
    const int item = InsertString(nIndex, lpszText ? lpszText : "");
    if (item < 0)
        return item;
    SetItemData(item, reinterpret_cast<DWORD_PTR>(static_cast<HBITMAP>(*pBitmap)));
    BITMAP bm;
    if (pBitmap->GetBitmap(&bm) && bm.bmHeight + 2 * kMargin > m_nItemHeight) {
        m_nItemHeight = bm.bmHeight + 2 * kMargin;
        for (int i = -1; i < GetCount(); ++i)
            SetItemHeight(i, static_cast<UINT>(m_nItemHeight));
    }
    return item;
}

HBITMAP CBitmapPickerCombo::GetBitmapAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return reinterpret_cast<HBITMAP>(GetItemData(nIndex));
}

void CBitmapPickerCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nItemHeight);
}

void CBitmapPickerCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    const CRect rc(lpDrawItemStruct->rcItem);
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int item = static_cast<int>(lpDrawItemStruct->itemID);
    HBITMAP hBitmap = GetBitmapAt(item);
    int x = rc.left + kMargin;
    if (hBitmap) {
        CBitmap* pBitmap = CBitmap::FromHandle(hBitmap);
        BITMAP bm;
        CDC mem;
        if (pBitmap && pBitmap->GetBitmap(&bm) && mem.CreateCompatibleDC(pDC)) {
            CBitmap* pOld = mem.SelectObject(pBitmap);
            const int h = std::min<int>(bm.bmHeight, rc.Height() - 2 * kMargin);
            const int w = std::min<int>(bm.bmWidth, rc.Width() - 2 * kMargin);
            pDC->TransparentBlt(x, rc.top + (rc.Height() - h) / 2, w, h, &mem, 0, 0, w, h, kTransparent);
            mem.SelectObject(pOld);
            x += w + 2 * kMargin;
        }
    }
    CString text;
    if (item >= 0 && item < GetCount())
        GetLBText(item, text);
    if (!text.IsEmpty()) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CRect rcText(x, rc.top, rc.right, rc.bottom);
        pDC->DrawText(text, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}
