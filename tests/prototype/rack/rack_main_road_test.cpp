// The rack on the main road, end to end on a JACK server's device and
// without a display: the program starts, the gain plug-in is chosen from the
// user plug-ins menu, the rack shows its slider, a WAV file plays through
// it, the slider is dragged with the mouse, the output follows the new gain
// within the next buffers and the plug-in hears of the change with the
// control's id (once per step of the drag); then the plug-in is unloaded and
// the rack no longer holds its controls.
#include "app/main_frame.h"
#include "app/quovin_app.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "project/dsp_filter_control.h"
#include "prototype/view/designer_view.h"
#include "../../app/jack_program_fixture.h"
#include "../../app/quovin_app_test_support.h"
#include "../../app/quovin_doc_fixture.h"

#include "../../platform/ui/ui_test_support.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace velkari::test {
namespace {

constexpr UINT kPlayCommand = 132;
constexpr UINT kStopCommand = 134;
constexpr UINT kUnloadCommand = 32827;

// The loudest sample of the last full block of 2048 frames that reached the
// device (the tone's period is shorter than a block).
struct OutputLevel {
    static constexpr unsigned long kBlock = 2048;
    std::atomic<float> peak{0.0f};
    std::atomic<unsigned long> blocks{0};
    float running = 0.0f;  // audio thread only
    unsigned long frames = 0;  // audio thread only
};

void measureOutput(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels)
{
    auto* level = static_cast<OutputLevel*>(pUser);
    if (nStream != CAudioEngine::kTapWave)
        return;
    for (unsigned long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            level->running = std::max(level->running, std::fabs(pSamples[i * static_cast<unsigned long>(channels) + static_cast<unsigned long>(c)]));
        if (++level->frames == OutputLevel::kBlock) {
            level->peak.store(level->running, std::memory_order_relaxed);
            level->blocks.fetch_add(1, std::memory_order_relaxed);
            level->running = 0.0f;
            level->frames = 0;
        }
    }
}

class RackMainRoadTest : public JackDeviceTest {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        installPlugIn("VelkariTestGain");
    }
};

CString itemText(CWnd* pParent, int nID)
{
    CString text;
    if (CWnd* w = pParent->GetDlgItem(nID))
        w->GetWindowText(text);
    return text;
}

TEST_F(RackMainRoadTest, TheGainSliderDraggedWhileTheFilePlaysChangesTheOutputAndTellsThePlugIn)
{
    ScopedPromptResponder prompts;
    const std::string wave = testRoot() + "/work/rack_road.wav";
    ASSERT_TRUE(writeTestWave(wave, kRate, 30.0));
    StartedApp s;
    ASSERT_TRUE(s.started);
    auto* frame = dynamic_cast<CMainFrame*>(s.mainWnd());
    ASSERT_NE(frame, nullptr);
    CQuovinDoc* doc = s.doc();
    ASSERT_NE(doc, nullptr);
    auto* view = dynamic_cast<CDesignerView*>(frame->viewAt(0));
    ASSERT_NE(view, nullptr);

    // The plug-in from the user plug-ins menu, as the user picks it.
    const int plugInsAt = findMenuItemByText(frame->GetMenu(), "&User Plug-Ins");
    ASSERT_GE(plugInsAt, 0);
    CMenu* plugIns = frame->GetMenu()->GetSubMenu(plugInsAt);
    ASSERT_NE(plugIns, nullptr);
    int gainAt = -1;
    for (int i = 0; i < plugIns->GetMenuItemCount(); ++i) {
        CString name;
        plugIns->GetMenuString(static_cast<UINT>(i), name, MF_BYPOSITION);
        if (name == "VelkariTestGain")
            gainAt = i;
    }
    ASSERT_GE(gainAt, 0) << "the plug-in was found in the PlugIns folder";
    chooseMenuItem(plugIns, gainAt);
    ASSERT_TRUE(pumpUntil([&] { return view->getModule() && view->getModule()->getPlugIn(); }));
    CDSPFilter* module = view->getModule();
    CPlugIn* plugIn = module->getPlugIn();
    EXPECT_EQ(module->m_sFilterName, "VelkariTestGain");

    // The rack shows the "Gain" slider on slot 0 at 1.0 of 0..2: the middle.
    CWnd* slider = view->getSliderWindow(0);
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(view->sliderBindings().GetCount(), 1) << "one slider control, one binding";
    EXPECT_TRUE(slider->IsWindowVisible());
    EXPECT_EQ(itemText(view, view->slotNameId(0)), CString("Gain"));
    EXPECT_EQ(itemText(view, view->slotEditId(0)), CString("1.00"));
    EXPECT_EQ(slider->SendMessage(TBM_GETPOS), 128);
    CDSPFilterControl* control = module->getControlByID(0);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->m_pFloatData, nullptr);

    // The file plays through the plug-in at gain 1.
    ASSERT_EQ(s.app->OpenDocumentFile(wave.c_str()), doc);
    OutputLevel level;
    doc->m_Engine.setOutputTap(&measureOutput, &level);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return level.blocks.load() >= 4; })) << "the file plays";
    const float unityPeak = level.peak.load();
    EXPECT_GT(unityPeak, 0.05f);

    // A drag on the thumb: pressed, moved down twice, released.
    auto* trackbar = dynamic_cast<cqzSliderCtrl*>(slider);
    ASSERT_NE(trackbar, nullptr);
    slider->UpdateWindow();
    pumpEvents();
    const CRect thumb = trackbar->getThumbRect();
    ASSERT_FALSE(thumb.IsRectEmpty()) << "the trackbar has painted its thumb";
    CRect client;
    slider->GetClientRect(&client);
    const int x = client.Width() / 2;
    const int grab = (thumb.top + thumb.bottom) / 2;
    const int down = std::max(4, (client.bottom - 2 - grab) / 2);
    const int changesBefore = static_cast<int>(plugIn->getUserVariable(0));
    slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, grab));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, grab + down / 2));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, grab + down));
    slider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, grab + down));
    ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(plugIn->getUserVariable(0)) >= changesBefore + 2; }));
    pumpEvents();
    EXPECT_EQ(static_cast<int>(plugIn->getUserVariable(0)), changesBefore + 2) << "one call per step of the drag";
    EXPECT_EQ(plugIn->getUserVariable(1), 0.0f) << "with the control's id";

    // The variable, the slider and the value box agree, below the old gain.
    const float gain = *control->m_pFloatData;
    EXPECT_LT(gain, 0.9f);
    EXPECT_GE(gain, 0.0f);
    EXPECT_EQ(slider->SendMessage(TBM_GETPOS), control->m_nMinPos + control->m_nMaxPos - control->m_nSliderPos);
    CString shown;
    shown.Format("%.2f", gain);
    EXPECT_EQ(itemText(view, view->slotEditId(0)), shown);

    // The output follows within the next buffers.
    const float expected = unityPeak * gain;
    EXPECT_TRUE(pumpUntil([&] { return std::fabs(level.peak.load() - expected) < 0.02f * unityPeak + 1e-4f; }))
        << "output peak " << level.peak.load() << ", expected " << expected;

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kStopCommand, 0), 0);
    doc->m_Engine.setOutputTap(nullptr, nullptr);

    // Unloaded with the plug-in menu's "&Unload": the rack holds no binding,
    // its slot is back to its idle texts and the document has no current module.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kUnloadCommand, 0), 0);
    pumpEvents();
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_FALSE(doc->m_bUserPlugInLoaded);
    EXPECT_EQ(view->getModule(), nullptr);
    EXPECT_EQ(view->sliderBindings().GetCount(), 0);
    EXPECT_EQ(itemText(view, view->slotEditId(0)), CString(""));
    EXPECT_NE(itemText(view, view->slotNameId(0)), CString("Gain"));
    // A late message from the trackbar reaches no freed control.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 10), reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
    pumpEvents();

    s.close();
    EXPECT_EQ(s.exitCode, 0);
    for (const MessageBoxRequest& r : prompts.prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test
