// A user who goes on at the keyboard or the mouse of a test's X display,
// whatever the program under test does meanwhile: a thread with a connection
// of its own plays one input through XTest at a steady pace, into whatever
// window has the focus or lies under the pointer, until stopped. The server
// counts it as the user's input (it comes from no connection of the
// program's).
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

typedef struct _XDisplay Display;

namespace velkari::test {

// The steady pace and its thread; the input is the step's.
class X11PacedInput {
public:
    ~X11PacedInput();
    X11PacedInput(const X11PacedInput&) = delete;
    X11PacedInput& operator=(const X11PacedInput&) = delete;

    void start();
    void stop();
    // The inputs played so far.
    int count() const { return m_count.load(); }

protected:
    // The step plays its n-th input on the display; false when it cannot.
    using Step = std::function<bool(Display*, int n)>;
    X11PacedInput(const std::string& displayName, int gapMs, Step step);

private:
    void run();
    std::string m_displayName;
    int m_gapMs;
    Step m_step;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::thread m_thread;
};

// Presses and releases the keysym's key ("k") every gapMs.
class X11Typist : public X11PacedInput {
public:
    X11Typist(const std::string& displayName, const char* keysymName, int gapMs);
    // The keys typed so far.
    int keys() const { return count(); }
};

// Moves the pointer every gapMs, back and forth along a line from (x, y)
// (the screen's coordinates) a few dozen pixels to the right; no button.
class X11PointerMover : public X11PacedInput {
public:
    X11PointerMover(const std::string& displayName, int x, int y, int gapMs);
    // The motions made so far.
    int moves() const { return count(); }
};

}  // namespace velkari::test
