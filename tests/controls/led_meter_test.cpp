// The LED meter: lit segments by level, the held peak, forced paints,
// orientation and colour schemes, in a real window.
#include "controls_test_support.h"

#include "controls/led_meter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using velkari::test::CRecordingPanel;

class LedMeterTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(300, 300));
    }

    void create(bool peakHold, bool inverted = false, bool horizontal = false)
    {
        meter.setNumLEDs(20);
        meter.setPeakHold(peakHold);
        meter.setInverted(inverted);
        meter.setHorizontal(horizontal);
        meter.setColorScheme(0);
        const CRect rc = horizontal ? CRect(10, 10, 250, 40) : CRect(10, 10, 40, 290);
        ASSERT_TRUE(meter.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rc, &panel, 300));
        paint();  // the first paint draws everything at level 0
    }

    void paint()
    {
        meter.Invalidate(FALSE);
        meter.UpdateWindow();
    }

    // Which segments show their lit colour (read at each segment's centre,
    // clear of the stripe on its leading edge).
    std::vector<int> lit()
    {
        std::vector<int> on;
        for (int i = 0; i < meter.getNumLEDs(); ++i) {
            const CRect r = meter.segmentRect(i);
            const COLORREF c = meter.pixelAt((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1);
            if (c == meter.segmentColor(i, true))
                on.push_back(i);
            else
                EXPECT_EQ(c, meter.segmentColor(i, false)) << "segment " << i;
        }
        return on;
    }

    static std::vector<int> range(int from, int to)
    {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back(i);
        return v;
    }

    CRecordingPanel panel;
    CLEDMeter meter;
};

TEST_F(LedMeterTest, HalfLevelLightsTenSegmentsWithoutPeakHold)
{
    create(false);
    EXPECT_TRUE(lit().empty());
    meter.setLevel(0.5f);
    paint();
    EXPECT_EQ(lit(), range(0, 9));
}

TEST_F(LedMeterTest, PeakHoldShowsTheHeldSegmentAboveTheBar)
{
    create(true);
    meter.setLevel(0.5f);
    paint();
    EXPECT_EQ(lit(), range(0, 10));
    EXPECT_EQ(meter.getPeakIndex(), 10);
}

TEST_F(LedMeterTest, FirstPaintDrawsEverythingUpToTheLevelSegment)
{
    meter.setNumLEDs(20);
    meter.setPeakHold(false);
    meter.setColorScheme(4);
    meter.setLevel(0.5f);
    ASSERT_TRUE(meter.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 290), &panel, 304));
    paint();
    EXPECT_EQ(lit(), range(0, 10));
    // The same level again draws nothing new.
    paint();
    EXPECT_EQ(lit(), range(0, 10));
}

TEST_F(LedMeterTest, LevelAboveOneLightsEverySegment)
{
    create(false);
    meter.setLevel(1.2f);
    EXPECT_FLOAT_EQ(meter.getLevel(), 1.0f);
    paint();
    EXPECT_EQ(lit(), range(0, 19));
}

TEST_F(LedMeterTest, LevelsBelowZeroOrNotANumberAreKeptAndLightNothing)
{
    create(true);
    meter.setLevel(0.5f);
    paint();
    ASSERT_EQ(lit(), range(0, 10));
    meter.setLevel(-0.2f);
    EXPECT_FLOAT_EQ(meter.getLevel(), -0.2f);  // stored as given
    meter.requestRedraw(true, true);
    meter.UpdateWindow();
    EXPECT_TRUE(lit().empty());
    EXPECT_GE(meter.getPeakIndex(), 0);
    for (float level : {-1e30f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        meter.setLevel(level);
        meter.requestRedraw(true, true);
        meter.UpdateWindow();
        EXPECT_TRUE(lit().empty()) << level;
    }
    meter.setLevel(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(meter.getLevel(), 1.0f);
    paint();
    EXPECT_EQ(lit(), range(0, 19));
}

TEST_F(LedMeterTest, AMisalignedBoundAddressIsNeverRead)
{
    create(false);
    alignas(8) unsigned char raw[16] = {};
    const float value = 0.9f;
    std::memcpy(raw + 1, &value, sizeof value);
    meter.setLevel(0.25f);
    meter.m_pBoundLevel = reinterpret_cast<float*>(raw + 1);
    meter.readBoundLevel();
    EXPECT_FLOAT_EQ(meter.getLevel(), 0.25f);
    EXPECT_FALSE(CLEDMeter::isReadableLevelAddress(nullptr));
    float aligned = 0.9f;
    EXPECT_TRUE(CLEDMeter::isReadableLevelAddress(&aligned));
}

TEST_F(LedMeterTest, ForcedPaintAfterResetLightsUpToTheLevelSegment)
{
    create(false);
    meter.setLevel(0.5f);
    meter.requestRedraw(true, true);
    meter.UpdateWindow();
    EXPECT_EQ(lit(), range(0, 10));
}

TEST_F(LedMeterTest, FallingLevelDarkensOnlyTheSegmentsAboveIt)
{
    create(false);
    meter.setLevel(0.8f);
    paint();
    ASSERT_EQ(lit(), range(0, 15));
    meter.setLevel(0.3f);
    paint();
    EXPECT_EQ(lit(), range(0, 5));
}

TEST_F(LedMeterTest, HeldPeakFallsOnlyAfterRefreshTick)
{
    create(true);
    meter.setLevel(0.8f);
    paint();
    meter.setLevel(0.3f);
    paint();
    std::vector<int> expected = range(0, 5);
    expected.push_back(16);
    EXPECT_EQ(lit(), expected);

    meter.SendMessage(WM_TIMER, 5, 0);  // the refresh timer
    paint();
    EXPECT_EQ(meter.getPeakIndex(), 6);
    EXPECT_EQ(lit(), range(0, 6));
}

TEST_F(LedMeterTest, HeldPeakIsNeverTheBottomSegment)
{
    create(true);
    meter.setLevel(0.04f);  // below one segment: the bar stays dark
    paint();
    EXPECT_TRUE(lit().empty());
}

TEST_F(LedMeterTest, InvertedMeterGrowsFromTheTopWithTheSameSegments)
{
    create(false, true);
    CRect first = meter.segmentRect(0);
    CRect client;
    meter.GetClientRect(&client);
    EXPECT_EQ(first.top, client.top + 3);
    CLEDMeter normal;
    normal.setNumLEDs(20);
    ASSERT_TRUE(normal.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 10, 80, 290), &panel, 301));
    EXPECT_EQ(first.Height(), normal.segmentRect(0).Height());
    EXPECT_EQ(normal.segmentRect(0).bottom, client.bottom - 3);
    meter.setLevel(0.25f);
    paint();
    EXPECT_EQ(lit(), range(0, 4));
    EXPECT_LT(meter.segmentRect(4).top, meter.segmentRect(5).top);
}

TEST_F(LedMeterTest, UnchangedLevelPaintDrawsNothing)
{
    create(false);
    meter.setLevel(0.5f);
    paint();
    // A blank surface handed to the paint step stays blank.
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 30, 280));
    CBitmap* old = mem.SelectObject(&bmp);
    mem.FillSolidRect(0, 0, 30, 280, RGB(255, 255, 255));
    CRect client;
    meter.GetClientRect(&client);
    meter.paintSegments(&mem, client);
    for (int i = 0; i < 20; ++i) {
        const CRect r = meter.segmentRect(i);
        EXPECT_EQ(mem.GetPixel(r.CenterPoint()), RGB(255, 255, 255));
    }
    mem.SelectObject(old);
}

// showsLevel: true only when setting that level and repainting would show
// nothing new (its owner's idle tick then skips the repaint).
TEST_F(LedMeterTest, ShowsLevelOnlyWhenTheLastPaintDrewItAndNoPeakStepWaits)
{
    // A meter without a window holds a level and shows nothing else.
    CLEDMeter unmade;
    unmade.setLevel(0.5f);
    EXPECT_TRUE(unmade.showsLevel(0.5f));
    EXPECT_FALSE(unmade.showsLevel(0.25f));

    create(true);
    meter.setLevel(0.5f);
    EXPECT_FALSE(meter.showsLevel(0.5f)) << "set but not painted yet";
    paint();
    EXPECT_TRUE(meter.showsLevel(0.5f));
    EXPECT_FALSE(meter.showsLevel(0.6f));
    EXPECT_FALSE(meter.showsLevel(std::numeric_limits<float>::quiet_NaN()));
    // Levels above one are held as one.
    meter.setLevel(3.0f);
    paint();
    EXPECT_TRUE(meter.showsLevel(1.0f));
    EXPECT_TRUE(meter.showsLevel(2.0f));
    // The refresh timer's peak step waits for a paint.
    meter.setLevel(0.3f);
    paint();
    meter.SendMessage(WM_TIMER, 5, 0);
    EXPECT_FALSE(meter.showsLevel(0.3f));
    paint();
    EXPECT_TRUE(meter.showsLevel(0.3f));
}

struct SchemeCase {
    int scheme;
    COLORREF on;
    COLORREF off;
};

class LedMeterScheme : public LedMeterTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(LedMeterScheme, TwoColourSchemesColourEverySegmentAlike)
{
    const SchemeCase& c = GetParam();
    meter.setColorScheme(c.scheme);
    for (int i : {0, 15, 19}) {
        EXPECT_EQ(meter.segmentColor(i, true), c.on);
        EXPECT_EQ(meter.segmentColor(i, false), c.off);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, LedMeterScheme,
                         ::testing::Values(SchemeCase{1, 0x0000FF, 0x00008B}, SchemeCase{2, 0xAAE8EE, 0x0B86B8},
                                           SchemeCase{3, 0x00FFFF, 0x0B86B8}, SchemeCase{4, 0x90EE90, 0x006400},
                                           SchemeCase{5, 0xE6D8AD, 0x8B0000}, SchemeCase{6, 0xEE82EE, 0xD30094}));

TEST_F(LedMeterTest, SchemeZeroRestoresTheThreeBands)
{
    meter.setColorScheme(4);
    meter.setColorScheme(0);
    EXPECT_EQ(meter.segmentColor(14, true), 0x90EE90u);
    EXPECT_EQ(meter.segmentColor(15, true), 0x00FFFFu);
    EXPECT_EQ(meter.segmentColor(17, true), 0x00FFFFu);
    EXPECT_EQ(meter.segmentColor(18, true), 0x0000FFu);
    EXPECT_EQ(meter.segmentColor(18, false), 0x00008Bu);
}

TEST_F(LedMeterTest, BoundLevelGoesThroughTheDetectorUnlessModeThree)
{
    create(false);
    float bound = 0.7f;
    meter.m_pBoundLevel = &bound;
    meter.readBoundLevel();
    EXPECT_FLOAT_EQ(meter.getLevel(), 0.7f);

    meter.m_nDetectMode = 0;  // peak detector: the release pulls the bar down slowly
    meter.initDetector();
    meter.readBoundLevel();
    const float first = meter.getLevel();
    bound = 0.0f;
    meter.readBoundLevel();
    EXPECT_GT(meter.getLevel(), 0.0f);
    EXPECT_LE(meter.getLevel(), first);
}

TEST_F(LedMeterTest, Screenshots)
{
    create(true);
    CLEDMeter red;
    red.setNumLEDs(16);
    red.setPeakHold(false);
    red.setColorScheme(5);
    ASSERT_TRUE(red.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(60, 10, 84, 290), &panel, 302));
    CLEDMeter across;
    across.setNumLEDs(16);
    across.setHorizontal(true);
    across.setColorScheme(0);
    ASSERT_TRUE(across.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(92, 10, 290, 34), &panel, 303));
    velkari::test::pumpEvents();
    meter.setLevel(0.95f);
    paint();
    meter.setLevel(0.55f);
    paint();
    red.setLevel(0.4f);
    red.Invalidate(FALSE);
    red.UpdateWindow();
    across.setLevel(0.8f);
    across.Invalidate(FALSE);
    across.UpdateWindow();
    // Each drawn segment carries its light stripe on the leading edge.
    const CRect seg = meter.segmentRect(2);
    EXPECT_EQ(meter.pixelAt(seg.left, (seg.top + seg.bottom) / 2), 0xD3D3D3u);
    velkari::test::screenshot(&panel, "led_meter");
}

}  // namespace
