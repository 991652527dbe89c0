// The registry profile: per-user settings in sections of named values, as
// MFC's CWinApp keeps them (recent files, window placement, control-bar
// states). Stored in the INI file "<key>.conf" in the folder "<key>" under the
// configuration root (data_folder.h); the key is "Velkari" unless
// SetRegistryKey names another. Every write reaches the file before it returns.
#pragma once

#include "cstring.h"
#include "types.h"

class CProfile {
public:
    CProfile() = default;

    void SetRegistryKey(const char* lpszRegistryKey);
    CString GetRegistryKey() const { return m_strRegistryKey; }
    // The file the values live in.
    CString GetProfileFilePath() const;

    // nDefault when the value is missing or not a number.
    UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const;
    BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);
    CString GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault = nullptr) const;
    // A NULL value removes the entry; a NULL entry removes the whole section.
    BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);
    // *ppData receives a new[]-allocated copy (the caller delete[]s it) and *pBytes
    // its size; FALSE with *ppData = NULL and *pBytes = 0 when there is no such value.
    BOOL GetProfileBinary(const char* lpszSection, const char* lpszEntry, BYTE** ppData, UINT* pBytes) const;
    BOOL WriteProfileBinary(const char* lpszSection, const char* lpszEntry, const BYTE* pData, UINT nBytes);

private:
    CString m_strRegistryKey = "Velkari";
};
