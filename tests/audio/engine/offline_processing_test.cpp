// Offline processing of the audio file into "<name>.<module>.wav".
#include "engine_test_support.h"

#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

class OfflineProcessing : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = testRoot() + "/work";
        m_Engine.setHost(&m_Host);
    }
    std::string path(const char* name) const { return m_Folder + "/" + name; }
    // Makes a file current the way the transport does (mode 4).
    void choose(const std::string& file) { ASSERT_TRUE(m_Engine.setAudioFile(file.c_str(), false)); }

    std::string m_Folder;
    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

TEST_F(OfflineProcessing, TenThousandStereoFramesPassInThreeBlocksAndTheOutputIsTheInputProcessed)
{
    const std::vector<float> source = makeSignal(10000, 2);
    ASSERT_TRUE(writeWav(path("song.wav"), 2, 48000, source));
    ProbeModule probe(0.5f);
    probe.m_sFilterName = "Delay";
    m_Engine.setCurrentModule(&probe);
    choose(path("song.wav"));

    ScopedPromptResponder prompts;
    m_Engine.processIntoWaveFile();
    EXPECT_EQ(m_Host.proposedPath, path("song.Delay.wav"));
    ASSERT_EQ(probe.calls.load(), 3);
    EXPECT_EQ(probe.counts[0], 8192u);
    EXPECT_EQ(probe.counts[1], 8192u);
    EXPECT_EQ(probe.counts[2], 3616u);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str(), "Successfully processed wave file.");

    SF_INFO info{};
    const std::vector<float> output = readWav(path("song.Delay.wav"), &info);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 48000);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    ASSERT_EQ(output.size(), source.size());
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_FLOAT_EQ(output[i], 0.5f * source[i]) << i;
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
}

TEST_F(OfflineProcessing, TheSuggestedNameIsOneFileBesideTheAudioFileWhateverTheModuleIsCalled)
{
    ASSERT_TRUE(writeWav(path("song.wav"), 1, 48000, makeSignal(500, 1)));
    const struct {
        const char* module;
        const char* suggested;
    } cases[] = {
        {"HP/LPFilter", "song.HP_LPFilter.wav"},
        {"..", "song.__.wav"},
        {"../../etc/x", "song..._.._etc_x.wav"},
        {"a\\b", "song.a_b.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        ProbeModule probe(0.5f);
        probe.m_sFilterName = c.module;
        m_Engine.setCurrentModule(&probe);
        choose(path("song.wav"));
        ScopedPromptResponder prompts;
        m_Engine.processIntoWaveFile();
        EXPECT_EQ(m_Host.proposedPath, path(c.suggested));
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), "Successfully processed wave file.");
        EXPECT_EQ(readWav(path(c.suggested)).size(), 500u) << "the suggested file is written";
        m_Engine.setCurrentModule(nullptr);
    }
}

TEST_F(OfflineProcessing, GainPlugInInMonoSumModeProcessesWholeBlocks)
{
    const std::vector<float> source = makeSignal(5000, 2);
    ASSERT_TRUE(writeWav(path("mix.wav"), 2, 44100, source));
    WrappedPlugIn gain("VelkariTestGain", 44100);
    gain.setGain(0.5f);
    m_Engine.setCurrentModule(gain.module());
    m_Engine.setChannelMode(0);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(m_Engine.processWaveFile(path("mix.wav").c_str(), path("mix.out.wav").c_str()));
    const std::vector<float> output = readWav(path("mix.out.wav"));
    ASSERT_EQ(output.size(), source.size());
    for (size_t f = 0; f < 5000; ++f) {
        const float mono = 0.5f * (0.5f * source[2 * f] + 0.5f * source[2 * f + 1]);
        ASSERT_NEAR(output[2 * f], mono, 1e-6f) << f;
        ASSERT_NEAR(output[2 * f + 1], mono, 1e-6f) << f;
    }
}

TEST_F(OfflineProcessing, CommandRefusalsAndTheirMessages)
{
    ASSERT_TRUE(writeWav(path("a.wav"), 1, 48000, makeSignal(100, 1)));
    ProbeModule probe;
    const std::string gone = path("gone.wav");
    const struct {
        const char* what;
        bool module;
        int mode;
        std::string chosen;
        std::string message;
        std::string audioFile = "a.wav";  // "" none, else set as it is
    } cases[] = {
        {"no module", false, CAudioEngine::kStopped, "", "You must load a filter first."},
        {"playing", true, CAudioEngine::kPlaying, "",
         "You must stop playback or sound input sampling for this offline processing."},
        {"not a wav name", true, CAudioEngine::kStopped, path("a.txt"), "You may only export .wav files. Check file name."},
        {"no audio file", true, CAudioEngine::kStopped, "", CAudioEngine::kNoAudioFileText, ""},
        {"audio file gone", true, CAudioEngine::kStopped, "", "Could not find the file: " + gone, gone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine.m_nTransportMode = CAudioEngine::kStopped;
        if (c.audioFile == "a.wav")
            choose(path("a.wav"));
        else
            m_Engine.m_strAudioFile = c.audioFile.c_str();
        m_Engine.setCurrentModule(c.module ? &probe : nullptr);
        m_Engine.m_nTransportMode = c.mode;
        m_Host.chosenPath = c.chosen;
        ScopedPromptResponder prompts;
        m_Engine.processIntoWaveFile();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), c.message);
        EXPECT_EQ(probe.calls.load(), 0);
    }
}

TEST_F(OfflineProcessing, AnExistingTargetIsReplacedOnlyAfterYes)
{
    ASSERT_TRUE(writeWav(path("b.wav"), 1, 48000, makeSignal(300, 1)));
    ASSERT_TRUE(writeWav(path("b.Probe.wav"), 1, 48000, std::vector<float>(10, 0.25f)));
    ProbeModule probe(2.0f);
    m_Engine.setCurrentModule(&probe);
    choose(path("b.wav"));
    {
        ScopedPromptResponder prompts({IDNO});
        m_Engine.processIntoWaveFile();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(),
                  "The file " + path("b.Probe.wav") +
                      " already exists. This operation will overwrite it.\n\nAre you sure you want to process into "
                      "this file?");
        EXPECT_EQ(prompts.prompts()[0].buttons(), static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(readWav(path("b.Probe.wav")).size(), 10u);
    }
    ScopedPromptResponder prompts({IDYES});
    m_Engine.processIntoWaveFile();
    EXPECT_EQ(readWav(path("b.Probe.wav")).size(), 300u);
}

TEST_F(OfflineProcessing, AFailedWriteIsReportedAndLeavesNoFileBehind)
{
    // 200000 float frames make an 800 kB file; the process may write 64 kB.
    const std::vector<float> source = makeSignal(200000, 1);
    ASSERT_TRUE(writeWav(path("long.wav"), 1, 48000, source));
    ASSERT_TRUE(writeWav(path("long.out.wav"), 1, 48000, std::vector<float>(16, 0.5f)));
    ProbeModule probe;
    m_Engine.setCurrentModule(&probe);

    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = true;
    {
        ScopedPromptResponder prompts;
        ok = m_Engine.processWaveFile(path("long.wav").c_str(), path("long.out.wav").c_str());
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(),
                  "Error writing wave file " + path("long.out.wav") + ": the processed file was not written.");
    }
    EXPECT_FALSE(ok);
    // The old target is untouched and no partial file is left.
    EXPECT_EQ(readWav(path("long.out.wav")).size(), 16u);
    for (const auto& entry : fs::directory_iterator(m_Folder))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(OfflineProcessing, UnreadableInputIsReported)
{
    {
        std::FILE* f = std::fopen(path("junk.wav").c_str(), "wb");
        std::fputs("not a sound file", f);
        std::fclose(f);
    }
    ProbeModule probe;
    m_Engine.setCurrentModule(&probe);
    ScopedPromptResponder prompts;
    EXPECT_FALSE(m_Engine.processWaveFile(path("junk.wav").c_str(), path("out.wav").c_str()));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str(), "Error opening wave file for reading.");
    EXPECT_FALSE(fs::exists(path("out.wav")));
}

}  // namespace
}  // namespace velkari::test
