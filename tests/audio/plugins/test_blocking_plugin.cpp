// A test plug-in that stays inside processAudioFrame longer than the host's
// gate waits: set its "Hold" variable (control id 1) to 1 and the next frame
// it is given keeps the audio thread for VELKARI_TEST_BLOCK_MS milliseconds
// (1500 when unset). getUserVariable(0) is 1 while it holds.
//
// When VELKARI_TEST_PLUGIN_LOG names a file, "processing left" is appended
// when the held frame returns and "object" when the object is deleted, so a
// test sees whether the host deleted the object while the audio thread was
// still inside it. The library keeps itself loaded, so that such a fault
// shows in the log rather than as a crash.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

std::atomic<int> g_nInside{0};

void appendToLog(const char* pWhat)
{
    const char* pPath = std::getenv("VELKARI_TEST_PLUGIN_LOG");
    if (!pPath || !*pPath)
        return;
    if (std::FILE* f = std::fopen(pPath, "a")) {
        std::fprintf(f, "%s\n", pWhat);
        std::fclose(f);
    }
}

int holdMilliseconds()
{
    const char* p = std::getenv("VELKARI_TEST_BLOCK_MS");
    return p && *p ? std::atoi(p) : 1500;
}

// Only statics after the wait: the object may be gone by then.
void hold(int nMilliseconds)
{
    g_nInside.store(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
    appendToLog("processing left");
    g_nInside.store(0);
}

class CTestBlockingPlugIn : public CPlugIn {
public:
    CTestBlockingPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestBlocking");
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
        m_UIControlList.append(velkari_test_plugin::floatSlider(1, "Hold", "m_fHold", &m_fHold, 0.0f, 1.0f, 0.0f));
    }
    ~CTestBlockingPlugIn() override { appendToLog("object"); }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0] * m_fLevel;
        // The UI thread sets the variable while frames run.
        volatile float& fHold = m_fHold;
        if (fHold > 0.5f) {
            fHold = 0.0f;
            hold(m_nHoldMilliseconds);
        }
        return true;
    }
    int getUserVariableCount() override { return 1; }
    float getUserVariable(int nIndex) override { return nIndex == 0 ? static_cast<float>(g_nInside.load()) : -1.0f; }

private:
    float m_fLevel = 1.0f;
    float m_fHold = 0.0f;
    int m_nHoldMilliseconds = holdMilliseconds();
};

// Keeps this library mapped for the rest of the process.
void pinLibrary()
{
    static bool bPinned = false;
    Dl_info info{};
    if (!bPinned && dladdr(reinterpret_cast<void*>(&pinLibrary), &info) && info.dli_fname)
        bPinned = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

}  // namespace

extern "C" CPlugIn* createObject()
{
    pinLibrary();
    return new CTestBlockingPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}
