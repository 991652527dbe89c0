// CBitmapPickerCombo: an owner-drawn drop-down list of bitmaps. Each item is
// added with a bitmap (not owned: the caller keeps it alive while it is
// listed) and a text shown beside it; the selection is set and read as with
// any combo box, and a choice reaches the parent as CBN_SELCHANGE. The box's
// items are as high as the tallest bitmap (plus a small margin). Magenta
// pixels of a bitmap (RGB(255, 0, 255)) let the list's background show.
#pragma once

#include "platform/ui/controls/combo_box.h"

class CBitmap;

class CBitmapPickerCombo : public CComboBox {
    DECLARE_DYNAMIC(CBitmapPickerCombo)
public:
    CBitmapPickerCombo() = default;

    // Appends an item; returns its index (CB_ERR without a bitmap).
    int AddBitmap(const CBitmap* pBitmap, LPCTSTR lpszText);
    int InsertBitmap(int nIndex, const CBitmap* pBitmap, LPCTSTR lpszText);
    // The bitmap of an item, NULL outside the list.
    HBITMAP GetBitmapAt(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void PreSubclassWindow() override;

private:
    static constexpr int kMargin = 2;
    static constexpr COLORREF kTransparent = RGB(255, 0, 255);
    int m_nItemHeight = 16;
};
