// GUIDs in the shape of the Win32 ones: a 128-bit identifier made from the
// system's random source (a version-4 identifier as RFC 4122 lays it out),
// and its registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include "cstring.h"
#include "types.h"

#include <cstddef>
#include <functional>

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

// A new identifier; FALSE (and *pGuid untouched) when the system's random
// source cannot be read.
BOOL CoCreateGuid(GUID* pGuid);

// Where CoCreateGuid takes its 16 random bytes: the kernel's cryptographic
// random source (getrandom) unless a test has put in its own. A source fills
// the whole buffer and answers true, or answers false when it cannot.
using RandomBytesSource = std::function<bool(BYTE* pBytes, size_t nCount)>;

// For tests: while alive, CoCreateGuid reads its bytes from the given source.
class ScopedRandomBytesSource {
public:
    explicit ScopedRandomBytesSource(RandomBytesSource source);
    ~ScopedRandomBytesSource();
    ScopedRandomBytesSource(const ScopedRandomBytesSource&) = delete;
    ScopedRandomBytesSource& operator=(const ScopedRandomBytesSource&) = delete;

private:
    RandomBytesSource m_previous;
};

// The 38-character registry form: braces, groups of 8, 4, 4, 4 and 12
// upper-case hexadecimal digits separated by hyphens. Data1 to Data3 are
// written as numbers, Data4 byte by byte.
CString GuidToRegistryString(const GUID& guid);
