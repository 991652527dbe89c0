// The Audio Unit template sources carry two variants of some pieces of code
// side by side, each between a pair of marker comments: pieces that use the
// CUIControlList UI helper, between two line comments (live code), and
// pieces that do without it, inside a block comment whose start marker
// opens it and whose end marker closes it. A generated template keeps one
// variant as live code and cuts the other out.
//
// Window-free; the text is a whole file, lines separated by "\n".
#pragma once

#include "platform/cstring.h"

// The four markers, matched exactly (two blanks after the comment opener).
inline constexpr const char* kHelperSectionStart = "//  **--0xABCD--**";
inline constexpr const char* kHelperSectionEnd = "//  **--0xDCBA--**";
inline constexpr const char* kPlainSectionStart = "/*  **--0xABAC--**";
inline constexpr const char* kPlainSectionEnd = "//  **--0xCABA--** */";

// With addUIHelper the helper sections stay (their markers removed, each
// leaving the rest of its line) and the sections without the helper are cut;
// without it the other way round. A cut section, from the first character
// of its start marker to the last of its end marker, becomes one "\n".
// False when a cut section's end marker is missing or stands before its
// start marker; the text then holds what was done up to that section.
bool toggleTemplateSections(CString& text, bool addUIHelper);
