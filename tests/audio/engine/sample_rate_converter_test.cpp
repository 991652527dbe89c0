// The converter on its own: a sine converted between rates keeps its pitch
// and its timing (no delay), fed and drained in uneven pieces; equal rates
// need nothing, impossible ones are refused with the reason.
#include "audio/engine/sample_rate_converter.h"

#include "engine_test_support.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

// Converts all of `input` (interleaved) through `converter`, taking at most
// nInChunk frames and giving at most nOutChunk frames a call.
std::vector<float> convertAll(CSampleRateConverter& converter, const std::vector<float>& input, int channels,
                              long nInChunk, long nOutChunk)
{
    std::vector<float> output;
    std::vector<float> piece(static_cast<size_t>(nOutChunk * channels));
    const long frames = static_cast<long>(input.size()) / channels;
    long at = 0;
    for (int guard = 0; guard < 100000; ++guard) {
        const long give = std::min(nInChunk, frames - at);
        const bool end = at + give == frames;
        long used = 0, made = 0;
        EXPECT_TRUE(converter.process(input.data() + at * channels, give, piece.data(), nOutChunk, end, &used, &made));
        at += used;
        output.insert(output.end(), piece.begin(), piece.begin() + made * channels);
        if (end && used == give && made == 0)
            break;
    }
    return output;
}

TEST(SampleRateConverter, ASineKeepsItsPitchAndItsTimingInEveryDirection)
{
    const struct {
        int from, to, channels;
    } cases[] = {{44100, 48000, 2}, {48000, 44100, 2}, {22050, 48000, 1}, {96000, 48000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + ", " + std::to_string(c.channels) + " ch");
        const size_t frames = static_cast<size_t>(c.from) / 4;  // a quarter of a second
        const std::vector<float> input = makeSine(frames, c.channels, c.from, 1000.0);
        CSampleRateConverter converter;
        CString reason;
        ASSERT_TRUE(converter.setUp(c.channels, c.from, c.to, &reason)) << reason.str();
        ASSERT_TRUE(converter.active());
        EXPECT_DOUBLE_EQ(converter.ratio(), static_cast<double>(c.to) / c.from);
        const std::vector<float> output = convertAll(converter, input, c.channels, 1000, 333);
        const double expectedFrames = static_cast<double>(frames) * c.to / c.from;
        EXPECT_NEAR(static_cast<double>(output.size() / static_cast<size_t>(c.channels)), expectedFrames, 2.0);
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(measureFrequency(output, c.channels, ch, c.to), 1000.0, 1.0) << "channel " << ch;
        // Frame k is the sine at time k / rate: no delay, away from the edges.
        const std::vector<float> ideal = makeSine(output.size() / static_cast<size_t>(c.channels), c.channels, c.to, 1000.0);
        const size_t edge = static_cast<size_t>(c.to / 100) * static_cast<size_t>(c.channels);
        for (size_t i = edge; i + edge < output.size(); ++i)
            ASSERT_NEAR(output[i], ideal[i], 0.01f) << "sample " << i;
    }
}

TEST(SampleRateConverter, AResetStartsAStreamAfreshAndEqualOrImpossibleRatesSetUpNothing)
{
    CSampleRateConverter converter;
    CString reason;
    ASSERT_TRUE(converter.setUp(2, 44100, 48000, &reason));
    const std::vector<float> input = makeSine(4410, 2, 44100, 1000.0);
    const std::vector<float> first = convertAll(converter, input, 2, 4410, 4800);
    converter.reset();
    EXPECT_EQ(convertAll(converter, input, 2, 4410, 4800), first) << "nothing of the first stream is left";

    EXPECT_TRUE(converter.setUp(2, 48000, 48000, &reason)) << "equal rates";
    EXPECT_FALSE(converter.active());
    EXPECT_DOUBLE_EQ(converter.ratio(), 1.0);
    long used = -1, made = -1;
    float sample = 0.0f;
    EXPECT_FALSE(converter.process(&sample, 1, &sample, 1, false, &used, &made)) << "nothing to convert with";
    EXPECT_EQ(used, 0);
    EXPECT_EQ(made, 0);

    const struct {
        int from;
        const char* word;  // in the reason
    } refused[] = {{100, "ratio"}, {0, "rate"}, {-44100, "rate"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.from);
        reason = "";
        EXPECT_FALSE(converter.setUp(2, r.from, 48000, &reason));
        EXPECT_FALSE(converter.active());
        EXPECT_NE(reason.str().find(r.word), std::string::npos) << reason.str();
    }
}

}  // namespace
}  // namespace velkari::test
