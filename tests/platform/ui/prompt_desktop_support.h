// Prompts on a desktop: a private X server under a window manager (openbox),
// as users have it. The prompts are shown in a second run of the test
// program on that server, where Qt draws real windows that the manager
// frames; the first run starts the server and the manager and reads the
// second run's result.
#pragma once

#include "ui_test_support.h"

#include "run_program.h"
#include "window_manager.h"
#include "xvfb_server.h"

#include "platform/ui/frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace velkari::test {

// The second run's display, and the process of the manager on it.
inline constexpr const char* kPromptDesktopDisplayVariable = "VELKARI_TEST_PROMPT_DESKTOP_DISPLAY";
inline constexpr const char* kPromptDesktopManagerVariable = "VELKARI_TEST_PROMPT_DESKTOP_MANAGER";
// How long the second run may take: far more than it needs on a loaded
// machine, and less than the suite gives the test, so that a second run that
// hangs fails the test with what it printed instead of being cut off with
// nothing.
inline constexpr std::chrono::seconds kPromptDesktopRunBound(200);

inline std::string rectText(const QRect& r)
{
    std::ostringstream out;
    out << "(" << r.left() << ", " << r.top() << ") " << r.width() << " x " << r.height();
    return out.str();
}

inline xcb_connection_t* desktopConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The outer rectangle of a top-level window as the X server has it: the
// window manager's frame window around it, once the window is shown
// (viewable), reparented into that frame and the manager has reported the
// frame's extents. None before: the toolkit's own frame geometry is not
// sound while the manager is still building the frame.
inline std::optional<QRect> managedFrame(const QWidget* w)
{
    xcb_connection_t* c = desktopConnection();
    const auto window = static_cast<xcb_window_t>(w->internalWinId());
    if (!c || !window || !velkari::ui::reportedFrameExtents(w))
        return std::nullopt;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return std::nullopt;
    xcb_window_t top = window;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
        if (!tree)
            return std::nullopt;
        const bool atRoot = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (atRoot)
            break;
        top = parent;
    }
    if (top == window)
        return std::nullopt;  // not reparented into a frame
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr);
    if (!g)
        return std::nullopt;
    const QRect outer(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return outer;
}

// A check that the window manager has handled every request the program
// sent before it, and that the program has handled what the manager told it
// meanwhile: the manager answers a request for the frame extents of a window
// of the check's own only after the requests that came before it, and the
// answer (the extents set on that window) reaches the program after what the
// manager sent before. Whatever the program queued on those earlier events
// has run once answered() holds: the answer is noted by a call queued behind
// them.
class ManagerCatchUp : public QAbstractNativeEventFilter {
public:
    // Sends the request.
    ManagerCatchUp()
        : m_connection(desktopConnection())
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_atom = atom("_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = m_window;
        request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(m_connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(m_connection);
    }
    ~ManagerCatchUp() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ManagerCatchUp(const ManagerCatchUp&) = delete;
    ManagerCatchUp& operator=(const ManagerCatchUp&) = delete;

    bool answered() const { return m_answered; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == m_window && change->atom == m_atom)
            QMetaObject::invokeMethod(&m_calls, [this] { m_answered = true; }, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t* m_connection;
    QObject m_calls;  // the queued calls go with the check
    xcb_window_t m_window = 0;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    bool m_answered = false;
};

// In the second run: the program joins the test's desktop (Qt on its X
// server) and returns the process id of the window manager there; in any
// other run, none (the test skips).
inline std::optional<pid_t> joinPromptDesktop()
{
    const char* display = std::getenv(kPromptDesktopDisplayVariable);
    const char* manager = std::getenv(kPromptDesktopManagerVariable);
    if (!display || !manager)
        return std::nullopt;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display, 1);
    uiApp();
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    return static_cast<pid_t>(std::atol(manager));
}

// In the first run: starts an X server and the manager, runs the disabled
// test of this program that the filter names on them, and checks that it
// ran and passed.
inline void runOnPromptDesktop(const std::string& gtestFilter)
{
    if (!WindowManager::isInstalled())
        GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it): prompts on a desktop are not "
                        "tested";
    XvfbServer server;
    ASSERT_TRUE(server.start()) << server.error();
    WindowManager manager;
    ASSERT_TRUE(manager.start(server.displayName())) << manager.error();
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("velkari-prompt-desktop-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(log);
    setenv(kPromptDesktopDisplayVariable, server.displayName().c_str(), 1);
    setenv(kPromptDesktopManagerVariable, std::to_string(manager.pid()).c_str(), 1);
    const std::optional<int> status = waitProgramWithin(
        startProgram({"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + gtestFilter}, log),
        kPromptDesktopRunBound);
    unsetenv(kPromptDesktopDisplayVariable);
    unsetenv(kPromptDesktopManagerVariable);
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    std::filesystem::remove(log);
    // Shown whatever the outcome: the second run notes what the busy
    // desktop did to it.
    std::cout << "The run on the desktop printed:\n" << output.str() << std::flush;
    ASSERT_TRUE(status) << "the run on the desktop did not end within " << kPromptDesktopRunBound.count()
                        << " s (what it printed is above)";
    EXPECT_EQ(*status, 0) << "the run on the desktop failed (what it printed is above)";
    EXPECT_NE(output.str().find("[  PASSED  ] 1 test"), std::string::npos)
        << "the run on the desktop did not pass (what it printed is above)";
}

}  // namespace velkari::test
