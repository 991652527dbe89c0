// Shared pieces of the window tests: one QApplication per test program
// (offscreen platform), and waiting on the event loop with a bound.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

#include "finishes_within.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace velkari::test {

// Whether a thread of Qt's pool is still there (by the name the system
// shows for it), also one whose wait has returned but that is still ending.
inline bool poolThreadsRemain()
{
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)")
            return true;
    }
    return false;
}

// finishesWithin for work that runs the program's windows (commands with
// their dialogs, and what they paint). Qt draws large images in stripes on
// the threads of its global pool; a copy of the process has none of them
// (only the thread that forked) and would wait for them for ever, so the
// pool lets its threads go first and the copy starts its own. A thread
// whose wait has returned still cleans up as it ends (holding the locks of
// that clean-up): the fork waits, boundedly, until none is left.
inline bool uiWorkFinishesWithin(std::chrono::seconds limit, const std::function<bool()>& work)
{
    QThreadPool::globalInstance()->waitForDone();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (poolThreadsRemain() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !poolThreadsRemain() && finishesWithin(limit, work);
}

// The application object of the test program, made on first use.
inline QApplication& uiApp()
{
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Runs the event loop until the condition holds or the bound passes;
// returns whether it holds.
inline bool pumpUntil(const std::function<bool()>& done, int boundMs = 20000)
{
    uiApp();
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs whatever is queued now (posted messages, deferred deletes).
inline void pumpEvents()
{
    uiApp();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Delivers the messages posted so far and those their handlers post, and
// nothing else: no timer ticks. What a handler leaves is seen before a tick
// that comes a while later changes it, however long the handlers take.
inline void deliverPostedMessages()
{
    uiApp();
    QCoreApplication::sendPostedEvents();
}

// Runs the event loop for a bounded interval in which nothing is expected
// to happen (for counting what happens all the same, not for timing).
inline void pumpFor(int ms)
{
    uiApp();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts the paints of the widgets it is installed on as an event filter.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A fixture for window tests.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { uiApp(); }
    void TearDown() override { pumpEvents(); }
};

}  // namespace velkari::test
