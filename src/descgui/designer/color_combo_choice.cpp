#include "descgui/designer/color_combo_choice.h"

#include "descgui/designer/new_color_dialog.h"

#include <cstdlib>
#include <cstring>

namespace descgui {

COLORREF colorValueOfText(const char* text)
{
    if (!text || std::strlen(text) < 7)
        return 0;
    auto pair = [text](int at) {
        const char digits[3] = {text[at], text[at + 1], 0};
        return static_cast<int>(std::strtol(digits, nullptr, 16));
    };
    return RGB(pair(1), pair(3), pair(5));
}

int fillColorCombo(CColorPickerCB& combo, const std::vector<std::string>& names,
                   const std::vector<std::string>& values, const char* selected)
{
    if (!combo.GetSafeHwnd())
        return CB_ERR;
    combo.resetColors();
    if (names.size() == values.size())
        for (std::size_t i = 0; i < names.size(); ++i)
            if (combo.FindColorName(names[i].c_str()) == CB_ERR)
                combo.AddColor(names[i].c_str(), colorValueOfText(values[i].c_str()));
    const int item = selected ? combo.FindColorName(selected) : CB_ERR;
    combo.SetCurSel(item);
    return item;
}

bool takeColorChoice(CWnd* parent, CColorPickerCB& combo, int& remembered)
{
    int item = combo.GetCurSel();
    if (item < 0)
        return false;
    if (combo.GetSelectedColorName() == CColorPickerCB::kAddNewColor) {
        CNewColorDialog dialog(parent);
        if (dialog.DoModal() != IDOK) {
            // No new colour: the colour chosen before stays.
            combo.SetCurSel(remembered);
            return false;
        }
        // A name the list has already is that entry: no colour is listed twice.
        item = combo.FindColorName(dialog.m_sName);
        if (item == CB_ERR)
            item = combo.AddColor(dialog.m_sName, dialog.m_Color);
        combo.SetCurSel(item);
    }
    remembered = combo.GetCurSel();
    return true;
}

}  // namespace descgui
