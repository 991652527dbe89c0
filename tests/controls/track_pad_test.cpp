// The X/Y pad: hit test of the puck, the 8-pixel margin on each axis, and
// its picture when active and inactive.
#include "controls_test_support.h"

#include "controls/track_pad.h"

#include <gtest/gtest.h>

namespace {

class TrackPadTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(140, 140));
        ASSERT_TRUE(pad.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 120), &panel, 400));
        pad.recalcCenter();
        pad.m_bActive = true;
        pad.m_ptPuck = CPoint(50, 50);
    }

    void grab() { pad.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50)); }

    velkari::test::CRecordingPanel panel;
    CTrackPad pad;
};

TEST_F(TrackPadTest, CentreIsTheMiddleOfTheClientArea)
{
    EXPECT_EQ(pad.getCentre(), CPoint(50, 50));
}

struct MoveCase {
    int x;
    bool accepted;
};

class TrackPadBounds : public TrackPadTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TrackPadBounds, PuckStaysEightPixelsInside)
{
    const MoveCase& c = GetParam();
    grab();
    ASSERT_TRUE(pad.m_bDragging);
    pad.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(c.x), 50));
    EXPECT_EQ(pad.m_ptPuck.x, c.accepted ? c.x : 50) << "x = " << c.x;
    // The same rule holds for y.
    pad.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, static_cast<WORD>(c.x)));
    EXPECT_EQ(pad.m_ptPuck.y, c.accepted ? c.x : 50) << "y = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Edges, TrackPadBounds,
                         ::testing::Values(MoveCase{5, false}, MoveCase{7, false}, MoveCase{8, true},
                                           MoveCase{50, true}, MoveCase{92, true}, MoveCase{93, false}));

TEST_F(TrackPadTest, PressMustHitThePuck)
{
    pad.OnLButtonDown(MK_LBUTTON, CPoint(54, 50));
    EXPECT_FALSE(pad.m_bDragging);
    pad.OnLButtonDown(MK_LBUTTON, CPoint(52, 50));
    EXPECT_TRUE(pad.m_bDragging);
    pad.OnLButtonUp(0, CPoint(52, 50));
    EXPECT_FALSE(pad.m_bDragging);
    // A press elsewhere never moves the puck.
    pad.OnLButtonDown(MK_LBUTTON, CPoint(80, 80));
    pad.OnMouseMove(MK_LBUTTON, CPoint(85, 85));
    EXPECT_EQ(pad.m_ptPuck, CPoint(50, 50));
}

TEST_F(TrackPadTest, DragIntoACornerSlidesAlongTheEdge)
{
    grab();
    pad.OnMouseMove(MK_LBUTTON, CPoint(8, 8));
    pad.OnMouseMove(MK_LBUTTON, CPoint(2, 30));  // x refused, y followed
    EXPECT_EQ(pad.m_ptPuck, CPoint(8, 30));
    EXPECT_EQ(pad.getPrevPuck(), CPoint(8, 8));
    pad.OnMouseMove(MK_LBUTTON, CPoint(40, -5));  // y refused, x followed
    EXPECT_EQ(pad.m_ptPuck, CPoint(40, 30));
}

TEST_F(TrackPadTest, PictureShowsFaceCrossAndPuck)
{
    pad.m_ptPuck = CPoint(70, 30);
    QImage active = velkari::test::screenshot(&pad, "track_pad_active", 3);
    EXPECT_EQ(velkari::test::pixelOf(active, 20, 80), 0x98FB98u);  // pale green face
    EXPECT_EQ(velkari::test::pixelOf(active, 70, 30), 0xFF0000u);  // blue puck
    EXPECT_EQ(velkari::test::pixelOf(active, 50, 80), 0x000000u);  // the cross
    EXPECT_EQ(pad.m_rcPuck, CRect(64, 24, 76, 36));

    pad.m_bActive = false;
    pad.Invalidate(FALSE);
    QImage inactive = velkari::test::screenshot(&pad, "track_pad_inactive", 3);
    EXPECT_EQ(velkari::test::pixelOf(inactive, 20, 80), 0xD3D3D3u);
    EXPECT_EQ(velkari::test::pixelOf(inactive, 70, 30), 0xD3D3D3u);  // no puck
}

}  // namespace
