// A top-level window on X, in the moment between its appearance and its
// first picture, shows its base colour, not black. The check runs in a
// second run of this program on an X server of the test's own: there the
// window is shown and the event loop never runs, so nothing has painted it
// when the screen is read.
#include "ui_test_support.h"

#include "platform/ui/wnd.h"

#include "run_program.h"
#include "xvfb_server.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr const char* kDisplayVariable = "VELKARI_TEST_FIRST_APPEARANCE_DISPLAY";

// The pixel at the window's centre as the screen shows it, once the server
// shows the window; false when it never does.
bool screenPixelOf(const std::string& display, unsigned long window, int cx, int cy, unsigned long* pixel)
{
    Display* d = XOpenDisplay(display.c_str());
    if (!d)
        return false;
    bool read = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!read && std::chrono::steady_clock::now() < end) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable) {
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(d, window, DefaultRootWindow(d), cx, cy, &x, &y, &child);
            if (XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap)) {
                *pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
                XDestroyImage(image);
                read = true;
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    XCloseDisplay(d);
    return read;
}

// The second run's part: on the X server the first run names. Disabled, so
// that only the test below runs it, in a program of its own.
TEST(WindowFirstAppearance, DISABLED_ShownOnXBeforeAnyPaint)
{
    const char* display = std::getenv(kDisplayVariable);
    if (!display)
        GTEST_SKIP() << "runs only as the second run of the test below";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display, 1);
    velkari::test::uiApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "first appearance", WS_POPUP, CRect(20, 20, 220, 170), nullptr, 0));
    window.ShowWindow(SW_SHOW);
    // The requests go out; the events that would paint it are never run.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_flush(x11->connection());
    unsigned long pixel = 0;
    ASSERT_TRUE(screenPixelOf(display, window.widget()->winId(), 100, 75, &pixel)) << "the window never appeared";
    const QRgb base = window.widget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    EXPECT_EQ(pixel, static_cast<unsigned long>(base)) << std::hex << "the screen shows " << pixel
                                                       << " where the window's base colour is " << base;
}

TEST(WindowFirstAppearance, ATopLevelWindowShowsItsBaseColourUntilItIsFirstPainted)
{
    velkari::test::XvfbServer server;
    ASSERT_TRUE(server.start()) << server.error();
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("velkari-first-appearance-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(log);
    setenv(kDisplayVariable, server.displayName().c_str(), 1);
    const int status = velkari::test::runProgram(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests",
         "--gtest_filter=WindowFirstAppearance.DISABLED_ShownOnXBeforeAnyPaint"}, log);
    unsetenv(kDisplayVariable);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(log);
    EXPECT_EQ(status, 0) << text.str();
    EXPECT_NE(text.str().find("[  PASSED  ] 1 test"), std::string::npos) << text.str();
}

}  // namespace
