// The prototype panel around the rack: form 171's labels with their ids at
// their places (the joystick's letters, the gain sliders' dB marks), the LCD
// knobs' pictures, what start-up shows and hides, and the status window and
// the side-chain dialog opened from their menu items and tool-bar buttons,
// with a picture of the status window.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/ui/menu.h"
#include "platform/ui/window_grab.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "../../app/quovin_app_test_support.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace velkari::test {
namespace {

const DialogItemTemplate* formItem(int id)
{
    for (const DialogItemTemplate& item : kDesignerViewItems)
        if (item.id == id)
            return &item;
    return nullptr;
}

// The 43 panel labels in the order the view binds them, with their texts
// ("" where the text is the view's: the mix text and the sample rate).
struct PanelLabel {
    int id;
    const char* text;
};
const PanelLabel kPanelLabels[] = {
    {1494, "Sample Rate"}, {1363, "Vector Joystick"}, {1474, ""},
    {1466, "A"}, {1467, "B"}, {1464, "C"}, {1465, "D"}, {1468, "A"}, {1469, "B"}, {1470, "C"}, {1471, "D"},
    {1425, "1"}, {1426, "2"}, {1427, "3"}, {1428, "4"}, {1429, "5"}, {1430, "6"}, {1431, "7"}, {1432, "8"},
    {1435, "9"}, {1436, "10"}, {1441, "L"}, {1442, "R"}, {1443, "L"}, {1444, "R"},
    {1445, "Input/Send (dB)"}, {1446, "Output/Return (dB)"}, {1447, "FX Routing"},
    {1440, "+12 --"}, {1448, "-60 --"}, {1449, "+12 --"}, {1450, "-60 --"}, {1452, "0 --"}, {1453, "0 --"},
    {1454, "-12 --"}, {1455, "-12 --"}, {1457, "-24 --"}, {1458, "-36 --"}, {1459, "-48 --"}, {1460, "-24 --"},
    {1461, "-36 --"}, {1462, "-48 --"}, {1490, "CPU"},
};

TEST(DesignerViewPanel, FormHoldsTheFortyThreePanelLabelsWithTheirTexts)
{
    for (const PanelLabel& label : kPanelLabels) {
        const DialogItemTemplate* item = formItem(label.id);
        ASSERT_NE(item, nullptr) << label.id;
        EXPECT_STREQ(item->className, "STATIC") << label.id;
        if (*label.text) {
            EXPECT_STREQ(item->text, label.text) << label.id;
        }
    }
}

TEST(DesignerViewPanel, TheJoystickLettersStandRoundItsDiamondAndBesideItsLists)
{
    const DialogItemTemplate& place = *formItem(IDC_JOYSTICK_PLACEHOLDER);
    const int midX = place.x + place.cx / 2;
    const int midY = place.y + place.cy / 2;
    auto centreX = [](const DialogItemTemplate& i) { return i.x + i.cx / 2; };
    auto centreY = [](const DialogItemTemplate& i) { return i.y + i.cy / 2; };
    const DialogItemTemplate& a = *formItem(IDC_JOYSTICK_CORNER_A);
    const DialogItemTemplate& b = *formItem(IDC_JOYSTICK_CORNER_B);
    const DialogItemTemplate& c = *formItem(IDC_JOYSTICK_CORNER_C);
    const DialogItemTemplate& d = *formItem(IDC_JOYSTICK_CORNER_D);
    // A left, B above, C right, D below, each level with the diamond's apex.
    EXPECT_LE(a.x + a.cx, place.x);
    EXPECT_NEAR(centreY(a), midY, 1);
    EXPECT_LE(b.y + b.cy, place.y);
    EXPECT_NEAR(centreX(b), midX, 1);
    EXPECT_GE(c.x, place.x + place.cx);
    EXPECT_NEAR(centreY(c), midY, 1);
    EXPECT_GE(d.y, place.y + place.cy);
    EXPECT_NEAR(centreX(d), midX, 1);
    // The list letters: left of their list A-D, at its height.
    const int letters[4] = {IDC_JOYSTICK_LIST_A_LETTER, IDC_JOYSTICK_LIST_B_LETTER, IDC_JOYSTICK_LIST_C_LETTER,
                            IDC_JOYSTICK_LIST_D_LETTER};
    for (int k = 0; k < 4; ++k) {
        const DialogItemTemplate& letter = *formItem(letters[k]);
        const DialogItemTemplate& list = *formItem(velkari::rack::kJoystickListComboIds[k]);
        EXPECT_LE(letter.x + letter.cx, list.x) << k;
        EXPECT_NEAR(centreY(letter), list.y + 6, 1) << k;
        // All of them are the joystick's: hidden until its pane is chosen.
        EXPECT_TRUE(letter.hidden) << k;
    }
    for (const DialogItemTemplate* corner : {&a, &b, &c, &d})
        EXPECT_TRUE(corner->hidden);
}

TEST(DesignerViewPanel, TheDBMarksStandLeftOfEachGainSliderLevelWithTheirGain)
{
    struct Scale {
        int slider;
        const int* marks;
    };
    for (const Scale& scale : {Scale{IDC_INPUT_GAIN, kInputGainScaleIds}, Scale{IDC_OUTPUT_GAIN, kOutputGainScaleIds}}) {
        const DialogItemTemplate& slider = *formItem(scale.slider);
        int previousCentre = -1;
        for (int k = 0; k < 7; ++k) {
            const DialogItemTemplate& mark = *formItem(scale.marks[k]);
            SCOPED_TRACE(mark.id);
            EXPECT_STREQ(mark.text, kGainScaleTexts[k]);
            EXPECT_FALSE(mark.hidden);
            EXPECT_EQ(mark.x + mark.cx, slider.x) << "the dashes end at the slider";
            EXPECT_EQ(mark.style & 0x1F, static_cast<DWORD>(SS_RIGHT));
            // Level with the thumb's centre at that gain: +12 dB 4 units below
            // the top, -60 dB 4 above the bottom, evenly in between.
            const int centre = mark.y + mark.cy / 2;
            const double gain = 12.0 - 12.0 * k;
            const double expected = slider.y + 4 + (12.0 - gain) / 72.0 * (slider.cy - 8);
            EXPECT_NEAR(centre, expected, 1.0);
            EXPECT_GT(centre, previousCentre);
            previousCentre = centre;
        }
    }
}

TEST_F(DesignerViewTest, TheViewBindsThePanelLabelsInOrderAndPlacesThemOnTheForm)
{
    ASSERT_EQ(std::size(view->m_PanelLabels), std::size(kPanelLabels));
    for (size_t i = 0; i < std::size(kPanelLabels); ++i) {
        EXPECT_EQ(view->m_PanelLabels[i].GetDlgCtrlID(), kPanelLabels[i].id) << i;
        EXPECT_EQ(view->GetDlgItem(kPanelLabels[i].id), &view->m_PanelLabels[i]) << kPanelLabels[i].id;
    }
    // The live windows keep the form's places: the +12 dB mark sits left of
    // the input slider, the -60 dB mark below it.
    auto rectOf = [&](int id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect slider = rectOf(IDC_INPUT_GAIN);
    const CRect top = rectOf(1440);
    const CRect bottom = rectOf(1448);
    EXPECT_NEAR(top.right, slider.left, 1);
    EXPECT_GT(bottom.top, top.bottom);
    EXPECT_GE(top.top, slider.top - 1);
    EXPECT_LE(bottom.bottom, slider.bottom + 1);
    EXPECT_EQ(windowText(*view->GetDlgItem(1462)), CString("-48 --"));
}

TEST_F(DesignerViewTest, StartUpGivesTheLCDKnobsTheirPicturesAndHidesTheJoystickControls)
{
    // Both knobs take the size of their body (64 x 64); the faces (58 and 46
    // pixels) sit in the middle of it.
    for (cqzVMRotaryFaderCtrl* knob : {&view->m_AlphaWheel, &view->m_LCDValueKnob}) {
        CRect r;
        knob->GetClientRect(&r);
        EXPECT_EQ(r.Size(), CSize(64, 64));
        EXPECT_EQ(knob->getCentre(), CPoint(32, 32));
    }
    EXPECT_EQ(view->m_AlphaWheel.getRingOffset(), CPoint(3, 3));
    EXPECT_EQ(view->m_LCDValueKnob.getRingOffset(), CPoint(9, 9));
    // The dots run at the radius of the skin's faces (the theme's first entries).
    EXPECT_EQ(view->m_AlphaWheel.getRadius(), skinKnobDotRadius(skinImageId(SkinImageList::RackKnobFace, 0)));
    EXPECT_EQ(view->m_LCDValueKnob.getRadius(), skinKnobDotRadius(skinImageId(SkinImageList::MediumKnobFace, 0)));
    EXPECT_TRUE(view->m_AlphaWheel.isFullCircle());
    EXPECT_FALSE(view->m_LCDValueKnob.isFullCircle());

    // "Show GUI" is hidden but enabled.
    EXPECT_FALSE(visible(IDC_SHOW_GUI));
    EXPECT_TRUE(view->GetDlgItem(IDC_SHOW_GUI)->IsWindowEnabled());
    // The joystick's controls wait for the "Joystick" pane.
    const int joystick[] = {IDC_JOYSTICK_PLACEHOLDER, IDC_VECTOR_JOYSTICK_LABEL, IDC_JOYSTICK_MIX,
                            IDC_JOYSTICK_CORNER_A, IDC_JOYSTICK_CORNER_D, IDC_JOYSTICK_LIST_C_LETTER, IDC_JS_PROGRAM,
                            velkari::rack::kJoystickListComboIds[0]};
    for (int id : joystick)
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_TRUE(visible(IDC_GRAPH_PLACEHOLDER));
    QTest::mouseClick(view->m_GraphButtons[3].widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_EQ(view->getGraphPaneMode(), 3);
    for (int id : joystick)
        EXPECT_TRUE(visible(id)) << id;
    EXPECT_FALSE(visible(IDC_GRAPH_PLACEHOLDER));
    QTest::mouseClick(view->m_GraphButtons[0].widget(), Qt::LeftButton);
    pumpEvents();
    for (int id : joystick)
        EXPECT_FALSE(visible(id)) << id;

    // The track pad: a square as high as its place, in the middle of it.
    ASSERT_TRUE(view->m_TrackPad.GetSafeHwnd());
    CRect pad, place;
    view->m_TrackPad.GetWindowRect(&pad);
    view->GetDlgItem(IDC_TRACK_PAD_PLACEHOLDER)->GetWindowRect(&place);
    EXPECT_EQ(pad.Height(), place.Height());
    EXPECT_EQ(pad.Width(), pad.Height());
    EXPECT_EQ(pad.top, place.top);
    EXPECT_NEAR(pad.CenterPoint().x, place.CenterPoint().x, 1);
}

class PanelWindowsTest : public DesignerViewTest {
protected:
    CMenu* viewMenu() { return frame->GetMenu()->GetSubMenu(5); }
    // The user's click on the View menu's item with this command.
    void chooseViewItem(UINT id)
    {
        for (int i = 0; i < viewMenu()->GetMenuItemCount(); ++i) {
            if (viewMenu()->GetMenuItemID(i) != id)
                continue;
            ASSERT_TRUE(menuEnabled(id)) << id;
            chooseMenuItem(viewMenu(), i);
            return;
        }
        FAIL() << "no item " << id;
    }
    // The user's click on the tool bar's button with this command.
    void clickToolBarButton(UINT id)
    {
        CToolBar& bar = frame->getToolBar();
        const int index = bar.CommandToIndex(id);
        ASSERT_GE(index, 0) << id;
        CRect r;
        bar.GetItemRect(index, &r);
        QWidget* button = bar.widget()->childAt(r.CenterPoint().x, r.CenterPoint().y);
        ASSERT_NE(button, nullptr) << id;
        const QPoint at = button->mapFrom(bar.widget(), QPoint(r.CenterPoint().x, r.CenterPoint().y));
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    bool menuChecked(UINT id)
    {
        frame->UpdateMenuItems(viewMenu());
        return (viewMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    bool menuEnabled(UINT id)
    {
        frame->UpdateMenuItems(viewMenu());
        return (viewMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
};

TEST_F(PanelWindowsTest, TheStatusWindowOpensFromItsMenuItemAndItsToolBarButton)
{
    CStatusWindowDlg& status = view->getStatusWindow();
    ASSERT_FALSE(status.IsWindowVisible());
    EXPECT_TRUE(menuEnabled(CQuovinDoc::kCmdStatusWindow));
    EXPECT_FALSE(menuChecked(CQuovinDoc::kCmdStatusWindow));

    chooseViewItem(CQuovinDoc::kCmdStatusWindow);
    ASSERT_TRUE(pumpUntil([&] { return status.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(menuChecked(CQuovinDoc::kCmdStatusWindow));
    // Shown already but behind another window (here the main window; after
    // a build, the IDE's): the menu item brings it to the front.
    frame->SetForegroundWindow();
    ASSERT_TRUE(pumpUntil([&] { return CWnd::GetForegroundWindow() == frame; }));
    chooseViewItem(CQuovinDoc::kCmdStatusWindow);
    EXPECT_TRUE(pumpUntil([&] { return CWnd::GetForegroundWindow() == &status; }));

    // A line the engine writes shows up in it.
    view->addStatusText("Entering Processing Loop");
    status.MoveWindow(40, 40, 396, 437);
    pumpEvents();
    const std::string shot = screenshotFile("status_window.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&status, shot.c_str()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    status.ShowWindow(SW_HIDE);
    EXPECT_FALSE(menuChecked(CQuovinDoc::kCmdStatusWindow));
    frame->OnIdleUpdateCmdUI();
    clickToolBarButton(CQuovinDoc::kCmdStatusWindow);
    EXPECT_TRUE(pumpUntil([&] { return status.IsWindowVisible() != FALSE; }));
    EXPECT_NE(status.getLogText().Find("Init Oscillator Controls"), -1);
    EXPECT_NE(status.getLogText().Find("Entering Processing Loop"), -1);
}

TEST_F(PanelWindowsTest, TheSidechainDialogOpensFromItsMenuItemAndItsToolBarButton)
{
    SidechainInputDlg& sidechain = view->getSidechainDialog();
    ASSERT_FALSE(sidechain.IsWindowVisible());
    doc->m_strSidechainFile = "/audio/kick loop.wav";
    doc->m_Engine.m_nSidechainLoop = 1;
    EXPECT_TRUE(menuEnabled(CQuovinDoc::kCmdSidechainControl));
    EXPECT_FALSE(menuChecked(CQuovinDoc::kCmdSidechainControl));

    chooseViewItem(CQuovinDoc::kCmdSidechainControl);
    ASSERT_TRUE(pumpUntil([&] { return sidechain.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(menuChecked(CQuovinDoc::kCmdSidechainControl));
    EXPECT_EQ(sidechain.m_sSidechainFileName, CString("kick loop.wav"));
    EXPECT_EQ(sidechain.m_nLoopMode, 1);

    sidechain.ShowWindow(SW_HIDE);
    frame->OnIdleUpdateCmdUI();
    clickToolBarButton(CQuovinDoc::kCmdSidechainControl);
    EXPECT_TRUE(pumpUntil([&] { return sidechain.IsWindowVisible() != FALSE; }));
}

}  // namespace
}  // namespace velkari::test
