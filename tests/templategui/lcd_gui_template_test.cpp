// The template GUI dialog: its slots, their items, the meter timer and the
// banks, the LCD and the alpha wheel filled from a project.
#include "template_dialog_fixture.h"

#include "controls/edit_trans.h"
#include "controls/transparent_static.h"

#include <set>

namespace velkari::test {
namespace {

namespace ids = velkari::resources::lcdgui;

TEST_F(TemplateDialogTest, ANewTemplateRegistersEverySlotOfItsLayout)
{
    CLCDGUILeftJOneByOneFourtyKnobs fresh(nullptr);
    const struct {
        const char* kind;
        const CGUIGroupList& list;
        int count;
    } kinds[] = {
        {"alpha wheels", fresh.m_AlphaWheels, 1},    {"LCDs", fresh.m_Lcds, 1},
        {"button groups", fresh.m_ButtonGroups, 8},  {"knob groups", fresh.m_KnobGroups, 40},
        {"assignable", fresh.m_AssignableGroups, 1}, {"meters", fresh.m_Meters, 10},
        {"text labels", fresh.m_TextLabels, 64},     {"bank buttons", fresh.m_BankButtonGroups, 1},
        {"bank links", fresh.m_BankLinkGroups, 1},   {"joysticks", fresh.m_Joysticks, 1},
        {"drop buttons", fresh.m_DropButtonGroups, 0}, {"track pads", fresh.m_TrackPads, 0},
    };
    for (const auto& s : kinds)
        EXPECT_EQ(s.list.GetCount(), s.count) << s.kind;
    // Radio banks first, then the switches.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fresh.m_ButtonGroups.getAt(i)->m_bSwitch, i >= 4) << i;
    EXPECT_EQ(fresh.m_nKnobSlotCount, 40);
    EXPECT_TRUE(fresh.m_bTemplate);
    EXPECT_EQ(ids::lcdGuiTemplateItems().size(), 378u);
}

TEST_F(TemplateDialogTest, KnobGroupsUseTheTabulatedItems)
{
    CLCDGUILeftJOneByOneFourtyKnobs fresh(nullptr);
    const struct {
        int group, frame, knob, edit, name, slider;
    } rows[] = {
        {0, 1577, 1566, 1575, 1576, 1742},  {1, 1580, 1567, 1579, 1578, 1743},
        {9, 1605, 1602, 1604, 1603, 1751},  {10, 1609, 1606, 1608, 1607, 1753},
        {39, 1725, 1722, 1724, 1723, 1782},
    };
    for (const auto& r : rows) {
        const CGUIControlGroup* g = fresh.m_KnobGroups.getAt(r.group);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->m_nFrameID, r.frame) << r.group;
        EXPECT_EQ(g->m_nKnobID, r.knob) << r.group;
        EXPECT_EQ(g->m_nEditID, r.edit) << r.group;
        EXPECT_EQ(g->m_nNameLabelID, r.name) << r.group;
        EXPECT_EQ(g->m_nSliderID, r.slider) << r.group;
        EXPECT_EQ(g->m_nKnobSize, 2);
        EXPECT_FLOAT_EQ(g->m_fEditHeightFactor, 0.8f);
        EXPECT_TRUE(g->m_bUnitsInName);
    }
    // Every item of the layout has its own id, apart from the shared -1.
    std::set<int> seen;
    for (const DialogItemTemplate& item : ids::lcdGuiTemplateItems()) {
        if (item.id != IDC_STATIC) {
            EXPECT_TRUE(seen.insert(item.id).second) << item.id;
        }
    }
}

TEST_F(TemplateDialogTest, BanksAndMetersAreBoundByControlId)
{
    UINT sw = 0;
    plugIn.addList(45, "On,Off", &sw);
    float level = 0.0f;
    CUICtrl* m = plugIn.addControl(50, -1, -1, 103);
    m->m_pCurrentMeterValue = &level;
    plugIn.addList(41, "One,Two", &sw);
    open(true);
    ASSERT_EQ(dialog->m_ButtonBankControls.size(), 8u);
    ASSERT_NE(dialog->m_ButtonBankControls[4], nullptr);
    EXPECT_EQ(dialog->m_ButtonBankControls[4]->uControlId, 45u);
    EXPECT_TRUE(buttonGroup(4)->m_bSwitch);
    EXPECT_EQ(buttonGroup(4)->m_nButtonID[0], 1807);
    ASSERT_NE(dialog->m_ButtonBankControls[0], nullptr);
    EXPECT_EQ(dialog->m_ButtonBankControls[0]->uControlId, 41u);
    ASSERT_NE(dialog->m_MeterControls[0], nullptr);
    EXPECT_EQ(dialog->m_MeterControls[0]->uControlId, 50u);
    EXPECT_EQ(meter(0)->m_nMeterID, 1375);
    EXPECT_EQ(meter(0)->m_pMeter->m_pBoundLevel, &level);
}

TEST_F(TemplateDialogTest, DestroyingTheWindowStopsTheTimerBeforeTheGroupsGo)
{
    open(true);
    EXPECT_TRUE(dialog->isMeterTimerRunning());
    dialog->DestroyWindow();
    EXPECT_FALSE(dialog->isMeterTimerRunning());
    // All 128 groups were still there when the timer stopped; none after.
    EXPECT_EQ(dialog->groupsAtTimerStop(), 1 + 1 + 40 + 10 + 8 + 1 + 64 + 1 + 1 + 1);
    EXPECT_EQ(dialog->m_KnobGroups.GetCount(), 0);
    EXPECT_EQ(dialog->m_Meters.GetCount(), 0);
}

TEST_F(TemplateDialogTest, KnobLabelsShowNameUnitsAndTheirHeight)
{
    float v = 0.0f;
    const struct {
        const char* units;
        UINT height;
        UINT editShown;
        const char* label;
        int lfReference;
    } rows[] = {
        {"Hz", 0, 1, "Gain (Hz)", 14},  // height 0 means 14
        {"", 18, 1, "Gain", 18},        // no units: the bare name
        {"dB", 12, 0, "Gain", 12},      // value box hidden: the bare name
    };
    for (const auto& r : rows) {
        plugIn.m_UIControlList.removeAll();
        CUICtrl* c = plugIn.addKnob(0, 1, 1, &v);
        CCountingPlugIn::setUnits(c, r.units);
        c->uControlTheme[21] = r.height;
        c->uControlTheme[5] = r.editShown;
        c->uControlTheme[22] = 1;
        open(true);
        show();
        const CGUIControlGroup* g = knobGroup(0);
        EXPECT_EQ(textOf(g->m_pNameLabel), CString(r.label)) << r.units;
        CTransparentStatic reference;
        reference.setFontHeight(r.lfReference);
        EXPECT_EQ(g->m_pNameLabel->labelFont().lfHeight, reference.labelFont().lfHeight) << r.units;
        EXPECT_EQ(g->m_bVisible, true);
        EXPECT_EQ(shown(g->m_pEdit), r.editShown == 1) << r.units;
    }
}

TEST_F(TemplateDialogTest, UnboundGroupsHeldForDesignShowPlaceholders)
{
    open(true);
    for (int i : {0, 1, 2})
        knobGroup(i)->m_bRevealedForDrop = true;
    dialog->fillKnobBanks(true, true);
    for (int i : {0, 1, 2}) {
        CString expected;
        expected.Format("Knob%d", i);
        EXPECT_EQ(textOf(knobGroup(i)->m_pNameLabel), expected);
        EXPECT_TRUE(textOf(knobGroup(i)->m_pEdit).IsEmpty());
        EXPECT_TRUE(knobGroup(i)->m_bVisible);
    }
    // Not held: hidden.
    EXPECT_FALSE(knobGroup(3)->m_bVisible);
    EXPECT_FALSE(shown(knobGroup(3)->m_pKnob));
}

TEST_F(TemplateDialogTest, RadioBankSelectsItsFirstButtonAndASwitchIsReleased)
{
    UINT radio = 2;
    UINT sw = 1;
    CUICtrl* r = plugIn.addList(41, "Low,Mid_Band,High", &radio);
    r->uControlTheme[22] = 1;
    CCountingPlugIn::setName(r, "Range");
    CUICtrl* s = plugIn.addList(45, "Off,On", &sw);
    s->uControlTheme[22] = 1;
    CCountingPlugIn::setName(s, "Bypass");
    open(true);
    show();
    const CGUIControlGroup* bank = buttonGroup(0);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(bank->m_bButtonUsed[j], j < 3) << j;
        EXPECT_EQ(shown(bank->m_pButton[j]), j < 3) << j;
        EXPECT_EQ(bank->m_pButton[j]->isChecked(), j == 0) << j;
    }
    EXPECT_EQ(textOf(bank->m_pButton[1]), CString("Mid Band"));
    // The bank's label: the control's name, height 14 for element 21 = 0.
    EXPECT_TRUE(shown(bank->m_pBankLabel));
    EXPECT_EQ(textOf(bank->m_pBankLabel), CString(r->cControlName));
    CTransparentStatic reference;
    reference.setFontHeight(14);
    EXPECT_EQ(bank->m_pBankLabel->labelFont().lfHeight, reference.labelFont().lfHeight);
    const CGUIControlGroup* toggle = buttonGroup(4);
    EXPECT_TRUE(shown(toggle->m_pButton[0]));
    EXPECT_FALSE(toggle->m_pButton[0]->m_bToggleOn);
    EXPECT_EQ(textOf(toggle->m_pButton[0]), CString("Bypass"));
    // Design mode: a click on a radio button writes nothing.
    dialog->onBankButtonClicked(bank->m_pButton[2]);
    EXPECT_EQ(radio, 2u);
    EXPECT_TRUE(plugIn.changes.empty());
}

// An LCD control: no slot, on LCD 1 at a position.
CUICtrl* addLcdControl(CCountingPlugIn& p, UINT id, int position, const char* name, float* pVariable)
{
    CUICtrl* c = p.addControl(id, -1, -1);
    c->uUserDataType = 1;
    c->fUserDisplayDataHiLimit = 10.0f;
    c->fInitUserFloatValue = 2.5f;
    c->m_pUserCookedFloatData = pVariable;
    c->uControlTheme[31] = 1;
    c->uControlTheme[29] = static_cast<UINT>(position);
    c->uControlTheme[30] = 1;
    CCountingPlugIn::setName(c, name);
    CCountingPlugIn::setUnits(c, "ms");
    return c;
}

TEST_F(TemplateDialogTest, LcdLinesInControlModeAndMenuMode)
{
    float a = 7.0f, b = 0.0f, c = 0.0f;
    addLcdControl(plugIn, 70, 0, "Attack", &a);
    addLcdControl(plugIn, 71, 1, "Decay", &b);
    addLcdControl(plugIn, 72, 2, "Sustain", &c);
    plugIn.m_uControlTheme[25] = 1;
    open(true);
    EXPECT_EQ(lcd()->m_nLCDMode, 1);
    const char* control[4] = {"Attack", "", "2.50 ms", "1/3"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lcdLine(i).Trim(), CString(control[i]).Trim()) << i;

    // A menu record on LCD 1, slot 0, whose variable is not bound (the
    // project's own record at design time): a placeholder for the value.
    CUICtrl* menu = plugIn.addList(80, "Saw,Square_Wave,Noise", nullptr, 101);
    menu->uControlTheme[28] = 1;
    menu->uControlTheme[27] = 1;
    menu->uControlTheme[26] = 0;
    menu->fUserDisplayDataHiLimit = 3.0f;
    CCountingPlugIn::setName(menu, "Osc");
    open(true);
    EXPECT_EQ(lcd()->m_nLCDMode, 0);
    EXPECT_EQ(lcdLine(0).Trim(), CString("Osc"));
    EXPECT_EQ(lcdLine(2).Trim(), CString("---"));
    EXPECT_EQ(lcdLine(3).Trim(), CString("1/3"));
    // Turning the wheel pages the menu from its first item; an underscore
    // shows as a blank.
    dialog->stepAlphaWheel(1, 1);
    EXPECT_EQ(lcdLine(2).Trim(), CString("Saw"));
    EXPECT_EQ(lcdLine(3).Trim(), CString("1/3"));
    dialog->stepAlphaWheel(1, 1);
    EXPECT_EQ(lcdLine(2).Trim(), CString("Square Wave"));
    EXPECT_EQ(lcdLine(3).Trim(), CString("2/3"));
}

TEST_F(TemplateDialogTest, TheAlphaWheelStaysWithinTheLcdList)
{
    float v[3] = {};
    for (int i = 0; i < 3; ++i)
        addLcdControl(plugIn, 70 + static_cast<UINT>(i), i, i == 2 ? "Last" : "Other", &v[i]);
    plugIn.m_uControlTheme[25] = 1;
    open(true);
    const struct {
        int steps;
        int position;
    } turns[] = {{-1, 0}, {1, 1}, {1, 2}, {1, 2}, {5, 2}, {-1, 1}, {-9, 0}};
    for (const auto& t : turns) {
        dialog->stepAlphaWheel(1, t.steps);
        EXPECT_EQ(wheel()->m_nWheelPosition, t.position) << t.steps;
    }
    dialog->stepAlphaWheel(1, 2);
    EXPECT_EQ(lcdLine(0).Trim(), CString("Last"));
    EXPECT_EQ(lcdLine(3).Trim(), CString("3/3"));
    // A wheel of an LCD the template lacks does nothing.
    dialog->stepAlphaWheel(2, 1);
    EXPECT_EQ(wheel()->m_nWheelPosition, 2);
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

// The whole layout at design time, every slot in use: the picture
// template_gui_layout.png shows where the template puts each group.
TEST_F(TemplateDialogTest, EverySlotInUseFillsTheLayoutWithoutOverlaps)
{
    namespace lay = velkari::resources::lcdgui;
    // Where the layout puts an item, in pixels (6 x 13 base units).
    auto placeOf = [](int id) {
        for (const DialogItemTemplate& it : lay::lcdGuiTemplateItems())
            if (it.id == id)
                return CPoint(it.x * 3 / 2, it.y * 13 / 8);
        return CPoint(0, 0);
    };
    auto keepPlace = [](CUICtrl* c, CPoint p) {
        c->uControlTheme[23] = static_cast<UINT>(p.x);
        c->uControlTheme[24] = static_cast<UINT>(p.y);
    };
    float v[40] = {};
    UINT banks[8] = {};
    float levels[10] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f};
    for (int i = 0; i < 40; ++i) {
        CUICtrl* c = plugIn.addKnob(static_cast<UINT>(i), i / 10 + 1, i % 10 + 1, &v[i]);
        CCountingPlugIn::setUnits(c, "Hz");
        c->uControlTheme[7] = 0x00FFFF;
        keepPlace(c, placeOf(lay::knobGroupIds(i).frame));
    }
    for (int b = 0; b < 8; ++b) {
        CUICtrl* c = plugIn.addList(41 + static_cast<UINT>(b), "One,Two,Three,Four", &banks[b]);
        c->uControlTheme[22] = 1;
        CCountingPlugIn::setName(c, b < 4 ? "Bank" : "Switch");
        keepPlace(c, placeOf(b < 4 ? lay::kRadioFrames[b] : lay::kSwitchFrames[b - 4]));
    }
    for (int m = 0; m < 10; ++m) {
        CUICtrl* c = plugIn.addControl(50 + static_cast<UINT>(m), -1, -1, 103);
        c->m_pCurrentMeterValue = &levels[m];
        c->uControlTheme[22] = 1;
        CCountingPlugIn::setName(c, "Lvl");
        keepPlace(c, placeOf(lay::kFirstMeterFrame + m));
    }
    UINT* words = plugIn.m_uControlTheme;
    words[25] = 1;  // the LCD
    words[23] = static_cast<UINT>(placeOf(lay::kLcdFrame).x);
    words[24] = static_cast<UINT>(placeOf(lay::kLcdFrame).y);
    words[28] = 1;  // the joystick
    words[26] = static_cast<UINT>(placeOf(lay::kJoystickFrame).x);
    words[27] = static_cast<UINT>(placeOf(lay::kJoystickFrame).y);
    words[31] = 1;  // the assignable buttons
    words[29] = static_cast<UINT>(placeOf(lay::kAssignFrame).x);
    words[30] = static_cast<UINT>(placeOf(lay::kAssignFrame).y);
    words[32] = RGB(0, 60, 0);
    words[33] = RGB(120, 255, 120);
    words[34] = RGB(0, 20, 0);
    words[35] = RGB(211, 211, 211);
    words[36] = RGB(0, 0, 255);
    open(true);
    show();
    // Every knob group is shown, and no two frames overlap.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(knobGroup(i)->m_bVisible) << i;
        for (int j = i + 1; j < 40; ++j) {
            CRect both;
            EXPECT_FALSE(both.IntersectRect(*knobGroup(i)->m_pFrameRect, *knobGroup(j)->m_pFrameRect)) << i << " " << j;
        }
    }
    for (int i = 0; i < 10; ++i)
        dialog->SendMessage(WM_TIMER, CLCDGUILeftJOneByOneFourtyKnobs::kMeterTimer, 0);
    pumpEvents();
    screenshot(dialog, "template_gui_layout", 1);
}

}  // namespace
}  // namespace velkari::test
