// CTransparentHelper and the functions that mark transparent children and
// refresh them when their parent's picture changes. Part of the transparent
// control family; the windows of the system use the classes directly.
#pragma once

#include "platform/types.h"
#include "platform/ui/handles.h"

class CTransparentHelper {
public:
    virtual ~CTransparentHelper() = default;
    // Asked to repaint its control from a new parent picture; 0: not done.
    virtual int refreshFromParent() { return 0; }
};

// The window property that marks a transparent child.
#define TRANSPARENT_CTRL_TAG "###tranparentctrl_tag###"

// FALSE when the window was marked already.
BOOL markTransparent(HWND hWnd);
// FALSE when the window was not marked.
BOOL unmarkTransparent(HWND hWnd);
BOOL isTransparentMarked(HWND hWnd);
// Invalidates (with erase) every visible marked child, from the top of the
// Z order down, that does not repaint itself on WM_TRANS_REFRESH.
void refreshTransparentChildren(HWND hParent);
// Asks the control's parent to draw its picture into the DC
// (WM_TRANS_PARENT_BACKGROUND), else to erase into it (WM_ERASEBKGND).
void requestParentBackground(HDC hdc, HWND hControl);
// Copies the source's pixels under the control (its window rectangle in
// parent client coordinates) to (0, 0) of the target.
void copyParentBackground(HDC hdcSource, HDC hdcTarget, HWND hControl);
