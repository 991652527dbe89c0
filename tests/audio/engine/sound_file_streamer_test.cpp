// The streamer converting a file to the stream's rate in its reader thread:
// played once it ends after the converted length, looped it goes on without
// a gap and marks each restart where it lies in the converted stream; at
// the file's own rate nothing is converted.
#include "audio/engine/sound_file_streamer.h"

#include "engine_test_support.h"
#include "test_environment.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

struct Played {
    std::vector<float> samples;
    // For each read that held a restart: the stream frames it covered, [first, end).
    std::vector<size_t> restarts, restartEnds;
};

// Reads 64 frames at a time, as a callback does, until the end or until
// `frames` frames have been read (waiting for the reader thread when the
// ring is empty, within a bound).
Played readStream(CSoundFileStreamer& streamer, size_t frames)
{
    Played played;
    const int channels = streamer.channels();
    std::vector<float> buffer(64 * static_cast<size_t>(channels));
    size_t at = 0;
    for (int idle = 0; at < frames && idle < 10000;) {
        bool wrapped = false;
        const int n = streamer.read(buffer.data(), static_cast<int>(std::min<size_t>(64, frames - at)), &wrapped);
        if (wrapped) {
            played.restarts.push_back(at);
            played.restartEnds.push_back(at + static_cast<size_t>(n));
        }
        played.samples.insert(played.samples.end(), buffer.begin(), buffer.begin() + n * channels);
        at += static_cast<size_t>(n);
        if (n > 0) {
            idle = 0;
        } else if (streamer.atEnd()) {
            break;
        } else {
            ++idle;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return played;
}

class SoundFileStreamerTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return testRoot() + "/work/" + name; }
};

TEST_F(SoundFileStreamerTest, PlayedOnceAConvertedFileEndsAfterItsConvertedLengthAtItsOwnPitch)
{
    const struct {
        int fileRate, channels, streamRate;
        bool converted;
    } cases[] = {{44100, 2, 48000, true}, {22050, 1, 48000, true}, {48000, 2, 48000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileRate) + " Hz, " + std::to_string(c.channels) + " ch");
        const size_t frames = 10000;
        const std::vector<float> source = makeSine(frames, c.channels, c.fileRate, 1000.0);
        ASSERT_TRUE(writeWav(path("once.wav"), c.channels, c.fileRate, source));
        CSoundFileStreamer streamer;
        ASSERT_TRUE(streamer.open(path("once.wav").c_str()));
        EXPECT_EQ(streamer.outputRate(), c.fileRate) << "opened at the file's own rate";
        CString reason;
        ASSERT_TRUE(streamer.setOutputRate(c.streamRate, &reason)) << reason.str();
        EXPECT_EQ(streamer.converting(), c.converted);
        EXPECT_EQ(streamer.outputRate(), c.streamRate);
        ASSERT_TRUE(streamer.start());
        const Played played = readStream(streamer, 1000000);
        ASSERT_TRUE(streamer.atEnd());
        EXPECT_TRUE(played.restarts.empty());
        const size_t got = played.samples.size() / static_cast<size_t>(c.channels);
        if (c.converted) {
            EXPECT_NEAR(static_cast<double>(got), static_cast<double>(frames) * c.streamRate / c.fileRate, 2.0);
            EXPECT_NEAR(measureFrequency(played.samples, c.channels, 0, c.streamRate), 1000.0, 1.0);
        } else {
            EXPECT_EQ(played.samples, source) << "the file's frames unchanged";
        }
        streamer.close();
        EXPECT_FALSE(streamer.converting());
    }
}

TEST_F(SoundFileStreamerTest, ALoopedConvertedFileGoesOnWithoutAGapAndMarksEachRestart)
{
    // 4410 frames at 44.1 kHz hold 100 whole periods of 1 kHz and become
    // 4800 frames at 48 kHz: the restarts lie at every 4800th frame.
    ASSERT_TRUE(writeWav(path("loop.wav"), 2, 44100, makeSine(4410, 2, 44100, 1000.0)));
    CSoundFileStreamer streamer;
    ASSERT_TRUE(streamer.open(path("loop.wav").c_str()));
    streamer.setLooping(true);
    ASSERT_TRUE(streamer.setOutputRate(48000, nullptr));
    ASSERT_TRUE(streamer.start());
    const size_t frames = 48000 * 2;  // twenty rounds
    const Played played = readStream(streamer, frames);
    EXPECT_FALSE(streamer.atEnd()) << "a looped file never ends";
    ASSERT_GE(played.samples.size(), frames * 2);
    EXPECT_NEAR(measureFrequency(played.samples, 2, 0, 48000), 1000.0, 0.1);
    EXPECT_NEAR(measureFrequency(played.samples, 2, 1, 48000), 1000.0, 0.1);
    EXPECT_LE(longestQuietRun(played.samples, 2, 0, 48, frames - 48), 2u) << "no gap at a restart";
    ASSERT_EQ(played.restarts.size(), 19u);
    for (size_t k = 0; k < played.restarts.size(); ++k) {
        const size_t at = 4800 * (k + 1);
        EXPECT_LE(played.restarts[k], at) << "restart " << k + 1;
        EXPECT_GT(played.restartEnds[k], at) << "restart " << k + 1;
    }
    // Across a restart the sine is the ideal one: the converter runs on.
    const std::vector<float> ideal = makeSine(frames, 2, 48000, 1000.0);
    for (size_t i = 2 * 4700; i < 2 * 4900; ++i)
        ASSERT_NEAR(played.samples[i], ideal[i], 0.01f) << "sample " << i;
}

}  // namespace
}  // namespace velkari::test
