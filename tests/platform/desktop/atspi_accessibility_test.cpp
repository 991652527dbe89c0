// The accessibility interface on AT-SPI 2: without a session bus it is
// unavailable at once; on a session of the test's own (display, session bus,
// accessibility bus, a window manager) it drives a real Qt program
// (accessible_peer, beside this program) through its menu items and answers
// its question, while a window of the test's holds the keyboard.
#include "atspi_test_session.h"
#include "platform/desktop/atspi_accessibility.h"
#include "scoped_variable.h"
#include "test_environment.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_test_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts the Qt peer on the session, recording into the file, and waits
// (bounded) for its main window on the bus: that window's element, 0 when
// it did not come.
AccessibleElement startPeer(const AtspiTestSession& session, IAccessibility& accessibility, const fs::path& record,
                            pid_t& peer)
{
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "accessible_peer";
    peer = session.startProgram({program.string(), record.string()},
                                {"QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
                                fs::path(testRoot()) / "peer.log");
    if (peer <= 0)
        return 0;
    AccessibleElement frame = 0;
    waitUntil(
        [&] {
            const auto frames = accessibility.frames(static_cast<DWORD>(peer));
            frame = frames.empty() ? 0 : frames.front().element;
            return frame != 0;
        },
        60000);
    return frame;
}

void endPeer(pid_t& peer)
{
    if (peer <= 0)
        return;
    kill(peer, SIGTERM);
    kill(peer, SIGCONT);
    waitpid(peer, nullptr, 0);
    peer = -1;
}

TEST(AtspiAccessibilityWithoutBus, IsUnavailableAtOnceAndFindsNothing)
{
    const ScopedVariable session("DBUS_SESSION_BUS_ADDRESS");
    const ScopedVariable accessibility("AT_SPI_BUS_ADDRESS");
    const auto started = Clock::now();
    CAtspiAccessibility none;
    EXPECT_FALSE(none.available());
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(500)) << "no bus is looked for";
    EXPECT_TRUE(none.frames(static_cast<DWORD>(getpid())).empty());
    EXPECT_EQ(none.findMenuItem(1, {"File", "Save everything"}), 0u);
    EXPECT_TRUE(none.labels(1).empty());
    EXPECT_EQ(none.findButton(1, "Yes"), 0u);
    EXPECT_FALSE(none.doAction(1, "click"));
    EXPECT_FALSE(none.exists(1));

    // The default (made at the first use: nothing else in this program
    // asks for it) is the unavailable one; an installed one stands in for
    // it while it is installed.
    EXPECT_FALSE(GetAccessibility().available());
    {
        const CScopedAccessibility installed(none);
        EXPECT_EQ(&GetAccessibility(), &none);
    }
    EXPECT_NE(&GetAccessibility(), &none);
}

TEST(AtspiAccessibilityLabels, LoseTheirAcceleratorAndMnemonicMarks)
{
    EXPECT_EQ(CAtspiAccessibility::plainLabel("&Save everything\tCtrl+Shift+S"), "Save everything");
    EXPECT_EQ(CAtspiAccessibility::plainLabel("_Yes"), "Yes");
    EXPECT_EQ(CAtspiAccessibility::plainLabel(" Build "), "Build");
    EXPECT_EQ(CAtspiAccessibility::plainLabel("Fish && Chips"), "Fish & Chips");
    EXPECT_EQ(CAtspiAccessibility::plainLabel("Edit file types & categories..."), "Edit file types & categories...");
}

// The session of the tests' own, with a window manager on its display:
// started at the first test that needs it and ended when the program ends.
struct TestDesktop {
    TestDesktop()
    {
        if (!session.start())
            error = session.error();
        else if (!windowManager.start(session.displayName()))
            error = "the window manager: " + windowManager.error();
    }
    ~TestDesktop() { windowManager.stop(); }

    AtspiTestSession session;
    WindowManager windowManager;
    std::string error;
};

TestDesktop& desktop()
{
    static TestDesktop d;
    return d;
}

class AtspiAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop().error.empty()) << desktop().error;
        m_test = std::make_unique<X11TestDisplay>(desktop().session.displayName());
        ASSERT_TRUE(m_test->isOpen());
        m_accessibility = std::make_unique<CAtspiAccessibility>();
        ASSERT_TRUE(m_accessibility->available()) << "the accessibility bus of the test's session";
        m_record = fs::path(testRoot()) / "record.txt";
    }

    void TearDown() override
    {
        endPeer();
        m_accessibility.reset();
        m_test.reset();
    }

    // Starts the peer and waits (bounded) for its main window on the bus.
    AccessibleElement startPeer() { return test::startPeer(desktop().session, *m_accessibility, m_record, m_peer); }

    void endPeer() { test::endPeer(m_peer); }

    std::vector<std::string> recorded() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_record);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    bool waitForRecord(const std::string& line) const
    {
        return waitUntil(
            [&] {
                const auto lines = recorded();
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            },
            20000);
    }

    std::vector<std::string> titles(pid_t pid)
    {
        std::vector<std::string> result;
        for (const AccessibleFrame& frame : m_accessibility->frames(static_cast<DWORD>(pid)))
            result.push_back(frame.title.str());
        return result;
    }

    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CAtspiAccessibility> m_accessibility;
    fs::path m_record;
    pid_t m_peer = -1;
};

TEST_F(AtspiAccessibilityTest, DoesTheMenuItemsOfAProgramWhoseWindowNeverBecomesActive)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    EXPECT_EQ(titles(m_peer), std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03"});
    EXPECT_TRUE(m_accessibility->frames(static_cast<DWORD>(getpid())).empty()) << "this program publishes nothing";

    // The user works in a window of another program.
    const XWindowId user = m_test->createWindow("The user's editor", "UserEditor", {}, 700, 500, 300, 200);
    m_test->focus(user);
    ASSERT_TRUE(waitUntil([&] { return m_test->activeWindow() == user && m_test->hasInputFocus(user); }, 10000));
    m_test->recordActivationRequests();

    const auto looked = Clock::now();
    const AccessibleElement save = m_accessibility->findMenuItem(frame, {"File", "Save everything"});
    const auto found = Clock::now();
    ASSERT_NE(save, 0u) << "the item's name carries a tab and its accelerator";
    // GTK's name of the action; Qt publishes "Press".
    EXPECT_TRUE(m_accessibility->doAction(save, "click"));
    const auto done = Clock::now();
    EXPECT_TRUE(waitForRecord("Save everything"));
    RecordProperty("findMenuItemMs",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(found - looked).count()));
    RecordProperty("doActionMs",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(done - found).count()));
    EXPECT_EQ(m_accessibility->findMenuItem(frame, {"&File", "Save everything"}), save) << "the same element, the same id";

    const AccessibleElement rebuild = m_accessibility->findMenuItem(frame, {"Build", "Rebuild"});
    ASSERT_NE(rebuild, 0u);
    EXPECT_NE(rebuild, save);
    EXPECT_FALSE(m_accessibility->doAction(rebuild, "Toggle")) << "no such action";
    EXPECT_TRUE(m_accessibility->doAction(rebuild, "Press"));
    EXPECT_TRUE(waitForRecord("Rebuild"));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"started", "Save everything", "Rebuild"}));

    // Nothing of it reached the user's window.
    m_test->pump();
    EXPECT_EQ(m_test->activeWindow(), user);
    EXPECT_TRUE(m_test->hasInputFocus(user));
    EXPECT_TRUE(m_test->activationRequests().empty());
    EXPECT_TRUE(m_test->takeKeys().empty());

    EXPECT_EQ(m_accessibility->findMenuItem(frame, {"Build", "Deploy"}), 0u);
    EXPECT_EQ(m_accessibility->findMenuItem(frame, {"Edit", "Build"}), 0u);
    EXPECT_EQ(m_accessibility->findMenuItem(frame, {"Build", "Rebuild", "Again"}), 0u);
    EXPECT_EQ(m_accessibility->findMenuItem(frame, {}), 0u);
    EXPECT_EQ(m_accessibility->findMenuItem(frame + 1000, {"File", "Save everything"}), 0u);
    EXPECT_EQ(m_accessibility->findButton(frame, "Yes"), 0u);

    // A program that stops answering holds no call for long, and what it
    // published does not read as gone.
    kill(m_peer, SIGSTOP);
    const auto stopped = Clock::now();
    EXPECT_FALSE(m_accessibility->doAction(rebuild, "Press"));
    EXPECT_TRUE(m_accessibility->exists(frame));
    EXPECT_EQ(m_accessibility->findButton(frame, "Yes"), 0u);
    m_accessibility->frames(static_cast<DWORD>(m_peer));
    EXPECT_LT(Clock::now() - stopped, std::chrono::seconds(12)) << "four calls, each bounded by about one timeout";
    RecordProperty("frozenMs", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    Clock::now() - stopped).count()));

    // The program ends: its window and items go with it.
    const pid_t peer = m_peer;
    endPeer();
    EXPECT_TRUE(waitUntil([&] { return !m_accessibility->exists(frame); }, 20000));
    EXPECT_TRUE(m_accessibility->frames(static_cast<DWORD>(peer)).empty());
    EXPECT_FALSE(m_accessibility->doAction(save, "click"));
}

TEST_F(AtspiAccessibilityTest, ReadsAQuestionAndAnswersItThroughItsButton)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    const AccessibleElement ask = m_accessibility->findMenuItem(frame, {"File", "Ask reload"});
    ASSERT_NE(ask, 0u);
    ASSERT_TRUE(m_accessibility->doAction(ask, "click"));

    AccessibleElement question = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const AccessibleFrame& each : m_accessibility->frames(static_cast<DWORD>(m_peer)))
                if (each.title == CString("Reload file?"))
                    question = each.element;
            return question != 0;
        },
        20000));
    EXPECT_EQ(titles(m_peer), (std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03", "Reload file?"}))
        << "the newest last";

    const std::vector<CString> texts = m_accessibility->labels(question);
    const auto message = std::find_if(texts.begin(), texts.end(), [](const CString& text) {
        return text.str().find("File /tmp/x/Echo.cpp is modified outside the IDE") != std::string::npos;
    });
    ASSERT_NE(message, texts.end()) << "the message names the file";
    EXPECT_NE(message->str().find("Do you want to reload it"), std::string::npos);

    EXPECT_EQ(m_accessibility->findButton(question, "Cancel"), 0u);
    const AccessibleElement yes = m_accessibility->findButton(question, "Yes");
    ASSERT_NE(yes, 0u);
    EXPECT_NE(m_accessibility->findButton(question, "No"), yes);
    EXPECT_TRUE(m_accessibility->exists(question));
    EXPECT_TRUE(m_accessibility->doAction(yes, "click"));
    EXPECT_TRUE(waitForRecord("Yes"));

    // The question is gone; the main window stays.
    EXPECT_TRUE(waitUntil([&] { return !m_accessibility->exists(question); }, 20000));
    EXPECT_EQ(titles(m_peer), std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03"});
    EXPECT_TRUE(m_accessibility->exists(frame));
    EXPECT_FALSE(m_accessibility->doAction(yes, "click")) << "the button went with its question";
    EXPECT_EQ(recorded(), (std::vector<std::string>{"started", "Yes"}));
}

// A program that stops answering (stopped, as a loaded one answers late) is
// still on the bus: a look at its windows gives up within its bound and
// finds none, but the window read before still exists and the bus is still
// there. Going on, it answers again.
TEST_F(AtspiAccessibilityTest, AProgramThatStopsAnsweringIsStillThere)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    ASSERT_EQ(kill(m_peer, SIGSTOP), 0);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(titles(m_peer).empty()) << "a look at a program that does not answer";
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10)) << "the look gave up";
    EXPECT_TRUE(m_accessibility->lastUnanswered()) << "the look says it went unanswered";
    EXPECT_TRUE(m_accessibility->exists(frame));
    EXPECT_TRUE(m_accessibility->available());
    ASSERT_EQ(kill(m_peer, SIGCONT), 0);
    EXPECT_TRUE(waitUntil([&] { return titles(m_peer) == std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03"}; },
                          20000));
    EXPECT_FALSE(m_accessibility->lastUnanswered());
    EXPECT_TRUE(m_accessibility->exists(frame));
}

// A session whose bus is not there at the first use (it comes up after the
// program, or is too busy to answer), and whose bus later goes and comes
// back under another address: each use reaches the bus the session names
// then, and what was read on a bus that went is gone.
TEST(AtspiAccessibilitySession, ABusThatComesLateOrComesBackIsReachedAndOneThatWentLeavesNothing)
{
    const fs::path nowhere = fs::path(testRoot()) / "no-bus";
    const std::string unreachable = "unix:path=" + nowhere.string();
    const ScopedVariable session("DBUS_SESSION_BUS_ADDRESS", unreachable.c_str());
    const ScopedVariable direct("AT_SPI_BUS_ADDRESS");
    CAtspiAccessibility accessibility;
    EXPECT_FALSE(accessibility.available());

    // The bus comes up: it is reached without a new instance.
    AtspiTestSession first;
    ASSERT_TRUE(first.start()) << first.error();
    EXPECT_TRUE(waitUntil([&] { return accessibility.available(); }, 20000)) << "the bus that came up";
    pid_t peer = -1;
    const AccessibleElement frame = startPeer(first, accessibility, fs::path(testRoot()) / "first.txt", peer);
    ASSERT_NE(frame, 0u) << "the peer's main window on the first bus (see peer.log)";
    EXPECT_TRUE(accessibility.exists(frame));
    endPeer(peer);

    // The bus goes (the session names the unreachable one again), and
    // another comes under another address.
    first.stop();
    EXPECT_FALSE(accessibility.available());
    EXPECT_FALSE(accessibility.exists(frame));
    AtspiTestSession second;
    ASSERT_TRUE(second.start()) << second.error();
    ASSERT_NE(second.busAddress(), unreachable);
    EXPECT_TRUE(waitUntil([&] { return accessibility.available(); }, 20000)) << "the bus that came back";
    const AccessibleElement again = startPeer(second, accessibility, fs::path(testRoot()) / "second.txt", peer);
    ASSERT_NE(again, 0u) << "the peer's main window on the second bus (see peer.log)";
    EXPECT_NE(again, frame) << "an id is never given twice";
    EXPECT_FALSE(accessibility.exists(frame)) << "an element of the bus that went";
    EXPECT_TRUE(accessibility.exists(again));
    EXPECT_NE(accessibility.findMenuItem(again, {"File", "Save everything"}), 0u);
    endPeer(peer);
}

}  // namespace
}  // namespace velkari::test
