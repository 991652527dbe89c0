// Shared libraries, in the shape of the Win32 module functions: dlopen with
// RTLD_NOW | RTLD_LOCAL, dlsym and dlclose. A failure leaves a Win32 code for
// GetLastError (ERROR_MOD_NOT_FOUND, ERROR_PROC_NOT_FOUND) and the loader's own
// text, which says why (missing file, missing dependency, bad format...), for
// GetLoaderErrorText.
#pragma once

#include "cstring.h"
#include "last_error.h"
#include "types.h"

using FARPROC = void (*)();

HMODULE LoadLibrary(const char* lpLibFileName);
HMODULE LoadLibraryA(const char* lpLibFileName);
// NULL when the symbol is missing.
FARPROC GetProcAddress(HMODULE hModule, const char* lpProcName);
BOOL FreeLibrary(HMODULE hModule);

// The loader's text for the last failed LoadLibrary or GetProcAddress on this
// thread; empty after a success.
CString GetLoaderErrorText();

// The file of a module: the running program for NULL, else the library's path.
// Win32 buffer convention: on truncation the buffer holds nSize - 1 characters
// and a zero, the result is nSize and the error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileName(HMODULE hModule, char* lpFilename, DWORD nSize);
// The running program's path as a CString ("" when it cannot be found).
CString GetProgramPath();
