// The program's basic types and the SDK's own must live together in one
// translation unit, in either order.
#include "platform/types.h"
#include "audio/plugin/plugin.h"
#include "platform/types.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<UINT, unsigned int>);
static_assert(std::is_same_v<LPARAM, std::intptr_t>);

namespace {

// A plug-in that records userInterfaceChange calls.
class CRecordingPlugIn : public CPlugIn {
public:
    bool userInterfaceChange(int nControlId) override
    {
        changes.push_back(nControlId);
        return true;
    }
    std::vector<int> changes;
};

CUICtrl makeControl(UINT uId, UINT uType, float fLo, float fHi)
{
    CUICtrl ctrl;
    ctrl.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    ctrl.uControlId = uId;
    ctrl.uUserDataType = uType;
    ctrl.fUserDisplayDataLoLimit = fLo;
    ctrl.fUserDisplayDataHiLimit = fHi;
    return ctrl;
}

// Messages that reached the host entry point.
struct HostCall {
    HWND hWnd;
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    UINT uFlags;
    std::string text;
};
std::vector<HostCall> g_hostCalls;

LRESULT recordingHostProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    HostCall call{hWnd, uMsg, wParam, lParam, uFlags, {}};
    if (uFlags & HOST_PROC_TEXT)
        call.text = reinterpret_cast<const char*>(lParam);
    g_hostCalls.push_back(call);
    return 7;
}

HWND fakeWindow()
{
    static int nWindow;
    return reinterpret_cast<HWND>(&nWindow);
}

} // namespace

TEST(PlugInTest, NewObjectHasContractDefaults)
{
    CPlugIn plugin;
    EXPECT_EQ(plugin.m_hParentWnd, nullptr);
    EXPECT_EQ(plugin.m_pHostMessageProc, nullptr);
    EXPECT_EQ(plugin.m_nNumChannels, 2);
    EXPECT_EQ(plugin.m_nSampleRate, 44100);
    EXPECT_EQ(plugin.m_nBitDepth, 16);
    EXPECT_STREQ(plugin.m_PlugInName, "Name Not Set.");
    EXPECT_EQ(plugin.m_uAPIVersion, 61u);
    EXPECT_TRUE(plugin.m_bEnableMIDIControl);
    for (bool bFlag : {plugin.m_bOutputOnlyPlugIn, plugin.m_bWantAllMIDIMessages, plugin.m_bWantImpulseResponse,
                       plugin.m_bWantInterleavedBuffer, plugin.m_bWantChannelBuffers, plugin.m_bUseCustomVSTGUI,
                       plugin.m_bLatchingAssignButton1, plugin.m_bLatchingAssignButton2,
                       plugin.m_bLatchingAssignButton3})
        EXPECT_FALSE(bFlag);
    EXPECT_EQ(plugin.m_nIRLength, 0);
    EXPECT_EQ(plugin.m_UIControlList.count(), 0);
    EXPECT_EQ(plugin.m_nGUIThemeID, -1);
    EXPECT_EQ(plugin.m_nGUIType, -1);
    EXPECT_EQ(plugin.m_uControlTheme[0], 0xFFFFFFFFu);
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(plugin.m_uControlTheme[i], 0u) << i;
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(plugin.m_uPlugInEx[i], 0u);
        EXPECT_EQ(plugin.m_fPlugInEx[i], 0.0f);
        EXPECT_EQ(plugin.m_TextLabels[i], nullptr);
        EXPECT_EQ(plugin.m_uLabelCX[i], 0u);
        EXPECT_EQ(plugin.m_uLabelCY[i], 0u);
    }
    EXPECT_EQ(plugin.m_uX_TrackPadIndex, 0xFFFFFFFFu);
    EXPECT_EQ(plugin.m_uY_TrackPadIndex, 0xFFFFFFFFu);
    EXPECT_STREQ(plugin.m_AssignButton1Name, "B1");
    EXPECT_STREQ(plugin.m_AssignButton2Name, "B2");
    EXPECT_STREQ(plugin.m_AssignButton3Name, "B3");
    for (int i = 0; i < PLUGIN_PRESET_COUNT; ++i) {
        EXPECT_EQ(plugin.m_PresetJSPrograms[i], nullptr);
        EXPECT_EQ(plugin.m_PresetNames[i], nullptr);
        EXPECT_EQ(plugin.m_AddlPresetValues[i], nullptr);
    }
    ASSERT_NE(plugin.m_pVectorJSProgram, nullptr);
    for (int i = 0; i < MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS; ++i)
        EXPECT_EQ(plugin.m_pVectorJSProgram[i], 0.0f);
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(plugin.m_h_Left[i], 0.0f);
        ASSERT_EQ(plugin.m_h_Right[i], 0.0f);
    }
}

TEST(PlugInTest, JoystickRecordsFollowControllers16And17)
{
    CPlugIn plugin;
    struct Expected {
        const CUICtrl& ctrl;
        const char* pName;
        UINT uController;
    };
    for (const Expected& e : {Expected{plugin.m_JS_XCtrl, "MIDI JS X", 16}, Expected{plugin.m_JS_YCtrl, "MIDI JS Y", 17}}) {
        SCOPED_TRACE(e.pName);
        EXPECT_STREQ(e.ctrl.cControlName, e.pName);
        EXPECT_EQ(e.ctrl.uControlId, 0u);
        EXPECT_FALSE(e.ctrl.bMIDIControl);
        EXPECT_EQ(e.ctrl.uMIDIControlCommand, 176u);
        EXPECT_EQ(e.ctrl.uMIDIControlName, e.uController);
        EXPECT_EQ(e.ctrl.uMIDIControlChannel, 0u);
        EXPECT_EQ(e.ctrl.uDetectorMode, 2u); // otherwise a default record
        EXPECT_EQ(e.ctrl.uUserDataType, 4u);
    }
}

TEST(PlugInTest, MidiNoteTableIsEqualTemperedFromA440)
{
    CPlugIn plugin;
    EXPECT_NEAR(plugin.m_fMIDINoteFreqTable[0], 8.1757989, 1e-5);
    EXPECT_FLOAT_EQ(plugin.m_fMIDINoteFreqTable[69], 440.0f);
    EXPECT_NEAR(plugin.m_fMIDINoteFreqTable[127], 12543.85, 0.01);
    EXPECT_FLOAT_EQ(plugin.m_fMIDINoteFreqTable[57], 220.0f);
    EXPECT_FLOAT_EQ(plugin.m_fMIDINoteFreqTable[81], 880.0f);
    for (int n = 1; n < 128; ++n)
        ASSERT_NEAR(plugin.m_fMIDINoteFreqTable[n] / plugin.m_fMIDINoteFreqTable[n - 1], 1.0594631, 1e-5) << n;
}

TEST(PlugInTest, VirtualOperationsDefaultToSuccessAndNoData)
{
    CPlugIn plugin;
    float in[2] = {0.25f, -0.5f};
    float out[2] = {9.0f, 9.0f};
    float* ins[1] = {in};
    float* outs[1] = {out};
    EXPECT_TRUE(plugin.prepareForPlay());
    EXPECT_TRUE(plugin.processAudioFrame(in, out, 2, 2));
    EXPECT_TRUE(plugin.processInterleavedBuffer(in, out, 2, 2, 2));
    EXPECT_TRUE(plugin.processChannelBuffers(ins, outs, 1, 2));
    EXPECT_EQ(out[0], 9.0f) << "the defaults write no output";
    EXPECT_TRUE(plugin.userInterfaceChange(3));
    EXPECT_TRUE(plugin.initAfterCreate());
    EXPECT_TRUE(plugin.handleJoystickChange(0.25f, 0.25f, 0.25f, 0.25f, 0.0f, 0.0f));
    EXPECT_TRUE(plugin.noteOnReceived(0, 60, 100));
    EXPECT_TRUE(plugin.noteOffReceived(0, 60, 0, false));
    EXPECT_TRUE(plugin.modWheelReceived(0, 64));
    EXPECT_TRUE(plugin.pitchBendReceived(0, -8191, -1.0f));
    EXPECT_TRUE(plugin.clockTickReceived());
    EXPECT_TRUE(plugin.otherMidiMessageReceived(0, 0xB0, 7, 100));
    EXPECT_TRUE(plugin.initUI());
    plugin.setUserVariable(0, 1.0f);
    EXPECT_EQ(plugin.getUserVariable(0), -1.0f);
    EXPECT_EQ(plugin.getUserVariableCount(), 0);
    SIDECHAIN_INFO sidechain;
    EXPECT_TRUE(plugin.setSidechainInfo(&sidechain));
    EXPECT_EQ(sidechain.nAlwaysOne, 1);
}

TEST(PlugInTest, DefaultHostMessageHandlingAnswersNoOwnGUI)
{
    CPlugIn plugin;
    EXPECT_EQ(plugin.handleHostMessage(nullptr), 0);
    for (UINT uCode : {0u, 2u, 5u, 6u, 7u, 9u, 10u, 11u, 99u}) {
        HOST_MESSAGE_INFO message;
        message.uMessage = uCode;
        EXPECT_EQ(plugin.handleHostMessage(&message), 0) << uCode;
        EXPECT_FALSE(message.bPlugInShowsOwnGUI) << uCode;
    }
}

TEST(PlugInTest, FindControlByIdTakesTheFirstMatch)
{
    CPlugIn plugin;
    CUICtrl a = makeControl(5, floatData, 0, 1);
    std::strcpy(a.cControlName, "first");
    CUICtrl b = makeControl(5, floatData, 0, 1);
    std::strcpy(b.cControlName, "second");
    plugin.m_UIControlList.append(makeControl(1, floatData, 0, 1));
    plugin.m_UIControlList.append(a);
    plugin.m_UIControlList.append(b);
    ASSERT_NE(plugin.findControlByID(5), nullptr);
    EXPECT_STREQ(plugin.findControlByID(5)->cControlName, "first");
    EXPECT_EQ(plugin.findControlByID(6), nullptr);
}

// Normalised writes and reads on every bound type.
TEST(PlugInTest, NormalizedValuesOnEveryDataType)
{
    struct Case {
        const char* pName;
        UINT uType;
        float fLo, fHi, x;
        double dWritten;    // what the variable holds afterwards
        float fReadBack;    // getNormalizedValue afterwards
    };
    const Case cases[] = {
        {"float middle", floatData, -12.0f, 12.0f, 0.5f, 0.0, 0.5f},
        {"float low end", floatData, -12.0f, 12.0f, 0.0f, -12.0, 0.0f},
        {"float high end", floatData, -12.0f, 12.0f, 1.0f, 12.0, 1.0f},
        {"float above range is clamped", floatData, 0.0f, 10.0f, 1.5f, 10.0, 1.0f},
        {"float below range is clamped", floatData, 0.0f, 10.0f, -0.5f, 0.0, 0.0f},
        {"int truncates", intData, 0.0f, 9.0f, 0.5f, 4.0, 4.0f / 9.0f},
        {"int truncates toward zero", intData, -10.0f, 0.0f, 0.27f, -7.0, 0.3f},
        {"double", doubleData, 20.0f, 20000.0f, 0.25f, 5015.0, 0.25f},
        {"UINT enum item", UINTData, 0.0f, 3.0f, 0.7f, 2.0, 2.0f / 3.0f},
        {"UINT top item", UINTData, 0.0f, 3.0f, 1.0f, 3.0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pName);
        CRecordingPlugIn plugin;
        int nInt = -99;
        float fFloat = -99.0f;
        double dDouble = -99.0;
        UINT uUint = 99;
        CUICtrl ctrl = makeControl(42, c.uType, c.fLo, c.fHi);
        ctrl.m_pUserCookedIntData = &nInt;
        ctrl.m_pUserCookedFloatData = &fFloat;
        ctrl.m_pUserCookedDoubleData = &dDouble;
        ctrl.m_pUserCookedUINTData = &uUint;
        plugin.m_UIControlList.append(ctrl);

        plugin.setNormalizedValue(0, c.x);
        double dValue = 0.0;
        switch (c.uType) {
        case intData: dValue = nInt; break;
        case floatData: dValue = fFloat; break;
        case doubleData: dValue = dDouble; break;
        default: dValue = uUint; break;
        }
        EXPECT_NEAR(dValue, c.dWritten, 1e-4);
        // Only the variable of the control's type is touched.
        EXPECT_EQ(nInt == -99, c.uType != intData);
        EXPECT_EQ(fFloat == -99.0f, c.uType != floatData);
        EXPECT_EQ(dDouble == -99.0, c.uType != doubleData);
        EXPECT_EQ(uUint == 99u, c.uType != UINTData);
        EXPECT_EQ(plugin.changes, std::vector<int>{42});
        EXPECT_NEAR(plugin.getNormalizedValue(0), c.fReadBack, 1e-5);
    }
}

TEST(PlugInTest, NormalizedValueEdgeCases)
{
    CRecordingPlugIn plugin;
    float fValue = 3.0f;
    CUICtrl unbound = makeControl(7, nonData, 0.0f, 1.0f);
    unbound.m_pUserCookedFloatData = &fValue;
    plugin.m_UIControlList.append(unbound);
    CUICtrl flat = makeControl(8, floatData, 5.0f, 5.0f);
    flat.m_pUserCookedFloatData = &fValue;
    plugin.m_UIControlList.append(flat);
    CUICtrl outside = makeControl(9, floatData, 0.0f, 1.0f);
    outside.m_pUserCookedFloatData = &fValue;
    plugin.m_UIControlList.append(outside);

    // No record at the index: nothing written, nobody told.
    plugin.setNormalizedValue(3, 0.5f);
    plugin.setNormalizedValue(-1, 0.5f);
    EXPECT_TRUE(plugin.changes.empty());
    EXPECT_EQ(plugin.getNormalizedValue(3), 0.0f);
    EXPECT_EQ(plugin.getNormalizedValue(-1), 0.0f);

    // A record without a bound type writes nothing but still notifies.
    plugin.setNormalizedValue(0, 0.5f);
    EXPECT_EQ(fValue, 3.0f);
    EXPECT_EQ(plugin.changes, std::vector<int>{7});
    EXPECT_EQ(plugin.getNormalizedValue(0), 0.0f);

    // Limits that coincide read 0, never a division by zero.
    EXPECT_EQ(plugin.getNormalizedValue(1), 0.0f);

    // A variable beyond its limits reads clamped; NaN writes the low limit.
    fValue = 3.0f;
    EXPECT_EQ(plugin.getNormalizedValue(2), 1.0f);
    plugin.setNormalizedValue(2, std::nanf(""));
    EXPECT_EQ(fValue, 0.0f);
}

TEST(PlugInTest, MessagesGoThroughTheHostEntryPointOnlyWithAWindow)
{
    g_hostCalls.clear();
    CPlugIn plugin;
    plugin.m_pHostMessageProc = recordingHostProc;

    // No window: nothing is sent, but the GUI-update request is raised.
    plugin.sendStatusWndText("hello");
    plugin.sendSliderCtrlUpdate(3);
    plugin.sendAssignableButtonClick(50);
    plugin.sendUpdateGUI();
    EXPECT_TRUE(g_hostCalls.empty());
    EXPECT_EQ(plugin.m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u);

    plugin.m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING] = 0;
    plugin.m_hParentWnd = fakeWindow();
    plugin.sendStatusWndText("hello");
    plugin.sendSliderCtrlUpdate(3);
    plugin.sendAssignableButtonClick(51);
    plugin.sendUpdateGUI();
    ASSERT_EQ(g_hostCalls.size(), 4u);
    struct Expected {
        UINT uMsg;
        LPARAM lParam;
        UINT uFlags;
    };
    const Expected expected[] = {{4024, 0, HOST_PROC_SEND | HOST_PROC_TEXT},
                                 {4025, 3, HOST_PROC_POST},
                                 {4030, 51, HOST_PROC_POST},
                                 {4031, 0, HOST_PROC_SEND}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_hostCalls[i].hWnd, fakeWindow());
        EXPECT_EQ(g_hostCalls[i].uMsg, expected[i].uMsg);
        EXPECT_EQ(g_hostCalls[i].wParam, 0u);
        EXPECT_EQ(g_hostCalls[i].uFlags, expected[i].uFlags);
        if (i != 0) {
            EXPECT_EQ(g_hostCalls[i].lParam, expected[i].lParam);
        }
    }
    EXPECT_EQ(g_hostCalls[0].text, "hello");
    EXPECT_EQ(plugin.m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u);
}

TEST(PlugInTest, StatusTextIsCutTo1023Characters)
{
    g_hostCalls.clear();
    CPlugIn plugin;
    plugin.m_pHostMessageProc = recordingHostProc;
    plugin.m_hParentWnd = fakeWindow();
    const std::string text(2000, 'x');
    plugin.sendStatusWndText(text.c_str());
    plugin.sendStatusWndText(nullptr);
    ASSERT_EQ(g_hostCalls.size(), 2u);
    EXPECT_EQ(g_hostCalls[0].text, std::string(1023, 'x'));
    EXPECT_EQ(g_hostCalls[1].text, "");
}

TEST(PlugInTest, ModuleFolderIsNullWhenNoModuleCarriesTheName)
{
    CPlugIn plugin;
    EXPECT_EQ(plugin.getMyDLLDirectory(), nullptr);
    plugin.m_PlugInName = const_cast<char*>("");
    EXPECT_EQ(plugin.getMyDLLDirectory(), nullptr);
}
