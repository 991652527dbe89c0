// The rotary knob: geometry from its part bitmaps, marker positions, values
// from outside, dragging with its end stops, the endless wheel's steps,
// keys, what it reports to its owner, and how it looks.
#include "controls_test_support.h"
#include "recording_owner.h"

#include "controls/control_bitmap_ids.h"
#include "controls/rotary_knob.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

namespace {

using velkari::test::RecordingOwner;

class RotaryKnobTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(240, 90));
        face = LoadBitmap(nullptr, MAKEINTRESOURCE(IDB_KNOB_FACE));
        ring = LoadBitmap(nullptr, MAKEINTRESOURCE(IDB_KNOB_RING));
        marker = LoadBitmap(nullptr, MAKEINTRESOURCE(IDB_KNOB_MARKER));
        ASSERT_NE(face, nullptr);
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(marker, nullptr);
    }

    void TearDown() override
    {
        UiTest::TearDown();
        DeleteObject(face);
        DeleteObject(ring);
        DeleteObject(marker);
    }

    void make(cqzVMRotaryFaderCtrl& k, int x, UINT id)
    {
        ASSERT_TRUE(k.Create(WS_CHILD | WS_VISIBLE, CRect(x, 20, x + 10, 30), &panel, id));
        k.setPartBitmap(face, 0);
        k.setPartBitmap(ring, 1);
        k.setPartBitmap(marker, 2);
    }

    void drag(cqzVMRotaryFaderCtrl& k, std::initializer_list<int> ys)
    {
        auto it = ys.begin();
        k.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(24, static_cast<WORD>(*it)));
        for (++it; it != ys.end(); ++it)
            k.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(24, static_cast<WORD>(*it)));
    }

    velkari::test::CRecordingPanel panel;
    HBITMAP face = nullptr;
    HBITMAP ring = nullptr;
    HBITMAP marker = nullptr;
};

TEST_F(RotaryKnobTest, PartsGiveSizeCentreRingAndRadius)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 700);
    CRect rc;
    k.GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(48, 48));
    EXPECT_EQ(k.getCentre(), CPoint(24, 24));
    EXPECT_EQ(k.getRingOffset(), CPoint(2, 2));
    EXPECT_EQ(k.getRadius(), 22 - 4 - 3);
    EXPECT_EQ(k.GetRangeMin(), 30);
    EXPECT_EQ(k.GetRangeMax(), 329);
}

struct MarkerCase {
    int angle;
    int x;
    int y;
};

class KnobMarker : public RotaryKnobTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(KnobMarker, MarkerTurnsClockwiseFromStraightDown)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 701);
    k.setSweepMode(true, 0, 10);
    k.setAngle(GetParam().angle);
    // The marker's top-left corner: centre - 4 + radius 15 along the angle.
    EXPECT_NEAR(k.getMarker().x, GetParam().x, 1);
    EXPECT_NEAR(k.getMarker().y, GetParam().y, 1);
}

INSTANTIATE_TEST_SUITE_P(Angles, KnobMarker,
                         ::testing::Values(MarkerCase{0, 20, 35},     // down
                                           MarkerCase{90, 5, 20},     // left
                                           MarkerCase{180, 20, 5},    // up
                                           MarkerCase{270, 35, 20})); // right

TEST_F(RotaryKnobTest, NormalizedValueSetsTheAngle)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 702);
    k.setNormalizedValue(0.5f, false, false, false);
    EXPECT_EQ(k.GetPos(), 179);
    EXPECT_FLOAT_EQ(k.getPosition(), 0.5f);
    k.setNormalizedValue(1.0f, false, false, false);
    EXPECT_EQ(k.GetPos(), 329);
    k.setSweepMode(true, 0, 10);
    k.setNormalizedValue(0.5f, false, false, false);
    EXPECT_EQ(k.GetPos(), 179);  // trunc(0.5 * 359)
}

TEST_F(RotaryKnobTest, NormalizedValueReportsAsAsked)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 703);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.m_nControlIndex = 4;
    k.setNormalizedValue(0.25f, true, false, true);
    ASSERT_NE(owner.last("onKnobChanged"), nullptr);
    EXPECT_EQ(owner.last("onKnobChanged")->a, 4);
    EXPECT_FLOAT_EQ(owner.last("onKnobChanged")->value, 0.25f);
    k.setNormalizedValue(0.3f, false, false, true);
    EXPECT_EQ(owner.count("refreshLcdForControl"), 1u);
    k.m_bOwnerIsView = true;
    k.setNormalizedValue(0.4f, false, true, false);
    EXPECT_EQ(owner.count("setAlphaWheelControlValue"), 1u);
    k.setNormalizedValue(0.5f, false, false, true);  // a view gets no LCD refresh
    EXPECT_EQ(owner.count("refreshLcdForControl"), 1u);
}

TEST_F(RotaryKnobTest, EndStopHoldsUntilThePointerComesBack)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 704);
    k.setAngle(30);
    drag(k, {30, 40, 35});  // down past the stop, and partly back
    EXPECT_EQ(k.GetPos(), 30);
    k.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(24, 29));  // above where the stop was reached
    EXPECT_EQ(k.GetPos(), 34);
    EXPECT_FLOAT_EQ(k.getPosition(), 4.0f / 299.0f);
    k.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(24, 29));
    EXPECT_FALSE(k.isDragging());
}

TEST_F(RotaryKnobTest, DragReportsEachChangeToTheServicesOrTheView)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 705);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.m_nControlIndex = 2;
    k.setAngle(100);
    drag(k, {40, 38, 38});  // one change: the second move turns nothing
    EXPECT_EQ(k.GetPos(), 108);
    ASSERT_EQ(owner.count("onKnobChanged"), 1u);
    EXPECT_TRUE(owner.last("onKnobChanged")->notify);
    EXPECT_EQ(owner.count("beginGroupDrag"), 1u);
    EXPECT_EQ(owner.last("beginGroupDrag")->sender, 0);
    EXPECT_EQ(owner.count("dragGroup"), 2u);
    k.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(24, 38));

    k.m_bLcdKnob = true;
    k.m_nLcdIndex = 1;
    drag(k, {40, 39});
    EXPECT_EQ(owner.count("onLcdKnobChanged"), 1u);
    k.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(24, 39));
}

TEST_F(RotaryKnobTest, GroupDragMovesTheGroupNotTheKnob)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 706);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.setAngle(100);
    k.m_bGroupDrag = true;
    drag(k, {40, 30, 20});
    EXPECT_EQ(k.GetPos(), 100);
    EXPECT_EQ(owner.count("dragGroup"), 2u);
    EXPECT_EQ(owner.count("onKnobChanged"), 0u);
}

struct StepCase {
    int mode;
    std::vector<int> reported;  // the steps passed on each report
    int accumAfter;
};

class KnobSteps : public RotaryKnobTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(KnobSteps, EndlessWheelReportsSteps)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 707);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.setSweepMode(true, GetParam().mode, 10);
    k.setAngle(100);
    drag(k, {50, 49, 48, 47, 46});  // four degrees a pixel
    std::vector<int> steps;
    for (const auto& c : owner.calls)
        if (c.name == "stepAlphaWheel")
            steps.push_back(static_cast<int>(c.value));
    EXPECT_EQ(steps, GetParam().reported);
    EXPECT_EQ(k.getStepAccum(), GetParam().accumAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, KnobSteps,
                         ::testing::Values(StepCase{0, {0, 0, 1, 1}, 16},  // running total, never cleared
                                           StepCase{1, {1}, 4}));          // whole steps, then counting again

TEST_F(RotaryKnobTest, EndlessWheelWrapsRound)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 708);
    k.setSweepMode(true, 1, 10);
    k.setAngle(358);
    k.rotateBy(8);
    EXPECT_EQ(k.GetPos(), 6);
    k.rotateBy(-10);
    EXPECT_EQ(k.GetPos(), 356);
}

TEST_F(RotaryKnobTest, ZeroStepSizeIsTakenAsOneDegree)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 709);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.setSweepMode(true, 1, 0);
    drag(k, {50, 49});
    ASSERT_EQ(owner.count("stepAlphaWheel"), 1u);
    EXPECT_EQ(owner.last("stepAlphaWheel")->value, 4.0f);
}

TEST_F(RotaryKnobTest, KeysTurnWithoutReporting)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 710);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    const struct {
        UINT key;
        int pos;
    } keys[] = {{VK_SPACE, 180}, {VK_UP, 181}, {VK_DOWN, 180}, {VK_DOWN, 179}, {VK_LEFT, 90},
                {VK_RIGHT, 270}, {VK_HOME, 30}, {VK_END, 329}};
    for (const auto& step : keys) {
        k.SendMessage(WM_KEYDOWN, step.key, 1);
        EXPECT_EQ(k.GetPos(), step.pos) << "key " << step.key;
    }
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_FLOAT_EQ(k.getPosition(), 0.0f);
}

TEST_F(RotaryKnobTest, PaletteItemForwardsAndDoesNotReport)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 711);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.m_bPaletteItem = true;
    drag(k, {40, 30});
    EXPECT_EQ(owner.count("beginPaletteDrag"), 1u);
    EXPECT_EQ(owner.last("beginPaletteDrag")->sender, 0);
    EXPECT_EQ(owner.count("onMouseMoveKnob"), 1u);
    EXPECT_EQ(owner.count("onKnobChanged"), 0u);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    k.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(24, 30));
    EXPECT_EQ(owner.count("endPaletteDrag"), 1u);
}

TEST_F(RotaryKnobTest, RightClickGoesToTheServices)
{
    cqzVMRotaryFaderCtrl k;
    make(k, 10, 712);
    RecordingOwner owner;
    k.m_pOwner = &owner;
    k.m_nRow = 3;
    k.m_nControlIndex = 7;
    k.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(owner.count("onKnobGroupRightClick"), 1u);
    EXPECT_EQ(owner.last("onKnobGroupRightClick")->a, 3);
    EXPECT_EQ(owner.last("onKnobGroupRightClick")->knob, &k);
}

// A knob shown before its face bitmap came (a form's knob, set up after the
// form first painted) grows to the face and is drawn whole, as one that had
// its bitmaps from the start.
TEST_F(RotaryKnobTest, AKnobGivenItsFaceAfterItPaintedIsDrawnWhole)
{
    panel.ShowWindow(SW_SHOW);
    cqzVMRotaryFaderCtrl late;
    ASSERT_TRUE(late.Create(WS_CHILD | WS_VISIBLE, CRect(120, 20, 130, 30), &panel, 731));
    late.UpdateWindow();
    velkari::test::pumpEvents();
    ASSERT_TRUE(late.hasBackground()) << "it painted at its first size";
    late.setPartBitmap(face, 0);
    late.setPartBitmap(ring, 1);
    late.setPartBitmap(marker, 2);
    cqzVMRotaryFaderCtrl early;
    make(early, 10, 730);
    for (cqzVMRotaryFaderCtrl* k : {&late, &early}) {
        k->setNormalizedValue(0.5f, false, false, false);
        k->UpdateWindow();
    }
    velkari::test::pumpEvents();
    const QImage a = late.widget()->grab().toImage();
    const QImage b = early.widget()->grab().toImage();
    ASSERT_EQ(a.size(), QSize(48, 48));
    ASSERT_EQ(b.size(), QSize(48, 48));
    // The body beyond the first 10 x 10 pixels, where only the face draws.
    int differing = 0;
    for (int y = 12; y < 36; ++y)
        for (int x = 12; x < 36; ++x)
            differing += velkari::test::pixelOf(a, x, y) != velkari::test::pixelOf(b, x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(RotaryKnobTest, Screenshots)
{
    cqzVMRotaryFaderCtrl knobs[4];
    const float values[4] = {0.0f, 0.33f, 0.5f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        make(knobs[i], 12 + i * 56, static_cast<UINT>(720 + i));
        knobs[i].setNormalizedValue(values[i], false, false, false);
    }
    QImage image = velkari::test::screenshot(&panel, "rotary_knobs", 3);
    for (auto& k : knobs)
        EXPECT_TRUE(k.hasBackground());
    // The panel shows round the knob body (magenta never reaches the screen).
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(velkari::test::pixelOf(image, x, y), RGB(255, 0, 255)) << x << "," << y;
}

}  // namespace
