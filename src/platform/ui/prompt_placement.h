// Where a prompt (a message box) opens: centred on the window it belongs to,
// its whole frame, title bar included, inside the screen's work area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace velkari::ui {

// The client rectangle of a prompt of the client size, framed by the frame:
// its outer rectangle (client and frame) centred on the rectangle it belongs
// to (its owner's outer rectangle, or the work area), then moved inside the
// work area; where it is longer than the work area on a side, its start
// (the title bar, the left edge) stays inside.
QRect promptClientRect(const QRect& around, const QMargins& frame, const QSize& clientSize, const QRect& work);

}  // namespace velkari::ui
