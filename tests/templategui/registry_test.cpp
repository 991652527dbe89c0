// The slot registry: what each registration creates, knob-group numbering,
// a knob group without a slider and button groups without a frame.
#include "template_test_support.h"

#include "controls/bitmap_slider.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"

namespace {

using namespace velkari::test;

// The template's 40 knob groups (4 rows of 10), without windows.
class CFortyKnobServices : public CGUICentralServices {
public:
    CFortyKnobServices(int bankColumns, int templateColumns)
    {
        m_nVisibleKnobColumns = bankColumns;
        m_nKnobColumns = templateColumns;
        for (int i = 0; i < 40; ++i)
            registerKnobGroup(2, 12, 100 + i, 200 + i, 300 + i, -1, 400 + i, 0, 0.8f, true, 500 + i);
    }
};

TEST(RegistryTest, KnobGroupNumberingWithinTheBanks)
{
    CFortyKnobServices services(10, 10);
    EXPECT_EQ(services.numberKnobGroups(20), 40);
    const cqzVMRotaryFaderCtrl* first = services.m_KnobGroups.getAt(0)->m_pKnob;
    const cqzVMRotaryFaderCtrl* eleventh = services.m_KnobGroups.getAt(10)->m_pKnob;
    const cqzVMRotaryFaderCtrl* last = services.m_KnobGroups.getAt(39)->m_pKnob;
    EXPECT_EQ(first->m_nControlIndex, 20);
    EXPECT_EQ(first->m_nRow, 3);
    EXPECT_EQ(first->m_nColumn, 1);
    EXPECT_EQ(first->m_nGroupIndex, 0);
    EXPECT_EQ(eleventh->m_nControlIndex, 30);
    EXPECT_EQ(eleventh->m_nRow, 4);
    EXPECT_EQ(eleventh->m_nColumn, 1);
    EXPECT_EQ(last->m_nControlIndex, 59);
    EXPECT_EQ(last->m_nRow, 6);
    EXPECT_EQ(last->m_nColumn, 10);
    EXPECT_EQ(last->m_nGroupIndex, 39);

    // A bank of 5 columns in a template of 10: each bank row skips the
    // template columns the bank does not show.
    CFortyKnobServices narrow(5, 10);
    narrow.numberKnobGroups(0);
    const int expected[] = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20};
    for (int j = 0; j < 11; ++j)
        EXPECT_EQ(narrow.m_KnobGroups.getAt(j)->m_pKnob->m_nControlIndex, expected[j]) << j;
    EXPECT_EQ(narrow.m_KnobGroups.getAt(5)->m_pKnob->m_nRow, 2);
    EXPECT_EQ(narrow.m_KnobGroups.getAt(5)->m_pKnob->m_nColumn, 1);

    // No bank columns: no division by zero, one long row.
    CFortyKnobServices none(0, 10);
    EXPECT_EQ(none.numberKnobGroups(3), 40);
    EXPECT_EQ(none.m_KnobGroups.getAt(39)->m_pKnob->m_nControlIndex, 42);
}

TEST(RegistryTest, RegistrationsCreateTheirControls)
{
    CTestServices services;
    const CGUIControlGroup* k = services.knob();
    EXPECT_EQ(k->m_nKnobSize, 2);
    EXPECT_EQ(k->m_nFontHeight, 12);
    EXPECT_FLOAT_EQ(k->m_fEditHeightFactor, 0.8f);
    EXPECT_TRUE(k->m_bUnitsInName);
    EXPECT_NE(k->m_pSlider, nullptr);
    EXPECT_NE(k->m_pUnitsLabel, nullptr);  // made even without an id
    EXPECT_EQ(k->m_nUnitsLabelID, -1);
    EXPECT_EQ(services.m_KnobGroups.GetCount(), 1);
    EXPECT_EQ(services.m_ButtonGroups.GetCount(), 2);
    EXPECT_EQ(services.m_TextLabels.GetCount(), 64);
    EXPECT_FALSE(services.radio()->m_bSwitch);
    EXPECT_NE(services.radio()->m_pBankLabel, nullptr);
    for (CxSkinButton* b : services.radio()->m_pButton)
        EXPECT_NE(b, nullptr);
    const CGUIControlGroup* sw = services.toggle();
    EXPECT_TRUE(sw->m_bSwitch);
    EXPECT_TRUE(sw->m_pButton[0]->m_bToggle);
    EXPECT_TRUE(sw->m_pButton[0]->m_bNotifyAsRadio);  // clicks arrive as 0xF1
    EXPECT_EQ(sw->m_pButton[1], nullptr);
    EXPECT_EQ(sw->m_pBankLabel, nullptr);
    EXPECT_EQ(services.wheel()->m_nLCDNumber, 1);
    EXPECT_EQ(services.wheel()->m_nWheelPosition, 0);
    EXPECT_EQ(services.lcd()->m_nLCDKnobIndex, 0);
    EXPECT_EQ(services.lcd()->m_nLCDMode, 1);
    EXPECT_EQ(services.joystick()->m_pJoystick, nullptr);  // no joystick parts: no joystick window
    EXPECT_NE(services.joystick()->m_pProgramButton, nullptr);
    EXPECT_EQ(services.m_TrackPads.GetCount(), 0);
}

class RegistryWindowTest : public UiTest {};

TEST_F(RegistryWindowTest, NoSliderAndNoFrameAreSkipped)
{
    CTemplatePanel panel;
    ASSERT_TRUE(panel.createPanel(300, 200));
    addItem(&panel, "STATIC", kKnobFrame, CRect(10, 10, 90, 150), "", SS_ETCHEDFRAME);
    addItem(&panel, "STATIC", kKnobName, CRect(15, 12, 85, 26), "Level");
    addItem(&panel, "EDIT", kKnobEdit, CRect(20, 28, 80, 44));
    addItem(&panel, "msctls_trackbar32", kKnob, CRect(33, 53, 67, 87));
    addItem(&panel, "STATIC", kRadioLabel, CRect(120, 12, 180, 26), "Mode");
    for (int i = 0; i < 8; ++i)
        addItem(&panel, "BUTTON", kRadio1 + i, CRect(121, 30 + i * 19, 179, 47 + i * 19), "", BS_OWNERDRAW);
    addItem(&panel, "BUTTON", kSwitchButton, CRect(200, 30, 258, 47), "", BS_OWNERDRAW);
    addItem(&panel, "STATIC", kButtonBanksLabel, CRect(0, 180, 60, 196), "Button Banks");
    addItem(&panel, "STATIC", kKnobBanksLabel, CRect(70, 180, 130, 196), "Knob Banks");

    CGUICentralServices services;
    services.registerKnobGroup(2, 12, kKnobFrame, kKnob, kKnobEdit, -1, kKnobName, 0, 0.8f, true, -1);
    services.registerRadioBank(kRadioLabel, {kRadio1, kRadio2, kRadio3, kRadio4, kRadio5, kRadio6, kRadio7, kRadio8},
                               -4);
    services.registerSwitch(kSwitchButton, -1);
    CGUIControlGroup* k = services.m_KnobGroups.getAt(0);
    EXPECT_EQ(k->m_nSliderID, -1);
    EXPECT_EQ(k->m_pSlider, nullptr);
    CDataExchange dx(&panel, FALSE);
    services.exchangeGroupControls(&dx);  // binds no slider
    EXPECT_NE(k->m_pKnob->GetSafeHwnd(), nullptr);
    EXPECT_NE(k->m_pEdit->GetSafeHwnd(), nullptr);

    for (int i = 0; i < 2; ++i) {
        CGUIControlGroup* g = services.m_ButtonGroups.getAt(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(g->m_pButtonFrame, nullptr);
        const CRect before = rectIn(g->m_pButton[0], &panel);
        g->moveButtonGroup(5, 5, &panel, false);
        EXPECT_EQ(rectIn(g->m_pButton[0], &panel), before);
        EXPECT_EQ(g->m_nX, 0);
    }
}

}  // namespace
