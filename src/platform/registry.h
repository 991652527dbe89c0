// The registry, as far as the program reads and writes it: keys of string
// values under the predefined roots. Its values live in the profile's file
// (profile.h), each key a group named after its root and path, so that a
// user can name a program there as Windows programs name theirs in the
// registry.
#pragma once

#include "last_error.h"
#include "types.h"

#include <cstdint>

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu

#define REG_NONE 0u
#define REG_SZ 1u

#define ERROR_MORE_DATA 234u

// ERROR_SUCCESS, or ERROR_FILE_NOT_FOUND when the key holds no value and no
// sub-key.
LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD ulOptions, DWORD samDesired, PHKEY phkResult);
// Opens the key, which need not exist yet.
LONG RegCreateKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult);
// A string value (NULL or "" names the key's default value): its bytes with
// the closing NUL into lpData; ERROR_MORE_DATA with the size needed when the
// buffer is too small; ERROR_FILE_NOT_FOUND when there is no such value.
LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                     DWORD* lpcbData);
// Stores a string value (REG_SZ; the data may end with its NUL).
LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData, DWORD cbData);
LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName);
LONG RegCloseKey(HKEY hKey);
