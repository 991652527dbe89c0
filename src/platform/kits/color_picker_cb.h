// CColorPickerCB: an owner-drawn drop-down list of named colours. Each entry
// shows a swatch of its colour beside its name; the colour (0x00BBGGRR) is
// the entry's item data. A reset puts the system's colour table in first:
// "- Add New Color -" (white, the entry that asks for a new colour), then
// the ten built-in colour names "~ BlackCColor" to "~ MagentaCColor"; the
// owner appends its own colours after them. A choice reaches the parent as
// CBN_SELCHANGE, as with any combo box.
#pragma once

#include "platform/ui/controls/combo_box.h"

#include <cstddef>

class CColorPickerCB : public CComboBox {
    DECLARE_DYNAMIC(CColorPickerCB)
public:
    struct NamedColor {
        const char* name;
        COLORREF color;
    };
    static constexpr const char* kAddNewColor = "- Add New Color -";
    static constexpr std::size_t kSystemColorCount = 10;
    // The system's colour table, in list order.
    static const NamedColor (&systemColors())[kSystemColorCount];

    CColorPickerCB() = default;

    // Empties the list and puts the system's colour table in.
    void resetColors();
    // Appends an entry; its index (CB_ERR when it could not be added).
    int AddColor(LPCTSTR lpszName, COLORREF color);
    // The first entry whose name equals the text exactly (case counts);
    // CB_ERR when none.
    int FindColorName(LPCTSTR lpszName) const;
    // Selects the entry FindColorName finds; CB_ERR (selection unchanged) when none.
    int SelectColorName(LPCTSTR lpszName);
    // The colour of an entry; 0 outside the list.
    COLORREF GetColorAt(int nIndex) const;
    // The selected entry's colour and name; 0 and "" when nothing is selected.
    COLORREF GetSelectedColorValue() const;
    CString GetSelectedColorName() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void PreSubclassWindow() override;

private:
    static constexpr int kItemHeight = 16;
    static constexpr int kSwatchWidth = 24;
    static constexpr int kMargin = 2;
};
