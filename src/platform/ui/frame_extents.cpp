#include "platform/ui/frame_extents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// One connection for the program's life: the atom is looked up once.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = internAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

// The native window of a top-level widget that has one; 0 otherwise.
xcb_window_t nativeWindow(const QWidget* window)
{
    if (!window || !window->isWindow())
        return 0;
    return static_cast<xcb_window_t>(window->internalWinId());
}

}  // namespace

std::optional<QMargins> velkari::ui::reportedFrameExtents(const QWidget* window)
{
    if (!window || !window->isWindow())
        return std::nullopt;
    if (xcb_connection_t* connection = x11Connection()) {
        const xcb_window_t id = nativeWindow(window);
        if (!id)
            return std::nullopt;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, id, frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4), nullptr);
        std::optional<QMargins> extents;
        if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
            xcb_get_property_value_length(reply) == 16) {
            // Left, right, top, bottom.
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                               static_cast<int>(v[3]));
        }
        std::free(reply);
        return extents;
    }
    if (!window->isVisible())
        return std::nullopt;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

std::optional<QPoint> velkari::ui::shownClientPosition(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return std::nullopt;
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return window->geometry().topLeft();
    const xcb_window_t id = nativeWindow(window);
    if (!id)
        return std::nullopt;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!viewable || !screen)
        return std::nullopt;
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr);
    std::optional<QPoint> position;
    if (at)
        position = QPoint(at->dst_x, at->dst_y);
    std::free(at);
    return position;
}

void velkari::ui::moveNativeWindow(QWidget* window, const QPoint& clientTopLeft)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = connection ? nativeWindow(window) : 0;
    if (!id)
        return;
    const uint32_t values[] = {static_cast<uint32_t>(clientTopLeft.x()), static_cast<uint32_t>(clientTopLeft.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

void velkari::ui::requestFrameExtents(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = connection ? static_cast<xcb_window_t>(window->winId()) : 0;
    if (!id)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

velkari::ui::FrameExtentsWatch::FrameExtentsWatch(QWidget* window, std::function<void()> onReport,
                                                  std::function<void()> onShownOrMoved)
    : m_window(window), m_onReport(std::move(onReport)), m_onShownOrMoved(std::move(onShownOrMoved))
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    m_atom = frameExtentsAtom(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

velkari::ui::FrameExtentsWatch::~FrameExtentsWatch()
{
    if (m_atom && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool velkari::ui::FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_window || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const xcb_window_t window = nativeWindow(m_window);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom == m_atom && change->window == window)
            // Qt has not seen the event yet: the window is told once it has.
            QMetaObject::invokeMethod(m_window, m_onReport, Qt::QueuedConnection);
        break;
    }
    case XCB_EXPOSE:
        if (reinterpret_cast<const xcb_expose_event_t*>(event)->window == window)
            QMetaObject::invokeMethod(m_window, m_onShownOrMoved, Qt::QueuedConnection);
        break;
    case XCB_CONFIGURE_NOTIFY:
        if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window)
            QMetaObject::invokeMethod(m_window, m_onShownOrMoved, Qt::QueuedConnection);
        break;
    default: break;
    }
    return false;
}
