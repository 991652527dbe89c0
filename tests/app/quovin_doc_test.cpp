// The document hub: the engine's start-up, the built-in and user module
// lists, plug-in loading, choosing and unloading, and the destructor's order.
#include "app/quovin_doc.h"

#include "audio/host/plugin_loader.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/engine/impulse_response_files.h"
#include "audio/host/wave_file.h"
#include "modules/impulse_convolver.h"
#include "modules/oscillator.h"
#include "platform/prompt.h"
#include "quovin_doc_fixture.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// What an update handler decided for one item.
struct RecordingCmdUI : CCmdUI {
    explicit RecordingCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override { m_bEnabled = bOn != FALSE; }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    bool m_bEnabled = false;
    int m_nCheck = 0;
};

// Writes an empty 16-bit stereo 44.1 kHz WAV file at each path.
void writeEmptyWaves(std::initializer_list<fs::path> paths)
{
    for (const fs::path& p : paths) {
        cqzWave wave;
        wave.setFormat(2, 44100, 16);
        wave.save(p.c_str());
    }
}

class QuovinDocTest : public ::testing::Test {
protected:
    void SetUp() override { useNoAudioServer(); }
};

TEST_F(QuovinDocTest, FirstStartCreatesTheDataFolderItsSubFoldersAndTheSettings)
{
    ASSERT_FALSE(fs::exists(dataFolder()));
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());

    for (const char* sub : {"Skin", "IR1024", "AudioFiles", "VSTFiles", "VelkariProjects", "PlugIns", "AU Templates",
                            "VST Templates", "VST Templates/VST3", "VST Ported Projects", "AU Ported Projects"})
        EXPECT_TRUE(fs::is_directory(dataFolder() / sub)) << sub;
    // The installed stock objects and module-definition file are copied in.
    for (const char* file : {"StockObjects/FFT.h", "StockObjects/FFT.cpp", "VSTFiles/vst3plug.def"})
        EXPECT_TRUE(fs::is_regular_file(dataFolder() / file)) << file;

    // The file holds the constructor's defaults, in table order.
    const std::vector<std::string> lines = readLines(dataFolder() / "zuvovu.log");
    ASSERT_EQ(lines.size(), 75u);
    CSettingsFile defaults(dataFolder().c_str());
    for (int line = 1; line <= 75; ++line)
        EXPECT_EQ(lines[line - 1], defaults.getSettingsLine(line).str()) << "line " << line;

    // The splash is shown before the modules are built and closed after.
    EXPECT_EQ(doc.app.m_events,
              (std::vector<std::string>{"start splash with 0 modules", "close splash with 9 modules"}));
    EXPECT_EQ(g_hVSTGUIModuleInstance, &doc.app);
    EXPECT_TRUE(doc->m_Gate.isOpen());
    ASSERT_NE(doc->m_pOscillator, nullptr);
    EXPECT_GT(doc->m_pOscillator->m_Controls.GetCount(), 0) << "the oscillator is initialised";
}

TEST_F(QuovinDocTest, WithoutAnyAudioDeviceStartUpSaysSoAndGoesOn)
{
    // Honest only where PortAudio really lists nothing without a JACK server.
    ASSERT_EQ(Pa_Initialize(), paNoError);
    const int nDevices = Pa_GetDeviceCount();
    Pa_Terminate();
    if (nDevices > 0)
        GTEST_SKIP() << "this machine lists " << nDevices << " audio devices without a JACK server";

    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(promptTexts(prompts), (std::vector<std::string>{"No audio input or output device found!"}));
    EXPECT_EQ(doc->m_nInputDevice, -1);
    EXPECT_EQ(doc->m_nOutputDevice, -1);
    EXPECT_EQ(doc->m_nDUTDevice, -1);
    EXPECT_EQ(doc->m_strInputDevice, "None");
    EXPECT_EQ(doc->m_strOutputDevice, "None");
    EXPECT_EQ(doc->m_strDUTDevice, "None");
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9) << "start-up went on";
}

TEST_F(QuovinDocTest, BuiltInListHoldsTheNineModulesInMenuOrder)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());

    CStringArray names;
    doc->getModuleMenuNames(names);
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        got.push_back(names.GetAt(i).str());
    EXPECT_EQ(got, (std::vector<std::string>{"MultiFilter", "StereoDelay", "HP/LPFilter", "AllpassFilter",
                                             "SmoothingFilter", "Linkwitz-Riley Filter", "Ten Band EQ + shelving",
                                             "ImpulseConvolver1024", "FIR Rezizido"}));
    EXPECT_EQ(doc->m_BuiltInModules.getAt(7), doc->m_pImpulseConvolverModule);
    EXPECT_EQ(doc->m_BuiltInModules.getAt(8), doc->m_pFIRDesignerModule);
    for (int i : {7, 8}) {
        CDSPFilter* pWrapper = doc->m_BuiltInModules.getAt(i);
        EXPECT_TRUE(pWrapper->IsKindOf(RUNTIME_CLASS(CUserDSPFilter)));
        EXPECT_NE(pWrapper->getPlugIn(), nullptr);
        EXPECT_EQ(pWrapper->m_hParentDLL, nullptr) << "built into the program";
    }
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
}

TEST_F(QuovinDocTest, StartUpLoadsTheFirstImpulseResponseOfTheFolderIntoTheConvolver)
{
    // Two responses of 1024 values per channel in the folder (the first in
    // name order wins), or none.
    std::vector<float> hall(1024, 0.0f), room(1024, 0.0f);
    const float hallStart[4] = {0.5f, -0.25f, 0.125f, 0.0625f};
    std::copy(std::begin(hallStart), std::end(hallStart), hall.begin());
    std::fill(room.begin(), room.begin() + 8, 0.75f);
    struct Case {
        bool withFiles;
        std::vector<float> taps;  // the first taps the convolver runs on; the rest are 0
    };
    for (const Case& c : {Case{true, {0.5f, -0.25f, 0.125f, 0.0625f}}, Case{false, {1.0f}}}) {
        SCOPED_TRACE(c.withFiles ? "with .sir files" : "without");
        const fs::path folder = dataFolder() / "IR1024";
        fs::remove_all(folder);
        if (c.withFiles) {
            fs::create_directories(folder);
            CImpulseResponseFiles files;
            for (auto [name, values] : {std::pair{"room.sir", &room}, std::pair{"hall.sir", &hall}}) {
                std::ofstream out(folder / name, std::ios::binary);
                out << files.saveImpulseResponse("unused", false, values->data(), values->data(), 1024).GetString();
            }
        }
        ScopedPromptResponder prompts;
        TestDocument doc;
        ASSERT_TRUE(doc->OnNewDocument());
        EXPECT_TRUE(promptTexts(prompts).size() <= 1u) << "at most the word on the missing sound card";
        auto* convolver = dynamic_cast<CImpulseConvolver*>(doc->m_pImpulseConvolverModule->getPlugIn());
        ASSERT_NE(convolver, nullptr);
        for (int k = 0; k < 1024; ++k) {
            const float expected = k < static_cast<int>(c.taps.size()) ? c.taps[static_cast<size_t>(k)] : 0.0f;
            ASSERT_FLOAT_EQ(convolver->m_h_Left[k], expected) << k;
        }
        // The convolver runs on them: an impulse gives the taps back.
        convolver->prepareForPlay();
        for (int n = 0; n < 4; ++n) {
            float in[2] = {n == 0 ? 1.0f : 0.0f, 0.0f};
            float out[2] = {};
            convolver->processAudioFrame(in, out, 2, 2);
            const float expected = n < static_cast<int>(c.taps.size()) ? c.taps[static_cast<size_t>(n)] : 0.0f;
            EXPECT_FLOAT_EQ(out[0], expected) << n;
        }
        // Every response got its WAV twin.
        EXPECT_EQ(fs::exists(folder / "hall.wav"), c.withFiles);
        EXPECT_EQ(fs::exists(folder / "room.wav"), c.withFiles);
    }
}

TEST_F(QuovinDocTest, StartUpScansThePlugInsFolder)
{
    installPlugIn("VelkariTestHost");
    installPlugIn("VelkariTestHostOld");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    CStringArray names;
    doc->getPlugInMenuNames(names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names.GetAt(0), "VelkariTestHost");
    EXPECT_FALSE(isLibraryLoaded(dataFolder() / "PlugIns" / "VelkariTestHostOld.so"));
    EXPECT_NE(std::find(doc.view.m_status.begin(), doc.view.m_status.end(), "getAPIVersion: found"),
              doc.view.m_status.end());
}

TEST_F(QuovinDocTest, ReadsExistingSettingsAndRewritesThemComplete)
{
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / "zuvovu.log", std::ios::binary) << "4098\r\n/my/projects\r\n";
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_strProjectFolder, "/my/projects");
    const std::vector<std::string> lines = readLines(dataFolder() / "zuvovu.log");
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[1], "/my/projects");
}

TEST_F(QuovinDocTest, DataFolderThatCannotBeCreatedIsReportedOnceAndNothingIsWrittenElsewhere)
{
    // The data root is a file: no folder can be made under it.
    const fs::path blocker = fs::path(testRoot()) / "blocker";
    std::ofstream(blocker) << "a file";
    setenv("APPDATA", blocker.c_str(), 1);
    const fs::path work = fs::current_path();

    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument()) << "the engine still starts";
    int nFolderMessages = 0;
    for (const std::string& text : promptTexts(prompts))
        nFolderMessages += text.find("could not create its data folder") != std::string::npos;
    EXPECT_EQ(nFolderMessages, 1);
    EXPECT_FALSE(doc->writeSettingsFile());
    EXPECT_FALSE(doc->isDataFolderAvailable());
    EXPECT_TRUE(fs::is_empty(work)) << "nothing lands in the working folder";
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9);
    EXPECT_EQ(doc->m_UserPlugIns.GetCount(), 0);
}

TEST_F(QuovinDocTest, OpeningAFileAtStartUpStillStartsTheEngine)
{
    fs::create_directories(fs::path(testRoot()) / "audio");
    const fs::path wav = fs::path(testRoot()) / "audio" / "tone.wav";
    {
        cqzWave wave;
        wave.setFormat(1, 48000, 24);
        wave.setData(new BYTE[30](), 10, false);
        wave.save(wav.c_str());
    }
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnOpenDocument(wav.c_str()));
    EXPECT_TRUE(doc->isEngineStarted());
    EXPECT_TRUE(fs::exists(dataFolder() / "zuvovu.log"));
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9);
    EXPECT_EQ(doc->m_strAudioFile, wav.string());
    EXPECT_EQ(doc->m_strAudioFileName, "tone.wav");
    EXPECT_EQ(doc->m_nSampleRate, 48000);
    EXPECT_EQ(doc->m_nChannels, 1);
    // The engine reads every file as floats: the material is taken as 16 bits.
    EXPECT_EQ(doc->m_nBitDepth, 16);
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);
    EXPECT_FALSE(doc->m_bTransportDisabled);
}

TEST_F(QuovinDocTest, OpeningAFileWithNoAudioFileYetTakesTheDefaultAudioFile)
{
    const fs::path chosen = fs::path(testRoot()) / "opened.wav";
    const fs::path fallback = fs::path(testRoot()) / "default.wav";
    writeEmptyWaves({chosen, fallback});
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->m_strDefaultAudioFile = fallback.c_str();
    ASSERT_TRUE(doc->OnOpenDocument(chosen.c_str()));
    EXPECT_EQ(doc->m_strAudioFile, fallback.string());
    ASSERT_TRUE(doc->OnOpenDocument(chosen.c_str()));
    EXPECT_EQ(doc->m_strAudioFile, chosen.string()) << "once a file was chosen, the opened one is taken";
}

TEST_F(QuovinDocTest, OpenLastAudioFileOpensTheDefaultOnlyWhenNoneIsOpenAndItExists)
{
    const fs::path fallback = fs::path(testRoot()) / "last.wav";
    const fs::path other = fs::path(testRoot()) / "other.wav";
    writeEmptyWaves({fallback, other});
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    struct Case { const char* current; std::string setting; std::string opened; };
    const Case cases[] = {
        {"", (fs::path(testRoot()) / "missing.wav").string(), ""},
        {"", "", ""},
        {"", fallback.string(), fallback.string()},
    };
    for (const Case& c : cases) {
        doc->m_strAudioFile = c.current;
        doc->m_strDefaultAudioFile = c.setting.c_str();
        doc->openLastAudioFile();
        EXPECT_EQ(doc->m_strAudioFile, c.opened.c_str()) << c.setting;
    }
    // A file already open stays.
    ASSERT_TRUE(doc->OnOpenDocument(other.c_str()));
    doc->m_strDefaultAudioFile = fallback.c_str();
    doc->openLastAudioFile();
    EXPECT_EQ(doc->m_strAudioFile, other.string());
}

TEST_F(QuovinDocTest, AFileThatCannotBePlayedIsRefusedWhenOpenedAndThePreviousFileStays)
{
    const fs::path good = fs::path(testRoot()) / "good.wav";
    writeEmptyWaves({good});
    const std::string unreadable =
        "Failed to open this audio File; incompatible type or corrupt file. Velkari currently supports .WAV and .AIF "
        "file types.";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const std::string truncated("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    const Case cases[] = {
        {"empty.wav", "", unreadable},
        {"text.wav", "These are not the samples you are looking for.\n", unreadable},
        {"truncated.wav", truncated, unreadable},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    {
        // Three channels: a sound libsndfile reads, which the engine cannot play.
        const fs::path three = fs::path(testRoot()) / "three.wav";
        cqzWave wave;
        wave.setFormat(3, 44100, 16);
        std::vector<BYTE> frames(6 * 10, 0);
        wave.setData(frames.data(), 10, true);
        wave.save(three.c_str());
        std::ifstream in(three, std::ios::binary);
        all.push_back({"three.wav", std::string(std::istreambuf_iterator<char>(in), {}),
                       "Velkari currently supports MONO and STEREO files only. This is a 3 channel file. Can not "
                       "continue."});
    }

    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_TRUE(doc->OnOpenDocument(good.c_str()));
    ASSERT_EQ(doc->m_strAudioFile, good.string());
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        const fs::path bad = fs::path(testRoot()) / c.name;
        std::ofstream(bad, std::ios::binary) << c.bytes;
        for (bool byDocument : {true, false}) {
            prompts.clear();
            if (byDocument)
                EXPECT_FALSE(doc->OnOpenDocument(bad.c_str()));
            else
                EXPECT_FALSE(doc->setAudioFile(bad.c_str(), false));
            ASSERT_EQ(prompts.prompts().size(), 1u);
            EXPECT_EQ(prompts.prompts()[0].text.str(), c.message);
            EXPECT_EQ(doc->m_strAudioFile, good.string()) << "the previous file stays";
            EXPECT_EQ(doc->m_strLastAudioFile, good.string());
            EXPECT_EQ(doc->m_strAudioFileName, "good.wav");
            EXPECT_EQ(doc->m_nChannels, 2);
            EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);
        }
    }
    // A file that went bad after it was chosen is refused at Play, once.
    const fs::path spoiled = fs::path(testRoot()) / "spoiled.wav";
    writeEmptyWaves({spoiled});
    ASSERT_TRUE(doc->setAudioFile(spoiled.c_str(), false));
    std::ofstream(spoiled, std::ios::binary | std::ios::trunc) << "spoiled";
    prompts.clear();
    doc->OnPlay();
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str(), unreadable);
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);
}

TEST_F(QuovinDocTest, StatusLinesWrittenBeforeTheViewIsThereWaitForIt)
{
    fs::create_directories(dataFolder());
    {
        CSettingsFile saved(dataFolder().c_str());
        ASSERT_TRUE(saved.writeSettingsFile());
    }
    std::vector<std::string> lines = readLines(dataFolder() / "zuvovu.log");
    ASSERT_EQ(lines.size(), 75u);
    lines[9] = "-1";
    {
        std::ofstream out(dataFolder() / "zuvovu.log", std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\r\n";
    }
    ScopedPromptResponder prompts;
    TestDocument doc;
    doc->setViewLink(nullptr);
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_uFramesPerBuffer, 64u);
    EXPECT_TRUE(doc.view.m_status.empty());

    doc->deliverPendingStatusText(&doc.view);
    ASSERT_EQ(doc.view.m_status.size(), 1u);
    EXPECT_EQ(doc.view.m_status[0],
              "The settings file \"zuvovu.log\" held values that cannot be used; these lines now hold their defaults: "
              "10 (frames per buffer).");
    doc->deliverPendingStatusText(&doc.view);
    EXPECT_EQ(doc.view.m_status.size(), 1u) << "told once";

    // Once the view has been seen, lines while no view is active are not kept.
    doc->addStatusText("while another view is active");
    doc->setViewLink(&doc.view);
    doc->addStatusText("back");
    EXPECT_EQ(doc.view.m_status.back(), "back");
    EXPECT_EQ(doc.view.m_status.size(), 2u);
}

TEST_F(QuovinDocTest, DestructorDeletesEachPlugInObjectBeforeFreeingItsLibrary)
{
    const fs::path log = fs::path(testRoot()) / "lifetime.log";
    setenv("VELKARI_TEST_PLUGIN_LOG", log.c_str(), 1);
    installPlugIn("VelkariTestHost");
    {
        ScopedPromptResponder prompts;
        TestDocument doc;
        ASSERT_TRUE(doc->OnNewDocument());
        ASSERT_EQ(doc->m_UserPlugIns.GetCount(), 1);
        // A plug-in of no list (loaded from elsewhere) is the current module.
        ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHostDupB").c_str()), nullptr);
        ASSERT_TRUE(std::ifstream(log).peek() == std::ifstream::traits_type::eof()) << "nothing went before the end";
    }
    unsetenv("VELKARI_TEST_PLUGIN_LOG");
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"object VelkariTestHost", "library VelkariTestHost",
                                                        "object VelkariTestHostDup", "library VelkariTestHostDup"}));
    EXPECT_FALSE(isLibraryLoaded(dataFolder() / "PlugIns" / "VelkariTestHost.so"));
}

TEST_F(QuovinDocTest, LoadingRefusesBadModulesWithTheirMessagesAndKeepsTheCurrentModule)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->setChosenModule(0);
    doc->OnChooseModule();
    CDSPFilter* pBefore = doc->m_pCurrentModule;
    ASSERT_NE(pBefore, nullptr);
    prompts.clear();

    const fs::path text = fs::path(testRoot()) / "Text.so";
    std::ofstream(text) << "not a library";
    struct Case {
        std::string path;
        std::vector<std::string> messages;
    };
    const std::string missing = (fs::path(testRoot()) / "Missing.so").string();
    const std::string question = kContractVersionQuestion;
    const std::vector<Case> cases = {
        {missing, {"Path not found for the DLL: " + missing}},
        // The loader's reason follows after a blank; it begins with the file.
        {text.string(), {"Error loading DLL " + text.string() + ": "}},
        {testPlugInPath("VelkariTestHostNoCreate"),
         {"Error getting DLL function pointer", "Could not create the Plug In object."}},
        {testPlugInPath("VelkariTestHostOld"), {question}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        prompts.clear();
        EXPECT_EQ(doc->loadPlugIn(c.path.c_str(), true), nullptr);
        std::vector<std::string> texts = promptTexts(prompts);
        if (c.path == text.string() && texts.size() == 1 && texts[0].size() > c.messages[0].size())
            texts[0].resize(c.messages[0].size());  // the reason's own words are the loader's
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(doc->m_pCurrentModule, pBefore);
        EXPECT_EQ(doc->m_hPlugInDLL, nullptr);
        EXPECT_TRUE(doc->m_Gate.isOpen());
        EXPECT_FALSE(isLibraryLoaded(c.path)) << "a refused module is released";
    }
    // The contract question: Yes asks for a rebuild, No does not.
    doc.view.m_rebuild.clear();
    prompts.queueAnswer(IDYES);
    prompts.queueAnswer(IDNO);
    doc->loadPlugIn(testPlugInPath("VelkariTestHostOld").c_str(), true);
    doc->loadPlugIn(testPlugInPath("VelkariTestHostOld").c_str(), true);
    EXPECT_EQ(doc.view.m_rebuild, (std::vector<bool>{true, false}));
    EXPECT_EQ(prompts.prompts().back().buttons(), MB_YESNO);
}

TEST_F(QuovinDocTest, LoadAndUnloadAPlugIn)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    prompts.clear();
    const std::string path = testPlugInPath("VelkariTestHost");
    CUserDSPFilter* pWrapper = doc->loadRemotePlugIn(path.c_str());
    ASSERT_NE(pWrapper, nullptr);
    EXPECT_EQ(doc->m_pCurrentModule, pWrapper);
    EXPECT_EQ(doc.view.m_pAttached, pWrapper);
    EXPECT_EQ(pWrapper->m_Controls.GetCount(), 1);
    EXPECT_EQ(pWrapper->getPlugIn()->m_hParentWnd, doc.view.getViewWindow());
    EXPECT_TRUE(doc->m_bUserPlugInLoaded);
    EXPECT_EQ(g_hCurrentPlugInModule, pWrapper->m_hParentDLL);
    EXPECT_EQ(doc->getMainWindowTitle(), "VelkariTestHost");
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_TRUE(prompts.prompts().empty());

    EXPECT_TRUE(doc->unloadPlugIn(false));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc.view.m_pAttached, nullptr);
    EXPECT_FALSE(doc->m_bUserPlugInLoaded);
    EXPECT_EQ(g_hCurrentPlugInModule, nullptr);
    EXPECT_EQ(doc->getMainWindowTitle(), "Velkari(tm)");
    EXPECT_FALSE(isLibraryLoaded(path));

    // The remote-load command takes plug-in files only.
    EXPECT_EQ(doc->loadRemotePlugIn((path + ".txt").c_str()), nullptr);
    EXPECT_EQ(promptTexts(prompts), (std::vector<std::string>{"Not a .DLL file."}));
}

TEST_F(QuovinDocTest, LoadingASecondPlugInReleasesTheFirst)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    prompts.clear();
    ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str()), nullptr);
    ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHostDupA").c_str()), nullptr);
    EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestHost")));
    EXPECT_TRUE(doc->unloadPlugIn(true));
    EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestHostDupA")));

    // The same file twice: one library, released with the last of them.
    ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str()), nullptr);
    ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str()), nullptr);
    EXPECT_TRUE(isLibraryLoaded(testPlugInPath("VelkariTestHost")));
    EXPECT_TRUE(doc->unloadPlugIn(false));
    EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestHost")));
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(QuovinDocTest, ChoosingFromTheMenusReleasesALoadedPlugInOfNoList)
{
    installPlugIn("VelkariTestHostDupA");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    prompts.clear();
    for (bool bPlugInsMenu : {true, false}) {
        SCOPED_TRACE(bPlugInsMenu ? "plug-ins menu" : "modules menu");
        ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str()), nullptr);
        if (bPlugInsMenu) {
            doc->setChosenPlugIn(0);
            doc->OnChooseUserPlugIn();
        } else {
            doc->setChosenModule(3);
            doc->OnChooseModule();
        }
        EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestHost")));
        EXPECT_EQ(doc->m_hPlugInDLL, nullptr) << "no handle of a freed library is kept";
    }
    // A module of a list is current now: nothing of the remote plug-in is left to unload.
    EXPECT_FALSE(doc->unloadPlugIn(false));
    EXPECT_EQ(promptTexts(prompts), (std::vector<std::string>{"Error un-loading DLL"}));
}

TEST_F(QuovinDocTest, UnloadingABuiltInModuleSaysSoAndLeavesNoCurrentModule)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->setChosenModule(1);
    doc->OnChooseModule();
    prompts.clear();
    ASSERT_EQ(doc->m_pCurrentModule, doc->m_BuiltInModules.getAt(1));
    EXPECT_FALSE(doc->unloadPlugIn(false));
    EXPECT_EQ(promptTexts(prompts), (std::vector<std::string>{"Error un-loading DLL"}));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9) << "the module stays in its list";
    prompts.clear();
    doc->setChosenModule(1);
    doc->OnChooseModule();
    EXPECT_FALSE(doc->unloadPlugIn(true));
    EXPECT_TRUE(prompts.prompts().empty()) << "quiet";
}

TEST_F(QuovinDocTest, ChoosingModulesFromTheMenu)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->setChosenModule(-1);
    doc->OnChooseModule();
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);

    // Every entry of the modules menu is command 999; the position picked tells them apart.
    doc->setChosenModule(2);
    EXPECT_TRUE(doc->OnCmdMsg(CQuovinDoc::kChooseModuleCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(doc->m_pCurrentModule, doc->m_BuiltInModules.getAt(2));

    doc->setChosenModule(0);
    doc->OnChooseModule();
    CDSPFilter* pEQ = doc->m_BuiltInModules.getAt(0);
    ASSERT_EQ(doc->m_pCurrentModule, pEQ);
    const INT_PTR nControls = pEQ->m_Controls.GetCount();
    EXPECT_GT(nControls, 0);
    EXPECT_EQ(doc->GetTitle(), "MultiFilter");
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);

    // The same module again: its controls are built afresh, nothing more.
    const int nAttachBefore = doc.view.m_nAttachCount;
    doc->OnChooseModule();
    EXPECT_EQ(doc->m_pCurrentModule, pEQ);
    EXPECT_EQ(pEQ->m_Controls.GetCount(), nControls);
    EXPECT_EQ(doc.view.m_nAttachCount, nAttachBefore + 1);
    EXPECT_NE(std::find(doc.view.m_status.begin(), doc.view.m_status.end(), "pPlugIn->init()"),
              doc.view.m_status.end());

    // The built-in plug-ins hand their data to the analyzer.
    doc.view.m_handOvers.clear();
    doc.view.m_messages.clear();
    doc->setChosenModule(7);
    doc->OnChooseModule();
    doc->setChosenModule(8);
    doc->OnChooseModule();
    EXPECT_EQ(doc.view.m_handOvers, (std::vector<std::string>{"convolver", "FIR designer"}));
    EXPECT_EQ(std::count(doc.view.m_messages.begin(), doc.view.m_messages.end(), 2051u), 2);
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_EQ(doc->getGateDepth(), 0);
}

TEST_F(QuovinDocTest, ChoosingAReleasedPlugInLoadsItAgainOrSaysItIsGone)
{
    const fs::path installed = installPlugIn("VelkariTestHost");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(doc->m_UserPlugIns.GetCount(), 1);
    prompts.clear();

    doc->setChosenPlugIn(0);
    doc->OnChooseUserPlugIn();
    CDSPFilter* pScanned = doc->m_UserPlugIns.getAt(0);
    EXPECT_EQ(doc->m_pCurrentModule, pScanned);
    EXPECT_EQ(pScanned->m_Controls.GetCount(), 1);
    EXPECT_TRUE(doc->m_bUserPlugInLoaded);

    // A built-in module puts the plug-in aside: its module is released.
    doc->setChosenModule(0);
    doc->OnChooseModule();
    EXPECT_EQ(pScanned->getPlugIn(), nullptr);
    EXPECT_EQ(pScanned->m_hParentDLL, nullptr);
    EXPECT_EQ(pScanned->m_sFilterName, "VelkariTestHost") << "a released wrapper keeps its name";
    EXPECT_FALSE(isLibraryLoaded(installed));

    // Chosen again, it is loaded from the plug-ins folder into a new wrapper.
    doc->OnChooseUserPlugIn();
    CDSPFilter* pReloaded = doc->m_UserPlugIns.getAt(0);
    ASSERT_NE(pReloaded, nullptr);
    EXPECT_EQ(doc->m_pCurrentModule, pReloaded);
    EXPECT_NE(pReloaded->getPlugIn(), nullptr);
    EXPECT_TRUE(isLibraryLoaded(installed));
    EXPECT_EQ(doc->m_UserPlugIns.GetCount(), 1);
    EXPECT_TRUE(prompts.prompts().empty());

    // Released once more and its file deleted: it is no longer available.
    doc->OnChooseModule();
    fs::remove(installed);
    doc->OnChooseUserPlugIn();
    EXPECT_EQ(promptTexts(prompts),
              (std::vector<std::string>{"Path not found for the DLL: " + installed.string(),
                                        "This Plug-In is no longer available. Did you re-compile it with errors?"}));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_TRUE(doc->m_Gate.isOpen());
}

TEST_F(QuovinDocTest, UnloadFromThePlugInMenuResetsTheRackAndKeepsThePlugInListed)
{
    installPlugIn("VelkariTestHost");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    prompts.clear();
    doc->setChosenPlugIn(0);
    doc->OnChooseUserPlugIn();
    CDSPFilter* pLoaded = doc->m_pCurrentModule;
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_TRUE(doc->m_bUserPlugInLoaded);
    doc.view.m_rackResets.clear();

    RecordingCmdUI unload(32827);
    doc->OnUpdatePlugInUnload(&unload);
    EXPECT_TRUE(unload.m_bEnabled);

    doc->OnPlugInUnload();
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_FALSE(doc->m_bUserPlugInLoaded);
    EXPECT_EQ(doc.view.m_rackResets, std::vector<bool>{true});
    EXPECT_EQ(doc.view.m_pAttached, nullptr) << "the view lets the module go";
    EXPECT_EQ(doc->getMainWindowTitle(), "Velkari(tm)");
    EXPECT_EQ(doc->m_UserPlugIns.getAt(0), pLoaded) << "the wrapper stays in the list, with its plug-in";
    EXPECT_NE(pLoaded->getPlugIn(), nullptr);
    EXPECT_TRUE(doc->m_Gate.isOpen());

    // Nothing loaded: the command is off and does nothing more.
    doc->OnUpdatePlugInUnload(&unload);
    EXPECT_FALSE(unload.m_bEnabled);
    doc->OnPlugInUnload();
    EXPECT_EQ(doc.view.m_rackResets.size(), 1u);

    // Without an open project there is no project plug-in to load or reset.
    RecordingCmdUI load(32845);
    doc->OnUpdatePlugInLoad(&load);
    EXPECT_FALSE(load.m_bEnabled);
    EXPECT_EQ(load.m_nCheck, 0);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(QuovinDocTest, ClearProjectLetsTheCurrentModuleGoAfterTheRack)
{
    installPlugIn("VelkariTestHost");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    prompts.clear();
    doc->OnClearProject();
    EXPECT_TRUE(doc.view.m_rackResets.empty()) << "no current module: nothing to clear";

    doc->setChosenPlugIn(0);
    doc->OnChooseUserPlugIn();
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    doc.view.m_rackResets.clear();
    doc->OnClearProject();
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc.view.m_rackResets, std::vector<bool>{true}) << "the rack drops its bindings before the controls go";
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(QuovinDocTest, UnloadByNameReleasesTheScannedModule)
{
    const fs::path installed = installPlugIn("VelkariTestHost");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_FALSE(doc->unloadPlugInByName("NoSuchPlugIn"));
    EXPECT_TRUE(doc->unloadPlugInByName("VelkariTestHost"));
    EXPECT_EQ(doc.view.m_status.back(), "VelkariTestHost: Unloaded");
    EXPECT_FALSE(isLibraryLoaded(installed));
    EXPECT_EQ(doc->m_UserPlugIns.GetCount(), 1) << "the released wrapper stays in the list";
}

TEST_F(QuovinDocTest, SmallOperations)
{
    TestDocument doc;
    // Test buffers (the engine's measurement): one full-scale stereo frame,
    // and a step after the first frame.
    const float* pImpulseTest = doc->m_Engine.measurement().getImpulseTest();
    const float* pStepTest = doc->m_Engine.measurement().getStepTest();
    EXPECT_EQ(pImpulseTest[0], 32767.0f);
    EXPECT_EQ(pImpulseTest[1], 32767.0f);
    EXPECT_EQ(pImpulseTest[2], 0.0f);
    EXPECT_EQ(pStepTest[1], 0.0f);
    EXPECT_EQ(pStepTest[2], 32767.0f);
    EXPECT_EQ(pStepTest[2047], 32767.0f);

    const float src[] = {0.5f, 1.5f, -2.0f, -1.0f};
    float dst[4];
    EXPECT_TRUE(floatToSampleScale(src, dst, 4, true));
    EXPECT_EQ(std::vector<float>(dst, dst + 4), (std::vector<float>{16384.0f, 32768.0f, -32768.0f, -32768.0f}));
    floatToSampleScale(src, dst, 4, false);
    EXPECT_EQ(dst[1], 49152.0f);

    doc->storeViewGUIFlags();
    EXPECT_TRUE(doc->m_bGraphOptionA);
    EXPECT_FALSE(doc->m_bGraphOptionB);
    EXPECT_TRUE(doc->m_bWhiteScope);

    doc->m_fOutputLevelL = 0.7f;
    doc->resetMeterLevels();
    EXPECT_EQ(doc->m_fOutputLevelL.load(), 0.0f);
}

TEST_F(QuovinDocTest, ClosingStopsTheEngineAndLetsPortAudioGo)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_TRUE(doc->isPortAudioInitialized());
    doc->m_bBypass = false;
    doc->OnCloseDocument();
    EXPECT_TRUE(doc->m_bBypass);
    EXPECT_FALSE(doc->isPortAudioInitialized());
    EXPECT_EQ(Pa_GetDeviceCount(), paNotInitialized);
}

TEST_F(QuovinDocTest, SetLastProjectRewritesTheSettings)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->setLastProject("/projects/Gain/Gain.prj");
    EXPECT_EQ(readLines(dataFolder() / "zuvovu.log")[62], "/projects/Gain/Gain.prj");
}

TEST_F(QuovinDocTest, ImpulseResponseTextGetsItsWaveTwinAtStartUp)
{
    const fs::path folder = dataFolder() / "IR1024";
    fs::create_directories(folder);
    std::string text = "// h(n) Impulse Response\n// Length = 1024\nm_nIRLength = 1024;\n";
    text += "\tm_h_Left[0] = 0.5;\n\tm_h_Left[1] = -0.25;\n\tm_h_Right[0] = 1.0;\n";
    std::ofstream(folder / "room.sir") << text;
    std::ofstream(folder / "other.sir") << "nothing of ours";
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());

    EXPECT_EQ(promptTexts(prompts).back(), "Not a Velkari Impulse Response!");
    std::unique_ptr<CStringArray> sirFiles(doc->listImpulseResponseFiles(false));
    ASSERT_NE(sirFiles, nullptr);
    EXPECT_EQ(sirFiles->GetSize(), 2);
    std::unique_ptr<CStringArray> waveFiles(doc->listWaveFiles());
    ASSERT_NE(waveFiles, nullptr);
    ASSERT_EQ(waveFiles->GetSize(), 1);
    EXPECT_EQ(waveFiles->GetAt(0), "room.wav");
    EXPECT_FALSE(fs::exists(folder / "other.wav")) << "no twin for a file that is not an impulse response";
    ASSERT_TRUE(fs::exists(folder / "room.wav"));
    cqzWave wave;
    wave.load((folder / "room.wav").c_str());
    ASSERT_EQ(wave.getFrameCount(), 1024u);
    const auto* samples = reinterpret_cast<const std::int16_t*>(wave.getData());
    EXPECT_EQ(samples[0], 16384);   // left[0]
    EXPECT_EQ(samples[2], -8192);   // left[1]
    // Values fill the left channel first, whatever their names say; 1.0
    // does not fit 16 bits and is held at the limit.
    EXPECT_EQ(samples[4], 32767);
    EXPECT_EQ(samples[1], 0);
    EXPECT_EQ(samples[6], 0);
}

}  // namespace
}  // namespace velkari::test
