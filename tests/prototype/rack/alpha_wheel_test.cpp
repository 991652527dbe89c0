// The LCD's alpha wheel with an in-process plug-in that has wheel controls
// and writes down its userInterfaceChange calls: the wheel steps through the
// controls and stops at both ends, the LCD's four lines follow (an
// enumerated value shows its underscores as blanks), the value knob writes
// the selected control, tells the plug-in its id and rewrites only line 2;
// a plug-in without wheel controls shows "---" and the knobs change
// nothing. The wheel's set-up dialog is made hidden with the view; a picture
// shows it beside the wheel as the set-up shows it.
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/controls/list_box.h"
#include "project/dsp_project.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "../../audio/plugins/test_lcd_plugin.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using velkari_test_lcd::CTestLCDPlugIn;

class AlphaWheelTest : public DesignerViewTest {
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        if (HasFatalFailure())
            return;
        plugIn = new CTestLCDPlugIn;
        module.setPlugIn(plugIn);
    }
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        DesignerViewTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    void attach()
    {
        module.createControls();
        view->attachModule(&module);
        pumpEvents();
        plugIn->m_changes.clear();
    }
    std::array<CString, 4> lines() { return {line(0), line(1), line(2), line(3)}; }
    CString trimmed(int n) { return line(n).Trim(); }
    // A drag on a knob's window: pressed, moved up by each of dy pixels in turn
    // (negative: down), released.
    void drag(cqzVMRotaryFaderCtrl& knob, std::initializer_list<int> moves)
    {
        int y = 20;
        knob.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
        for (int dy : moves) {
            y -= dy;
            knob.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, y));
        }
        knob.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, y));
        pumpEvents();
    }

    CUserDSPFilter module;
    CTestLCDPlugIn* plugIn = nullptr;
};

// The wheel's controls as the LCD shows them: list index, name, line 2, place.
struct Shown {
    int index;
    const char* name;
    const char* value;
    const char* place;
    float knob;  // the value knob's position
};
const Shown kFilter{2, "Filter", "LOW PASS", "1/3", 0.0f};
const Shown kDepth{1, "Depth", "25.00 %", "2/3", 0.25f};
const Shown kSteps{3, "Steps", "4 st", "3/3", 0.25f};

TEST_F(AlphaWheelTest, TheWheelStepsThroughItsControlsAndStopsAtBothEnds)
{
    attach();
    struct Step {
        int delta;
        int position;
        Shown shown;
    };
    const std::vector<Step> steps = {
        {0, 0, kFilter},    // as the rebuilt rack leaves it
        {5, 2, kSteps},     // held at the last
        {-1, 1, kDepth},
        {-10, 0, kFilter},  // held at the first
        {1, 1, kDepth},
        {1, 2, kSteps},
        {1, 2, kSteps},
    };
    for (const Step& s : steps) {
        if (s.delta != 0)
            view->stepAlphaWheel(view->m_AlphaWheel.m_nControlIndex, s.delta);
        SCOPED_TRACE(std::to_string(s.delta) + " to " + std::to_string(s.position));
        EXPECT_EQ(view->getAlphaWheelPos(), s.position);
        EXPECT_EQ(trimmed(0), CString(s.shown.name));
        EXPECT_EQ(line(1), CString(""));
        EXPECT_EQ(trimmed(2), CString(s.shown.value));
        // Line 3 is right-aligned over the whole line.
        CString place = s.shown.place;
        while (place.GetLength() < view->getLCD().GetCharsPerLine())
            place = " " + place;
        EXPECT_EQ(line(3), place);
        EXPECT_EQ(view->m_AlphaWheel.m_nControlIndex, s.shown.index);
        EXPECT_EQ(view->m_LCDValueKnob.m_nControlIndex, s.shown.index);
        EXPECT_NEAR(view->m_LCDValueKnob.getPosition(), s.shown.knob, 0.01f);
    }
    EXPECT_TRUE(plugIn->m_changes.empty()) << "selecting tells the plug-in nothing";
}

TEST_F(AlphaWheelTest, TurningTheWheelKnobStepsOncePerTenDegrees)
{
    attach();
    // 4 degrees a pixel: 10 pixels up are 40 degrees, four steps, held at the last.
    drag(view->m_AlphaWheel, {10});
    EXPECT_EQ(view->getAlphaWheelPos(), 2);
    EXPECT_EQ(trimmed(0), CString("Steps"));
    // Five pixels down: 20 degrees, two steps back.
    drag(view->m_AlphaWheel, {-5});
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    EXPECT_EQ(trimmed(0), CString("Filter"));
    // Two pixels (8 degrees) take no step; one more pixel makes 12: one step.
    drag(view->m_AlphaWheel, {2});
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    drag(view->m_AlphaWheel, {1});
    EXPECT_EQ(view->getAlphaWheelPos(), 1);
    EXPECT_EQ(trimmed(0), CString("Depth"));
    EXPECT_EQ(trimmed(3), CString("2/3"));
}

TEST_F(AlphaWheelTest, TheValueKnobWritesTheSelectedControlAndRewritesOnlyLineTwo)
{
    attach();
    const CString volumeBox = text(rack::slotEditId(0));
    struct Turn {
        int position;
        float fraction;
        int id;
        const char* value;
        std::function<bool()> written;
    };
    const std::vector<Turn> turns = {
        {1, 0.75f, 101, "75.00 %", [&] { return plugIn->m_fDepth == 75.0f; }},
        {2, 0.5f, 102, "8 st", [&] { return plugIn->m_nSteps == 8; }},
        {0, 1.0f, 100, "BAND PASS", [&] { return plugIn->m_uFilter == 2u; }},
        {0, 0.5f, 100, "HIGH PASS", [&] { return plugIn->m_uFilter == 1u; }},
        {1, 0.0f, 101, "0.00 %", [&] { return plugIn->m_fDepth == 0.0f; }},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.value));
        view->stepAlphaWheel(0, t.position - view->getAlphaWheelPos());
        const std::array<CString, 4> before = lines();
        plugIn->m_changes.clear();
        // The knob reports its new value to the view, as when the user turns it.
        view->m_LCDValueKnob.setNormalizedValue(t.fraction, true, false, true);
        EXPECT_TRUE(t.written());
        EXPECT_EQ(plugIn->m_changes, std::vector<int>{t.id});
        std::array<CString, 4> after = lines();
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(after[2].Trim(), CString(t.value));
        EXPECT_EQ(after[3], before[3]);
    }
    EXPECT_EQ(plugIn->m_fVolume, 1.0f);
    EXPECT_EQ(text(rack::slotEditId(0)), volumeBox) << "the rack's slots are not refreshed";

    // A drag on the value knob: each move writes and tells the plug-in.
    view->stepAlphaWheel(0, 1 - view->getAlphaWheelPos());
    plugIn->m_changes.clear();
    drag(view->m_LCDValueKnob, {10, 10});
    EXPECT_EQ(plugIn->m_changes, (std::vector<int>{101, 101}));
    EXPECT_GT(plugIn->m_fDepth, 0.0f);
    EXPECT_EQ(line(2), CDesignerView::alphaWheelValueLine(*plugIn->m_UIControlList.getAt(1)));

    // A knob that carries no control index reports nothing the view acts on.
    plugIn->m_changes.clear();
    const float depth = plugIn->m_fDepth;
    EXPECT_EQ(view->setAlphaWheelControlValue(-1, 0.9f, true), 0);
    EXPECT_EQ(plugIn->m_fDepth, depth);
    EXPECT_TRUE(plugIn->m_changes.empty());
}

TEST_F(AlphaWheelTest, ARecalledPresetStartsTheWheelAgainAtItsFirstControl)
{
    plugIn->m_PresetNames[1] = const_cast<char*>("Deep");
    plugIn->m_UIControlList.getAt(1)->dPresetData[1] = 90.0;  // Depth
    plugIn->m_UIControlList.getAt(2)->dPresetData[1] = 1.0;   // Filter: HIGH_PASS
    attach();
    view->stepAlphaWheel(0, 2);
    ASSERT_EQ(view->getAlphaWheelPos(), 2);
    view->applyBuiltInPreset(plugIn, "Deep");
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    EXPECT_EQ(trimmed(0), CString("Filter"));
    EXPECT_EQ(trimmed(2), CString("HIGH PASS"));
    EXPECT_NEAR(view->m_LCDValueKnob.getPosition(), 0.5f, 0.01f);
    view->stepAlphaWheel(0, 1);
    EXPECT_EQ(trimmed(2), CString("90.00 %"));
}

TEST_F(AlphaWheelTest, AMIDIMoveOfTheShownControlGoesThroughTheWheelToThePlugIn)
{
    plugIn->m_bEnableMIDIControl = true;
    CUICtrl* depth = plugIn->m_UIControlList.getAt(1);
    depth->bMIDIControl = true;
    depth->uMIDIControlChannel = 0;
    depth->uMIDIControlCommand = 0xB0;
    depth->uMIDIControlName = 20;
    attach();
    view->stepAlphaWheel(0, 1);
    view->routeMIDIToControls(0, 0xB0, 20, 127);
    EXPECT_EQ(plugIn->m_fDepth, 100.0f);
    EXPECT_EQ(plugIn->m_changes, std::vector<int>{101});
    EXPECT_EQ(trimmed(2), CString("100.00 %"));
}

TEST_F(AlphaWheelTest, WithoutWheelControlsTheLCDSaysSoAndTheKnobsChangeNothing)
{
    for (int i = 0; CUICtrl* c = plugIn->m_UIControlList.getAt(i); ++i)
        c->uFluxCapControl[0] = 0;
    attach();
    EXPECT_EQ(view->countAlphaWheelControls(), 0);
    EXPECT_EQ(trimmed(3), CString("---"));
    const std::array<CString, 4> shown = lines();
    view->stepAlphaWheel(-1, 2);
    view->m_LCDValueKnob.setNormalizedValue(0.9f, true, false, true);
    EXPECT_EQ(lines(), shown);
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    EXPECT_TRUE(plugIn->m_changes.empty());
    EXPECT_EQ(plugIn->m_fDepth, 25.0f);
    EXPECT_EQ(plugIn->m_nSteps, 4);
}

TEST_F(AlphaWheelTest, TheLCDSpinIsAcceptedWithAPlugInAndChangesNothingElse)
{
    attach();
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(item(IDC_LCD_SPIN));
    ASSERT_NE(spin, nullptr);
    spin->SetRange32(0, 10);
    spin->SetPos32(5);
    const std::array<CString, 4> shown = lines();
    spin->stepBy(true);
    EXPECT_EQ(spin->GetPos32(), 6) << "the change is accepted";
    EXPECT_EQ(lines(), shown);
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    EXPECT_TRUE(plugIn->m_changes.empty());
}

TEST_F(AlphaWheelTest, TheSetUpIsMadeHiddenWithTheViewAndShowsBesideTheWheel)
{
    CAlphaWheelSetupDialog& setup = view->m_AlphaWheelSetupDlg;
    ASSERT_NE(setup.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(setup.IsWindowVisible());
    EXPECT_EQ(setup.GetParent(), nullptr);
    EXPECT_EQ(setup.m_pOwner, view);
    EXPECT_EQ(setup.m_pProject, nullptr);

    // A project with three LCD controls, shown as the set-up shows it.
    auto* project = new CDSPProject;
    const char* names[] = {"Filter", "Depth", "Steps"};
    for (UINT k = 0; k < 3; ++k) {
        CUICtrl c;
        c.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        c.uControlId = 100 + k;
        c.cControlName = const_cast<char*>(names[k]);
        c.uFluxCapControl[PROJECT_LCD_FLAG] = 1;
        c.uFluxCapControl[PROJECT_LCD_POSITION] = k;
        project->m_UIControlList.append(c);
    }
    view->setProject(project);
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    setup.m_pProject = project;
    setup.fillList();
    setup.ShowWindow(SW_SHOW);
    setup.placeBeside(&view->m_AlphaWheel);
    pumpEvents();

    CRect wheel, dialog, before;
    view->m_AlphaWheel.GetWindowRect(&wheel);
    setup.GetWindowRect(&dialog);
    EXPECT_EQ(dialog.right, wheel.left);
    EXPECT_EQ(dialog.top, wheel.top);
    EXPECT_EQ(setup.listBox()->GetCount(), 3);
    // Placing again keeps the size.
    before = dialog;
    setup.placeBeside(&view->m_AlphaWheel);
    setup.GetWindowRect(&dialog);
    EXPECT_EQ(dialog, before);

    const std::string path = screenshotFile("prototype_alpha_wheel_setup.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    CWnd* windows[] = {frame, &setup};
    ASSERT_TRUE(AfxGrabWindowsToPng(windows, 2, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    const std::string local = (std::filesystem::path(VELKARI_PROTOTYPE_TEST_DIR) / "prototype_alpha_wheel_setup.png").string();
    ASSERT_TRUE(AfxGrabWindowsToPng(windows, 2, local.c_str()));
    setup.ShowWindow(SW_HIDE);
}

}  // namespace
}  // namespace velkari::test
