#include "guid.h"

#include <cerrno>
#include <cstdio>
#include <sys/random.h>

namespace {

bool systemRandomBytes(BYTE* pBytes, size_t nCount)
{
    size_t nFilled = 0;
    while (nFilled < nCount) {
        const ssize_t n = ::getrandom(pBytes + nFilled, nCount - nFilled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        nFilled += static_cast<size_t>(n);
    }
    return true;
}

RandomBytesSource& randomBytesSource()
{
    static RandomBytesSource source = systemRandomBytes;
    return source;
}

}  // namespace

ScopedRandomBytesSource::ScopedRandomBytesSource(RandomBytesSource source)
    : m_previous(std::move(randomBytesSource()))
{
    randomBytesSource() = std::move(source);
}

ScopedRandomBytesSource::~ScopedRandomBytesSource() { randomBytesSource() = std::move(m_previous); }

BOOL CoCreateGuid(GUID* pGuid)
{
    if (!pGuid)
        return FALSE;
    BYTE bytes[16];
    if (!randomBytesSource() || !randomBytesSource()(bytes, sizeof bytes))
        return FALSE;
    GUID guid;
    guid.Data1 = static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
                 static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
    guid.Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
    // Version 4 (random) in the top four bits of Data3 ...
    guid.Data3 = static_cast<WORD>(((bytes[6] & 0x0F) | 0x40) << 8 | bytes[7]);
    // ... and the RFC 4122 variant (binary 10) in the top bits of Data4[0].
    guid.Data4[0] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80);
    for (int i = 1; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    *pGuid = guid;
    return TRUE;
}

CString GuidToRegistryString(const GUID& guid)
{
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.Data1), static_cast<unsigned>(guid.Data2),
                  static_cast<unsigned>(guid.Data3), guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                  guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return CString(text);
}
