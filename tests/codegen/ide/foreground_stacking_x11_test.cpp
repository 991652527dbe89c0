// After the program hands the foreground back from the IDE, its windows lie
// above the IDE's, not only hold the keyboard: a click the user aims at the
// program must land in the program. Checked with the program's real windows
// (its main window, and a modal dialog over it) on a private X server under
// a window manager (openbox), in a second run of this test program where Qt
// draws real windows; a window of another process stands in for the IDE and
// asks for the focus and raises itself as Code::Blocks does while it builds.
#include "../../platform/ui/prompt_desktop_support.h"

#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "platform/desktop/x11_desktop.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"
#include "x11_application_window.h"
#include "x11_test_display.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velkari::test::pumpUntil;
using velkari::test::X11ApplicationWindow;
using velkari::test::X11TestDisplay;
using velkari::test::XWindowId;

// Bounds of the waits for the window manager, long enough for a loaded
// machine; they only fail a run whose windows never come to be so.
constexpr int kBoundMs = 20000;

struct StackingCase {
    const char* what;
    bool dialog;        // a modal dialog is open over the main window
    bool byBuildWatch;  // the IDE's request is undone by the build watch (else by one hand-back)
    bool lateRaise;     // the IDE raises itself once more after the focus went back
};

const StackingCase kCases[] = {
    {"one hand-back after the IDE took the focus", false, false, false},
    {"one hand-back to a dialog after the IDE took the focus", true, false, false},
    {"the build watch undoes the IDE's request", false, true, false},
    {"the build watch undoes the IDE's request, a dialog open", true, true, false},
    {"the IDE raises itself after the build watch's hand-back", false, true, true},
    {"the IDE raises itself after the build watch's hand-back, a dialog open", true, true, true},
};

CRect clientRect(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

class Stacking {
public:
    Stacking(X11TestDisplay& test, CX11Desktop& desktop) : m_test(test), m_desktop(desktop) {}

    // The client windows, topmost first, as the manager stacks them.
    std::vector<XWindowId> order() const
    {
        const auto windows = m_desktop.topLevelWindows();
        return std::vector<XWindowId>(windows.begin(), windows.end());
    }
    bool above(XWindowId over, XWindowId under) const
    {
        const auto list = order();
        const auto o = std::find(list.begin(), list.end(), over);
        const auto u = std::find(list.begin(), list.end(), under);
        return o != list.end() && u != list.end() && o < u;
    }
    bool focused(XWindowId window) const { return m_test.activeWindow() == window && m_test.hasInputFocus(window); }
    std::string describe() const
    {
        std::ostringstream out;
        out << "active " << m_test.activeWindow() << "; stacked (topmost first):";
        for (XWindowId w : order())
            out << " " << w;
        return out.str();
    }

private:
    X11TestDisplay& m_test;
    CX11Desktop& m_desktop;
};

// The second run's part, on the X server the first run names. Disabled, so
// that only the test below runs it, in a program of its own.
TEST(ForegroundStacking, DISABLED_OnADesktop)
{
    if (!velkari::test::joinPromptDesktop())
        GTEST_SKIP() << "runs only as the second run of the test below";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::string display = std::getenv("DISPLAY");
    X11TestDisplay test(display);
    ASSERT_TRUE(test.isOpen());
    CX11Desktop desktop(display.c_str());
    ASSERT_TRUE(desktop.hasWindowManager());
    CScopedDesktop scope(desktop);
    const Stacking stacking(test, desktop);

    for (const StackingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CWinApp app("Velkari");
        CWnd main;
        ASSERT_TRUE(
            main.CreateEx(0, nullptr, "Echo - Velkari(tm)", WS_OVERLAPPEDWINDOW, clientRect(40, 60, 640, 480), nullptr, 0));
        app.m_pMainWnd = &main;
        main.ShowWindow(SW_SHOW);
        const XWindowId mainWindow = static_cast<XWindowId>(main.widget()->winId());
        std::unique_ptr<QDialog> dialog;
        XWindowId working = mainWindow;
        if (c.dialog) {
            dialog = std::make_unique<QDialog>(main.widget());
            dialog->setWindowTitle(QStringLiteral("Slider Properties"));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->resize(300, 200);
            dialog->show();
            working = static_cast<XWindowId>(dialog->winId());
        }
        ASSERT_TRUE(pumpUntil([&] { return stacking.focused(working); }, kBoundMs))
            << "the program's window the user works in has the focus; " << stacking.describe();

        // The IDE: a window of another process (the first run's) with the
        // project's title.
        X11ApplicationWindow ide(display, "Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", getppid());
        ASSERT_NE(ide.window(), 0u);
        int kind = kCompilerCodeBlocks;
        CCompilerController controller;
        controller.setDocumentKind(&kind);
        if (c.byBuildWatch)
            controller.beginBuildWatch("Echo");
        // The window side's poll of the build watch, while the event loop runs.
        const auto pollUntil = [&](const std::function<bool()>& done) {
            return pumpUntil(
                [&] {
                    if (c.byBuildWatch)
                        controller.keepForegroundDuringBuild();
                    return done();
                },
                kBoundMs);
        };

        // The IDE asks for its window as its build begins, at the time of
        // now (a request of an older time than the program's last focus
        // change may be refused by the manager's focus rule); the manager
        // gives it the focus and puts it on top. The toolkit's requests for
        // the program's window are all sent and carried out first.
        QGuiApplication::sync();
        ASSERT_TRUE(test.waitForWindowManager(kBoundMs));
        ide.activate();
        ASSERT_TRUE(pumpUntil([&] { return stacking.focused(ide.window()) && test.topmostClient() == ide.window(); },
                              kBoundMs))
            << "the IDE came to the front; " << stacking.describe();
        if (c.byBuildWatch) {
            ASSERT_TRUE(pollUntil([&] { return stacking.focused(working); }))
                << "the build watch gave the focus back; " << stacking.describe();
        } else {
            controller.returnForeground();
        }
        if (c.lateRaise) {
            // Its own raise comes late, once the focus has gone back and
            // the manager has carried out the hand-back's requests (a
            // loaded machine carries them out late, and a restack of the
            // program's windows after the raise would hide the raise). The
            // toolkit's own raise and activation of the program's window
            // are among them: it sends them when its event loop next runs,
            // so they are sent first (the server has them), then awaited.
            QGuiApplication::sync();
            ASSERT_TRUE(test.waitForWindowManager(kBoundMs));
            ide.raise();
            ASSERT_TRUE(pumpUntil([&] { return test.topmostClient() == ide.window(); }, kBoundMs))
                << "the IDE raised itself; " << stacking.describe();
        }

        const auto settled = [&] {
            return stacking.focused(working) && stacking.above(mainWindow, ide.window()) &&
                   (!c.dialog || stacking.above(working, ide.window()));
        };
        EXPECT_TRUE(pollUntil(settled)) << "the program's window has the focus, and its main window"
                                        << (c.dialog ? " and the dialog over it lie" : " lies")
                                        << " above the IDE's (main " << mainWindow << ", working " << working
                                        << ", IDE " << ide.window() << "); " << stacking.describe();

        if (c.byBuildWatch) {
            // The requests of the hand-back have all reached the window
            // manager (a loaded machine answers them late) before the user
            // acts: the program's windows stay as they were meanwhile.
            for (int poll = 0; poll < 10; ++poll) {
                velkari::test::pumpFor(50);
                controller.keepForegroundDuringBuild();
            }
            QGuiApplication::sync();
            ASSERT_TRUE(test.waitForWindowManager(kBoundMs));
            ASSERT_TRUE(pollUntil(settled)) << "the program's windows stay in front; " << stacking.describe();
            // A focus the user gives the IDE (a click on it) is left there:
            // the IDE comes to the front as a pager brings it (the manager
            // answers in its own time), and stays while the watch is polled.
            const auto ideInFront = [&] { return stacking.focused(ide.window()) && test.topmostClient() == ide.window(); };
            desktop.setForegroundWindow(ide.window());
            ASSERT_TRUE(pollUntil(ideInFront)) << "the IDE the user chose came to the front; " << stacking.describe();
            for (int poll = 0; poll < 20; ++poll) {
                velkari::test::pumpFor(50);
                controller.keepForegroundDuringBuild();
            }
            QGuiApplication::sync();
            ASSERT_TRUE(test.waitForWindowManager(kBoundMs));
            EXPECT_TRUE(ideInFront()) << "the IDE the user chose stays in front; " << stacking.describe();
        }
        dialog.reset();
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        velkari::test::pumpEvents();
    }
}

TEST(ForegroundStacking, AfterAHandBackTheProgramsWindowsLieAboveTheIDE)
{
    velkari::test::runOnPromptDesktop("ForegroundStacking.DISABLED_OnADesktop");
}

}  // namespace
