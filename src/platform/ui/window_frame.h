// The frame a desktop puts around a top-level window: its size is not known
// before the window manager has framed the window (and never known where
// there is none), so layouts made for a caption bar of fixed height go
// through these helpers instead.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CWnd;
class QMargins;
class QPoint;
class QSize;
class QWidget;

// SetWindowPos for a window whose client area must hold something of a given
// size: the outer size is the client size plus the frame the window has now
// (none where the window has not been framed yet), so that the client area
// is exactly cxClient by cyClient. FALSE without a window.
BOOL AfxSetWindowPosForClient(CWnd* pWnd, int x, int y, int cxClient, int cyClient, UINT nFlags);

// The pixel height of the text of a desktop's title bars (bold).
inline constexpr int kTitleBarFontPixels = 15;

// The width a top-level window needs for its whole title to show in a
// desktop's title bar: the bold title, the frame's icon left of it and up to
// three buttons right of it. Message boxes are at least this wide.
int AfxTitleBarWidth(const CString& title);

// The frame the desktop has put around a shown top-level window (none for a
// window that is not shown, or where there is no window manager).
QMargins AfxWindowFrameMargins(const QWidget* pWindow);

// Where a top-level window's frame of outerSize goes to open centred on the
// window it belongs to (pOwner's window, when shown; the work area when not),
// moved so that the whole frame lies inside the work area: never a title bar
// above the screen. The result is the frame's top-left corner.
QPoint AfxCentredOverOwner(const QWidget* pOwner, const QSize& outerSize);
