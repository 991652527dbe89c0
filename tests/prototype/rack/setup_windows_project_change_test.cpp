// The set-up windows of design mode when the project changes under them
// (File > Open, a new project, the project closed): the joystick MIDI
// set-up, the slider properties and the alpha-wheel list are hidden, stop
// learning and let go of the project, whether they were shown or hidden
// while still learning. A MIDI message, OK, "Copy Existing" and the move
// arrows afterwards touch neither the project that went (the sanitizer
// build catches any read or write of it) nor the one that came.
#include "design_mode_fixture.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "prototype/dialogs/alpha_wheel_setup_dialog.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"
#include "resources/dialogs/slider_control_props_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using velkari::dialogs::setRecordText;

// Control change 27, value 64, on channel 6 (status 0xB5).
constexpr DWORD kMIDIMessage = 0x00401BB5;

class SetupWindowsProjectChangeTest : public DesignModeTest {
protected:
    struct Change {
        const char* what;
        std::function<void()> run;
    };
    // The ways a project goes, each as its command does it.
    std::vector<Change> changes()
    {
        return {
            {"File > Open", [this] {
                 ASSERT_TRUE(view->openProjectFile(CString(projectFile.c_str()), CString(folder.c_str())));
             }},
            {"another project", [this] {
                 auto* pNew = new CDSPProject;
                 ASSERT_TRUE(pNew->loadProjectFile(CString(projectFile.c_str())));
                 view->setProject(pNew);
             }},
            {"project closed", [this] { view->releaseProject(); }},
        };
    }
    // A project open again before the next case (a closed one is reopened).
    void ensureProject()
    {
        if (!view->getProject()) {
            auto* pProject = new CDSPProject;
            ASSERT_TRUE(pProject->loadProjectFile(CString(projectFile.c_str())));
            view->setProject(pProject);
        }
        project = view->getProject();
        pumpEvents();
        view->steps.clear();
    }
    void midi() { view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, kMIDIMessage, 0); }
    static void click(CWnd& dialog, int id)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
        pumpEvents();
    }
    static CString itemText(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(SetupWindowsProjectChangeTest, TheJoystickMIDISetupLetsGoOfTheRecordsItLearnsInto)
{
    for (const Change& change : changes()) {
        for (const bool bHidden : {false, true}) {
            SCOPED_TRACE(std::string(change.what) + (bHidden ? ", hidden while learning" : ", shown"));
            ensureProject();
            project->m_JS_XCtrl.bMIDIControl = true;
            project->m_JS_YCtrl.bMIDIControl = true;
            view->openJoystickMIDISetup();
            CJoystickMIDISetupDlg* pDialog = view->getJoystickMIDISetupDialog();
            ASSERT_NE(pDialog, nullptr);
            ASSERT_EQ(pDialog->m_pMIDIControlX, &project->m_JS_XCtrl);
            click(*pDialog, IDC_JS_LEARN_X);
            ASSERT_TRUE(pDialog->m_bLearningX);
            if (bHidden)
                pDialog->ShowWindow(SW_HIDE);

            change.run();
            CDSPProject* pNow = view->getProject();
            EXPECT_FALSE(pDialog->IsWindowVisible());
            EXPECT_FALSE(pDialog->m_bLearningX);
            EXPECT_EQ(itemText(*pDialog, IDC_JS_LEARN_X), "Learn MIDI X");
            EXPECT_EQ(pDialog->m_pMIDIControlX, nullptr);
            EXPECT_EQ(pDialog->m_pMIDIControlY, nullptr);
            EXPECT_EQ(pDialog->m_pRestoreControlX, nullptr);
            EXPECT_EQ(pDialog->m_pRestoreControlY, nullptr);

            // The next MIDI message learns into nothing; OK and Cancel store nothing.
            const UINT uNameBefore = pNow ? pNow->m_JS_XCtrl.uMIDIControlName : 0;
            midi();
            if (pNow) {
                EXPECT_EQ(pNow->m_JS_XCtrl.uMIDIControlName, uNameBefore);
            }
            view->steps.clear();
            click(*pDialog, IDOK);
            click(*pDialog, IDCANCEL);
            EXPECT_TRUE(view->steps.empty()) << "nothing synchronised or saved";

            // Opened on the project now open, it works on that one.
            if (pNow) {
                view->openJoystickMIDISetup();
                EXPECT_EQ(pDialog->m_pMIDIControlX, &pNow->m_JS_XCtrl);
                pDialog->ShowWindow(SW_HIDE);
            }
        }
    }
}

TEST_F(SetupWindowsProjectChangeTest, TheSliderPropertiesForgetTheProjectAndTheirOKStoresNothing)
{
    for (const Change& change : changes()) {
        for (const bool bHidden : {false, true}) {
            SCOPED_TRACE(std::string(change.what) + (bHidden ? ", hidden while learning" : ", shown"));
            ensureProject();
            if (!project->getControlById(3))
                project->m_UIControlList.append(slider(3, "Drive", "m_fDrive", floatData, 0.0f, 10.0f, 2.0f));
            ASSERT_TRUE(view->openSliderSetupForSlot(9, false, -1));
            CSliderControlProps& dialog = *view->getSliderPropsDialog();
            dialog.m_UICtrl.bMIDIControl = true;
            dialog.fillGrid();
            setRecordText(dialog.m_UICtrl.cControlName, "Stale");
            setRecordText(dialog.m_UICtrl.cVariableName, "m_fStale");
            click(dialog, IDC_SLIDER_LEARN_MIDI);
            ASSERT_TRUE(dialog.m_bLearningMIDI);
            if (bHidden)
                dialog.ShowWindow(SW_HIDE);

            change.run();
            CDSPProject* pNow = view->getProject();
            EXPECT_FALSE(dialog.IsWindowVisible());
            EXPECT_FALSE(dialog.m_bLearningMIDI);
            EXPECT_EQ(itemText(dialog, IDC_SLIDER_LEARN_MIDI), "Learn MIDI");
            EXPECT_EQ(dialog.m_pProject, nullptr);
            const UINT uChannel = dialog.m_UICtrl.uMIDIControlChannel;
            midi();
            EXPECT_EQ(dialog.m_UICtrl.uMIDIControlChannel, uChannel) << "learning has ended";

            // "Copy Existing" offers no control of the project that went.
            auto* pCopy = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_SLIDER_COPY_EXISTING));
            ASSERT_NE(pCopy, nullptr);
            EXPECT_EQ(pCopy->GetCount(), 1) << "\"none\" only";
            pCopy->SetCurSel(0);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SLIDER_COPY_EXISTING, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(pCopy->GetSafeHwnd()));

            // OK of the old record: the project now open does not take it.
            const int nControls = pNow ? pNow->getControlCount() : 0;
            view->steps.clear();
            click(dialog, IDOK);
            EXPECT_TRUE(view->steps.empty()) << "nothing synchronised or saved";
            if (pNow) {
                EXPECT_EQ(pNow->getControlCount(), nControls);
                EXPECT_EQ(pNow->getControlById(9), nullptr);
            }
            dialog.ShowWindow(SW_HIDE);
        }
    }
}

TEST_F(SetupWindowsProjectChangeTest, TheAlphaWheelListIsEmptiedAndItsArrowsMoveNothing)
{
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.what);
        ensureProject();
        const bool bHasWheel = project->getControlById(100) != nullptr;
        for (UINT k = 0; k < 2 && !bHasWheel; ++k) {
            CUICtrl c = slider(100 + k, k == 0 ? "A" : "B", k == 0 ? "m_fA" : "m_fB", floatData, 0.0f, 1.0f, 0.0f);
            c.uFluxCapControl[0] = 1;
            c.uFluxCapControl[1] = k;
            project->m_UIControlList.append(c);
        }
        ASSERT_TRUE(view->openAlphaWheelSetup());
        CAlphaWheelSetupDialog& wheel = view->m_AlphaWheelSetupDlg;
        ASSERT_TRUE(wheel.IsWindowVisible());
        ASSERT_EQ(wheel.listBox()->GetCount(), 2);
        wheel.listBox()->SetCurSel(1);

        change.run();
        EXPECT_FALSE(wheel.IsWindowVisible());
        EXPECT_EQ(wheel.m_pProject, nullptr);
        EXPECT_EQ(wheel.listBox()->GetCount(), 0);

        // The up arrow on the emptied list moves nothing and tells no one.
        view->steps.clear();
        NMUPDOWN move = {};
        move.hdr.hwndFrom = wheel.moveArrows()->GetSafeHwnd();
        move.iDelta = 1;
        LRESULT result = 0;
        wheel.OnMoveInList(&move.hdr, &result);
        pumpEvents();
        EXPECT_TRUE(view->steps.empty()) << "no order change reaches the view";
    }
}

}  // namespace
}  // namespace velkari::test
