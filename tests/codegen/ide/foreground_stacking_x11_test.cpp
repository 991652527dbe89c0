// After the program hands the foreground back from the IDE it made active for
// its keys (an IDE driven by keys), its windows lie above the IDE's, not only
// hold the keyboard: a click the user aims at the program must land in the
// program. Checked with the program's real windows (its main window, and a
// modal dialog over it) on a private X server under a window manager
// (openbox), in a second run of this test program where Qt draws real
// windows; a window of another process stands in for the IDE.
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
    bool dialog;  // a modal dialog is open over the main window
};

const StackingCase kCases[] = {
    {"the hand-back after the IDE had the focus", false},
    {"the hand-back to a dialog after the IDE had the focus", true},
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
        // The IDE comes to the front (as the program makes it active for its
        // keys; here it asks for itself, at the time of now); the manager
        // gives it the focus and puts it on top. The toolkit's requests for
        // the program's window are all sent and carried out first.
        QGuiApplication::sync();
        ASSERT_TRUE(test.waitForWindowManager(kBoundMs));
        ide.activate();
        ASSERT_TRUE(pumpUntil([&] { return stacking.focused(ide.window()) && test.topmostClient() == ide.window(); },
                              kBoundMs))
            << "the IDE came to the front; " << stacking.describe();
        controller.returnForeground();

        const auto settled = [&] {
            return stacking.focused(working) && stacking.above(mainWindow, ide.window()) &&
                   (!c.dialog || stacking.above(working, ide.window()));
        };
        EXPECT_TRUE(pumpUntil(settled, kBoundMs)) << "the program's window has the focus, and its main window"
                                        << (c.dialog ? " and the dialog over it lie" : " lies")
                                        << " above the IDE's (main " << mainWindow << ", working " << working
                                        << ", IDE " << ide.window() << "); " << stacking.describe();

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
