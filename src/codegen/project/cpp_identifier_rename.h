// Renaming an identifier in C++ source text: every identifier token equal
// to the old name becomes the new name. Longer identifiers that merely
// contain it (m_fGainDB for m_fGain), comments, string and character
// literals (raw strings included) and numbers are left as they are.
#pragma once

#include "platform/cstring.h"

CString renameCppIdentifier(const CString& text, const CString& oldName, const CString& newName);
