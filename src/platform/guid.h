// GUIDs in the shape of the Win32 ones: a 128-bit identifier made from the
// system's random source (a version-4 identifier as RFC 4122 lays it out),
// and its registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include "cstring.h"
#include "types.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

// A new identifier; FALSE (and *pGuid untouched) when the system's random
// source cannot be read.
BOOL CoCreateGuid(GUID* pGuid);

// The 38-character registry form: braces, groups of 8, 4, 4, 4 and 12
// upper-case hexadecimal digits separated by hyphens. Data1 to Data3 are
// written as numbers, Data4 byte by byte.
CString GuidToRegistryString(const GUID& guid);
