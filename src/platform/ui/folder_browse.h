// SHBrowseForFolder in the shape the system calls it: a BROWSEINFO with a
// title and a callback that, told BFFM_INITIALIZED, selects the starting
// folder (BFFM_SETSELECTION) and may set a status text. The choice itself
// goes through the folder-browser seam (platform/folder_browser.h): a Qt
// folder dialog in the program, the test responder in tests.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#define BIF_RETURNONLYFSDIRS 0x00000001u
#define BIF_DONTGOBELOWDOMAIN 0x00000002u
#define BIF_STATUSTEXT 0x00000004u
#define BIF_EDITBOX 0x00000010u
#define BIF_VALIDATE 0x00000020u
#define BIF_NEWDIALOGSTYLE 0x00000040u
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)

#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSTATUSTEXT (0x0400 + 100)
#define BFFM_ENABLEOK (0x0400 + 101)
#define BFFM_SETSELECTION (0x0400 + 102)

// A chosen folder: free it with CoTaskMemFree (or ILFree).
struct VelkariItemIdList;
using LPITEMIDLIST = VelkariItemIdList*;
using PIDLIST_ABSOLUTE = LPITEMIDLIST;
using LPCITEMIDLIST = const VelkariItemIdList*;
using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr;
    LPSTR pszDisplayName = nullptr;  // receives the chosen folder's name (MAX_PATH)
    LPCSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};
using LPBROWSEINFO = BROWSEINFO*;

// NULL when the user cancels.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
// Copies the folder's path (MAX_PATH buffer); FALSE for NULL.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath);
void CoTaskMemFree(void* pv);
void ILFree(LPITEMIDLIST pidl);
