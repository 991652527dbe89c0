// Whole-file replacement for the rest of the system: the bytes are written to
// a temporary file in the target's folder and renamed over the target, so a
// failure at any point leaves the old file as it was. (CFile does the same for
// every open with modeCreate for writing; this is the short form.)
#pragma once

#include "cstring.h"
#include "types.h"

#include <cstddef>

// TRUE on success; on failure *pError (when given) receives a message for the
// user. *pOpened (when given) tells whether the file could be opened for
// writing at all, so that a caller can tell "could not be created" from a
// failure while the bytes were written.
BOOL ReplaceFileContents(const char* lpszFileName, const void* data, size_t size, CString* pError = nullptr,
                         bool* pOpened = nullptr);
BOOL ReplaceFileContents(const char* lpszFileName, const CString& text, CString* pError = nullptr,
                         bool* pOpened = nullptr);
