// A hostile test plug-in: it throws a C++ exception out of the entry point
// that VELKARI_TEST_THROW_FROM names (createObject, getAPIVersion,
// initAfterCreate, prepareForPlay, processAudioFrame, processInterleavedBuffer,
// processChannelBuffers, setSidechainInfo, userInterfaceChange,
// noteOnReceived, handleHostMessage), after VELKARI_TEST_THROW_AFTER calls of
// it that return (0 when unset). VELKARI_TEST_THROW_TYPE=int throws an int
// instead of a std::runtime_error. Otherwise it passes its input through.
//
// Built three times, one per processing entry (THROW_PATH 0 per frame,
// 1 interleaved buffers, 2 channel buffers). The two exports read the
// variables when they are called; the object reads them when it is made.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#ifndef THROW_PATH
#define THROW_PATH 0
#endif

#if THROW_PATH == 1
#define THROW_PLUGIN_NAME "VelkariTestThrowInterleaved"
#elif THROW_PATH == 2
#define THROW_PLUGIN_NAME "VelkariTestThrowChannels"
#else
#define THROW_PLUGIN_NAME "VelkariTestThrow"
#endif

namespace {

std::string variable(const char* pName)
{
    const char* p = std::getenv(pName);
    return p ? p : "";
}

// One entry point's throw: armed when the variable names it.
struct ThrowPoint {
    explicit ThrowPoint(const char* pEntry)
        : entry(pEntry), armed(variable("VELKARI_TEST_THROW_FROM") == pEntry),
          after(std::atoi(variable("VELKARI_TEST_THROW_AFTER").c_str())),
          asInt(variable("VELKARI_TEST_THROW_TYPE") == "int")
    {
    }
    // Throws once the calls that return are used up.
    void pass()
    {
        if (!armed)
            return;
        if (calls++ < after)
            return;
        if (asInt)
            throw 42;
        throw std::runtime_error(std::string(entry) + " refused by the test");
    }
    const char* entry;
    bool armed;
    long after;
    bool asInt;
    long calls = 0;
};

class CTestThrowingPlugIn : public CPlugIn {
public:
    CTestThrowingPlugIn()
    {
        m_PlugInName = const_cast<char*>(THROW_PLUGIN_NAME);
        m_bWantInterleavedBuffer = THROW_PATH == 1;
        m_bWantChannelBuffers = THROW_PATH == 2;
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
    }

    bool initAfterCreate() override
    {
        m_InitAfterCreate.pass();
        return true;
    }
    bool prepareForPlay() override
    {
        m_PrepareForPlay.pass();
        return true;
    }
    bool userInterfaceChange(int) override
    {
        m_UserInterfaceChange.pass();
        return true;
    }
    bool noteOnReceived(UINT, UINT, UINT) override
    {
        m_NoteOn.pass();
        return true;
    }
    int handleHostMessage(HOST_MESSAGE_INFO* pInfo) override
    {
        m_HostMessage.pass();
        return CPlugIn::handleHostMessage(pInfo);
    }
    bool setSidechainInfo(SIDECHAIN_INFO*) override
    {
        m_Sidechain.pass();
        return true;
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        m_Frame.pass();
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0] * m_fLevel;
        return true;
    }
    bool processInterleavedBuffer(float* pIn, float* pOut, UINT uInputs, UINT uOutputs, UINT uSamples) override
    {
        m_Interleaved.pass();
        for (UINT f = 0; f < uSamples / uInputs; ++f)
            for (UINT c = 0; c < uOutputs; ++c)
                pOut[f * uOutputs + c] = pIn[f * uInputs + (c < uInputs ? c : 0)] * m_fLevel;
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        m_Channels.pass();
        for (UINT c = 0; c < uChannels; ++c)
            for (UINT f = 0; f < uFrames; ++f)
                ppOut[c][f] = ppIn[c][f] * m_fLevel;
        return true;
    }

private:
    float m_fLevel = 1.0f;
    ThrowPoint m_InitAfterCreate{"initAfterCreate"};
    ThrowPoint m_PrepareForPlay{"prepareForPlay"};
    ThrowPoint m_UserInterfaceChange{"userInterfaceChange"};
    ThrowPoint m_NoteOn{"noteOnReceived"};
    ThrowPoint m_HostMessage{"handleHostMessage"};
    ThrowPoint m_Sidechain{"setSidechainInfo"};
    ThrowPoint m_Frame{"processAudioFrame"};
    ThrowPoint m_Interleaved{"processInterleavedBuffer"};
    ThrowPoint m_Channels{"processChannelBuffers"};
};

// The exports count their calls for the whole time the library is loaded.
ThrowPoint& exportPoint(const char* pEntry, ThrowPoint& point)
{
    // Armed afresh from the variables at each call; the count stays.
    ThrowPoint now(pEntry);
    point.armed = now.armed;
    point.after = now.after;
    point.asInt = now.asInt;
    return point;
}

ThrowPoint g_CreateObject{"createObject"};
ThrowPoint g_GetAPIVersion{"getAPIVersion"};

}  // namespace

extern "C" CPlugIn* createObject()
{
    exportPoint("createObject", g_CreateObject).pass();
    return new CTestThrowingPlugIn;
}

extern "C" int getAPIVersion()
{
    exportPoint("getAPIVersion", g_GetAPIVersion).pass();
    return CURRENT_PLUGIN_API;
}
