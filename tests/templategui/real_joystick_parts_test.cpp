// The template GUI with the real joystick parts: its joystick group gets a
// vector joystick that the group places like any window, the program dialog
// is made hidden for the template GUI, a step shown moves the group's
// joystick and rewrites its mix text, closing puts "JS Program" out, and
// destroying the groups lets the dialog and the plug-in go.
#include "template_test_support.h"

#include "controls/skin_button.h"
#include "prototype/joystick/vector_joystick.h"
#include "templategui/vector_joystick_parts.h"

namespace {

using namespace velkari::test;

class RealJoystickPartsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.makeWithItems());
        ASSERT_TRUE(form.make());
        services = std::make_unique<CTestServices>(&parts);
        joystick = dynamic_cast<CVectorJoystick*>(services->joystick()->m_pJoystick);
        ASSERT_NE(joystick, nullptr) << "the group's joystick is a vector joystick";
        // The joystick panel makes the window as the prototype view does: a "STATIC" child.
        ASSERT_TRUE(joystick->Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(420, 170, 540, 290), &panel, 1200));
        joystick->recalcCenter();
        services->bind(&panel);
        services->initFromProject(&plugIn, &panel, &form, 0);
        pumpEvents();
    }
    void TearDown() override
    {
        services.reset();
        UiTest::TearDown();
    }

    CTemplatePanel panel;
    CRecordingForm form;
    CTemplateJoystickParts parts;
    CTestPlugIn plugIn;
    std::unique_ptr<CTestServices> services;
    CVectorJoystick* joystick = nullptr;
};

TEST_F(RealJoystickPartsTest, TheProgramDialogIsMadeHiddenForTheTemplateGUIAndItsPlugIn)
{
    CVectorJSProgramDlg& dlg = parts.programDialog();
    ASSERT_NE(dlg.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.m_bTemplateOwner);
    EXPECT_EQ(dlg.m_pPlugIn, &plugIn);
    EXPECT_EQ(dlg.m_pProject, nullptr);
    EXPECT_EQ(dlg.m_pOwner, &panel);
    EXPECT_EQ(dlg.programArray(), plugIn.m_pVectorJSProgram);
}

TEST_F(RealJoystickPartsTest, AStepMovesTheGroupsJoystickAndItsMixTextAndClosingPutsTheButtonOut)
{
    CVectorJSProgramDlg& dlg = parts.programDialog();
    plugIn.m_pVectorJSProgram[1 * 16 + 3] = 1.0f;    // step 3: all on B
    plugIn.m_pVectorJSProgram[4 * 16 + 3] = 250.0f;  // glide 250 ms
    dlg.m_nJoystickGroup = 0;
    dlg.setupGrid();
    dlg.loadTable();
    dlg.ShowWindow(SW_SHOW);
    dlg.m_Grid.selectRow(3);
    dlg.SendMessage(WM_GRID_CLICKED, 3, 0);
    EXPECT_EQ(joystick->m_fBMix, 1.0f);
    EXPECT_LT(joystick->m_ptPuck.y, 15) << "the puck near the top apex";
    EXPECT_EQ(textOf(services->joystick()->m_pMixBlurb), CString("A:0.00  C:0.00  B:1.00  D:0.00"));

    CxSkinButton* button = services->joystick()->m_pProgramButton;
    button->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    dlg.OnCancel();
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_NE(button->SendMessage(BM_GETCHECK), BST_CHECKED);
}

TEST_F(RealJoystickPartsTest, TheGroupPlacesTheRealJoystickAndDestroyingTheGroupsLetsTheDialogGo)
{
    const CRect before = rectIn(joystick, &panel);
    services->joystick()->moveJoystickGroup(10, 100, &panel, false);
    const CRect after = rectIn(joystick, &panel);
    EXPECT_EQ(after.Size(), before.Size());
    EXPECT_NE(after.TopLeft(), before.TopLeft());
    services->destroyGroups();
    EXPECT_EQ(parts.programDialog().GetSafeHwnd(), nullptr);
    EXPECT_EQ(parts.programDialog().m_pPlugIn, nullptr);
}

}  // namespace
