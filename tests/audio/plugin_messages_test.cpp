#include "audio/host/plugin_messages.h"
#include "finishes_within.h"
#include "test_plugin_module.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Delivered {
    HWND hWnd;
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    std::string text;
    bool bOnUIThread;
    float fValue = 0.0f;
};

// Stands in for the window layer: the constructing thread is the UI thread.
class RecordingBackend : public CPlugInWindowBackend {
public:
    explicit RecordingBackend(CPlugInMessageDispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    bool isUIThread() const override { return !bOffUIThread && std::this_thread::get_id() == m_uiThread; }
    LRESULT deliverMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        Delivered d{hWnd, uMsg, wParam, lParam, {}, isUIThread()};
        if (uMsg == PLUGIN_MSG_STATUS_TEXT || uMsg == PLUGIN_MSG_SET_VALUE_TEXT)
            d.text = reinterpret_cast<const char*>(lParam);
        if (uMsg == PLUGIN_MSG_SET_SLOT_VALUE)
            d.fValue = *reinterpret_cast<const float*>(lParam);
        delivered.push_back(d);
        if (bDrainFromHandler)
            nNestedDrainResult = m_dispatcher.drain();
        if (onDelivered)
            onDelivered();
        return 5;
    }
    void requestDrain() override { drainRequests.fetch_add(1); }
    void messagesDropped(std::size_t nDropped) override { dropReports.push_back(nDropped); }

    std::vector<Delivered> delivered;
    std::atomic<int> drainRequests{0};
    std::vector<std::size_t> dropReports;
    bool bDrainFromHandler = false;
    int nNestedDrainResult = -1;
    // Runs after each delivery (a plug-in that answers every message with another).
    std::function<void()> onDelivered;
    // The calls made now count as another thread's.
    bool bOffUIThread = false;

private:
    CPlugInMessageDispatcher& m_dispatcher;
    std::thread::id m_uiThread = std::this_thread::get_id();
};

CPlugInMessageDispatcher* s_pDispatcher = nullptr;

HWND window(int n)
{
    static int windows[4];
    return reinterpret_cast<HWND>(&windows[n]);
}

// Runs f on another thread; true when it returned within a generous bound
// (the call must not wait for the UI thread, which is not draining meanwhile).
template <typename F>
bool returnsWithoutTheUIThread(F f)
{
    auto done = std::async(std::launch::async, f);
    return done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
}

class PlugInMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { dispatcher.setBackend(&backend); }

    CPlugInMessageDispatcher dispatcher;
    RecordingBackend backend{dispatcher};
};

} // namespace

TEST_F(PlugInMessagesTest, SendOnTheUIThreadIsDeliveredAtOnce)
{
    char text[] = "hello";
    EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(text),
                                  HOST_PROC_SEND | HOST_PROC_TEXT),
              5);
    ASSERT_EQ(backend.delivered.size(), 1u);
    EXPECT_EQ(backend.delivered[0].text, "hello");
    EXPECT_EQ(backend.delivered[0].hWnd, window(0));
    EXPECT_EQ(backend.drainRequests, 0);
    EXPECT_EQ(dispatcher.drain(), 0);
}

TEST_F(PlugInMessagesTest, PostsWaitForTheDrainAndKeepTheirOrder)
{
    EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0, 3, HOST_PROC_POST), 1);
    EXPECT_EQ(dispatcher.dispatch(window(1), PLUGIN_MSG_ASSIGNABLE_BUTTON, 0, 52, HOST_PROC_POST), 1);
    EXPECT_TRUE(backend.delivered.empty());
    EXPECT_EQ(backend.drainRequests, 1) << "one wake-up until the UI thread drains";

    backend.bDrainFromHandler = true; // a handler that pumps messages
    EXPECT_EQ(dispatcher.drain(), 2);
    EXPECT_EQ(backend.nNestedDrainResult, 0);
    ASSERT_EQ(backend.delivered.size(), 2u);
    EXPECT_EQ(backend.delivered[0].uMsg, 4025u);
    EXPECT_EQ(backend.delivered[0].lParam, 3);
    EXPECT_EQ(backend.delivered[1].uMsg, 4030u);
    EXPECT_EQ(backend.delivered[1].hWnd, window(1));
    EXPECT_EQ(backend.delivered[1].lParam, 52);

    dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0, 4, HOST_PROC_POST);
    EXPECT_EQ(backend.drainRequests, 2);
}

// The window layer as it runs: each drain asked for is posted, and a
// handler that pumps messages runs the drains posted so far, inside a
// delivery. Messages that plug-in threads queue meanwhile, and every one
// after, still arrive.
TEST_F(PlugInMessagesTest, WhatWaitsAfterADrainReEnteredWithMessagesQueuedIsDeliveredNext)
{
    int nPostedDrainsRun = 0;
    const auto runPostedDrains = [&] {
        int nRun = 0;
        while (nPostedDrainsRun < backend.drainRequests.load()) {
            ++nPostedDrainsRun;
            ++nRun;
            dispatcher.drain();
        }
        return nRun;
    };
    const auto postFromAnotherThread = [&](LPARAM value) {
        backend.bOffUIThread = true;
        EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0, value, HOST_PROC_POST), 1);
        backend.bOffUIThread = false;
    };

    postFromAnotherThread(1);
    postFromAnotherThread(2);
    int nPumpedDrains = 0;
    backend.onDelivered = [&] {
        if (backend.delivered.size() != 1)
            return;
        // While the first is handled a plug-in sends two more, and the
        // handler pumps: the drain they asked for runs nested.
        postFromAnotherThread(3);
        postFromAnotherThread(4);
        nPumpedDrains = runPostedDrains();
    };
    runPostedDrains(); // the event loop, until no drain is posted
    EXPECT_EQ(nPumpedDrains, 1) << "the handler ran the drain the new messages asked for";
    ASSERT_EQ(backend.delivered.size(), 4u) << "the messages queued during the nested drain";
    backend.onDelivered = nullptr;

    // And the ones that come later.
    for (LPARAM value = 5; value <= 7; ++value) {
        postFromAnotherThread(value);
        runPostedDrains();
    }
    ASSERT_EQ(backend.delivered.size(), 7u);
    for (std::size_t i = 0; i < backend.delivered.size(); ++i)
        EXPECT_EQ(backend.delivered[i].lParam, static_cast<LPARAM>(i + 1)) << "in order";
}

TEST_F(PlugInMessagesTest, NothingWithoutWindowOrBackend)
{
    EXPECT_EQ(dispatcher.dispatch(nullptr, PLUGIN_MSG_SLIDER_UPDATE, 0, 1, HOST_PROC_POST), 0);
    dispatcher.setBackend(nullptr);
    EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_UPDATE_GUI, 0, 0, HOST_PROC_SEND), 0);
    EXPECT_EQ(dispatcher.drain(), 0);
    EXPECT_TRUE(backend.delivered.empty());
}

TEST_F(PlugInMessagesTest, PlugInOnAnotherThreadNeverWaitsAndItsTextIsCopied)
{
    CPlugIn plugin;
    plugin.m_hParentWnd = window(2);
    plugin.m_pHostMessageProc = [](HWND h, UINT m, WPARAM w, LPARAM l, UINT f) -> LRESULT {
        return s_pDispatcher->dispatch(h, m, w, l, f);
    };
    s_pDispatcher = &dispatcher;

    ASSERT_TRUE(returnsWithoutTheUIThread([&] {
        std::string text(2000, 't');
        plugin.sendStatusWndText(text.c_str());
        text.assign(2000, 'X'); // the sender's text changes right after the call
        plugin.sendSliderCtrlUpdate(7);
        plugin.sendAssignableButtonClick(50);
        plugin.sendUpdateGUI();
    }));
    EXPECT_TRUE(backend.delivered.empty()) << "nothing reaches a window off the UI thread";
    EXPECT_EQ(plugin.m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u);

    EXPECT_EQ(dispatcher.drain(), 4);
    ASSERT_EQ(backend.delivered.size(), 4u);
    EXPECT_EQ(backend.delivered[0].uMsg, 4024u);
    EXPECT_EQ(backend.delivered[0].text, std::string(1023, 't'));
    EXPECT_EQ(backend.delivered[1].uMsg, 4025u);
    EXPECT_EQ(backend.delivered[1].lParam, 7);
    EXPECT_EQ(backend.delivered[2].uMsg, 4030u);
    EXPECT_EQ(backend.delivered[3].uMsg, 4031u);
    for (const Delivered& d : backend.delivered) {
        EXPECT_TRUE(d.bOnUIThread);
        EXPECT_EQ(d.hWnd, window(2));
    }
}

TEST_F(PlugInMessagesTest, ValueTextsAndSlotValuesAreCopiedWhateverFlagsThePlugInGives)
{
    // A plug-in that sends these numbers itself, from its audio thread, with
    // its data on its own stack and without the text flag.
    ASSERT_TRUE(returnsWithoutTheUIThread([&] {
        char text[] = "-6.0 dB";
        float fValue = 0.25f;
        dispatcher.dispatch(window(0), PLUGIN_MSG_SET_VALUE_TEXT, 3, reinterpret_cast<LPARAM>(text), HOST_PROC_SEND);
        dispatcher.dispatch(window(0), PLUGIN_MSG_SET_SLOT_VALUE, 4, reinterpret_cast<LPARAM>(&fValue), HOST_PROC_SEND);
        text[0] = 'X';
        fValue = 7.0f;
        // A slot value without a pointer is not passed on.
        EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_SET_SLOT_VALUE, 4, 0, HOST_PROC_POST), 0);
    }));
    EXPECT_EQ(dispatcher.drain(), 2);
    ASSERT_EQ(backend.delivered.size(), 2u);
    EXPECT_EQ(backend.delivered[0].text, "-6.0 dB");
    EXPECT_EQ(backend.delivered[0].wParam, 3u);
    EXPECT_EQ(backend.delivered[1].fValue, 0.25f);
    EXPECT_EQ(backend.delivered[1].wParam, 4u);

    // On the UI thread the window gets the host's copy too.
    float fValue = 0.5f;
    dispatcher.dispatch(window(0), PLUGIN_MSG_SET_SLOT_VALUE, 1, reinterpret_cast<LPARAM>(&fValue), HOST_PROC_SEND);
    ASSERT_EQ(backend.delivered.size(), 3u);
    EXPECT_EQ(backend.delivered[2].fValue, 0.5f);
    EXPECT_NE(backend.delivered[2].lParam, reinterpret_cast<LPARAM>(&fValue));
}

// A plug-in that sends faster than the window takes its messages: the
// oldest make room for the newest (the windows show the newest), the sender
// never waits, and the drain tells once how many went.
TEST_F(PlugInMessagesTest, AFullRingDropsTheOldestInsteadOfWaiting)
{
    const size_t uExtra = 10;
    std::vector<LRESULT> results;
    ASSERT_TRUE(returnsWithoutTheUIThread([&] {
        for (size_t i = 0; i < CPlugInMessageDispatcher::QUEUE_SIZE + uExtra; ++i)
            results.push_back(dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0,
                                                  static_cast<LPARAM>(i), HOST_PROC_POST));
    }));
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], 1) << i;
    EXPECT_EQ(dispatcher.droppedCount(), uExtra);

    EXPECT_EQ(dispatcher.drain(), static_cast<int>(CPlugInMessageDispatcher::QUEUE_SIZE));
    EXPECT_EQ(backend.delivered.front().lParam, static_cast<LPARAM>(uExtra)) << "the oldest went";
    EXPECT_EQ(backend.delivered.back().lParam, static_cast<LPARAM>(CPlugInMessageDispatcher::QUEUE_SIZE + uExtra - 1));
    EXPECT_EQ(backend.dropReports, std::vector<size_t>{uExtra});

    // The ring is reusable once drained; nothing more was dropped.
    backend.delivered.clear();
    EXPECT_EQ(dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0, 99, HOST_PROC_POST), 1);
    EXPECT_EQ(dispatcher.drain(), 1);
    ASSERT_EQ(backend.delivered.size(), 1u);
    EXPECT_EQ(backend.delivered[0].lParam, 99);
    EXPECT_EQ(backend.dropReports.size(), 1u);
}

// A plug-in that answers every message it gets with another, from its own
// thread: a drain delivers what was queued when it began and leaves the
// rest to the next drain, which it asks for; the UI thread is never kept.
TEST_F(PlugInMessagesTest, ADrainEndsWhileThePlugInGoesOnSending)
{
    constexpr int kQueued = 40;
    constexpr int kAnswersAtMost = 100000;  // what the plug-in would send, for a drain that never ended
    int nSent = 0;
    auto send = [&] {
        backend.bOffUIThread = true;
        const std::string text = "line " + std::to_string(nSent);
        dispatcher.dispatch(window(0), PLUGIN_MSG_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            HOST_PROC_SEND | HOST_PROC_TEXT);
        ++nSent;
        backend.bOffUIThread = false;
    };
    for (int i = 0; i < kQueued; ++i)
        send();
    backend.onDelivered = [&] {
        if (nSent < kAnswersAtMost)
            send();
    };
    EXPECT_EQ(backend.drainRequests, 1);

    EXPECT_EQ(dispatcher.drain(), kQueued) << "what was queued when the drain began";
    EXPECT_EQ(backend.drainRequests, 2) << "the next drain is asked for";
    EXPECT_EQ(dispatcher.drain(), kQueued) << "the answers to those";
    EXPECT_EQ(backend.drainRequests, 3);

    // In order, none lost.
    ASSERT_EQ(backend.delivered.size(), static_cast<size_t>(2 * kQueued));
    for (int i = 0; i < 2 * kQueued; ++i)
        EXPECT_EQ(backend.delivered[static_cast<size_t>(i)].text, "line " + std::to_string(i));
    EXPECT_EQ(dispatcher.droppedCount(), 0u);
}

// Only the numbers of the contract are passed on, and only the two that
// carry a text have theirs read, whatever flags come with a number: an
// unknown number with a pointer to memory that cannot be read is dropped
// unread, on the UI thread and off it.
TEST_F(PlugInMessagesTest, OnlyTheContractsNumbersArePassedOnAndOnlyTextsAreRead)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* pUnreadable = mmap(nullptr, page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pUnreadable, MAP_FAILED);
    const LPARAM lUnreadable = reinterpret_cast<LPARAM>(pUnreadable);
    const UINT kUnknown[] = {12 /* a window's "set text" */, 4023, 4027, 4029, 4032, 0xFFFFFFFFu};
    const UINT kFlags[] = {HOST_PROC_SEND | HOST_PROC_TEXT, HOST_PROC_POST | HOST_PROC_TEXT, HOST_PROC_SEND};
    auto sendUnknown = [&] {
        for (UINT uMsg : kUnknown)
            for (UINT uFlags : kFlags)
                if (dispatcher.dispatch(window(0), uMsg, 0, lUnreadable, uFlags) != 0)
                    return false;
        return true;
    };
    // Run first in a copy of this process: a read of the pointer ends the copy, not the tests.
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), sendUnknown)) << "a pointer was read";
    EXPECT_TRUE(sendUnknown());
    ASSERT_TRUE(returnsWithoutTheUIThread(sendUnknown));
    EXPECT_EQ(dispatcher.drain(), 0);
    EXPECT_TRUE(backend.delivered.empty());

    // A number that carries a value keeps its lParam, unread, whatever the flags say.
    auto sendValues = [&] {
        const LRESULT posted =
            dispatcher.dispatch(window(0), PLUGIN_MSG_SLIDER_UPDATE, 0, lUnreadable, HOST_PROC_POST | HOST_PROC_TEXT);
        const LRESULT sent =
            dispatcher.dispatch(window(0), PLUGIN_MSG_ASSIGNABLE_BUTTON, 0, lUnreadable, HOST_PROC_SEND | HOST_PROC_TEXT);
        return posted == 1 && sent == 5;
    };
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), sendValues)) << "a pointer was read";
    backend.delivered.clear();
    EXPECT_TRUE(sendValues());
    EXPECT_EQ(dispatcher.drain(), 1);
    ASSERT_EQ(backend.delivered.size(), 2u);
    EXPECT_EQ(backend.delivered[0].uMsg, 4030u);
    EXPECT_EQ(backend.delivered[0].lParam, lUnreadable);
    EXPECT_EQ(backend.delivered[1].uMsg, 4025u);
    EXPECT_EQ(backend.delivered[1].lParam, lUnreadable);
    munmap(pUnreadable, page);
}

TEST_F(PlugInMessagesTest, SeveralSendersKeepTheirOwnOrder)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i)
                dispatcher.dispatch(window(t), PLUGIN_MSG_SLIDER_UPDATE, 0, t * 1000 + i, HOST_PROC_POST);
        });
    }
    for (std::thread& s : senders)
        s.join();
    EXPECT_EQ(dispatcher.drain(), kThreads * kEach);
    int next[kThreads] = {};
    for (const Delivered& d : backend.delivered) {
        const int t = static_cast<int>(d.lParam / 1000);
        ASSERT_EQ(d.hWnd, window(t));
        EXPECT_EQ(d.lParam % 1000, next[t]++);
    }
}

TEST(PlugInMessagesEntryPointTest, StatusTextOfALoadedPlugInArrivesFromTheAudioThread)
{
    CPlugInMessageDispatcher& dispatcher = CPlugInMessageDispatcher::instance();
    RecordingBackend backend(dispatcher);
    dispatcher.setBackend(&backend);

    {
        velkari::test::TestPlugInModule plugin("VelkariTestGain");
        ASSERT_NE(plugin.get(), nullptr);
        plugin->m_hParentWnd = window(3);
        plugin->m_pHostMessageProc = velkariPlugInMessageProc;
        plugin->m_nSampleRate = 48000;

        // prepareForPlay sends a status text (a blocking send on Windows).
        ASSERT_TRUE(returnsWithoutTheUIThread([&] { plugin->prepareForPlay(); }));
        EXPECT_TRUE(backend.delivered.empty());
        EXPECT_EQ(backend.drainRequests, 1);
        EXPECT_EQ(dispatcher.drain(), 1);
        ASSERT_EQ(backend.delivered.size(), 1u);
        EXPECT_EQ(backend.delivered[0].uMsg, 4024u);
        EXPECT_EQ(backend.delivered[0].hWnd, window(3));
        EXPECT_EQ(backend.delivered[0].text, "VelkariTestGain ready at 48000 Hz");

        // On the UI thread the same call is delivered before it returns.
        plugin->prepareForPlay();
        ASSERT_EQ(backend.delivered.size(), 2u);
        EXPECT_EQ(backend.delivered[1].text, "VelkariTestGain ready at 48000 Hz");
    }
    dispatcher.setBackend(nullptr);
}
