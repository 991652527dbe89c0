#include "platform/kits/color_picker_cb.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/win_styles.h"

IMPLEMENT_DYNAMIC(CColorPickerCB, CComboBox)

const CColorPickerCB::NamedColor (&CColorPickerCB::systemColors())[kSystemColorCount]
{
    static const NamedColor table[kSystemColorCount] = {
        {kAddNewColor, RGB(255, 255, 255)},       {"~ BlackCColor", RGB(0, 0, 0)},
        {"~ WhiteCColor", RGB(255, 255, 255)},    {"~ GreyCColor", RGB(127, 127, 127)},
        {"~ RedCColor", RGB(255, 0, 0)},          {"~ GreenCColor", RGB(0, 255, 0)},
        {"~ BlueCColor", RGB(0, 0, 255)},         {"~ YellowCColor", RGB(255, 255, 0)},
        {"~ CyanCColor", RGB(0, 255, 255)},       {"~ MagentaCColor", RGB(255, 0, 255)},
    };
    return table;
}

void CColorPickerCB::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    ModifyStyle(CBS_OWNERDRAWVARIABLE | CBS_SORT, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
}

void CColorPickerCB::resetColors()
{
    ResetContent();
    for (const NamedColor& entry : systemColors())
        AddColor(entry.name, entry.color);
}

int CColorPickerCB::AddColor(LPCTSTR lpszName, COLORREF color)
{
    const int item = AddString(lpszName ? lpszName : "");
    if (item >= 0)
        SetItemData(item, static_cast<DWORD_PTR>(color & 0xFFFFFF));
    return item;
}

int CColorPickerCB::FindColorName(LPCTSTR lpszName) const
{
    const CString wanted = lpszName ? lpszName : "";
    for (int i = 0; i < GetCount(); ++i) {
        CString name;
        GetLBText(i, name);
        if (name == wanted)
            return i;
    }
    return CB_ERR;
}

int CColorPickerCB::SelectColorName(LPCTSTR lpszName)
{
    const int item = FindColorName(lpszName);
    if (item >= 0)
        SetCurSel(item);
    return item;
}

COLORREF CColorPickerCB::GetColorAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return static_cast<COLORREF>(GetItemData(nIndex));
}

COLORREF CColorPickerCB::GetSelectedColorValue() const { return GetColorAt(GetCurSel()); }

CString CColorPickerCB::GetSelectedColorName() const
{
    CString name;
    const int item = GetCurSel();
    if (item >= 0)
        GetLBText(item, name);
    return name;
}

void CColorPickerCB::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kItemHeight;
}

void CColorPickerCB::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    const CRect rc(lpDrawItemStruct->rcItem);
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int item = static_cast<int>(lpDrawItemStruct->itemID);
    if (item < 0 || item >= GetCount())
        return;
    // The swatch, framed in black, then the name beside it.
    CRect swatch(rc.left + kMargin, rc.top + kMargin, rc.left + kMargin + kSwatchWidth, rc.bottom - kMargin);
    if (!swatch.IsRectEmpty()) {
        pDC->FillSolidRect(&swatch, GetColorAt(item));
        pDC->Draw3dRect(&swatch, RGB(0, 0, 0), RGB(0, 0, 0));
    }
    CString text;
    GetLBText(item, text);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    CRect rcText(swatch.right + 2 * kMargin, rc.top, rc.right, rc.bottom);
    pDC->DrawText(text, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
