// A plug-in that writes status lines at a plug-in's pace, each numbered from 1:
//
//   VELKARI_TEST_CHATTY_THREAD_LINES=N   from a thread of its own, started by
//       initAfterCreate, one line a millisecond ("thread line <i>") until it
//       has written N (or the object goes);
//   VELKARI_TEST_CHATTY_FRAMES=k         from the audio thread, one line per
//       k frames it processes ("audio line <i>"), at most
//       VELKARI_TEST_CHATTY_AUDIO_LINES of them when that is set.
//
// Its user variables tell a test how far it is: 0 the lines its thread has
// written, 1 the lines the audio thread has written, 2 whether its thread is
// still writing (1) or done (0). It passes the input through.
#include "plugin.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

long setting(const char* pName)
{
    const char* p = std::getenv(pName);
    return p && *p ? std::atol(p) : 0;
}

class CTestChattyPlugIn : public CPlugIn {
public:
    CTestChattyPlugIn() : m_nThreadLines(setting("VELKARI_TEST_CHATTY_THREAD_LINES")),
                          m_nFramesPerLine(setting("VELKARI_TEST_CHATTY_FRAMES")),
                          m_nAudioLinesAtMost(setting("VELKARI_TEST_CHATTY_AUDIO_LINES"))
    {
        m_PlugInName = const_cast<char*>("VelkariTestChatty");
    }
    ~CTestChattyPlugIn() override
    {
        m_bStop = true;
        if (m_writer.joinable())
            m_writer.join();
    }

    bool initAfterCreate() override
    {
        if (m_nThreadLines > 0 && !m_writer.joinable()) {
            m_bWriting = true;
            m_writer = std::thread([this] { writeLines(); });
        }
        return true;
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0];
        const bool bMore = m_nAudioLinesAtMost <= 0 || m_nAudioLines.load() < m_nAudioLinesAtMost;
        if (m_nFramesPerLine > 0 && bMore && ++m_nFrames % m_nFramesPerLine == 0) {
            char line[64];
            std::snprintf(line, sizeof line, "audio line %ld", m_nAudioLines.load() + 1);
            sendStatusWndText(line);
            ++m_nAudioLines;
        }
        return true;
    }
    int getUserVariableCount() override { return 3; }
    float getUserVariable(int nIndex) override
    {
        switch (nIndex) {
        case 0: return static_cast<float>(m_nThreadLinesWritten.load());
        case 1: return static_cast<float>(m_nAudioLines.load());
        case 2: return m_bWriting ? 1.0f : 0.0f;
        default: return 0.0f;
        }
    }
    void setUserVariable(int, float) override {}

private:
    void writeLines()
    {
        for (long i = 1; i <= m_nThreadLines && !m_bStop; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "thread line %ld", i);
            sendStatusWndText(line);
            m_nThreadLinesWritten = i;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_bWriting = false;
    }

    const long m_nThreadLines;
    const long m_nFramesPerLine;
    const long m_nAudioLinesAtMost;
    long m_nFrames = 0;
    std::atomic<long> m_nThreadLinesWritten{0};
    std::atomic<long> m_nAudioLines{0};
    std::atomic<bool> m_bWriting{false};
    std::atomic<bool> m_bStop{false};
    std::thread m_writer;
};

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestChattyPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}
