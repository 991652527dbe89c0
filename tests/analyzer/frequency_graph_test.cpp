// The plot window's settings and data: shown samples after both time setters,
// the data setters, sweep levels, snapshot slots and the label width.
#include "analyzer/plot/frequency_graph.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrequencyGraphTest, ShownSamplesFollowBothTimeSetters)
{
    CFrequencyGraph graph;
    EXPECT_EQ(graph.getShownSamples(), 882);
    EXPECT_EQ(graph.getSampleRate(), 44100.0f);
    const struct {
        bool window;  // setScopeTimeWindow, else setTimebaseMultiplier
        float value, rate;
        int shown;
    } steps[] = {
        {false, 2.0f, 48000.0f, 1920},   // 0.02 x 2 x 48000
        {true, 0.01f, 96000.0f, 1920},   // 0.01 x 2 x 96000
        {false, 0.5f, 44100.0f, 220},    // 0.5 x 0.01 x 44100 = 220.5, truncated
        {true, 0.02f, 44100.0f, 441},
        {false, 1.0f, 22050.0f, 441},
    };
    for (const auto& s : steps) {
        if (s.window)
            graph.setScopeTimeWindow(s.value, s.rate);
        else
            graph.setTimebaseMultiplier(s.value, s.rate);
        EXPECT_EQ(graph.getShownSamples(), s.shown) << s.value << " " << s.rate;
        EXPECT_EQ(graph.getSampleRate(), s.rate);
    }
}

TEST(FrequencyGraphTest, DataSettersCopyAndReallocate)
{
    CFrequencyGraph graph;
    EXPECT_EQ(graph.getPoints(), 0);
    EXPECT_EQ(graph.getGraphType(), 1);
    const double values[] = {1.5, -2.0, 3.25};
    graph.setGraphData(3, values);
    ASSERT_EQ(graph.getPoints(), 3);
    EXPECT_EQ(std::vector<double>(graph.getData(), graph.getData() + 3), std::vector<double>({1.5, -2.0, 3.25}));
    EXPECT_NE(graph.getData(), values);

    graph.setSecondaryGraphData(3, values);
    ASSERT_NE(graph.getSecondaryData(), nullptr);
    EXPECT_EQ(graph.getSecondaryData()[2], 3.25);

    const float floats[] = {0.1f, 0.2f};
    graph.setGraphDataFloat(2, floats);
    ASSERT_EQ(graph.getPoints(), 2);
    EXPECT_EQ(graph.getData()[0], static_cast<double>(0.1f));  // widened, not rounded to 0.1
    EXPECT_EQ(graph.getSecondaryData(), nullptr);  // it followed the old length

    graph.clearGraphData();
    EXPECT_EQ(graph.getPoints(), 2);
    EXPECT_EQ(graph.getData()[0], 0.0);
    EXPECT_EQ(graph.getData()[1], 0.0);
    graph.setGraphData(0, nullptr);
    EXPECT_EQ(graph.getPoints(), 0);

    graph.setDBRange(-45, 30);
    EXPECT_EQ(graph.getDataMinDB(), -45.0f);
    EXPECT_EQ(graph.getDataMaxDB(), 30.0f);
    graph.setYRange(-1, 1);
    EXPECT_EQ(graph.getYMin(), -1);
    EXPECT_EQ(graph.getYMax(), 1);
    graph.setNumDivisions(8);
    EXPECT_EQ(graph.getNumDivisions(), 8);
    graph.setFilledResponse(true);
    graph.setWhiteBackground(true);
    graph.setShowSweepPoints(true);
    EXPECT_TRUE(graph.isFilled());
    EXPECT_TRUE(graph.isWhiteBackground());
    EXPECT_TRUE(graph.isShowingSweepPoints());

    float levels[] = {-3.0f, -1.0f, 0.5f};
    graph.setSweepLevels(levels, 3);
    levels[0] = 99.0f;
    ASSERT_EQ(graph.getSweepPoints(), 3);
    EXPECT_EQ(graph.getSweepLevels()[0], -3.0f);  // an own copy
    graph.setSweepLevels(nullptr, 0);
    EXPECT_EQ(graph.getSweepPoints(), 0);
}

TEST(FrequencyGraphTest, SixteenSnapshotSlots)
{
    CFrequencyGraph graph;
    for (int slot = 0; slot < CFrequencyGraph::kSnapshotSlots; ++slot) {
        ASSERT_NE(graph.getSnapshot(slot), nullptr);  // allocated once, at construction
        EXPECT_FALSE(graph.isSnapshotUsed(slot));
    }
    EXPECT_TRUE(graph.hasFreeSnapshot());
    const double* buffers[CFrequencyGraph::kSnapshotSlots];
    for (int slot = 0; slot < CFrequencyGraph::kSnapshotSlots; ++slot)
        buffers[slot] = graph.getSnapshot(slot);

    for (int call = 0; call < 17; ++call) {
        const double values[] = {static_cast<double>(call), -1.0};
        graph.setGraphData(2, values);
        graph.takeSnapshot();
        if (call < 16) {
            EXPECT_TRUE(graph.isSnapshotUsed(call));
            EXPECT_EQ(graph.getSnapshot(call)[0], static_cast<double>(call));
            EXPECT_EQ(graph.getSnapshotPoints(call), 2);
        }
    }
    // The seventeenth changed nothing.
    EXPECT_FALSE(graph.hasFreeSnapshot());
    for (int slot = 0; slot < CFrequencyGraph::kSnapshotSlots; ++slot)
        EXPECT_EQ(graph.getSnapshot(slot)[0], static_cast<double>(slot));

    graph.clearSnapshots();
    EXPECT_TRUE(graph.hasFreeSnapshot());
    const double later[] = {42.0, 43.0, 44.0};
    graph.setGraphData(3, later);
    graph.takeSnapshot();
    EXPECT_TRUE(graph.isSnapshotUsed(0));
    EXPECT_FALSE(graph.isSnapshotUsed(1));
    EXPECT_EQ(graph.getSnapshot(0)[2], 44.0);
    EXPECT_EQ(graph.getSnapshotPoints(0), 3);
    for (int slot = 0; slot < CFrequencyGraph::kSnapshotSlots; ++slot)
        EXPECT_EQ(graph.getSnapshot(slot), buffers[slot]);  // no new allocation

    // More values than a slot holds: the first 65536.
    std::vector<double> big(70000, 1.0);
    graph.setGraphData(70000, big.data());
    graph.takeSnapshot();
    EXPECT_EQ(graph.getSnapshotPoints(1), CFrequencyGraph::kSnapshotValues);
}

TEST(FrequencyGraphTest, LabelWidthIsZeroInCompactModeOrWithoutAWindow)
{
    velkari::test::uiApp();
    CFrequencyGraph graph;
    EXPECT_EQ(graph.getLabelWidth(), 0);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "panel", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(graph.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1001));
    const int width = graph.getLabelWidth();
    EXPECT_GT(width, 30);  // nine average characters of a 14-pixel font
    EXPECT_EQ(width % 9, 0);
    graph.m_bCompact = true;
    EXPECT_EQ(graph.getLabelWidth(), 0);
}

}  // namespace
