// The oscillator panel bound to an oscillator module: the bindings, the
// octave-scale frequency slider, retuning while hidden, Start/Stop, "Fire
// Impulse" refused while stopped, and "Start" again after the panel closes.
#include "analyzer/window/osc_dialog.h"

#include "../platform/ui/ui_test_support.h"
#include "modules/oscillator.h"
#include "platform/prompt.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/window_grab.h"
#include "project/control_taper.h"
#include "resources/dialogs/oscillator_dialog.h"
#include "screenshot_file.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class OscPanelTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        osc.destroyControls();
        osc.initFilter(8192);
        osc.prepareForPlay();
        ASSERT_TRUE(panel.Create(COscDialog::IDD, nullptr));
        panel.bindOscillatorControls(&osc);
    }
    void TearDown() override
    {
        if (panel.GetSafeHwnd())
            panel.DestroyWindow();
        UiTest::TearDown();
    }
    CString text(int id)
    {
        CString s;
        panel.GetDlgItemText(id, s);
        return s;
    }
    bool visible(int id)
    {
        CWnd* p = panel.GetDlgItem(id);
        return p && (p->GetStyle() & WS_VISIBLE) != 0;
    }

    COscillator osc;
    COscDialog panel;
};

TEST_F(OscPanelTest, BindsTheFiveSlidersAndBothRadioBanks)
{
    EXPECT_EQ(panel.getSliderBindingCount(), 5);
    EXPECT_EQ(panel.getRadioBindingCount(), 2);
    // The edits show the value with its units; the units statics stay hidden.
    EXPECT_NE(text(IDC_OSC_FREQ_EDIT).Find("Hz"), -1);
    EXPECT_FALSE(visible(IDC_OSC_FREQ_UNITS));
    EXPECT_TRUE(visible(IDC_OSC_GROUP));
    EXPECT_EQ(text(IDC_OSC_START), "Start");
    for (int id : {IDC_OSC_SINUSOID, IDC_OSC_STANDARD, IDC_OSC_SWEEP})
        EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(panel.IsDlgButtonChecked(IDC_OSC_STANDARD) + panel.IsDlgButtonChecked(IDC_OSC_SWEEP), 1u);
    panel.ShowWindow(SW_SHOW);
    velkari::test::pumpEvents();
    const std::string path = velkari::test::screenshotFile("oscillator_panel.png", VELKARI_ANALYZER_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(&panel, path.c_str()));
}

TEST_F(OscPanelTest, TheFrequencyEditPutsTheSliderOnTheOctaveScale)
{
    panel.SetDlgItemText(IDC_OSC_FREQ_EDIT, "1000");
    panel.onEditCommitted(IDC_OSC_FREQ_EDIT);
    auto* pSlider = static_cast<CSliderCtrl*>(panel.GetDlgItem(IDC_OSC_FREQ_SLIDER));
    const int expected = static_cast<int>(256.0f * valueToLogScale(20.0f, 22050.0f, 1000.0f));
    EXPECT_EQ(pSlider->GetPos(), expected);
    EXPECT_GT(expected, 128);  // a little over half the travel, not 4.4 % of it
    EXPECT_NEAR(panel.getOscillatorFrequency(), 1000.0f, 1.0f);
    EXPECT_FLOAT_EQ(calcLogScalePositionF(20.0f, 22050.0f, 1000.0f), valueToLogScale(20.0f, 22050.0f, 1000.0f));
    EXPECT_EQ(calcLogScalePositionF(0.0f, 10.0f, 3.5f), 3.5f);
}

TEST_F(OscPanelTest, SetFrequencyDisplayRetunesWhileHidden)
{
    ASSERT_FALSE(panel.IsWindowVisible());
    panel.setFrequencyDisplay(2000.0f);
    EXPECT_EQ(text(IDC_OSC_FREQ_EDIT).Left(4), "2000");
    EXPECT_NEAR(panel.getOscillatorFrequency(), 2000.0f, 1.0f);
    EXPECT_LE(panel.getOscillatorAmplitude(), 0.0f);  // dBFS
}

TEST_F(OscPanelTest, StartStopFireAndClose)
{
    ScopedPromptResponder prompts;
    panel.onFireImpulse();
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, COscDialog::kStartFirstMessage);
    panel.onStartStop();
    EXPECT_EQ(text(IDC_OSC_START), "Stop");
    EXPECT_TRUE(panel.isRunning());
    panel.SetDlgItemText(IDC_OSC_IMPULSE_HEIGHT, "");
    panel.onFireImpulse();
    EXPECT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(panel.m_fImpulseHeight, 0.0f);  // an empty height fires 0
    panel.startOscillator();  // already running: nothing
    EXPECT_EQ(text(IDC_OSC_START), "Stop");
    // Closing the running panel leaves it ready to start again.
    panel.ShowWindow(SW_SHOW);
    panel.SendMessage(WM_CLOSE);
    velkari::test::pumpEvents();
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(text(IDC_OSC_START), "Start");
    panel.stopIfRunning();
    EXPECT_EQ(text(IDC_OSC_START), "Start");
}

}  // namespace
