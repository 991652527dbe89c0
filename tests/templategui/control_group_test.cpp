// Control groups on real windows: the seven move operations with and without
// the bounds flag, knob and slider placement under the edit box, the slider
// frame, radio stacking, centred captions, the meter's label and hit
// rectangle, the joystick window, and what a group deletes.
#include "template_test_support.h"

#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/controls/static.h"

#include <functional>

namespace {

using namespace velkari::test;

class ControlGroupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.makeWithItems());
        services = std::make_unique<CTestServices>(&parts);
        // The joystick panel makes the joystick's window; here the test does.
        CWnd* joystick = services->joystick()->m_pJoystick;
        ASSERT_NE(joystick, nullptr);
        ASSERT_TRUE(joystick->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(420, 170, 540, 290), &panel, 1200));
        // So does the meter panel for the LED meter.
        ASSERT_TRUE(services->meter()->m_pMeter->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(222, 16, 238, 146),
                                                          &panel, 1201));
        services->bind(&panel);
        services->m_pOwner = &panel;
        services->recordRects();
    }
    void TearDown() override
    {
        services.reset();
        UiTest::TearDown();
    }

    CTemplatePanel panel;
    CJoystickPartsDouble parts;
    std::unique_ptr<CTestServices> services;
};

struct MoveCase {
    const char* kind;
    std::function<void(CTestServices&, int, int, CWnd*, bool)> move;
    std::function<CRect(CTestServices&, CWnd*)> anchor;
    bool recordsPosition;
};

std::vector<MoveCase> moveCases()
{
    return {
        {"text label", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.label()->moveTextLabel(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.label()->m_pLabel, p); }, false},
        {"meter", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.meter()->moveMeterGroup(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.meter()->m_pMeterFrame, p); }, true},
        {"radio bank", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.radio()->moveButtonGroup(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.radio()->m_pButtonFrame, p); }, true},
        {"switch", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.toggle()->moveButtonGroup(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.toggle()->m_pButtonFrame, p); }, true},
        {"assignable", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.assign()->moveAssignableGroup(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.assign()->m_pAssignFrame, p); }, true},
        {"joystick", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.joystick()->moveJoystickGroup(x, y, p, b); },
         [](CTestServices& s, CWnd* p) { return rectIn(s.joystick()->m_pJoystickFrame, p); }, true},
        {"LCD",
         [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.lcd()->moveLcdGroup(x, y, p, b, s.wheel()->m_pWheelKnob); },
         [](CTestServices& s, CWnd*) { return *s.lcd()->m_pLCDFrameRect; }, true},
        {"knob group", [](CTestServices& s, int x, int y, CWnd* p, bool b) { s.knob()->moveKnobGroup(x, y, p, b); },
         [](CTestServices& s, CWnd*) { return *s.knob()->m_pFrameRect; }, true},
    };
}

TEST_F(ControlGroupTest, EveryMoveRefusesToLeaveTheClientAreaOnlyWithTheBoundsFlag)
{
    CRect client;
    panel.GetClientRect(&client);
    for (const MoveCase& c : moveCases()) {
        SCOPED_TRACE(c.kind);
        const CRect before = c.anchor(*services, &panel);
        const int w = before.Width();
        const int h = before.Height();
        auto group = [&]() -> CGUIControlGroup* {
            if (std::string(c.kind) == "text label") return services->label();
            if (std::string(c.kind) == "meter") return services->meter();
            if (std::string(c.kind) == "radio bank") return services->radio();
            if (std::string(c.kind) == "switch") return services->toggle();
            if (std::string(c.kind) == "assignable") return services->assign();
            if (std::string(c.kind) == "joystick") return services->joystick();
            if (std::string(c.kind) == "LCD") return services->lcd();
            return services->knob();
        }();
        group->m_nX = -77;
        group->m_nY = -77;
        // Across each edge: refused, nothing moves, the position is not recorded.
        const CPoint crossing[] = {CPoint(-1, 5), CPoint(client.right - w + 1, 5), CPoint(5, -1),
                                   CPoint(5, client.bottom - h + 1)};
        for (const CPoint& at : crossing) {
            c.move(*services, at.x, at.y, &panel, true);
            EXPECT_EQ(c.anchor(*services, &panel).TopLeft(), before.TopLeft()) << at.x << "," << at.y;
            EXPECT_EQ(group->m_nX, -77);
            EXPECT_EQ(group->m_nY, -77);
        }
        // Touching the far corner is accepted.
        c.move(*services, client.right - w, client.bottom - h, &panel, true);
        EXPECT_EQ(c.anchor(*services, &panel).TopLeft(), CPoint(client.right - w, client.bottom - h));
        // Without the flag the crossing move is carried out.
        c.move(*services, client.right - w + 30, 3, &panel, false);
        EXPECT_EQ(c.anchor(*services, &panel).TopLeft(), CPoint(client.right - w + 30, 3));
        if (c.recordsPosition) {
            EXPECT_EQ(group->m_nX, client.right - w + 30);
            EXPECT_EQ(group->m_nY, 3);
        } else {
            EXPECT_EQ(group->m_nX, -77);
        }
        EXPECT_EQ(c.anchor(*services, &panel).Size(), before.Size());
    }
}

TEST_F(ControlGroupTest, MembersKeepTheirOffsetsFromTheAnchor)
{
    CGUIControlGroup* a = services->assign();
    const CRect frame = rectIn(a->m_pAssignFrame, &panel);
    const CRect b2 = rectIn(a->m_pAssignButton[1], &panel);
    a->moveAssignableGroup(20, 200, &panel, true);
    EXPECT_EQ(rectIn(a->m_pAssignButton[1], &panel), CRect(CPoint(20 + b2.left - frame.left, 200 + b2.top - frame.top), b2.Size()));

    CGUIControlGroup* j = services->joystick();
    const CRect jframe = rectIn(j->m_pJoystickFrame, &panel);
    const CRect stick = rectIn(j->m_pJoystick, &panel);
    const CRect mix = rectIn(j->m_pMixBlurb, &panel);
    j->moveJoystickGroup(10, 100, &panel, false);
    const CRect stickNow(CPoint(10 + stick.left - jframe.left, 100 + stick.top - jframe.top), stick.Size());
    EXPECT_EQ(rectIn(j->m_pJoystick, &panel), stickNow);
    ASSERT_NE(j->m_pJoystickRect, nullptr);
    EXPECT_EQ(*j->m_pJoystickRect, stickNow);
    EXPECT_EQ(rectIn(j->m_pMixBlurb, &panel).TopLeft(), CPoint(10 + mix.left - jframe.left, 100 + mix.top - jframe.top));

    CGUIControlGroup* l = services->lcd();
    const CRect lframe = *l->m_pLCDFrameRect;
    const CRect display = rectIn(l->m_pLCDDisplay, &panel);
    const CRect wheelKnob = rectIn(services->wheel()->m_pWheelKnob, &panel);
    l->moveLcdGroup(5, 250, &panel, true, services->wheel()->m_pWheelKnob);
    const CRect displayNow(CPoint(5 + display.left - lframe.left, 250 + display.top - lframe.top), display.Size());
    EXPECT_EQ(rectIn(l->m_pLCDDisplay, &panel), displayNow);
    EXPECT_EQ(*l->m_pLCDDisplayRect, displayNow);
    EXPECT_EQ(rectIn(l->m_pLCDFrame, &panel), CRect(CPoint(5, 250), lframe.Size()));
    EXPECT_EQ(rectIn(services->wheel()->m_pWheelKnob, &panel).TopLeft(),
              CPoint(5 + wheelKnob.left - lframe.left, 250 + wheelKnob.top - lframe.top));
}

TEST_F(ControlGroupTest, KnobAndSliderSitUnderTheEditBoxShownOrHidden)
{
    CGUIControlGroup* k = services->knob();
    const CRect frame = *k->m_pFrameRect;
    const CRect edit = rectIn(k->m_pEdit, &panel);
    const CRect knob = rectIn(k->m_pKnob, &panel);
    const CRect slider = rectIn(k->m_pSlider, &panel);
    for (bool hideEdit : {false, true}) {
        for (bool showSlider : {false, true}) {
            SCOPED_TRACE(testing::Message() << "hide edit " << hideEdit << " show slider " << showSlider);
            k->m_bHideEdit = hideEdit;
            k->m_bShowSlider = showSlider;
            const int x = 200 + (hideEdit ? 100 : 0);
            const int y = 180 + (showSlider ? 20 : 0);
            k->moveKnobGroup(x, y, &panel, true);
            const CRect editNow = rectIn(k->m_pEdit, &panel);
            EXPECT_EQ(editNow, CRect(CPoint(x + edit.left - frame.left, y + edit.top - frame.top), edit.Size()));
            const int top = hideEdit ? editNow.top + 3 : editNow.bottom + 9;
            const CRect knobNow = rectIn(k->m_pKnob, &panel);
            const CRect sliderNow = rectIn(k->m_pSlider, &panel);
            EXPECT_EQ(knobNow, CRect(CPoint(x + knob.left - frame.left, top), knob.Size()));
            EXPECT_EQ(sliderNow, CRect(CPoint(x + slider.left - frame.left, top), slider.Size()));
            // The frame follows the slider's bottom only while the slider shows.
            const CRect expectedFrame(x, y, x + frame.Width(), showSlider ? sliderNow.bottom + 5 : y + frame.Height());
            EXPECT_EQ(*k->m_pFrameRect, expectedFrame);
            EXPECT_EQ(rectIn(k->m_pFrame, &panel), expectedFrame);
            // The name label sits centred on top of the edit box.
            int w = 0;
            int h = 0;
            k->m_pNameLabel->getTextExtent(&w, &h);
            const CRect name = rectIn(k->m_pNameLabel, &panel);
            EXPECT_EQ(name.bottom, editNow.top);
            EXPECT_EQ(name.top, static_cast<int>(editNow.top - static_cast<double>(h)));
            EXPECT_EQ(name.left, static_cast<int>(editNow.left + editNow.Width() / 2.0 - w / 2.0));
            EXPECT_EQ(name.right, static_cast<int>(editNow.left + editNow.Width() / 2.0 + w / 2.0));
            // Restore the frame height for the next case.
            k->m_pFrameRect->bottom = k->m_pFrameRect->top + frame.Height();
        }
    }
}

TEST_F(ControlGroupTest, MoveWithoutARecordedFrameOrAFrameDoesNothing)
{
    CGUIControlGroup* k = services->knob();
    delete k->m_pFrameRect;
    k->m_pFrameRect = nullptr;
    const CRect knob = rectIn(k->m_pKnob, &panel);
    k->moveKnobGroup(300, 300, &panel, false);
    EXPECT_EQ(rectIn(k->m_pKnob, &panel), knob);
    EXPECT_EQ(k->m_nX, 0);

    CGUIControlGroup* l = services->lcd();
    delete l->m_pLCDFrameRect;
    l->m_pLCDFrameRect = nullptr;
    const CRect display = rectIn(l->m_pLCDDisplay, &panel);
    l->moveLcdGroup(10, 300, &panel, false, nullptr);
    EXPECT_EQ(rectIn(l->m_pLCDDisplay, &panel), display);
}

TEST_F(ControlGroupTest, RadioBankStacksEightEqualButtonsOnePixelApartUnderItsCentredLabel)
{
    CGUIControlGroup* r = services->radio();
    // Scramble the buttons first: the move puts them back in a stack.
    for (int i = 1; i < 8; ++i)
        r->m_pButton[i]->SetWindowPos(nullptr, 5 * i, 7 * i, 20 + i, 10, SWP_NOZORDER);
    const CRect frame = rectIn(r->m_pButtonFrame, &panel);
    const CRect first = rectIn(r->m_pButton[0], &panel);
    r->moveButtonGroup(250, 190, &panel, true);
    const CRect firstNow = rectIn(r->m_pButton[0], &panel);
    EXPECT_EQ(firstNow, CRect(CPoint(250 + first.left - frame.left, 190 + first.top - frame.top), first.Size()));
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        const CRect above = rectIn(r->m_pButton[i - 1], &panel);
        const CRect b = rectIn(r->m_pButton[i], &panel);
        EXPECT_EQ(b.Size(), firstNow.Size());
        EXPECT_EQ(b.left, firstNow.left);
        EXPECT_EQ(b.top, above.bottom + 1);
    }
    int w = 0;
    int h = 0;
    r->m_pBankLabel->getTextExtent(&w, &h);
    EXPECT_EQ(rectIn(r->m_pBankLabel, &panel), CGUIControlGroup::centredAbove(firstNow, w, h));
    EXPECT_EQ(CGUIControlGroup::centredAbove(CRect(10, 50, 71, 60), 21, 12), CRect(30, 38, 51, 50));
}

TEST_F(ControlGroupTest, MeterReportsItsFrameAsHitRectangleAndHangsItsLabelUnderTheMeter)
{
    CGUIControlGroup* m = services->meter();
    const CRect frame = rectIn(m->m_pMeterFrame, &panel);
    const CRect meter = rectIn(m->m_pMeter, &panel);
    ASSERT_NE(m->m_pMeterRect, nullptr);
    EXPECT_EQ(*m->m_pMeterRect, meter);  // as laid out
    m->moveMeterGroup(40, 200, &panel, true);
    EXPECT_EQ(*m->m_pMeterRect, CRect(CPoint(40, 200), frame.Size()));
    const CRect meterNow = rectIn(m->m_pMeter, &panel);
    EXPECT_EQ(meterNow, CRect(CPoint(40 + meter.left - frame.left, 200 + meter.top - frame.top), meter.Size()));
    int w = 0;
    int h = 0;
    m->m_pMeterLabel->getTextExtent(&w, &h);
    const double centre = meterNow.left + meterNow.Width() / 2.0 + 1;
    EXPECT_EQ(rectIn(m->m_pMeterLabel, &panel),
              CRect(static_cast<int>(centre - 0.75 * w), meterNow.bottom + 1, static_cast<int>(centre + 0.75 * w),
                    meterNow.bottom + 1 + h - 2));
}

TEST(ControlGroupOwnershipTest, AGroupDeletesOnlyWhatItHolds)
{
    const int before = CJoystickDouble::alive;
    {
        CGUIControlGroup g;  // a text label: everything else stays NULL
        g.m_pLabel = new CTransparentStatic;
        g.m_pJoystick = new CJoystickDouble;
        g.m_pFrameRect = new CRect(1, 2, 3, 4);
        EXPECT_EQ(CJoystickDouble::alive, before + 1);
    }
    EXPECT_EQ(CJoystickDouble::alive, before);
    CGUIControlGroup defaults;
    EXPECT_EQ(defaults.m_nFontHeight, 15);
    EXPECT_EQ(defaults.m_nFontWeight, 400);
    EXPECT_FLOAT_EQ(defaults.m_fEditHeightFactor, 1.0f);
    EXPECT_EQ(defaults.m_nLCDMode, 1);
    EXPECT_EQ(defaults.m_nLabelIndex, -1);
    EXPECT_EQ(defaults.m_nSliderID, -1);
    EXPECT_EQ(defaults.m_nLCDNumber, -1);
    EXPECT_EQ(defaults.m_pKnob, nullptr);
}

}  // namespace
