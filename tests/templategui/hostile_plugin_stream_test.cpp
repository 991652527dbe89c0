// A hostile plug-in in the running program, on the private JACK server. The
// plug-in throws out of every entry point once its first calls have
// returned, reports INT_MAX user variables and a GUI of 2^30 x -1 pixels,
// and outputs NaN and infinity. Chosen from the User Plug-Ins menu, it is
// driven through Reset, Save Preset, a preset choice, the Custom PlugIn GUI
// (its own GUI and the template GUI), Process into WAV file and Play, each
// from its menu item or list: the program stays up, the user is told what
// happened, and the gate is free afterwards. (A template GUI larger than a
// GUI may be is refused as the custom-GUI link's test shows.)
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "../prototype/view/designer_view_fixture.h"

#include "../app/jack_program_fixture.h"
#include "../audio/hostile_plugin_env.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "project/dsp_project.h"
#include "resources/dialogs/preset_dialog.h"
#include "templategui/template_gui_maker.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr const char* kHostile = "VelkariTestHostile";
constexpr const char* kHostileTemplate = "VelkariTestHostileTemplate";
constexpr int kAudioMIDIMenu = 3;
constexpr int kPlugInMenu = 4;
constexpr int kViewMenu = 5;
constexpr UINT kPlayCommand = 132;
constexpr UINT kProcessIntoWAVCommand = 150;
constexpr UINT kSavePresetCommand = 164;
constexpr UINT kCustomGUICommand = 32820;
constexpr UINT kResetCommand = 32826;
constexpr UINT kLoadCommand = 32845;

// The plug-in's objects are made when the program starts (the User Plug-Ins
// menu) and when a plug-in is loaded; each entry point of theirs returns
// nCalls times before it throws.
class HostilePlugInTest : public JackProgramTest<CTestDesignerView> {
protected:
    explicit HostilePlugInTest(long nCalls = 1)
        : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true}),
          m_Calls("VELKARI_TEST_HOSTILE_CALLS", std::to_string(nCalls))
    {
    }
    void SetUp() override
    {
        CTestDesignerView::s_bHasProject = false;
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        velkari::templategui::installTemplateGUIMaker();
        // The User Plug-Ins menu lists the folder's plug-ins when the program starts.
        installPlugIn(kHostile);
        installPlugIn(kHostileTemplate);
        openProgram();
    }
    void TearDown() override
    {
        closeProgram();
        CCustomGUILink::setMaker(nullptr);
        JackDeviceTest::TearDown();
    }

    // Chooses the plug-in from the User Plug-Ins menu.
    void chooseHostile(const char* pName)
    {
        CMenu* menu = frame->GetMenu()->GetSubMenu(2);
        ASSERT_NE(menu, nullptr);
        int nPosition = -1;
        for (int i = 0; i < static_cast<int>(menu->GetMenuItemCount()); ++i) {
            CString text;
            menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            if (text == pName)
                nPosition = i;
        }
        ASSERT_GE(nPosition, 0) << pName << " is not in the User Plug-Ins menu";
        chooseFromMenu(frame, 2, nPosition);
        pumpEvents();
        ASSERT_NE(doc->m_pCurrentModule, nullptr);
        ASSERT_EQ(doc->m_pCurrentModule->m_sFilterName, pName);
        ASSERT_FALSE(doc->m_pCurrentModule->isPlugInFaulted()) << "loading takes the first calls";
        ASSERT_EQ(view->getModule(), doc->m_pCurrentModule);
    }
    // The plug-in's project, open in the view, and its plug-in loaded with
    // PlugIn > Load (which writes the Factory Preset); the preset folder.
    fs::path loadAsProject()
    {
        auto* project = new CDSPProject;
        project->m_sProjectName = kHostile;
        project->m_sProjectFolder = (fs::path(testRoot()) / "work" / "Hostile").string().c_str();
        fs::create_directories(project->m_sProjectFolder.GetString());
        view->setProject(project);
        CTestDesignerView::s_bHasProject = true;
        choose(kPlugInMenu, kLoadCommand);
        EXPECT_NE(doc->m_pCurrentModule, nullptr);
        EXPECT_TRUE(view->hasProjectPlugInLoaded());
        return fs::path(project->m_sProjectFolder.GetString()) / "Presets";
    }
    // The user chooses a menu item (it must be enabled); the command arrives posted.
    void choose(int nPopup, UINT nCommand)
    {
        CMenu* popup = frame->GetMenu()->GetSubMenu(nPopup);
        ASSERT_NE(popup, nullptr);
        frame->UpdateMenuItems(popup);
        ASSERT_FALSE(popup->GetMenuState(nCommand, MF_BYCOMMAND) & MF_GRAYED) << "item " << nCommand << " is disabled";
        CString wanted;
        popup->GetMenuString(nCommand, wanted, MF_BYCOMMAND);
        for (QAction* a : popup->qmenu()->actions())
            if (a->text().toStdString() == wanted.str()) {
                a->trigger();
                pumpEvents();
                return;
            }
        FAIL() << "no item " << nCommand;
    }
    std::vector<std::string> boxes() const { return promptTexts(*prompts); }
    bool told(const std::string& text) const
    {
        for (const std::string& box : boxes())
            if (box == text)
                return true;
        return false;
    }
    // Waits for the engine's report of the stopped plug-in.
    void expectStopped(const std::string& plugIn, const std::string& entry)
    {
        const std::string text = stoppedPlugInText(plugIn, entry);
        EXPECT_TRUE(pumpUntil([&] { return told(text); }, 10000)) << text << "\nshown: " << ::testing::PrintToString(boxes());
        ASSERT_NE(doc->m_pCurrentModule, nullptr);
        EXPECT_TRUE(doc->m_pCurrentModule->isPlugInFaulted());
    }
    void expectGateFree()
    {
        pumpEvents();
        EXPECT_TRUE(doc->m_Gate.isOpen());
        EXPECT_EQ(doc->getGateDepth(), 0);
    }
    std::string userVariablesText(const char* pPlugIn) const
    {
        return std::string("The Plug-In \"") + pPlugIn +
               "\" reports 2147483647 user variables; Velkari accepts 0 to 65536.";
    }

    ScopedEnvironmentVariable m_Calls;
};

// The same plug-in whose entry points go on returning: its counts, sizes and samples.
class PatientHostilePlugInTest : public HostilePlugInTest {
protected:
    PatientHostilePlugInTest() : HostilePlugInTest(1000000) {}
};

TEST_F(HostilePlugInTest, ResetStopsThePlugInAndLeavesTheGate)
{
    loadAsProject();
    prompts->clear();
    choose(kPlugInMenu, kResetCommand);
    expectStopped(kHostile, "initAfterCreate");
    expectGateFree();
    // Reset again: the stopped plug-in is not called, nothing more is said.
    const size_t nTold = boxes().size();
    choose(kPlugInMenu, kResetCommand);
    pumpEvents();
    EXPECT_EQ(boxes().size(), nTold);
    expectGateFree();
}

TEST_F(HostilePlugInTest, SavePresetRefusesTheUserVariableCountThenStopsThePlugIn)
{
    // Loading writes the Factory Preset: the count is refused (no 2^31
    // lines), and no file written.
    const fs::path presets = loadAsProject();
    EXPECT_TRUE(told(userVariablesText(kHostile))) << ::testing::PrintToString(boxes());
    EXPECT_FALSE(fs::exists(presets / "0.spf"));
    prompts->clear();

    // Save Preset asks the plug-in again, which throws now: stopped.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_PRESET_NAME, "Mine");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(d.GetDlgItem(IDOK)->m_hWnd));
        });
        choose(kPlugInMenu, kSavePresetCommand);
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    expectStopped(kHostile, "getUserVariableCount");
    EXPECT_FALSE(fs::exists(presets / "1.spf"));
    expectGateFree();
}

TEST_F(HostilePlugInTest, ChoosingAPresetStopsThePlugIn)
{
    chooseHostile(kHostile);
    CComboBox& list = frame->getPresetCombo();
    ASSERT_EQ(list.GetCount(), 2) << "the plug-in's built-in presets";
    auto* box = qobject_cast<QComboBox*>(list.widget());
    ASSERT_NE(box, nullptr);
    prompts->clear();
    // The user picks one, then the other: the second change is told to a plug-in that throws.
    for (int index : {1, 0}) {
        box->setCurrentIndex(index);
        emit box->activated(index);
        pumpEvents();
    }
    expectStopped(kHostile, "userInterfaceChange");
    expectGateFree();
}

TEST_F(PatientHostilePlugInTest, ItsOwnGUIOfAnAbsurdSizeIsRefused)
{
    chooseHostile(kHostile);
    prompts->clear();
    choose(kViewMenu, kCustomGUICommand);
    EXPECT_EQ(boxes(), std::vector<std::string>{"The Plug-In \"VelkariTestHostile\" reports a GUI of 1073741824 x -1 "
                                                "pixels; Velkari shows GUIs of 1 to 16384 pixels each way."});
    EXPECT_FALSE(view->isCustomGUIVisible());
    EXPECT_FALSE(doc->m_pCurrentModule->isPlugInFaulted());
    expectGateFree();
}

TEST_F(HostilePlugInTest, ItsOwnGUIThatThrowsStopsThePlugIn)
{
    chooseHostile(kHostile);
    prompts->clear();
    choose(kViewMenu, kCustomGUICommand);
    expectStopped(kHostile, "handleHostMessage");
    EXPECT_FALSE(view->isCustomGUIVisible());
    expectGateFree();
}

TEST_F(HostilePlugInTest, TheTemplateGUIThatThrowsStopsThePlugIn)
{
    chooseHostile(kHostileTemplate);
    prompts->clear();
    choose(kViewMenu, kCustomGUICommand);
    expectStopped(kHostileTemplate, "initAfterCreate");
    EXPECT_FALSE(view->isTemplateGUIShown());
    EXPECT_EQ(view->customGUILink().m_pGUIDialog, nullptr);
    expectGateFree();
}

TEST_F(PatientHostilePlugInTest, ProcessIntoWAVFileWritesSilenceForNaNAndSaysHowMany)
{
    const std::string input = testRoot() + "/tone.wav";
    const std::string output = testRoot() + "/tone.processed.wav";
    constexpr size_t kFrames = 4800;
    ASSERT_TRUE(writeToneWav(input, kFrames));
    chooseHostile(kHostile);
    ASSERT_TRUE(doc->setAudioFile(input.c_str(), false));
    ScopedUiResponder ui;
    ui.answerFile(output.c_str());
    choose(kAudioMIDIMenu, kProcessIntoWAVCommand);
    ASSERT_TRUE(fs::exists(output));
    const auto shown = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Successfully processed wave file.");

    SF_INFO info{};
    SNDFILE* f = sf_open(output.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_read_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    ASSERT_EQ(info.frames, static_cast<sf_count_t>(kFrames));
    for (float x : samples)
        ASSERT_EQ(x, 0.0f) << "NaN and infinity are written as silence, not full scale";

    // The status window says once how many were replaced.
    const CString log = view->getStatusWindow().getLogText();
    const CString line = "Process into WAV file: 9600 samples were not numbers (NaN) or infinite and were written "
                         "as silence.";
    const int at = log.Find(line);
    EXPECT_NE(at, -1) << log.GetString();
    EXPECT_EQ(log.Find(line, at + 1), -1) << "said once";
    expectGateFree();
}

TEST_F(HostilePlugInTest, ProcessIntoWAVFileStopsAPlugInThatThrows)
{
    const std::string input = testRoot() + "/tone.wav";
    const std::string output = testRoot() + "/tone.processed.wav";
    ASSERT_TRUE(writeToneWav(input, 4800));
    chooseHostile(kHostile);
    ASSERT_TRUE(doc->setAudioFile(input.c_str(), false));
    prompts->clear();
    ScopedUiResponder ui;
    ui.answerFile(output.c_str());
    choose(kAudioMIDIMenu, kProcessIntoWAVCommand);
    EXPECT_FALSE(fs::exists(output)) << "nothing half written";
    const std::string text = stoppedPlugInText(kHostile, "prepareForPlay");
    EXPECT_TRUE(pumpUntil(
        [&] {
            for (const auto& p : ui.promptsOf(ScopedUiResponder::Kind::MessageBox))
                if (p.text.str() == text)
                    return true;
            return false;
        },
        10000));
    expectGateFree();
}

TEST_F(HostilePlugInTest, PlayStopsThePlugInAndTheStream)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 10 * kRate));
    chooseHostile(kHostile);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    prompts->clear();
    choose(kAudioMIDIMenu, kPlayCommand);
    expectStopped(kHostile, "prepareForPlay");
    EXPECT_TRUE(pumpUntil([&] { return doc->m_nTransportMode.load() == CQuovinDoc::kModeStopped; }, 10000));
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr);
    expectGateFree();
}

}  // namespace
}  // namespace velkari::test
