// The template GUI over a plug-in (run mode): knobs and the LCD knob write
// the plug-in's variables, the plug-in's messages bring the controls up to
// date, and the template sizes itself to its groups.
#include "template_dialog_fixture.h"

#include "../support/comma_locale.h"

#include "controls/edit_trans.h"
#include "platform/kits/matrix_static.h"

#include <cmath>
#include <limits>

namespace velkari::test {
namespace {

class RunModeTest : public TemplateDialogTest {
protected:
    float gain = 0.0f;
    CUICtrl* knobControl = nullptr;
    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        knobControl = plugIn.addKnob(7, 1, 2, &gain);  // slot 1 (row 1, column 2)
        knobControl->uControlTheme[23] = 20;
        knobControl->uControlTheme[24] = 20;
    }
    cqzVMRotaryFaderCtrl* knob() const { return knobGroup(1)->m_pKnob; }
};

TEST_F(RunModeTest, AKnobWritesItsVariableThroughThePlugIn)
{
    open(false);
    ASSERT_EQ(knob()->m_nControlIndex, 1);
    dialog->onKnobChanged(1, 0.25f, true);
    EXPECT_FLOAT_EQ(gain, 2.5f);
    ASSERT_EQ(plugIn.changes.size(), 1u);
    EXPECT_EQ(plugIn.changes[0], 7);
    EXPECT_EQ(textOf(knobGroup(1)->m_pEdit), CGUICentralServices::formatControlValue(knobControl));

    // Indices without a bound control, and values that are no number, do nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int index;
        float value;
    } ignored[] = {{-1, 0.5f}, {0, 0.5f}, {40, 0.5f}, {1000, 0.5f}, {1, nan}};
    for (const auto& c : ignored)
        dialog->onKnobChanged(c.index, c.value, true);
    EXPECT_FLOAT_EQ(gain, 2.5f);
    EXPECT_EQ(plugIn.changes.size(), 1u);
    // Beyond the ends: clamped.
    dialog->onKnobChanged(1, 7.0f, false);
    EXPECT_FLOAT_EQ(gain, 10.0f);

    // In design mode the template never writes a variable.
    open(true);
    dialog->onKnobChanged(1, 0.5f, true);
    EXPECT_FLOAT_EQ(gain, 10.0f);
}

TEST_F(RunModeTest, AValueTypedIntoAKnobsBoxIsReadInTheWindowsNotationAndClamped)
{
    ScopedCommaLocale comma;  // the user's locale writes decimal commas
    open(false);
    CWnd* edit = knobGroup(1)->m_pEdit;
    ASSERT_NE(edit, nullptr);
    const struct {
        const char* typed;
        float expected;
    } cases[] = {{"2.5", 2.5f}, {" 7.25 Hz", 7.25f}, {"-3", 0.0f}, {"1e3", 10.0f}, {"abc", 10.0f}, {"", 10.0f}};
    for (const auto& c : cases) {
        edit->SetWindowText(c.typed);
        dialog->onKnobEditCommitted(edit);
        EXPECT_FLOAT_EQ(gain, c.expected) << c.typed;
        EXPECT_EQ(textOf(edit), CGUICentralServices::formatControlValue(knobControl)) << c.typed;
    }
}

TEST_F(RunModeTest, AKnobDragTurnsTheKnobOnlyOverThePlugIn)
{
    for (bool design : {true, false}) {
        gain = 0.0f;
        plugIn.changes.clear();
        open(design);
        show();
        cqzVMRotaryFaderCtrl* k = knob();
        const float before = k->getPosition();
        k->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 30));
        for (int y = 28; y >= 10; y -= 2)
            k->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, y));
        EXPECT_EQ(k->m_bGroupDrag, design);
        EXPECT_EQ(dialog->m_bGroupDragUnderway, design);
        if (design) {
            // Only the dragged group's frame shows.
            EXPECT_TRUE(shown(knobGroup(1)->m_pFrame));
            EXPECT_FALSE(shown(knobGroup(0)->m_pFrame));
        }
        k->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        if (design) {
            // A group drag: the knob stays, nothing is written.
            EXPECT_FLOAT_EQ(k->getPosition(), before);
            EXPECT_FLOAT_EQ(gain, 0.0f);
            EXPECT_TRUE(plugIn.changes.empty());
            EXPECT_FALSE(k->m_bGroupDrag);
            EXPECT_FALSE(dialog->m_bGroupDragUnderway);
            EXPECT_FALSE(shown(knobGroup(1)->m_pFrame));
        } else {
            EXPECT_GT(k->getPosition(), before);
            EXPECT_GT(gain, 0.0f);
            EXPECT_FALSE(plugIn.changes.empty());
        }
    }
}

TEST_F(RunModeTest, Message4025RefreshesOneControlAndIgnoresOthers)
{
    open(false);
    gain = 5.0f;
    const LPARAM ignored[] = {-1, 0, 8, 63, static_cast<LPARAM>(1) << 40};
    for (LPARAM id : ignored) {
        dialog->SendMessage(4025, 0, id);
        EXPECT_FLOAT_EQ(knob()->getPosition(), 0.0f) << id;
    }
    dialog->SendMessage(4025, 0, 7);
    EXPECT_FLOAT_EQ(knob()->getPosition(), 0.5f);
    EXPECT_EQ(textOf(knobGroup(1)->m_pEdit), CGUICentralServices::formatControlValue(knobControl));
    EXPECT_TRUE(plugIn.changes.empty());  // the plug-in is not told its own value
    // 4031 and 3026 refresh every control.
    for (UINT message : {4031u, 3026u}) {
        gain = message == 4031u ? 2.0f : 8.0f;
        dialog->SendMessage(message, 0, 0);
        EXPECT_FLOAT_EQ(knob()->getPosition(), gain / 10.0f) << message;
    }
}

TEST_F(RunModeTest, Message4030ActsOnAnAssignableButtonOnly)
{
    plugIn.m_bLatchingAssignButton2 = true;
    plugIn.m_uControlTheme[31] = 1;
    open(false);
    CGUIControlGroup* a = dialog->m_AssignableGroups.getAt(0);
    const LPARAM ignored[] = {-1, 0, 49, 53, 1000};
    for (LPARAM l : ignored)
        dialog->SendMessage(4030, 0, l);
    for (CxSkinButton* b : a->m_pAssignButton)
        EXPECT_FALSE(b->m_bToggleOn);
    dialog->SendMessage(4030, 0, 51);
    EXPECT_TRUE(a->m_pAssignButton[1]->m_bToggleOn);
    EXPECT_FALSE(a->m_pAssignButton[0]->m_bToggleOn);
    // Over the plug-in the buttons click as buttons, not as group drags.
    EXPECT_FALSE(a->m_pAssignButton[0]->m_bDesignMode);
}

TEST_F(RunModeTest, BanksShowAndWriteTheirVariables)
{
    UINT radio = 2;
    UINT sw = 1;
    plugIn.addList(41, "Low,Mid,High", &radio)->uControlTheme[22] = 1;
    plugIn.addList(45, "Off,On", &sw)->uControlTheme[22] = 1;
    open(false);
    show();
    const CGUIControlGroup* bank = buttonGroup(0);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(bank->m_pButton[j]->isChecked(), j == 2) << j;
    EXPECT_TRUE(buttonGroup(4)->m_pButton[0]->m_bToggleOn);
    dialog->onBankButtonClicked(bank->m_pButton[1]);
    EXPECT_EQ(radio, 1u);
    buttonGroup(4)->m_pButton[0]->m_bToggleOn = false;  // as its click leaves it
    dialog->onBankButtonClicked(buttonGroup(4)->m_pButton[0]);
    EXPECT_EQ(sw, 0u);
    EXPECT_EQ(plugIn.changes, (std::vector<int>{41, 45}));
    // A variable beyond the bank's buttons checks none of them anew.
    radio = 9;
    dialog->SendMessage(4025, 0, 41);
    EXPECT_TRUE(bank->m_pButton[2]->isChecked());
}

TEST_F(RunModeTest, StatusTextsGoOnToTheOpener)
{
    CRecordingForm opener;
    ASSERT_TRUE(opener.make());
    open(false);
    dialog->m_hMessageTarget = opener.GetSafeHwnd();
    dialog->SendMessage(4024, 3, 4);
    EXPECT_EQ(opener.count(4024), 1u);
    dialog->m_hMessageTarget = nullptr;
    dialog->SendMessage(4024, 3, 4);
    EXPECT_EQ(opener.count(4024), 1u);
}

TEST_F(RunModeTest, TheLcdKnobWritesTheControlTheLcdShows)
{
    float attack = 0.0f;
    CUICtrl* c = plugIn.addControl(70, -1, -1);
    c->uUserDataType = 1;
    c->fUserDisplayDataHiLimit = 100.0f;
    c->m_pUserCookedFloatData = &attack;
    c->uControlTheme[31] = 1;
    c->uControlTheme[30] = 1;
    CCountingPlugIn::setName(c, "Attack");
    plugIn.m_uControlTheme[25] = 1;
    open(false);
    dialog->onLcdKnobChanged(1, 0, 0.5f, true);
    EXPECT_FLOAT_EQ(attack, 50.0f);
    EXPECT_EQ(CString(lcd()->m_pLCDDisplay->GetLineText(2)).Trim(), CString("50.00"));
    // No LCD 2, no second LCD group: nothing.
    dialog->onLcdKnobChanged(2, 0, 0.1f, true);
    dialog->onLcdKnobChanged(1, 1, 0.1f, true);
    EXPECT_FLOAT_EQ(attack, 50.0f);
}

TEST_F(RunModeTest, TheWindowFitsItsVisibleGroups)
{
    plugIn.m_UIControlList.removeAll();
    open(false);
    EXPECT_FALSE(dialog->hasVisibleGroups());
    knobControl = plugIn.addKnob(7, 1, 2, &gain);
    open(false);
    EXPECT_TRUE(dialog->hasVisibleGroups());
    int w = 0, h = 0;
    ASSERT_TRUE(dialog->fitWindowToGroups(&w, &h, 30, 40, 20, true));
    const CRect frame = *knobGroup(1)->m_pFrameRect;
    EXPECT_EQ(w, frame.right + 10);
    EXPECT_EQ(h, frame.bottom + 10);
    // The client area is the groups' extent, whatever the frame.
    CRect client;
    dialog->GetClientRect(&client);
    EXPECT_EQ(client.Width(), w);
    EXPECT_EQ(client.Height(), h);
    CRect rc;
    dialog->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(30, 40));
    // Without moving, the window keeps its size.
    dialog->fitWindowToGroups(&w, &h, 0, 0, 0, false);
    CRect again;
    dialog->GetWindowRect(&again);
    EXPECT_EQ(again, rc);
}

}  // namespace
}  // namespace velkari::test
