// A plug-in that writes status lines at its own pace into the running
// program, on the private JACK server: one a millisecond from a thread of its
// own, or one per 32 frames from the audio thread while a file plays. The
// user has the status window open; the window shows each line slower than
// they come, as a loaded machine does. While the lines come, it goes on
// answering: each message posted to it (from another thread, every 20 ms)
// is handled after at most the few drains of the plug-in's lines that were
// due before it, however slow the machine: it waits behind a bounded number
// of lines, not behind the flood. The status window then holds its 5000
// lines at most, the plug-in's newest last, and a played file stops when it
// ends. The oldest waiting texts are dropped: each line missing from those
// shown is counted in a dropped-messages line after it.
#include "jack_program_fixture.h"

#include "../audio/hostile_plugin_env.h"
#include "app/status_window_dlg.h"
#include "audio/host/plugin_messages.h"
#include "prototype/view/designer_view.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr UINT kPlayCommand = 132;
// A bound that only ends a test whose program hangs.
constexpr int kHangBoundMs = 120000;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Stands between the dispatcher and the program's windows, and counts the
// work the window does for the plug-in: each message delivered and each
// dropped-messages line. Each delivery takes a while more, as on a slow
// machine: the window shows the lines slower than the plug-ins here write
// them, whatever the machine, and the lines pile up in front of it.
class CCountingBackend : public CPlugInWindowBackend {
public:
    static constexpr auto kDeliveryPause = std::chrono::milliseconds(2);
    explicit CCountingBackend(CPlugInWindowBackend* pInner) : m_pInner(pInner) {}
    bool isUIThread() const override { return m_pInner->isUIThread(); }
    LRESULT deliverMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        ++m_nWork;
        std::this_thread::sleep_for(kDeliveryPause);
        return m_pInner->deliverMessage(hWnd, uMsg, wParam, lParam);
    }
    void requestDrain() override { m_pInner->requestDrain(); }
    void messagesDropped(std::size_t nDropped) override
    {
        ++m_nWork;
        m_pInner->messagesDropped(nDropped);
    }
    CPlugInWindowBackend* inner() const { return m_pInner; }
    long work() const { return m_nWork.load(); }

private:
    CPlugInWindowBackend* m_pInner;
    std::atomic<long> m_nWork{0};
};

// The most plug-in work a posted message may wait behind: the rest of a
// drain that runs when it is posted, and one drain asked for before it
// (one is asked for at a time), each of at most a ring's worth of messages
// and its dropped-messages line; room for one drain more. A window that
// delivered until the plug-in stopped writing would do thousands (the
// plug-ins here write 8000 and 7500 lines).
constexpr long kMostWorkAhead = 3 * (static_cast<long>(CPlugInMessageDispatcher::QUEUE_SIZE) + 1);

// A window that notes how much of the plug-in's work the messages posted to
// it waited behind, and how long (told, not bounded): each carries the work
// done when it was posted.
class CProbeWindow : public CWnd {
public:
    static constexpr UINT kProbe = WM_APP + 0x51;
    bool create(const CCountingBackend& counter)
    {
        m_pCounter = &counter;
        return CreateEx(0, nullptr, "probe", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0) != FALSE;
    }

    std::atomic<int> answered{0};
    std::atomic<long> mostWorkAhead{0};
    std::atomic<long long> longestWaitNs{0};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kProbe)
            return CWnd::WindowProc(message, wParam, lParam);
        const long ahead = m_pCounter->work() - static_cast<long>(wParam);
        if (ahead > mostWorkAhead.load())
            mostWorkAhead = ahead;
        const long long waited = nowNs() - static_cast<long long>(lParam);
        if (waited > longestWaitNs.load())
            longestWaitNs = waited;
        ++answered;
        return 0;
    }

private:
    const CCountingBackend* m_pCounter = nullptr;
};

// Posts a probe every 20 ms from a thread of its own until it is stopped.
class ProbePoster {
public:
    ProbePoster(HWND hProbe, const CCountingBackend& counter)
        : m_thread([this, hProbe, &counter] {
              while (!m_bStop) {
                  if (::PostMessage(hProbe, CProbeWindow::kProbe, static_cast<WPARAM>(counter.work()),
                                    static_cast<LPARAM>(nowNs())))
                      ++m_nPosted;
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~ProbePoster() { stop(); }
    void stop()
    {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int posted() const { return m_nPosted; }

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nPosted{0};
    std::thread m_thread;
};

class PlugInStatusFloodTest : public JackProgramTest<> {
protected:
    // The program opens once the plug-in's switches are set (startWith).
    void SetUp() override { JackDeviceTest::SetUp(); }
    // The program's own backend goes back before its windows close.
    void TearDown() override
    {
        auto& dispatcher = CPlugInMessageDispatcher::instance();
        if (m_pCounter && dispatcher.backend() == m_pCounter.get())
            dispatcher.setBackend(m_pCounter->inner());
        JackProgramTest<>::TearDown();
    }
    // The plug-in's switches, then the program with the plug-in in its User
    // Plug-Ins menu and the status window open.
    void startWith(const std::vector<std::pair<const char*, std::string>>& settings)
    {
        for (const auto& [name, value] : settings)
            m_settings.push_back(std::make_unique<ScopedEnvironmentVariable>(name, value));
        installPlugIn("VelkariTestChatty");
        openProgram();
        ASSERT_TRUE(chooseMenuItemByText("&View", "Status &Window"));
        ASSERT_TRUE(pumpUntil([&] { return view->getStatusWindow().IsWindowVisible(); }));
        auto& dispatcher = CPlugInMessageDispatcher::instance();
        ASSERT_NE(dispatcher.backend(), nullptr);
        m_pCounter = std::make_unique<CCountingBackend>(dispatcher.backend());
        dispatcher.setBackend(m_pCounter.get());
        ASSERT_TRUE(m_probe.create(*m_pCounter));
    }
    ProbePoster startProbes() { return ProbePoster(m_probe.GetSafeHwnd(), *m_pCounter); }
    CPlugIn* choosePlugIn()
    {
        chooseFromMenu(frame, 2, 0);
        CDSPFilter* pModule = doc->m_pCurrentModule;
        EXPECT_NE(pModule, nullptr);
        if (!pModule)
            return nullptr;
        EXPECT_EQ(pModule->m_sFilterName, "VelkariTestChatty");
        return pModule->getPlugIn();
    }
    void expectAnsweredThroughout(ProbePoster& poster)
    {
        poster.stop();
        EXPECT_TRUE(pumpUntil([&] { return m_probe.answered.load() == poster.posted(); }, kHangBoundMs));
        EXPECT_GE(poster.posted(), 10);
        const long long longestMs = m_probe.longestWaitNs.load() / 1000000;
        RecordProperty("longest_wait_ms", std::to_string(longestMs));
        RecordProperty("most_work_ahead", std::to_string(m_probe.mostWorkAhead.load()));
        EXPECT_LE(m_probe.mostWorkAhead.load(), kMostWorkAhead)
            << "a posted message waited behind " << m_probe.mostWorkAhead.load() << " of the plug-in's lines ("
            << longestMs << " ms)";
    }
    // The status window's lines: at most its bound, full when the plug-in's
    // lines that were not dropped fill it, and the plug-in's newest line
    // the last of its lines (the program's own may follow). The plug-in's
    // lines shown rise, and every one missing after the first shown is
    // counted in a dropped-messages line below that first one (a count may
    // also take in lines older than it, dropped while it was delivered).
    void expectNewestLast(const std::string& linePrefix, long nWritten)
    {
        CStatusWindowDlg& status = view->getStatusWindow();
        const CString newest = CString(linePrefix.c_str()) + std::to_string(nWritten).c_str();
        auto lastOfThePlugIns = [&] {
            CString line;
            for (int i = status.m_List.GetCount() - 1; i >= 0; --i) {
                status.m_List.GetText(i, line);
                if (line.Find(linePrefix.c_str()) == 0)
                    return line;
            }
            return CString();
        };
        EXPECT_TRUE(pumpUntil([&] { return lastOfThePlugIns() == newest; }, kHangBoundMs))
            << "the plug-in's last line shown: " << lastOfThePlugIns().str();
        const int nLines = status.m_List.GetCount();
        const auto nDropped = static_cast<long>(CPlugInMessageDispatcher::instance().droppedCount() - m_uDroppedBefore);
        RecordProperty("dropped", std::to_string(nDropped));
        RecordProperty("lines", std::to_string(nLines));
        EXPECT_LE(nLines, CStatusWindowDlg::kMaxLines);
        if (nWritten - nDropped >= CStatusWindowDlg::kMaxLines) {
            EXPECT_EQ(nLines, CStatusWindowDlg::kMaxLines) << nDropped << " of " << nWritten << " were dropped";
        }
        EXPECT_EQ(status.m_List.GetCurSel(), nLines - 1);

        const std::string droppedPrefix = CDesignerView::kPlugInMessagesDroppedText;
        long nFirst = 0, nPrevious = 0, nShown = 0, nCounted = 0;
        CString text;
        for (int i = 0; i < nLines; ++i) {
            status.m_List.GetText(i, text);
            const std::string line = text.str();
            if (line.rfind(linePrefix, 0) == 0) {
                const long nNumber = std::strtol(line.c_str() + linePrefix.size(), nullptr, 10);
                EXPECT_GT(nNumber, nPrevious) << "line " << i << ": " << line;
                nPrevious = nNumber;
                if (nFirst == 0)
                    nFirst = nNumber;
                ++nShown;
            } else if (const size_t at = line.find(droppedPrefix); at != std::string::npos) {
                const long nCount = std::strtol(line.c_str() + at + droppedPrefix.size(), nullptr, 10);
                EXPECT_GT(nCount, 0) << line;
                if (nFirst != 0)
                    nCounted += nCount;
            }
        }
        ASSERT_GT(nShown, 0);
        const long nMissing = nWritten - nFirst + 1 - nShown;
        EXPECT_GE(nCounted, nMissing) << "of the plug-in's lines " << nFirst << " to " << nWritten << ", " << nMissing
                                      << " are not shown and " << nCounted << " were counted as dropped";
    }

    std::unique_ptr<CCountingBackend> m_pCounter;
    CProbeWindow m_probe;
    // The dispatcher's count when the test began: it counts for the process.
    const std::size_t m_uDroppedBefore = CPlugInMessageDispatcher::instance().droppedCount();
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> m_settings;
};

TEST_F(PlugInStatusFloodTest, ALineAMillisecondFromAPlugInThreadLeavesTheWindowAnswering)
{
    constexpr long kLines = 8000;
    startWith({{"VELKARI_TEST_CHATTY_THREAD_LINES", std::to_string(kLines)}});
    if (HasFatalFailure())
        return;
    ProbePoster poster = startProbes();
    CPlugIn* pPlugIn = choosePlugIn();
    ASSERT_NE(pPlugIn, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return pPlugIn->getUserVariable(2) == 0.0f; }, kHangBoundMs)) << "the plug-in wrote on";
    EXPECT_EQ(pPlugIn->getUserVariable(0), static_cast<float>(kLines));
    expectAnsweredThroughout(poster);
    expectNewestLast("    thread line ", kLines);
}

TEST_F(PlugInStatusFloodTest, ALinePer32FramesFromTheAudioThreadLeavesTheWindowAnsweringAndPlayEnds)
{
    constexpr int kSeconds = 5;
    constexpr long kLines = kSeconds * kRate / 32;
    startWith({{"VELKARI_TEST_CHATTY_FRAMES", "32"}, {"VELKARI_TEST_CHATTY_AUDIO_LINES", std::to_string(kLines)}});
    if (HasFatalFailure())
        return;
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, static_cast<size_t>(kSeconds * kRate)));
    CPlugIn* pPlugIn = choosePlugIn();
    ASSERT_NE(pPlugIn, nullptr);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));

    ProbePoster poster = startProbes();
    const auto started = Clock::now();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamWAVRunning.load(); })) << "the file plays";
    ASSERT_TRUE(pumpUntil([&] { return doc->m_nTransportMode.load() == CQuovinDoc::kModeStopped; }, kHangBoundMs))
        << "the play ended";
    RecordProperty("play_ms",
                   std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count()));
    expectAnsweredThroughout(poster);
    const long nWritten = static_cast<long>(pPlugIn->getUserVariable(1));
    EXPECT_GE(nWritten, kLines * 9 / 10);
    expectNewestLast("    audio line ", nWritten);
}

}  // namespace
}  // namespace velkari::test
