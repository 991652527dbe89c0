// The bitmap slider: thumb geometry, fifth-of-range steps on clicks above
// and below the thumb, dragging with its clamps and its end, the linked
// knob, locking, placing, an empty range, and how it looks.
#include "controls_test_support.h"
#include "recording_owner.h"

#include "controls/bitmap_slider.h"
#include "controls/control_bitmap_ids.h"
#include "controls/rotary_knob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velkari::test::pumpEvents;
using velkari::test::RecordingOwner;

class BitmapSliderTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(260, 180));
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(20, 10, 55, 160), &panel, 600));
        slider.SetRange(0, 100);
        slider.SetPos(50);
        paint();
    }

    void paint()
    {
        slider.Invalidate(TRUE);
        slider.UpdateWindow();
    }

    void click(int y)
    {
        slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(y)));
        slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(17, static_cast<WORD>(y)));
        pumpEvents();
        paint();
    }

    std::vector<int> scrolledPositions()
    {
        std::vector<int> out;
        for (const auto& p : panel.of(WM_VSCROLL)) {
            EXPECT_EQ(LOWORD(p.wParam), SB_THUMBTRACK);
            EXPECT_EQ(CWnd::FromHandle(reinterpret_cast<HWND>(p.lParam)), &slider);
            out.push_back(static_cast<short>(HIWORD(p.wParam)));
        }
        return out;
    }

    velkari::test::CRecordingPanel panel;
    cqzSliderCtrl slider;
};

TEST_F(BitmapSliderTest, ThumbGeometryFollowsThePosition)
{
    // 150 high, size style 3: thumb 0.1785714 of the height, travel 150 - 26.79 + 2.
    const float travel = 150.0f - 150.0f * 0.1785714f + 2.0f;
    const float k = travel / 100.0f;
    const CRect thumb = slider.getThumbRect();
    EXPECT_EQ(thumb.left, 2);
    EXPECT_EQ(thumb.right, 33);
    EXPECT_EQ(thumb.top, static_cast<int>(50 * k) + 2);
    EXPECT_EQ(thumb.bottom, static_cast<int>(50 * k) + static_cast<int>(0.1785714f * 100.0f * k));
    slider.SetPos(0);
    paint();
    EXPECT_EQ(slider.getThumbRect().top, 2);
}

struct PageCase {
    int thumb;
    float up;
    float down;
};

class SliderTicks : public BitmapSliderTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SliderTicks, FifthOfRangeMarks)
{
    slider.SetPos(GetParam().thumb);
    paint();
    EXPECT_FLOAT_EQ(slider.pageStep(true), GetParam().up);
    EXPECT_FLOAT_EQ(slider.pageStep(false), GetParam().down);
}

INSTANTIATE_TEST_SUITE_P(Marks, SliderTicks,
                         ::testing::Values(PageCase{50, 40, 80}, PageCase{40, 20, 60}, PageCase{0, 0, 40},
                                           PageCase{100, 80, 120}, PageCase{61, 60, 100}));

TEST_F(BitmapSliderTest, ClicksAboveAndBelowTheThumbStepByFifths)
{
    RecordingOwner owner;
    cqzVMRotaryFaderCtrl knob;
    ASSERT_TRUE(knob.Create(WS_CHILD, CRect(100, 10, 148, 58), &panel, 601));
    slider.m_pLinkedKnob = &knob;

    click(slider.getThumbRect().top - 5);  // above: 50 -> 40
    EXPECT_EQ(slider.GetPos(), 40);
    EXPECT_EQ(knob.GetPos(), static_cast<int>(0.6f * 299 + 30));
    click(slider.getThumbRect().bottom + 5);  // below: 40 -> 60
    EXPECT_EQ(slider.GetPos(), 60);
    slider.SetPos(50);
    paint();
    click(slider.getThumbRect().bottom + 5);  // below: 50 -> 80
    EXPECT_EQ(slider.GetPos(), 80);
    EXPECT_EQ(scrolledPositions(), (std::vector<int>{40, 60, 80}));

    // A click on the thumb itself moves nothing.
    const CRect t = slider.getThumbRect();
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(t.top + 3)));
    EXPECT_TRUE(slider.isDragging());
    slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(17, static_cast<WORD>(t.top + 3)));
    EXPECT_EQ(slider.GetPos(), 80);
    // Below the last mark the trackbar keeps its maximum.
    click(slider.getThumbRect().bottom + 5);
    EXPECT_EQ(slider.GetPos(), 100);
}

TEST_F(BitmapSliderTest, DragClampsAtBothEndsAndPostsEachStep)
{
    const CRect t = slider.getThumbRect();
    const int grab = (t.top + t.bottom) / 2;
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(grab)));
    ASSERT_TRUE(slider.isDragging());
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(17, 1));
    EXPECT_EQ(slider.GetPos(), 0);
    EXPECT_FLOAT_EQ(slider.getThumbPos(), 0.0f);
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(17, 148));
    EXPECT_EQ(slider.GetPos(), 100);
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(17, 140));
    EXPECT_LT(slider.GetPos(), 100);
    slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(17, 140));
    EXPECT_FALSE(slider.isDragging());
    pumpEvents();
    const auto steps = scrolledPositions();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[1], 100);
}

TEST_F(BitmapSliderTest, LeavingTheControlEndsTheDrag)
{
    const CRect t = slider.getThumbRect();
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(t.top + 4)));
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, static_cast<WORD>(t.top + 4)));  // right of it
    EXPECT_FALSE(slider.isDragging());
    const int pos = slider.GetPos();
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(17, 20));  // back inside: no resume
    EXPECT_EQ(slider.GetPos(), pos);
    EXPECT_FALSE(slider.isDragging());
}

TEST_F(BitmapSliderTest, NormalizedValueOneIsTheTop)
{
    slider.SetPos(0);
    slider.setNormalizedValue(1.0f);
    EXPECT_EQ(slider.GetPos(), 0);
    slider.setNormalizedValue(0.0f);
    EXPECT_EQ(slider.GetPos(), 100);
    slider.setNormalizedValue(0.25f);
    EXPECT_EQ(slider.GetPos(), 75);
    pumpEvents();
    EXPECT_EQ(panel.count(WM_VSCROLL), 0u);  // nothing is posted
}

TEST_F(BitmapSliderTest, LockedSliderStillForwardsToTheServices)
{
    RecordingOwner owner;
    slider.m_pOwner = &owner;
    slider.m_bLocked = true;
    const CRect t = slider.getThumbRect();
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(t.top + 4)));
    EXPECT_FALSE(slider.isDragging());
    slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(17, static_cast<WORD>(t.top + 4)));
    click(5);
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_EQ(owner.count("beginGroupDrag"), 2u);
    EXPECT_EQ(owner.last("beginGroupDrag")->sender, 1);
    EXPECT_EQ(owner.count("endGroupDrag"), 2u);
}

TEST_F(BitmapSliderTest, RightClickPostsThePointUnlessTheServicesTakeIt)
{
    slider.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(4, 6));
    pumpEvents();
    CPoint expected(4, 6);
    slider.ClientToScreen(&expected);
    ASSERT_EQ(panel.count(WM_SKIN_RBUTTONUP), 1u);
    EXPECT_EQ(velkari::controls::pointFromLParam(panel.of(WM_SKIN_RBUTTONUP)[0].lParam), expected);
    RecordingOwner owner;
    slider.m_pOwner = &owner;
    slider.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(4, 6));
    pumpEvents();
    EXPECT_EQ(owner.count("onKnobGroupRightClick"), 1u);
    EXPECT_EQ(panel.count(WM_SKIN_RBUTTONUP), 1u);
}

TEST_F(BitmapSliderTest, SkinBitmapsLoadOnce)
{
    slider.loadSkinBitmaps(IDB_SLIDER_GROOVE, IDB_SLIDER_THUMB);
    const HBITMAP back = slider.getBackBitmap();
    const HBITMAP thumb = slider.getThumbBitmap();
    ASSERT_NE(back, nullptr);
    slider.loadSkinBitmaps(IDB_SKIN_BUTTON_NORMAL, IDB_SKIN_BUTTON_DOWN);
    EXPECT_EQ(slider.getBackBitmap(), back);
    EXPECT_EQ(slider.getThumbBitmap(), thumb);
}

TEST_F(BitmapSliderTest, PlaceForStyleCentresANarrowerSlider)
{
    const CRect cell(100, 20, 160, 200);
    slider.placeForStyle(1, cell);
    CRect rc;
    slider.GetWindowRect(&rc);
    panel.ScreenToClient(&rc);
    EXPECT_EQ(rc.Width(), 28);
    EXPECT_EQ(rc.Height(), 110);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.left, 116);
    slider.placeForStyle(3, cell);
    slider.GetWindowRect(&rc);
    EXPECT_EQ(rc.Height(), 150);
    EXPECT_EQ(rc.Width(), 36);  // 35 made even
}

TEST_F(BitmapSliderTest, EmptyRangeNeitherDividesByZeroNorMoves)
{
    cqzVMRotaryFaderCtrl knob;
    ASSERT_TRUE(knob.Create(WS_CHILD, CRect(100, 10, 148, 58), &panel, 602));
    slider.m_pLinkedKnob = &knob;
    slider.SetRange(5, 5);
    slider.SetPos(5);
    paint();
    const CRect t = slider.getThumbRect();
    EXPECT_GE(t.top, 0);
    EXPECT_GT(t.bottom, t.top);
    EXPECT_LE(t.bottom, 150);
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(t.top + 2)));
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(17, 120));
    slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(17, 120));
    EXPECT_EQ(slider.GetPos(), 5);
    EXPECT_TRUE(std::isfinite(slider.getThumbPos()));
    EXPECT_EQ(knob.GetPos(), 329);  // the one position stands at the top
    click(140);
    EXPECT_EQ(slider.GetPos(), 5);
}

TEST_F(BitmapSliderTest, Screenshots)
{
    slider.loadSkinBitmaps(IDB_SLIDER_GROOVE, IDB_SLIDER_THUMB);
    slider.m_nBackStyle = 5;
    slider.m_nThumbStyle = 3;
    slider.SetPos(30);
    cqzSliderCtrl flat;
    ASSERT_TRUE(flat.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(75, 10, 110, 160), &panel, 610));
    flat.SetRange(0, 100);
    flat.SetPos(70);
    flat.m_nBackStyle = 1;
    cqzSliderCtrl framed;
    ASSERT_TRUE(framed.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(130, 10, 165, 160), &panel, 611));
    framed.SetRange(0, 100);
    framed.SetPos(10);
    framed.loadSkinBitmaps(IDB_SLIDER_GROOVE, IDB_SLIDER_THUMB);
    framed.m_nBackStyle = 3;
    framed.m_nThumbStyle = 3;
    // Dragging shows the drag colours on a flat thumb.
    cqzSliderCtrl dragged;
    ASSERT_TRUE(dragged.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(185, 10, 220, 160), &panel, 612));
    dragged.SetRange(0, 100);
    dragged.SetPos(45);
    dragged.m_nBackStyle = 3;
    dragged.Invalidate(TRUE);
    dragged.UpdateWindow();
    const CRect t = dragged.getThumbRect();
    dragged.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(17, static_cast<WORD>(t.top + 4)));
    QImage image = velkari::test::screenshot(&panel, "bitmap_sliders", 3);
    EXPECT_TRUE(slider.hasBackground());
    // The groove's magenta never reaches the screen; the drag colour shows.
    const CRect dt = dragged.getThumbRect();
    EXPECT_EQ(velkari::test::pixelOf(image, 185 + dt.CenterPoint().x, 10 + dt.CenterPoint().y), 0xE16941u);
    for (int y = 10; y < 160; ++y)
        for (int x = 20; x < 55; ++x)
            ASSERT_NE(velkari::test::pixelOf(image, x, y), RGB(255, 0, 255));
}

}  // namespace

namespace {

// A groove picture that lies (the trackbar channel, 160 x 22) is turned
// upright for the slotted groove; an upright one is used as it is.
TEST_F(BitmapSliderTest, ALyingGroovePictureIsTurnedUprightForTheSlot)
{
    slider.loadSkinBitmaps(IDB_TRANS_SLIDER_CHANNEL, IDB_TRANS_SLIDER_THUMB);
    const HBITMAP lying = slider.getBackBitmap();
    const HBITMAP upright = slider.getSlotBitmap();
    ASSERT_NE(upright, nullptr);
    ASSERT_NE(upright, lying);
    BITMAP a;
    BITMAP b;
    ASSERT_TRUE(CBitmap::FromHandle(lying)->GetBitmap(&a));
    ASSERT_TRUE(CBitmap::FromHandle(upright)->GetBitmap(&b));
    EXPECT_EQ(b.bmWidth, a.bmHeight);
    EXPECT_EQ(b.bmHeight, a.bmWidth);
    CDC from;
    CDC to;
    ASSERT_TRUE(from.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(to.CreateCompatibleDC(nullptr));
    CBitmap* oldFrom = from.SelectObject(CBitmap::FromHandle(lying));
    CBitmap* oldTo = to.SelectObject(CBitmap::FromHandle(upright));
    for (int y = 0; y < a.bmHeight; y += 3)
        for (int x = 0; x < a.bmWidth; x += 7)
            EXPECT_EQ(to.GetPixel(a.bmHeight - 1 - y, x), from.GetPixel(x, y)) << x << "," << y;
    from.SelectObject(oldFrom);
    to.SelectObject(oldTo);

    cqzSliderCtrl other;
    other.loadSkinBitmaps(IDB_SLIDER_GROOVE, IDB_SLIDER_THUMB);  // 35 x 150: upright already
    EXPECT_EQ(other.getSlotBitmap(), other.getBackBitmap());
}

}  // namespace
