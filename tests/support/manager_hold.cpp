#include "manager_hold.h"

#include "wait_until.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace velkari::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long the server may take to answer while the manager is held before
// the manager counts as holding it grabbed. Only decides whether to try
// again: a server that was merely slow costs one more round.
constexpr milliseconds kAnswerBound(200);
// How long the manager may take to end a grab once it runs, and to stop.
constexpr milliseconds kGrabEndBound(30000);
constexpr int kStopBoundMs = 10000;
constexpr int kMostRounds = 20;

// Waits at most the bound for the reply to a request: whether it came.
bool answered(xcb_connection_t* c, unsigned int sequence, milliseconds bound)
{
    const auto deadline = Clock::now() + bound;
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(c, sequence, &reply, &error)) {
            std::free(reply);
            std::free(error);
            return true;
        }
        if (xcb_connection_has_error(c))
            return false;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

unsigned int ask(xcb_connection_t* c)
{
    const unsigned int sequence = xcb_get_input_focus(c).sequence;
    xcb_flush(c);
    return sequence;
}

}  // namespace

bool isStopped(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "pid (name) state ...": the name may hold spaces and parentheses.
    const std::string::size_type nameEnd = stat.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] == 'T';
}

ManagerHold::ManagerHold(const std::string& displayName)
    : m_connection(xcb_connect(displayName.c_str(), nullptr))
{
    if (xcb_connection_has_error(m_connection))
        m_error = "cannot connect to " + displayName;
}

ManagerHold::~ManagerHold()
{
    release();
    xcb_disconnect(m_connection);
}

bool ManagerHold::hold(pid_t manager)
{
    if (m_held || !m_error.empty())
        return m_held;
    m_manager = manager;
    for (int round = 0; round < kMostRounds && !m_held && m_error.empty(); ++round) {
        kill(m_manager, SIGSTOP);
        if (!waitUntil([&] { return isStopped(m_manager); }, kStopBoundMs)) {
            m_error = "the manager did not stop";
            break;
        }
        // Answered twice while the manager is stopped: a grab it had asked
        // for just before it stopped is then taken too, and would have kept
        // the second answer back.
        std::optional<unsigned int> waiting;
        for (int i = 0; i < 2 && !waiting; ++i)
            if (const unsigned int sequence = ask(m_connection); !answered(m_connection, sequence, kAnswerBound))
                waiting = sequence;
        if (!waiting) {
            m_held = true;
            break;
        }
        // Inside a grab: the manager runs on until the server answers again.
        ++m_grabsWaitedOut;
        kill(m_manager, SIGCONT);
        if (!answered(m_connection, *waiting, kGrabEndBound))
            m_error = "the server answered no other client while the manager ran";
    }
    if (!m_held && m_error.empty())
        m_error = "the manager was inside a server grab each time it was stopped";
    if (!m_held)
        kill(m_manager, SIGCONT);
    return m_held;
}

void ManagerHold::release()
{
    if (m_held)
        kill(m_manager, SIGCONT);
    m_held = false;
}

}  // namespace velkari::test
