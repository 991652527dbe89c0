// The template GUI services bound to a plug-in record: theme defaults,
// pruning and de-duplicating slots, labels, assignable and link buttons,
// the menu-aware knob binding, bitmaps and choices out of range, the extent
// of the visible groups, and the joystick parts.
#include "template_test_support.h"

#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "templategui/gui_theme.h"

namespace {

using namespace velkari::test;

class ServicesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.makeWithItems());
        ASSERT_TRUE(form.make());
        services = std::make_unique<CTestServices>(&parts);
        services->bind(&panel);
    }
    void TearDown() override
    {
        services.reset();
        UiTest::TearDown();
    }
    void init()
    {
        services->initFromProject(&plugIn, &panel, &form, 0);
        pumpEvents();
    }

    CTemplatePanel panel;
    CRecordingForm form;
    CJoystickPartsDouble parts;
    CTestPlugIn plugIn;
    std::unique_ptr<CTestServices> services;
};

TEST_F(ServicesTest, TheEarlierControlKeepsASlotClaimedTwiceOnOnePage)
{
    CUICtrl* first = plugIn.addControl(1, 2, 3);
    CUICtrl* other = plugIn.addControl(2, 1, 1);
    CUICtrl* second = plugIn.addControl(3, 2, 3);
    CUICtrl* third = plugIn.addControl(4, 2, 3);
    // Two controls on one slot but on different pages of an LCD menu.
    CUICtrl* page2 = plugIn.addControl(5, 1, 1);
    page2->uControlTheme[27] = 1;
    page2->uControlTheme[25] = 2;
    init();
    EXPECT_EQ(first->nGUIRow, 2);
    EXPECT_EQ(first->nGUIColumn, 3);
    for (CUICtrl* lost : {second, third}) {
        EXPECT_EQ(lost->nGUIRow, -1);
        EXPECT_EQ(lost->nGUIColumn, -1);
    }
    EXPECT_EQ(other->nGUIRow, 1);
    EXPECT_EQ(page2->nGUIRow, 1);
    EXPECT_EQ(page2->nGUIColumn, 1);
    EXPECT_EQ(form.count(WM_TEMPLATE_SLOTS_PRUNED), 0u);
}

TEST_F(ServicesTest, SlotsBeyondTheTemplateArePrunedWithOneMessage)
{
    CUICtrl* row5 = plugIn.addControl(1, 5, 1);
    CUICtrl* column11 = plugIn.addControl(2, 1, 11);
    CUICtrl* lastSlot = plugIn.addControl(3, 4, 10);
    CUICtrl* radio = plugIn.addControl(4, 5, 2, 102);  // only continuous controls are pruned
    init();
    EXPECT_EQ(row5->nGUIRow, -1);
    EXPECT_EQ(row5->nGUIColumn, -1);
    EXPECT_EQ(column11->nGUIRow, -1);
    EXPECT_EQ(lastSlot->nGUIRow, 4);
    EXPECT_EQ(lastSlot->nGUIColumn, 10);
    EXPECT_EQ(radio->nGUIRow, 5);
    EXPECT_EQ(form.count(WM_TEMPLATE_SLOTS_PRUNED), 1u);
}

TEST_F(ServicesTest, ThemeDefaultsResetAllSixtyFourWords)
{
    for (UINT& w : plugIn.m_uControlTheme)
        w = 77;
    plugIn.m_uControlTheme[0] = 0xFFFFFFFF;  // a fresh record's background
    CUICtrl* bank = plugIn.addControl(43, -1, -1, 102);
    services->m_bApplyThemeDefaults = true;
    init();
    CGUIThemeList themes;
    const CGUITheme* t = themes.getTheme(0);
    std::vector<std::pair<int, UINT>> expected = {
        {3, t->m_crAssignOutText}, {4, t->m_crAssignInText},  {7, t->m_crAssignOutText},  {8, t->m_crAssignInText},
        {11, t->m_crAssignOutText}, {12, t->m_crAssignInText}, {32, t->m_crLcdOff},        {33, t->m_crLcdOn},
        {34, t->m_crLcdBack},       {35, t->m_crJoystickBack}, {36, t->m_crJoystickPuck},  {37, t->m_crJoystickBorder},
        {38, t->m_crLabelText},
        // Filling the banks then gives the alpha wheel and the LCD knob the
        // dot radii of their faces (words 14 and 19 were reset to 0).
        {14, static_cast<UINT>(CGUIThemeList::getKnobDotRadius(themes.getRackKnobFace(0)))},
        {19, static_cast<UINT>(CGUIThemeList::getKnobDotRadius(themes.getMediumKnobFace(0)))},
    };
    for (int w = 0; w < 64; ++w) {
        UINT want = 0;
        for (const auto& [word, value] : expected)
            if (word == w)
                want = value;
        EXPECT_EQ(plugIn.m_uControlTheme[w], want) << "word " << w;
    }
    EXPECT_EQ(plugIn.m_uControlTheme[3], RGB(127, 127, 127));
    EXPECT_EQ(plugIn.m_uControlTheme[4], RGB(139, 0, 0));
    EXPECT_EQ(bank->uControlTheme[3], RGB(127, 127, 127));
    EXPECT_EQ(bank->uControlTheme[4], RGB(139, 0, 0));
    EXPECT_EQ(services->m_ButtonBankControls[2], bank);
}

TEST_F(ServicesTest, WithoutTheFlagTheWordsStay)
{
    for (int w = 1; w < 64; ++w)
        plugIn.m_uControlTheme[w] = static_cast<UINT>(w);
    plugIn.m_uControlTheme[0] = 2;
    init();
    EXPECT_EQ(plugIn.m_uControlTheme[0], 2u);
    for (int w = 1; w < 64; ++w)
        EXPECT_EQ(plugIn.m_uControlTheme[w], static_cast<UINT>(w)) << "word " << w;
    EXPECT_STREQ(textOf(&panel), "Test Synth");
}

TEST_F(ServicesTest, LabelsAreParsedShownAndHidden)
{
    plugIn.setLabel(5, "Gain[{[Arial}}][{[18}}][{[700}}]");
    plugIn.m_uLabelCX[5] = 40;
    plugIn.m_uLabelCY[5] = 260;
    plugIn.setLabel(7, "Drive");
    plugIn.m_uLabelCX[7] = 300;
    plugIn.m_uLabelCY[7] = 250;
    plugIn.setLabel(63, "Courier New");  // the GUI font, never a label
    init();
    CGUIControlGroup* g5 = services->m_TextLabels.getAt(5);
    ASSERT_NE(g5, nullptr);
    EXPECT_EQ(g5->m_nLabelIndex, 5);
    EXPECT_TRUE(g5->m_bVisible);
    EXPECT_TRUE(g5->m_pLabel->IsWindowVisible());
    EXPECT_STREQ(textOf(g5->m_pLabel), "Gain");
    EXPECT_EQ(g5->m_nFontHeight, 18);
    EXPECT_EQ(g5->m_nFontWeight, 700);
    const LOGFONT lf = g5->m_pLabel->labelFont();
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfHeight, 18);
    EXPECT_EQ(lf.lfWeight, 700);
    int w = 0;
    int h = 0;
    g5->m_pLabel->getTextExtent(&w, &h);
    EXPECT_EQ(rectIn(g5->m_pLabel, &panel), CRect(40, 260, 40 + w, 260 + h));

    // Without fields: height 14, weight 400, the GUI's font from entry 63.
    CGUIControlGroup* g7 = services->m_TextLabels.getAt(7);
    EXPECT_TRUE(g7->m_bVisible);
    EXPECT_STREQ(g7->m_pLabel->labelFont().lfFaceName, "Courier New");
    EXPECT_EQ(g7->m_nFontHeight, 14);

    CGUIControlGroup* g6 = services->m_TextLabels.getAt(6);
    EXPECT_FALSE(g6->m_bVisible);
    EXPECT_FALSE(g6->m_pLabel->IsWindowVisible());
    CGUIControlGroup* g63 = services->m_TextLabels.getAt(63);
    EXPECT_EQ(g63->m_nLabelIndex, 63);
    EXPECT_FALSE(g63->m_bVisible);
    EXPECT_FALSE(g63->m_pLabel->IsWindowVisible());
}

TEST_F(ServicesTest, AssignableButtonsShowPerNameAndWord)
{
    struct Case {
        const char* names[3];
        UINT word31;
        bool shown[3];
    };
    const Case cases[] = {
        {{"B1", "", "B3"}, 1, {true, false, true}},
        {{"B1", "", "B3"}, 0, {false, false, false}},
        {{"Go", "Stop", "Hold"}, 1, {true, true, true}},
        {{"", "", ""}, 1, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.names[0] << "/" << c.names[1] << "/" << c.names[2] << " word " << c.word31);
        services.reset();
        services = std::make_unique<CTestServices>(&parts);
        CTemplatePanel fresh;
        ASSERT_TRUE(fresh.makeWithItems());
        services->bind(&fresh);
        for (int i = 0; i < 3; ++i)
            services->m_strButtonName[i] = c.names[i];
        plugIn.m_uControlTheme[29] = 30;
        plugIn.m_uControlTheme[30] = 250;
        plugIn.m_uControlTheme[31] = c.word31;
        plugIn.m_bLatchingAssignButton2 = true;
        services->initFromProject(&plugIn, &fresh, &form, 0);
        CGUIControlGroup* a = services->assign();
        EXPECT_EQ(a->m_bVisible, c.word31 == 1);
        EXPECT_EQ(rectIn(a->m_pAssignFrame, &fresh).TopLeft(), CPoint(30, 250));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a->m_pAssignButton[i]->IsWindowVisible() != FALSE, c.shown[i]) << "button " << i + 1;
            EXPECT_STREQ(textOf(a->m_pAssignButton[i]), c.names[i]);
            EXPECT_TRUE(a->m_pAssignButton[i]->m_bDesignMode);
            EXPECT_EQ(a->m_pAssignButton[i]->m_bToggle, i == 1);
            EXPECT_EQ(a->m_nAssignButtonNumber[i], 50 + i);
        }
        services.reset();
    }
}

TEST_F(ServicesTest, AssignButtonsShownHiddenAndReleasedFromDesignMode)
{
    init();
    CGUIControlGroup* a = services->assign();
    services->showAssignButtons(a, SW_SHOW);
    for (CxSkinButton* b : a->m_pAssignButton)
        EXPECT_TRUE(b->IsWindowVisible());
    services->showAssignButtons(a, SW_HIDE);
    for (CxSkinButton* b : a->m_pAssignButton)
        EXPECT_FALSE(b->IsWindowVisible());
    services->setAssignButtonsDesignMode(a, false);
    for (CxSkinButton* b : a->m_pAssignButton)
        EXPECT_FALSE(b->m_bDesignMode);
    services->showAssignButtons(nullptr, SW_SHOW);  // no group: nothing happens
    services->setAssignButtonsDesignMode(nullptr, true);
}

TEST_F(ServicesTest, LinkAndMidiButtons)
{
    plugIn.m_bEnableMIDIControl = true;
    init();
    CGUIControlGroup* link = services->m_BankLinkGroups.getAt(0);
    ASSERT_NE(link, nullptr);
    EXPECT_STREQ(textOf(link->m_pLinkButton), "Link");
    EXPECT_STREQ(textOf(link->m_pMidiButton), "MIDI Ctrl");
    EXPECT_TRUE(link->m_pLinkButton->m_bToggle);
    EXPECT_TRUE(link->m_pMidiButton->m_bToggleOn);
    // The template flag hides both.
    EXPECT_FALSE(link->m_pLinkButton->IsWindowVisible());
    EXPECT_FALSE(link->m_pMidiButton->IsWindowVisible());
}

TEST_F(ServicesTest, KnobSlotsFollowTheLcdMenuPage)
{
    CUICtrl* menu = plugIn.addControl(90, -1, -1, 101);
    menu->uControlTheme[28] = 1;
    menu->uControlTheme[27] = 1;
    menu->uControlTheme[26] = 0;
    menu->fUserDisplayDataHiLimit = 5;
    CUICtrl* permanent = plugIn.addControl(10, 1, 1);
    CUICtrl* item3 = plugIn.addControl(11, 1, 1);
    item3->uControlTheme[27] = 1;
    item3->uControlTheme[25] = 3;
    CUICtrl* item5 = plugIn.addControl(12, 1, 1);
    item5->uControlTheme[27] = 1;
    item5->uControlTheme[25] = 5;
    struct Case {
        int wheel;
        int page;
        CUICtrl* bound;
    };
    for (const Case& c : {Case{3, 3, item3}, Case{0, 1, permanent}, Case{-2, 1, permanent}, Case{9, 5, item5},
                          Case{5, 5, item5}}) {
        SCOPED_TRACE(c.wheel);
        services->wheel()->m_nWheelPosition = c.wheel;
        EXPECT_EQ(services->getCurrentKnobPage(menu), c.page);
        init();
        ASSERT_EQ(services->m_KnobSlots.size(), 40u);
        EXPECT_EQ(services->m_KnobSlots[0], c.bound);
        EXPECT_EQ(services->findKnobByControlId(c.bound->uControlId), services->knob()->m_pKnob);
        EXPECT_EQ(services->findKnobEditByControlId(c.bound->uControlId), services->knob()->m_pEdit);
    }
    EXPECT_EQ(services->findMenuControl(1, 0), menu);
    EXPECT_EQ(services->findMenuControl(2, 0), nullptr);
    EXPECT_EQ(services->findMenuMember(1, 1, 1, 0, 5), item5);
    EXPECT_EQ(services->findMenuMember(1, 1, 1, 0, 4), nullptr);
}

TEST_F(ServicesTest, WithoutAMenuTheSlotTakesTheFirstControlNotOnTheLcd)
{
    CUICtrl* onLcd = plugIn.addControl(20, 2, 2);
    onLcd->uControlTheme[31] = 1;
    CUICtrl* knob = plugIn.addControl(21, 2, 3);
    CUICtrl* lcd0 = plugIn.addControl(22, -1, -1);
    lcd0->uControlTheme[31] = 1;
    lcd0->uControlTheme[29] = 0;
    lcd0->uControlTheme[30] = 1;
    CUICtrl* lcd1 = plugIn.addControl(23, -1, -1);
    lcd1->uControlTheme[31] = 1;
    lcd1->uControlTheme[29] = 1;
    lcd1->uControlTheme[30] = 1;
    CUICtrl* meter = plugIn.addControl(52, -1, -1, 103);
    init();
    EXPECT_EQ(services->m_KnobSlots[10 + 1], nullptr);  // row 2, column 2: only an LCD control
    EXPECT_EQ(services->m_KnobSlots[10 + 2], knob);
    EXPECT_EQ(services->countLcdControls(), 2);
    ASSERT_EQ(services->m_LcdControls.size(), 2u);
    EXPECT_EQ(services->m_LcdControls[0], lcd0);
    EXPECT_EQ(services->m_LcdControls[1], lcd1);
    EXPECT_EQ(services->countControlsOnLcd(1), 2);
    int index = -1;
    EXPECT_EQ(services->findLcdControl(1, 1, &index), lcd1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(services->findLcdControl(2, 1, &index), nullptr);
    EXPECT_EQ(services->m_MeterControls[2], meter);
    EXPECT_EQ(services->findProjectControlAt(2, 2), nullptr);
    EXPECT_EQ(services->findProjectControlAt(2, 3), knob);
    EXPECT_EQ(services->findUnplacedLcdControl(1), lcd1);
    EXPECT_EQ(services->findProjectControlById(52u), meter);
    EXPECT_EQ(services->findProjectControlById(0, 21u), knob);
    EXPECT_EQ(services->findProjectControlById(99u), nullptr);
    EXPECT_EQ(services->findLcdGroup(0, 1), services->lcd());
    EXPECT_EQ(services->findLcdGroup(1, 1), nullptr);
    EXPECT_EQ(services->countLcdGroups(1), 1);
    EXPECT_EQ(services->findAlphaWheel(1), services->wheel());
    EXPECT_EQ(services->findTrackPadGroupByX(&panel), nullptr);
}

TEST_F(ServicesTest, BitmapChoicesOutOfRangeTakeTheDefault)
{
    struct Case {
        UINT word0;
        int entry;
    };
    for (const Case& c : {Case{0xFFFFFFFF, 0}, Case{45, 0}, Case{1000, 0}, Case{3, 3}, Case{44, 44}, Case{0, 0}}) {
        SCOPED_TRACE(c.word0);
        plugIn.m_uControlTheme[0] = c.word0;
        init();
        const auto& table = services->m_hBitmaps[CGUICentralServices::kBackgrounds];
        ASSERT_EQ(table.size(), 45u);
        ASSERT_NE(table[static_cast<size_t>(c.entry)], nullptr);
        EXPECT_EQ(reinterpret_cast<HBITMAP>(services->m_bmpBackground.GetSafeHandle()), table[static_cast<size_t>(c.entry)]);
    }
    services->setBackgroundBitmap(7);
    EXPECT_EQ(plugIn.m_uControlTheme[0], 7u);
    EXPECT_EQ(reinterpret_cast<HBITMAP>(services->m_bmpBackground.GetSafeHandle()), services->bitmapAt(CGUICentralServices::kBackgrounds, 7));
    services->setBackgroundBitmap(-1);
    EXPECT_EQ(plugIn.m_uControlTheme[0], 0u);
    services->setBackgroundBitmap(45);
    EXPECT_EQ(plugIn.m_uControlTheme[0], 0u);
    EXPECT_EQ(reinterpret_cast<HBITMAP>(services->m_bmpBackground.GetSafeHandle()), services->bitmapAt(CGUICentralServices::kBackgrounds, 0));

    // Every table holds the role's default and then its list.
    const size_t sizes[CGUICentralServices::kBitmapTableCount] = {45, 4, 24, 7, 1, 23, 6, 1, 23, 6, 1, 17, 6};
    for (int t = 0; t < CGUICentralServices::kBitmapTableCount; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(services->m_hBitmaps[t].size(), sizes[t]);
        for (HBITMAP h : services->m_hBitmaps[t])
            EXPECT_NE(h, nullptr);
        EXPECT_EQ(services->bitmapAt(t, -1), services->m_hBitmaps[t][0]);
        EXPECT_EQ(services->bitmapAt(t, static_cast<int>(sizes[t])), services->m_hBitmaps[t][0]);
    }
    // The button id tables: default first, a choice past the end is the default.
    EXPECT_EQ(services->m_nAssignOutIds.front(), 508);
    EXPECT_EQ(services->m_nAssignInIds.front(), 4010);
    EXPECT_EQ(services->m_nRadioOffIds.front(), 522);
    EXPECT_EQ(services->m_nRadioOnIds.front(), 517);
    EXPECT_EQ(CGUICentralServices::idAt(services->m_nAssignOutIds, 3), 336);
    EXPECT_EQ(CGUICentralServices::idAt(services->m_nAssignOutIds, 7), 508);
    EXPECT_EQ(CGUICentralServices::idAt(services->m_nAssignOutIds, -1), 508);
    EXPECT_EQ(CGUICentralServices::idAt({}, 2), 0);
}

TEST_F(ServicesTest, ExtentOfTheVisibleGroups)
{
    init();
    auto extent = [&] {
        int w = -1;
        int h = -1;
        EXPECT_TRUE(services->getGroupsExtent(&w, &h));
        return CSize(w, h);
    };
    EXPECT_EQ(extent(), CSize(10, 10));  // nothing visible

    CGUIControlGroup* k = services->knob();
    *k->m_pFrameRect = CRect(20, 30, 120, 150);
    k->m_bVisible = true;
    EXPECT_EQ(extent(), CSize(130, 160));
    k->m_bVisible = false;

    CGUIControlGroup* label = services->label();
    label->m_pLabel->SetWindowPos(nullptr, 0, 0, 50, 20, SWP_NOZORDER);
    label->m_bVisible = true;
    EXPECT_EQ(extent(), CSize(70, 40));
    label->m_bVisible = false;
    // The last label never counts.
    CGUIControlGroup* last = services->m_TextLabels.getAt(63);
    last->m_pLabel->SetWindowPos(nullptr, 500, 380, 50, 20, SWP_NOZORDER);
    last->m_bVisible = true;
    EXPECT_EQ(extent(), CSize(10, 10));

    // A button group: its frame's right edge, the bottom of its used buttons.
    CGUIControlGroup* radio = services->radio();
    radio->m_bVisible = true;
    radio->m_bButtonUsed[0] = true;
    radio->m_bButtonUsed[2] = true;
    const CRect frame = rectIn(radio->m_pButtonFrame, &panel);
    EXPECT_EQ(extent(), CSize(frame.right + 10, rectIn(radio->m_pButton[2], &panel).bottom + 10));
    radio->m_bVisible = false;

    CGUIControlGroup* meter = services->meter();
    meter->m_bVisible = true;
    const CRect meterFrame = rectIn(meter->m_pMeterFrame, &panel);
    EXPECT_EQ(extent(), CSize(meterFrame.right + 10, meterFrame.bottom + 10));
    meter->m_bVisible = false;

    services->lcd()->m_bVisible = true;
    services->joystick()->m_bVisible = true;
    const CRect lcd = rectIn(services->lcd()->m_pLCDFrame, &panel);
    const CRect joy = rectIn(services->joystick()->m_pJoystickFrame, &panel);
    EXPECT_EQ(extent(), CSize(std::max(lcd.right, joy.right) + 10, std::max(lcd.bottom, joy.bottom) + 10));
}

TEST_F(ServicesTest, JoystickPartsAndDestroyingTwice)
{
    EXPECT_EQ(parts.made, 1);
    const int alive = CJoystickDouble::alive;
    init();
    EXPECT_EQ(parts.dialogsCreated, 1);
    EXPECT_EQ(parts.owner, services.get());
    services->destroyGroups();
    EXPECT_EQ(CJoystickDouble::alive, alive - 1);
    EXPECT_TRUE(services->m_KnobGroups.IsEmpty());
    EXPECT_TRUE(services->m_KnobSlots.empty());
    services->destroyGroups();  // harmless again
    services.reset();
    EXPECT_EQ(parts.dialogsDestroyed, 3);
}

TEST_F(ServicesTest, NumberingOwnersAndThemeColoursAfterBinding)
{
    plugIn.m_uControlTheme[38] = RGB(10, 20, 30);
    plugIn.setLabel(63, "Courier New");
    init();
    CGUIControlGroup* k = services->knob();
    EXPECT_EQ(k->m_pKnob->m_nControlIndex, 0);
    EXPECT_EQ(k->m_pKnob->m_nRow, 1);
    EXPECT_EQ(k->m_pKnob->m_nColumn, 1);
    EXPECT_EQ(k->m_pKnob->m_pOwner, services.get());
    EXPECT_EQ(k->m_pSlider->m_pOwner, services.get());
    EXPECT_EQ(k->m_pSlider->m_pLinkedKnob, k->m_pKnob);
    EXPECT_EQ(services->wheel()->m_pWheelKnob->m_pOwner, services.get());
    EXPECT_EQ(services->lcd()->m_pLCDKnob->m_pOwner, services.get());
    EXPECT_TRUE(services->lcd()->m_pLCDKnob->m_bLcdKnob);
    EXPECT_EQ(services->lcd()->m_pLCDKnob->m_nLcdIndex, 1);
    // Colours: the edit box takes the theme's, the labels word 38 and the GUI font.
    EXPECT_EQ(k->m_pEdit->getTextColor(), RGB(255, 255, 0));
    EXPECT_EQ(k->m_pNameLabel->getTextColor(), RGB(10, 20, 30));
    EXPECT_STREQ(k->m_pNameLabel->labelFont().lfFaceName, "Courier New");
    EXPECT_EQ(services->meter()->m_pMeterLabel->getTextColor(), RGB(10, 20, 30));
    EXPECT_EQ(services->joystick()->m_pCornerLabel[2]->getTextColor(), RGB(10, 20, 30));
    EXPECT_EQ(services->radio()->m_pBankLabel->getTextColor(), RGB(10, 20, 30));
    // The bank captions are bound and hidden.
    EXPECT_EQ(services->m_KnobBanksLabel.GetDlgCtrlID(), kKnobBanksLabel);
    EXPECT_FALSE(services->m_KnobBanksLabel.IsWindowVisible());
    EXPECT_FALSE(services->m_ButtonBanksLabel.IsWindowVisible());

    // A new label colour reaches every label but the 64th.
    const COLORREF before63 = services->m_TextLabels.getAt(63)->m_pLabel->getTextColor();
    services->setLabelTextColour(RGB(200, 100, 50));
    EXPECT_EQ(plugIn.m_uControlTheme[38], RGB(200, 100, 50));
    EXPECT_EQ(services->m_crText, RGB(200, 100, 50));
    EXPECT_EQ(services->m_TextLabels.getAt(62)->m_pLabel->getTextColor(), RGB(200, 100, 50));
    EXPECT_EQ(services->m_TextLabels.getAt(63)->m_pLabel->getTextColor(), before63);
    EXPECT_EQ(k->m_pNameLabel->getTextColor(), RGB(200, 100, 50));
    EXPECT_EQ(services->joystick()->m_pMixBlurb->getTextColor(), RGB(200, 100, 50));
}

}  // namespace
