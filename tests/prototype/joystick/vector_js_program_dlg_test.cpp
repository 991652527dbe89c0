// The vector joystick program dialog: a fresh table, a typed time making a
// step, a row click moving the owner's joystick, OK into the plug-in's or the
// project's program, a resize dropping unsaved edits, Clear Row and Clear
// Table before Cancel, and the close message to the owner.
#include "../../controls/controls_test_support.h"
#include "comma_locale.h"
#include "../dialogs/grid_editing.h"

#include "audio/plugin/plugin.h"
#include "platform/ui/controls/button.h"
#include "project/dsp_project.h"
#include "prototype/joystick/vector_js_program_dlg.h"
#include "resources/dialogs/vector_js_program_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

// The owner: its window records the close message, its services the steps
// shown and the stored project programs.
class CRecordingOwner : public CWnd, public CJoystickProgramOwner {
public:
    std::vector<std::array<float, 6>> steps;
    int closedMessages = 0;
    int closedGroups = 0;
    int projectStores = 0;
    void showJoystickStep(int, const float (&values)[6]) override
    {
        steps.push_back({values[0], values[1], values[2], values[3], values[4], values[5]});
    }
    void onJoystickProgramClosed(int) override { ++closedGroups; }
    void onProjectProgramStored() override { ++projectStores; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CVectorJSProgramDlg::kMsgProgramClosed)
            ++closedMessages;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class VectorJSProgramDlgTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        ASSERT_TRUE(dlg.Create(CVectorJSProgramDlg::IDD, nullptr));
    }
    void TearDown() override
    {
        dlg.DestroyWindow();
        owner.DestroyWindow();
        UiTest::TearDown();
    }
    void open(CPlugIn* pPlugIn, CDSPProject* pProject)
    {
        dlg.m_pPlugIn = pPlugIn;
        dlg.m_pProject = pProject;
        dlg.m_pOwner = &owner;
        dlg.m_pOwnerServices = &owner;
        dlg.setupGrid();
        dlg.loadTable();
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.widget()));
    }
    CString cell(int row, int column) { return dlg.m_Grid.getCellText(row, column); }
    CString stepCount()
    {
        CString text;
        dlg.GetDlgItemText(IDC_JS_STEP_COUNT, text);
        return text;
    }
    // A time typed into a row's time cell as the user types it, then Enter.
    void typeTime(int row, const char* text) { velkari::test::typeIntoTableCell(dlg.m_Grid, row, 5, text); }
    void clickRow(int row)
    {
        velkari::test::clickGridCell(dlg.m_Grid, row, 2);
    }
    float& at(float* program, int variable, int step) { return program[variable * 16 + step]; }

    CRecordingOwner owner;
    CVectorJSProgramDlg dlg;
    CPlugIn plugIn;
    CDSPProject project;
};

TEST_F(VectorJSProgramDlgTest, AFreshProgramShowsSixteenEmptyRows)
{
    open(&plugIn, nullptr);
    ASSERT_EQ(dlg.m_Grid.getRowCount(), 16);
    EXPECT_EQ(dlg.m_Grid.getColumnCount(), 8);
    for (int r = 0; r < 16; ++r) {
        CString step;
        step.Format("%d", r);
        EXPECT_EQ(cell(r, 0), step);
        for (int k : {1, 2, 3, 4, 6, 7})
            EXPECT_EQ(cell(r, k), CString("0.00")) << r << "," << k;
        EXPECT_EQ(cell(r, 5), CString("0"));
    }
    EXPECT_EQ(stepCount(), CString("0"));
    EXPECT_EQ(dlg.m_Grid.getColumnHeading(5), CString("Time to Next Step(mSec)"));
    EXPECT_EQ(dlg.m_Grid.getColumnWidthValue(6), 0);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_JS_MODE_ONE_SHOT), BST_CHECKED);
}

TEST_F(VectorJSProgramDlgTest, ATypedTimeMakesAStepExceptInRowZero)
{
    open(&plugIn, nullptr);
    typeTime(3, "500");
    EXPECT_EQ(cell(3, 5), CString("500"));
    EXPECT_EQ(stepCount(), CString("1"));
    typeTime(0, "250");
    EXPECT_EQ(stepCount(), CString("1"));
    // Only the time column takes typing.
    velkari::test::clickGridCell(dlg.m_Grid, 4, 2);
    velkari::test::typeKeys(dlg.m_Grid.widget(), "7");
    pumpEvents();
    EXPECT_EQ(dlg.m_Grid.getInPlaceEdit(), nullptr);
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 4, 3), 0.0f) << "nothing stored before OK";
}

TEST_F(VectorJSProgramDlgTest, ARowThatHoldsAStepMovesTheOwnersJoystick)
{
    at(plugIn.m_pVectorJSProgram, 0, 2) = 0.1f;
    at(plugIn.m_pVectorJSProgram, 1, 2) = 0.2f;
    at(plugIn.m_pVectorJSProgram, 2, 2) = 0.3f;
    at(plugIn.m_pVectorJSProgram, 3, 2) = 0.4f;
    at(plugIn.m_pVectorJSProgram, 4, 2) = 300.0f;
    at(plugIn.m_pVectorJSProgram, 5, 2) = 0.6f;
    at(plugIn.m_pVectorJSProgram, 6, 2) = 0.7f;
    at(plugIn.m_pVectorJSProgram, 0, 5) = 0.9f;  // levels without a time: no step
    open(&plugIn, nullptr);
    clickRow(0);  // row 0 with no level above 0
    clickRow(5);
    EXPECT_TRUE(owner.steps.empty());
    clickRow(2);
    ASSERT_EQ(owner.steps.size(), 1u);
    EXPECT_EQ(owner.steps[0], (std::array<float, 6>{0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f}));
    // Row 0 is a step when a level is above 0.
    dlg.setSelectedRowMix(0.0f, 0.0f, 0.5f, 0.0f, 0.25f, 0.75f);
    EXPECT_EQ(cell(2, 3), CString("0.50")) << "the owner's joystick writes into the selected row";
    velkari::test::screenshot(&dlg, "vector_js_program", 1);
    clickRow(0);
    EXPECT_EQ(owner.steps.size(), 1u);
    dlg.setSelectedRowMix(0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f);
    clickRow(0);
    ASSERT_EQ(owner.steps.size(), 2u);
    EXPECT_EQ(owner.steps[1][0], 0.25f);
}

TEST_F(VectorJSProgramDlgTest, OKStoresAPlugInsProgramWithoutSynchronisingOrSaving)
{
    open(&plugIn, nullptr);
    typeTime(3, "500");
    clickRow(3);
    dlg.setSelectedRowMix(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f);
    QTest::mouseClick(dlg.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 4, 3), 500.0f);
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 1, 3), 0.2f);
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 6, 3), 0.6f);
    EXPECT_EQ(at(project.m_pVectorJSProgram, 4, 3), 0.0f);
    EXPECT_EQ(owner.projectStores, 0) << "a plug-in's program: no synchronisation, no save";
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(owner.closedMessages, 1);
}

TEST_F(VectorJSProgramDlgTest, UnderACommaDecimalLocaleTheTableShowsAndReadsPoints)
{
    velkari::test::ScopedCommaLocale locale;
    ASSERT_TRUE(locale.active()) << "a comma-decimal locale is installed";
    at(plugIn.m_pVectorJSProgram, 1, 3) = 0.25f;
    at(plugIn.m_pVectorJSProgram, 4, 3) = 500.0f;
    open(&plugIn, nullptr);
    EXPECT_EQ(cell(3, 2), CString("0.25"));
    QTest::mouseClick(dlg.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 1, 3), 0.25f) << "the table read back as it was shown";
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 4, 3), 500.0f);
}

TEST_F(VectorJSProgramDlgTest, OKStoresAProjectsProgramThenTheSourceTakesItAndTheProjectIsSaved)
{
    open(nullptr, &project);
    typeTime(7, "120");
    QTest::mouseClick(dlg.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_EQ(at(project.m_pVectorJSProgram, 4, 7), 120.0f);
    EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 4, 7), 0.0f);
    EXPECT_EQ(owner.projectStores, 1);
    EXPECT_EQ(owner.closedMessages, 1);
    EXPECT_EQ(owner.closedGroups, 0);
}

TEST_F(VectorJSProgramDlgTest, AResizeDropsUnsavedEdits)
{
    open(&plugIn, nullptr);
    typeTime(4, "900");
    ASSERT_EQ(cell(4, 5), CString("900"));
    CRect before, okBefore, r;
    dlg.m_Grid.GetWindowRect(&before);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&okBefore);
    dlg.GetWindowRect(&r);
    dlg.MoveWindow(r.left, r.top, r.Width() + 120, r.Height() + 60);
    pumpEvents();
    EXPECT_EQ(cell(4, 5), CString("0"));
    ASSERT_EQ(dlg.m_Grid.getRowCount(), 16);
    CRect after, okAfter;
    dlg.m_Grid.GetWindowRect(&after);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
    EXPECT_EQ(after.Width(), before.Width() + 120) << "the grid grows with the dialog";
    EXPECT_EQ(after.Height(), before.Height() + 60);
    EXPECT_EQ(okAfter.left - okBefore.left, 120) << "OK follows the bottom-right corner";
    EXPECT_EQ(okAfter.top - okBefore.top, 60);
}

TEST_F(VectorJSProgramDlgTest, ClearRowNeedsASelectionAndClearTableThenCancelLeavesTheProgram)
{
    for (int s = 0; s < 16; ++s)
        at(plugIn.m_pVectorJSProgram, 4, s) = 100.0f;
    open(&plugIn, nullptr);
    EXPECT_EQ(stepCount(), CString("15"));
    dlg.m_Grid.clearSelection();
    QTest::mouseClick(dlg.GetDlgItem(IDC_JS_CLEAR_ROW)->widget(), Qt::LeftButton);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(cell(s, 5), CString("100"));
    clickRow(6);
    QTest::mouseClick(dlg.GetDlgItem(IDC_JS_CLEAR_ROW)->widget(), Qt::LeftButton);
    EXPECT_EQ(cell(6, 5), CString("0"));
    EXPECT_EQ(cell(6, 1), CString("0.00"));
    QTest::mouseClick(dlg.GetDlgItem(IDC_JS_CLEAR_TABLE)->widget(), Qt::LeftButton);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(cell(s, 5), CString("0"));
    QTest::mouseClick(dlg.GetDlgItem(IDCANCEL)->widget(), Qt::LeftButton);
    pumpEvents();
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(at(plugIn.m_pVectorJSProgram, 4, s), 100.0f);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(owner.closedMessages, 1);
}

}  // namespace
