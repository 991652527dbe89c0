// The oscilloscope's capture: priming and the block counter, the free-running
// start, rising and falling edges with the interpolated read-out, the trigger
// position, strict threshold comparisons, onset mode, the external trigger,
// reallocation after a timebase change and a stretch longer than the samples
// written since the trigger.
#include "analyzer/plot/frequency_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int kBlock = 1024;

// Pushes blocks whose samples come from a function of the running sample number.
class Feeder {
public:
    explicit Feeder(CFrequencyGraph& graph) : m_graph(graph) {}
    void push(int blocks, const std::function<double(long)>& sample, bool onset = false)
    {
        std::vector<double> block(kBlock);
        for (int b = 0; b < blocks; ++b) {
            for (int i = 0; i < kBlock; ++i)
                block[static_cast<size_t>(i)] = sample(m_next++);
            m_graph.addScopeSamples(kBlock, block.data(), 0, 0, onset);
        }
    }
    long next() const { return m_next; }

private:
    CFrequencyGraph& m_graph;
    long m_next = 0;
};

double ramp(long s) { return static_cast<double>(s); }

TEST(ScopeCaptureTest, PrimingAndTheBlockCounter)
{
    CFrequencyGraph graph;
    graph.m_nTriggerMode = 0;
    Feeder feed(graph);
    for (int b = 1; b <= 20; ++b) {
        feed.push(1, ramp);
        EXPECT_EQ(graph.getPoints(), 0) << "push " << b;  // the first 20 pushes only fill the ring
    }
    EXPECT_TRUE(graph.isRingPrimed());
    EXPECT_EQ(graph.getBlockCount(), 9);
    feed.push(1, ramp);
    EXPECT_EQ(graph.getPoints(), 882);
    // Counting 9 ... 19, then 0 ... 19 again.
    const int expected[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1};
    for (int i = 0; i < 12; ++i) {
        if (i > 0)
            feed.push(1, ramp);
        EXPECT_EQ(graph.getBlockCount(), expected[i]) << i;
    }
}

TEST(ScopeCaptureTest, FreeRunningStartsAtTheSearchedBlock)
{
    for (int mode : {0, 3}) {  // free running, and auto trigger (no edge condition at all)
        CFrequencyGraph graph;
        graph.m_nTriggerMode = mode;
        Feeder feed(graph);
        feed.push(21, ramp);
        ASSERT_EQ(graph.getPoints(), 882) << mode;
        EXPECT_EQ(graph.m_nTriggerIndex, 9216) << mode;
        // No interpolation for a missing trigger: the ring's samples as written.
        for (int m = 0; m < 882; ++m)
            ASSERT_EQ(graph.getData()[m], 9216.0 + m) << "mode " << mode << " output " << m;
        // The next push searches the next block.
        feed.push(1, ramp);
        EXPECT_EQ(graph.getData()[0], 10240.0) << mode;
    }
}

TEST(ScopeCaptureTest, EdgesAreFoundAndTheLevelFallsOnTheTriggerPosition)
{
    const double period = 100.0;
    auto sine = [&](long s) { return std::sin(2.0 * std::numbers::pi * (static_cast<double>(s) + 0.37) / period); };
    const struct {
        int mode;
        float threshold;
        float position;
    } cases[] = {{1, 0.01f, 0.0f}, {1, 0.5f, 0.0f}, {2, -0.3f, 0.0f}, {1, 0.01f, 0.25f}, {2, 0.01f, 0.25f}};
    for (const auto& c : cases) {
        CFrequencyGraph graph;
        graph.m_nTriggerMode = c.mode;
        graph.m_fTriggerThreshold = c.threshold;
        graph.m_fTriggerPosition = c.position;
        Feeder feed(graph);
        feed.push(21, sine);
        ASSERT_EQ(graph.getPoints(), 882);

        // The first crossing in the searched block (ring positions = sample numbers here).
        int expected = -1;
        for (int i = 9216; i < 9216 + kBlock - 1 && expected < 0; ++i) {
            const float a = static_cast<float>(sine(i));
            const float b = static_cast<float>(sine(i + 1));
            if (c.mode == 1 ? (a < c.threshold && b > c.threshold) : (a > c.threshold && b < c.threshold))
                expected = i;
        }
        ASSERT_GE(expected, 0);
        EXPECT_EQ(graph.m_nTriggerIndex, expected) << c.mode << " " << c.threshold;
        const int lead = static_cast<int>(882 * c.position);
        EXPECT_EQ(lead, c.position == 0.25f ? 220 : 0);
        for (int m = 0; m < lead; ++m)
            ASSERT_EQ(graph.getData()[m], 0.0) << m;
        // The threshold lies exactly on the first output after the lead.
        EXPECT_NEAR(graph.getData()[lead], c.threshold, 1e-5) << c.mode << " " << c.threshold;
        // The rest continues at the same sub-sample offset, on the sine.
        const float a = static_cast<float>(sine(expected));
        const float b = static_cast<float>(sine(expected + 1));
        const double offset = (c.threshold - a) / (b - a);
        ASSERT_GT(offset, 0.0);
        ASSERT_LT(offset, 1.0);
        for (int m = 1; m < 300; m += 37)
            EXPECT_NEAR(graph.getData()[lead + m], sine(expected + m) + offset * (sine(expected + m + 1) - sine(expected + m)),
                        1e-5)
                << m;

        // Without interpolation the stretch starts on the sample before the crossing.
        graph.m_bInterpolate = false;
        feed.push(1, sine);
        const int index = graph.m_nTriggerIndex;
        EXPECT_EQ(graph.getData()[lead], static_cast<double>(static_cast<float>(sine(index))));
    }
}

TEST(ScopeCaptureTest, SamplesEqualToTheThresholdNeverTrigger)
{
    // The searched block: 0, 0.01, 0.02 at its start and otherwise steady at
    // 0.5 (rising) or -0.5 (falling); equal samples on either side of a pair
    // never trigger, so the first crossing is the later clean one.
    for (int mode : {1, 2}) {
        const double steady = mode == 1 ? 0.5 : -0.5;
        auto signal = [&](long s) {
            const long pos = s % 20480;
            if (pos < 9216 || pos >= 9216 + kBlock)
                return steady;
            const long i = pos - 9216;
            if (mode == 1) {
                if (i == 0) return 0.0;
                if (i == 1) return 0.01;  // 0 -> 0.01 -> 0.02: no strict crossing of 0.01
                if (i == 2) return 0.02;
                if (i < 500) return 0.5;
                if (i < 600) return 0.0;  // falls, then rises cleanly: 0 -> 0.5 at 599
                return 0.5;
            }
            if (i == 0) return 0.02;
            if (i == 1) return 0.01;
            if (i == 2) return 0.0;
            if (i < 500) return -0.5;
            if (i < 600) return 0.5;
            return -0.5;
        };
        CFrequencyGraph graph;
        graph.m_nTriggerMode = mode;
        graph.m_fTriggerThreshold = 0.01f;
        Feeder feed(graph);
        feed.push(21, signal);
        EXPECT_EQ(graph.m_nTriggerIndex, 9216 + (mode == 1 ? 599 : 599)) << mode;
    }
}

TEST(ScopeCaptureTest, AMissedEdgeShowsTheBlockFromItsStartWithoutInterpolation)
{
    CFrequencyGraph graph;
    graph.m_nTriggerMode = 1;
    graph.m_fTriggerThreshold = 0.9f;
    Feeder feed(graph);
    feed.push(21, [](long s) { return 0.25 + 1e-6 * static_cast<double>(s % 1000); });
    EXPECT_EQ(graph.m_nTriggerIndex, 9216);
    EXPECT_EQ(graph.getData()[0], static_cast<double>(static_cast<float>(0.25 + 1e-6 * (9216 % 1000))));
}

TEST(ScopeCaptureTest, OnsetModeFindsTheFirstSoundAfterSilenceOrKeepsThePicture)
{
    CFrequencyGraph graph;
    graph.m_nTriggerMode = 1;
    Feeder feed(graph);
    // Silence with a burst from ring position 9516 on, and block 10 all sound.
    auto signal = [](long s) {
        const long pos = s % 20480;
        if (pos >= 9516 && pos < 9800)
            return 0.3 + 0.001 * static_cast<double>(pos % 7);
        return pos >= 10240 && pos < 11264 ? 0.4 : 0.0;
    };
    feed.push(21, signal, true);
    EXPECT_EQ(graph.m_nTriggerIndex, 9516);
    ASSERT_EQ(graph.getPoints(), 882);
    EXPECT_EQ(graph.getData()[0], static_cast<double>(static_cast<float>(signal(9516))));  // not interpolated
    EXPECT_EQ(graph.getData()[300], 0.0);
    const std::vector<double> shown(graph.getData(), graph.getData() + 882);

    // Block 10 has no two zeros before a sound: the picture stays as it was.
    feed.push(1, signal, true);
    EXPECT_EQ(graph.m_nTriggerIndex, -1);
    EXPECT_EQ(std::vector<double>(graph.getData(), graph.getData() + 882), shown);
}

TEST(ScopeCaptureTest, ExternalTriggerTakesTheIndexItIsGiven)
{
    CFrequencyGraph graph;
    graph.m_bExternalTrigger = true;
    graph.m_nTriggerIndex = 12345;
    Feeder feed(graph);
    feed.push(21, ramp);
    EXPECT_EQ(graph.m_nTriggerIndex, 12345);
    // The level is the ring's own sample there: the interpolated read-out is the plain one.
    for (int m = 0; m < 882; m += 97)
        ASSERT_EQ(graph.getData()[m], 12345.0 + m) << m;
    // A window that triggers hands its index on; no index, no picture change.
    graph.m_nTriggerIndex = -1;
    const std::vector<double> shown(graph.getData(), graph.getData() + 882);
    feed.push(1, ramp);
    EXPECT_EQ(std::vector<double>(graph.getData(), graph.getData() + 882), shown);
}

TEST(ScopeCaptureTest, TimebaseChangeReallocatesAtTheNextPush)
{
    CFrequencyGraph graph;
    graph.m_nTriggerMode = 0;
    Feeder feed(graph);
    feed.push(21, ramp);
    ASSERT_EQ(graph.getPoints(), 882);
    graph.setTimebaseMultiplier(2.0f, 44100.0f);
    EXPECT_EQ(graph.getShownSamples(), 1764);
    EXPECT_EQ(graph.getPoints(), 882);  // not before the next push
    feed.push(1, ramp);
    EXPECT_EQ(graph.getPoints(), 1764);
    EXPECT_EQ(graph.getData()[1763], 10240.0 + 1763);
}

TEST(ScopeCaptureTest, AStretchLongerThanTheNewSamplesEndsInSilence)
{
    CFrequencyGraph graph;
    graph.m_nTriggerMode = 0;
    graph.setScopeTimeWindow(0.5f, 40000.0f);  // 20000 samples shown
    ASSERT_EQ(graph.getShownSamples(), 20000);
    Feeder feed(graph);
    feed.push(21, [](long s) { return 1.0 + static_cast<double>(s); });
    ASSERT_EQ(graph.getPoints(), 20000);
    // 11264 samples are newer than the searched block's start; beyond them the
    // ring holds the oldest samples, which the trace does not show.
    EXPECT_EQ(graph.getData()[0], 1.0 + 9216);
    EXPECT_EQ(graph.getData()[11263], 1.0 + 9216 + 11263);
    for (int m = 11264; m < 20000; m += 311)
        ASSERT_EQ(graph.getData()[m], 0.0) << m;
    EXPECT_EQ(graph.getData()[19999], 0.0);
}

}  // namespace
