// Opening files and folders with the desktop's handler (ShellExecute). The
// target is handed to the desktop as a URL, never as a shell command line.
// Tests replace the opener to see what would be opened.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>

#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31

// Opens the target (a file, a folder or a URL) for the verb ("open",
// "explore" or NULL); TRUE when the desktop took it.
using ShellOpenHandler = std::function<bool(const CString& target, const CString& verb)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

// Returns a value above 32 on success, as the system expects. Without a file
// the verb applies to the directory (open a folder in the file manager); the
// parameters of a program start are not supported (programs are started with
// an argument vector elsewhere).
HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                       int nShowCmd);
