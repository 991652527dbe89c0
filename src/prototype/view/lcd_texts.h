// The texts of the prototype view's LCD (a CMatrixStatic of 4 lines of 16
// characters, centred): line 0 is the title, lines 1-3 carry messages.
#pragma once

#include "platform/cstring.h"

#include <string>
#include <vector>

class CMatrixStatic;

namespace velkari::prototype {

inline constexpr int kLCDLines = 4;
inline constexpr int kLCDChars = 16;

// "Velkari " and the product version with every "," made a ".".
CString makeVersionTitle(const CString& productVersion);
// The title from the running program's version resource.
CString versionTitle();

// Geometry: small cells, 4 lines of 16 characters, blank, sized to the grid
// plus 4 pixels each way and above its siblings, centred text.
void setUpLCD(CMatrixStatic& lcd);
// Title line, the project's name below, lines 2 and 3 blank.
void showProjectOnLCD(CMatrixStatic& lcd, const CString& title, const CString& projectName);
// The idle text: the project's name (or the title without a project), blank lines below.
void resetLCDText(CMatrixStatic& lcd, const CString& title, const CString& projectName);
// Line 0 stays, line 1 blank, line 2 the former line 3, line 3 the text.
void scrollLCDMessage(CMatrixStatic& lcd, const CString& text);

// What stands below files that another program changed: the IDE asks
// about them, and the answer is the user's.
inline constexpr const char* kAnswerTheIDELine = "Answer the IDE";
// Those files in one line: "Echo.cpp changed" (the name alone where that
// is too long, cut to the line), or "3 files changed".
CString changedFilesLCDText(const std::vector<std::string>& paths);
// What stands below files whose change on disk the IDE has not read yet
// while its editors may hold typed text: the user goes there.
inline constexpr const char* kGoToTheIDELine = "Go to the IDE";
// Editors that keys typed while the IDE had put itself in front went into:
// "Keys in Echo.cpp" (the name alone where that is too long, cut to the
// line), or "Keys in 2 files".
CString unaskedTextLCDText(const std::vector<std::string>& editors);

} // namespace velkari::prototype
