// How a window's paints reach the screen, beyond what Win32 calls say: a
// window that paints every pixel of its client area, a hidden window painted
// ahead of its first appearance, and the layer's own renderings into images.
#pragma once

#include "platform/types.h"

class CWnd;
class QWidget;

// The window's WM_PAINT covers every pixel of its client area (call it once
// the window exists, from WM_CREATE on). Repainting it then repaints it alone,
// as a child window of the system is repainted, and never the windows beneath
// it first: the layer otherwise lets a child's unpainted pixels show its
// parent, and so paints the parent under a child that repaints.
void AfxSetPaintsWholeClient(CWnd* pWnd, BOOL bOn);
BOOL AfxPaintsWholeClient(const CWnd* pWnd);

// A hidden window runs its paint and its children's once into an image off
// screen, so that the work a first paint does only once (copies of a
// parent's pixels, pictures made) is done before the window appears, and it
// paints at once when it is shown. Does nothing for a visible window.
void AfxPaintWindowAhead(CWnd* pWnd);

namespace velkari::ui {

// A top-level window about to appear shows its base colour, not black, in
// the moment between its appearance and its first picture: on X the area
// of a newly mapped window is filled with the window's background, which
// the toolkit leaves unset (the screen shows black there until the first
// frame arrives). Makes the native window if there is none yet; does
// nothing on other display systems and for child or translucent windows.
void showBaseColourUntilPainted(QWidget* w);

// While one lives, the paints that run are the layer's own renderings into
// an image (a parent's pixels copied, a window painted ahead or grabbed),
// not a pass that puts windows on the screen.
class OffScreenPaint {
public:
    OffScreenPaint();
    ~OffScreenPaint();
    OffScreenPaint(const OffScreenPaint&) = delete;
    OffScreenPaint& operator=(const OffScreenPaint&) = delete;
    static bool active();
};

}  // namespace velkari::ui
