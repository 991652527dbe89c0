// Which controls a template slot may show and what its set-up writes, on a
// plain control list: the choice lists of knob groups and button banks, the
// LCD menu records and their links, and the looks of knob groups and banks
// in the per-control words.
#include "audio/plugin/pluginconstants.h"
#include "platform/ui/text_metrics.h"
#include "project/units_field.h"
#include "templategui/gui_theme.h"
#include "templategui/menu_records.h"
#include "templategui/slot_mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace velkari::templategui;

// A control list built by name.
struct Controls {
    CUIControlList list;
    CUICtrl* add(UINT id, const char* name, UINT type = 100, int row = -1, int column = -1)
    {
        CUICtrl c;
        c.uControlType = type;
        c.uControlId = id;
        c.nGUIRow = row;
        c.nGUIColumn = column;
        std::snprintf(c.m_cControlNameText, sizeof c.m_cControlNameText, "%s", name);
        list.append(c);
        return list.getAt(list.count() - 1);
    }
    CUICtrl* byId(UINT id) const
    {
        for (CUICtrl* p = list.first(); p; p = list.next(p))
            if (p->uControlId == id && !isMenuRecord(*p))
                return p;
        return nullptr;
    }
    CUICtrl* menu(UINT id, const char* items, int lcd = 1)
    {
        CUICtrl* m = add(id, "Menu", kMenuRecordType);
        m->uControlTheme[28] = 1;
        m->uControlTheme[27] = static_cast<UINT>(lcd);
        std::snprintf(m->m_cEnumeratedListText, sizeof m->m_cEnumeratedListText, "%s", items);
        return m;
    }
};

void link(CUICtrl* c, UINT item, UINT lcd = 1)
{
    c->uControlTheme[27] = lcd;
    c->uControlTheme[26] = 0;
    c->uControlTheme[25] = item;
}

std::vector<std::string> names(const ControlChoices& choices)
{
    std::vector<std::string> out;
    for (const auto& c : choices)
        out.push_back(c.name.GetString());
    return out;
}

// ---- choices ------------------------------------------------------------------

// A label's height from a control's GUI word: the default for 0, the word
// itself up to the largest a screen shows, that largest beyond it (a
// plug-in's layout may hold any number there).
TEST(SlotMappingLabelHeights, AWordGivesItsHeightHeldWithinAScreen)
{
    const struct {
        UINT word;
        int height;
    } cases[] = {{0, 14}, {9, 9}, {15, 15}, {1000, 1000}, {1001, kLargestLabelHeight}, {40000, kLargestLabelHeight},
                 {0x80000000u, kLargestLabelHeight}, {0xFFFFFFFFu, kLargestLabelHeight}};
    for (const auto& c : cases)
        EXPECT_EQ(velkari::templategui::labelHeightOfWord(c.word), c.height) << c.word;
}

TEST(SlotMappingChoices, AKnobSlotOffersTheControlsLeftToMapForItsMenuItem)
{
    Controls c;
    CUICtrl* placed = c.add(1, "Placed", 100, 1, 1);
    c.add(2, "Free");
    c.add(3, "OnLcd")->uControlTheme[31] = 1;
    link(c.add(4, "Linked2"), 2);
    c.menu(5, "Osc,Filter");
    c.add(6, "Radio", 102);
    c.add(7, "Elsewhere", 100, 2, 1);
    CUICtrl* linkedPlaced = c.add(8, "LinkedPlaced", 100, 1, 2);
    link(linkedPlaced, 2);
    link(c.add(9, "NoItem"), 0);  // its group is not among the menu's items

    struct Case {
        const char* what;
        int lcd, item;
        const CUICtrl* current;
        bool all;
        std::vector<std::string> expected;
    } cases[] = {
        {"all, no current", 0, 0, nullptr, true, {"none", "Free", "Linked2", "NoItem"}},
        {"all, a permanent control is offered first", 0, 0, placed, true,
         {"none", "Placed", "Free", "Linked2", "NoItem"}},
        {"permanent ones only, a control without an item among them", 0, 0, placed, false,
         {"none", "Placed", "Free", "NoItem"}},
        {"menu item 2", 1, 2, nullptr, false, {"none", "Linked2"}},
        {"menu item 2 keeps its own control", 1, 2, linkedPlaced, false, {"none", "LinkedPlaced", "Linked2"}},
        {"a permanent current is not an item's", 1, 2, placed, false, {"none", "Linked2"}},
        {"menu item 1 has nothing", 1, 1, nullptr, false, {"none"}},
    };
    for (const Case& k : cases) {
        const ControlChoices choices = knobControlChoices(c.list, k.lcd, 0, k.item, k.current, k.all);
        EXPECT_EQ(names(choices), k.expected) << k.what;
        EXPECT_EQ(offersControls(choices), k.expected.size() > 1) << k.what;
        EXPECT_EQ(choices.front().id, 0u) << k.what;
    }
}

TEST(SlotMappingChoices, EntriesCarryIdsAndTrimmedUnitsAndNothingIsLeftWhenAllAreMapped)
{
    Controls c;
    CUICtrl* a = c.add(11, "Cutoff");
    packUnitsAndMenuGroup(*a, "  kHz", "Filter");
    c.add(12, "Mapped", 100, 1, 3);
    c.add(13, "OnLcd")->uControlTheme[31] = 1;
    ControlChoices choices = knobControlChoices(c.list, 0, 0, 0, nullptr, true);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].id, 11u);
    EXPECT_EQ(choices[1].units, "kHz") << "the units half only, trimmed";
    EXPECT_EQ(choices[0].units, "");

    a->nGUIRow = a->nGUIColumn = 4;
    EXPECT_FALSE(offersControls(knobControlChoices(c.list, 0, 0, 0, nullptr, true)))
        << "every continuous control has a slot or is on the LCD";
}

TEST(SlotMappingChoices, AButtonBankOffersItsControlOnceThenEveryRadioSwitch)
{
    Controls c;
    c.add(41, "Wave", 102);
    CUICtrl* bound = c.add(42, "Mode", 102);
    c.add(43, "Gain", 100);
    c.add(44, "Sync", 102);
    EXPECT_EQ(names(buttonControlChoices(c.list, bound)), (std::vector<std::string>{"none", "Mode", "Wave", "Sync"}));
    EXPECT_EQ(names(buttonControlChoices(c.list, nullptr)), (std::vector<std::string>{"none", "Wave", "Mode", "Sync"}));
    Controls empty;
    EXPECT_FALSE(offersControls(buttonControlChoices(empty.list, nullptr)));
}

// ---- menu records -----------------------------------------------------------------

TEST(MenuRecords, MembersTakeThePositionOfTheirWholeGroupNameAmongTheItems)
{
    Controls c;
    CUICtrl* menu = c.menu(90, "Filter2,Env,Filter");
    struct Case {
        const char* group;
        UINT expected;
    } cases[] = {{"Filter", 3}, {"Filter2", 1}, {"Env", 2}, {"Filt", 0}, {"LFO", 0}, {"", 0}};
    std::vector<CUICtrl*> members;
    for (const Case& k : cases) {
        CUICtrl* m = c.add(static_cast<UINT>(members.size() + 1), k.group);
        packUnitsAndMenuGroup(*m, "", k.group);
        link(m, 7);
        members.push_back(m);
    }
    CUICtrl* otherLcd = c.add(50, "Other");
    packUnitsAndMenuGroup(*otherLcd, "", "Env");
    link(otherLcd, 7, 2);

    renumberMenuMembers(c.list, *menu, 1, 0);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(members[i]->uControlTheme[25], cases[i].expected) << "group '" << cases[i].group << "'";
    EXPECT_EQ(otherLcd->uControlTheme[25], 7u) << "another LCD's member is not renumbered";
    EXPECT_EQ(menu->uControlTheme[25], 0u) << "the menu record itself is no member";
}

TEST(MenuRecords, FindingRemovingUnlinkingAndTakingOffASlot)
{
    Controls c;
    CUICtrl* a = c.add(1, "A", 100, 2, 3);
    link(a, 1);
    CUICtrl* b = c.add(2, "B", 100, 2, 3);
    link(b, 2);
    CUICtrl* permanent = c.add(3, "P", 100, 2, 3);
    CUICtrl* lcd = c.add(4, "L", 100);
    lcd->uControlTheme[29] = 2;
    lcd->uControlTheme[30] = 1;
    lcd->uControlTheme[31] = 1;
    c.menu(1, "X,Y", 2);
    c.menu(1, "X,Y");  // same id as control A and as the other LCD's menu

    EXPECT_TRUE(isMenuLinkedAt(c.list, 1, 2, 3));
    EXPECT_FALSE(isMenuLinkedAt(c.list, 1, 2, 4));
    EXPECT_FALSE(isMenuLinkedAt(c.list, 3, 2, 3));
    ASSERT_NE(findMenuRecord(c.list, 1, 0), nullptr);
    EXPECT_EQ(findMenuRecord(c.list, 1, 0)->uControlTheme[27], 1u);
    EXPECT_EQ(findMenuRecord(c.list, 1, 1), nullptr);

    EXPECT_EQ(takeMenuLinkedOffSlot(c.list, 1, 2, 3), 2);
    EXPECT_EQ(a->nGUIRow, -1);
    EXPECT_EQ(a->uControlTheme[25], 1u) << "the menu link stays";
    EXPECT_EQ(permanent->nGUIRow, 2) << "a permanent control is not menu-linked";

    a->nGUIRow = a->nGUIColumn = 5;
    unlinkMenuMembers(c.list, 1);
    EXPECT_EQ(a->uControlTheme[25], 0u);
    EXPECT_EQ(a->nGUIColumn, -1);
    EXPECT_EQ(permanent->nGUIRow, 2);

    removeLcdMembers(c.list, 1);
    EXPECT_EQ(lcd->uControlTheme[29] + lcd->uControlTheme[30] + lcd->uControlTheme[31], 0u);

    const int before = c.list.count();
    EXPECT_TRUE(removeMenuRecord(c.list, 1, 0));
    EXPECT_EQ(c.list.count(), before - 1);
    EXPECT_EQ(findMenuRecord(c.list, 1, 0), nullptr);
    ASSERT_NE(findMenuRecord(c.list, 2, 0), nullptr) << "the other LCD's menu stays";
    EXPECT_EQ(c.byId(1), a) << "the control with the same id stays";
    EXPECT_FALSE(removeMenuRecord(c.list, 1, 0));
}

// ---- looks ----------------------------------------------------------------------

TEST(SlotMappingLooks, AKnobLookStoredOnASlotReadsBackAndOddWordsReadAsDefaults)
{
    Controls c;
    CUICtrl* ctrl = c.add(1, "Cutoff");
    KnobGroupLook look;
    look.dotRadius = 17;
    look.backIndex = 1, look.faceIndex = 4, look.dotIndex = 2;
    look.hideEdit = true;
    look.labelColour = RGB(1, 2, 3), look.editTextColour = RGB(4, 5, 6), look.editBackColour = RGB(7, 8, 9);
    look.editReadOnlyColour = RGB(10, 11, 12);
    look.fontSize = 18, look.grooveType = kGrooveSlotted, look.paintGrooveOutline = true;
    look.grooveColour = RGB(20, 0, 0), look.grooveOutlineColour = RGB(21, 0, 0);
    look.handleInactiveColour = RGB(22, 0, 0), look.handleActiveColour = RGB(23, 0, 0);
    look.handleOutlineInactiveColour = RGB(24, 0, 0), look.handleOutlineActiveColour = RGB(25, 0, 0);
    look.sliderSize = 2;
    placeOnKnobSlot(*ctrl, look, 3, 5, true, 140, 260);
    EXPECT_EQ(ctrl->nGUIRow, 3);
    EXPECT_EQ(ctrl->nGUIColumn, 5);
    const UINT* e = ctrl->uControlTheme;
    EXPECT_EQ(e[0], 1u);
    EXPECT_EQ(e[5], 0u) << "hidden edit box";
    EXPECT_EQ(e[6], RGB(1, 2, 3));
    EXPECT_EQ(e[10], 2u);
    EXPECT_EQ(e[12], 1u);
    EXPECT_EQ(e[17], 0u);
    EXPECT_EQ(e[15], RGB(22, 0, 0)) << "inactive handle";
    EXPECT_EQ(e[16], RGB(23, 0, 0)) << "active handle";
    EXPECT_EQ(e[23], 140u);
    EXPECT_EQ(e[24], 260u);

    const KnobGroupLook back = knobLookOf(*ctrl, RGB(99, 99, 99));
    EXPECT_EQ(back.dotRadius, 17);
    EXPECT_EQ(back.faceIndex, 4);
    EXPECT_TRUE(back.hideEdit);
    EXPECT_EQ(back.labelColour, RGB(99, 99, 99)) << "the label colour comes from the GUI's text colour";
    EXPECT_EQ(back.editReadOnlyColour, RGB(10, 11, 12));
    EXPECT_EQ(back.fontSize, 18);
    EXPECT_EQ(back.grooveType, kGrooveSlotted);
    EXPECT_EQ(back.handleOutlineActiveColour, RGB(25, 0, 0));
    EXPECT_EQ(back.sliderSize, 2);

    struct Odd {
        UINT font, slider, groove;
        int expectedFont, expectedSlider, expectedGroove;
    } odd[] = {{0, 0, 0, 14, 3, kGrooveFilled}, {9, 7, 4, 9, 3, kGrooveFilled}, {30, 1, 1, 30, 1, kGrooveTransparent}};
    for (const Odd& k : odd) {
        ctrl->uControlTheme[21] = k.font;
        ctrl->uControlTheme[14] = k.slider;
        ctrl->uControlTheme[10] = k.groove;
        const KnobGroupLook l = knobLookOf(*ctrl, 0);
        EXPECT_EQ(l.fontSize, k.expectedFont);
        EXPECT_EQ(l.sliderSize, k.expectedSlider);
        EXPECT_EQ(l.grooveType, k.expectedGroove);
    }

    leaveKnobSlot(*ctrl);
    EXPECT_EQ(ctrl->nGUIRow, -1);
    EXPECT_EQ(ctrl->nGUIColumn, -1);
    EXPECT_EQ(ctrl->uControlTheme[5], 1u) << "the edit box shows again when the control comes back";
}

TEST(SlotMappingLooks, WithoutAControlTheLookIsTheTemplatesAndTheThemes)
{
    CGUIThemeList themes;
    const CGUITheme* t = themes.getTheme(0);
    ASSERT_NE(t, nullptr);
    const KnobGroupLook look = defaultKnobLook(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), t);
    EXPECT_EQ(look.labelColour, RGB(1, 1, 1));
    EXPECT_EQ(look.editReadOnlyColour, RGB(4, 4, 4));
    EXPECT_EQ(look.grooveColour, t->m_crSliderGroove);
    EXPECT_EQ(look.handleActiveColour, t->m_crSliderHandleActive);
    EXPECT_EQ(look.grooveType, kGrooveTransparent) << "the built-in theme's transparent groove";
    EXPECT_EQ(look.paintGrooveOutline, t->m_bSliderGrooveOutline);
    EXPECT_EQ(look.fontSize, 14);
    EXPECT_EQ(look.sliderSize, 3);
}

TEST(SlotMappingLooks, ApplyToAllTouchesEachContinuousControlOffTheLcdByWhatItShows)
{
    Controls c;
    CUICtrl* knob = c.add(1, "Knob", 100, 1, 1);
    CUICtrl* slider = c.add(2, "Slider", 100, 1, 2);
    slider->uControlTheme[0] = 1;
    CUICtrl* onLcd = c.add(3, "OnLcd");
    onLcd->uControlTheme[31] = 1;
    CUICtrl* radio = c.add(4, "Radio", 102);
    KnobGroupLook look;
    look.dotRadius = 9, look.faceIndex = 3, look.grooveColour = RGB(200, 0, 0), look.editTextColour = RGB(0, 200, 0);
    look.fontSize = 22;

    struct Case {
        const char* what;
        bool knobs, colours, font;
        UINT knobFace, sliderFace, sliderGroove, knobGroove, knobEditText, sliderFont;
    } cases[] = {
        {"knob look", true, false, false, 3, 0, RGB(200, 0, 0), 0, 0, 0},
        {"colours", false, true, false, 0, 0, 0, 0, RGB(0, 200, 0), 0},
        {"font size", false, false, true, 0, 0, 0, 0, 0, 22},
    };
    for (const Case& k : cases) {
        for (CUICtrl* p : {knob, slider, onLcd, radio})
            for (int w : {3, 7, 11, 21})
                p->uControlTheme[w] = 0;
        applyKnobLookToAll(c.list, look, k.knobs, k.colours, k.font);
        EXPECT_EQ(knob->uControlTheme[3], k.knobFace) << k.what;
        EXPECT_EQ(slider->uControlTheme[3], k.sliderFace) << k.what;
        EXPECT_EQ(slider->uControlTheme[11], k.sliderGroove) << k.what;
        EXPECT_EQ(knob->uControlTheme[11], k.knobGroove) << k.what;
        EXPECT_EQ(knob->uControlTheme[7], k.knobEditText) << k.what;
        EXPECT_EQ(slider->uControlTheme[21], k.sliderFont) << k.what;
        for (CUICtrl* p : {onLcd, radio})
            for (int w : {3, 7, 11, 21})
                EXPECT_EQ(p->uControlTheme[w], 0u) << k.what << ": " << p->cControlName << " untouched";
    }
}

TEST(SlotMappingLooks, AButtonBankLookAndItsApplyToAllChoices)
{
    Controls c;
    CUICtrl* mine = c.add(41, "Mine", 102);
    CUICtrl* other = c.add(42, "Other", 102);
    other->uControlTheme[0] = 5;
    CUICtrl* knob = c.add(1, "Knob", 100);
    const ButtonBankLook fresh = defaultButtonLook(RGB(127, 127, 127), RGB(139, 0, 0), RGB(192, 192, 192));
    EXPECT_EQ(fresh.outIndex + fresh.inIndex, 0);
    EXPECT_EQ(fresh.fontSize, 14);
    EXPECT_EQ(fresh.labelColour, RGB(192, 192, 192));

    ButtonBankLook look{2, 3, RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), 16};
    storeButtonLook(*mine, look);
    const ButtonBankLook back = buttonLookOf(*mine);
    EXPECT_EQ(back.outIndex, 2);
    EXPECT_EQ(back.inIndex, 3);
    EXPECT_EQ(back.outTextColour, RGB(1, 0, 0));
    EXPECT_EQ(back.inTextColour, RGB(2, 0, 0));
    EXPECT_EQ(back.labelColour, RGB(3, 0, 0));
    EXPECT_EQ(back.fontSize, 16);
    mine->uControlTheme[21] = 0;
    EXPECT_EQ(buttonLookOf(*mine).fontSize, 14);

    applyButtonLookToAll(c.list, look, false, true, false);
    EXPECT_EQ(other->uControlTheme[0], 0u);
    EXPECT_EQ(other->uControlTheme[2], 3u);
    EXPECT_EQ(other->uControlTheme[3], 0u) << "colours not chosen";
    applyButtonLookToAll(c.list, look, true, false, true);
    EXPECT_EQ(other->uControlTheme[5], RGB(3, 0, 0));
    EXPECT_EQ(other->uControlTheme[21], 16u);
    EXPECT_EQ(knob->uControlTheme[21] + knob->uControlTheme[2], 0u) << "only radio switches";

    mine->nGUIRow = mine->nGUIColumn = 1;
    mine->uControlTheme[22] = 1, mine->uControlTheme[23] = 40, mine->uControlTheme[24] = 50;
    leaveButtonBank(*mine);
    EXPECT_EQ(mine->nGUIRow, -1);
    EXPECT_EQ(mine->uControlTheme[22] + mine->uControlTheme[23] + mine->uControlTheme[24], 0u);
}

}  // namespace
