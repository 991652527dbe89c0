// Grabs what a window shows (with its children) into a PNG file: for tests,
// and for a look at what the user sees.
#pragma once

#include "platform/types.h"

class CWnd;

// TRUE when the file was written.
BOOL AfxGrabWindowToPng(CWnd* pWnd, const char* lpszPngPath);
BOOL AfxGrabWindowToPng(HWND hWnd, const char* lpszPngPath);
