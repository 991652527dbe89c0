// The document's file and folder commands from the main window: folders
// opened with the desktop's handler, Load Audio File, Load Remote VKRI DLL,
// the side-chain file, Install VSTGUI4; and the commands that act on the
// current module and the analyzer.
#include "main_frame_fixture.h"

#include "../audio/engine/engine_test_support.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/shell.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/sidechain_input_dialog.h"

#include <QTest>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

class DocumentFileCommandsTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        m_previousShell = SetShellOpenHandler([this](const CString& target, const CString& verb) {
            m_opened.push_back(target.str() + " [" + verb.str() + "]");
            return m_bShellAccepts;
        });
    }
    void TearDown() override
    {
        SetShellOpenHandler(m_previousShell);
        MainFrameTest::TearDown();
    }
    void command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    static std::vector<std::string> boxTexts(const ScopedUiResponder& r)
    {
        std::vector<std::string> texts;
        for (const auto& p : r.promptsOf(Kind::MessageBox))
            texts.push_back(p.text.str());
        return texts;
    }
    static std::string writeTone(const std::string& name, int rate = 48000)
    {
        const std::string path = testRoot() + "/" + name;
        std::vector<float> samples(2 * 4800, 0.25f);
        EXPECT_TRUE(writeWav(path, 2, rate, samples));
        return path;
    }

    ShellOpenHandler m_previousShell;
    std::vector<std::string> m_opened;
    bool m_bShellAccepts = true;
};

TEST_F(DocumentFileCommandsTest, FolderCommandsOpenTheirFoldersWithTheDesktop)
{
    const std::string data = doc->m_strDataFolder.str();
    struct Row {
        UINT id;
        std::string folder;
    } rows[] = {
        {32851, data + "/PlugIns"},
        {32852, data + "/VelkariProjects"},
        {32854, data + "/AudioFiles"},
        {32881, data + "/AU Templates"},
        {32882, data + "/VST Templates"},
        {32887, data + "/VST Templates/VST3"},
        {32898, data + "/IR1024"},
        {32907, data + "/AU Ported Projects"},
        {32908, data + "/VST Ported Projects"},
    };
    for (const Row& r : rows) {
        m_opened.clear();
        command(r.id);
        EXPECT_EQ(m_opened, (std::vector<std::string>{r.folder + " [open]"})) << r.id;
    }
    EXPECT_TRUE(prompts->prompts().empty());

    // A folder that is not there is named, not opened.
    m_opened.clear();
    doc->m_strAudioFolder = (testRoot() + "/gone").c_str();
    command(32854);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"This folder does not exist:\n\n" + testRoot() + "/gone"}));

    // The desktop cannot show it: said so.
    prompts->clear();
    m_bShellAccepts = false;
    command(32852);
    EXPECT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(promptTexts(),
              (std::vector<std::string>{"The desktop could not open this folder:\n\n" + data + "/VelkariProjects"}));
}

TEST_F(DocumentFileCommandsTest, LoadAudioFileMakesTheChosenFileCurrent)
{
    const std::string wave = writeTone("Tone 44k.wav", 44100);
    doc->m_strAudioFolder = testRoot().c_str();
    ScopedUiResponder responder;

    // Cancelled: nothing changes.
    command(32838);
    ASSERT_EQ(responder.promptsOf(Kind::FileDialog).size(), 1u);
    const FileDialogRequest request = responder.promptsOf(Kind::FileDialog)[0].file;
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.filter, "Wave Files (*.wav)|*.wav|AIF Files (*.aif)|*.aif||");
    EXPECT_EQ(request.defaultExt, "wav");
    EXPECT_EQ(request.initialFolder, CString(testRoot().c_str()));
    EXPECT_TRUE(doc->m_strAudioFile.IsEmpty());
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeIdle);

    responder.clear();
    responder.answerFile(wave.c_str());
    command(32838);
    EXPECT_EQ(doc->m_strAudioFile, CString(wave.c_str()));
    EXPECT_EQ(doc->m_strAudioFileName, "Tone 44k.wav");
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_FALSE(doc->m_bTransportDisabled);
    EXPECT_EQ(doc->m_nSampleRate, 44100);
    EXPECT_TRUE(responder.promptsOf(Kind::MessageBox).empty());
}

// $HOME for one test.
class ScopedHome {
public:
    explicit ScopedHome(const std::string& home)
    {
        if (const char* old = std::getenv("HOME"))
            m_old = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~ScopedHome()
    {
        if (m_old)
            setenv("HOME", m_old->c_str(), 1);
        else
            unsetenv("HOME");
    }

private:
    std::optional<std::string> m_old;
};

TEST_F(DocumentFileCommandsTest, LoadRemotePlugInTakesSharedObjectsFromTheHomeFolder)
{
    const fs::path home = fs::path(testRoot()) / "home";
    fs::create_directories(home);
    ScopedHome scopedHome(home.string());
    // The suffix in capitals is a plug-in file too; ".so" inside the name is not.
    const fs::path upper = home / "Gain.SO";
    fs::copy_file(testPlugInPath("VelkariTestGain"), upper);
    const fs::path inside = home / "Gain.so.bak";
    fs::copy_file(testPlugInPath("VelkariTestGain"), inside);

    ScopedUiResponder responder;
    responder.answerFile(inside.c_str());
    command(32872);
    ASSERT_EQ(responder.promptsOf(Kind::FileDialog).size(), 1u);
    const FileDialogRequest request = responder.promptsOf(Kind::FileDialog)[0].file;
    EXPECT_EQ(request.filter, "Velkari PlugIns (*.so)|*.so||");
    EXPECT_EQ(request.defaultExt, "so");
    EXPECT_EQ(request.initialFolder, CString(home.c_str()));
    EXPECT_EQ(boxTexts(responder), (std::vector<std::string>{"Not a .DLL file."}));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);

    responder.clear();
    responder.answerFile(upper.c_str());
    command(32872);
    EXPECT_TRUE(boxTexts(responder).empty()) << boxTexts(responder).front();
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    EXPECT_TRUE(doc->m_pCurrentModule->hasPlugIn());
    EXPECT_EQ(doc->m_pCurrentModule->m_hParentDLL, doc->m_hPlugInDLL);
}

// The tool bar's "Activate Sidechain" follows an open side-chain file, not
// the side-chain window: View > Sidechain Control shows the window with the
// button still grey; the window's "Open" opens the chosen file and wakes it;
// the button then switches the side-chain on and off; closing the file
// streams (Stop) closes the file and greys it again.
TEST_F(DocumentFileCommandsTest, ActivateSidechainWakesWhenTheSidechainWindowOpensAFile)
{
    const std::string key = writeTone("key.wav");
    CToolBar& bar = frame->getToolBar();
    CToolBarCtrl& buttons = bar.GetToolBarCtrl();
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    ASSERT_TRUE(chooseMenuItemByText("&View", "Sidechain Control"));
    pumpEvents();
    SidechainInputDlg& window = view->getSidechainDialog();
    ASSERT_TRUE(window.IsWindowVisible());
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(buttons.IsButtonEnabled(32901)) << "the window opens no file";

    ScopedUiResponder responder;
    responder.answerFile(key.c_str());
    QTest::mouseClick(window.GetDlgItem(IDC_SIDECHAIN_OPEN)->widget(), Qt::LeftButton);
    pumpEvents();
    ASSERT_EQ(responder.promptsOf(Kind::FileDialog).size(), 1u);
    EXPECT_TRUE(boxTexts(responder).empty());
    ASSERT_NE(doc->m_pSidechainSndFile, nullptr);
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(buttons.IsButtonEnabled(32901));
    EXPECT_FALSE(buttons.IsButtonChecked(32901));

    bar.clickButton(bar.CommandToIndex(32901));
    pumpEvents();
    EXPECT_TRUE(doc->m_bSidechainEnabled.load());
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(buttons.IsButtonChecked(32901));
    bar.clickButton(bar.CommandToIndex(32901));
    pumpEvents();
    EXPECT_FALSE(doc->m_bSidechainEnabled.load());

    // The file streams closed (as Stop closes them): the file with them.
    doc->closeWaveStream();
    EXPECT_EQ(doc->m_pSidechainSndFile, nullptr);
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(buttons.IsButtonEnabled(32901));
    EXPECT_EQ(doc->m_strSidechainFile, CString(key.c_str())) << "the choice itself is kept";
}

TEST_F(DocumentFileCommandsTest, LoadSidechainAudioFileOnlyWhileNothingStreams)
{
    const std::string key = writeTone("KEY.WAV");
    doc->m_strAudioFolder = testRoot().c_str();
    ScopedUiResponder responder;

    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    command(32903);
    EXPECT_EQ(boxTexts(responder),
              (std::vector<std::string>{"You must stop audio streaming before loading the sidechain audio file."}));
    EXPECT_TRUE(responder.promptsOf(Kind::FileDialog).empty()) << "no file dialog while audio plays";
    EXPECT_TRUE(doc->m_strSidechainFile.IsEmpty());

    // Stopped: the chosen file opens for the engine (its suffix in capitals is a WAV file's).
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    responder.clear();
    responder.answerFile(key.c_str());
    command(32903);
    ASSERT_EQ(responder.promptsOf(Kind::FileDialog).size(), 1u);
    EXPECT_EQ(responder.promptsOf(Kind::FileDialog)[0].file.filter,
              "Wave Files (*.wav)|*.wav|AIF Files (*.aif)|*.aif||");
    EXPECT_TRUE(boxTexts(responder).empty());
    EXPECT_EQ(doc->m_strSidechainFile, CString(key.c_str()));
    EXPECT_EQ(doc->m_strLastSidechainFile, CString(key.c_str()));
    EXPECT_EQ(doc->m_strSidechainFileName, "KEY.WAV");
    EXPECT_NE(doc->m_pSidechainSndFile, nullptr);

    // Activate Sidechain is the tool bar's switch now that a file is open.
    doc->m_fInputLevelL = 0.5f;
    command(32901);
    EXPECT_TRUE(doc->m_bSidechainEnabled.load());
    EXPECT_FLOAT_EQ(doc->m_fInputLevelL.load(), 0.5f);
    command(32901);
    EXPECT_FALSE(doc->m_bSidechainEnabled.load());
    EXPECT_FLOAT_EQ(doc->m_fInputLevelL.load(), 0.0f) << "switching off clears the meters";

    // A cancelled choice keeps the file.
    responder.clear();
    command(32903);
    EXPECT_TRUE(boxTexts(responder).empty());
    EXPECT_EQ(doc->m_strSidechainFile, CString(key.c_str()));
}

TEST_F(DocumentFileCommandsTest, InstallVSTGUI4CopiesTheProgramsFolderIntoTheProjectsFolder)
{
    const fs::path app = fs::path(testRoot()) / "program";
    const fs::path projects = fs::path(testRoot()) / "projects";
    fs::create_directories(app);
    fs::create_directories(projects);
    doc->m_strAppFolder = app.c_str();
    doc->m_strProjectFolder = projects.c_str();
    const fs::path source = app / "BaseClassFiles" / "vstgui4";
    const fs::path destination = projects / "vstgui4";

    // Nothing to copy: said plainly, nothing asked.
    command(32899);
    ASSERT_EQ(promptTexts().size(), 1u);
    EXPECT_NE(promptTexts()[0].find("the VSTGUI4 folder to copy is not installed"), std::string::npos);
    EXPECT_NE(promptTexts()[0].find(source.string()), std::string::npos);
    EXPECT_EQ(prompts->prompts()[0].buttons(), MB_OK);
    EXPECT_FALSE(fs::exists(destination));

    fs::create_directories(source / "lib");
    std::ofstream(source / "vstgui.h") << "// vstgui\n";
    std::ofstream(source / "lib" / "cframe.cpp") << "// frame\n";

    // Cancel at the question: nothing copied.
    prompts->clear();
    prompts->queueAnswer(IDCANCEL);
    command(32899);
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].buttons(), MB_OKCANCEL);
    EXPECT_NE(promptTexts()[0].find("OK to install VSTGUI4?"), std::string::npos);
    EXPECT_FALSE(fs::exists(destination));

    // OK: copied, reported.
    prompts->clear();
    prompts->queueAnswer(IDOK);
    command(32899);
    EXPECT_TRUE(fs::exists(destination / "vstgui.h"));
    EXPECT_TRUE(fs::exists(destination / "lib" / "cframe.cpp"));
    ASSERT_EQ(promptTexts().size(), 2u);
    EXPECT_EQ(promptTexts()[1], "VSTGUI4 folder successfully installed to:\n\n" + destination.string());

    // A second time asks before overwriting; No leaves the folder untouched.
    std::ofstream(destination / "vstgui.h") << "// changed by the user\n";
    prompts->clear();
    prompts->queueAnswer(IDOK);
    prompts->queueAnswer(IDNO);
    command(32899);
    ASSERT_EQ(promptTexts().size(), 2u);
    EXPECT_EQ(promptTexts()[1],
              "There is already a VSTGUI4 folder in your projects directory. Do you want overwrite the folder?");
    EXPECT_EQ(prompts->prompts()[1].buttons(), MB_YESNO);
    EXPECT_EQ(readLines(destination / "vstgui.h"), (std::vector<std::string>{"// changed by the user"}));
}

// A plug-in and a module whose calls are seen, for the reset.
std::vector<std::string> g_resetCalls;

class ResetPlugIn : public CPlugIn {
public:
    bool initAfterCreate() override
    {
        g_resetCalls.push_back("plug-in: initAfterCreate");
        return true;
    }
};

class ResetModule : public CDSPFilter {
public:
    bool prepareForPlay() override
    {
        g_resetCalls.push_back("module: prepareForPlay");
        return true;
    }
};

TEST_F(DocumentFileCommandsTest, ResetCallsThePlugInsInitialisationThenPrepareForPlay)
{
    doc->OnResetPlugIn();  // no module: nothing
    auto* module = new ResetModule;
    module->setPlugIn(new ResetPlugIn);
    doc->m_pCurrentModule = module;
    g_resetCalls.clear();
    doc->OnResetPlugIn();
    EXPECT_EQ(g_resetCalls, (std::vector<std::string>{"plug-in: initAfterCreate", "module: prepareForPlay"}));
    EXPECT_EQ(doc->getGateDepth(), 0) << "the gate is open again";
    // A module without a plug-in is only prepared.
    module->deletePlugIn();
    g_resetCalls.clear();
    doc->OnResetPlugIn();
    EXPECT_EQ(g_resetCalls, (std::vector<std::string>{"module: prepareForPlay"}));
    doc->m_pCurrentModule = nullptr;
    delete module;
}

// --- Commands on a document with a recording view -------------------------------------------

class CoefficientModule : public CDSPFilter {
public:
    CString getCoefficientText(int nFormat, int nWordLength) override
    {
        m_nFormat = nFormat;
        m_nWordLength = nWordLength;
        return "b0 = 1.0";
    }
    int m_nFormat = -1;
    int m_nWordLength = -1;
};

class FormatViewLink : public RecordingViewLink {
public:
    void getCoefficientFormats(int& nFormat, int& nWordLength) override
    {
        nFormat = 2;
        nWordLength = 24;
    }
};

class DocumentViewCommandsTest : public NoAudioUiTest {};

TEST_F(DocumentViewCommandsTest, AnalyzerTellsTheViewTheSampleRateAndShowsIt)
{
    TestDocument t;
    t.doc->m_nSampleRate = 96000;
    t.doc->OnAnalyzer();
    EXPECT_FLOAT_EQ(t.view.m_fAnalyzerSampleRate, 96000.0f);
    EXPECT_EQ(t.view.m_nShownSampleRate, 96000);
    EXPECT_EQ(t.view.m_messages, (std::vector<UINT>{2051}));
    // No prototype view: nothing posted.
    t.doc->setViewLink(nullptr);
    t.doc->OnAnalyzer();
    EXPECT_EQ(t.view.m_messages.size(), 1u);
}

TEST_F(DocumentViewCommandsTest, CopyCoefficientsPassesTheViewsFormats)
{
    TestDocument t;
    FormatViewLink view;
    t.doc->setViewLink(&view);
    t.doc->OnCopyCoefficients();  // no module: nothing
    CoefficientModule module;
    t.doc->m_pCurrentModule = &module;
    t.doc->OnCopyCoefficients();
    EXPECT_EQ(module.m_nFormat, 2);
    EXPECT_EQ(module.m_nWordLength, 24);
    t.doc->m_pCurrentModule = nullptr;
}

TEST_F(DocumentViewCommandsTest, TmcModeWantsADeviceUnderTestFirst)
{
    ScopedPromptResponder prompts;
    TestDocument t;
    for (const char* none : {"None", ""}) {
        t.doc->m_strDUTDevice = none;
        t.doc->m_nTransportMode = CQuovinDoc::kModeStopped;
        t.doc->toggleTestMeasureMode();
        EXPECT_FALSE(t.doc->m_bTestMeasureMode.load());
        EXPECT_EQ(t.doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    }
    ASSERT_EQ(prompts.prompts().size(), 2u);
    EXPECT_EQ(prompts.prompts()[0].text,
              "You must first choose an audio output device to apply to the DUT in Audio/MIDI->Setup Audio Devices.");
}

}  // namespace
}  // namespace velkari::test
