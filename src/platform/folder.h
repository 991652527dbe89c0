// The Win32 file and folder functions the system calls. They take names with
// backslashes (see path.h), return TRUE/FALSE and leave a Win32 error code for
// GetLastError (last_error.h) on failure.
#pragma once

#include "cstring.h"
#include "last_error.h"
#include "types.h"

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

// Creates one folder (its parent must exist). An existing folder or file of
// that name fails with ERROR_ALREADY_EXISTS; a missing parent with ERROR_PATH_NOT_FOUND.
BOOL CreateDirectory(const char* lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes = nullptr);
// Removes an empty folder (ERROR_DIR_NOT_EMPTY otherwise).
BOOL RemoveDirectory(const char* lpPathName);
// Copies a file. With bFailIfExists an existing target fails with
// ERROR_FILE_EXISTS and is left alone; without it the target is replaced
// whole (copied to a temporary file beside it, then renamed over it).
BOOL CopyFile(const char* lpExistingFileName, const char* lpNewFileName, BOOL bFailIfExists);
// Moves or renames a file or folder; fails with ERROR_ALREADY_EXISTS when the
// target exists. Files move across file systems as well.
BOOL MoveFile(const char* lpExistingFileName, const char* lpNewFileName);
// Deletes a file (not a folder: ERROR_ACCESS_DENIED).
BOOL DeleteFile(const char* lpFileName);
// FILE_ATTRIBUTE_DIRECTORY for folders, FILE_ATTRIBUTE_ARCHIVE for files, each
// with FILE_ATTRIBUTE_READONLY when the owner may not write; INVALID_FILE_ATTRIBUTES
// when there is nothing of that name.
DWORD GetFileAttributes(const char* lpFileName);

// Win32 buffer convention: returns the length copied (without the terminating
// zero), or the size needed (with it) when the buffer is too small, 0 on failure.
DWORD GetCurrentDirectory(DWORD nBufferLength, char* lpBuffer);
BOOL SetCurrentDirectory(const char* lpPathName);
// The absolute, normalised form of a name (the file need not exist); *lpFilePart,
// when given, points at the last component inside lpBuffer.
DWORD GetFullPathName(const char* lpFileName, DWORD nBufferLength, char* lpBuffer, char** lpFilePart);

// TRUE when a file or folder of that name exists.
BOOL PathFileExists(const char* pszPath);

// CString forms for the layer's own use.
CString GetCurrentDirectoryString();
CString GetFullPathString(const char* lpFileName);
