// The picture a window shows in its client area, drawn into a device context
// at any time: the layer's form of WM_PRINTCLIENT (PRF_CLIENT |
// PRF_ERASEBKGND). Skinned controls take the pixels of their parent under
// themselves with it, so that they can sit on the parent's picture.
#pragma once

#include "platform/types.h"

class CWnd;
class CDC;

// Draws the window's client area, without its child windows, into pDC with
// the client point (xSrc, ySrc) at the DC's (0, 0). FALSE when the window
// has no widget or the DC no surface.
BOOL PrintClientArea(CWnd* pWnd, CDC* pDC, int xSrc = 0, int ySrc = 0);
