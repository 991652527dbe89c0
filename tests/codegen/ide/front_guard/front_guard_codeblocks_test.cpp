// The IDE's front guard in the real Code::Blocks, on the test's own desktop
// (Xvfb, openbox, a D-Bus session and the accessibility bus): another
// program's window has the keyboard, and Code::Blocks, started with the
// guard as the program starts it, neither takes the keyboard as its window
// first shows nor as it builds; a click of the user's on it still makes it
// the active window, and with its gate open its own request for the front
// goes through again.
#include "codegen/ide/ide_front_guard.h"
#include "codegen/ide/ide_launcher.h"
#include "platform/desktop/atspi_accessibility.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "accessibility_bus.h"
#include "codeblocks_session.h"
#include "file_bytes.h"
#include "test_environment.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_application_window.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// Looks at the window manager's active window every 20 ms, on a thread and
// a connection of its own, and counts the looks that found a window of the
// process there.
class ActiveWindowWatch {
public:
    ActiveWindowWatch(const std::string& displayName, long processId)
        : m_thread([this, displayName, processId] { run(displayName, processId); })
    {
    }
    ~ActiveWindowWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    ActiveWindowWatch(const ActiveWindowWatch&) = delete;
    ActiveWindowWatch& operator=(const ActiveWindowWatch&) = delete;

    int processActive() const { return m_processActive.load(); }
    void reset() { m_processActive = 0; }

private:
    void run(const std::string& displayName, long processId)
    {
        X11TestDisplay display(displayName);
        while (display.isOpen() && !m_stop) {
            const XWindowId active = display.activeWindow();
            if (active && display.windowProcessId(active) == processId)
                ++m_processActive;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_processActive{0};
    std::thread m_thread;
};

class FrontGuardCodeBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (access("/usr/bin/codeblocks", X_OK) != 0)
            GTEST_SKIP() << "Code::Blocks is not installed (scripts/install-deps.sh installs it)";
        if (!WindowManager::isInstalled())
            GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it)";
        if (!AccessibilityBus::isInstalled())
            GTEST_SKIP() << "the accessibility bus (dbus-daemon, at-spi-bus-launcher) is not installed";
        ASSERT_TRUE(CIDEFrontGuard::isLibraryPresent()) << CIDEFrontGuard::libraryPath().str() << " is not built";
        std::string reason;
        if (!m_session.acquire(900, reason))
            GTEST_SKIP() << reason;
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        ASSERT_TRUE(m_manager.start(m_xvfb.displayName())) << m_manager.error();
        m_root = testRoot();
        m_home = m_root / "home";
        writeCodeBlocksConfiguration(m_home / ".config");
        m_output = m_root / "Echo.so";
        writeCodeBlocksProject(m_root / "Echo", m_output);
        ASSERT_TRUE(m_bus.start(m_xvfb.displayName(),
                                {"HOME=" + m_home.string(), "XDG_CONFIG_HOME=" + (m_home / ".config").string()}))
            << m_bus.error();
        // The IDE's windows come and go while the test reads them, on two
        // threads of its own: the server's refusals only mean that a window
        // has gone. Ignored for the whole test (a thread's scoped handler
        // may end while the other's is in place).
        m_previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        m_screen = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        ASSERT_TRUE(m_screen->isOpen());

        // The window the user works in.
        m_user = std::make_unique<X11ApplicationWindow>(m_xvfb.displayName(), "Velkari", "velkari");
        ASSERT_NE(m_user->window(), 0u);
        m_user->activate();
        ASSERT_TRUE(waitUntil([&] { return m_screen->activeWindow() == m_user->window(); }, 30000))
            << "the user's window did not become the active one";
    }

    void TearDown() override
    {
        // Whatever failed, the IDE does not outlive the test.
        if (m_ide.hProcess) {
            TerminateProcess(m_ide.hProcess, 1);
            WaitForSingleObject(m_ide.hProcess, 10000);
            CloseHandle(m_ide.hProcess);
        }
        m_watch.reset();
        m_screen.reset();
        XSetErrorHandler(m_previousHandler);
        if (HasFailure())
            std::cout << "The guard's trace:\n" << readBytes(m_trace) << std::endl;
    }

    // Starts Code::Blocks on the project as the program starts its IDE: a
    // copy of its own, with the guard's entries in its environment.
    void startIDE()
    {
        m_trace = m_root / "guard-trace.txt";
        std::vector<CString> environment;
        for (const std::string& variable : m_bus.environment({"VELKARI_IDE_FRONT_GUARD_TRACE=" + m_trace.string()}))
            environment.emplace_back(variable);
        const std::vector<CString> guard = m_guard.ideEnvironment();
        ASSERT_FALSE(guard.empty());
        environment.insert(environment.end(), guard.begin(), guard.end());
        const CString program = "/usr/bin/codeblocks";
        ASSERT_TRUE(CreateProcessWithEnvironment(program,
                                                 {program, CCodeCentralIDE::kCodeBlocksOwnInstance,
                                                  CCodeCentralIDE::kCodeBlocksNoHandOver,
                                                  CCodeCentralIDE::kCodeBlocksNoSplash,
                                                  (m_root / "Echo" / "Echo.cbp").c_str()},
                                                 environment, &m_ide));
    }

    // The IDE's main window (its title names the project), 0 while none shows.
    XWindowId ideWindow()
    {
        for (XWindowId window : m_screen->clientWindows())
            if (m_screen->windowProcessId(window) == static_cast<long>(m_ide.dwProcessId) &&
                m_screen->windowTitle(window).find("[Echo]") != std::string::npos)
                return window;
        return 0;
    }

    // Whether the window lies below the other in the window manager's
    // stacking order.
    bool below(XWindowId window, XWindowId other)
    {
        const std::vector<XWindowId> stacking = m_screen->stackingOrder();
        const auto at = std::find(stacking.begin(), stacking.end(), window);
        const auto otherAt = std::find(stacking.begin(), stacking.end(), other);
        return at != stacking.end() && otherAt != stacking.end() && at < otherAt;
    }

    // Build > Build through its menu item's action.
    // (A loaded IDE answers a walk of its menus over several looks, each
    // bounded: the look is asked again while the IDE has not answered.)
    void clickBuild()
    {
        AccessibleElement build = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                build = m_accessibility.findMenuItem(m_frame, {"Build", "Build"});
                return build != 0 || !m_accessibility.lastUnanswered();
            },
            60000));
        ASSERT_NE(build, 0u);
        bool clicked = false;
        waitUntil(
            [&] {
                clicked = m_accessibility.doAction(build, "click");
                return clicked || !m_accessibility.lastUnanswered();
            },
            60000);
        ASSERT_TRUE(clicked);
    }

    CodeBlocksSession m_session;
    XvfbServer m_xvfb;
    WindowManager m_manager;
    AccessibilityBus m_bus;
    fs::path m_root, m_home, m_output, m_trace;
    XErrorHandler m_previousHandler = nullptr;
    std::unique_ptr<X11TestDisplay> m_screen;
    std::unique_ptr<ActiveWindowWatch> m_watch;
    std::unique_ptr<X11ApplicationWindow> m_user;
    CIDEFrontGuard m_guard;
    PROCESS_INFORMATION m_ide{};
    CAtspiAccessibility m_accessibility;
    AccessibleElement m_frame = 0;
};

TEST_F(FrontGuardCodeBlocksTest, TheIDEStaysBehindTheUsersWindowAsItStartsAndBuildsUntilTheUserOrTheGateLetsItForward)
{
    ASSERT_NO_FATAL_FAILURE(startIDE());
    m_watch = std::make_unique<ActiveWindowWatch>(m_xvfb.displayName(), static_cast<long>(m_ide.dwProcessId));
    ActiveWindowWatch& watch = *m_watch;

    // Its main window shows, and is ready once its menus are on the bus.
    XWindowId ide = 0;
    ASSERT_TRUE(waitUntil([&] { return (ide = ideWindow()) != 0; }, 180000)) << "Code::Blocks showed no window";
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const AccessibleFrame& frame : m_accessibility.frames(m_ide.dwProcessId))
                if (frame.title.Find("[Echo]") >= 0 && m_accessibility.findMenuItem(frame.element, {"Build", "Build"}))
                    m_frame = frame.element;
            return m_frame != 0;
        },
        120000))
        << "Code::Blocks published no Build menu on the accessibility bus";
    EXPECT_TRUE(waitUntil([&] { return below(ide, m_user->window()); }, 10000))
        << "the IDE's window came up over the user's";
    EXPECT_EQ(watch.processActive(), 0) << "the IDE took the keyboard as it started";
    EXPECT_EQ(m_screen->activeWindow(), m_user->window());

    // The build: the IDE asks for the front as its log comes up and as it
    // ends, and gets nothing.
    watch.reset();
    ASSERT_NO_FATAL_FAILURE(clickBuild());
    ASSERT_TRUE(waitUntil([&] { return fs::exists(m_output); }, 180000)) << "the IDE built nothing";
    Sleep(3000);
    EXPECT_EQ(watch.processActive(), 0) << "the IDE took the keyboard during or after its build";
    EXPECT_EQ(m_screen->activeWindow(), m_user->window());
    EXPECT_TRUE(below(ide, m_user->window()));
    EXPECT_NE(readBytes(m_trace).find("gtk_window_present: held"), std::string::npos)
        << "the IDE asked for the front and was held";

    // Another program changes the project file meanwhile. The user clicks
    // the IDE (where the user's window does not cover it), the first time
    // it is the active window since it started: it is, and it looks at its
    // files as it becomes so, asking about the changed project (were it not
    // to look, what the user typed there next could be saved over the
    // change).
    const fs::path project = m_root / "Echo" / "Echo.cbp";
    std::ofstream(project, std::ios::app) << "<!-- changed by another program -->\n";
    fs::last_write_time(project, fs::file_time_type::clock::now() + std::chrono::seconds(2));
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(m_screen->windowRect(ide, x, y, width, height));
    m_screen->clickAt(x + width * 7 / 8, y + height * 7 / 8);
    const auto asks = [&] {
        for (XWindowId window : m_screen->clientWindows())
            if (m_screen->windowProcessId(window) == static_cast<long>(m_ide.dwProcessId) &&
                m_screen->windowTitle(window) == "Reload Project?")
                return window;
        return XWindowId(0);
    };
    EXPECT_TRUE(waitUntil([&] { return asks() != 0; }, 30000))
        << "the IDE, made active by the user for the first time, did not look at its files";
    // The user keeps the project as the IDE holds it.
    if (const XWindowId question = asks()) {
        EXPECT_TRUE(waitUntil([&] { return m_screen->activeWindow() == question; }, 30000));
        m_screen->typeKey("Escape");
        EXPECT_TRUE(waitUntil([&] { return asks() == 0; }, 30000));
    }
    EXPECT_TRUE(waitUntil([&] { return m_screen->activeWindow() == ide; }, 30000))
        << "a click on the IDE did not make it the active window";
    // The IDE, active, brings its main window forward as its question
    // closes (its requests go through while it is active); the user goes
    // on once it has done so, as a user sees it settle.
    const auto traceSize = [&] { return readBytes(m_trace).size(); };
    std::size_t seen = traceSize();
    auto quietSince = std::chrono::steady_clock::now();
    waitUntil(
        [&] {
            if (traceSize() != seen) {
                seen = traceSize();
                quietSince = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - quietSince > std::chrono::seconds(1);
        },
        30000);

    // Back in the user's window, the gate open (the user debugs): the IDE's
    // own request for the front goes through again.
    m_user->activate();
    ASSERT_TRUE(waitUntil([&] { return m_screen->activeWindow() == m_user->window(); }, 30000));
    ASSERT_TRUE(m_guard.openGate());
    watch.reset();
    ASSERT_NO_FATAL_FAILURE(clickBuild());
    EXPECT_TRUE(waitUntil([&] { return watch.processActive() > 0; }, 120000))
        << "with the gate open, the IDE's build did not bring it forward";
    m_guard.closeGate();
}

}  // namespace
}  // namespace velkari::test
