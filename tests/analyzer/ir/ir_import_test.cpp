// Impulse responses from WAV files: truncated to the target's 1024 taps or
// kept whole, mono files filling both channels, autoscaling by the spectrum's
// peak; and the spectrum levels behind the scaling.
#include "analyzer/ir/ir_import.h"
#include "analyzer/ir/ir_spectrum.h"
#include "test_environment.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

std::string writeWave(const std::string& name, int channels, const std::vector<float>& samples)
{
    const std::string path = testRoot() + "/" + name;
    SF_INFO info {};
    info.channels = channels;
    info.samplerate = 44100;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr);
    if (file) {
        sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(file);
    }
    return path;
}

// A stereo file of n frames: left frame j = j / 4096, right = -j / 4096.
std::string rampFile(const std::string& name, int frames)
{
    std::vector<float> samples;
    for (int j = 0; j < frames; ++j) {
        samples.push_back(static_cast<float>(j) / 4096.0f);
        samples.push_back(-static_cast<float>(j) / 4096.0f);
    }
    return writeWave(name, 2, samples);
}

TEST(ImpulseResponseImport, TruncatedWholeAndMono)
{
    const std::string hall = rampFile("hall.wav", 2048);
    EXPECT_EQ(CImpulseResponseImport::waveFrames(hall.c_str()), 2048);

    // Truncated: the first 1024 frames, unscaled.
    std::vector<float> left(1024, 7.0f), right(1024, 7.0f);
    double scale = 0.0;
    ASSERT_TRUE(CImpulseResponseImport::importTruncated(hall.c_str(), false, 44100, left.data(), right.data(), &scale));
    EXPECT_EQ(scale, 1.0);
    for (int j = 0; j < 1024; ++j) {
        ASSERT_EQ(left[static_cast<size_t>(j)], static_cast<float>(j) / 4096.0f) << j;
        ASSERT_EQ(right[static_cast<size_t>(j)], -static_cast<float>(j) / 4096.0f) << j;
    }

    // Whole: every frame, as the long impulse response.
    std::vector<double> longLeft, longRight;
    ASSERT_TRUE(CImpulseResponseImport::importWhole(hall.c_str(), longLeft, longRight));
    ASSERT_EQ(longLeft.size(), 2048u);
    ASSERT_EQ(longRight.size(), 2048u);
    EXPECT_EQ(longLeft[2047], 2047.0 / 4096.0);
    EXPECT_EQ(longRight[2047], -2047.0 / 4096.0);

    // A short mono file fills both channels and leaves zeros after its end;
    // with three channels the right is the last.
    const std::string mono = writeWave("mono.wav", 1, {0.5f, 0.25f, 0.125f});
    ASSERT_TRUE(CImpulseResponseImport::importTruncated(mono.c_str(), false, 44100, left.data(), right.data()));
    EXPECT_EQ(left, right);
    EXPECT_EQ(left[2], 0.125f);
    EXPECT_EQ(left[3], 0.0f);
    EXPECT_EQ(left[1023], 0.0f);
    const std::string three = writeWave("three.wav", 3, {0.1f, 0.2f, 0.3f});
    ASSERT_TRUE(CImpulseResponseImport::importTruncated(three.c_str(), false, 44100, left.data(), right.data()));
    EXPECT_EQ(left[0], 0.1f);
    EXPECT_EQ(right[0], 0.3f);
}

TEST(ImpulseResponseImport, UnreadableFilesChangeNothing)
{
    const std::string bad = testRoot() + "/bad.wav";
    std::ofstream(bad) << "RIFF nonsense";
    std::vector<float> left(1024, 7.0f), right(1024, 7.0f);
    std::vector<double> whole = {1.0};
    for (const std::string& path : {bad, testRoot() + "/missing.wav"}) {
        EXPECT_EQ(CImpulseResponseImport::waveFrames(path.c_str()), -1);
        EXPECT_FALSE(CImpulseResponseImport::importTruncated(path.c_str(), true, 44100, left.data(), right.data()));
        EXPECT_FALSE(CImpulseResponseImport::importWhole(path.c_str(), whole, whole));
    }
    EXPECT_EQ(left, std::vector<float>(1024, 7.0f));
    EXPECT_EQ(whole, std::vector<double>({1.0}));
}

TEST(ImpulseResponseImport, AutoscaleBringsThePeakToZeroDB)
{
    // 0.75 + 0.75 + 0.5 adds to 2 at DC: a peak of +6 dB, scaled by 0.5.
    const std::string loud = writeWave("loud.wav", 1, {0.75f, 0.75f, 0.5f});
    std::vector<float> left(1024), right(1024);
    double scale = 0.0;
    ASSERT_TRUE(CImpulseResponseImport::importTruncated(loud.c_str(), true, 44100, left.data(), right.data(), &scale));
    EXPECT_NEAR(scale, 0.5, 1e-6);
    EXPECT_NEAR(scale, std::pow(10.0, -6.0 / 20.0), 0.002) << "about 0.501";
    EXPECT_NEAR(left[0], 0.375f, 1e-6f);
    EXPECT_NEAR(right[2], 0.25f, 1e-6f);
    const SIRSpectrum after = computeIRSpectrum(left.data(), right.data(), 44100);
    EXPECT_NEAR(after.maxDB, 0.0, 1e-5);

    // Silence has no level to scale by: it stays silent (no infinite factor).
    std::vector<float> quiet(1024, 0.0f), quietRight(1024, 0.0f);
    EXPECT_EQ(CImpulseResponseImport::autoscale(quiet.data(), quietRight.data(), 44100), 1.0);
    EXPECT_EQ(quiet, std::vector<float>(1024, 0.0f));
}

TEST(ImpulseResponseSpectrum, PeaksLevelsAndASilentChannel)
{
    // Left: a cosine at bin 64 (peak there); right: silence.
    std::vector<float> left(1024), right(1024, 0.0f);
    for (int n = 0; n < 1024; ++n)
        left[static_cast<size_t>(n)] = static_cast<float>(std::cos(2.0 * 3.14159265358979323846 * 64.0 * n / 1024.0));
    const SIRSpectrum s = computeIRSpectrum(left.data(), right.data(), 48000);
    EXPECT_EQ(s.scale[0].peakBin, 64);
    EXPECT_NEAR(s.peakHz[0], 64 * 48000.0 / 2.0 / 512.0, 1e-9);
    EXPECT_NEAR(s.scale[0].maxDB, 20.0 * std::log10(512.0), 1e-3);
    EXPECT_FALSE(s.scale[1].anyLevel);
    EXPECT_TRUE(s.anyLevel);
    ASSERT_EQ(s.levels[1].size(), 512u);
    for (double level : s.levels[1])
        ASSERT_EQ(level, s.scale[1].floorDB) << "every silent bin on the floor";
    // The silent channel does not stretch the range of the other.
    EXPECT_EQ(s.maxDB, s.scale[0].maxDB);
    EXPECT_EQ(s.minDB, s.scale[0].minDB);
    EXPECT_EQ(s.dcDB[0], s.levels[0][0]);
}

}  // namespace
}  // namespace velkari::test
