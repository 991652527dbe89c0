// The set-up windows of design mode when the project changes under them
// (File > Open, a new project, the project closed): the joystick MIDI
// set-up, the slider properties and the alpha-wheel list are hidden, stop
// learning and let go of the project, whether they were shown or hidden
// while still learning; one that showed with what the user set in it is
// said to have closed, nothing of it stored. A MIDI message, OK, "Copy
// Existing" and the move arrows afterwards touch neither the project that
// went (the sanitizer build catches any read or write of it) nor the one
// that came.
#include "design_mode_fixture.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "prototype/dialogs/alpha_wheel_setup_dialog.h"
#include "prototype/dialogs/button_props_dialog.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/led_meter_props_dlg.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "resources/dialogs/assignable_button_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"
#include "resources/dialogs/slider_control_props_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    static CString itemText(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // The project goes: a set-up window that showed is said to have closed
    // with it, what it held not stored, in the status window at once and
    // in a message box once the change is over; a hidden one is not.
    void changeAndExpectTold(const Change& change, CWnd& dialog, bool bShown)
    {
        CString title;
        dialog.GetWindowText(title);
        const std::string told = CDesignerView::setupWindowsClosedText({title}, kProjectName).str();
        const std::string logBefore = view->getStatusWindow().getLogText().str();
        prompts->clear();
        change.run();
        pumpEvents();
        const std::vector<std::string> texts = promptTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), told), bShown ? 1 : 0) << told;
        const std::string log = view->getStatusWindow().getLogText().str();
        EXPECT_EQ(log.find(told, std::min(logBefore.size(), log.size())) != std::string::npos, bShown) << log;
        prompts->clear();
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

            changeAndExpectTold(change, *pDialog, !bHidden);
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
            prompts->clear();
            click(*pDialog, IDOK);
            EXPECT_EQ(promptTexts(), std::vector<std::string>{CDesignerView::kSetupProjectGoneText})
                << "the OK that goes nowhere says so";
            prompts->clear();
            click(*pDialog, IDCANCEL);
            EXPECT_TRUE(prompts->prompts().empty());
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

            changeAndExpectTold(change, dialog, !bHidden);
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
            prompts->clear();
            click(dialog, IDOK);
            EXPECT_TRUE(view->steps.empty()) << "nothing synchronised or saved";
            EXPECT_EQ(promptTexts(), std::vector<std::string>{CDesignerView::kSetupProjectGoneText})
                << "the OK that goes nowhere says so";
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

        // The list holds nothing unstored (its moves are stored as made):
        // it closes without a word.
        changeAndExpectTold(change, wheel, false);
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

// The modal set-ups (a bank, a joystick list, a meter, the assignable
// buttons) opened while an Open Project waits for the IDE to close: the
// other project comes while the dialog is open. Its OK stores the record in no project (the new one
// least of all), synchronises and saves nothing, and says so.
TEST_F(SetupWindowsProjectChangeTest, AModalSetupWhoseProjectGoesWhileItIsOpenStoresNothingAndSaysSo)
{
    struct Setup {
        const char* what;
        UINT id;
        std::function<bool()> open;
        std::function<void(CDialog&)> fill;
    };
    const Setup setups[] = {
        {"a radio bank", 43, [this] { return view->openButtonSetup(43); },
         [](CDialog& d) {
             auto& b = dynamic_cast<CButtonPropsDialog&>(d);
             setRecordText(b.m_UICtrl.cControlName, "Filter");
             setRecordText(b.m_UICtrl.cVariableName, "m_uFilter");
             b.SetDlgItemText(IDC_ENUM_LIST_EDIT, "LPF,HPF,BPF");
         }},
        {"a joystick list", 61, [this] { return view->openComboSetup(61, "B", true); },
         [](CDialog& d) {
             auto& c = dynamic_cast<CComboPropsDialog&>(d);
             setRecordText(c.m_UICtrl.cVariableName, "m_uVoice");
             c.SetDlgItemText(IDC_ENUM_LIST_EDIT, "SAW,SQUARE");
         }},
        {"a meter", 52, [this] { return view->openMeterSetup(52); },
         [](CDialog& d) {
             setRecordText(dynamic_cast<CLEDMeterPropsDlg&>(d).m_UICtrl.cMeterVariableName, "m_fOutLevel");
         }},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.what);
        ensureProject();
        CDSPProject* pNew = nullptr;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            pNew = new CDSPProject;
            ASSERT_TRUE(pNew->loadProjectFile(CString(projectFile.c_str())));
            view->setProject(pNew);
            setup.fill(d);
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        view->steps.clear();
        prompts->clear();
        EXPECT_FALSE(setup.open());
        ASSERT_EQ(view->getProject(), pNew);
        EXPECT_EQ(pNew->getControlById(static_cast<int>(setup.id)), nullptr) << "not stored in the new project";
        EXPECT_TRUE(view->steps.empty()) << "nothing synchronised or saved";
        EXPECT_EQ(promptTexts(), std::vector<std::string>{CDesignerView::kSetupProjectGoneText});
        EXPECT_EQ(projectOnDisk()->getControlById(static_cast<int>(setup.id)), nullptr);
    }

    // The assignable buttons' names the same way: the project that went
    // is not written into (the sanitizer build catches it) and the new one
    // does not take them.
    SCOPED_TRACE("the assignable buttons");
    ensureProject();
    CDSPProject* pNew = nullptr;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        pNew = new CDSPProject;
        ASSERT_TRUE(pNew->loadProjectFile(CString(projectFile.c_str())));
        view->setProject(pNew);
        d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, "Tap");
        dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
    });
    view->steps.clear();
    prompts->clear();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_DOUBLECLICKED),
                      reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_ASSIGN_FRAME)->GetSafeHwnd()));
    pumpEvents();
    ASSERT_NE(pNew, nullptr) << "the dialog opened";
    ASSERT_EQ(view->getProject(), pNew);
    EXPECT_NE(pNew->m_AssignButton1Name, CString("Tap")) << "not stored in the new project";
    EXPECT_TRUE(view->steps.empty()) << "nothing synchronised or saved";
    EXPECT_EQ(promptTexts(), std::vector<std::string>{CDesignerView::kSetupProjectGoneText});
    EXPECT_NE(projectOnDisk()->m_AssignButton1Name, CString("Tap"));
}

}  // namespace
}  // namespace velkari::test
