// The LCD set-up dialog over a project's control list: adding, moving and
// removing controls with the positions they end with, the message boxes of a
// missing selection, Cancel giving every record back whole, the menu mode
// (its hidden radios, the rebuilt menu list, whole names and no cut name),
// Remove, and the colours reaching the preview as soon as they are chosen.
#include "templategui/lcd_gui_setup_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/ui_prompts.h"
#include "project/units_field.h"
#include "resources/dialogs/lcd_gui_setup_dialog.h"

#include "../prototype/dialogs/dialog_test_support.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr int kLcd = 1;
constexpr int kDotRadius = 17;

using Words = std::vector<UINT>;

class LcdSetupTest : public UiTest {
protected:
    // A continuous control, on no knob slot unless given one.
    CUICtrl& add(const char* name, const char* menuGroup = "", int row = -1, int column = -1)
    {
        CUICtrl c;
        c.uControlType = CLCDGUISetupDialog::kContinuousType;
        c.uControlId = static_cast<UINT>(controls.count() + 1);
        std::strcpy(c.m_cControlNameText, name);
        c.cControlName = c.m_cControlNameText;
        packUnitsAndMenuGroup(c, "dB", menuGroup);
        c.nGUIRow = row;
        c.nGUIColumn = column;
        controls.append(c);
        return *controls.getAt(controls.count() - 1);
    }
    // The LCD's menu record with its list.
    CUICtrl& addMenu(const char* list, int items)
    {
        CUICtrl& m = add("Menu Ctl");
        m.uControlType = 101;
        m.uControlTheme[CLCDGUISetupDialog::kMenuRecordWord] = 1;
        m.uControlTheme[CLCDGUISetupDialog::kMenuLcdWord] = kLcd;
        std::strcpy(m.m_cEnumeratedListText, list);
        m.cEnumeratedList = m.m_cEnumeratedListText;
        m.fUserDisplayDataHiLimit = static_cast<float>(items);
        return m;
    }
    CUICtrl& named(const char* name)
    {
        for (CUICtrl* p = controls.first(); p; p = controls.next(p))
            if (std::strcmp(p->cControlName, name) == 0)
                return *p;
        ADD_FAILURE() << name;
        return *controls.first();
    }
    void prepare(CLCDGUISetupDialog& d)
    {
        d.m_pControls = &controls;
        d.m_nLCDIndex = kLcd;
        d.m_nDotRadius = kDotRadius;
        d.m_pMenuControl = menu;
    }
    static std::vector<std::string> texts(CListBox* pList)
    {
        std::vector<std::string> out;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString text;
            pList->GetText(i, text);
            out.push_back(text.GetString());
        }
        return out;
    }
    static void pick(CListBox* pList, const char* text) { pList->SetCurSel(pList->FindStringExact(-1, text)); }
    // The LCD words of a control: on, number, position.
    Words lcdWords(const char* name)
    {
        const CUICtrl& c = named(name);
        return {c.uControlTheme[31], c.uControlTheme[30], c.uControlTheme[29]};
    }

    CUIControlList controls;
    CUICtrl* menu = nullptr;
};

// ---- add, move and remove ----------------------------------------------------

struct Step {
    enum Op { Add, Remove, Up, Down } op;
    const char* name;
};

struct NumberingCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> shown;                     // the LCD list before OK
    std::vector<std::pair<const char*, Words>> after;  // LCD words after OK
};

TEST_F(LcdSetupTest, AddMoveAndRemoveNumberTheListInItsOrderOnOk)
{
    using S = Step;
    const NumberingCase cases[] = {
        {"three added, the last moved up twice",
         {{S::Add, "Cutoff"}, {S::Add, "Reso"}, {S::Add, "Drive"}, {S::Up, "Drive"}, {S::Up, "Drive"}},
         {"Drive", "Cutoff", "Reso"},
         {{"Drive", {1, kLcd, 0}}, {"Cutoff", {1, kLcd, 1}}, {"Reso", {1, kLcd, 2}}}},
        {"the middle one of three removed",
         {{S::Add, "Cutoff"}, {S::Add, "Reso"}, {S::Add, "Drive"}, {S::Remove, "Reso"}},
         {"Cutoff", "Drive"},
         {{"Cutoff", {1, kLcd, 0}}, {"Drive", {1, kLcd, 1}}, {"Reso", {0, 0, 0}}}},
        {"the first moved down, then up past the top (nothing)",
         {{S::Add, "Cutoff"}, {S::Add, "Reso"}, {S::Down, "Cutoff"}, {S::Up, "Reso"}, {S::Up, "Reso"}},
         {"Reso", "Cutoff"},
         {{"Reso", {1, kLcd, 0}}, {"Cutoff", {1, kLcd, 1}}}},
        {"the last moved down past the end (nothing)",
         {{S::Add, "Cutoff"}, {S::Add, "Reso"}, {S::Down, "Reso"}},
         {"Cutoff", "Reso"},
         {{"Cutoff", {1, kLcd, 0}}, {"Reso", {1, kLcd, 1}}}},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.what);
        controls.removeAll();
        add("Cutoff");
        add("Reso");
        add("Drive");
        add("Slotted", "", 2, 3);  // on a knob slot: never offered
        CLCDGUISetupDialog dlg;
        prepare(dlg);
        std::vector<std::string> shown, candidatesAtStart;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            candidatesAtStart = texts(dlg.candidateList());
            for (const Step& s : c.steps) {
                if (s.op == Step::Add) {
                    pick(dlg.candidateList(), s.name);
                    click(dlg, IDC_LCD_SETUP_ADD);
                } else {
                    pick(dlg.lcdList(), s.name);
                    if (s.op == Step::Remove)
                        click(dlg, IDC_LCD_SETUP_REMOVE_ITEM);
                    else
                        dlg.moveArrows()->stepBy(s.op == Step::Up);
                }
            }
            shown = texts(dlg.lcdList());
            click(dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(candidatesAtStart, (std::vector<std::string>{"Cutoff", "Reso", "Drive"}));
        EXPECT_EQ(shown, c.shown);
        for (const auto& [name, words] : c.after)
            EXPECT_EQ(lcdWords(name), words) << name;
    }
}

TEST_F(LcdSetupTest, AnAddedControlTakesTheLcdKnobLookAndTheMemberOrderSurvivesGaps)
{
    CUICtrl& cutoff = add("Cutoff");
    for (int k = 1; k <= 4; ++k)
        cutoff.uControlTheme[k] = 9;
    // Members whose positions left gaps or went past the end are all shown.
    CUICtrl& late = add("Late");
    late.uControlTheme[31] = 1;
    late.uControlTheme[30] = kLcd;
    late.uControlTheme[29] = 7;
    CUICtrl& early = add("Early");
    early.uControlTheme[31] = 1;
    early.uControlTheme[30] = kLcd;
    early.uControlTheme[29] = 2;
    CUICtrl& other = add("Other LCD");
    other.uControlTheme[31] = 1;
    other.uControlTheme[30] = kLcd + 1;

    CLCDGUISetupDialog dlg;
    prepare(dlg);
    std::vector<std::string> shown, candidates;
    runModal(dlg, [&](CDialog&) {
        pick(dlg.candidateList(), "Cutoff");
        click(dlg, IDC_LCD_SETUP_ADD);
        shown = texts(dlg.lcdList());
        candidates = texts(dlg.candidateList());
        click(dlg, IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Early", "Late", "Cutoff"}));
    EXPECT_TRUE(candidates.empty()) << "a control on another LCD is no candidate";
    EXPECT_EQ((Words{cutoff.uControlTheme[1], cutoff.uControlTheme[2], cutoff.uControlTheme[3], cutoff.uControlTheme[4]}),
              (Words{kDotRadius, 0, 0, 0}));
    EXPECT_EQ(lcdWords("Early"), (Words{1, kLcd, 0}));
    EXPECT_EQ(lcdWords("Late"), (Words{1, kLcd, 1}));
    EXPECT_EQ(lcdWords("Cutoff"), (Words{1, kLcd, 2}));
}

TEST_F(LcdSetupTest, AMissingSelectionIsToldAndChangesNothing)
{
    struct Case {
        const char* what;
        bool member;  // one control already on the LCD
        int button;   // 0: the up arrow
        const char* told;
    };
    const Case cases[] = {
        {"Add", false, IDC_LCD_SETUP_ADD, "Click on a Project Control in the left list box."},
        {"Remove", true, IDC_LCD_SETUP_REMOVE_ITEM, "Click on a Project Control in the right list box."},
        {"arrows over a list", true, 0, "Select an item first"},
        {"arrows over an empty list", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls.removeAll();
        add("Cutoff");
        CUICtrl& member = add("Reso");
        if (c.member) {
            member.uControlTheme[31] = 1;
            member.uControlTheme[30] = kLcd;
        }
        const CUIControlList before = controls;
        CLCDGUISetupDialog dlg;
        prepare(dlg);
        ScopedUiResponder ui;
        runModal(dlg, [&](CDialog&) {
            dlg.candidateList()->SetCurSel(-1);
            dlg.lcdList()->SetCurSel(-1);
            if (c.button)
                click(dlg, c.button);
            else
                dlg.moveArrows()->stepBy(true);
            click(dlg, IDOK);
        });
        const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
        if (c.told) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.told);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        for (int i = 0; i < controls.count(); ++i)
            EXPECT_EQ(std::memcmp(controls.getAt(i)->uControlTheme, before.getAt(i)->uControlTheme,
                                  sizeof(UINT) * 32),
                      0)
                << i;
    }
}

// ---- Cancel ------------------------------------------------------------------

// Everything of a record the dialog may touch.
std::string recordState(const CUICtrl& c)
{
    std::string s = std::string(c.cControlName) + "|" + c.cEnumeratedList + "|" + std::to_string(c.nGUIRow) + "," +
                    std::to_string(c.nGUIColumn) + "|" + std::to_string(c.fUserDisplayDataLoLimit) + "," +
                    std::to_string(c.fUserDisplayDataHiLimit) + "," + std::to_string(c.fInitUserUINTValue) + "|";
    for (UINT w : c.uControlTheme)
        s += std::to_string(w) + " ";
    return s;
}

TEST_F(LcdSetupTest, CancelGivesEveryRecordBackWholeAfterAnyEdit)
{
    struct Case {
        const char* what;
        std::function<void(CLCDGUISetupDialog&)> edit;
    };
    const auto pickAndClick = [](CLCDGUISetupDialog& d, CListBox* pList, const char* name, int button) {
        pick(pList, name);
        click(d, button);
    };
    const Case cases[] = {
        {"adds (knob look and membership)",
         [&](CLCDGUISetupDialog& d) {
             pickAndClick(d, d.candidateList(), "Cutoff", IDC_LCD_SETUP_ADD);
             pickAndClick(d, d.candidateList(), "Reso", IDC_LCD_SETUP_ADD);
         }},
        {"a remove and the renumbering",
         [&](CLCDGUISetupDialog& d) { pickAndClick(d, d.lcdList(), "First", IDC_LCD_SETUP_REMOVE_ITEM); }},
        {"the switch to menu items (members off, menu list rebuilt, slots)",
         [&](CLCDGUISetupDialog& d) {
             d.CheckDlgButton(IDC_LCD_SETUP_CONTROLS_MODE, BST_UNCHECKED);
             click(d, IDC_LCD_SETUP_MENU_MODE);
         }},
        {"the switch back to controls (linked controls off their slots)",
         [&](CLCDGUISetupDialog& d) {
             d.CheckDlgButton(IDC_LCD_SETUP_MENU_MODE, BST_UNCHECKED);
             click(d, IDC_LCD_SETUP_CONTROLS_MODE);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls.removeAll();
        CUICtrl& cutoff = add("Cutoff", "Filter");
        cutoff.uControlTheme[2] = 5;
        add("Reso", "FilterEnv");
        CUICtrl& first = add("First", "Amp");
        first.uControlTheme[31] = 1;
        first.uControlTheme[30] = kLcd;
        CUICtrl& second = add("Second");
        second.uControlTheme[31] = 1;
        second.uControlTheme[30] = kLcd;
        second.uControlTheme[29] = 1;
        CUICtrl& linked = add("Linked", "Amp", 1, 2);
        linked.uControlTheme[27] = kLcd;
        linked.uControlTheme[25] = 1;
        menu = &addMenu("Amp", 1);
        menu->fInitUserUINTValue = 1.0f;
        std::vector<std::string> before;
        for (CUICtrl* p = controls.first(); p; p = controls.next(p))
            before.push_back(recordState(*p));

        CLCDGUISetupDialog dlg;
        prepare(dlg);
        bool changed = false;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            c.edit(dlg);
            int i = 0;
            for (CUICtrl* p = controls.first(); p; p = controls.next(p))
                changed = changed || recordState(*p) != before[static_cast<size_t>(i++)];
            click(dlg, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(changed) << "the edit changed the records while the dialog was open";
        int i = 0;
        for (CUICtrl* p = controls.first(); p; p = controls.next(p))
            EXPECT_EQ(recordState(*p), before[static_cast<size_t>(i++)]);
        EXPECT_EQ(menu, &named("Menu Ctl")) << "the records stay where they were";
        menu = nullptr;
    }
}

// ---- the menu mode -------------------------------------------------------------

TEST_F(LcdSetupTest, WithoutMenuGroupsTheModeRadiosAndMenuNameAreHidden)
{
    struct Case {
        const char* group;
        int modeGiven;
        int modeShown;
        bool radios;
    };
    const Case cases[] = {{"", 0, 1, false}, {"", 1, 1, false}, {"Amp", 0, 0, true}, {"Amp", 1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("group '") + c.group + "', mode " + std::to_string(c.modeGiven));
        controls.removeAll();
        add("Cutoff", c.group);
        CLCDGUISetupDialog dlg;
        prepare(dlg);
        dlg.m_nMode = c.modeGiven;
        std::vector<bool> visible;
        bool readOnly = false;
        CString caption;
        runModal(dlg, [&](CDialog&) {
            for (int id : {IDC_LCD_SETUP_CONTROLS_MODE, IDC_LCD_SETUP_MENU_MODE, IDC_LCD_SETUP_MENU_CAPTION,
                           IDC_LCD_SETUP_MENU_NAME})
                visible.push_back(dlg.GetDlgItem(id)->IsWindowVisible() != FALSE);
            readOnly = (dlg.GetDlgItem(IDC_LCD_SETUP_MENU_NAME)->GetStyle() & ES_READONLY) != 0;
            caption = itemText(dlg, IDC_LCD_SETUP_LEFT_CAPTION);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LCD_SETUP_CONTROLS_MODE), c.modeShown == 1 ? 1u : 0u);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LCD_SETUP_MENU_MODE), c.modeShown == 0 ? 1u : 0u);
            EXPECT_EQ(itemText(dlg, IDC_LCD_SETUP_MENU_NAME), "-- Menu --");
            click(dlg, IDOK);
        });
        EXPECT_EQ(dlg.m_nMode, c.modeShown);
        EXPECT_EQ(visible, std::vector<bool>(4, c.radios));
        EXPECT_EQ(readOnly, c.modeShown == 1);
        EXPECT_EQ(caption, c.modeShown == 1 ? "Project Controls" : "Project Menu Items");
    }
}

TEST_F(LcdSetupTest, SwitchingToMenuItemsRebuildsTheMenuFromWholeNames)
{
    struct Case {
        const char* what;
        std::vector<const char*> groups;  // one control per group name
        const char* oldList;
        const char* list;
        float items;
    };
    const Case cases[] = {
        {"each name once, in list order", {"Filter", "Amp", "Filter", ""}, "Old", "Filter,Amp", 2.0f},
        {"a name inside an earlier one is still listed", {"FilterEnv", "Filter", "Env"}, "", "FilterEnv,Filter,Env",
         3.0f},
        {"no controls with groups give an empty menu", {"", ""}, "Amp", "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls.removeAll();
        int n = 0;
        for (const char* group : c.groups)
            add(("Ctl" + std::to_string(++n)).c_str(), group);
        CUICtrl& member = named("Ctl1");
        member.uControlTheme[31] = 1;
        member.uControlTheme[30] = kLcd;
        member.uControlTheme[29] = 0;
        menu = &addMenu(c.oldList, 1);
        menu->fInitUserUINTValue = 1.0f;
        menu->fUserDisplayDataLoLimit = 3.0f;
        // Only a control that carries a group name opens the menu mode.
        add("Grouped", "Amp");
        CLCDGUISetupDialog dlg;
        prepare(dlg);
        std::vector<std::string> left, right;
        runModal(dlg, [&](CDialog&) {
            dlg.CheckDlgButton(IDC_LCD_SETUP_CONTROLS_MODE, BST_UNCHECKED);
            click(dlg, IDC_LCD_SETUP_MENU_MODE);
            left = texts(dlg.candidateList());
            right = texts(dlg.lcdList());
            click(dlg, IDOK);
        });
        EXPECT_EQ(dlg.m_nMode, 0);
        // "Grouped" carries "Amp", listed after the case's own names.
        std::string expected = c.list;
        if (expected.find("Amp") == std::string::npos)
            expected += expected.empty() ? "Amp" : ",Amp";
        EXPECT_EQ(std::string(menu->cEnumeratedList), expected);
        EXPECT_EQ(menu->fUserDisplayDataHiLimit, c.items + (std::string(c.list).find("Amp") == std::string::npos));
        EXPECT_EQ(menu->fUserDisplayDataLoLimit, 0.0f);
        EXPECT_EQ(menu->fInitUserUINTValue, 0.0f);
        EXPECT_TRUE(left.empty()) << "every name is in the menu";
        EXPECT_EQ(static_cast<int>(right.size()), static_cast<int>(menu->fUserDisplayDataHiLimit));
        EXPECT_EQ(lcdWords("Ctl1"), (Words{0, 0, 0})) << "the LCD's controls leave it";
        menu = nullptr;
    }
}

TEST_F(LcdSetupTest, ARebuiltMenuHoldsOnlyWholeNamesWhenTheyOverflowTheRecord)
{
    // 40 names of 30 characters: 31 per name with its comma, so 33 fit.
    for (int i = 0; i < 40; ++i) {
        char group[32];
        std::snprintf(group, sizeof group, "Group%02d_______________________", i);
        add(("Ctl" + std::to_string(i)).c_str(), group);
    }
    menu = &addMenu("", 0);
    CLCDGUISetupDialog dlg;
    prepare(dlg);
    std::vector<std::string> right;
    runModal(dlg, [&](CDialog&) {
        dlg.CheckDlgButton(IDC_LCD_SETUP_CONTROLS_MODE, BST_UNCHECKED);
        click(dlg, IDC_LCD_SETUP_MENU_MODE);
        right = texts(dlg.lcdList());
        click(dlg, IDCANCEL);
    });
    ASSERT_EQ(right.size(), 33u);
    EXPECT_EQ(right.back(), "Group32_______________________") << "the last name stands whole";
    EXPECT_EQ(std::string(menu->cEnumeratedList), "") << "Cancel gave the old list back";
}

TEST_F(LcdSetupTest, OkInMenuModeStoresTheMenuOnlyWhenItsItemsChanged)
{
    struct Case {
        const char* what;
        bool moveItem;
        const char* list;
        float items;
        float start;
    };
    const Case cases[] = {
        {"unchanged: the record stays, its start item too", false, "Amp,Filter", 2.0f, 2.0f},
        {"reordered: the new list from its first item", true, "Filter,Amp", 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls.removeAll();
        add("Cutoff", "Filter");
        add("Level", "Amp");
        menu = &addMenu("Amp,Filter", 2);
        menu->fInitUserUINTValue = 2.0f;
        CLCDGUISetupDialog dlg;
        prepare(dlg);
        dlg.m_nMode = CLCDGUISetupDialog::kModeMenuItems;
        runModal(dlg, [&](CDialog&) {
            if (c.moveItem) {
                pick(dlg.lcdList(), "Filter");
                dlg.moveArrows()->stepBy(true);
            }
            click(dlg, IDOK);
        });
        EXPECT_STREQ(menu->cEnumeratedList, c.list);
        EXPECT_EQ(menu->fUserDisplayDataHiLimit, c.items);
        EXPECT_EQ(menu->fInitUserUINTValue, c.start);
        menu = nullptr;
    }
}

TEST_F(LcdSetupTest, MenuItemsMoveAcrossAndOkStoresTheListAndTheName)
{
    add("Cutoff", "Filter");
    add("Level", "Amp");
    add("Time", "Delay");
    CUICtrl& linked = add("Linked", "Amp", 1, 2);
    linked.uControlTheme[27] = kLcd;
    menu = &addMenu("Amp,Filter", 2);
    CLCDGUISetupDialog dlg;
    prepare(dlg);
    dlg.m_nMode = CLCDGUISetupDialog::kModeMenuItems;
    std::vector<std::string> leftAtStart, rightAtStart;
    CString nameAtStart;
    runModal(dlg, [&](CDialog&) {
        leftAtStart = texts(dlg.candidateList());
        rightAtStart = texts(dlg.lcdList());
        nameAtStart = itemText(dlg, IDC_LCD_SETUP_MENU_NAME);
        pick(dlg.candidateList(), "Delay");
        click(dlg, IDC_LCD_SETUP_ADD);
        pick(dlg.lcdList(), "Amp");
        click(dlg, IDC_LCD_SETUP_REMOVE_ITEM);
        pick(dlg.lcdList(), "Delay");
        dlg.moveArrows()->stepBy(true);
        dlg.SetDlgItemText(IDC_LCD_SETUP_MENU_NAME, "Pages");
        click(dlg, IDOK);
    });
    EXPECT_EQ(leftAtStart, (std::vector<std::string>{"Delay"}));
    EXPECT_EQ(rightAtStart, (std::vector<std::string>{"Amp", "Filter"}));
    EXPECT_EQ(nameAtStart, "Menu Ctl");
    EXPECT_STREQ(menu->cEnumeratedList, "Delay,Filter");
    EXPECT_EQ(menu->fUserDisplayDataHiLimit, 2.0f);
    EXPECT_STREQ(menu->cControlName, "Pages");
    EXPECT_EQ(linked.nGUIRow, 1) << "opening in menu mode leaves the linked controls on their slots";
}

// ---- Remove and the colours -----------------------------------------------------

TEST_F(LcdSetupTest, RemoveTakesEveryMemberOffAndEndsWithOk)
{
    for (const char* name : {"A", "B", "C"}) {
        CUICtrl& c = add(name);
        c.uControlTheme[31] = 1;
        c.uControlTheme[30] = kLcd;
        c.uControlTheme[29] = static_cast<UINT>(name[0] - 'A');
    }
    CLCDGUISetupDialog dlg;
    prepare(dlg);
    const INT_PTR result = runModal(dlg, [&](CDialog&) { click(dlg, IDC_LCD_SETUP_REMOVE_LCD); });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bRemoveLCD);
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(lcdWords(name), (Words{0, 0, 0})) << name;
}

TEST_F(LcdSetupTest, AChosenColourShowsAtOnceInThePreviewAndComesBackAfterOk)
{
    add("Cutoff", "Filter");  // a menu group: the mode radios show
    add("Reso");
    CUICtrl& member = add("Drive");
    member.uControlTheme[31] = 1;
    member.uControlTheme[30] = kLcd;
    CLCDGUISetupDialog dlg;
    prepare(dlg);
    dlg.m_clrLCDOn = RGB(255, 255, 255);
    dlg.m_clrLCDOff = RGB(139, 139, 0);
    dlg.m_clrLCDBackground = RGB(0, 0, 0);
    ScopedUiResponder ui;
    std::vector<std::string> lines;
    const INT_PTR result = runModal(dlg, [&](CDialog&) {
        EXPECT_EQ(dlg.m_OnColour.GetColour(), RGB(255, 255, 255));
        EXPECT_EQ(dlg.m_OffColour.GetColour(), RGB(139, 139, 0));
        EXPECT_EQ(dlg.m_BackgroundColour.GetColour(), RGB(0, 0, 0));
        for (int i = 0; i < 4; ++i)
            lines.push_back(dlg.m_preview.GetLineText(i).GetString());
        struct Pick {
            CColourPicker* picker;
            COLORREF colour;
        };
        const Pick picks[] = {{&dlg.m_OnColour, RGB(0, 255, 64)}, {&dlg.m_BackgroundColour, RGB(0, 0, 96)},
                              {&dlg.m_OffColour, RGB(0, 60, 30)}};
        for (const Pick& p : picks) {
            ui.answerColor(p.colour);
            p.picker->Click();
        }
        ASSERT_TRUE(pumpUntil([&] { return dlg.m_preview.GetUnlitColour() == RGB(0, 60, 30); }));
        EXPECT_EQ(dlg.m_preview.GetLitColour(), RGB(0, 255, 64));
        EXPECT_EQ(dlg.m_preview.GetBackgroundColour(), RGB(0, 0, 96));
        EXPECT_TRUE(dlg.m_preview.IsDotLit(2, 0, 0, 0)) << "the 'L' of \"LCD Color\" shows lit dots";
        pick(dlg.candidateList(), "Cutoff");
        grabDialogPicture(dlg, "lcd-setup-dialog.png");
        click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Velkari ", 0), 0u);
    EXPECT_EQ(lines[0].find(','), std::string::npos);
    EXPECT_EQ((std::vector<std::string>(lines.begin() + 1, lines.end())),
              (std::vector<std::string>{"", "LCD Color", "Setup"}));
    EXPECT_EQ(dlg.m_clrLCDOn, RGB(0, 255, 64));
    EXPECT_EQ(dlg.m_clrLCDOff, RGB(0, 60, 30));
    EXPECT_EQ(dlg.m_clrLCDBackground, RGB(0, 0, 96));
}

}  // namespace
}  // namespace velkari::test
