// The plot window's number work as tables: the dB grid's next step, the grid
// rows, the dB and phase scale mappings both ways, the phase range, the
// logarithmic axis, the sweep tables and the Lagrange polynomial.
#include "analyzer/plot_scales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlotScalesTest, NextGridStep)
{
    const struct {
        float x;
        int step;
    } table[] = {{12.0f, 18},   {0.0f, 6},      {-3.0f, -6},      {6138.0f, -1}, {-6138.0f, -1}, {6137.5f, 6138},
                 {-6137.5f, -6138}, {5.99f, 6}, {6.0f, 12},       {-6.0f, -12},  {20.0f, 24},    {-0.001f, -6}};
    for (const auto& row : table)
        EXPECT_EQ(nextGridStep(row.x), row.step) << row.x;
}

TEST(PlotScalesTest, GridRowsOfSixStepsInsideThePlot)
{
    const struct {
        int bottom, top;
        float charHeight;
        int rowHeight, rowCount, topY;
    } table[] = {
        {180, 0, 16.0f, 28, 6, 12},   // (180 - 8) / 6 * 0.98 = 28.09
        {100, 10, 14.0f, 13, 6, 22},  // (90 - 7) / 6 * 0.98 = 13.55
        {60, 0, 8.0f, 9, 6, 6},       // (60 - 4) / 6 * 0.98 = 9.14
        {4, 0, 14.0f, 0, 0, 4},       // too low for a row: the bottom one only
    };
    for (const auto& row : table) {
        const GridRows rows = computeGridRows(row.bottom, row.top, row.charHeight);
        EXPECT_EQ(rows.rowHeight, row.rowHeight) << row.bottom;
        EXPECT_EQ(rows.rowCount, row.rowCount) << row.bottom;
        EXPECT_EQ(rows.bottomY, row.bottom) << row.bottom;
        EXPECT_EQ(rows.topY, row.topY) << row.bottom;
    }
}

TEST(PlotScalesTest, DbScaleMapsLevelsToRowsAndBack)
{
    ValueScale standard;  // -60 ... +12 dB over rows 200 ... 20
    standard.plotBottom = 200;
    standard.rowBottom = 200;
    standard.rowTop = 20;
    standard.low = -60.0f;
    standard.high = 12.0f;
    ValueScale raised = standard;
    raised.offset = 10;
    ValueScale eighty = standard;  // -80 ... 0 dB: no row correction
    eighty.low = -80.0f;
    eighty.high = 0.0f;

    EXPECT_EQ(dbRowCorrection(-60.0f, 12.0f), 1);
    EXPECT_EQ(dbRowCorrection(-80.0f, 0.0f), 0);
    EXPECT_EQ(dbRowCorrection(-60.0f, 24.0f), 0);
    EXPECT_EQ(dbZeroLineCorrectionLinear(-60.0f, 12.0f), 1);  // 72 dB
    EXPECT_EQ(dbZeroLineCorrectionLinear(-40.0f, 0.0f), 0);   // 40 dB
    EXPECT_EQ(dbZeroLineCorrectionLinear(-20.0f, 0.0f), 1);   // exactly 20 dB
    EXPECT_EQ(dbZeroLineCorrectionLinear(-60.0f, 0.0f), 1);   // exactly 60 dB

    const struct {
        const ValueScale* scale;
        float level;
        int a;
        int y;
    } table[] = {
        {&standard, -60.0f, 1, 199}, {&standard, 12.0f, 1, 19},   {&standard, 0.0f, 1, 49},
        {&standard, -30.0f, 1, 124}, {&standard, -100.0f, 1, 200} /* below: the plot bottom */,
        {&standard, 100.0f, 1, 0} /* above the window: row 0 */,  {&raised, 0.0f, 1, 39},
        {&raised, -60.0f, 1, 189},   {&eighty, -80.0f, 0, 200},   {&eighty, 0.0f, 0, 20},
        {&eighty, -40.0f, 0, 110},
    };
    for (const auto& row : table) {
        const int y = dbToY(*row.scale, row.level, row.a);
        EXPECT_EQ(y, row.y) << row.level;
        if (y > 0 && y < row.scale->plotBottom) {
            EXPECT_NEAR(yToDB(*row.scale, y, row.a), row.level, 0.5f) << row.level;
        }
    }
}

TEST(PlotScalesTest, PhaseScaleAndRange)
{
    const struct {
        float dataMin, dataMax, low, high;
    } ranges[] = {{-45.0f, 30.0f, -90.0f, 90.0f},
                  {-90.0f, 90.0f, -90.0f, 90.0f},
                  {-91.0f, 0.0f, -180.0f, 180.0f},
                  {0.0f, 90.5f, -180.0f, 180.0f}};
    for (const auto& r : ranges) {
        float low = 0.0f, high = 0.0f;
        phaseRange(r.dataMin, r.dataMax, &low, &high);
        EXPECT_EQ(low, r.low) << r.dataMin << " " << r.dataMax;
        EXPECT_EQ(high, r.high) << r.dataMin << " " << r.dataMax;
    }

    ValueScale full;
    full.plotBottom = 200;
    full.rowBottom = 200;
    full.rowTop = 20;
    full.low = -180.0f;
    full.high = 180.0f;
    ValueScale half = full;
    half.low = -90.0f;
    half.high = 90.0f;
    const struct {
        const ValueScale* scale;
        float phase;
        int y;
    } table[] = {{&full, -180.0f, 198}, {&full, 180.0f, 18},  {&full, 0.0f, 108},  {&half, 90.0f, 18},
                 {&half, -45.0f, 153},  {&half, 30.0f, 78},   {&full, 720.0f, 0},  {&full, -400.0f, 200}};
    for (const auto& row : table)
        EXPECT_EQ(phaseToY(*row.scale, row.phase), row.y) << row.phase;
}

TEST(PlotScalesTest, LogarithmicAxis)
{
    EXPECT_EQ(pixelsPerDecade(600, 44100.0f), 138);  // 600 / log10(22050)
    EXPECT_EQ(pixelsPerDecade(600, 96000.0f), 128);
    EXPECT_EQ(pixelsPerDecade(600, 1.0f), 0);        // half the rate below 1 Hz: no axis
    EXPECT_EQ(logFrequencyToX(1.0, 138), 0);         // 1 Hz at the left edge
    EXPECT_EQ(logFrequencyToX(1000.0, 138), 414);
    EXPECT_EQ(logFrequencyToX(22050.0, 138), 599);   // half the rate at the right edge
}

TEST(PlotScalesTest, SweepTables)
{
    const struct {
        int resolution, count;
        float second, last;
    } table[] = {{0, 12, 31.25f, 20158.736f}, {1, 22, 22.097f, 20158.736f}, {2, 32, 19.686f, 20158.736f},
                 {7, 12, 31.25f, 20158.736f}};
    for (const auto& row : table) {
        int count = 0;
        const float* f = sweepFrequencies(row.resolution, &count);
        ASSERT_EQ(count, row.count) << row.resolution;
        EXPECT_EQ(f[0], 15.625f);
        EXPECT_EQ(f[1], row.second);
        EXPECT_EQ(f[count - 1], row.last);
        for (int k = 1; k < count; ++k)
            EXPECT_LT(f[k - 1], f[k]) << row.resolution << " " << k;
    }
    int count = 0;
    EXPECT_EQ(sweepFrequencies(2, &count)[18], 1000.0f);
    EXPECT_EQ(sweepFrequencies(1, &count)[13], 1414.214f);
}

TEST(PlotScalesTest, LagrangePolynomialThroughItsPoints)
{
    const double xs[] = {0.0, 1.0, 2.0, 3.0};
    const double ys[] = {1.0, 3.0, 7.0, 13.0};  // x^2 + x + 1
    EXPECT_DOUBLE_EQ(lagrangeInterpolate(xs, ys, 4, 1.5), 4.75);
    EXPECT_DOUBLE_EQ(lagrangeInterpolate(xs, ys, 4, 4.0), 21.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(lagrangeInterpolate(xs, ys, 4, xs[i]), ys[i]);
    EXPECT_DOUBLE_EQ(lagrangeInterpolate(xs, ys, 2, 0.25), 1.5);  // the line through two points
    EXPECT_DOUBLE_EQ(lagrangeInterpolate(xs, ys, 1, 9.0), 1.0);
}

}  // namespace
