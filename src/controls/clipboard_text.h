// Text to and from the clipboard, as the program's windows exchange it.
#pragma once

#include "platform/cstring.h"

// false when the clipboard cannot be opened.
bool copyTextToClipboard(CString text);
// The clipboard's text; tells the user when it holds none.
CString getTextFromClipboard();
