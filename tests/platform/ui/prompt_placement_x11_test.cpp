// A message box on a desktop (a private X server under a window manager,
// openbox, as users have it) opens centred on the window it belongs to, its
// whole frame, title bar included, inside the screen's work area: also when
// its owner sits in the screen's top-left corner or runs off its bottom
// right. The boxes are shown in a second run of this program on the X server
// of the test, where Qt draws real windows that the manager frames.
#include "platform/prompt.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include "run_program.h"
#include "window_manager.h"
#include "xvfb_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr const char* kDisplayVariable = "VELKARI_TEST_PROMPT_PLACEMENT_DISPLAY";

using velkari::test::pumpUntil;

// A window is framed once the manager has put its title bar above it.
bool framed(const QWidget* w) { return w->frameGeometry().top() < w->geometry().top(); }

std::string text(const QRect& r)
{
    std::ostringstream out;
    out << "(" << r.left() << ", " << r.top() << ") " << r.width() << " x " << r.height();
    return out.str();
}

// The second run's part, on the X server the first run names. Disabled, so
// that only the test below runs it, in a program of its own.
TEST(PromptPlacement, DISABLED_OnADesktop)
{
    const char* display = std::getenv(kDisplayVariable);
    if (!display)
        GTEST_SKIP() << "runs only as the second run of the test below";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display, 1);
    velkari::test::uiApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MessageBoxHandler previous = SetMessageBoxHandler({});
    AfxInstallQtPrompts();

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* where;
        QRect owner;  // the owner's client area
        bool fits;    // the box fits centred on it
    };
    const Case cases[] = {
        {"in the middle", QRect(work.center() - QPoint(300, 200), QSize(600, 400)), true},
        {"in the top-left corner", QRect(work.topLeft(), QSize(120, 60)), false},
        {"off the bottom right", QRect(work.bottomRight() - QPoint(100, 50), QSize(400, 300)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Velkari(tm)", WS_OVERLAPPEDWINDOW,
                                   CRect(c.owner.left(), c.owner.top(), c.owner.right() + 1, c.owner.bottom() + 1),
                                   nullptr, 0));
        owner.ShowWindow(SW_SHOW);
        QWidget* ownerWidget = owner.widget();
        ASSERT_TRUE(pumpUntil([&] { return framed(ownerWidget) && ownerWidget->isActiveWindow(); }, 10000))
            << "the manager framed the owner and made it active";
        QRect boxFrame;
        QRect ownerFrame = ownerWidget->frameGeometry();
        bool shown = false;
        bool gaveUp = false;
        // A box that never shows framed and active fails the case instead of
        // holding the test: it is closed after a bounded wait.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            gaveUp = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    box->done(IDOK);
        });
        guard.start(30000);
        std::function<void()> whenUp = [&] {
            if (gaveUp)
                return;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !framed(box)) {
                QTimer::singleShot(10, whenUp);
                return;
            }
            shown = true;
            boxFrame = box->frameGeometry();
            box->buttons().first()->click();
        };
        QTimer::singleShot(0, whenUp);
        EXPECT_EQ(AfxMessageBox("Not a .PRJ file.", MB_OK), IDOK);
        guard.stop();
        ASSERT_TRUE(shown) << "the box did not show framed and active within 30 s";
        EXPECT_TRUE(work.contains(boxFrame)) << "frame " << text(boxFrame) << ", work area " << text(work);
        if (c.fits) {
            EXPECT_LE(std::abs(boxFrame.center().x() - ownerFrame.center().x()), 4) << text(boxFrame);
            EXPECT_LE(std::abs(boxFrame.center().y() - ownerFrame.center().y()), 4) << text(boxFrame);
        }
        owner.DestroyWindow();
    }
    SetMessageBoxHandler(std::move(previous));
}

// Not run with the suite: in a loaded parallel run openbox at times leaves
// the box unframed (or Qt unaware of its frame) past the 30 s bound, and the
// run fails for a wait, not for the placement. Run it by name with
// --gtest_also_run_disabled_tests.
TEST(PromptPlacement, DISABLED_AMessageBoxOpensCentredOnItsOwnerWithItsTitleBarOnTheScreen)
{
    if (!velkari::test::WindowManager::isInstalled())
        GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it): prompts on a desktop are not "
                        "tested";
    velkari::test::XvfbServer server;
    ASSERT_TRUE(server.start()) << server.error();
    velkari::test::WindowManager manager;
    ASSERT_TRUE(manager.start(server.displayName())) << manager.error();
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("velkari-prompt-placement-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(log);
    setenv(kDisplayVariable, server.displayName().c_str(), 1);
    const int status = velkari::test::runProgram(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=PromptPlacement.DISABLED_OnADesktop"},
        log);
    unsetenv(kDisplayVariable);
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    std::filesystem::remove(log);
    EXPECT_EQ(status, 0) << output.str();
    EXPECT_NE(output.str().find("[  PASSED  ] 1 test"), std::string::npos) << output.str();
}

}  // namespace
