// One group of every kind on a template window, bound to a plug-in record
// with the theme's defaults and dressed with the theme's pictures, taken as
// template_groups.png (and once more after moving every group).
#include "template_test_support.h"

#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "templategui/gui_theme.h"

namespace {

using namespace velkari::test;

class GroupsPictureTest : public UiTest {};

TEST_F(GroupsPictureTest, EveryKindOnOneWindow)
{
    CTemplatePanel panel;
    ASSERT_TRUE(panel.makeWithItems(640, 420));
    CJoystickPartsDouble parts;
    CTestServices services(&parts);
    CWnd* joystick = services.joystick()->m_pJoystick;
    ASSERT_TRUE(joystick->CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, CRect(420, 170, 540, 290),
                                   &panel, 1200));
    CLEDMeter* meter = services.meter()->m_pMeter;
    ASSERT_TRUE(meter->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(222, 16, 238, 146), &panel, 1201));
    services.bind(&panel);

    CTestPlugIn plugIn;
    plugIn.setLabel(0, "Template GUI[{[DejaVu Sans}}][{[18}}][{[700}}]");
    plugIn.m_uLabelCX[0] = 200;
    plugIn.m_uLabelCY[0] = 246;
    services.m_bApplyThemeDefaults = true;
    services.m_strButtonName[0] = "B1";
    services.m_strButtonName[1] = "B2";
    services.m_strButtonName[2] = "B3";
    services.initFromProject(&plugIn, &panel, nullptr, 0);
    plugIn.m_uControlTheme[29] = 270;  // the assignable buttons where laid out, shown
    plugIn.m_uControlTheme[30] = 10;
    plugIn.m_uControlTheme[31] = 1;
    services.m_bApplyThemeDefaults = false;
    services.initFromProject(&plugIn, &panel, nullptr, 0);
    panel.m_pBackground = &services.m_bmpBackground;

    // Dress the groups the way the bank and panel code will.
    CGUIControlGroup* k = services.knob();
    k->m_pKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallBack, 0), 0);
    k->m_pKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallFace, 0), 1);
    k->m_pKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallDot, 0), 2);
    k->m_pKnob->setRadius(CGUIThemeList::getKnobDotRadius(491));
    k->m_pKnob->setNormalizedValue(0.65f, false, false, false);
    k->m_pSlider->ShowWindow(SW_HIDE);
    k->m_pEdit->SetWindowText("440.00");
    k->m_pEdit->setBackColor(RGB(0, 0, 0));
    k->m_bVisible = true;

    CGUIControlGroup* radio = services.radio();
    const char* captions[] = {"SEL 1", "SEL 2", "SEL 3", "SEL 4", "SEL 5", "SEL 6", "SEL 7", "SEL 8"};
    for (int i = 0; i < 8; ++i) {
        CxSkinButton* b = radio->m_pButton[i];
        b->setSkinBitmaps(static_cast<UINT>(services.m_nRadioOffIds[0]), static_cast<UINT>(services.m_nRadioOnIds[0]),
                          0, 0, 0, 0, 0, 0, 0);
        b->SetWindowText(captions[i]);
        b->m_bToggle = true;
        b->m_bToggleOn = i == 2;
        radio->m_bButtonUsed[i] = true;
    }
    CxSkinButton* toggle = services.toggle()->m_pButton[0];
    toggle->setSkinBitmaps(static_cast<UINT>(services.m_nRadioOffIds[3]), static_cast<UINT>(services.m_nRadioOnIds[13]),
                           0, 0, 0, 0, 0, 0, 0);
    toggle->SetWindowText("Bypass");
    toggle->m_bToggleOn = true;

    meter->setStandardColors(true);
    meter->setLevel(0.7f);
    meter->requestRedraw(true, true);

    CMatrixStatic* lcd = services.lcd()->m_pLCDDisplay;
    lcd->SetCharSize(CMatrixStatic::kSmall);
    lcd->SetDisplaySize(4, 16);
    lcd->SetColours(plugIn.m_uControlTheme[34], plugIn.m_uControlTheme[33], plugIn.m_uControlTheme[32]);
    lcd->SetLineText(0, "Cutoff");
    lcd->SetLineText(2, "440.0 Hz");
    for (CWnd* knob : {static_cast<CWnd*>(services.lcd()->m_pLCDKnob), static_cast<CWnd*>(services.wheel()->m_pWheelKnob)}) {
        auto* rotary = static_cast<cqzVMRotaryFaderCtrl*>(knob);
        rotary->setPartBitmap(services.bitmapAt(CGUICentralServices::kMediumBack, 0), 0);
        rotary->setPartBitmap(services.bitmapAt(CGUICentralServices::kMediumFace, 0), 1);
        rotary->setPartBitmap(services.bitmapAt(CGUICentralServices::kMediumDot, 0), 2);
        rotary->setRadius(CGUIThemeList::getKnobDotRadius(490));
    }
    services.wheel()->m_pWheelKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallBack, 0), 0);
    services.wheel()->m_pWheelKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallFace, 3), 1);
    services.wheel()->m_pWheelKnob->setPartBitmap(services.bitmapAt(CGUICentralServices::kSmallDot, 2), 2);
    services.wheel()->m_pWheelKnob->setRadius(CGUIThemeList::getKnobDotRadius(538));

    CGUIThemeList themes;
    const UINT arrows[] = {themes.getArrowLeftLight(0), themes.getArrowRightLight(0), themes.getArrowUpLight(0),
                           themes.getArrowDownLight(0), themes.getArrowLeftDark(0), themes.getArrowRightDark(0)};
    CGUIControlGroup* bank = services.m_BankButtonGroups.getAt(0);
    for (int i = 0; i < 6; ++i)
        bank->m_pBankButton[i]->setSkinBitmaps(arrows[i], arrows[i], 0, 0, 0, 0, 0, 0, 0);
    CGUIControlGroup* link = services.m_BankLinkGroups.getAt(0);
    link->m_pLinkButton->ShowWindow(SW_SHOW);
    link->m_pMidiButton->ShowWindow(SW_SHOW);
    services.joystick()->m_pProgramButton->SetWindowText("JS Program");
    panel.Invalidate(TRUE);

    const QImage before = screenshot(&panel, "template_groups", 1);
    ASSERT_FALSE(before.isNull());
    // The assignable buttons show their captions over the theme's OUT picture.
    const CRect b1 = rectIn(services.assign()->m_pAssignButton[0], &panel);
    EXPECT_TRUE(services.assign()->m_pAssignButton[0]->IsWindowVisible());
    EXPECT_NE(pixelOf(before, b1.left + 3, b1.top + 3), RGB(214, 217, 222));

    // Every group moved: their windows travel with them.
    k->moveKnobGroup(20, 160, &panel, true);
    radio->moveButtonGroup(110, 250, &panel, false);
    services.meter()->moveMeterGroup(210, 200, &panel, true);
    services.assign()->moveAssignableGroup(270, 300, &panel, true);
    services.joystick()->moveJoystickGroup(380, 150, &panel, true);
    services.lcd()->moveLcdGroup(380, 20, &panel, true, services.wheel()->m_pWheelKnob);
    pumpEvents();
    panel.Invalidate(TRUE);
    screenshot(&panel, "template_groups_moved", 1);
    EXPECT_EQ(rectIn(k->m_pFrame, &panel).TopLeft(), CPoint(20, 160));
}

}  // namespace
