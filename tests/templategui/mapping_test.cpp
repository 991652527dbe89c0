// Mapping the project's controls onto the template's knob groups and banks
// in design mode: a right click on a knob opens the knob-group set-up with
// the controls the slot may show; what the user confirms lands in the
// control records (and nowhere when there is nothing to offer, when the
// permanent-over-menu question is answered No, or when the set-up is
// cancelled).
#include "mapping_fixture.h"

#include "templategui/gui_theme.h"
#include "templategui/menu_records.h"
#include "templategui/setup_gui_button_group_dlg.h"
#include "templategui/setup_gui_knob_group_dlg.h"

#include <cstring>

namespace velkari::test {
namespace {

constexpr UINT kKnobDialog = 244;
constexpr UINT kBankDialog = 245;
constexpr int kControlChooser = 1458, kFaceChooser = 1463, kMatchKnobs = 1471, kRemove = 1132;
constexpr const char* kNoKnobs = "No more knob controls exist to be mapped!";
constexpr const char* kQuestion =
    "You are placing a permanent, not menu-linked control on top of existing menu-linked controls. This will "
    "remove them from the GUI. Are you sure you want to continue?";

class KnobMappingTest : public MappingTest {
protected:
    float values[8] = {};

    // The knob group whose knob sits on a slot.
    CGUIControlGroup* groupAt(int row, int column) const
    {
        for (int i = 0; i < dialog->m_KnobGroups.GetCount(); ++i) {
            CGUIControlGroup* g = knobGroup(i);
            if (g->m_pKnob && g->m_pKnob->m_nRow == row && g->m_pKnob->m_nColumn == column)
                return g;
        }
        return nullptr;
    }
    // The first group whose slot shows no control.
    CGUIControlGroup* unboundGroup() const
    {
        for (int i = 0; i < dialog->m_KnobGroups.GetCount(); ++i) {
            CGUIControlGroup* g = knobGroup(i);
            const int slot = g->m_pKnob ? g->m_pKnob->m_nControlIndex : -1;
            if (slot >= 0 && (slot >= static_cast<int>(dialog->m_KnobSlots.size()) || !dialog->m_KnobSlots[slot]))
                return g;
        }
        return nullptr;
    }
    // The user right-clicks the knob of a slot's group (row -1: a group
    // without a control).
    void rightClickKnob(int row, int column)
    {
        CGUIControlGroup* g = row < 0 ? unboundGroup() : groupAt(row, column);
        ASSERT_NE(g, nullptr);
        g->m_pKnob->SendMessage(WM_RBUTTONUP, 0, 0);
    }
    static std::vector<std::string> offered(CDialog& d)
    {
        std::vector<std::string> names;
        CWnd* chooser = d.GetDlgItem(kControlChooser);
        const int n = chooser ? static_cast<int>(chooser->SendMessage(CB_GETCOUNT)) : 0;
        for (int i = 0; i < n; ++i) {
            char text[256] = {};
            chooser->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            names.emplace_back(text);
        }
        return names;
    }
    // A script: choose a control by name (none: leave the preselection),
    // optionally the knob-look match, then OK.
    static Script chooseAndConfirm(const char* name, bool matchKnobs = false, int face = -1)
    {
        return [=](CDialog& d) {
            if (name) {
                EXPECT_TRUE(choose(d, kControlChooser, name)) << name;
            }
            if (face >= 0) {
                CWnd* faces = d.GetDlgItem(kFaceChooser);
                faces->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(face));
                d.SendMessage(WM_COMMAND, MAKEWPARAM(kFaceChooser, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(faces->GetSafeHwnd()));
            }
            if (matchKnobs)
                d.CheckDlgButton(kMatchKnobs, BST_CHECKED);
            press(d, IDOK);
        };
    }
    // The menu's variable lives as long as the plug-in that points at it.
    UINT menuValue = 0;
    CUICtrl* menuRecord(const char* items)
    {
        CUICtrl* m = plugIn.addList(90, items, &menuValue, 101);
        m->uControlTheme[28] = 1;
        m->uControlTheme[27] = 1;
        m->fUserDisplayDataHiLimit = 2;
        return m;
    }
    static void linkTo(CUICtrl* c, const char* group, UINT item)
    {
        CCountingPlugIn::setUnits(c, "");
        std::snprintf(c->m_cControlUnitsText, sizeof c->m_cControlUnitsText, "%-32s%s", "", group);
        c->cControlUnits = c->m_cControlUnitsText;
        c->uControlTheme[27] = 1;
        c->uControlTheme[25] = item;
    }
    static bool onSlot(const CUICtrl* c, int row, int column) { return c->nGUIRow == row && c->nGUIColumn == column; }
};

TEST_F(KnobMappingTest, TheMappingCases)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;  // after the three knobs exist
        int row, column;
        std::vector<Script> scripts;
        int answer;  // to the question (0: none is expected)
        std::vector<UINT> dialogs;
        std::vector<std::string> messages;
        std::function<void()> check;
    };
    // Controls: "Cutoff" on (1, 1), "Resonance" on (1, 2), "Drive" free.
    CUICtrl *cutoff = nullptr, *resonance = nullptr, *drive = nullptr, *linked = nullptr;
    const Case cases[] = {
        {"no control left to map",
         [&] { drive->uControlTheme[31] = 1; },  // on the LCD
         -1, -1, {}, 0, {}, {kNoKnobs},
         [&] { EXPECT_TRUE(onSlot(drive, -1, -1)); }},
        {"a permanent control is always offered",
         [&] { drive->uControlTheme[31] = 1; }, 1, 1,
         {[](CDialog& d) {
             EXPECT_EQ(offered(d), (std::vector<std::string>{"none", "Cutoff"}));
             press(d, IDCANCEL);
         }},
         0, {kKnobDialog}, {},
         [&] { EXPECT_TRUE(onSlot(cutoff, 1, 1)) << "cancelled: nothing changes"; }},
        {"none takes the control off with its edit box shown again",
         [&] { cutoff->uControlTheme[5] = 0; }, 1, 1, {chooseAndConfirm("none")}, 0,
         {kKnobDialog}, {},
         [&] {
             EXPECT_TRUE(onSlot(cutoff, -1, -1));
             EXPECT_EQ(cutoff->uControlTheme[5], 1u);
             EXPECT_EQ(dialog->findProjectControlAt(1, 1), nullptr);
         }},
        {"another control replaces the bound one", nullptr, 1, 1, {chooseAndConfirm("Drive", false, 2)}, 0,
         {kKnobDialog}, {},
         [&] {
             EXPECT_TRUE(onSlot(cutoff, -1, -1));
             EXPECT_TRUE(onSlot(drive, 1, 1));
             CGUIControlGroup* g = groupAt(1, 1);
             EXPECT_EQ(drive->uControlTheme[23], static_cast<UINT>(g->m_nX));
             EXPECT_EQ(drive->uControlTheme[24], static_cast<UINT>(g->m_nY));
             EXPECT_EQ(drive->uControlTheme[3], 2u) << "the face chosen";
         }},
        {"apply-to-all skips the LCD's members",
         [&] {
             drive->uControlTheme[31] = 1;
             drive->uControlTheme[30] = 1;
             plugIn.addKnob(4, -1, -1, &values[3], "Free");
         },
         1, 1, {chooseAndConfirm(nullptr, true, 3)}, 0, {kKnobDialog}, {},
         [&] {
             EXPECT_EQ(cutoff->uControlTheme[3], 3u);
             EXPECT_EQ(resonance->uControlTheme[3], 3u) << "another knob takes the look";
             EXPECT_EQ(drive->uControlTheme[3], 0u) << "a control on the LCD does not";
         }},
        {"a menu-group name not among the items counts as permanent",
         [&] {
             menuRecord("Osc,Filter");
             linkTo(drive, "Amp", 2);
         },
         1, 1,
         {[](CDialog& d) {
             // Drive's item became 0: it is offered as a permanent control.
             EXPECT_EQ(offered(d), (std::vector<std::string>{"none", "Cutoff", "Drive"}));
             press(d, IDCANCEL);
         }},
         0, {kKnobDialog}, {},
         [&] { EXPECT_EQ(drive->uControlTheme[25], 0u); }},
        {"a control without an item is placed as a permanent one",
         [&] {
             menuRecord("Osc,Filter");
             linkTo(drive, "Amp", 2);
         },
         1, 1, {chooseAndConfirm("Drive")}, 0, {kKnobDialog}, {},
         [&] {
             EXPECT_TRUE(onSlot(drive, 1, 1));
             EXPECT_EQ(drive->uControlTheme[27], 0u);
             EXPECT_EQ(dialog->m_KnobSlots[static_cast<size_t>(groupAt(1, 1)->m_pKnob->m_nControlIndex)], drive)
                 << "the slot shows it whatever the menu's item";
         }},
        {"the question answered No keeps the slot as it was",
         [&] {
             menuRecord("Osc,Filter");
             linked = plugIn.addKnob(5, 1, 2, &values[4], "Linked");
             linkTo(linked, "Filter", 2);  // the wheel shows item 1: the slot shows Resonance
         },
         1, 2, {chooseAndConfirm("Drive")}, IDNO, {kKnobDialog}, {kQuestion},
         [&] {
             EXPECT_TRUE(onSlot(resonance, 1, 2)) << "the bound control keeps its slot";
             EXPECT_TRUE(onSlot(linked, 1, 2)) << "the menu-linked control stays";
             EXPECT_TRUE(onSlot(drive, -1, -1)) << "the new control is not placed";
         }},
        {"the question answered Yes takes the menu-linked controls off",
         [&] {
             menuRecord("Osc,Filter");
             linked = plugIn.addKnob(5, 1, 2, &values[4], "Linked");
             linkTo(linked, "Filter", 2);
         },
         1, 2, {chooseAndConfirm("Drive")}, IDYES, {kKnobDialog}, {kQuestion},
         [&] {
             EXPECT_TRUE(onSlot(linked, -1, -1));
             EXPECT_EQ(linked->uControlTheme[27], 1u) << "still linked to the menu, to be placed again";
             EXPECT_TRUE(onSlot(resonance, -1, -1));
             EXPECT_TRUE(onSlot(drive, 1, 2));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        close();
        plugIn.m_UIControlList.removeAll();
        cutoff = plugIn.addKnob(1, 1, 1, &values[0], "Cutoff");
        resonance = plugIn.addKnob(2, 1, 2, &values[1], "Resonance");
        drive = plugIn.addKnob(3, -1, -1, &values[2], "Drive");
        if (k.arrange)
            k.arrange();
        openDesign();
        ui.clear();
        if (k.answer)
            ui.answerMessageBox(k.answer);
        const std::vector<UINT> shown = withDialogs([&] { rightClickKnob(k.row, k.column); }, k.scripts);
        EXPECT_EQ(shown, k.dialogs);
        EXPECT_EQ(messages(), k.messages);
        k.check();
    }
}

TEST_F(KnobMappingTest, AConfirmedSetUpShowsTheChosenControlWithItsFaceOnTheTemplate)
{
    plugIn.addKnob(1, -1, -1, &values[0], "Cutoff");
    plugIn.addKnob(2, -1, -1, &values[1], "Drive");
    openDesign();
    // A placed but unbound group is the one the user sets up.
    CGUIControlGroup* g = knobGroup(0);
    ASSERT_NE(g, nullptr);
    const int row = g->m_pKnob->m_nRow, column = g->m_pKnob->m_nColumn;
    withDialogs([&] { g->m_pKnob->SendMessage(WM_RBUTTONUP, 0, 0); }, {chooseAndConfirm("Drive", false, 4)});
    const CUICtrl* drive = plugIn.m_UIControlList.getAt(1);
    EXPECT_TRUE(onSlot(drive, row, column));
    EXPECT_EQ(dialog->findProjectControlAt(row, column), drive);
    EXPECT_TRUE(g->m_bVisible || shown(g->m_pKnob));
    EXPECT_EQ(textOf(g->m_pNameLabel), CString("Drive"));
    EXPECT_EQ(g->m_pKnob->getPartBitmap(1), dialog->bitmapAt(CGUICentralServices::kLargeFace + 3 * g->m_nKnobSize, 4));
}

TEST_F(KnobMappingTest, AKnobPlacedFromThePaletteWaitsUnboundUntilItsSetUpMapsAControl)
{
    CUICtrl* drive = plugIn.addKnob(2, -1, -1, &values[1], "Drive");
    openDesign();
    ASSERT_TRUE(dialog->beginKnobPlacement(false));
    CGUIControlGroup* g = knobGroup(0);
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 150));
    g->m_pKnob->SendMessage(WM_LBUTTONUP, 0, 0);
    pumpEvents();
    const CPoint placed = g->m_pFrameRect->TopLeft();
    EXPECT_TRUE(onSlot(drive, -1, -1)) << "placing binds no control";
    EXPECT_EQ(drive->uControlTheme[23], 0u);
    EXPECT_TRUE(g->m_bRevealedForDrop) << "held for design";
    EXPECT_TRUE(shown(g->m_pKnob)) << "shown, empty";

    // The set-up maps Drive onto it: Drive takes the group's place and the theme's look.
    withDialogs([&] { g->m_pKnob->SendMessage(WM_RBUTTONUP, 0, 0); }, {chooseAndConfirm("Drive")});
    EXPECT_TRUE(onSlot(drive, g->m_pKnob->m_nRow, g->m_pKnob->m_nColumn));
    EXPECT_EQ(CPoint(drive->uControlTheme[23], drive->uControlTheme[24]), placed);
    EXPECT_FALSE(g->m_bRevealedForDrop);
    CGUIThemeList themes;
    const CGUITheme* theme = themes.getTheme(0);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(drive->uControlTheme[7], theme->m_crEditText);
    EXPECT_EQ(drive->uControlTheme[8], theme->m_crEditBack);
    EXPECT_EQ(textOf(g->m_pNameLabel), CString("Drive"));
}

TEST_F(KnobMappingTest, AControlMappedOverOneNeverSetUpForTheTemplateTakesTheThemesColours)
{
    // Cutoff sits on a slot, but no set-up ever gave it a look: its words are 0.
    CUICtrl* cutoff = plugIn.addKnob(1, 1, 1, &values[0], "Cutoff");
    CUICtrl* drive = plugIn.addKnob(2, -1, -1, &values[1], "Drive");
    openDesign();
    CGUIThemeList themes;
    const CGUITheme* theme = themes.getTheme(0);
    ASSERT_NE(theme, nullptr);
    CGUIControlGroup* g = groupAt(1, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_pEdit->getTextColor(), theme->m_crEditText) << "shown in the theme's colours";

    withDialogs([&] { rightClickKnob(1, 1); }, {chooseAndConfirm("Drive")});
    EXPECT_TRUE(onSlot(drive, 1, 1));
    EXPECT_TRUE(onSlot(cutoff, -1, -1));
    EXPECT_EQ(drive->uControlTheme[7], theme->m_crEditText);
    EXPECT_EQ(drive->uControlTheme[8], theme->m_crEditBack);
    EXPECT_EQ(drive->uControlTheme[9], theme->m_crEditReadOnlyBack);
    EXPECT_NE(drive->uControlTheme[7], drive->uControlTheme[8]) << "no value box in one colour";
    EXPECT_EQ(g->m_pEdit->getTextColor(), theme->m_crEditText);
}

TEST_F(KnobMappingTest, TheAlphaWheelAndLcdKnobsKeepTheirLookInTheGuiWords)
{
    plugIn.m_uControlTheme[23] = 10;
    plugIn.m_uControlTheme[24] = 10;
    plugIn.m_uControlTheme[25] = 1;
    openDesign();
    struct Case {
        const char* what;
        cqzVMRotaryFaderCtrl* knob;
        int cleared, first;
    } cases[] = {{"alpha wheel", wheel()->m_pWheelKnob, 13, 14}, {"LCD knob", lcd()->m_pLCDKnob, 18, 19}};
    for (const Case& k : cases) {
        plugIn.m_uControlTheme[k.cleared] = 7;
        std::vector<std::string> choices;
        const std::vector<UINT> shownIds = withDialogs([&] { k.knob->SendMessage(WM_RBUTTONUP, 0, 0); },
                                                       {[&](CDialog& d) {
                                                            choices = offered(d);
                                                            CWnd* faces = d.GetDlgItem(kFaceChooser);
                                                            faces->SendMessage(CB_SETCURSEL, 2);
                                                            d.SendMessage(WM_COMMAND,
                                                                          MAKEWPARAM(kFaceChooser, CBN_SELCHANGE),
                                                                          reinterpret_cast<LPARAM>(faces->GetSafeHwnd()));
                                                            press(d, IDOK);
                                                        }});
        EXPECT_EQ(shownIds, std::vector<UINT>{kKnobDialog}) << k.what;
        EXPECT_TRUE(choices.empty()) << k.what << ": no control to choose";
        EXPECT_EQ(plugIn.m_uControlTheme[k.cleared], 0u) << k.what;
        EXPECT_EQ(plugIn.m_uControlTheme[k.first + 2], 2u) << k.what << ": the face";
        EXPECT_GT(plugIn.m_uControlTheme[k.first], 0u) << k.what << ": the face's dot radius";
    }
}

// ---------------------------------------------------------------------------
// Button banks

class BankMappingTest : public MappingTest {
protected:
    UINT values[4] = {};
    CUICtrl* placeBank(UINT id, const char* name)
    {
        CUICtrl* c = plugIn.addList(id, "A,B,C", &values[id - 41]);
        CCountingPlugIn::setName(c, name);
        c->uControlTheme[22] = 1;
        c->uControlTheme[23] = 300;
        c->uControlTheme[24] = static_cast<UINT>(200 + 40 * (id - 41));
        return c;
    }
    void rightClickButton(int bank, int button)
    {
        CWnd* b = buttonGroup(bank)->m_pButton[button];
        ASSERT_TRUE(b && b->GetSafeHwnd());
        b->SendMessage(WM_RBUTTONUP, 0, 0);
        pumpEvents();
    }
};

TEST_F(BankMappingTest, ABanksSetUpStylesItsControlAndRemoveTakesTheBankOff)
{
    CUICtrl* wave = placeBank(41, "Wave");
    CUICtrl* mode = placeBank(42, "Mode");
    openDesign();
    ASSERT_TRUE(buttonGroup(0)->m_bVisible);
    std::vector<std::string> offeredNames;
    auto shownIds = withDialogs([&] { rightClickButton(0, 2); },
                                {[&](CDialog& d) {
                                     auto* dlg = dynamic_cast<CSetupGUIButtonGroupDlg*>(&d);
                                     ASSERT_NE(dlg, nullptr);
                                     for (const auto& c : dlg->m_Controls)
                                         offeredNames.push_back(c.m_sName.GetString());
                                     pickColour(d, 1482, RGB(10, 20, 30));  // IN text colour
                                     d.CheckDlgButton(1461, BST_CHECKED);   // colours to all
                                     press(d, IDOK);
                                 }});
    EXPECT_EQ(shownIds, std::vector<UINT>{kBankDialog});
    EXPECT_EQ(offeredNames, (std::vector<std::string>{"none", "Wave", "Mode"}));
    EXPECT_EQ(wave->uControlTheme[4], RGB(10, 20, 30));
    EXPECT_EQ(mode->uControlTheme[4], RGB(10, 20, 30)) << "colours to every radio switch";
    EXPECT_EQ(wave->uControlTheme[22], 1u);

    shownIds = withDialogs([&] { rightClickButton(0, 0); }, {[](CDialog& d) { press(d, kRemove); }});
    EXPECT_EQ(shownIds, std::vector<UINT>{kBankDialog});
    EXPECT_EQ(wave->uControlTheme[22] + wave->uControlTheme[23] + wave->uControlTheme[24], 0u);
    EXPECT_FALSE(buttonGroup(0)->m_bVisible);
    EXPECT_FALSE(shown(buttonGroup(0)->m_pButton[0]));
    EXPECT_TRUE(buttonGroup(1)->m_bVisible) << "the other bank stays";
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

class AssignableMappingTest : public MappingTest {};

TEST_F(AssignableMappingTest, AnAssignableButtonsSetUpStoresItsFourWordsOrTakesTheGroupOff)
{
    struct Case {
        const char* what;
        int button;           // 1 to 3
        int ending;           // IDOK, IDCANCEL or Remove
        COLORREF inText;      // its fourth word afterwards
        UINT placed;
    } cases[] = {
        {"OK on the second button", 2, IDOK, RGB(9, 8, 7), 1},
        {"Cancel keeps the colour", 3, IDCANCEL, RGB(139, 0, 0), 1},
        {"Remove takes the group off", 1, 1132, RGB(139, 0, 0), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        plugIn.m_uControlTheme[29] = 200;
        plugIn.m_uControlTheme[30] = 300;
        plugIn.m_uControlTheme[31] = 1;
        for (int n = 1; n <= 3; ++n)
            plugIn.m_uControlTheme[4 * n] = RGB(139, 0, 0);
        openDesign();
        CGUIControlGroup* g = dialog->m_AssignableGroups.getAt(0);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->m_bVisible);
        const std::vector<UINT> shownIds = withDialogs(
            [&] {
                g->m_pAssignButton[k.button - 1]->SendMessage(WM_RBUTTONUP, 0, 0);
                pumpEvents();
            },
            {[&](CDialog& d) {
                pickColour(d, 1482, RGB(9, 8, 7));  // IN text colour
                press(d, k.ending);
            }});
        EXPECT_EQ(shownIds, std::vector<UINT>{246});
        EXPECT_EQ(plugIn.m_uControlTheme[4 * k.button], k.inText);
        for (int n = 1; n <= 3; ++n) {
            if (n != k.button) {
                EXPECT_EQ(plugIn.m_uControlTheme[4 * n], RGB(139, 0, 0)) << "button " << n << " untouched";
            }
        }
        EXPECT_EQ(plugIn.m_uControlTheme[31], k.placed);
        EXPECT_EQ(g->m_bVisible, k.placed == 1);
    }
}

}  // namespace
}  // namespace velkari::test
