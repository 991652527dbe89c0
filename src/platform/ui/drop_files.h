// Files dropped on a window (WM_DROPFILES): the HDROP that the message
// carries and the functions that read it.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/handles.h"

#include <vector>

// Reads the dropped files: iFile 0xFFFFFFFF gives their count; with a NULL
// buffer, the length of one name; else copies it (at most cch - 1 characters).
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch);
// The drop point in the client area of the window.
BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt);
// Releases the record. The layer releases it after WM_DROPFILES in any case;
// a second release does nothing.
void DragFinish(HDROP hDrop);

// For the layer: a record of the files and the drop point.
HDROP AfxCreateDropFiles(const std::vector<CString>& files, POINT pt);
