// The template in design mode: palette placements that find nothing left to
// place or are given up over the palette, where a placement puts each kind
// of group and what it stores, knob groups dragged by their knob without the
// knob turning, button banks dragged by their design-marked buttons, label
// 63 (the GUI's font) never placed, right clicks, and Clear All.
#include "template_dialog_fixture.h"

#include "audio/plugin/pluginconstants.h"
#include "controls/control_messages.h"
#include "platform/ui/dialog.h"
#include "prototype/joystick/vector_joystick.h"

#include <QTest>
#include <QWindow>

#include <cstring>
#include <functional>

namespace velkari::test {
namespace {

class DesignModeTemplateTest : public TemplateDialogTest {
protected:
    CRecordingForm form;

    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        ASSERT_TRUE(form.make());
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        TemplateDialogTest::TearDown();
        // Labels the services may free are the record's own (new[]).
        for (char*& p : plugIn.m_TextLabels) {
            delete[] p;
            p = nullptr;
        }
    }
    // Opens in design mode, reporting to the recording form, shown.
    void openDesign()
    {
        open(true);
        dialog->m_pDesignerForm = &form;
        show();
    }
    static char* copyOf(const char* text)
    {
        char* p = new char[std::strlen(text) + 1];
        std::strcpy(p, text);
        return p;
    }
    void moveTo(int x, int y) { dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    CRect rectOf(const CWnd* p) const { return rectIn(p, dialog); }
    // Every drag flag of the services.
    bool anyDrag() const
    {
        return dialog->m_bGroupDragUnderway || dialog->m_bLcdDrag || dialog->m_bAssignDrag || dialog->m_bJoystickDrag ||
               dialog->m_bMeterDrag || dialog->m_bLabelDrag || dialog->m_bBankDrag || dialog->m_bPlacing;
    }
    int visibleGroups() const
    {
        int n = 0;
        for (const CGUIGroupList* list : {&dialog->m_KnobGroups, &dialog->m_Lcds, &dialog->m_Meters,
                                          &dialog->m_ButtonGroups, &dialog->m_AssignableGroups, &dialog->m_Joysticks})
            for (int i = 0; i < list->GetCount(); ++i)
                n += list->getAt(i)->m_bVisible ? 1 : 0;
        for (int k = 0; k < 64; ++k)
            n += dialog->m_TextLabels.getAt(k)->m_bVisible ? 1 : 0;
        return n;
    }
};

// Each kind of the palette's samples, begun and ended as the palette does
// (plain functions: a table of member pointers trips the sanitizer's type
// check).
struct PaletteKind {
    const char* name;
    bool (*begin)(CGUICentralServices&);
    bool (*end)(CGUICentralServices&);
};

const PaletteKind kKinds[] = {
    {"LCD", [](CGUICentralServices& s) { return s.beginLcdPlacement(); },
     [](CGUICentralServices& s) { return s.endLcdPlacement(); }},
    {"assignable", [](CGUICentralServices& s) { return s.beginAssignablePlacement(); },
     [](CGUICentralServices& s) { return s.endAssignablePlacement(); }},
    {"switch", [](CGUICentralServices& s) { return s.beginSwitchPlacement(); },
     [](CGUICentralServices& s) { return s.endSwitchPlacement(); }},
    {"radio", [](CGUICentralServices& s) { return s.beginRadioBankPlacement(); },
     [](CGUICentralServices& s) { return s.endRadioBankPlacement(); }},
    {"meter", [](CGUICentralServices& s) { return s.beginMeterPlacement(); },
     [](CGUICentralServices& s) { return s.endMeterPlacement(); }},
    {"text label", [](CGUICentralServices& s) { return s.beginTextLabelPlacement(); },
     [](CGUICentralServices& s) { return s.endTextLabelPlacement(); }},
    {"joystick", [](CGUICentralServices& s) { return s.beginJoystickPlacement(); },
     [](CGUICentralServices& s) { return s.endJoystickPlacement(); }},
};

TEST_F(DesignModeTemplateTest, APaletteSampleWithNothingLeftToPlaceStartsNoDrag)
{
    // Everything already on the template: every continuous control on a
    // slot, the LCD, assignable buttons and joystick placed, the one switch,
    // radio bank and meter control placed, all 63 labels in use.
    float gain = 0;
    plugIn.addKnob(1, 1, 1, &gain)->uControlTheme[23] = 5;
    UINT sw = 0, radio = 0;
    plugIn.addList(41, "A,B", &radio)->uControlTheme[22] = 1;
    plugIn.addList(45, "On", &sw)->uControlTheme[22] = 1;
    plugIn.addControl(50, -1, -1, FILTER_CONTROL_LED_METER)->uControlTheme[22] = 1;
    // Controls without a bank or meter slot of their own kind.
    for (UINT id : {42u, 43u, 44u, 46u, 47u, 48u})
        plugIn.addList(id, "X", &sw)->uControlTheme[22] = 1;
    for (UINT id = 51; id < 60; ++id)
        plugIn.addControl(id, -1, -1, FILTER_CONTROL_LED_METER)->uControlTheme[22] = 1;
    plugIn.m_uControlTheme[25] = plugIn.m_uControlTheme[28] = plugIn.m_uControlTheme[31] = 1;
    for (int k = 0; k < 63; ++k)
        plugIn.m_TextLabels[k] = copyOf("Used");
    plugIn.m_TextLabels[63] = copyOf("Arial");
    openDesign();
    const int visible = visibleGroups();

    EXPECT_FALSE(dialog->beginKnobPlacement(false)) << "no continuous control left to map";
    EXPECT_FALSE(dialog->beginKnobPlacement(true));
    for (const PaletteKind& k : kKinds) {
        EXPECT_FALSE(k.begin(*dialog)) << k.name;
        EXPECT_FALSE(anyDrag()) << k.name;
    }
    EXPECT_EQ(visibleGroups(), visible);
    EXPECT_FALSE(dialog->m_TextLabels.getAt(63)->m_bVisible);
    EXPECT_STREQ(plugIn.m_TextLabels[63], "Arial") << "label 63 keeps the GUI's font";
}

TEST_F(DesignModeTemplateTest, ADragReleasedOverThePaletteShowsAndStoresNothing)
{
    float gain = 0;
    plugIn.addKnob(1, -1, -1, &gain);
    UINT sw = 0, radio = 0;
    plugIn.addList(41, "A,B", &radio);
    plugIn.addList(45, "On", &sw);
    plugIn.addControl(50, -1, -1, FILTER_CONTROL_LED_METER);
    openDesign();
    auto words = [&] { return std::vector<UINT>(plugIn.m_uControlTheme, plugIn.m_uControlTheme + 64); };
    const std::vector<UINT> before = words();

    for (int round = 0; round < 2; ++round) {
        // Given up, a kind can be dragged again, and the same group is taken.
        for (const PaletteKind& k : kKinds) {
            ASSERT_TRUE(k.begin(*dialog)) << k.name << " round " << round;
            EXPECT_TRUE(anyDrag()) << k.name;
            EXPECT_TRUE(k.end(*dialog)) << k.name;
            EXPECT_FALSE(anyDrag()) << k.name;
            EXPECT_EQ(visibleGroups(), 0) << k.name;
        }
    }
    EXPECT_TRUE(textOf(dialog->m_TextLabels.getAt(0)->m_pLabel).IsEmpty()) << "the label given up is free again";
    for (bool slider : {false, true}) {
        ASSERT_TRUE(dialog->beginKnobPlacement(slider));
        EXPECT_TRUE(dialog->endKnobPlacement());
        EXPECT_FALSE(anyDrag());
        EXPECT_EQ(visibleGroups(), 0) << "slider " << slider;
        for (int i = 0; i < 40; ++i) {
            EXPECT_FALSE(knobGroup(i)->m_bRevealedForDrop);
            EXPECT_FALSE(knobGroup(i)->m_pKnob->m_bGroupDrag);
        }
    }
    EXPECT_EQ(words(), before);
    for (int i = 0; CUICtrl* c = plugIn.m_UIControlList.getAt(i); ++i) {
        EXPECT_EQ(c->nGUIRow, -1);
        EXPECT_EQ(c->uControlTheme[22], 0u) << c->uControlId;
        EXPECT_EQ(c->uControlTheme[23], 0u) << c->uControlId;
    }
    pumpEvents();
    EXPECT_EQ(form.count(2086), 0u) << "nothing was placed";
}

// The first move over the template after a palette begin puts the group's
// frame centred on the cursor (the LCD a quarter of its height above), shows
// it, stores its origin and tells the form.
TEST_F(DesignModeTemplateTest, APlacementCentresTheGroupUnderTheCursorAndStoresItsOrigin)
{
    float gain = 0;
    plugIn.addKnob(1, -1, -1, &gain, "Drive");
    UINT sw = 0, radio = 0;
    CUICtrl* radioCtrl = plugIn.addList(41, "A,B,C", &radio);
    CUICtrl* switchCtrl = plugIn.addList(45, "On", &sw);
    CUICtrl* meterCtrl = plugIn.addControl(50, -1, -1, FILTER_CONTROL_LED_METER);
    openDesign();
    UINT* words = plugIn.m_uControlTheme;

    struct Case {
        const char* name;
        std::function<bool()> begin;
        std::function<CRect()> frame;       // the reference rectangle after the move
        std::function<CPoint()> stored;     // what the project holds
        double verticalShare;
        std::function<bool()> placedFlag;
    };
    const int x = 301, y = 207;
    const Case cases[] = {
        {"meter", [&] { return dialog->beginMeterPlacement(); }, [&] { return rectOf(meter(0)->m_pMeterFrame); },
         [&] { return CPoint(meterCtrl->uControlTheme[23], meterCtrl->uControlTheme[24]); }, 0.5,
         [&] { return meterCtrl->uControlTheme[22] == 1 && meter(0)->m_bVisible; }},
        {"switch", [&] { return dialog->beginSwitchPlacement(); },
         [&] { return rectOf(buttonGroup(4)->m_pButtonFrame); },
         [&] { return CPoint(switchCtrl->uControlTheme[23], switchCtrl->uControlTheme[24]); }, 0.5,
         [&] { return switchCtrl->uControlTheme[22] == 1 && shown(buttonGroup(4)->m_pButton[0]); }},
        {"radio", [&] { return dialog->beginRadioBankPlacement(); },
         [&] { return rectOf(buttonGroup(0)->m_pButtonFrame); },
         [&] { return CPoint(radioCtrl->uControlTheme[23], radioCtrl->uControlTheme[24]); }, 0.5,
         [&] { return radioCtrl->uControlTheme[22] == 1 && shown(buttonGroup(0)->m_pButton[2]) &&
                      !shown(buttonGroup(0)->m_pButton[3]); }},
        {"assignable", [&] { return dialog->beginAssignablePlacement(); },
         [&] { return rectOf(dialog->m_AssignableGroups.getAt(0)->m_pAssignFrame); },
         [&] { return CPoint(words[29], words[30]); }, 0.5, [&] { return words[31] == 1; }},
        {"LCD", [&] { return dialog->beginLcdPlacement(); }, [&] { return *lcd()->m_pLCDFrameRect; },
         [&] { return CPoint(words[23], words[24]); }, 0.25,
         [&] { return words[25] == 1 && shown(lcd()->m_pLCDDisplay) && shown(wheel()->m_pWheelKnob); }},
        // The joystick is placed by its joystick's size; its origin is its
        // frame's top-left.
        {"joystick", [&] { return dialog->beginJoystickPlacement(); },
         [&] {
             return CRect(rectOf(joystick()->m_pJoystickFrame).TopLeft(), rectOf(joystick()->m_pJoystick).Size());
         },
         [&] { return CPoint(words[26], words[27]); }, 0.5,
         [&] { return words[28] == 1 && shown(joystick()->m_pJoystick); }},
        {"text label", [&] { return dialog->beginTextLabelPlacement(); },
         [&] { return rectOf(dialog->m_TextLabels.getAt(0)->m_pLabel); },
         [&] { return CPoint(plugIn.m_uLabelCX[0], plugIn.m_uLabelCY[0]); }, 0.5,
         [&] { return textOf(dialog->m_TextLabels.getAt(0)->m_pLabel) == "Text Label!" &&
                      shown(dialog->m_TextLabels.getAt(0)->m_pLabel); }},
    };
    size_t placements = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.begin()) << c.name;
        moveTo(x, y);
        ++placements;
        const CRect frame = c.frame();
        // Computed in floating point and cut toward zero.
        EXPECT_EQ(frame.left, static_cast<int>(x - frame.Width() / 2.0)) << c.name;
        EXPECT_EQ(frame.top, static_cast<int>(y - frame.Height() * c.verticalShare)) << c.name;
        EXPECT_EQ(c.stored(), frame.TopLeft()) << c.name;
        EXPECT_TRUE(c.placedFlag()) << c.name;
        EXPECT_FALSE(dialog->m_bPlacing) << c.name;
        EXPECT_TRUE(dialog->m_bJustPlaced) << c.name;
        pumpEvents();
        EXPECT_EQ(form.count(2086), placements) << c.name;
        dialog->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        EXPECT_FALSE(anyDrag()) << c.name;
        EXPECT_FALSE(dialog->m_bJustPlaced) << c.name;
    }

    // A frame of odd width: its left edge at x - width / 2 cut toward zero.
    const CRect meterFrame = rectOf(meter(0)->m_pMeterFrame);
    EXPECT_EQ(meterFrame.left, static_cast<int>(x - meterFrame.Width() / 2.0));
}

TEST_F(DesignModeTemplateTest, APaletteKnobIsPlacedUnderTheCursorAndKeepsItsPlace)
{
    float gain = 0;
    CUICtrl* drive = plugIn.addKnob(1, -1, -1, &gain, "Drive");
    openDesign();
    ASSERT_TRUE(dialog->beginKnobPlacement(false));
    CGUIControlGroup* g = knobGroup(0);
    EXPECT_TRUE(g->m_bRevealedForDrop);
    EXPECT_FALSE(shown(g->m_pKnob)) << "hidden until it reaches the template";
    const CSize size = g->m_pFrameRect->Size();
    moveTo(400, 150);
    const CPoint origin(static_cast<int>(400 - size.cx / 2.0), static_cast<int>(150 - size.cy / 2.0));
    EXPECT_EQ(g->m_pFrameRect->TopLeft(), origin);
    EXPECT_TRUE(shown(g->m_pKnob));
    // Placed unbound: no control takes the slot or the place until its set-up maps one.
    EXPECT_EQ(drive->nGUIRow, -1);
    EXPECT_EQ(drive->nGUIColumn, -1);
    EXPECT_EQ(drive->uControlTheme[23], 0u);
    EXPECT_TRUE(g->m_bRevealedForDrop) << "held for design";
    EXPECT_TRUE(dialog->m_bGroupDragUnderway) << "the knob took the drag on";
    EXPECT_EQ(CWnd::GetCapture(), static_cast<CWnd*>(g->m_pKnob));
    pumpEvents();
    EXPECT_EQ(form.count(2086), 1u);

    // Further moves reach the knob, which drags its group.
    CRect knob = rectOf(g->m_pKnob);
    g->m_pKnob->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(knob.Width() / 2 + 30, knob.Height() / 2 + 20));
    EXPECT_EQ(g->m_pFrameRect->TopLeft(), CPoint(origin.x + 30, origin.y + 20));
    g->m_pKnob->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(knob.Width() / 2, knob.Height() / 2));
    EXPECT_FALSE(anyDrag());
    EXPECT_FALSE(dialog->m_bJustPlaced);
    EXPECT_TRUE(shown(g->m_pKnob)) << "an empty group stays where it was put";
    EXPECT_TRUE(g->m_bRevealedForDrop);
    EXPECT_EQ(drive->nGUIRow, -1) << "and is stored nowhere";

    // A second knob from the palette takes another group; given up over the
    // palette, it leaves the first where it is.
    ASSERT_TRUE(dialog->beginKnobPlacement(false));
    EXPECT_TRUE(knobGroup(1)->m_bRevealed) << "the next free group";
    EXPECT_TRUE(dialog->endKnobPlacement());
    EXPECT_TRUE(shown(g->m_pKnob));
    EXPECT_EQ(g->m_pFrameRect->TopLeft(), CPoint(origin.x + 30, origin.y + 20));
    EXPECT_FALSE(shown(knobGroup(1)->m_pKnob));
    EXPECT_EQ(knobGroup(0)->m_pKnob->getPosition(), 0.0f) << "the knob never turned";
}

TEST_F(DesignModeTemplateTest, APaletteSliderIsPlacedAsASliderGroup)
{
    float gain = 0;
    CUICtrl* level = plugIn.addKnob(1, -1, -1, &gain, "Level");
    openDesign();
    ASSERT_TRUE(dialog->beginKnobPlacement(true));
    CGUIControlGroup* g = knobGroup(0);
    EXPECT_TRUE(g->m_pSlider->m_bLocked) << "the thumb is locked while it is placed";
    moveTo(300, 120);
    EXPECT_TRUE(g->m_bShowSlider);
    EXPECT_EQ(level->nGUIRow, -1) << "placed unbound";
    EXPECT_TRUE(shown(g->m_pSlider));
    EXPECT_FALSE(shown(g->m_pKnob));
    EXPECT_EQ(CWnd::GetCapture(), static_cast<CWnd*>(g->m_pSlider)) << "the slider took the drag on";
    EXPECT_TRUE(dialog->m_bGroupDragUnderway);
    g->m_pSlider->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(anyDrag());
}

// A real mouse drag on a bound knob group's knob moves the group by the
// mouse's travel and stores the place; the knob does not turn, and the
// grabbed point stays under the cursor.
TEST_F(DesignModeTemplateTest, DraggingAKnobGroupByItsKnobDoesNotTurnTheKnob)
{
    float gain = 2.5f;
    CUICtrl* c = plugIn.addKnob(1, 1, 1, &gain);
    c->uControlTheme[23] = 200;
    c->uControlTheme[24] = 40;
    openDesign();
    CGUIControlGroup* g = knobGroup(0);
    ASSERT_TRUE(shown(g->m_pKnob));
    cqzVMRotaryFaderCtrl* k = g->m_pKnob;
    const float before = k->getPosition();
    const CRect start = rectOf(k);
    const CPoint grab(start.left + 5, start.top + 6);
    QWindow* w = dialog->widget()->window()->windowHandle();
    auto at = [&](CPoint p) { return dialog->widget()->mapTo(dialog->widget()->window(), QPoint(p.x, p.y)); };

    struct Step {
        int dx, dy;
    };
    const Step steps[] = {{3, 0}, {10, -4}, {40, -25}, {41, -25}, {60, 30}};
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(grab));
    for (const Step& s : steps) {
        QTest::mouseMove(w, at(grab + CPoint(s.dx, s.dy)));
        const CRect now = rectOf(k);
        EXPECT_EQ(now.TopLeft(), start.TopLeft() + CPoint(s.dx, s.dy)) << s.dx << "," << s.dy;
        EXPECT_TRUE(now.PtInRect(grab + CPoint(s.dx, s.dy))) << "the grabbed point stays under the cursor";
        EXPECT_EQ(c->uControlTheme[23], 200u + s.dx);
        EXPECT_EQ(c->uControlTheme[24], 40u + s.dy);
        EXPECT_TRUE(shown(g->m_pFrame)) << "the dragged group's frame shows";
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(grab + CPoint(60, 30)));
    pumpEvents();
    EXPECT_FLOAT_EQ(k->getPosition(), before);
    EXPECT_FLOAT_EQ(gain, 2.5f);
    EXPECT_TRUE(plugIn.changes.empty());
    EXPECT_FALSE(shown(g->m_pFrame));
    EXPECT_FALSE(k->m_bGroupDrag);
}

// A press on the joystick drags the whole joystick group; its puck stays.
TEST_F(DesignModeTemplateTest, APressOnTheJoystickMovesItsGroupNotItsPuck)
{
    plugIn.m_uControlTheme[26] = 300;
    plugIn.m_uControlTheme[27] = 200;
    plugIn.m_uControlTheme[28] = 1;
    openDesign();
    CGUIControlGroup* js = joystick();
    ASSERT_TRUE(js->m_bVisible);
    auto* stick = dynamic_cast<CVectorJoystick*>(js->m_pJoystick);
    ASSERT_NE(stick, nullptr);
    const CPoint puck = stick->m_ptPuck;
    const CRect before = rectOf(stick);
    const CPoint press(before.left + 10, before.top + 12);
    QWindow* w = dialog->widget()->window()->windowHandle();
    auto at = [&](CPoint p) { return dialog->widget()->mapTo(dialog->widget()->window(), QPoint(p.x, p.y)); };
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(press));
    EXPECT_TRUE(dialog->m_bJoystickDrag);
    EXPECT_TRUE(shown(js->m_pJoystickFrame));
    QTest::mouseMove(w, at(press + CPoint(25, -15)));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(press + CPoint(25, -15)));
    pumpEvents();
    EXPECT_EQ(rectOf(stick).TopLeft(), before.TopLeft() + CPoint(25, -15));
    EXPECT_EQ(plugIn.m_uControlTheme[26], 325u);
    EXPECT_EQ(plugIn.m_uControlTheme[27], 185u);
    EXPECT_EQ(stick->m_ptPuck, puck) << "the puck is never grabbed in the template";
    EXPECT_FALSE(dialog->m_bJoystickDrag);
    EXPECT_FALSE(shown(js->m_pJoystickFrame));
}

TEST_F(DesignModeTemplateTest, AButtonBankIsDraggedByItsButtons)
{
    UINT radio = 0;
    CUICtrl* r = plugIn.addList(41, "A,B,C", &radio);
    r->uControlTheme[22] = 1;
    r->uControlTheme[23] = 100;
    r->uControlTheme[24] = 200;
    openDesign();
    CGUIControlGroup* bank = buttonGroup(0);
    ASSERT_TRUE(bank->m_bVisible);
    CxSkinButton* third = bank->m_pButton[2];
    ASSERT_TRUE(third->m_bDesignMode);
    auto screenPoint = [&](int x, int y) {
        CPoint p(x, y);
        dialog->ClientToScreen(&p);
        return MAKELPARAM(p.x, p.y);
    };
    const WPARAM button = reinterpret_cast<WPARAM>(third->GetSafeHwnd());
    dialog->SendMessage(WM_SKIN_DESIGN_PRESS, button, screenPoint(110, 250));
    EXPECT_TRUE(dialog->m_bBankDrag);
    EXPECT_TRUE(shown(bank->m_pButtonFrame));
    dialog->SendMessage(WM_SKIN_DESIGN_MOVE, button, screenPoint(130, 240));
    EXPECT_EQ(r->uControlTheme[23], 120u);
    EXPECT_EQ(r->uControlTheme[24], 190u);
    EXPECT_EQ(CPoint(bank->m_nX, bank->m_nY), CPoint(120, 190));
    dialog->SendMessage(WM_SKIN_DESIGN_RELEASE, button, screenPoint(130, 240));
    EXPECT_FALSE(dialog->m_bBankDrag);
    EXPECT_FALSE(shown(bank->m_pButtonFrame));
    EXPECT_FALSE(bank->m_bRevealed);
}

// Label 63 holds the GUI's font: no hit test, placement or drag reaches it.
TEST_F(DesignModeTemplateTest, Label63IsNeverPlacedOrDragged)
{
    for (int k = 0; k < 63; ++k)
        plugIn.m_TextLabels[k] = copyOf("");
    plugIn.m_TextLabels[63] = copyOf("Courier");
    openDesign();
    CGUIControlGroup* last = dialog->m_TextLabels.getAt(63);
    // Every free label is taken in turn, never the last.
    for (int k = 0; k < 63; ++k) {
        ASSERT_TRUE(dialog->beginTextLabelPlacement()) << k;
        moveTo(20 + k, 30);
        dialog->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20 + k, 30));
        EXPECT_TRUE(dialog->m_TextLabels.getAt(k)->m_bVisible) << k;
    }
    EXPECT_FALSE(dialog->beginTextLabelPlacement()) << "only label 63 is left";
    EXPECT_FALSE(last->m_bVisible);
    EXPECT_FALSE(shown(last->m_pLabel));
    EXPECT_STREQ(plugIn.m_TextLabels[63], "Courier");
    EXPECT_EQ(plugIn.m_uLabelCX[63], 0u);
    // Shown by hand over the others, it is still not hit.
    last->m_bVisible = true;
    last->m_pLabel->ShowWindow(SW_SHOW);
    last->m_pLabel->SetWindowPos(nullptr, 600, 500, 40, 12, SWP_NOZORDER);
    int hit = -1;
    EXPECT_FALSE(dialog->hitTestTextLabel(605, 505, &hit));
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(605, 505));
    EXPECT_FALSE(dialog->m_bLabelDrag);
    EXPECT_EQ(dialog->onRButtonUp(0, 605, 505), CGUICentralServices::DesignHit::None);
}

TEST_F(DesignModeTemplateTest, ALabelIsDraggedAndItsPlaceStored)
{
    plugIn.m_TextLabels[3] = copyOf("Gain");
    plugIn.m_uLabelCX[3] = 50;
    plugIn.m_uLabelCY[3] = 60;
    openDesign();
    CGUIControlGroup* label = dialog->m_TextLabels.getAt(3);
    ASSERT_TRUE(label->m_bVisible);
    const CRect rc = rectOf(label->m_pLabel);
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.left + 2, rc.top + 2));
    EXPECT_TRUE(dialog->m_bLabelDrag);
    moveTo(rc.left + 2, rc.top + 2);  // no travel: nothing moves
    EXPECT_EQ(plugIn.m_uLabelCX[3], 50u);
    moveTo(rc.left + 32, rc.top + 12);
    EXPECT_EQ(plugIn.m_uLabelCX[3], 80u);
    EXPECT_EQ(plugIn.m_uLabelCY[3], 70u);
    dialog->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.left + 32, rc.top + 12));
    EXPECT_FALSE(dialog->m_bLabelDrag);
    EXPECT_FALSE(label->m_bRevealed);
}

TEST_F(DesignModeTemplateTest, ARightClickFindsTheGroupWhoseSetUpItOpens)
{
    plugIn.m_TextLabels[0] = copyOf("Gain");
    plugIn.m_uLabelCX[0] = 400;
    plugIn.m_uLabelCY[0] = 300;
    plugIn.m_uControlTheme[23] = 10;
    plugIn.m_uControlTheme[24] = 10;
    plugIn.m_uControlTheme[25] = 1;
    openDesign();
    const CRect display = *lcd()->m_pLCDDisplayRect;
    const CRect label = rectOf(dialog->m_TextLabels.getAt(0)->m_pLabel);
    struct Case {
        CPoint at;
        CGUICentralServices::DesignHit hit;
        int index;
    };
    const Case cases[] = {
        {display.CenterPoint(), CGUICentralServices::DesignHit::Lcd, 0},
        {label.CenterPoint(), CGUICentralServices::DesignHit::TextLabel, 0},
        {CPoint(900, 5), CGUICentralServices::DesignHit::None, -1},
    };
    // Each hit opens its group's set-up (cancelled here): the LCD's, then the label's.
    std::vector<UINT> opened;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        opened.push_back(d.GetTemplate() ? d.GetTemplate()->id : 0);
        d.EndDialog(IDCANCEL);
    });
    for (const Case& c : cases) {
        int index = 99;
        EXPECT_EQ(dialog->onRButtonUp(0, c.at.x, c.at.y, &index), c.hit) << c.at.x << "," << c.at.y;
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(opened, (std::vector<UINT>{286, 2445}));
    // Outside design mode nothing is a set-up's.
    dialog->m_bDesignMode = false;
    EXPECT_EQ(dialog->onRButtonUp(0, display.CenterPoint().x, display.CenterPoint().y),
              CGUICentralServices::DesignHit::None);
    EXPECT_EQ(opened.size(), 2u) << "and opens nothing";
}

TEST_F(DesignModeTemplateTest, ClearAllTakesEveryControlOffAndKeepsTheMenuLinks)
{
    float gain = 0;
    CUICtrl* knob = plugIn.addKnob(1, 2, 3, &gain);
    knob->uControlTheme[25] = 1;  // linked to the menu's first item
    knob->uControlTheme[27] = 1;
    knob->uControlTheme[23] = 70;
    UINT radio = 0;
    CUICtrl* bank = plugIn.addList(41, "A,B", &radio);
    bank->uControlTheme[22] = 1;
    CUICtrl* meterCtrl = plugIn.addControl(50, -1, -1, FILTER_CONTROL_LED_METER);
    meterCtrl->uControlTheme[22] = 1;
    CUICtrl* menu = plugIn.addList(60, "One,Two", &radio, 101);
    menu->uControlTheme[28] = 1;
    menu->uControlTheme[27] = 1;
    for (int n : {23, 24, 25, 26, 27, 28, 29, 30, 31, 21})
        plugIn.m_uControlTheme[n] = 9;
    plugIn.m_uControlTheme[25] = plugIn.m_uControlTheme[28] = plugIn.m_uControlTheme[31] = 1;
    plugIn.m_TextLabels[4] = copyOf("Gain");
    plugIn.m_uLabelCX[4] = 12;
    plugIn.m_TextLabels[63] = copyOf("Arial");
    openDesign();
    ASSERT_TRUE(knobGroup(12)->m_bVisible);
    ASSERT_TRUE(dialog->m_TextLabels.getAt(4)->m_bVisible);

    dialog->clearAllControls();
    for (const CUICtrl* c : {knob, bank, meterCtrl}) {
        EXPECT_EQ(c->nGUIRow, -1) << c->uControlId;
        EXPECT_EQ(c->nGUIColumn, -1) << c->uControlId;
        for (int n : {22, 23, 24, 29, 30, 31})
            EXPECT_EQ(c->uControlTheme[n], 0u) << c->uControlId << " word " << n;
    }
    EXPECT_EQ(knob->uControlTheme[25], 1u) << "menu links stay";
    EXPECT_EQ(knob->uControlTheme[27], 1u);
    EXPECT_EQ(menu->uControlTheme[28], 1u) << "the menu record stays";
    for (int n : {21, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        EXPECT_EQ(plugIn.m_uControlTheme[n], 0u) << "GUI word " << n;
    EXPECT_EQ(plugIn.m_TextLabels[4], nullptr);
    EXPECT_EQ(plugIn.m_uLabelCX[4], 0u);
    EXPECT_STREQ(plugIn.m_TextLabels[63], "Arial") << "the GUI's font is no label";
    CGUIControlGroup* label = dialog->m_TextLabels.getAt(4);
    EXPECT_TRUE(textOf(label->m_pLabel).IsEmpty());
    EXPECT_EQ(label->m_nFontHeight, 15);
    EXPECT_EQ(label->m_nFontWeight, 400);
    EXPECT_EQ(visibleGroups(), 0);
}

}  // namespace
}  // namespace velkari::test
