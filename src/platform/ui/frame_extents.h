// The frame a window manager puts around a top-level window, as the manager
// itself reports it (_NET_FRAME_EXTENTS on X11). The toolkit's own account of
// a frame (QWidget::frameGeometry) is worked out from the window tree and is
// wrong for a while after the manager takes a window: zero before the window
// is reparented, and sizes of a frame still being built after; whatever
// must hold for the whole frame asks the manager instead.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace velkari::ui {

// The frame around a top-level widget; none while the manager has not
// reported one (the window is not managed yet, or there is no manager). On
// a platform without such a report, the toolkit's frame once it has one.
std::optional<QMargins> reportedFrameExtents(const QWidget* window);

// Asks the window manager to report the frame it will put around a window
// not yet shown, so that the report can come before the window is mapped.
// Managers that do not take the request ignore it.
void requestFrameExtents(QWidget* window);

// Where the client area of a shown top-level widget lies on the screen as
// the display has it (the toolkit's own geometry lags the window manager's
// moves); none while the window is not mapped yet. On a platform without
// such a display, the toolkit's position once the window is shown.
std::optional<QPoint> shownClientPosition(const QWidget* window);

// Moves the native window of a top-level widget so that its client area's
// top-left corner lies at the point, telling the display directly: the
// toolkit sends nothing where it believes the window is there already,
// which it may while the window manager has put it elsewhere. Nothing
// where there is no such display.
void moveNativeWindow(QWidget* window, const QPoint& clientTopLeft);

// Calls back (from the event loop, not from inside the event) whenever the
// window manager reports a new frame for the window, and whenever the
// display exposes the window or tells it where it now lies (the window
// manager took it, or moved it), while the watch lives.
class FrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(QWidget* window, std::function<void()> onReport, std::function<void()> onShownOrMoved);
    ~FrameExtentsWatch() override;
    FrameExtentsWatch(const FrameExtentsWatch&) = delete;
    FrameExtentsWatch& operator=(const FrameExtentsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_onReport;
    std::function<void()> m_onShownOrMoved;
    unsigned int m_atom = 0;
};

}  // namespace velkari::ui
