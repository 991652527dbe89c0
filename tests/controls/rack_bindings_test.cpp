// Rack bindings: a module control shown in a slider, edit box and labels,
// edits and slider moves passed back, radio banks, and the coefficient
// display in decimal and fixed-point hexadecimal.
#include "controls_test_support.h"

#include "controls/rack_binding_coeff.h"
#include "controls/rack_binding_radio.h"
#include "controls/rack_binding_slider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/controls/static.h"
#include "project/dsp_filter_control.h"

#include <gtest/gtest.h>

namespace {

enum { kSlider = 800, kEdit, kUnits, kName, kRadio0 = 810, kCoeffEdit0 = 820, kCoeffName0 = 830 };

class RackBindingTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(300, 200));
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(10, 10, 40, 150), &panel, kSlider));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(50, 10, 150, 30), &panel, kEdit));
        ASSERT_TRUE(units.Create("", WS_CHILD | WS_VISIBLE, CRect(160, 10, 200, 30), &panel, kUnits));
        ASSERT_TRUE(name.Create("", WS_CHILD | WS_VISIBLE, CRect(50, 40, 150, 60), &panel, kName));

        control.m_nMinPos = 0;
        control.m_nMaxPos = 256;
        control.m_nSliderPos = 100;
        control.m_sValueText = "1.5";
        control.m_sControlUnits = "Hz";
        control.m_sControlName = "Cutoff";
        control.m_uDataType = DSP_DATA_FLOAT;

        binding.m_nSliderId = kSlider;
        binding.m_nEditId = kEdit;
        binding.m_nUnitsId = kUnits;
        binding.m_nNameId = kName;
        binding.m_pControl = &control;
    }

    CString textOf(int id)
    {
        CString s;
        panel.GetDlgItemText(id, s);
        return s;
    }

    velkari::test::CRecordingPanel panel;
    CSliderCtrl slider;
    CEdit edit;
    CStatic units;
    CStatic name;
    CDSPFilterControl control;
    CDSPSliderCtrl binding;
};

TEST_F(RackBindingTest, AttachShowsPositionTextUnitsAndName)
{
    binding.attachToWindow(&panel);
    EXPECT_EQ(slider.GetRangeMin(), 0);
    EXPECT_EQ(slider.GetRangeMax(), 256);
    EXPECT_EQ(slider.GetPos(), 156);  // a vertical slider shows min + max - position
    EXPECT_STREQ(textOf(kEdit).GetString(), "1.5 Hz");
    EXPECT_STREQ(textOf(kUnits).GetString(), "Hz");
    EXPECT_STREQ(textOf(kName).GetString(), "Cutoff");
    EXPECT_EQ(binding.m_pParentWnd, &panel);

    binding.m_bDirectPosition = true;
    binding.updateDisplay(&panel);
    EXPECT_EQ(slider.GetPos(), 100);
}

TEST_F(RackBindingTest, EditedTextLosesItsUnitsBeforeReachingTheControl)
{
    binding.attachToWindow(&panel);
    panel.SetDlgItemText(kEdit, "  440 Hz ");
    binding.onControlChange(&panel, kEdit);
    EXPECT_STREQ(control.m_sValueText.GetString(), "440");
    EXPECT_STREQ(textOf(kEdit).GetString(), "440 Hz");
}

TEST_F(RackBindingTest, SliderMoveSetsThePositionAndShowsIt)
{
    binding.attachToWindow(&panel);
    binding.m_nNewPos = 200;
    binding.onControlChange(&panel, kSlider);
    EXPECT_EQ(control.m_nSliderPos, 200);
    EXPECT_EQ(slider.GetPos(), 56);
    binding.m_nNewPos = 999;  // the control keeps its range
    binding.onControlChange(&panel, kSlider);
    EXPECT_EQ(control.m_nSliderPos, 256);
}

TEST_F(RackBindingTest, EnumerationShowsTheNameReadOnly)
{
    UINT choice = 1;
    control.m_uDataType = DSP_DATA_UINT;
    control.m_pUINTData = &choice;
    control.m_sEnumeratedList = "LPF,HPF";
    control.m_sValueText = "1";
    binding.attachToWindow(&panel);
    EXPECT_STREQ(textOf(kEdit).GetString(), "HPF");
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
    // A plain value makes the box writable again.
    control.m_uDataType = DSP_DATA_FLOAT;
    binding.updateDisplay(&panel);
    EXPECT_EQ(edit.GetStyle() & ES_READONLY, 0u);
}

TEST_F(RackBindingTest, MissingWindowsAreSkipped)
{
    binding.m_nSliderId = 4711;
    binding.m_nUnitsId = 4712;
    binding.attachToWindow(&panel);
    binding.onControlChange(&panel, 4711);
    EXPECT_STREQ(textOf(kName).GetString(), "Cutoff");
    CDSPSliderCtrl unbound;
    unbound.m_nEditId = kEdit;
    unbound.attachToWindow(&panel);
    unbound.onControlChange(&panel, kEdit);
    EXPECT_EQ(unbound.m_pParentWnd, nullptr);
}

TEST_F(RackBindingTest, CopyKeepsIdsAndControlButNotTheDirectFlag)
{
    binding.m_bDirectPosition = true;
    binding.m_nNewPos = 12;
    binding.attachToWindow(&panel);
    CDSPSliderCtrl copy(binding);
    EXPECT_EQ(copy.m_nSliderId, kSlider);
    EXPECT_EQ(copy.m_nNameId, kName);
    EXPECT_EQ(copy.m_nNewPos, 12);
    EXPECT_EQ(copy.m_pControl, &control);
    EXPECT_FALSE(copy.m_bDirectPosition);
    EXPECT_EQ(copy.m_pParentWnd, nullptr);
}

TEST(CommaList, ItemsCountFromOne)
{
    EXPECT_STREQ(getCommaListItem("LPF,HPF,BPF", 1).GetString(), "LPF");
    EXPECT_STREQ(getCommaListItem("LPF,HPF,BPF", 3).GetString(), "BPF");
    EXPECT_STREQ(getCommaListItem("LPF,HPF,BPF", 4).GetString(), "");
    EXPECT_STREQ(getCommaListItem("LPF,HPF,BPF", 0).GetString(), "");
}

class RadioBindingTest : public RackBindingTest {
protected:
    void SetUp() override
    {
        RackBindingTest::SetUp();
        const char* captions[] = {"Low", "High", "Band", "Notch"};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(buttons[i].Create(captions[i], WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                                          CRect(200, 40 + i * 24, 290, 60 + i * 24), &panel,
                                          static_cast<UINT>(kRadio0 + i)));
        auto* variable = new CDSPFilterVariable;
        variable->m_nKind = DSP_VARIABLE_ENUM_VARIABLE;
        variable->m_pEnumValue = &choice;
        control.m_RadioItemList.AddTail(variable);
        const char* names[] = {"Low", "High", "Band"};
        for (int i = 0; i < 3; ++i) {
            auto* entry = new CDSPFilterVariable;
            entry->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
            entry->m_sName = names[i];
            entry->m_nEnumValue = i;
            control.m_RadioItemList.AddTail(entry);
        }
        radio.setCount(4);
        for (int i = 0; i < 4; ++i)
            radio.m_pButtonIds[static_cast<size_t>(i)] = kRadio0 + i;
        radio.m_pControl = &control;
    }

    UINT choice = 1;
    CButton buttons[4];
    CDSPRadioButtonCtrl radio;
};

TEST_F(RadioBindingTest, AttachChecksTheButtonOfTheCurrentChoice)
{
    buttons[0].SetCheck(1);
    radio.attachToWindow(&panel);
    EXPECT_EQ(buttons[0].GetCheck(), 0);
    EXPECT_EQ(buttons[1].GetCheck(), 1);
    EXPECT_EQ(buttons[2].GetCheck(), 0);
    // A value no entry stands for leaves the buttons alone.
    choice = 7;
    radio.attachToWindow(&panel);
    EXPECT_EQ(buttons[1].GetCheck(), 1);
}

TEST_F(RadioBindingTest, ClickedButtonWritesItsValue)
{
    buttons[2].SetCheck(1);
    radio.onButtonClicked(&panel, kRadio0 + 2);
    EXPECT_EQ(choice, 2u);
    EXPECT_EQ(control.m_nSliderPos, 2);

    buttons[3].SetCheck(1);  // "Notch" names no entry
    radio.onButtonClicked(&panel, kRadio0 + 3);
    EXPECT_EQ(choice, 0u);

    choice = 1;
    buttons[0].SetCheck(0);  // an unchecked button changes nothing
    radio.onButtonClicked(&panel, kRadio0);
    EXPECT_EQ(choice, 1u);

    CDSPRadioButtonCtrl copy(radio);
    EXPECT_EQ(copy.m_pButtonIds, radio.m_pButtonIds);
    EXPECT_EQ(copy.m_pSpareIds.size(), 4u);
    EXPECT_EQ(copy.m_pControl, &control);
}

class CoeffBindingTest : public RackBindingTest {
protected:
    void SetUp() override
    {
        RackBindingTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(values[i].Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 160 - i * 0, 110, 180), &panel,
                                         static_cast<UINT>(kCoeffEdit0 + i)));
            ASSERT_TRUE(names[i].Create("", WS_CHILD | WS_VISIBLE, CRect(120, 160, 180, 180), &panel,
                                        static_cast<UINT>(kCoeffName0 + i)));
            auto* v = new CDSPFilterVariable;
            v->m_nKind = DSP_VARIABLE_NAMED_FLOAT;
            v->m_sName = i == 0 ? "a1" : "b0";
            v->m_pValue = &coefficients[i];
            control.m_VariableList.AddTail(v);
        }
        coeff.setCount(2);
        for (int i = 0; i < 2; ++i) {
            coeff.m_pValueIds[static_cast<size_t>(i)] = kCoeffEdit0 + i;
            coeff.m_pNameIds[static_cast<size_t>(i)] = kCoeffName0 + i;
        }
        coeff.m_pControl = &control;
    }

    float coefficients[2] = {-0.25f, 0.5f};
    CEdit values[2];
    CStatic names[2];
    CDSPCoeffCtrl coeff;
};

TEST_F(CoeffBindingTest, ShowsDecimalOrFixedPointHex)
{
    coeff.attachToWindow(&panel);
    EXPECT_STREQ(textOf(kCoeffEdit0).GetString(), "-0.25000000");
    EXPECT_STREQ(textOf(kCoeffName0 + 1).GetString(), "b0");
    coeff.m_nDisplayMode = COEFF_DISPLAY_FIXED_HEX;
    coeff.updateDisplay(&panel);
    EXPECT_STREQ(textOf(kCoeffEdit0).GetString(), "0xE00000");
    EXPECT_STREQ(textOf(kCoeffEdit0 + 1).GetString(), "0x400000");
    control.getVariable(1)->m_bShowDecimal = true;  // this one always in decimals
    coeff.updateDisplay(&panel);
    EXPECT_STREQ(textOf(kCoeffEdit0 + 1).GetString(), "0.50000000");
}

TEST_F(CoeffBindingTest, EditedTextIsWrittenBack)
{
    coeff.m_nDisplayMode = COEFF_DISPLAY_FIXED_HEX;
    panel.SetDlgItemText(kCoeffEdit0, "0x800000");
    coeff.onEditChange(&panel, kCoeffEdit0);
    EXPECT_FLOAT_EQ(coefficients[0], -1.0f);
    panel.SetDlgItemText(kCoeffEdit0, "0xZZ");
    coeff.onEditChange(&panel, kCoeffEdit0);
    EXPECT_FLOAT_EQ(coefficients[0], 0.0f);
    coeff.m_nDisplayMode = COEFF_DISPLAY_DECIMAL;
    panel.SetDlgItemText(kCoeffEdit0 + 1, "0.125");
    coeff.onEditChange(&panel, kCoeffEdit0 + 1);
    EXPECT_FLOAT_EQ(coefficients[1], 0.125f);
    EXPECT_STREQ(textOf(kCoeffEdit0 + 1).GetString(), "0.12500000");
    EXPECT_EQ(coeff.findCtrlIndex(kCoeffEdit0 + 1), 1);
    EXPECT_EQ(coeff.findCtrlIndex(4711), -1);
    EXPECT_EQ(CDSPCoeffCtrl().findCtrlIndex(4711), 0);
}

}  // namespace
