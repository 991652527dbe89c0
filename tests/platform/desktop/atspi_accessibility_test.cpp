// The accessibility interface on AT-SPI 2: without a session bus it is
// unavailable at once; on a session of the test's own (display, session bus,
// accessibility bus, a window manager) it drives a real Qt program
// (accessible_peer, beside this program) through its menu items and answers
// its question, while a window of the test's holds the keyboard. A program
// that stops answering, or a bus daemon that hangs, holds the caller no
// longer than the interface's bounds, and is reached again once it goes on.
#include "atspi_test_session.h"
#include "platform/desktop/atspi_accessibility.h"
#include "scoped_variable.h"
#include "test_environment.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_test_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The interface's bounds, and what a loaded machine may add to a bounded
// wait before the caller runs again.
constexpr auto kOperationBound = std::chrono::milliseconds(CAtspiAccessibility::kOperationMs);
constexpr auto kConnectBound = std::chrono::milliseconds(CAtspiAccessibility::kConnectMs);
constexpr auto kRetryInterval = std::chrono::milliseconds(CAtspiAccessibility::kRetryMs);
constexpr auto kLateness = std::chrono::seconds(1);

int milliseconds(Clock::duration duration)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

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

// Continues a stopped process when it goes out of scope, whatever the test
// did meanwhile.
class StoppedProcess {
public:
    // Holds until the process has stopped (a signal reaches a process on a
    // busy machine a while after it was sent).
    explicit StoppedProcess(pid_t pid)
        : m_pid(pid),
          m_stopped(pid > 0 && kill(pid, SIGSTOP) == 0),
          m_seenStopped(m_stopped && waitUntil([&] { return stateOf(m_pid) == 'T'; }, 10000))
    {
    }
    ~StoppedProcess() { resume(); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

    bool stopped() const { return m_stopped && m_seenStopped; }
    void resume()
    {
        if (m_stopped)
            kill(m_pid, SIGCONT);
        m_stopped = false;
    }

private:
    // The state letter /proc gives the process ('R', 'S', 'T' ...); 0 when
    // it is gone.
    static char stateOf(pid_t pid)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto nameEnd = stat.rfind(')');
        return nameEnd == std::string::npos || nameEnd + 2 >= stat.size() ? 0 : stat[nameEnd + 2];
    }

    pid_t m_pid;
    bool m_stopped;
    bool m_seenStopped;
};

// A socket that takes every connection and never says a word: a bus
// daemon that hangs, as a client sees it. What a client sends is read and
// dropped; a connection is held until the client closes it, or the socket
// goes.
class SilentSocket {
public:
    SilentSocket()
    {
        std::string folder = (fs::temp_directory_path() / "velkari-silent-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            return;
        m_folder = folder;
        const fs::path path = m_folder / "bus";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(m_listener, 16) != 0 || pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        m_address = "unix:path=" + path.string();
        m_thread = std::thread([this] { serve(); });
    }
    ~SilentSocket()
    {
        if (m_thread.joinable()) {
            (void)!write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_listener, m_stop[0], m_stop[1]})
            if (fd >= 0)
                close(fd);
        for (int connection : m_held)
            close(connection);
        std::error_code error;
        if (!m_folder.empty())
            fs::remove_all(m_folder, error);
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    // Its D-Bus address; empty when it could not be made.
    const std::string& address() const { return m_address; }
    // The connections it took, and those of them the client still holds.
    int connections() const { return m_connections.load(); }
    int openConnections() const { return m_open.load(); }

private:
    void serve()
    {
        for (;;) {
            std::vector<pollfd> fds = {{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (int connection : m_held)
                fds.push_back({connection, POLLIN, 0});
            if (poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[0].revents != 0)
                return;
            for (size_t i = 2; i < fds.size(); ++i) {
                if (fds[i].revents == 0)
                    continue;
                char dropped[256];
                if (read(fds[i].fd, dropped, sizeof(dropped)) <= 0) {
                    close(fds[i].fd);
                    m_held.erase(std::find(m_held.begin(), m_held.end(), fds[i].fd));
                    --m_open;
                }
            }
            if ((fds[1].revents & POLLIN) != 0) {
                const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection >= 0) {
                    m_held.push_back(connection);
                    ++m_connections;
                    ++m_open;
                }
            }
        }
    }

    fs::path m_folder;
    std::string m_address;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
    std::vector<int> m_held;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_open{0};
};

// Stops and continues a process, over and over, until it goes out of
// scope (the process then runs on): a program that a loaded machine
// starves, answering only now and then.
class StallingProcess {
public:
    StallingProcess(pid_t pid, std::chrono::milliseconds stopped, std::chrono::milliseconds running)
        : m_thread([this, pid, stopped, running] {
              while (!m_done) {
                  kill(pid, SIGSTOP);
                  std::this_thread::sleep_for(stopped);
                  kill(pid, SIGCONT);
                  std::this_thread::sleep_for(running);
              }
          })
    {
    }
    ~StallingProcess()
    {
        m_done = true;
        m_thread.join();
    }
    StallingProcess(const StallingProcess&) = delete;
    StallingProcess& operator=(const StallingProcess&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// What a caller of the interface does with an operation that went
// unanswered: it asks again, a while (bounded); the last result.
template <class Operation>
auto untilAnswered(IAccessibility& accessibility, Operation operation)
{
    decltype(operation()) result{};
    waitUntil(
        [&] {
            result = operation();
            return !accessibility.lastUnanswered();
        },
        20000);
    return result;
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

// Every operation on a program that has stopped answering gives up within
// its bound and says so, and nothing it gave up is done later: the
// program, going on, first records the item done after it woke.
TEST_F(AtspiAccessibilityTest, EachOperationOnAStoppedProgramGivesUpWithinItsBoundAndLeavesNothingToBeDone)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    const AccessibleElement save =
        untilAnswered(*m_accessibility, [&] { return m_accessibility->findMenuItem(frame, {"File", "Save everything"}); });
    ASSERT_NE(save, 0u);

    StoppedProcess stopped(m_peer);
    ASSERT_TRUE(stopped.stopped());
    const DWORD peer = static_cast<DWORD>(m_peer);
    struct Case {
        const char* operation;
        std::function<bool()> givesUp;  // what it says of a program that does not answer
    };
    const Case cases[] = {
        {"frames", [&] { return m_accessibility->frames(peer).empty(); }},
        {"findMenuItem", [&] { return m_accessibility->findMenuItem(frame, {"Build", "Rebuild"}) == 0; }},
        {"labels", [&] { return m_accessibility->labels(frame).empty(); }},
        {"findButton", [&] { return m_accessibility->findButton(frame, "Yes") == 0; }},
        {"doAction", [&] { return !m_accessibility->doAction(save, "click"); }},
        {"exists", [&] { return m_accessibility->exists(frame); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        const auto started = Clock::now();
        EXPECT_TRUE(each.givesUp());
        const auto took = Clock::now() - started;
        EXPECT_TRUE(m_accessibility->lastUnanswered());
        EXPECT_LT(took, kOperationBound + kLateness);
        RecordProperty(std::string(each.operation) + "Ms", milliseconds(took));
    }
    EXPECT_TRUE(m_accessibility->available()) << "the bus itself answers";
    EXPECT_FALSE(m_accessibility->lastUnanswered());

    // Going on, the program answers again; the walk given up above goes on
    // from where it stood.
    stopped.resume();
    const AccessibleElement rebuild =
        untilAnswered(*m_accessibility, [&] { return m_accessibility->findMenuItem(frame, {"Build", "Rebuild"}); });
    ASSERT_NE(rebuild, 0u);
    EXPECT_TRUE(untilAnswered(*m_accessibility, [&] { return m_accessibility->doAction(rebuild, "click"); }));
    EXPECT_TRUE(waitForRecord("Rebuild"));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"started", "Rebuild"})) << "the action given up was never asked";
}

// A registry that does not answer (stopped, as a loaded one answers late)
// is a busy bus, not none: the bus is still available, and what asks the
// registry gives up within its bound, unanswered. Going on, it answers.
TEST_F(AtspiAccessibilityTest, AStoppedRegistryIsABusyBusNotNoBus)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    // The looks before the stop are answered whole: one given up on a
    // loaded machine would leave its late answers for the looks below.
    ASSERT_TRUE(untilAnswered(*m_accessibility, [&] { return m_accessibility->available(); }));
    ASSERT_FALSE(untilAnswered(*m_accessibility, [&] { return m_accessibility->frames(static_cast<DWORD>(m_peer)); })
                     .empty());
    ASSERT_FALSE(m_accessibility->lastUnanswered());
    StoppedProcess stopped(desktop().session.bus().registry());
    ASSERT_TRUE(stopped.stopped()) << "the registry of the test's session";
    for (int look = 0; look < 2; ++look) {
        SCOPED_TRACE(look);
        auto started = Clock::now();
        EXPECT_TRUE(m_accessibility->available());
        EXPECT_TRUE(m_accessibility->lastUnanswered());
        EXPECT_LT(Clock::now() - started, kOperationBound + kLateness);
        started = Clock::now();
        EXPECT_TRUE(m_accessibility->frames(static_cast<DWORD>(m_peer)).empty());
        EXPECT_TRUE(m_accessibility->lastUnanswered());
        EXPECT_LT(Clock::now() - started, kOperationBound + kLateness);
    }
    stopped.resume();
    EXPECT_TRUE(waitUntil([&] { return titles(m_peer) == std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03"}; },
                          20000));
    EXPECT_TRUE(m_accessibility->available());
    EXPECT_FALSE(m_accessibility->lastUnanswered());
}

// Looks at a program that stays stopped (as the program's window looks at
// its IDE while it waits for it) each hold the caller for one operation's
// bound, the last no longer than the first: the calls left unanswered
// before do not pile up on the later looks. The program, going on, is seen
// as it was.
TEST_F(AtspiAccessibilityTest, LooksAtAStoppedProgramEachHoldTheCallerOneBoundAtMost)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    StoppedProcess stopped(m_peer);
    ASSERT_TRUE(stopped.stopped());
    Clock::duration longest{};
    for (int look = 0; look < 15; ++look) {
        SCOPED_TRACE(look);
        const auto started = Clock::now();
        EXPECT_TRUE(m_accessibility->frames(static_cast<DWORD>(m_peer)).empty());
        const auto took = Clock::now() - started;
        EXPECT_TRUE(m_accessibility->lastUnanswered());
        EXPECT_LT(took, kOperationBound + kLateness);
        longest = std::max(longest, took);
    }
    RecordProperty("longestLookMs", milliseconds(longest));
    EXPECT_TRUE(m_accessibility->exists(frame));

    stopped.resume();
    EXPECT_TRUE(waitUntil([&] { return titles(m_peer) == std::vector<std::string>{"Peer [Echo] - Code::Blocks 20.03"}; },
                          20000));
    EXPECT_FALSE(m_accessibility->lastUnanswered());
}

// A program that a loaded machine starves, answering only now and then:
// each menu item, asked again while its look or action goes unanswered (as
// the program's driver does), is done exactly once. An action asked and
// not answered in time counts as done and is not asked again; one whose
// program did not answer the look at its actions was never asked.
TEST_F(AtspiAccessibilityTest, AProgramThatStallsOnAndOffDoesEachItemOnce)
{
    const AccessibleElement frame = startPeer();
    ASSERT_NE(frame, 0u) << "the peer's main window on the bus (see peer.log)";
    const std::vector<std::vector<CString>> items = {{"File", "Save everything"}, {"Build", "Build"},
                                                     {"Build", "Rebuild"}};
    {
        const StallingProcess stalling(m_peer, std::chrono::milliseconds(450), std::chrono::milliseconds(100));
        for (const std::vector<CString>& path : items) {
            SCOPED_TRACE(path.back().str());
            bool done = false;
            waitUntil(
                [&] {
                    if (const AccessibleElement item = m_accessibility->findMenuItem(frame, path))
                        done = m_accessibility->doAction(item, "click");
                    return done || !m_accessibility->lastUnanswered();
                },
                60000);
            EXPECT_TRUE(done);
        }
    }
    EXPECT_TRUE(waitForRecord("Rebuild"));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"started", "Save everything", "Build", "Rebuild"}));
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

// A bus that takes the connection and never answers (its daemon hung):
// each try to reach it gives up within its bound and says the bus is there
// and did not answer (a busy bus), whether it is the session's bus or the
// accessibility bus named directly; a try is made again a while later, no
// longer than the first, and a try given up leaves nothing open.
TEST(AtspiAccessibilitySession, ABusThatNeverAnswersCostsEachTryItsBound)
{
    const char* const variables[] = {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"};
    for (const char* variable : variables) {
        SCOPED_TRACE(variable);
        const SilentSocket silent;
        ASSERT_FALSE(silent.address().empty());
        const bool session = std::string(variable) == "DBUS_SESSION_BUS_ADDRESS";
        const ScopedVariable sessionBus("DBUS_SESSION_BUS_ADDRESS", session ? silent.address().c_str() : nullptr);
        const ScopedVariable direct("AT_SPI_BUS_ADDRESS", session ? nullptr : silent.address().c_str());

        const auto started = Clock::now();
        CAtspiAccessibility accessibility;
        EXPECT_TRUE(accessibility.available()) << "a bus that is there and does not answer is a busy bus";
        EXPECT_TRUE(accessibility.lastUnanswered());
        EXPECT_TRUE(accessibility.frames(static_cast<DWORD>(getpid())).empty());
        EXPECT_TRUE(accessibility.lastUnanswered());
        EXPECT_LT(Clock::now() - started, kConnectBound + kLateness);
        RecordProperty(std::string(variable) + "FirstTryMs", milliseconds(Clock::now() - started));
        EXPECT_TRUE(waitUntil([&] { return silent.connections() >= 1; }, 10000)) << "the socket was reached";

        std::this_thread::sleep_for(kRetryInterval);
        const int before = silent.connections();
        const auto retried = Clock::now();
        EXPECT_TRUE(accessibility.available());
        EXPECT_TRUE(accessibility.lastUnanswered());
        EXPECT_LT(Clock::now() - retried, kConnectBound + kLateness);
        EXPECT_TRUE(waitUntil([&] { return silent.connections() > before; }, 10000)) << "tried again";
        EXPECT_TRUE(waitUntil([&] { return silent.openConnections() == 0; }, 10000))
            << "a try given up leaves no connection open";
    }
}

// A bus daemon that is stopped as the bus is first reached, the session's
// or the accessibility bus's: the try gives up within its bound and says
// the bus is there and did not answer; once the daemon goes on, a later
// operation reaches the bus.
TEST(AtspiAccessibilitySession, AStoppedBusDaemonIsGivenUpWithinTheBoundAndReachedOnceItGoesOn)
{
    struct Case {
        const char* daemon;
        std::function<pid_t(const AccessibilityBus&)> process;
    };
    const Case cases[] = {
        {"sessionBus", [](const AccessibilityBus& bus) { return bus.sessionDaemon(); }},
        {"accessibilityBus", [](const AccessibilityBus& bus) { return bus.accessibilityDaemon(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.daemon);
        AtspiTestSession session;
        ASSERT_TRUE(session.start()) << session.error();
        const pid_t daemon = each.process(session.bus());
        ASSERT_GT(daemon, 0);
        StoppedProcess stopped(daemon);
        ASSERT_TRUE(stopped.stopped());

        const auto started = Clock::now();
        CAtspiAccessibility accessibility;
        EXPECT_TRUE(accessibility.available()) << "a busy bus";
        EXPECT_TRUE(accessibility.lastUnanswered()) << "the bus did not answer";
        EXPECT_LT(Clock::now() - started, kConnectBound + kLateness);
        RecordProperty(std::string(each.daemon) + "DaemonStoppedMs", milliseconds(Clock::now() - started));

        stopped.resume();
        EXPECT_TRUE(waitUntil([&] { return accessibility.available() && !accessibility.lastUnanswered(); }, 20000))
            << "the bus, once its daemon goes on";
        pid_t peer = -1;
        EXPECT_NE(startPeer(session, accessibility, fs::path(testRoot()) / "peer.txt", peer), 0u)
            << "a program on it is reached (see peer.log)";
        endPeer(peer);
    }
}

}  // namespace
}  // namespace velkari::test
