// The document as its engine's host and gate, without an audio device: the
// engine's reports reach the prototype view, its closings of the gate are
// sections of the document's, the transport commands are in the document's
// message map, and "Process into WAV file" asks through the Save dialog.
#include "app/quovin_doc.h"

#include "platform/ui/cmd_target.h"
#include "platform/ui/message_map.h"
#include "platform/ui/ui_prompts.h"
#include "quovin_doc_fixture.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkari::test {
namespace {

class QuovinDocHostTest : public ::testing::Test {
protected:
    void SetUp() override { useNoAudioServer(); }
};

// A command-update record for the document's update handlers.
class StateCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
    void SetCheck(int nCheck) override { checked = nCheck != 0; }
    bool enabled = false;
    bool checked = false;
};

StateCmdUI updateOf(CQuovinDoc* doc, UINT nID)
{
    StateCmdUI ui;
    ui.m_nID = nID;
    ui.enabled = true;
    EXPECT_TRUE(doc->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << nID;
    return ui;
}

TEST_F(QuovinDocHostTest, TheEnginesReportsReachThePrototypeView)
{
    TestDocument doc;
    IEngineHost& host = doc->m_Engine.host();
    ASSERT_EQ(&host, static_cast<IEngineHost*>(doc.doc)) << "the document is the engine's host";

    host.writeStatusText("Entering Processing Loop: wave file");
    ASSERT_FALSE(doc.view.m_status.empty());
    EXPECT_EQ(doc.view.m_status.back(), "Entering Processing Loop: wave file");

    host.formatChanged(24, 96000, 1);
    EXPECT_EQ(doc.view.m_nShownSampleRate, 96000);
    EXPECT_EQ(doc.view.m_fAnalyzerSampleRate, 96000.0f);

    host.audioFileChosen("a.wav", "/audio/a.wav");
    EXPECT_EQ(doc.view.m_audioFiles, std::vector<std::string>{"a.wav | /audio/a.wav"});

    host.transportChanged();
    host.resetAnalyzerButtons();
    host.clearAllMeters();
    host.resetIOMeters();
    EXPECT_EQ(doc.view.m_nTransportChanges, 1);
    EXPECT_EQ(doc.view.m_nAnalyzerButtonResets, 1);
    EXPECT_EQ(doc.view.m_nMeterClears, 1);
    EXPECT_EQ(doc.view.m_nIOMeterResets, 1);

    // On the UI thread the view's private messages take the view's path.
    host.postToView(CAudioEngine::kViewShowOscillator, 0, 0);
    EXPECT_EQ(doc.view.m_messages, std::vector<UINT>{CAudioEngine::kViewShowOscillator});

    // With no prototype view active, nothing is reported and nothing breaks.
    doc->setViewLink(nullptr);
    host.writeStatusText("lost");
    host.formatChanged(16, 44100, 2);
    host.postToView(CAudioEngine::kViewHideOscillator, 0, 0);
    EXPECT_EQ(doc.view.m_status.back(), "Entering Processing Loop: wave file");
    EXPECT_EQ(doc.view.m_nShownSampleRate, 96000);
    EXPECT_EQ(doc.view.m_messages.size(), 1u);
}

TEST_F(QuovinDocHostTest, TheEnginesGateClosingsAreSectionsOfTheDocuments)
{
    ScopedUiResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_TRUE(doc->m_Gate.isCreated());
    CDSPFilter* pModule = doc->m_BuiltInModules.getAt(1);

    // Inside a section of the document, the engine's closing leaves the gate closed.
    ASSERT_TRUE(doc->enterGate());
    EXPECT_FALSE(doc->m_Gate.isOpen());
    EXPECT_TRUE(doc->m_Engine.setCurrentModule(pModule));
    EXPECT_EQ(doc->m_pCurrentModule, pModule) << "the engine writes the document's current module";
    EXPECT_FALSE(doc->m_Gate.isOpen()) << "the engine's closing ended, the document's section goes on";
    EXPECT_EQ(doc->getGateDepth(), 1);
    doc->leaveGate();
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_EQ(doc->getGateDepth(), 0);

    // On its own, the engine's closing opens the gate again at its end.
    EXPECT_TRUE(doc->m_Engine.setCurrentModule(nullptr));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_EQ(doc->getGateDepth(), 0);
}

TEST_F(QuovinDocHostTest, TransportCommandsAndTheirStatesAreInTheDocumentsMessageMap)
{
    ScopedUiResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    AFX_CMDHANDLERINFO info{};
    for (UINT nID : {132u, 133u, 134u, 174u, 146u, 150u, 151u, 153u, 32807u, 32808u})
        EXPECT_TRUE(doc->OnCmdMsg(nID, CN_COMMAND, nullptr, &info)) << "no handler for " << nID;

    // Bypass toggles; Stop while stopped changes nothing.
    doc->OnCmdMsg(146, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(doc->m_bBypass);
    doc->OnCmdMsg(146, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc->m_bBypass);

    // Oscillators while the prototype view is active; Synth PlugIn checked in mode 7.
    EXPECT_TRUE(updateOf(doc.doc, 32807).enabled);
    StateCmdUI synth = updateOf(doc.doc, 32825);
    EXPECT_FALSE(synth.enabled);
    EXPECT_FALSE(synth.checked);
    doc->m_nTransportMode = CQuovinDoc::kModeUserOscillator;
    synth = updateOf(doc.doc, 32825);
    EXPECT_TRUE(synth.enabled);
    EXPECT_TRUE(synth.checked);
    EXPECT_EQ(doc->m_Engine.getTransportMode(), CQuovinDoc::kModeUserOscillator) << "one mode, the engine's";
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    doc->setViewLink(nullptr);
    EXPECT_FALSE(updateOf(doc.doc, 32807).enabled);
}

// 50 Hz and 12 kHz, 0.4 each, in both channels, at 48 kHz.
bool writeTwoTones(const std::string& path, size_t frames)
{
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / 48000.0;
        samples[2 * f] = samples[2 * f + 1] = static_cast<float>(0.4 * std::sin(2.0 * std::numbers::pi * 50.0 * t) +
                                                                  0.4 * std::sin(2.0 * std::numbers::pi * 12000.0 * t));
    }
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = 48000;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    return true;
}

TEST_F(QuovinDocHostTest, ProcessIntoWaveFileAsksThroughTheSaveDialogAndWritesTheProcessedFile)
{
    const std::string input = testRoot() + "/tones.wav";
    const std::string output = testRoot() + "/tones.filtered.wav";
    ASSERT_TRUE(writeTwoTones(input, 24000));
    ScopedUiResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    for (int i = 0; i < doc->m_BuiltInModules.GetCount(); ++i)
        if (doc->m_BuiltInModules.getAt(i)->m_sFilterName == "HP/LPFilter")
            doc->setChosenModule(i);
    doc->OnChooseModule();
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    ASSERT_TRUE(doc->setAudioFile(input.c_str(), false));
    prompts.clear();

    // Cancelled: nothing is written.
    prompts.answerFile("");
    doc->OnCmdMsg(150, CN_COMMAND, nullptr, nullptr);
    std::vector<ScopedUiResponder::Prompt> dialogs = prompts.promptsOf(ScopedUiResponder::Kind::FileDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].file.open) << "the Save dialog";
    EXPECT_EQ(dialogs[0].file.fileName, testRoot() + "/tones.HP_LPFilter.wav")
        << "the proposed name: the module's name without its slash, a file beside the audio file";
    EXPECT_FALSE(fs::exists(output));

    prompts.answerFile(output.c_str());
    doc->OnCmdMsg(150, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(fs::exists(output));
    const std::vector<ScopedUiResponder::Prompt> boxes = prompts.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "Successfully processed wave file.");

    SF_INFO info{};
    SNDFILE* f = sf_open(output.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(info.frames, 24000);
    std::vector<float> got(static_cast<size_t>(info.frames) * 2);
    sf_read_float(f, got.data(), static_cast<sf_count_t>(got.size()));
    sf_close(f);
    // The low-pass module: after settling, 50 Hz stays and 12 kHz is gone.
    double s50 = 0, c50 = 0, s12 = 0, c12 = 0;
    const size_t from = 4800, count = 19200;
    for (size_t n = from; n < from + count; ++n) {
        const double t = static_cast<double>(n) / 48000.0;
        const double x = got[2 * n];
        s50 += x * std::sin(2.0 * std::numbers::pi * 50.0 * t);
        c50 += x * std::cos(2.0 * std::numbers::pi * 50.0 * t);
        s12 += x * std::sin(2.0 * std::numbers::pi * 12000.0 * t);
        c12 += x * std::cos(2.0 * std::numbers::pi * 12000.0 * t);
    }
    EXPECT_GT(2.0 / count * std::hypot(s50, c50), 0.37);
    EXPECT_LT(2.0 / count * std::hypot(s12, c12), 0.01);
}

}  // namespace
}  // namespace velkari::test
