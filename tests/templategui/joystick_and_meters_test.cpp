// The template's vector joystick panel and its meter panel, on the template
// dialog over a test plug-in record.
#include "template_dialog_fixture.h"

#include "controls/drop_list.h"
#include "controls/led_meter.h"
#include "platform/ui/text_metrics.h"
#include "prototype/joystick/vector_joystick.h"

namespace velkari::test {
namespace {

CVectorJoystick* joystickWindow(const CGUIControlGroup* g) { return dynamic_cast<CVectorJoystick*>(g->m_pJoystick); }

class JoystickPanelTest : public TemplateDialogTest {
protected:
    UINT axis[4] = {};
    void placeJoystick(bool placed)
    {
        plugIn.m_uControlTheme[28] = placed ? 1u : 0u;
        plugIn.m_uControlTheme[26] = 10;
        plugIn.m_uControlTheme[27] = 20;
    }
};

TEST_F(JoystickPanelTest, MixTextAtTheCentreAndAfterAStoredMix)
{
    placeJoystick(true);
    open(true);
    EXPECT_EQ(textOf(joystick()->m_pMixBlurb), CString("A:0.25  C:0.25  B:0.25  D:0.25"));
    // A program step: the mix is stored as given, the text follows in
    // the order A, C, B, D.
    dialog->setJoystickMix(0, 0.5f, 0.1f, 0.3f, 0.1f, 0.7f, 0.5f);
    dialog->refreshJoystickMixText(0);
    EXPECT_EQ(textOf(joystick()->m_pMixBlurb), CString("A:0.50  C:0.30  B:0.10  D:0.10"));
    // Indices that name no group do nothing.
    for (int bad : {-1, 1, 7}) {
        dialog->setJoystickMix(bad, 0, 0, 0, 0, 0, 0);
        dialog->refreshJoystickMixText(bad);
        dialog->onJoystickProgramClosed(bad);
    }
    EXPECT_EQ(textOf(joystick()->m_pMixBlurb), CString("A:0.50  C:0.30  B:0.10  D:0.10"));
}

TEST_F(JoystickPanelTest, DropListsShowBlanksAndTakeTheVariableClampedToTheList)
{
    const struct {
        UINT value;
        int selected;
        const char* caption;
    } rows[] = {
        {0, 0, "Saw Wave"},
        {1, 1, "Pulse Width"},
        {7, 1, "Pulse Width"},  // beyond the list: its last entry
        {0xFFFFFFFFu, 1, "Pulse Width"},
    };
    for (const auto& r : rows) {
        plugIn.m_UIControlList.removeAll();
        axis[1] = r.value;
        plugIn.addList(61, "Saw_Wave,Pulse_Width", &axis[1], 100);
        placeJoystick(true);
        open(true);
        CDropButton* b = joystick()->m_pAxisDrop[1];
        ASSERT_TRUE(b && b->GetSafeHwnd());
        CDropList* list = b->getDropList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 2);
        CString item;
        list->GetText(0, item);
        EXPECT_EQ(item, CString("Saw Wave"));
        EXPECT_EQ(list->GetCurSel(), r.selected) << r.value;
        EXPECT_EQ(textOf(b), CString(r.caption)) << r.value;
        // No control 60: A keeps its creation caption and an empty list.
        EXPECT_EQ(textOf(joystick()->m_pAxisDrop[0]), CString("A Controls"));
        EXPECT_EQ(joystick()->m_pAxisDrop[0]->getDropList()->GetCount(), 0);
        EXPECT_EQ(joystick()->m_nAxisDropID[1], 2075);
    }
}

TEST_F(JoystickPanelTest, WordTwentyEightPlacesTheGroup)
{
    for (bool placed : {false, true}) {
        placeJoystick(placed);
        open(true);
        show();
        const CGUIControlGroup* g = joystick();
        EXPECT_EQ(g->m_bVisible, placed);
        for (const CWnd* w : {static_cast<const CWnd*>(g->m_pJoystick), static_cast<const CWnd*>(g->m_pMixBlurb),
                              static_cast<const CWnd*>(g->m_pProgramButton),
                              static_cast<const CWnd*>(g->m_pAxisDrop[2]),
                              static_cast<const CWnd*>(g->m_pCornerLabel[0])})
            EXPECT_EQ(shown(w), placed);
        if (placed) {
            EXPECT_EQ(g->m_nX, 10);
            EXPECT_EQ(g->m_nY, 20);
        }
    }
}

// The letters A, B, C and D name the diamond's corners left, top, right and
// bottom: each sits beside its corner and outside the joystick's window,
// which would cover it.
TEST_F(JoystickPanelTest, TheCornerLettersSitBesideTheirCornersOutsideTheJoystick)
{
    placeJoystick(true);
    open(true);
    show();
    const CGUIControlGroup* g = joystick();
    auto rectOf = [&](const CWnd* w) {
        CRect r;
        w->GetWindowRect(&r);
        dialog->ScreenToClient(&r);
        return r;
    };
    const CRect js = rectOf(g->m_pJoystick);
    const CPoint centre = js.CenterPoint();
    CRect letter[4];
    for (int k = 0; k < 4; ++k) {
        letter[k] = rectOf(g->m_pCornerLabel[k]);
        EXPECT_TRUE(shown(g->m_pCornerLabel[k])) << k;
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(letter[k], js)) << textOf(g->m_pCornerLabel[k]).GetString()
                                                          << " under the joystick";
    }
    EXPECT_LE(letter[0].right, js.left);
    EXPECT_TRUE(letter[0].top <= centre.y && centre.y < letter[0].bottom) << "A beside the left corner";
    EXPECT_LE(letter[1].bottom, js.top);
    EXPECT_TRUE(letter[1].left <= centre.x && centre.x < letter[1].right) << "B above the top corner";
    EXPECT_GE(letter[2].left, js.right);
    EXPECT_TRUE(letter[2].top <= centre.y && centre.y < letter[2].bottom) << "C beside the right corner";
    EXPECT_GE(letter[3].top, js.bottom);
    EXPECT_TRUE(letter[3].left <= centre.x && centre.x < letter[3].right) << "D below the bottom corner";
}

TEST_F(JoystickPanelTest, TheBChoiceWritesNothingInDesignModeAndTheVariableOverThePlugIn)
{
    plugIn.addList(61, "One,Two,Three", &axis[1], 100);
    placeJoystick(true);
    open(true);
    EXPECT_FALSE(dialog->onJoystickAxisChoice(2075, 2));
    EXPECT_EQ(axis[1], 0u);
    EXPECT_TRUE(plugIn.changes.empty());
    open(false);
    EXPECT_TRUE(dialog->onJoystickAxisChoice(2075, 2));
    EXPECT_EQ(axis[1], 2u);
    ASSERT_EQ(plugIn.changes.size(), 1u);
    EXPECT_EQ(plugIn.changes[0], 61);
    // Not an axis button, or no choice: nothing.
    EXPECT_FALSE(dialog->onJoystickAxisChoice(2078, 1));
    EXPECT_FALSE(dialog->onJoystickAxisChoice(2075, -1));
    EXPECT_EQ(axis[1], 2u);
}

TEST_F(JoystickPanelTest, TheProgramButtonLatchesWhileTheDialogIsOpen)
{
    placeJoystick(true);
    open(true);
    show();
    CxSkinButton* button = joystick()->m_pProgramButton;
    // A click flips the latch and opens the program dialog.
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    dialog->onSkinButtonClicked(button);
    EXPECT_TRUE(button->m_bToggleOn);
    CTemplateJoystickParts* parts = dynamic_cast<CTemplateJoystickParts*>(dialog->m_pJoystickParts);
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(parts->isProgramDialogVisible());
    // A second click while it is open: the button stays pressed.
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_FALSE(button->m_bToggleOn);
    dialog->onSkinButtonClicked(button);
    EXPECT_TRUE(button->m_bToggleOn);
    // The dialog closing releases it.
    parts->programDialog().ShowWindow(SW_HIDE);
    parts->onJoystickProgramClosed(0);
    EXPECT_FALSE(button->m_bToggleOn);
}

TEST_F(JoystickPanelTest, MidiMovesThePuckAndTheMixIsReadBack)
{
    placeJoystick(true);
    open(false);
    float mix[6] = {};
    ASSERT_EQ(dialog->getJoystickMix(&mix[0], &mix[1], &mix[2], &mix[3], &mix[4], &mix[5]), 1);
    EXPECT_NEAR(mix[0], 0.25f, 0.02f);
    CVectorJoystick* js = joystickWindow(joystick());
    const CPoint centre = js->m_ptPuck;
    // Y upwards: 127 puts the puck at the top.
    dialog->setJoystickMidiY(127);
    EXPECT_LT(js->m_ptPuck.y, centre.y);
    EXPECT_EQ(js->m_ptPuck.x, centre.x);
    EXPECT_GT(js->m_fBMix, 0.9f);
    EXPECT_EQ(textOf(joystick()->m_pMixBlurb), js->mixText());
    open(false);
    js = joystickWindow(joystick());
    dialog->setJoystickMidiX(127);
    EXPECT_GT(js->m_ptPuck.x, centre.x);
    EXPECT_GT(js->m_fCMix, 0.9f);
    EXPECT_EQ(textOf(joystick()->m_pMixBlurb), js->mixText());
    ASSERT_EQ(dialog->getJoystickMix(&mix[0], &mix[1], &mix[2], &mix[3], &mix[4], &mix[5]), 1);
    EXPECT_FLOAT_EQ(mix[0], js->m_fAMix);
    EXPECT_FLOAT_EQ(mix[5], js->m_fJoystickY);
    // Values outside 0..127 are taken as the nearest end.
    dialog->setJoystickMidiX(5000);
    const int right = js->m_ptPuck.x;
    dialog->setJoystickMidiX(127);
    EXPECT_EQ(js->m_ptPuck.x, right);
    // Without a joystick group nothing is copied.
    CTestServices bare;
    float untouched = -1.0f;
    EXPECT_EQ(bare.getJoystickMix(&untouched, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(untouched, -1.0f);
}

// ---------------------------------------------------------------------------
// Meters

class MeterPanelTest : public TemplateDialogTest {
protected:
    float levels[10] = {};
    CUICtrl* addMeter(int slot, const char* name, bool shownInTemplate, UINT height = 0)
    {
        CUICtrl* c = plugIn.addControl(50 + static_cast<UINT>(slot), -1, -1, 103);
        c->m_pCurrentMeterValue = &levels[slot];
        c->uDetectorMode = 3;
        c->uControlTheme[22] = shownInTemplate ? 1u : 0u;
        c->uControlTheme[21] = height;
        c->uControlTheme[23] = static_cast<UINT>(100 + 30 * slot);
        c->uControlTheme[24] = 40;
        CCountingPlugIn::setName(c, name);
        return c;
    }
};

TEST_F(MeterPanelTest, LabelsNumberTheUnboundMetersAndNameTheBoundOnes)
{
    addMeter(1, "Out", true, 0);
    addMeter(3, "Hidden", false, 16);
    open(true);
    const char* expected[5] = {"0", "Out", "1", "Hidden", "2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(textOf(meter(i)->m_pMeterLabel), CString(expected[i])) << i;
    EXPECT_TRUE(meter(1)->m_bVisible);
    EXPECT_FALSE(meter(3)->m_bVisible);
    EXPECT_FALSE(meter(0)->m_bVisible);
    // Height 0: the group's own; a height of its own otherwise.
    CTransparentStatic ref;
    ref.setFontHeight(meter(1)->m_nFontHeight);
    EXPECT_EQ(meter(1)->m_pMeterLabel->labelFont().lfHeight, ref.labelFont().lfHeight);
    ref.setFontHeight(16);
    EXPECT_EQ(meter(3)->m_pMeterLabel->labelFont().lfHeight, ref.labelFont().lfHeight);
}

// A plug-in's layout word may hold any height: the label takes at most what
// a screen shows.
TEST_F(MeterPanelTest, ALabelHeightBeyondAScreenIsHeldAtTheLargest)
{
    addMeter(1, "Huge", true, 40000);
    addMeter(2, "Beyond int", true, 0x80000000u);
    open(true);
    EXPECT_EQ(meter(1)->m_pMeterLabel->labelFont().lfHeight, kLargestLabelHeight);
    EXPECT_EQ(meter(2)->m_pMeterLabel->labelFont().lfHeight, kLargestLabelHeight);
}

TEST_F(MeterPanelTest, TheTimerReadsTheLevelAndALevelAboveOneIsAFullMeter)
{
    addMeter(0, "Level", true);
    open(true);
    show();
    const struct {
        float level;
        float shown;
    } rows[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {3.7f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& r : rows) {
        levels[0] = r.level;
        dialog->SendMessage(WM_TIMER, CLCDGUILeftJOneByOneFourtyKnobs::kMeterTimer, 0);
        EXPECT_FLOAT_EQ(meter(0)->m_pMeter->getLevel(), r.shown) << r.level;
    }
}

TEST_F(MeterPanelTest, HitTestsFindVisibleMetersAndLabelsOnly)
{
    addMeter(0, "Shown", true);
    addMeter(1, "Hidden", false);
    plugIn.setLabel(0, "First");
    plugIn.m_uLabelCX[0] = 300;
    plugIn.m_uLabelCY[0] = 300;
    plugIn.setLabel(1, "Second");
    plugIn.m_uLabelCX[1] = 305;
    plugIn.m_uLabelCY[1] = 302;
    open(true);
    const CRect shownRect = *meter(0)->m_pMeterRect;
    const CRect hiddenRect = *meter(1)->m_pMeterRect;
    int index = 5;
    EXPECT_TRUE(dialog->hitTestMeter(shownRect.CenterPoint().x, shownRect.CenterPoint().y, &index));
    EXPECT_EQ(index, 0);
    index = 5;
    EXPECT_FALSE(dialog->hitTestMeter(hiddenRect.CenterPoint().x, hiddenRect.CenterPoint().y, &index));
    EXPECT_EQ(index, -1);
    // Overlapping labels: the earlier one.
    EXPECT_TRUE(dialog->hitTestTextLabel(308, 305, &index));
    EXPECT_EQ(index, 0);
    // The reserved last label group is never found, even under the point.
    CGUIControlGroup* last = dialog->m_TextLabels.getAt(63);
    last->m_bVisible = true;
    last->m_pLabel->SetWindowPos(nullptr, 10, 360, 50, 20, SWP_NOZORDER);
    last->m_pLabel->ShowWindow(SW_SHOW);
    EXPECT_FALSE(dialog->hitTestTextLabel(20, 365, &index));
    EXPECT_EQ(index, -1);
}

}  // namespace
}  // namespace velkari::test
