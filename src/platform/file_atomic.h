// Whole files for the rest of the system. Replacement: the bytes are written
// to a temporary file in the target's folder and renamed over the target, so
// a failure at any point leaves the old file as it was. (CFile does the same
// for every open with modeCreate for writing; this is the short form.)
// Reading: every byte of the file in one string.
#pragma once

#include "cstring.h"
#include "types.h"

#include <cstddef>
#include <string>

// TRUE on success; on failure *pError (when given) receives a message for the
// user. *pOpened (when given) tells whether the file could be opened for
// writing at all, so that a caller can tell "could not be created" from a
// failure while the bytes were written.
BOOL ReplaceFileContents(const char* lpszFileName, const void* data, size_t size, CString* pError = nullptr,
                         bool* pOpened = nullptr);
BOOL ReplaceFileContents(const char* lpszFileName, const CString& text, CString* pError = nullptr,
                         bool* pOpened = nullptr);

// The whole file's bytes into *pBytes. FALSE, with *pBytes empty, when the
// file cannot be opened or read; *pOpened (when given) tells which.
BOOL ReadFileContents(const char* lpszFileName, std::string* pBytes, bool* pOpened = nullptr);
