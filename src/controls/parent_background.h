// Copies of a parent window's pixels under a child control: the background
// that skinned controls paint under themselves.
#pragma once

#include "platform/types.h"

class CBitmap;
class CDC;
class CWnd;

namespace velkari::controls {

// The control's window rectangle in its parent's client coordinates.
CRect rectInParent(const CWnd* pControl);

// Replaces `copy` with the parent's own picture under the control. FALSE
// (and `copy` empty) when the control has no parent or nothing can be drawn.
bool copyParentPixels(CWnd* pControl, CBitmap& copy);

// Replaces `copy` with the pixels of pDC under the control: its rectangle in
// parent client coordinates moved by (-xOffset, -yOffset).
bool copyPixelsUnder(CWnd* pControl, CDC* pDC, int xOffset, int yOffset, CBitmap& copy);

// Paints `copy` into pDC at (0, 0), at most w x h pixels.
void paintCopy(CDC* pDC, CBitmap& copy, int w, int h);

}  // namespace velkari::controls
