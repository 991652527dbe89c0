// CVersionInfo: reads the version information of the running program (or of
// a file) and returns its string values by key, from the US English /
// Windows-1252 string table ("040904E4") only. Made for one use and deleted
// right after; values are not cached between readers.
#pragma once

#include "platform/cstring.h"

class CVersionInfo {
public:
    // The running program.
    CVersionInfo();
    // The file named by path.
    explicit CVersionInfo(CString path);
    ~CVersionInfo();
    CVersionInfo(const CVersionInfo&) = delete;
    CVersionInfo& operator=(const CVersionInfo&) = delete;

    // The value of key ("ProductVersion", "ProductName", "LegalCopyright",
    // "SpecialBuild"...); empty when there is no version information or no such key.
    CString getValue(CString key);

    bool isValid() const { return m_bValid; }

private:
    void load(const char* path);

    void* m_pVersionInfo = nullptr;  // malloc'd block as GetFileVersionInfo fills it
    bool m_bValid = false;
};
