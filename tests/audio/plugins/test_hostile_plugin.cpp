// A hostile test plug-in: every entry point throws a std::runtime_error
// ("<entry> refused by the test") once its first calls have returned
// (VELKARI_TEST_HOSTILE_CALLS of them, 1 when unset); it reports INT_MAX user
// variables, outputs NaN on the left channel and infinity on the right, and
// has two built-in presets and one slider.
//
// VelkariTestHostile shows a GUI of its own, 2^30 x -1 pixels large;
// VelkariTestHostileTemplate's GUI is the template GUI.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <climits>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#ifdef HOSTILE_TEMPLATE_GUI
#define HOSTILE_PLUGIN_NAME "VelkariTestHostileTemplate"
#else
#define HOSTILE_PLUGIN_NAME "VelkariTestHostile"
#endif

namespace {

long returningCalls()
{
    const char* p = std::getenv("VELKARI_TEST_HOSTILE_CALLS");
    return p && *p ? std::atol(p) : 1;
}

// One entry point: its calls return until the allowance is used up.
class Entry {
public:
    explicit Entry(const char* pName) : m_pName(pName), m_nAllowed(returningCalls()) {}
    void pass()
    {
        if (m_nCalls++ >= m_nAllowed)
            throw std::runtime_error(std::string(m_pName) + " refused by the test");
    }

private:
    const char* m_pName;
    long m_nAllowed;
    long m_nCalls = 0;
};

class CTestHostilePlugIn : public CPlugIn {
public:
    CTestHostilePlugIn()
    {
        m_PlugInName = const_cast<char*>(HOSTILE_PLUGIN_NAME);
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
        m_PresetNames[0] = const_cast<char*>("Hostile A");
        m_PresetNames[1] = const_cast<char*>("Hostile B");
#ifdef HOSTILE_TEMPLATE_GUI
        m_nGUIType = 68;
#endif
    }

    bool prepareForPlay() override { return m_PrepareForPlay.pass(), true; }
    bool processAudioFrame(float*, float* pOut, UINT, UINT uOutputs) override
    {
        m_ProcessAudioFrame.pass();
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = c == 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
        return true;
    }
    bool userInterfaceChange(int) override { return m_UserInterfaceChange.pass(), true; }
    bool initAfterCreate() override { return m_InitAfterCreate.pass(), true; }
    bool handleJoystickChange(float, float, float, float, float, float) override
    {
        return m_HandleJoystickChange.pass(), true;
    }
    bool processInterleavedBuffer(float*, float*, UINT, UINT, UINT) override
    {
        return m_ProcessInterleavedBuffer.pass(), true;
    }
    bool processChannelBuffers(float**, float**, UINT, UINT) override { return m_ProcessChannelBuffers.pass(), true; }
    bool noteOnReceived(UINT, UINT, UINT) override { return m_NoteOn.pass(), true; }
    bool noteOffReceived(UINT, UINT, UINT, bool) override { return m_NoteOff.pass(), true; }
    bool modWheelReceived(UINT, UINT) override { return m_ModWheel.pass(), true; }
    bool pitchBendReceived(UINT, int, float) override { return m_PitchBend.pass(), true; }
    bool clockTickReceived() override { return m_ClockTick.pass(), true; }
    bool otherMidiMessageReceived(UINT, UINT, UINT, UINT) override { return m_OtherMidi.pass(), true; }
    bool initUI() override { return m_InitUI.pass(), true; }
    void setUserVariable(int, float) override { m_SetUserVariable.pass(); }
    float getUserVariable(int) override { return m_GetUserVariable.pass(), 0.0f; }
    int getUserVariableCount() override { return m_GetUserVariableCount.pass(), INT_MAX; }
    int handleHostMessage(HOST_MESSAGE_INFO* pInfo) override
    {
        m_HandleHostMessage.pass();
#ifndef HOSTILE_TEMPLATE_GUI
        if (pInfo && pInfo->uMessage == HOST_MSG_QUERY_OWN_GUI) {
            pInfo->bPlugInShowsOwnGUI = true;
            return 1;
        }
        if (pInfo && pInfo->uMessage == HOST_MSG_OPEN_OWN_GUI) {
            pInfo->nGUIWidth = 1 << 30;
            pInfo->nGUIHeight = -1;
            return 1;
        }
#endif
        return CPlugIn::handleHostMessage(pInfo);
    }
    void reservedHook() override { m_ReservedHook.pass(); }
    bool setSidechainInfo(SIDECHAIN_INFO*) override { return m_SetSidechainInfo.pass(), true; }

private:
    float m_fLevel = 1.0f;
    Entry m_PrepareForPlay{"prepareForPlay"};
    Entry m_ProcessAudioFrame{"processAudioFrame"};
    Entry m_UserInterfaceChange{"userInterfaceChange"};
    Entry m_InitAfterCreate{"initAfterCreate"};
    Entry m_HandleJoystickChange{"handleJoystickChange"};
    Entry m_ProcessInterleavedBuffer{"processInterleavedBuffer"};
    Entry m_ProcessChannelBuffers{"processChannelBuffers"};
    Entry m_NoteOn{"noteOnReceived"};
    Entry m_NoteOff{"noteOffReceived"};
    Entry m_ModWheel{"modWheelReceived"};
    Entry m_PitchBend{"pitchBendReceived"};
    Entry m_ClockTick{"clockTickReceived"};
    Entry m_OtherMidi{"otherMidiMessageReceived"};
    Entry m_InitUI{"initUI"};
    Entry m_SetUserVariable{"setUserVariable"};
    Entry m_GetUserVariable{"getUserVariable"};
    Entry m_GetUserVariableCount{"getUserVariableCount"};
    Entry m_HandleHostMessage{"handleHostMessage"};
    Entry m_ReservedHook{"reservedHook"};
    Entry m_SetSidechainInfo{"setSidechainInfo"};
};

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestHostilePlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}
