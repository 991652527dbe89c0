// A settings file with values the program cannot use, then Play and Stop on
// the private JACK server: the program starts with the defaults in their
// place, tells the user once in the status window which lines it replaced,
// plays the file audibly and stops it.
#include "jack_program_fixture.h"
#include "wave_output_tap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

const char* const kToneName = "tone.wav";
// Stands for the tone file's path with a NUL and more text after it.
const char* const kToneWithNul = "<the tone's path, a NUL and more>";

struct BadSettings {
    const char* name;
    std::vector<std::pair<int, std::string>> lines;  // line number, text
    std::vector<const char*> reported;               // what the status window names
};

class SettingsPlaybackTest : public JackProgramTest<>, public ::testing::WithParamInterface<BadSettings> {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        tone = testRoot() + "/" + kToneName;
        ASSERT_TRUE(writeToneWav(tone, 2 * kRate));
        // The settings the fixture saved, with the bad lines in place.
        const fs::path settings = dataFolder() / "zuvovu.log";
        std::vector<std::string> lines = readLines(settings);
        ASSERT_EQ(lines.size(), 75u);
        for (const auto& [line, text] : GetParam().lines)
            lines[static_cast<size_t>(line - 1)] = text == kToneWithNul ? tone + std::string(1, '\0') + "junk" : text;
        std::ofstream out(settings, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\r\n";
        out.close();
        openProgram();
    }

    static int occurrences(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::string tone;
};

TEST_P(SettingsPlaybackTest, TheDefaultsTakeTheirPlaceAndPlayAndStopWork)
{
    // Values that would abort Play, hang Stop or play silence never reach the engine.
    ASSERT_EQ(doc->m_uFramesPerBuffer, 64u);
    ASSERT_EQ(doc->m_Engine.m_uFramesPerBuffer, 64u);
    ASSERT_EQ(doc->m_Engine.m_uLatencyMultiplier, 1u);
    EXPECT_EQ(doc->m_strDefaultAudioFile.str().find('\0'), std::string::npos);

    const std::string log = view->getStatusWindow().getLogText().str();
    EXPECT_EQ(occurrences(log, "The settings file \"zuvovu.log\" held values that cannot be used"), 1) << log;
    for (const char* part : GetParam().reported)
        EXPECT_NE(log.find(part), std::string::npos) << part << " in:\n" << log;

    WaveOutput out(static_cast<size_t>(kRate) * 2);
    doc->m_Engine.setOutputTap(&WaveOutput::hook, &out);
    ASSERT_TRUE(doc->setAudioFile(tone.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return out.frames() >= static_cast<size_t>(kRate) / 4; }, 20000))
        << "the file plays";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePlaying);
    float peak = 0.0f;
    for (size_t i = 0; i < out.frames() * 2; ++i)
        peak = std::max(peak, std::fabs(out.samples()[i]));
    EXPECT_GT(peak, 0.4f) << "the tone is heard, not silence";

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr);
    EXPECT_FALSE(doc->m_Engine.m_bStreamWAVRunning.load());
    doc->m_Engine.setOutputTap(nullptr, nullptr);

    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
    pumpEvents();
    EXPECT_EQ(occurrences(view->getStatusWindow().getLogText().str(), "The settings file"), 1) << "told once";
}

INSTANTIATE_TEST_SUITE_P(
    BadValues, SettingsPlaybackTest,
    ::testing::Values(BadSettings{"FramesPerBufferMinusOne", {{10, "-1"}}, {"10 (frames per buffer)"}},
                      BadSettings{"FramesPerBufferAHundredMillion", {{10, "100000000"}}, {"10 (frames per buffer)"}},
                      BadSettings{"LettersForNumbers",
                                  {{10, "sixty-four"}, {12, "one"}, {59, "fast"}},
                                  {"10 (frames per buffer)", "12 (latency multiplier)", "59 (sample rate)"}},
                      BadSettings{"NulInsideTheDefaultAudioFile", {{9, kToneWithNul}}, {"9 (default audio file)"}}),
    [](const ::testing::TestParamInfo<BadSettings>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkari::test
