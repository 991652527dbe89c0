// A user who types on at the keyboard of a test's X display, whatever the
// program under test does meanwhile: a thread with a connection of its own
// presses and releases one key (a letter) through XTest at a steady pace,
// into whatever window has the focus, until stopped. The server counts its
// keys as the user's input (they come from no connection of the program's).
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace velkari::test {

class X11Typist {
public:
    // Types the keysym's key ("k") every gapMs from start() to stop().
    X11Typist(const std::string& displayName, const char* keysymName, int gapMs);
    ~X11Typist();
    X11Typist(const X11Typist&) = delete;
    X11Typist& operator=(const X11Typist&) = delete;

    void start();
    void stop();
    // The keys typed so far.
    int keys() const { return m_keys.load(); }

private:
    void run();
    std::string m_displayName;
    std::string m_keysym;
    int m_gapMs;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_keys{0};
    std::thread m_thread;
};

}  // namespace velkari::test
