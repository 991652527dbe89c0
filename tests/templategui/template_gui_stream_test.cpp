// The template GUI over a loaded plug-in, end to end on the private JACK
// server: a plug-in whose GUI is the template loads and plays; the view
// shows its template sized to its groups; a mouse drag on the template's
// knob turns the plug-in's volume and the sound follows; a MIDI controller
// bound to the joystick moves the template's puck and the plug-in hears the
// mix; the plug-in's meter drives an LED meter; shown again, the template
// closes and the plug-in's messages reach the rack again.
#include "../prototype/view/designer_view_fixture.h"

#include "../app/jack_program_fixture.h"
#include "audio/host/plugin_messages.h"
#include "audio/host/user_dsp_filter.h"
#include "controls/led_meter.h"
#include "prototype/joystick/vector_joystick.h"
#include "templategui/lcd_gui_template.h"
#include "templategui/template_gui_maker.h"

#include <QTest>
#include <QWindow>

#include <atomic>
#include <cmath>
#include <filesystem>

namespace velkari::test {
namespace {

constexpr UINT kPlayCommand = 132;

struct OutputPeak {
    std::atomic<float> peak{0.0f};
};

void measureOutput(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels)
{
    auto* out = static_cast<OutputPeak*>(pUser);
    if (nStream != CAudioEngine::kTapWave)
        return;
    float peak = 0.0f;
    for (unsigned long i = 0; i < frames * static_cast<unsigned long>(channels); ++i)
        peak = std::max(peak, std::fabs(pSamples[i]));
    out->peak.store(peak, std::memory_order_relaxed);
}

class TemplateGUIStreamTest : public JackProgramTest<CTestDesignerView> {
protected:
    TemplateGUIStreamTest()
        : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true})
    {}
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        velkari::templategui::installTemplateGUIMaker();
        openProgram();
    }
    void TearDown() override
    {
        if (doc)
            doc->m_Engine.setOutputTap(nullptr, nullptr);
        closeProgram();
        CCustomGUILink::setMaker(nullptr);
        JackDeviceTest::TearDown();
    }
    CLCDGUILeftJOneByOneFourtyKnobs* templateGUI()
    {
        return dynamic_cast<CLCDGUILeftJOneByOneFourtyKnobs*>(view->customGUILink().m_pGUIDialog);
    }
    // The settled output peak: the largest of a few buffers.
    float settledPeak(OutputPeak& out)
    {
        pumpFor(300);
        float peak = 0.0f;
        for (int i = 0; i < 10; ++i) {
            pumpFor(30);
            peak = std::max(peak, out.peak.load());
        }
        return peak;
    }
    static void pumpFor(int ms)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until)
            pumpEvents();
    }
};

TEST_F(TemplateGUIStreamTest, TheTemplateGUIRunsOverTheLoadedPlugIn)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 30 * kRate));
    CUserDSPFilter* module = doc->loadPlugIn(testPlugInPath("VelkariTestTemplateGUI").c_str(), true);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return view->getModule() == module; }));
    CPlugIn* plugIn = module->getPlugIn();
    ASSERT_NE(plugIn, nullptr);
    ASSERT_EQ(plugIn->m_nGUIType, 68);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    OutputPeak output;
    doc->m_Engine.setOutputTap(&measureOutput, &output);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return output.peak.load() > 0.05f; }, 10000)) << "the tone plays";
    const float quietPeak = settledPeak(output);

    // Shown: sized to its groups, the plug-in's messages led to it.
    // View > Custom PlugIn GUI, as the user picks it; the menu ticked.
    ASSERT_FALSE(view->isTemplateGUIShown());
    ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI"));
    pumpEvents();
    CLCDGUILeftJOneByOneFourtyKnobs* gui = templateGUI();
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(view->isTemplateGUIShown());
    EXPECT_TRUE(view->isCustomGUIVisible()) << "the menu's tick";
    EXPECT_FALSE(view->isDescriptionGUIShown());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui->widget()));
    EXPECT_EQ(plugIn->m_hParentWnd, gui->GetSafeHwnd());
    int width = 0, height = 0;
    gui->getGroupsExtent(&width, &height);
    CRect client;
    gui->GetClientRect(&client);
    EXPECT_EQ(client.Width(), width);
    EXPECT_EQ(client.Height(), height);
    EXPECT_LT(client.Width(), 600) << "far smaller than the whole layout";
    CGUIControlGroup* knobGroup = gui->m_KnobGroups.getAt(0);
    ASSERT_TRUE(knobGroup->m_bVisible);

    // A real mouse drag up the knob: the volume rises, and the sound.
    const float volumeBefore = plugIn->getUserVariable(2);
    cqzVMRotaryFaderCtrl* knob = knobGroup->m_pKnob;
    CRect knobRect;
    knob->GetWindowRect(&knobRect);
    gui->ScreenToClient(&knobRect);
    QWindow* w = gui->widget()->window()->windowHandle();
    auto at = [&](int dy) {
        return gui->widget()->mapTo(gui->widget()->window(), QPoint(knobRect.CenterPoint().x, knobRect.CenterPoint().y + dy));
    };
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(0));
    for (int dy = -2; dy >= -40; dy -= 2)
        QTest::mouseMove(w, at(dy));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(-40));
    pumpEvents();
    const float volumeAfter = plugIn->getUserVariable(2);
    EXPECT_GT(volumeAfter, volumeBefore + 0.2f);
    EXPECT_NEAR(knob->getPosition(), volumeAfter, 0.01f);
    const float loudPeak = settledPeak(output);
    EXPECT_GT(loudPeak, quietPeak * 1.3f) << quietPeak << " -> " << loudPeak;

    // The plug-in's meter moves the template's LED meter.
    CLEDMeter* meter = gui->m_Meters.getAt(0)->m_pMeter;
    EXPECT_TRUE(gui->m_Meters.getAt(0)->m_bVisible);
    EXPECT_TRUE(pumpUntil([&] { return meter->getLevel() > 0.1f; }, 5000)) << meter->getLevel();

    // MIDI controller 16 (the joystick's X) at its top: the puck goes right
    // and the plug-in hears the mix.
    auto* js = dynamic_cast<CVectorJoystick*>(gui->m_Joysticks.getAt(0)->m_pJoystick);
    ASSERT_NE(js, nullptr);
    const int centreX = js->m_ptPuck.x;
    view->onMIDIShortMessage(0xB0 | (16u << 8) | (127u << 16), 0);
    ASSERT_TRUE(pumpUntil([&] { return plugIn->getUserVariable(0) > 0.0f; }, 5000));
    EXPECT_GT(js->m_ptPuck.x, centreX);
    EXPECT_GT(plugIn->getUserVariable(1), 0.9f);

    // The picture of the template over the plug-in.
    pumpFor(200);
    const std::string path = screenshotFile("template-gui-over-plugin.png", VELKARI_DEFAULT_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(gui, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Chosen again: closed, and the plug-in talks to the view again: a
    // changed volume reported by the plug-in moves the rack's slot.
    ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI"));
    pumpEvents();
    EXPECT_FALSE(view->isTemplateGUIShown());
    EXPECT_FALSE(view->isCustomGUIVisible());
    EXPECT_EQ(view->customGUILink().m_pGUIDialog, nullptr);
    EXPECT_EQ(plugIn->m_hParentWnd, view->GetSafeHwnd());
    const int slotBefore = view->m_SlotSliders[0].GetPos();
    plugIn->setNormalizedValue(0, volumeAfter > 0.5f ? 0.1f : 0.9f);
    velkariPlugInMessageProc(plugIn->m_hParentWnd, 4025, 0, 0, HOST_PROC_SEND);
    pumpEvents();
    EXPECT_NE(view->m_SlotSliders[0].GetPos(), slotBefore);
}

TEST_F(TemplateGUIStreamTest, ClosingTheWindowHandsThePlugInBackToTheView)
{
    CUserDSPFilter* module = doc->loadPlugIn(testPlugInPath("VelkariTestTemplateGUI").c_str(), true);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return view->getModule() == module; }));
    CPlugIn* plugIn = module->getPlugIn();
    ASSERT_TRUE(view->toggleTemplateGUI());
    templateGUI()->SendMessage(WM_CLOSE);
    ASSERT_TRUE(pumpUntil([&] { return view->customGUILink().m_pGUIDialog == nullptr; }));
    EXPECT_FALSE(view->isTemplateGUIShown());
    EXPECT_EQ(plugIn->m_hParentWnd, view->GetSafeHwnd());
    // A plug-in of another GUI type shows no template.
    plugIn->m_nGUIType = -1;
    EXPECT_FALSE(view->toggleTemplateGUI());
    EXPECT_EQ(view->customGUILink().m_pGUIDialog, nullptr);
}

}  // namespace
}  // namespace velkari::test
