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

// What a replacement does with a symbolic link at the file's name: write the
// file the link points at (files the user names), or put the new file in the
// link's place and leave whatever it points at untouched (every file the
// program generates or rewrites in a project folder or an export, so that a
// link planted there never lets the program overwrite a file elsewhere).
enum class LinkAtName { followLink, replaceLink };

// TRUE on success; on failure *pError (when given) receives a message for the
// user. *pOpened (when given) tells whether the file could be opened for
// writing at all, so that a caller can tell "could not be created" from a
// failure while the bytes were written. A link at the name is followed.
BOOL ReplaceFileContents(const char* lpszFileName, const void* data, size_t size, CString* pError = nullptr,
                         bool* pOpened = nullptr);
BOOL ReplaceFileContents(const char* lpszFileName, const CString& text, CString* pError = nullptr,
                         bool* pOpened = nullptr);
// The same with the treatment of a link at the name chosen.
BOOL ReplaceFileContents(const char* lpszFileName, LinkAtName link, const void* data, size_t size,
                         CString* pError = nullptr, bool* pOpened = nullptr);
BOOL ReplaceFileContents(const char* lpszFileName, LinkAtName link, const CString& text, CString* pError = nullptr,
                         bool* pOpened = nullptr);

// The whole file's bytes into *pBytes. FALSE, with *pBytes empty, when the
// file cannot be opened or read; *pOpened (when given) tells which.
BOOL ReadFileContents(const char* lpszFileName, std::string* pBytes, bool* pOpened = nullptr);
