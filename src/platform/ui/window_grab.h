// Grabs what a window shows (with its children) into a PNG file: for tests,
// and for a look at what the user sees.
#pragma once

#include "platform/types.h"

class CWnd;

// TRUE when the file was written.
BOOL AfxGrabWindowToPng(CWnd* pWnd, const char* lpszPngPath);
BOOL AfxGrabWindowToPng(HWND hWnd, const char* lpszPngPath);
// Several windows as they lie on the screen, in one picture: the smallest
// area that holds them all, each window drawn at its screen place in the
// order given (a later one over an earlier one), the rest of the area
// white. Hidden windows and null entries are left out; FALSE when nothing
// is left or the file cannot be written.
BOOL AfxGrabWindowsToPng(CWnd* const* ppWnds, int nCount, const char* lpszPngPath);
