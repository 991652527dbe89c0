// The vector joystick on a 200 x 200 client area (centre 100, 100; movement
// apexes left (8, 100), top (100, 7), right (193, 100), bottom (100, 193)):
// the levels and position at the centre, the apexes and an edge middle,
// drags pulled onto the diamond, MIDI moves refused at the edges, the puck
// from stored levels, the puck's hit area and drawing switched off.
#include "../../controls/controls_test_support.h"

#include "prototype/joystick/vector_joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using velkari::test::CRecordingPanel;
using velkari::test::UiTest;

class VectorJoystickTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(260, 260));
        ASSERT_TRUE(joystick.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 220), &panel, 1362));
        joystick.recalcCenter();
    }
    void placePuck(int x, int y)
    {
        joystick.m_ptPuck = CPoint(x, y);
        joystick.updateMix();
    }
    // A drag from the puck's centre to a point.
    CPoint dragTo(int x, int y)
    {
        joystick.movePuckToCenter();
        joystick.OnLButtonDown(0, joystick.m_ptPuck);
        joystick.OnMouseMove(MK_LBUTTON, CPoint(x, y));
        joystick.OnLButtonUp(0, CPoint(x, y));
        return joystick.m_ptPuck;
    }
    CRecordingPanel panel;
    CVectorJoystick joystick;
};

TEST_F(VectorJoystickTest, CentreFromTheClientArea)
{
    EXPECT_EQ(joystick.m_fCenterX, 100.0f);
    EXPECT_EQ(joystick.m_nCenterY, 100);
    EXPECT_EQ(joystick.m_ptPuck, CPoint(100, 100));
    EXPECT_EQ(joystick.m_ptPrevPuck, CPoint(100, 100));
    EXPECT_EQ(joystick.m_crBackground, RGB(211, 211, 211));
    EXPECT_EQ(joystick.m_crPuck, RGB(0, 0, 255));
    EXPECT_EQ(joystick.m_crLines, RGB(0, 0, 0));
}

TEST_F(VectorJoystickTest, LevelsAndPositionFromThePuck)
{
    // -1 marks a value the row does not check.
    struct Case {
        const char* what;
        CPoint puck;
        float a, b, c, d, x, y;
    };
    const Case cases[] = {
        {"centre", {100, 100}, 0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f},
        {"one right of the centre", {101, 100}, 0.2385f, 0.25f, 0.2575f, 0.254f, 0.5054f, 0.5f},
        {"left apex", {8, 100}, 0.996f, 0.0f, 0.0f, 0.004f, 0.0f, 0.5f},
        {"top apex", {100, 8}, 0.0f, 1.0f, 0.0039f, 0.0f, 0.5f, 1.0f},
        {"right apex", {192, 100}, -1, -1, 1.0f, 0.004f, 1.0f, 0.5f},
        {"bottom apex", {100, 192}, -1, -1, -1, 1.0f, 0.5f, 0.0f},
        {"middle of the upper-left edge", {54, 54}, 0.496f, 0.5f, 0.002f, 0.002f, 0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        placePuck(c.puck.x, c.puck.y);
        const float got[6] = {joystick.m_fAMix, joystick.m_fBMix, joystick.m_fCMix,
                              joystick.m_fDMix, joystick.m_fJoystickX, joystick.m_fJoystickY};
        const float want[6] = {c.a, c.b, c.c, c.d, c.x, c.y};
        for (int i = 0; i < 6; ++i) {
            if (want[i] >= 0.0f) {
                EXPECT_NEAR(got[i], want[i], 0.0006f) << c.what << ", value " << "ABCDXY"[i];
            }
        }
    }
    // The exact centre gives exact quarters; the text shows A, C, B, D.
    placePuck(100, 100);
    EXPECT_EQ(joystick.m_fAMix, 0.25f);
    EXPECT_EQ(joystick.m_fDMix, 0.25f);
    EXPECT_EQ(joystick.mixText(), CString("A:0.25  C:0.25  B:0.25  D:0.25"));
    placePuck(54, 54);
    EXPECT_EQ(joystick.mixText(), CString("A:0.50  C:0.00  B:0.50  D:0.00"));
    placePuck(192, 100);
    EXPECT_EQ(joystick.mixText(), CString("A:0.00  C:1.00  B:0.00  D:0.00"));
    // Beyond the span the position is limited, the levels too.
    placePuck(250, -30);
    EXPECT_EQ(joystick.m_fJoystickX, 1.0f);
    EXPECT_EQ(joystick.m_fJoystickY, 1.0f);
    for (float f : {joystick.m_fAMix, joystick.m_fBMix, joystick.m_fCMix, joystick.m_fDMix}) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(VectorJoystickTest, DragsArePulledOntoTheDiamond)
{
    struct Case {
        CPoint to, puck;
    };
    const Case cases[] = {
        {{192, 90}, {187, 95}},   // beyond the upper-right edge
        {{10, 10}, {53, 54}},     // beyond the upper-left edge
        {{150, 10}, {126, 34}},   // beyond the upper-right edge, high up
        {{120, 130}, {120, 130}}, // inside: taken as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dragTo(c.to.x, c.to.y), c.puck) << c.to.x << "," << c.to.y;
        EXPECT_EQ(joystick.m_ptPrevPuck, CPoint(100, 100));
    }
    // The 135 and 90 degree rays miss; the 180 degree ray meets the edge at the right apex.
    CPoint far(250, 100);
    EXPECT_TRUE(joystick.constrainToDiamond(far));
    EXPECT_EQ(far, CPoint(193, 101));
    CPoint inside(120, 80);
    EXPECT_FALSE(joystick.constrainToDiamond(inside));
    EXPECT_EQ(inside, CPoint(120, 80));
    // Without a drag the puck stays, but the values are recomputed.
    joystick.movePuckToCenter();
    joystick.OnMouseMove(0, CPoint(30, 30));
    EXPECT_EQ(joystick.m_ptPuck, CPoint(100, 100));
}

TEST_F(VectorJoystickTest, MIDIMovesAreRefusedAtTheEdges)
{
    struct Case {
        const char* what;
        CPoint from;
        bool xAxis;
        int value;
        CPoint puck;
    };
    const Case cases[] = {
        {"X 127 on the centre line", {100, 100}, true, 127, {192, 100}},
        {"X 127 at y 90: beyond the edge, refused", {100, 90}, true, 127, {100, 90}},
        {"X 0 on the left apex: refused", {100, 100}, true, 0, {100, 100}},
        {"X 1", {100, 100}, true, 1, {9, 100}},
        {"Y 127 from the centre", {100, 100}, false, 127, {100, 8}},
        {"Y 0 from the centre", {100, 100}, false, 0, {100, 192}},
    };
    for (const Case& c : cases) {
        placePuck(c.from.x, c.from.y);
        if (c.xAxis)
            joystick.setMIDIX(c.value);
        else
            joystick.setMIDIY(c.value);
        EXPECT_EQ(joystick.m_ptPuck, c.puck) << c.what;
    }
    // The values follow the MIDI move.
    placePuck(100, 100);
    joystick.setMIDIY(127);
    EXPECT_EQ(joystick.m_fJoystickY, 1.0f);
    EXPECT_EQ(joystick.m_fBMix, 1.0f);
}

TEST_F(VectorJoystickTest, PuckFromStoredLevels)
{
    struct Case {
        const char* what;
        float a, b, c, d;
        CPoint puck;
        int tolerance;
    };
    const Case cases[] = {
        {"quarters: the centre", 0.25f, 0.25f, 0.25f, 0.25f, {100, 100}, 1},
        {"B alone: just beyond the upper-left edge, pulled on", 0.0f, 1.0f, 0.0f, 0.0f, {99, 9}, 0},
        {"all zero: the left apex, pulled on", 0.0f, 0.0f, 0.0f, 0.0f, {8, 101}, 0},
        {"A alone: the left apex, pulled on", 1.0f, 0.0f, 0.0f, 0.0f, {8, 101}, 0},
    };
    for (const Case& c : cases) {
        joystick.m_fAMix = c.a;
        joystick.m_fBMix = c.b;
        joystick.m_fCMix = c.c;
        joystick.m_fDMix = c.d;
        joystick.m_fJoystickX = 0.3f;
        joystick.m_fJoystickY = 0.7f;
        joystick.setPuckFromMix();
        EXPECT_NEAR(joystick.m_ptPuck.x, c.puck.x, c.tolerance) << c.what;
        EXPECT_NEAR(joystick.m_ptPuck.y, c.puck.y, c.tolerance) << c.what;
        // The stored values stay as the caller wrote them.
        EXPECT_EQ(joystick.m_fAMix, c.a) << c.what;
        EXPECT_EQ(joystick.m_fJoystickX, 0.3f) << c.what;
    }
}

TEST_F(VectorJoystickTest, PuckHitAreaEdges)
{
    struct Case {
        CPoint offset;
        bool drags;
    };
    const Case cases[] = {
        {{-8, 0}, true}, {{0, -8}, true}, {{7, 7}, true}, {{8, 0}, false},
        {{0, 8}, false}, {{-9, 0}, false}, {{0, -9}, false}, {{0, 0}, true},
    };
    for (const Case& c : cases) {
        joystick.movePuckToCenter();
        joystick.OnLButtonUp(0, CPoint());
        joystick.OnLButtonDown(0, CPoint(100 + c.offset.x, 100 + c.offset.y));
        EXPECT_EQ(joystick.m_bDragging, c.drags) << c.offset.x << "," << c.offset.y;
    }
    joystick.OnLButtonUp(0, CPoint());
    EXPECT_FALSE(joystick.m_bDragging);
}

TEST_F(VectorJoystickTest, DrawingAndDrawingSwitchedOff)
{
    joystick.m_ptPuck = CPoint(150, 100);
    joystick.Invalidate(FALSE);
    QImage drawn = velkari::test::screenshot(&panel, "vector_joystick", 1);
    // Diamond face, puck, outline and the centre lines.
    EXPECT_EQ(velkari::test::pixelOf(drawn, 20 + 60, 20 + 80), RGB(211, 211, 211));
    EXPECT_EQ(velkari::test::pixelOf(drawn, 20 + 150, 20 + 100), RGB(0, 0, 255));
    EXPECT_EQ(velkari::test::pixelOf(drawn, 20 + 100, 20 + 40), RGB(0, 0, 0));
    EXPECT_EQ(velkari::test::pixelOf(drawn, 20 + 50, 20 + 100), RGB(0, 0, 0));
    // Outside the diamond the control paints nothing: the panel shows through.
    EXPECT_NE(velkari::test::pixelOf(drawn, 20 + 10, 20 + 10), RGB(211, 211, 211));

    joystick.m_bDrawEnabled = false;
    joystick.Invalidate(FALSE);
    QImage blank = velkari::test::screenshot(&panel, "vector_joystick_off", 1);
    EXPECT_NE(velkari::test::pixelOf(blank, 20 + 60, 20 + 80), RGB(211, 211, 211));
    EXPECT_NE(velkari::test::pixelOf(blank, 20 + 150, 20 + 100), RGB(0, 0, 255));
    // The values still follow mouse and MIDI.
    joystick.movePuckToCenter();
    joystick.setMIDIX(1);
    EXPECT_EQ(joystick.m_ptPuck.x, 9);
    EXPECT_NEAR(joystick.m_fJoystickX, 1.0f / 184.0f, 1e-6f);
}

}  // namespace
