// The folder-choosing dialog, behind a replaceable handler: the window layer
// installs the real dialog, tests a scripted one. Without a handler no folder
// can be chosen.
#pragma once

#include "cstring.h"
#include "types.h"

#include <functional>

// Shows the chooser with the owner, the folder selected at the start and a
// title; true with the chosen folder's path in `chosen` when the user confirms
// a folder that has a path, false on cancel or failure.
using FolderBrowserHandler =
    std::function<bool(HWND hOwner, const CString& initialFolder, const CString& title, CString& chosen)>;

// Installs the handler and returns the one it replaces (empty: none).
FolderBrowserHandler SetFolderBrowserHandler(FolderBrowserHandler handler);

bool ShowFolderBrowser(HWND hOwner, const CString& initialFolder, const CString& title, CString& chosen);
