// The lists the template's set-up dialogs share: the font sizes 4 to 36 and
// the look-ups of a combo box's entries by the start of their text.
#pragma once

#include "platform/cstring.h"

class CComboBox;

inline constexpr int kSmallestSetupFontSize = 4;
inline constexpr int kLargestSetupFontSize = 36;

// The sizes 4 to 36, each as its text, with the first entry whose text
// begins with the size selected (none when no entry does).
void fillFontSizeList(CComboBox* pCombo, int nSize);
// Selects the first entry whose text begins with the text (none when no
// entry does).
void selectByPrefix(CComboBox* pCombo, const CString& sText);
// The selected entry's text read as an integer; nFallback without a
// selection.
int selectedNumber(CComboBox* pCombo, int nFallback);
