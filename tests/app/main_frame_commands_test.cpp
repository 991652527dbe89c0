// The main frame's command states and its own commands: the transport
// commands for every transport mode, bypass, side-chain and custom GUI, the
// MIDI and sample-rate panes, and the tool bar's combo boxes handed to the
// prototype view.
#include "main_frame_fixture.h"

#include <QComboBox>
#include <QTest>

#include <sndfile.h>

namespace velkari::test {
namespace {

constexpr UINT kPlay = 132, kPause = 133, kStop = 134, kLoop = 174, kBypass = 146, kSoundCard = 151, kWaveFile = 153;

struct State {
    bool enabled;
    bool checked;
};

State menuState(CMenu* menu, UINT id)
{
    const UINT s = menu->GetMenuState(id, MF_BYCOMMAND);
    return {!(s & MF_GRAYED), (s & MF_CHECKED) != 0};
}

TEST_F(MainFrameTest, TransportCommandsFollowTheTransportMode)
{
    ASSERT_NE(doc, nullptr);
    struct Row {
        int mode;
        bool noFile;
        bool looping;
        bool testMeasure;
        // Play, Pause, Stop and Loop share their enable state.
        bool transport;
        bool playChecked, pauseChecked, loopChecked;
        State soundCard, waveFile;
    };
    const Row rows[] = {
        // mode      no file looping T&M   transport play   pause  loop   151            153
        {1, true, false, false, false, false, false, false, {true, false}, {true, true}},
        {2, false, false, false, true, true, false, false, {true, false}, {true, true}},
        {2, false, true, false, true, false, false, true, {true, false}, {true, true}},
        {3, false, false, false, true, false, true, false, {true, false}, {true, true}},
        {4, false, false, false, true, false, false, false, {true, false}, {true, true}},
        {4, false, false, true, true, false, false, false, {false, false}, {true, true}},
        {5, false, false, false, false, false, false, false, {true, true}, {true, false}},
        {6, false, false, false, false, false, false, false, {false, false}, {false, false}},
        {7, false, false, false, false, false, false, false, {false, false}, {false, false}},
        {2, true, false, false, false, true, false, false, {true, false}, {true, true}},
    };
    CMenu* audio = popup(3);
    for (const Row& r : rows) {
        doc->m_nTransportMode = r.mode;
        doc->m_bTransportDisabled = r.noFile;
        doc->m_bLooping = r.looping;
        doc->m_bTestMeasureMode = r.testMeasure;
        frame->UpdateMenuItems(audio);
        const std::string row = "mode " + std::to_string(r.mode) + (r.noFile ? " no file" : "") +
                                (r.looping ? " looping" : "") + (r.testMeasure ? " T&M" : "");
        for (UINT id : {kPlay, kPause, kStop, kLoop})
            EXPECT_EQ(menuState(audio, id).enabled, r.transport) << row << " id " << id;
        EXPECT_EQ(menuState(audio, kPlay).checked, r.playChecked) << row;
        EXPECT_EQ(menuState(audio, kPause).checked, r.pauseChecked) << row;
        EXPECT_EQ(menuState(audio, kLoop).checked, r.loopChecked) << row;
        EXPECT_FALSE(menuState(audio, kStop).checked) << row;
        EXPECT_EQ(menuState(audio, kSoundCard).enabled, r.soundCard.enabled) << row;
        EXPECT_EQ(menuState(audio, kSoundCard).checked, r.soundCard.checked) << row;
        EXPECT_EQ(menuState(audio, kWaveFile).enabled, r.waveFile.enabled) << row;
        EXPECT_EQ(menuState(audio, kWaveFile).checked, r.waveFile.checked) << row;
    }
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
}

TEST_F(MainFrameTest, ToolBarButtonsTakeTheSameStates)
{
    ASSERT_NE(doc, nullptr);
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    doc->m_bTransportDisabled = false;
    doc->m_bLooping = true;
    frame->OnIdleUpdateCmdUI();
    CToolBarCtrl& bar = frame->getToolBar().GetToolBarCtrl();
    EXPECT_TRUE(bar.IsButtonEnabled(kPlay));
    EXPECT_FALSE(bar.IsButtonChecked(kPlay));
    EXPECT_TRUE(bar.IsButtonChecked(kLoop));

    doc->m_nTransportMode = CQuovinDoc::kModeOscillator;
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(bar.IsButtonEnabled(kPlay));
    EXPECT_FALSE(bar.IsButtonEnabled(kSoundCard));
    EXPECT_FALSE(bar.IsButtonEnabled(kWaveFile));
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
}

TEST_F(MainFrameTest, BypassFollowsTheCurrentModuleAndItsFlag)
{
    ASSERT_NE(doc, nullptr);
    CMenu* audio = popup(3);
    doc->m_pCurrentModule = nullptr;
    doc->m_bBypass = true;
    frame->UpdateMenuItems(audio);
    EXPECT_FALSE(menuState(audio, kBypass).enabled) << "nothing to bypass";
    doc->m_pCurrentModule = doc->m_BuiltInModules.getAt(0);
    frame->UpdateMenuItems(audio);
    EXPECT_TRUE(menuState(audio, kBypass).enabled);
    EXPECT_TRUE(menuState(audio, kBypass).checked);
    doc->m_bBypass = false;
    frame->UpdateMenuItems(audio);
    EXPECT_FALSE(menuState(audio, kBypass).checked);
    doc->m_pCurrentModule = nullptr;
}

TEST_F(MainFrameTest, ActivateSidechainNeedsAnOpenSidechainFile)
{
    ASSERT_NE(doc, nullptr);
    CToolBarCtrl& bar = frame->getToolBar().GetToolBarCtrl();
    doc->m_bSidechainEnabled = true;
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(bar.IsButtonEnabled(32901));
    EXPECT_FALSE(bar.IsButtonChecked(32901)) << "enabled but no file";

    // A real side-chain file, which the document closes with its streams.
    const std::string path = (std::filesystem::path(testRoot()) / "side.wav").string();
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr);
    const float frames[8] = {};
    sf_writef_float(out, frames, 4);
    sf_close(out);
    SF_INFO readInfo{};
    doc->m_pSidechainSndFile = sf_open(path.c_str(), SFM_READ, &readInfo);
    ASSERT_NE(doc->m_pSidechainSndFile, nullptr);

    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(bar.IsButtonEnabled(32901));
    EXPECT_TRUE(bar.IsButtonChecked(32901));
    doc->m_bSidechainEnabled = false;
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(bar.IsButtonEnabled(32901));
    EXPECT_FALSE(bar.IsButtonChecked(32901));
}

TEST_F(MainFrameTest, CustomPlugInGUIOnlyForAModuleThatWrapsAPlugIn)
{
    ASSERT_NE(doc, nullptr);
    CMenu* view = popup(5);
    CDSPFilter* plain = doc->m_BuiltInModules.getAt(0);        // a module of its own
    CDSPFilter* wrapper = doc->m_BuiltInModules.getAt(7);      // the convolver plug-in's wrapper
    ASSERT_EQ(plain->getPlugIn(), nullptr);
    ASSERT_NE(wrapper->getPlugIn(), nullptr);

    frame->UpdateMenuItems(view);
    EXPECT_FALSE(menuState(view, 32820).enabled) << "no module attached";
    prototype()->attachModule(plain);
    frame->UpdateMenuItems(view);
    EXPECT_FALSE(menuState(view, 32820).enabled);
    prototype()->attachModule(wrapper);
    frame->UpdateMenuItems(view);
    EXPECT_TRUE(menuState(view, 32820).enabled);
    EXPECT_FALSE(menuState(view, 32820).checked);

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32820, 0), 0);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: custom GUI"}));
}

TEST_F(MainFrameTest, StatusPanesShowTheMIDIAndSampleRateTexts)
{
    ASSERT_NE(frame, nullptr);
    CStatusBar& bar = frame->getStatusBar();
    ASSERT_EQ(bar.GetCount(), 10);
    const UINT ids[] = {0, 0xE701, 0xE702, 0xE703, 4, 5, 1, 2, 3, 9};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bar.GetItemID(i), ids[i]) << "pane " << i;

    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(4), "MIDI:");
    // The frame starts with ":"; the prototype view's display tick then
    // shows the view's own texts, empty before any MIDI message.
    EXPECT_TRUE(pumpUntil([&] {
        frame->OnIdleUpdateCmdUI();
        return bar.GetPaneText(6).IsEmpty();
    })) << "before any MIDI message";
    EXPECT_EQ(bar.GetPaneText(9), "Fs:");

    frame->setStatusPaneTexts("CC", "7", "100", "Ch1");
    frame->setSampleRateText("fs: 48.000 kHz");
    frame->OnIdleUpdateCmdUI();
    const char* expected[] = {"MIDI:", "Ch1", "CC", "7", "100", "fs: 48.000 kHz"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar.GetPaneText(4 + i), expected[i]) << "pane " << 4 + i;

    // On request the frame takes the prototype view's own texts.
    prototype()->setMIDIStatusTexts("ntON", "60", "127", "Ch10");
    frame->SendMessage(CMainFrame::kMsgMIDITexts, 0, 0);
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(5), "Ch10");
    EXPECT_EQ(bar.GetPaneText(6), "ntON");
    EXPECT_EQ(bar.GetPaneText(8), "127");
}

TEST_F(MainFrameTest, ToolBarEndsWithTheThreeCombosBehindTheButtons)
{
    ASSERT_NE(frame, nullptr);
    CToolBar& bar = frame->getToolBar();
    ASSERT_EQ(bar.GetCount(), 43);
    EXPECT_EQ(bar.GetItemID(0), 57600u);
    EXPECT_EQ(bar.GetItemID(36), 32818u) << "Delete Preset is the last button";
    const UINT expected[] = {6, 0, 7, 0, 8, 0};
    for (int i = 0; i < 6; ++i) {
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetButtonInfo(37 + i, id, style, width);
        EXPECT_EQ(id, expected[i]) << 37 + i;
        EXPECT_TRUE(style & TBBS_SEPARATOR) << 37 + i;
        if (expected[i]) {
            EXPECT_EQ(width, CMainFrame::kComboWidth);
        }
    }
    for (auto [box, id] : {std::pair{&frame->getPresetCombo(), 6}, std::pair{&frame->getMIDIInCombo(), 7},
                           std::pair{&frame->getAudioFileCombo(), 8}}) {
        ASSERT_NE(box->m_hWnd, nullptr);
        EXPECT_EQ(box->GetParent(), &bar);
        EXPECT_EQ(box->GetDlgCtrlID(), id);
        CRect slot, r;
        bar.GetItemRect(bar.CommandToIndex(static_cast<UINT>(id)), &slot);
        box->GetWindowRect(&r);
        bar.ScreenToClient(&r);
        EXPECT_EQ(r.left, slot.left + 10) << id;
    }
}

TEST_F(MainFrameTest, ComboSelectionsReachThePrototypeView)
{
    ASSERT_NE(frame, nullptr);
    struct Case {
        CComboBox* box;
        const char* heard;
    };
    for (const Case& c : {Case{&frame->getPresetCombo(), "prototype: preset selected"},
                          Case{&frame->getMIDIInCombo(), "prototype: MIDI device"},
                          Case{&frame->getAudioFileCombo(), "prototype: audio file"}}) {
        c.box->AddString("first");
        c.box->AddString("second");
        frameLog().clear();
        auto* q = qobject_cast<QComboBox*>(c.box->widget());
        ASSERT_NE(q, nullptr);
        emit q->activated(1);
        EXPECT_EQ(frameLog(), (std::vector<std::string>{c.heard}));
    }
    // Entries without item data are skipped when the frame goes; entries with it are freed.
    frame->getAudioFileCombo().SetItemDataPtr(1, new CString("/tmp/second.wav"));
}

}  // namespace
}  // namespace velkari::test
