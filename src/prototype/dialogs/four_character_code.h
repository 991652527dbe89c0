// The four-character codes of plug-in formats (VST unique ids, Audio Unit
// component codes) are four bytes: four characters of plain ASCII.
#pragma once

#include "platform/cstring.h"

inline bool isFourCharacterCode(const CString& code)
{
    if (code.GetLength() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (static_cast<unsigned char>(code[i]) < 0x20 || static_cast<unsigned char>(code[i]) > 0x7E)
            return false;
    return true;
}
