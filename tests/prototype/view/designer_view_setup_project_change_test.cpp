// The set-up windows of the rack on the roads by which their project goes,
// walked as a user walks them with Code::Blocks open on Echo. File > Open
// Project, then a right click on a rack slot while Echo's IDE closes:
// Slider Properties opens and takes the user's typing; when the other
// project opens, the window closes with Echo, the user is told so (in the
// status window and in a message box), and neither project stores anything
// of it. File > Exit with a set-up window open says the same before the
// program ends; while the program waits for its IDE to close before it
// ends, no set-up window opens at all (the LCD says why).
#include "build_cycle_fixture.h"

#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;
using velkari::dialogs::setRecordText;

class SetupProjectChangeRoadTest : public BuildCycleTest {
protected:
    // The IDE open on Echo, the program's own, taking its time to quit once
    // asked (it saves, it asks about its layout); it ends when the returned
    // guard goes, whatever the test did.
    struct EndsIDE {
        FakeCodeBlocks& ide;
        ~EndsIDE() { ide.end(); }
    };
    [[nodiscard]] EndsIDE slowIDE()
    {
        openIDE();
        view->m_compiler.m_dwQuestionWaitMs = 0;
        view->m_compiler.adoptIDE("Echo");
        m_ide->quitsOnClose = false;
        m_desktop.window(m_ide->window())->closesOnRequest = false;
        doc->m_bCloseCompiler = true;
        view->m_dwCloseWaitMs = 600000;
        return EndsIDE{*m_ide};
    }
    void quitIDE()
    {
        m_desktop.removeWindow(m_ide->window());
        m_ide->end();
    }
    CPoint joystickCentre()
    {
        CRect r;
        view->m_VectorJoystick.GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r.CenterPoint();
    }
    static bool shown(CWnd* pWindow) { return pWindow && pWindow->GetSafeHwnd() && pWindow->IsWindowVisible(); }
    static size_t countOf(const std::vector<ScopedUiResponder::Prompt>& prompts, const CString& text)
    {
        return static_cast<size_t>(std::count_if(prompts.begin(), prompts.end(),
                                                 [&](const ScopedUiResponder::Prompt& r) { return r.text == text; }));
    }
    // A set-up window opened by the user's right click, with something set
    // in it; its window back.
    struct Setup {
        const char* what;
        std::function<CWnd*()> open;
    };
    std::vector<Setup> modelessSetups()
    {
        return {
            {"Slider Properties on an empty slot",
             [this]() -> CWnd* {
                 view->OnRButtonDown(MK_RBUTTON, centreOf(rack::slotSliderId(9)));
                 pumpEvents();
                 CSliderControlProps* pDialog = view->getSliderPropsDialog();
                 if (!shown(pDialog))
                     return nullptr;
                 setRecordText(pDialog->m_UICtrl.cControlName, "Drive");
                 setRecordText(pDialog->m_UICtrl.cVariableName, "m_fDrive");
                 pDialog->fillGrid();
                 return pDialog;
             }},
            {"the joystick's MIDI set-up, learning",
             [this]() -> CWnd* {
                 view->getProject()->m_JS_XCtrl.bMIDIControl = true;
                 view->showJoystickControls(true);
                 pumpEvents();
                 view->OnRButtonDown(MK_RBUTTON, joystickCentre());
                 pumpEvents();
                 CJoystickMIDISetupDlg* pDialog = view->getJoystickMIDISetupDialog();
                 if (!shown(pDialog))
                     return nullptr;
                 dynamic_cast<CButton*>(pDialog->GetDlgItem(IDC_JS_LEARN_X))->Click();
                 view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0x00401BB5, 0);
                 return pDialog;
             }},
        };
    }
    // Other, saved beside Echo as this program writes it.
    void saveOther(CDSPProject& other)
    {
        ASSERT_NO_FATAL_FAILURE(makeOther(other));
        other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
        other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
        ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
    }
    std::unique_ptr<CDSPProject> onDisk(const char* name) const
    {
        auto p = std::make_unique<CDSPProject>();
        EXPECT_TRUE(p->loadProjectFile((m_projects / name / (std::string(name) + ".prj")).string().c_str()));
        return p;
    }

    // File > Open Project, Enter on Other; while Echo's IDE closes the
    // user opens the set-up window and sets something in it; then the IDE
    // quits and Other opens.
    void openOtherWithASetupWindowOpen(const Setup& setup)
    {
        ScopedUiResponder responder;
        CDSPProject other;
        ASSERT_NO_FATAL_FAILURE(saveOther(other));
        openEcho();
        const EndsIDE endIDE = slowIDE();
        responder.answerFile(other.m_sProjectFile);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
        ASSERT_TRUE(pumpUntil([&] { return view->isClosingCompiler(); }, 10000));

        CWnd* pDialog = setup.open();
        ASSERT_NE(pDialog, nullptr) << "the set-up window opens while Echo's IDE closes";
        CString title;
        pDialog->GetWindowText(title);
        const CString told = CDesignerView::setupWindowsClosedText({title}, "Echo");
        responder.clear();

        quitIDE();
        ASSERT_TRUE(pumpUntil([&] { return view->getProject() && view->getProject()->m_sProjectName == "Other"; },
                              20000));
        EXPECT_TRUE(pumpUntil([&] { return countOf(responder.prompts(), told) > 0; }, 5000))
            << "a message box says that the window closed: " << told.str();
        EXPECT_EQ(countOf(responder.prompts(), told), 1u);
        EXPECT_FALSE(pDialog->IsWindowVisible());
        EXPECT_GE(view->getStatusWindow().getLogText().Find(told), 0) << "and so does the status window";

        // Nothing of it was stored, in the project that went or the one that came.
        for (const char* name : {"Echo", "Other"}) {
            SCOPED_TRACE(name);
            const auto project = onDisk(name);
            EXPECT_EQ(project->getControlById(9), nullptr);
            EXPECT_EQ(readAll(m_projects / name / (std::string(name) + ".prj")).find("m_fDrive"), std::string::npos);
            EXPECT_NE(project->m_JS_XCtrl.uMIDIControlName, 27u) << "no learned controller";
        }
        EXPECT_EQ(view->getProject()->getControlById(9), nullptr);
        EXPECT_NE(view->getProject()->m_JS_XCtrl.uMIDIControlName, 27u);
    }
    // File > Exit with the set-up window open: a box says that it closes.
    // The program ends at once with the IDE kept open, or once the IDE has
    // closed; meanwhile nothing opens a set-up window.
    void exitWithASetupWindowOpen(bool bIDECloses)
    {
        ScopedUiResponder responder;
        openEcho();
        const EndsIDE endIDE = slowIDE();
        doc->m_bCloseCompiler = bIDECloses;
        CWnd* pDialog = modelessSetups()[0].open();
        ASSERT_NE(pDialog, nullptr);
        CString title;
        pDialog->GetWindowText(title);
        const CString told = CDesignerView::setupWindowsClosedText({title}, "Echo");
        responder.clear();
        int modalDialogs = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            ++modalDialogs;
            d.EndDialog(IDCANCEL);
        });

        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
        EXPECT_EQ(countOf(responder.prompts(), told), 1u) << "a message box says that the window closed";
        if (bIDECloses) {
            ASSERT_NE(AfxGetMainWnd(), nullptr) << "the window stays while the IDE closes";
            ASSERT_TRUE(view->isClosingCompiler());
            EXPECT_FALSE(pDialog->IsWindowVisible());
            // Every right click and the assignable buttons' double click
            // opens nothing now, and the LCD says why.
            const std::pair<const char*, std::function<void()>> clicks[] = {
                {"a slot", [&] { view->OnRButtonDown(MK_RBUTTON, centreOf(rack::slotSliderId(3))); }},
                {"a bank", [&] { view->OnRButtonDown(MK_RBUTTON, centreOf(rack::bankFrameId(42))); }},
                {"a meter", [&] { view->OnRButtonDown(MK_RBUTTON, centreOf(rack::meterPlaceholderId(53))); }},
                {"the LCD", [&] { view->OnRButtonDown(MK_RBUTTON, centreOf(rack::kLCDFrameId)); }},
                {"the joystick",
                 [&] {
                     view->showJoystickControls(true);
                     pumpEvents();
                     view->OnRButtonDown(MK_RBUTTON, joystickCentre());
                 }},
                {"the assignable buttons",
                 [&] {
                     view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_DOUBLECLICKED),
                                       reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_ASSIGN_FRAME)->m_hWnd));
                 }},
            };
            for (const auto& [what, click] : clicks) {
                SCOPED_TRACE(what);
                view->getLCD().SetLineText(2, "");
                view->getLCD().SetLineText(3, "");
                click();
                pumpEvents();
                EXPECT_EQ(modalDialogs, 0);
                EXPECT_FALSE(shown(view->getSliderPropsDialog()));
                EXPECT_FALSE(shown(view->getJoystickMIDISetupDialog()));
                EXPECT_FALSE(shown(&view->m_AlphaWheelSetupDlg));
                EXPECT_EQ(view->getLCD().GetLineText(2), CString("Wait:"));
                EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kIDEClosingWord));
            }
            quitIDE();
        }
        EXPECT_TRUE(pumpUntil([&] { return AfxGetMainWnd() == nullptr; }, 20000)) << "the program ends";
        frame = nullptr;
        doc = nullptr;
        view = nullptr;
        EXPECT_EQ(countOf(responder.prompts(), told), 1u) << "said once";
        EXPECT_EQ(responder.prompts().size(), 1u) << "nothing else was asked or said";
    }
};

TEST_F(SetupProjectChangeRoadTest, SliderPropertiesOpenedWhileItsProjectClosesIsSaidToCloseWithItAndStoresNothing)
{
    openOtherWithASetupWindowOpen(modelessSetups()[0]);
}

TEST_F(SetupProjectChangeRoadTest, TheJoystickMIDISetupOpenedWhileItsProjectClosesIsSaidToCloseWithItAndStoresNothing)
{
    openOtherWithASetupWindowOpen(modelessSetups()[1]);
}

TEST_F(SetupProjectChangeRoadTest, ExitWithASetupWindowOpenSaysItClosesAndTheProgramEnds)
{
    exitWithASetupWindowOpen(false);
}

TEST_F(SetupProjectChangeRoadTest, ExitThatWaitsForTheIDEsCloseOpensNoSetupWindowMeanwhile)
{
    exitWithASetupWindowOpen(true);
}

}  // namespace
}  // namespace velkari::test
