// The modeless set-up windows of the rack hand what they hold to the view,
// whose synchronisation of the plug-in's source then waits for the IDE's
// save while the window's events run. Keys the user types at the window's
// grid during that wait (as a fast typist's next keys after the OK) reach
// nothing: the window takes no input from its OK on, and what the project
// stores is what the window showed at the click.
#include "build_cycle_fixture.h"

#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "prototype/joystick/vector_js_program_dlg.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"

#include "../dialogs/grid_editing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using velkari::dialogs::recordText;
using velkari::dialogs::setRecordText;

// Every cell of the grid, row by row.
std::vector<CString> cellsOf(const CGridCtrl& grid)
{
    std::vector<CString> cells;
    for (int row = 0; row < grid.getRowCount(); ++row)
        for (int column = 0; column < grid.getColumnCount(); ++column)
            cells.push_back(grid.getCellText(row, column));
    return cells;
}

class SetupHandOverTest : public BuildCycleTest {
protected:
    void SetUp() override
    {
        BuildCycleTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pEcho = openEcho();
        openIDE();
        view->m_compiler.m_dwQuestionWaitMs = 0;
        ASSERT_TRUE(view->synchronizeCode());
    }
    static void clickOK(CWnd& dialog) { dynamic_cast<CButton*>(dialog.GetDlgItem(IDOK))->Click(); }
    // A drop list that the grid opened by itself (Enter moves the focus
    // down, onto a drop-list cell) closed with Escape, as the user does.
    static void closeDropList(CGridCtrl& grid)
    {
        pumpEvents();
        CComboBox* combo = grid.getInPlaceCombo();
        if (!combo)
            return;
        const std::weak_ptr<bool> open = combo->lifeToken();
        combo->SetFocus();
        keyInFocus(Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return open.expired(); }));
        pumpEvents();
    }

    // A set-up window opened and filled in as the user does, its grid's
    // focus where the user's last entry left it (the next keys go there);
    // what a project holds of it, as text, and what that is after the OK.
    struct Setup {
        const char* what;
        std::function<CDialog*()> open;
        std::function<CGridCtrl&(CDialog&)> grid;
        std::function<std::string(const CDSPProject&)> stored;
        std::string storedAtOK;
    };
    std::vector<Setup> setups()
    {
        return {
            {"Slider Properties, the units typed last",
             [this]() -> CDialog* {
                 if (!view->openSliderSetupForSlot(5, false, -1))
                     return nullptr;
                 CSliderControlProps& dlg = *view->getSliderPropsDialog();
                 setRecordText(dlg.m_UICtrl.cControlName, "Level");
                 setRecordText(dlg.m_UICtrl.cVariableName, "m_fLevel");
                 dlg.fillGrid();
                 typeIntoGridCell(dlg.m_Grid, CSliderControlProps::kUnitsRow, "dB");
                 closeDropList(dlg.m_Grid);
                 return &dlg;
             },
             [](CDialog& d) -> CGridCtrl& { return dynamic_cast<CSliderControlProps&>(d).m_Grid; },
             [](const CDSPProject& p) {
                 const CUICtrl* pControl = p.getControlById(5);
                 return pControl ? recordText(pControl->cControlUnits).Trim().str() : std::string("(none)");
             },
             "dB"},
            {"the joystick program, a step's time typed last",
             [this]() -> CDialog* {
                 view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_JS_PROGRAM, BN_CLICKED), 0);
                 CVectorJSProgramDlg& dlg = view->getJSProgramDialog();
                 if (!dlg.IsWindowVisible())
                     return nullptr;
                 typeIntoTableCell(dlg.m_Grid, 3, 5, "321");
                 pumpEvents();
                 return &dlg;
             },
             [](CDialog& d) -> CGridCtrl& { return dynamic_cast<CVectorJSProgramDlg&>(d).m_Grid; },
             // The time of step 3: its fifth value.
             [](const CDSPProject& p) {
                 CString value;
                 value.Format("%g", static_cast<double>(p.m_pVectorJSProgram[4 * 16 + 3]));
                 return value.str();
             },
             "321"},
            {"the joystick's MIDI set-up, a controller learnt",
             [this]() -> CDialog* {
                 m_pEcho->m_JS_XCtrl.bMIDIControl = true;
                 view->openJoystickMIDISetup();
                 CJoystickMIDISetupDlg* pDlg = view->getJoystickMIDISetupDialog();
                 if (!pDlg || !pDlg->IsWindowVisible())
                     return nullptr;
                 dynamic_cast<CButton*>(pDlg->GetDlgItem(IDC_JS_LEARN_X))->Click();
                 view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0x00401BB5, 0);
                 // "Done Learning": the grid shows what was learnt.
                 dynamic_cast<CButton*>(pDlg->GetDlgItem(IDC_JS_LEARN_X))->Click();
                 pumpEvents();
                 return pDlg;
             },
             [](CDialog& d) -> CGridCtrl& { return dynamic_cast<CJoystickMIDISetupDlg&>(d).m_GridX; },
             [](const CDSPProject& p) {
                 const CUICtrl& x = p.m_JS_XCtrl;
                 CString text;
                 text.Format("channel %u, controller %u", x.uMIDIControlChannel + 1, x.uMIDIControlName);
                 return text.str();
             },
             "channel 6, controller 27"},
        };
    }

    CDSPProject* m_pEcho = nullptr;
};

TEST_F(SetupHandOverTest, KeysTypedWhileTheOKWaitsForTheIDEReachNothing)
{
    ScopedUiResponder responder;
    for (const Setup& setup : setups()) {
        SCOPED_TRACE(setup.what);
        CDialog* pDialog = setup.open();
        ASSERT_NE(pDialog, nullptr) << "the set-up window opened";
        CGridCtrl& grid = setup.grid(*pDialog);
        ASSERT_EQ(grid.getInPlaceEdit(), nullptr);
        ASSERT_EQ(grid.getInPlaceCombo(), nullptr);
        const std::vector<CString> shownAtOK = cellsOf(grid);

        // While the view waits for the IDE's save, the user types on at
        // the grid: a digit (which opens a cell's edit box), Enter, and an
        // arrow key.
        bool waited = false, editOpened = false;
        std::vector<CString> shownWhileWaiting;
        view->m_whileSynchronizing = [&] {
            waited = true;
            typeKeys(grid.widget(), "7");
            pumpEvents();
            editOpened = grid.getInPlaceEdit() != nullptr || grid.getInPlaceCombo() != nullptr;
            if (CEdit* edit = grid.getInPlaceEdit())
                QTest::keyClick(edit->widget(), Qt::Key_Return);
            QTest::keyClick(grid.widget(), Qt::Key_Return);
            QTest::keyClick(grid.widget(), Qt::Key_Down);
            pumpEvents();
            if (CComboBox* combo = grid.getInPlaceCombo())
                QTest::keyClick(combo->widget(), Qt::Key_Return);
            pumpEvents();
            shownWhileWaiting = cellsOf(grid);
        };
        clickOK(*pDialog);
        pumpEvents();
        ASSERT_TRUE(waited) << "the OK's synchronisation waited for the IDE";

        EXPECT_FALSE(editOpened) << "the window took the keys";
        EXPECT_EQ(shownWhileWaiting, shownAtOK) << "the window took the keys";
        EXPECT_FALSE(pDialog->IsWindowVisible());
        // What the window showed at the OK is stored, in the project and in
        // its file.
        EXPECT_EQ(setup.stored(*m_pEcho), setup.storedAtOK);
        CDSPProject onDisk;
        ASSERT_TRUE(onDisk.loadProjectFile(m_pEcho->m_sProjectFile));
        EXPECT_EQ(setup.stored(onDisk), setup.storedAtOK);
        EXPECT_TRUE(responder.prompts().empty()) << responder.prompts().front().text.str();
    }
}

}  // namespace
}  // namespace velkari::test
