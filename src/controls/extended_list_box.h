// CExtendedListBox: an owner-drawn list box whose items can be shown
// disabled (grey, never selected). An item is enabled when bit 0 of its item
// data is set; m_bAlwaysEnabled draws every item enabled. Strings added with
// addString widen its horizontal extent, so that long ones scroll into view.
#pragma once

#include "controls/h_list_box.h"

class CExtendedListBox : public CHListBox {
public:
    CExtendedListBox() = default;
    ~CExtendedListBox() override;

    // Bit 0 of the item data for an existing item; TRUE for any other index.
    virtual BOOL isItemEnabled(UINT nIndex);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The list box's own item height stands.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    // Every item is drawn in the normal colours.
    bool m_bAlwaysEnabled = false;

    // The colours an item is drawn in (text, background) by the rules of
    // DrawItem.
    static constexpr COLORREF kDisabledText = 0x808080;
    static constexpr COLORREF kFallbackText = 0xC0C0C0;

protected:
    void PreSubclassWindow() override;

    DECLARE_MESSAGE_MAP()
};
