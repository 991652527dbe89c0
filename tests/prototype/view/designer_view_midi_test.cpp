// The prototype view's MIDI input: the decoding table against a recording
// plug-in, the status texts and panes, controls bound to a MIDI message, the
// device list and its re-scan, and the road from the driver's thread to the
// UI thread.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/engine/audio_engine.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/midi/midi_in_device.h"
#include "platform/midi/short_msg.h"
#include "platform/prompt.h"
#include "platform/sound_client.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "prototype/view/designer_view.h"
#include "../../app/jack_program_fixture.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "recording_midi_plugin.h"

#include "../../platform/ui/ui_test_support.h"
#include "jack_server.h"

#include <pa_jack.h>
#include <rtmidi/RtMidi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {
namespace {

// The view's MIDI tests, with no audio server (DesignerViewMIDITest) or on
// the private JACK server (DesignerViewJackMIDITest).
template <class TBase>
class MIDIViewTest : public ProgramTest<CDesignerView, CQuovinDoc, TBase> {
protected:
    void TearDown() override
    {
        releaseProgram();
        TBase::TearDown();
    }
    // The module let go, the program closed, the plug-in deleted.
    void releaseProgram()
    {
        if (this->view && module.getPlugIn() && this->view->getModule() == &module)
            this->view->forgetModule();
        this->closeProgram();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    // The recording plug-in becomes the view's module.
    CRecordingMIDIPlugIn* attachRecordingPlugIn()
    {
        auto* plugIn = new CRecordingMIDIPlugIn;
        module.setPlugIn(plugIn);
        module.createControls();
        this->view->attachModule(&module);
        return plugIn;
    }
    void send(BYTE status, BYTE data1 = 0, BYTE data2 = 0)
    {
        this->view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(status, data1, data2), 0);
    }
    std::vector<std::string> texts()
    {
        CString s1, s2, s3, s4;
        this->view->getMIDIStatusTexts(s1, s2, s3, s4);
        return {s1.GetString(), s2.GetString(), s3.GetString(), s4.GetString()};
    }
    CComboBox& combo() { return this->frame->getMIDIInCombo(); }
    CString comboText(int n)
    {
        CString text;
        combo().GetLBText(n, text);
        return text;
    }

    CUserDSPFilter module;
};

using DesignerViewMIDITest = MIDIViewTest<NoAudioUiTest>;

TEST_F(DesignerViewMIDITest, EachMessageMakesItsPlugInCallAndItsTexts)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    struct Case {
        BYTE status, data1, data2;
        bool bRaw;
        std::vector<std::string> calls;
        std::vector<std::string> texts;  // empty: the texts stay as they were
    };
    const Case cases[] = {
        {0x90, 60, 100, false, {"on 0 60 100"}, {"ntON", "60", "100", "Ch0"}},
        {0x95, 60, 0, false, {"off 5 60 0"}, {"ntOFF", "60", "0", "Ch5"}},
        {0x82, 61, 64, false, {"off 2 61 64"}, {"ntOFF", "61", "64", "Ch2"}},
        {0xF8, 0, 0, false, {"clock"}, {}},
        {0xFE, 0, 0, true, {}, {}},
        {0xB3, 123, 0, false, {"off 3 0 0 all"}, {"CC", "anOFF", "0", "Ch3"}},
        {0xB0, 1, 64, false, {"mod 0 64"}, {"CC", "MOD", "64", "Ch0"}},
        {0xBF, 7, 100, false, {}, {"CC", "7", "100", "Ch15"}},
        {0xE0, 0, 0, false, {"bend 0 -8192 -1.000000"}, {"PB", "0", "0", "Ch0"}},
        {0xE1, 0, 64, false, {"bend 1 0 0.000000"}, {"PB", "0", "64", "Ch1"}},
        {0xE0, 127, 127, false, {"bend 0 8191 1.000000"}, {"PB", "127", "127", "Ch0"}},
        {0xE0, 1, 0, false, {"bend 0 -8191 -1.000000"}, {"PB", "1", "0", "Ch0"}},
        {0xC0, 5, 0, false, {}, {"192", "5", "0", "Ch0"}},
        {0xC4, 5, 0, true, {"other 4 192 5 0"}, {"192", "5", "0", "Ch4"}},
        {0x90, 60, 100, true, {"on 0 60 100", "other 0 144 60 100"}, {"ntON", "60", "100", "Ch0"}},
        {0xF8, 0, 0, true, {"clock"}, {}},
    };
    for (const Case& c : cases) {
        plugIn->m_calls.clear();
        plugIn->m_bWantAllMIDIMessages = c.bRaw;
        view->setMIDIStatusTexts("t", "d1", "d2", "ch");
        send(c.status, c.data1, c.data2);
        EXPECT_EQ(plugIn->m_calls, c.calls) << std::hex << int(c.status) << " " << std::dec << int(c.data1);
        const std::vector<std::string> expected = c.texts.empty() ? std::vector<std::string>{"t", "d1", "d2", "ch"} : c.texts;
        EXPECT_EQ(texts(), expected) << std::hex << int(c.status) << " " << std::dec << int(c.data1);
    }
}

TEST_F(DesignerViewMIDITest, WithoutAPlugInOnlyTheTextsChange)
{
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""})) << "empty at start";
    send(0x93, 64, 90);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ntON", "64", "90", "Ch3"}));
    // The display timer shows them in the main frame's panes (type, data, data, channel).
    ASSERT_TRUE(pumpUntil([&] { return frame->getMIDIPaneText(1) == CString("ntON"); }));
    EXPECT_EQ(frame->getMIDIPaneText(2), CString("64"));
    EXPECT_EQ(frame->getMIDIPaneText(3), CString("90"));
    EXPECT_EQ(frame->getMIDIPaneText(4), CString("Ch3"));
}

TEST_F(DesignerViewMIDITest, DataBytesOfAForeignPostAreTakenAsSevenBitValues)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    // A pitch bend whose "data bytes" have the top bit set must not bend past the range.
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0xFFFFE0u, 0);
    EXPECT_EQ(plugIn->m_calls, (std::vector<std::string>{"bend 0 8191 1.000000"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"PB", "127", "127", "Ch0"}));
}

TEST_F(DesignerViewMIDITest, TheReceiverPostsFromTheDriversThreadAndThePlugInIsCalledOnTheUIThread)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    std::thread driver([&] {
        view->onMIDIShortMessage(CShortMsg::pack(0x90, 60, 100), 10);
        view->onMIDIShortMessage(CShortMsg::pack(0x80, 60, 0), 20);
    });
    driver.join();
    EXPECT_TRUE(plugIn->m_calls.empty()) << "nothing runs on the driver's thread";
    ASSERT_TRUE(pumpUntil([&] { return plugIn->m_calls.size() >= 2; }));
    EXPECT_EQ(plugIn->m_calls, (std::vector<std::string>{"on 0 60 100", "off 0 60 0"}));
    for (std::thread::id id : plugIn->m_threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(texts(), (std::vector<std::string>{"ntOFF", "60", "0", "Ch0"}));
}

TEST_F(DesignerViewMIDITest, ABoundControlChangeMovesEveryBoundSliderAndLeavesOtherIdsAlone)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    plugIn->bind(0, 2, 0xB0, 7);  // slot 5
    plugIn->bind(1, 2, 0xB0, 7);  // slot 9
    plugIn->bind(2, 2, 0xB0, 7);  // id 40: no rack item
    plugIn->bind(3, 2, 0xB0, 7);  // id 99: no rack item either
    struct Case {
        BYTE value;
        int shown;  // the slider's position, counted from the top
    };
    for (const Case& c : {Case{127, 0}, Case{64, 256 - 129}, Case{0, 256}, Case{1, 256 - 2}}) {
        view->m_SlotSliders[5].SetPos(50);
        view->m_SlotSliders[9].SetPos(50);
        send(0xB2, 7, c.value);
        EXPECT_EQ(view->m_SlotSliders[5].GetPos(), c.shown) << int(c.value);
        EXPECT_EQ(view->m_SlotSliders[9].GetPos(), c.shown) << int(c.value);
    }
    // Another channel, command or controller moves nothing.
    view->m_SlotSliders[5].SetPos(50);
    send(0xB3, 7, 127);
    send(0xB2, 8, 127);
    send(0xE2, 7, 127);
    EXPECT_EQ(view->m_SlotSliders[5].GetPos(), 50);
    // Links switched off: nothing moves.
    plugIn->m_bEnableMIDIControl = false;
    send(0xB2, 7, 127);
    EXPECT_EQ(view->m_SlotSliders[5].GetPos(), 50);
}

TEST_F(DesignerViewMIDITest, ABoundLCDControlTurnsTheWheelOnlyWhileTheLCDShowsIt)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    // Controls 2 and 3 become the first and the last LCD control, both bound to CC 20 on channel 0.
    plugIn->m_UIControlList.getAt(2)->uControlId = 100;
    plugIn->m_UIControlList.getAt(3)->uControlId = 1123;
    plugIn->bind(2, 0, 0xB0, 20);
    plugIn->bind(3, 0, 0xB0, 20);
    struct Case {
        int shown;      // the list index of the control the LCD shows
        BYTE value;
        float wheel;    // where the wheel ends up (it starts at 0.5)
    };
    for (const Case& c : {Case{2, 64, 129.0f / 256.0f}, Case{3, 127, 1.0f}, Case{3, 0, 0.0f},
                          Case{0, 127, 0.5f},    // the LCD shows an unbound control
                          Case{-1, 127, 0.5f}}) {  // the LCD shows nothing
        view->m_AlphaWheel.m_nControlIndex = c.shown;
        view->m_AlphaWheel.setNormalizedValue(0.5f, false, false, false);
        send(0xB0, 20, c.value);
        EXPECT_FLOAT_EQ(view->m_AlphaWheel.getPosition(), c.wheel) << c.shown << " " << int(c.value);
    }
    // A slider slot's control with the same binding does not touch the wheel.
    plugIn->bind(0, 0, 0xB0, 21);
    view->m_AlphaWheel.m_nControlIndex = 0;
    view->m_AlphaWheel.setNormalizedValue(0.5f, false, false, false);
    send(0xB0, 21, 127);
    EXPECT_FLOAT_EQ(view->m_AlphaWheel.getPosition(), 0.5f);
    EXPECT_EQ(view->m_SlotSliders[5].GetPos(), 0);
}

TEST_F(DesignerViewMIDITest, BoundSlotsTakeTheValueThroughTheRacksBindings)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    plugIn->bind(0, 2, 0xB0, 7);  // slot 5
    plugIn->bind(1, 2, 0xB0, 7);  // slot 9
    struct Case {
        BYTE value;
        int position;  // 0..256 from the bottom
    };
    for (const Case& c : {Case{127, 256}, Case{64, 129}, Case{0, 0}, Case{100, 201}}) {
        plugIn->m_changedControls.clear();
        send(0xB2, 7, c.value);
        const float expected = 10.0f * static_cast<float>(c.position) / 256.0f;  // linear, 0..10
        for (int n : {0, 1}) {
            const int slot = n == 0 ? 5 : 9;
            EXPECT_NEAR(plugIn->m_fValues[n], expected, 1e-4) << int(c.value) << " slot " << slot;
            EXPECT_EQ(view->m_SlotSliders[slot].GetPos(), 256 - c.position) << int(c.value) << " slot " << slot;
            CString box;
            view->m_SlotEdit[slot].GetWindowText(box);
            EXPECT_NEAR(std::atof(box.GetString()), expected, 0.006) << box.GetString();  // two decimals
        }
        EXPECT_EQ(plugIn->m_changedControls, (std::vector<int>{5, 9})) << int(c.value);
    }
    // The controls of other ids are left as they were.
    EXPECT_EQ(plugIn->m_fValues[2], 0.0f);
    EXPECT_EQ(plugIn->m_fValues[3], 0.0f);
}

TEST_F(DesignerViewMIDITest, WithoutAMIDISystemOnlyThePianoIsListedAndTheStatusWindowSaysSo)
{
    // Start-up found nothing (no ALSA sequencer, no JACK server here).
    ASSERT_EQ(combo().GetCount(), 1);
    EXPECT_EQ(comboText(0), CString("Velkari Piano Control"));
    EXPECT_EQ(combo().GetCurSel(), 0);
    EXPECT_EQ(view->getMIDIDeviceID(), -1);
    EXPECT_FALSE(view->getMIDIInDevice().IsOpen());
    EXPECT_NE(view->getStatusWindow().getLogText().Find("No MIDI input device was found"), -1)
        << view->getStatusWindow().getLogText().GetString();

    // Choosing the piano with nothing open does nothing.
    view->openSelectedMIDIDevice();
    EXPECT_EQ(view->getMIDIDeviceID(), -1);
    // The re-scan command comes through the frame's command routing.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32865, 0), 0);
    EXPECT_EQ(combo().GetCount(), 1);
    EXPECT_EQ(view->getMIDIDeviceID(), -1);
}

// The program on a private JACK server, its MIDI input on JACK MIDI, and a
// test keyboard: an RtMidi output port that is there before start-up.
class DesignerViewJackMIDITest : public MIDIViewTest<JackDeviceTest> {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        CMIDIInDevice::setSystem(MIDISystem::JACK);
        keys = &m_jack.keepUntilStopped(std::make_unique<RtMidiOut>(
            RtMidi::UNIX_JACK, uniqueClientName("VelkariTestKeyboard")));
        keys->openVirtualPort("keys");
        openProgram();
    }
    void TearDown() override
    {
        if (doc)
            doc->m_Engine.setOutputTap(nullptr, nullptr);
        releaseProgram();
        keys = nullptr;
        CMIDIInDevice::setSystem(MIDISystem::Default);
        JackDeviceTest::TearDown();
    }
    void play(std::vector<unsigned char> bytes) { keys->sendMessage(&bytes); }
    // Sends the message until the view shows its type text (the JACK
    // connection carries messages a little after it is made).
    bool playUntilShown(std::vector<unsigned char> bytes, const char* type)
    {
        return pumpUntil([&] {
            if (texts()[0] == type)
                return true;
            play(bytes);
            pumpEvents();
            return texts()[0] == type;
        });
    }

    RtMidiOut* keys = nullptr;
};

TEST_F(DesignerViewJackMIDITest, TheSoundAndTheMIDIInputAppearOnTheServerUnderClientNamesOfTheirOwn)
{
    ASSERT_TRUE(view->getMIDIInDevice().IsRecording());
    const char* pszAudio = nullptr;
    ASSERT_EQ(PaJack_GetClientName(&pszAudio), paNoError);
    EXPECT_STREQ(pszAudio, soundClientName());
    // Not the audio client's name with a number the server added to it.
    const std::string port = midiClientName() + ":Velkari MIDI In";
    std::string listed;
    for (unsigned i = 0; i < keys->getPortCount(); ++i)
        listed += keys->getPortName(i) + "\n";
    EXPECT_NE(listed.find(port + "\n"), std::string::npos) << listed;
}

TEST_F(DesignerViewJackMIDITest, StartUpOpensTheFirstDeviceAndTheComboChoosesAndReScans)
{
    ASSERT_GE(combo().GetCount(), 2);
    EXPECT_EQ(comboText(0), CString("Velkari Piano Control"));
    EXPECT_NE(comboText(1).Find("keys"), -1) << comboText(1).GetString();
    EXPECT_EQ(combo().GetCurSel(), 1);
    const int keysId = static_cast<int>(combo().GetItemData(1));
    EXPECT_EQ(view->getMIDIDeviceID(), keysId);
    EXPECT_TRUE(view->getMIDIInDevice().IsRecording());
    ASSERT_TRUE(playUntilShown({0x91, 62, 33}, "ntON"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"ntON", "62", "33", "Ch1"}));

    // The piano's entry: the device closes.
    combo().SetCurSel(0);
    view->openSelectedMIDIDevice();
    EXPECT_EQ(view->getMIDIDeviceID(), -1);
    EXPECT_FALSE(view->getMIDIInDevice().IsOpen());
    // The device's entry again: it opens again.
    combo().SetCurSel(1);
    view->openSelectedMIDIDevice();
    EXPECT_EQ(view->getMIDIDeviceID(), keysId);
    EXPECT_TRUE(view->getMIDIInDevice().IsRecording());

    // A second keyboard comes; the re-scan lists both and opens the first.
    RtMidiOut& pads = m_jack.keepUntilStopped(std::make_unique<RtMidiOut>(
            RtMidi::UNIX_JACK, uniqueClientName("VelkariTestPads")));
    pads.openVirtualPort("pads");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32865, 0), 0);
    ASSERT_GE(combo().GetCount(), 3);
    bool bPadsListed = false;
    for (int n = 1; n < combo().GetCount(); ++n)
        bPadsListed = bPadsListed || comboText(n).Find("pads") != -1;
    EXPECT_TRUE(bPadsListed);
    EXPECT_EQ(combo().GetCurSel(), 1);
    EXPECT_EQ(view->getMIDIDeviceID(), static_cast<int>(combo().GetItemData(1)));
    EXPECT_TRUE(view->getMIDIInDevice().IsRecording());
}

TEST_F(DesignerViewJackMIDITest, ADeviceThatCannotBeOpenedIsReportedAndLeftClosed)
{
    ASSERT_GE(combo().GetCount(), 2);
    // The keyboard goes away after the scan: choosing it fails.
    keys->closePort();
    combo().SetItemData(1, 999);
    combo().SetCurSel(1);
    view->openSelectedMIDIDevice();
    EXPECT_EQ(view->getMIDIDeviceID(), -1);
    EXPECT_FALSE(view->getMIDIInDevice().IsOpen());
    EXPECT_EQ(combo().GetCurSel(), 0) << "the combo shows that only the piano plays";
    EXPECT_NE(view->getStatusWindow().getLogText().Find("could not be opened"), -1)
        << view->getStatusWindow().getLogText().GetString();
}

TEST_F(DesignerViewJackMIDITest, AKeyboardControllerBoundToTheJoysticksXAxisMovesThePuckAndThePlugInHearsIt)
{
    CRecordingMIDIPlugIn* plugIn = attachRecordingPlugIn();
    // "MIDI JS X": channel 0, control change, controller 16.
    plugIn->m_JS_XCtrl.bMIDIControl = true;
    CVectorJoystick& js = view->m_VectorJoystick;
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    ASSERT_EQ(js.m_ptPuck, centre);
    ASSERT_TRUE(playUntilShown({0xB0, 16, 127}, "CC"));
    EXPECT_EQ(js.m_ptPuck, CPoint(2 * centre.x - 8, centre.y)) << "127: one pixel inside the right apex";
    ASSERT_FALSE(plugIn->m_joystick.empty());
    EXPECT_EQ(plugIn->m_joystick.back()[4], js.m_fJoystickX);
    EXPECT_GT(js.m_fJoystickX, 0.98f) << "X at the right";
    EXPECT_GT(plugIn->m_joystick.back()[2], 0.98f) << "C at its apex";
    for (std::thread::id id : plugIn->m_threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    CString mix;
    view->GetDlgItemText(1474, mix);
    CString expected;
    expected.Format("A:%.2f  C:%.2f  B:%.2f  D:%.2f", js.m_fAMix, js.m_fCMix, js.m_fBMix, js.m_fDMix);
    EXPECT_EQ(mix, expected);
    EXPECT_GT(js.m_fCMix, 0.98f);
}

// What the synth plays reaches the stream's output.
struct SynthOutput {
    std::atomic<float> peak{0.0f};
};

void measureSynth(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels)
{
    auto* out = static_cast<SynthOutput*>(pUser);
    if (nStream != CAudioEngine::kTapOscillator)
        return;
    float peak = 0.0f;
    for (unsigned long i = 0; i < frames * static_cast<unsigned long>(channels); ++i)
        peak = std::max(peak, std::fabs(pSamples[i]));
    out->peak.store(peak, std::memory_order_relaxed);
}

TEST_F(DesignerViewJackMIDITest, TheKeyboardPlaysTheSynthWhileItsStreamRunsAndThePanesShowTheNotes)
{
    CUserDSPFilter* pSynth = doc->loadPlugIn(testPlugInPath("VelkariTestSynth").c_str(), true);
    ASSERT_NE(pSynth, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return view->getModule() == pSynth; }));
    ASSERT_NE(doc->m_Engine.m_pStreamOSC, nullptr) << "the synth's stream runs";
    CPlugIn* plugIn = pSynth->getPlugIn();
    SynthOutput output;
    doc->m_Engine.setOutputTap(&measureSynth, &output);
    pumpEvents();
    EXPECT_EQ(plugIn->getUserVariable(0), -1.0f) << "silent before a key";

    ASSERT_TRUE(playUntilShown({0x90, 69, 127}, "ntON"));
    EXPECT_EQ(plugIn->getUserVariable(0), 69.0f);
    EXPECT_TRUE(pumpUntil([&] { return output.peak.load() > 0.3f; })) << output.peak.load();
    ASSERT_TRUE(pumpUntil([&] { return frame->getMIDIPaneText(1) == CString("ntON"); }));
    EXPECT_EQ(frame->getMIDIPaneText(2), CString("69"));
    EXPECT_EQ(frame->getMIDIPaneText(3), CString("127"));
    EXPECT_EQ(frame->getMIDIPaneText(4), CString("Ch0"));

    // Note-on with velocity 0 ends the note.
    play({0x90, 69, 0});
    ASSERT_TRUE(pumpUntil([&] { return texts()[0] == "ntOFF"; }));
    EXPECT_EQ(plugIn->getUserVariable(0), -1.0f);
    EXPECT_TRUE(pumpUntil([&] { return output.peak.load() == 0.0f; })) << output.peak.load();
    ASSERT_TRUE(pumpUntil([&] { return frame->getMIDIPaneText(1) == CString("ntOFF"); }));
}

}  // namespace
}  // namespace velkari::test
