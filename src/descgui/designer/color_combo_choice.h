// The designer's colour combo boxes: filled with the system's colours and
// the description's own, and the choice of an entry, where
// "- Add New Color -" asks for a new colour and its name.
#pragma once

#include "platform/kits/color_picker_cb.h"

#include <string>
#include <vector>

namespace descgui {

// A description's colour text "#rrggbb[aa]" as 0x00BBGGRR (alpha unused);
// 0 for a text too short to hold the three pairs.
COLORREF colorValueOfText(const char* text);

// Resets the box to the system's colours, appends each colour of the
// description not listed yet (only when the names and texts pair up) and
// selects the named entry; answers the selected index (CB_ERR when the name
// is not listed, nothing then being selected).
int fillColorCombo(CColorPickerCB& combo, const std::vector<std::string>& names,
                   const std::vector<std::string>& values, const char* selected);

// Takes the user's choice in the box. "- Add New Color -" runs the new
// colour dialog: on OK its colour joins this box (or the entry of that name
// is taken) and is selected; on Cancel the remembered entry is selected
// again and the answer is false. Otherwise (and after OK) the selected
// index is remembered and the answer is true; false with nothing selected.
bool takeColorChoice(CWnd* parent, CColorPickerCB& combo, int& remembered);

}  // namespace descgui
