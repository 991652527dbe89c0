// The foreground handed back to the program's window after a command on the
// IDE, on a private Xvfb under a window manager (openbox) as on users'
// desktops, with a window of another application standing in for the IDE.
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "platform/desktop/x11_desktop.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_application_window.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace velkari::test {
namespace {

class ForegroundUnderWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManager::isInstalled())
            GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it): the foreground under a "
                            "window manager is not tested";
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        ASSERT_TRUE(m_manager.start(m_xvfb.displayName())) << m_manager.error();
        m_test = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        m_x11 = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_x11->hasWindowManager() && m_x11->canSendKeys());
        m_scope = std::make_unique<CScopedDesktop>(*m_x11);

        m_program = m_test->createWindow("Echo - Velkari(tm)", "velkari", {}, 0, 0, 400, 300);
        m_ide = std::make_unique<X11ApplicationWindow>(m_xvfb.displayName(), "Echo.cpp [Echo] - Code::Blocks 20.03",
                                                       "codeblocks");
        ASSERT_NE(m_ide->window(), 0u);
        m_controller.setDocumentKind(&m_kind);
        // The hand-back as the program's window side gives it: its window
        // asked to the front through the desktop.
        m_controller.setForegroundReturn([this] {
            ++m_handBacks;
            m_x11->setForegroundWindow(m_program);
        });
        // The user works in the program's window.
        m_x11->setForegroundWindow(m_program);
        ASSERT_TRUE(waitUntil([&] { return inFront(m_program); }, 10000));
    }

    void TearDown() override
    {
        m_ide.reset();
        m_scope.reset();
    }

    bool inFront(XWindowId window)
    {
        return m_test->activeWindow() == window && m_test->hasInputFocus(window) && m_test->topmostClient() == window;
    }

    // What the program's window side does on its timer while the watch runs.
    bool pollUntil(const std::function<bool()>& done, int timeoutMs)
    {
        return waitUntil(
            [&] {
                m_controller.keepForeground();
                return done();
            },
            timeoutMs);
    }

    XvfbServer m_xvfb;
    WindowManager m_manager;
    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CX11Desktop> m_x11;
    std::unique_ptr<CScopedDesktop> m_scope;
    std::unique_ptr<X11ApplicationWindow> m_ide;
    XWindowId m_program = 0;
    int m_kind = kCompilerCodeBlocks;
    CCompilerController m_controller;
    int m_handBacks = 0;
};

// The build key goes to the IDE, the foreground comes back to the program's
// window; a moment later (after the command's own pause) the IDE asks the
// window manager for the focus once more on its own (as Code::Blocks does
// as its build ends), and the manager gives it. The watch that the
// program's window polls hands the foreground back again: the program's
// window is in front, with the focus.
TEST_F(ForegroundUnderWindowManagerTest, TheProgramsWindowComesBackAfterTheIDETookTheFocusAgain)
{
    m_ide->takeFocusBackAfterLoss(static_cast<int>(CCompilerController::kCommandPauseMs) + 300, 1);
    m_controller.build("Echo");
    EXPECT_GT(m_ide->keyPresses(), 0) << "the build key reached the IDE";
    EXPECT_EQ(m_handBacks, 1);

    ASSERT_TRUE(pollUntil([&] { return m_ide->focusTakenBack() == 1; }, 10000));
    EXPECT_TRUE(pollUntil([&] { return m_handBacks == 2 && inFront(m_program); }, 10000))
        << m_handBacks << " hand-backs; active " << m_test->activeWindow() << ", on top " << m_test->topmostClient()
        << " (the program's window " << m_program << ", the IDE " << m_ide->window() << ")";
    EXPECT_EQ(m_x11->topLevelWindows().front(), m_program) << "topmost first";
}

// An IDE that takes the focus back after every hand-back is handed it back a
// bounded number of times, then left in front: the watch ends, no tug of
// war goes on.
TEST_F(ForegroundUnderWindowManagerTest, AnIDEThatKeepsTakingTheFocusIsLeftItAfterAFewHandBacks)
{
    constexpr int kMost = CCompilerController::kMostForegroundReturns;
    m_ide->takeFocusBackAfterLoss(100, kMost + 5);
    m_controller.build("Echo");
    EXPECT_TRUE(waitUntil([&] { return !m_controller.keepForeground(); }, 30000)) << "the watch ends";
    EXPECT_EQ(m_handBacks, 1 + kMost);
    EXPECT_TRUE(waitUntil([&] { return m_ide->focusTakenBack() == kMost + 1 && inFront(m_ide->window()); }, 10000))
        << "the IDE keeps the focus it took after the last hand-back";
    EXPECT_FALSE(m_controller.keepForeground()) << "nothing more is handed back";
    EXPECT_EQ(m_handBacks, 1 + kMost);
}

}  // namespace
}  // namespace velkari::test
