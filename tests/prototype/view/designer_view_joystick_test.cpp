// The vector joystick on the prototype view, played with real mouse events
// on the offscreen main window: the view receives the mouse over the
// joystick (its window lets it through) and forwards it; each drag step
// reaches the plug-in with the six values in their order and rewrites the
// mix text; a click off the puck sends nothing; leaving the joystick with
// the button up ends the drag; the puck is centred on attach and detach; a
// bound MIDI controller moves the puck.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "recording_midi_plugin.h"

#include "audio/host/user_dsp_filter.h"
#include "platform/midi/short_msg.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "platform/ui/controls/button.h"
#include "controls/grid_ctrl.h"

#include <QTest>
#include <QWindow>

#include <array>
#include <vector>

namespace velkari::test {
namespace {

class DesignerViewJoystickTest : public DesignerViewTest {
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        if (HasFatalFailure())
            return;
        frame->MoveWindow(0, 0, 1560, 800);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->widget()));
        // The "Joystick" pane shows the joystick.
        QTest::mouseClick(view->m_GraphButtons[3].widget(), Qt::LeftButton);
        pumpEvents();
        ASSERT_TRUE(view->m_VectorJoystick.IsWindowVisible());
    }
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        DesignerViewTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    CRecordingMIDIPlugIn* attachPlugIn()
    {
        auto* plugIn = new CRecordingMIDIPlugIn;
        module.setPlugIn(plugIn);
        module.createControls();
        view->attachModule(&module);
        return plugIn;
    }
    // The joystick's rectangle in the view's client area.
    CRect joystickRect()
    {
        CRect r;
        view->m_VectorJoystick.GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    }
    // A point of the joystick's client area on the main window.
    QPoint onWindow(CPoint joystickPoint)
    {
        const CRect r = joystickRect();
        return view->widget()->mapTo(view->widget()->window(), QPoint(r.left + joystickPoint.x, r.top + joystickPoint.y));
    }
    QWindow* window() { return view->widget()->window()->windowHandle(); }
    void press(CPoint p) { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, onWindow(p)); }
    void release(CPoint p) { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, onWindow(p)); }
    void move(CPoint p) { QTest::mouseMove(window(), onWindow(p)); }
    CString mixText() { return text(IDC_JOYSTICK_MIX); }
    // The mix text the joystick's levels give: A, C, B, D with two decimals.
    CString mixOf(const CVectorJoystick& js)
    {
        CString expected;
        expected.Format("A:%.2f  C:%.2f  B:%.2f  D:%.2f", js.m_fAMix, js.m_fCMix, js.m_fBMix, js.m_fDMix);
        return expected;
    }
    // The levels of a puck on the centre: a quarter each (only close to it
    // when the joystick's side is odd).
    void expectCentreLevels(const CVectorJoystick& js)
    {
        for (float f : {js.m_fAMix, js.m_fBMix, js.m_fCMix, js.m_fDMix})
            EXPECT_NEAR(f, 0.25f, 0.015f);
        EXPECT_EQ(mixText(), mixOf(js));
    }

    CUserDSPFilter module;
};

TEST_F(DesignerViewJoystickTest, TheJoystickIsASquareOverItsPlaceWithThePuckOnItsCentre)
{
    CRect place;
    view->GetDlgItem(IDC_JOYSTICK_PLACEHOLDER)->GetWindowRect(&place);
    view->ScreenToClient(&place);
    const CRect r = joystickRect();
    EXPECT_EQ(r.Height(), place.Height());
    EXPECT_EQ(r.Width(), place.Height());
    EXPECT_EQ(r.top, place.top);
    EXPECT_EQ(r.left, place.left + static_cast<int>(static_cast<float>(place.Width() - place.Height()) * 0.5f));
    const CVectorJoystick& js = view->m_VectorJoystick;
    EXPECT_EQ(js.m_ptPuck, CPoint(js.m_nCenterX, js.m_nCenterY));
    expectCentreLevels(js);
    EXPECT_TRUE(view->isPointInJoystick(r.left, r.top));
    EXPECT_FALSE(view->isPointInJoystick(r.right, r.top));
    EXPECT_FALSE(view->isPointInJoystick(r.left - 1, r.top));
    // Another pane hides it: no point is on it then.
    QTest::mouseClick(view->m_GraphButtons[0].widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_FALSE(view->m_VectorJoystick.IsWindowVisible());
    EXPECT_FALSE(view->isPointInJoystick(r.left + 2, r.top + 2));
}

// The letters A, B, C and D name the diamond's corners left, top, right and
// bottom: each sits beside its corner, outside the joystick's window, which
// would cover it.
TEST_F(DesignerViewJoystickTest, TheCornerLettersSitBesideTheirCornersOutsideTheJoystick)
{
    const CRect js = joystickRect();
    const CPoint centre = js.CenterPoint();
    auto letter = [&](int id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect a = letter(IDC_JOYSTICK_CORNER_A);
    const CRect b = letter(IDC_JOYSTICK_CORNER_B);
    const CRect c = letter(IDC_JOYSTICK_CORNER_C);
    const CRect d = letter(IDC_JOYSTICK_CORNER_D);
    for (const CRect& r : {a, b, c, d}) {
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(r, js)) << r.left << "," << r.top << " under the joystick";
    }
    EXPECT_LE(a.right, js.left);
    EXPECT_TRUE(a.top <= centre.y && centre.y < a.bottom) << "A beside the left corner";
    EXPECT_LE(b.bottom, js.top);
    EXPECT_TRUE(b.left <= centre.x && centre.x < b.right) << "B above the top corner";
    EXPECT_GE(c.left, js.right);
    EXPECT_TRUE(c.top <= centre.y && centre.y < c.bottom) << "C beside the right corner";
    EXPECT_GE(d.top, js.bottom);
    EXPECT_TRUE(d.left <= centre.x && centre.x < d.right) << "D below the bottom corner";
}

TEST_F(DesignerViewJoystickTest, ADragSendsEachStepToThePlugInAndRewritesTheMixText)
{
    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    CVectorJoystick& js = view->m_VectorJoystick;
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    press(centre);
    ASSERT_TRUE(js.m_bDragging);
    EXPECT_TRUE(plugIn->m_joystick.empty()) << "the press alone sends nothing";
    const CPoint steps[] = {{centre.x - 10, centre.y - 5}, {centre.x - 20, centre.y - 10}, {centre.x + 5, centre.y + 15}};
    for (const CPoint& p : steps)
        move(p);
    ASSERT_EQ(plugIn->m_joystick.size(), std::size(steps)) << "one call per move";
    EXPECT_EQ(js.m_ptPuck, steps[2]);
    // The last call carries the joystick's six values in the order A, B, C, D, X, Y.
    const std::array<float, 6> last = plugIn->m_joystick.back();
    EXPECT_EQ(last, (std::array<float, 6>{js.m_fAMix, js.m_fBMix, js.m_fCMix, js.m_fDMix, js.m_fJoystickX,
                                          js.m_fJoystickY}));
    EXPECT_LT(js.m_fJoystickY, 0.5f) << "below the centre";
    EXPECT_GT(js.m_fJoystickX, 0.5f) << "right of the centre";
    // The first step: up and to the left.
    EXPECT_LT(plugIn->m_joystick[0][4], 0.5f);
    EXPECT_GT(plugIn->m_joystick[0][5], 0.5f);
    EXPECT_EQ(mixText(), mixOf(js));
    EXPECT_GT(js.m_fDMix, 0.3f) << "nearer the bottom";

    release(steps[2]);
    EXPECT_FALSE(js.m_bDragging);
    move(centre);
    EXPECT_EQ(plugIn->m_joystick.size(), std::size(steps)) << "moves after the release send nothing";
}

TEST_F(DesignerViewJoystickTest, AClickOffThePuckSendsNothingAndLeavingWithTheButtonUpEndsTheDrag)
{
    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    CVectorJoystick& js = view->m_VectorJoystick;
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    press(CPoint(centre.x + 15, centre.y));
    EXPECT_FALSE(js.m_bDragging);
    move(CPoint(centre.x + 20, centre.y + 3));
    release(CPoint(centre.x + 20, centre.y + 3));
    EXPECT_TRUE(plugIn->m_joystick.empty());
    EXPECT_EQ(js.m_ptPuck, centre);

    // A drag whose button-up was lost (released outside the program): the
    // view thinks the button is up, and the mouse leaving the joystick ends it.
    press(centre);
    ASSERT_TRUE(js.m_bDragging);
    view->m_bJoystickButtonDown = false;
    const CRect r = joystickRect();
    move(CPoint(r.Width() + 30, centre.y));
    EXPECT_FALSE(js.m_bDragging);
    move(CPoint(centre.x + 5, centre.y));
    EXPECT_TRUE(plugIn->m_joystick.empty());
    release(CPoint(centre.x + 5, centre.y));

    // A double click on the puck does nothing beyond its first click.
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, onWindow(centre));
    move(CPoint(centre.x + 6, centre.y));
    EXPECT_FALSE(js.m_bDragging);
    EXPECT_TRUE(plugIn->m_joystick.empty());
    EXPECT_EQ(js.m_ptPuck, centre);
}

TEST_F(DesignerViewJoystickTest, ThePuckReturnsToTheCentreOnAttachAndDetach)
{
    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    CVectorJoystick& js = view->m_VectorJoystick;
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    js.m_ptPuck = CPoint(centre.x - 12, centre.y - 12);
    view->attachModule(&module);
    EXPECT_EQ(js.m_ptPuck, centre);
    js.m_ptPuck = CPoint(centre.x - 12, centre.y - 12);
    js.updateMix();
    view->updateJoystickMixText();
    view->forgetModule();
    EXPECT_EQ(js.m_ptPuck, centre);
    expectCentreLevels(js);
    EXPECT_TRUE(plugIn->m_joystick.empty());
    // Without a plug-in a drag still moves the puck and the text.
    press(centre);
    move(CPoint(centre.x, centre.y - 10));
    release(CPoint(centre.x, centre.y - 10));
    EXPECT_EQ(js.m_ptPuck, CPoint(centre.x, centre.y - 10));
    EXPECT_GT(js.m_fBMix, 0.3f);
    EXPECT_EQ(mixText(), mixOf(js));
}

TEST_F(DesignerViewJoystickTest, BoundMIDIControllersMoveThePuckAndTellThePlugIn)
{
    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    CVectorJoystick& js = view->m_VectorJoystick;
    // The plug-in's axes: "MIDI JS X" on controller 16, "MIDI JS Y" on 17, channel 0, control change.
    plugIn->m_JS_XCtrl.bMIDIControl = true;
    plugIn->m_JS_YCtrl.bMIDIControl = true;
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(0xB0, 17, 127), 0);
    EXPECT_EQ(js.m_ptPuck, CPoint(centre.x, 8));
    ASSERT_EQ(plugIn->m_joystick.size(), 1u);
    EXPECT_EQ(plugIn->m_joystick[0][5], 1.0f);
    EXPECT_GT(plugIn->m_joystick[0][1], 0.98f) << "B at the top";
    EXPECT_EQ(mixText(), mixOf(js));
    // X from there would leave the diamond: refused, but the plug-in still hears it.
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(0xB0, 16, 127), 0);
    EXPECT_EQ(js.m_ptPuck, CPoint(centre.x, 8));
    EXPECT_EQ(plugIn->m_joystick.size(), 2u);
    // Another channel or controller moves nothing.
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(0xB1, 17, 0), 0);
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(0xB0, 18, 0), 0);
    EXPECT_EQ(plugIn->m_joystick.size(), 2u);
    // Unbound axes are left alone.
    plugIn->m_JS_YCtrl.bMIDIControl = false;
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, CShortMsg::pack(0xB0, 17, 0), 0);
    EXPECT_EQ(plugIn->m_joystick.size(), 2u);
}

TEST_F(DesignerViewJoystickTest, JSProgramEditsThePlugInsProgramAndAnUnloadClosesItAndLetsGo)
{
    CxSkinButton& button = view->m_PanelButtons[19];
    ASSERT_EQ(button.GetDlgCtrlID(), IDC_JS_PROGRAM);
    // Nothing to edit: the dialog stays away and the button does not stay lit.
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_FALSE(view->getJSProgramDialog().GetSafeHwnd() && view->getJSProgramDialog().IsWindowVisible());
    EXPECT_FALSE(button.SendMessage(BM_GETCHECK) == BST_CHECKED);

    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    plugIn->m_pVectorJSProgram[4 * 16 + 2] = 200.0f;  // step 2: time 200, levels all on A
    plugIn->m_pVectorJSProgram[0 * 16 + 2] = 1.0f;
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    pumpEvents();
    CVectorJSProgramDlg& dlg = view->getJSProgramDialog();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_pPlugIn, plugIn);
    EXPECT_EQ(dlg.m_pProject, nullptr);
    EXPECT_EQ(dlg.m_Grid.getCellText(2, 5), CString("200"));

    // A click on the step's row moves the view's joystick to the left apex.
    CVectorJoystick& js = view->m_VectorJoystick;
    dlg.m_Grid.selectRow(2);
    dlg.SendMessage(WM_GRID_CLICKED, 2, 0);
    EXPECT_EQ(js.m_fAMix, 1.0f);
    EXPECT_LT(js.m_ptPuck.x, 12) << "the puck near the left apex";
    EXPECT_EQ(text(IDC_JOYSTICK_MIX), CString("A:1.00  C:0.00  B:0.00  D:0.00"));

    // Dragging the joystick writes into the selected row.
    js.movePuckToCenter();
    const CPoint centre(js.m_nCenterX, js.m_nCenterY);
    press(centre);
    move(CPoint(centre.x + 10, centre.y + 10));
    release(CPoint(centre.x + 10, centre.y + 10));
    CString d;
    d.Format("%.2f", js.m_fDMix);
    EXPECT_EQ(dlg.m_Grid.getCellText(2, 4), d);
    grabPicture("prototype_joystick_program.png");

    // The plug-in goes: the dialog closes and keeps no pointer into it.
    view->forgetModule();
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_pPlugIn, nullptr);
    EXPECT_EQ(dlg.m_pProject, nullptr);
}

}  // namespace
}  // namespace velkari::test
