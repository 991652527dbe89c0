// Changes of the project while the IDE builds or closes, made as a user
// makes them (the set-up dialogs' OK and Remove, the assignable buttons' and
// the joystick's dialogs, the GUI Template's "Update Code" and the
// description designer's "Update"): no key goes to the IDE and no source is
// written while it is busy, the project keeps the change and says so, and
// the plug-in's code takes it once the IDE is free. A build that ran
// without the change says so. The busy words and a build's result stay
// readable on the LCD over the spinner and the IDE's polls.
#include "build_cycle_fixture.h"

#include "descgui/designer/vstgui_designer_view.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "prototype/dialogs/assignable_button_dlg.h"
#include "prototype/dialogs/button_props_dialog.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/led_meter_props_dlg.h"
#include "prototype/dialogs/slider_control_props.h"
#include "prototype/dialogs/property_grid.h"
#include "resources/dialogs/assignable_button_dialog.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"
#include "resources/dialogs/slider_control_props_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "templategui/gui_designer_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using velkari::dialogs::setRecordText;

class ChangesWhileBusyTest : public BuildCycleTest {
protected:
    void SetUp() override
    {
        BuildCycleTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pEcho = openEcho();
        // Two controls of the user's, one used in the user's own code.
        m_pEcho->m_UIControlList.append(slider(2, "Gain", "m_fGain"));
        m_pEcho->m_UIControlList.append(slider(6, "Gone", "m_fGone"));
        m_pEcho->saveProjectFile(m_pEcho->m_sProjectFile);
    }
    // The IDE's window open on Echo, the sources synchronised through it
    // and the user's line in the source.
    void readyIDE()
    {
        openIDE();
        view->m_compiler.m_dwQuestionWaitMs = 0;
        ASSERT_TRUE(view->synchronizeCode());
        m_ide->type("Echo.cpp", readAll(folder() / "Echo.cpp") + "\nfloat userCode(float x) { return m_fGain * x; }\n");
        m_ide->userSaves("Echo.cpp");
    }
    // Rebuild pressed, and the IDE seen to compile: an object written. The
    // build then goes on, as one whose compiler runs long, until the test
    // ends it (endBuild): the watch takes no quiet spell of the stand-in
    // builder, however long the test's changes take, for the build's end.
    void startBuild()
    {
        view->m_buildOutputWatch.m_dwBuildEndMs = kTestBoundMs;
        view->m_buildOutputWatch.m_dwStallMs = kTestBoundMs;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        ASSERT_NO_FATAL_FAILURE(finishRebuildSteps());
        ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer))
            << view->getStatusWindow().getLogText().str() << "; LCD: " << view->getLCD().GetText().str();
        fs::create_directories(folder() / "obj" / "Release");
        std::ofstream(folder() / "obj" / "Release" / "Echo.o") << "object";
        fs::last_write_time(folder() / "obj" / "Release" / "Echo.o",
                            fs::file_time_type::clock::now() + std::chrono::seconds(2));
        view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
        ASSERT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::Rebuilding);
    }
    // The library written and left alone: the build succeeded; or no more
    // output for the build's end time: it failed.
    void endBuild(bool bSucceeded)
    {
        if (bSucceeded) {
            build();
            view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
        } else {
            view->m_buildOutputWatch.m_dwBuildEndMs = 0;
        }
        view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
        ASSERT_FALSE(view->m_buildOutputWatch.isActive()) << "the build has ended";
        ASSERT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::None);
    }
    // Every C and C++ file of Echo's folder, by name, with its text.
    std::map<std::string, std::string> sources() const
    {
        std::map<std::string, std::string> texts;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (CBuildOutputWatch::isSourceFile(entry.path()))
                texts[entry.path().filename().string()] = readAll(entry.path());
        return texts;
    }
    // The names of the files whose text is not what it was (or that came or went).
    std::vector<std::string> changedSources(const std::map<std::string, std::string>& before) const
    {
        const auto now = sources();
        std::vector<std::string> names;
        for (const auto& [name, text] : now)
            if (!before.count(name) || before.at(name) != text)
                names.push_back(name);
        for (const auto& [name, text] : before)
            if (!now.count(name))
                names.push_back(name);
        return names;
    }
    std::string header() const { return readAll(folder() / "Echo.h"); }
    std::string source() const { return readAll(folder() / "Echo.cpp"); }
    std::unique_ptr<CDSPProject> echoOnDisk() const
    {
        auto p = std::make_unique<CDSPProject>();
        EXPECT_TRUE(p->loadProjectFile((folder() / "Echo.prj").string().c_str()));
        return p;
    }
    CString lcd(int line) { return view->getLCD().GetLineText(line); }
    void clickOK(CWnd& dialog) { dynamic_cast<CButton*>(dialog.GetDlgItem(IDOK))->Click(); }

    // A user's change of the project through one of the windows that ask
    // for a synchronisation, what the project then holds, and a text that
    // the plug-in's files hold (or no longer hold) once it has reached them.
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool(const CDSPProject&)> kept;
        std::function<bool()> inCode;
    };
    std::vector<Change> changes(ScopedUiResponder& responder)
    {
        const auto headerHas = [this](const char* text) {
            return [this, text] { return header().find(text) != std::string::npos; };
        };
        const auto sourceHas = [this](const char* text) {
            return [this, text] { return source().find(text) != std::string::npos; };
        };
        return {
            {"Slider Properties OK",
             [this] {
                 ASSERT_TRUE(view->openSliderSetupForSlot(5, false, -1));
                 CSliderControlProps& dlg = *view->getSliderPropsDialog();
                 dlg.m_UICtrl = slider(5, "Level", "m_fLevel");
                 clickOK(dlg);
                 pumpEvents();
             },
             [](const CDSPProject& p) { return p.getControlById(5) != nullptr; }, headerHas("\tfloat m_fLevel;")},
            {"Slider Properties OK with the variable renamed in the user's code",
             [this, &responder] {
                 ASSERT_TRUE(view->openSliderSetupForSlot(2, false, -1));
                 responder.answerMessageBox(IDYES);
                 setRecordText(view->getSliderPropsDialog()->m_UICtrl.cVariableName, "m_fVolume");
                 clickOK(*view->getSliderPropsDialog());
                 pumpEvents();
             },
             [](const CDSPProject& p) {
                 return p.getControlById(2) && CString(p.getControlById(2)->cVariableName) == "m_fVolume";
             },
             sourceHas("return m_fVolume * x;")},
            {"Slider Properties Remove Ctrl",
             [this] {
                 ASSERT_TRUE(view->openSliderSetupForSlot(6, false, -1));
                 dynamic_cast<CButton*>(view->getSliderPropsDialog()->GetDlgItem(IDC_REMOVE_CONTROL))->Click();
                 pumpEvents();
             },
             [](const CDSPProject& p) { return p.getControlById(6) == nullptr; },
             [this] { return header().find("m_fGone") == std::string::npos; }},
            {"a radio bank's OK",
             [this] {
                 CDialog::ScopedModalDriver driver([](CDialog& d) {
                     auto& b = dynamic_cast<CButtonPropsDialog&>(d);
                     setRecordText(b.m_UICtrl.cControlName, "Filter");
                     setRecordText(b.m_UICtrl.cVariableName, "m_uFilter");
                     b.SetDlgItemText(IDC_ENUM_LIST_EDIT, "LPF,HPF,BPF");
                     dynamic_cast<CButton*>(b.GetDlgItem(IDOK))->Click();
                 });
                 EXPECT_TRUE(view->openButtonSetup(43));
             },
             [](const CDSPProject& p) { return p.getControlById(43) != nullptr; }, headerHas("\tUINT m_uFilter;")},
            {"a meter's OK",
             [this] {
                 CDialog::ScopedModalDriver driver([](CDialog& d) {
                     auto& m = dynamic_cast<CLEDMeterPropsDlg&>(d);
                     setRecordText(m.m_UICtrl.cMeterVariableName, "m_fOutLevel");
                     dynamic_cast<CButton*>(m.GetDlgItem(IDOK))->Click();
                 });
                 EXPECT_TRUE(view->openMeterSetup(52));
             },
             [](const CDSPProject& p) { return p.getControlById(52) != nullptr; }, headerHas("\tfloat m_fOutLevel;")},
            {"a joystick list's OK",
             [this] {
                 CDialog::ScopedModalDriver driver([](CDialog& d) {
                     auto& c = dynamic_cast<CComboPropsDialog&>(d);
                     setRecordText(c.m_UICtrl.cVariableName, "m_uVoice");
                     c.SetDlgItemText(IDC_ENUM_LIST_EDIT, "SAW,SQUARE");
                     dynamic_cast<CButton*>(c.GetDlgItem(IDOK))->Click();
                 });
                 EXPECT_TRUE(view->openComboSetup(61, "B", true));
             },
             [](const CDSPProject& p) { return p.getControlById(61) != nullptr; }, headerHas("\tUINT m_uVoice;")},
            {"the joystick's MIDI set-up OK",
             [this] {
                 m_pEcho->m_JS_XCtrl.bMIDIControl = true;
                 view->openJoystickMIDISetup();
                 CJoystickMIDISetupDlg* pDlg = view->getJoystickMIDISetupDialog();
                 ASSERT_NE(pDlg, nullptr);
                 dynamic_cast<CButton*>(pDlg->GetDlgItem(IDC_JS_LEARN_X))->Click();
                 view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0x00401BB5, 0);
                 clickOK(*pDlg);
                 pumpEvents();
             },
             [](const CDSPProject& p) { return p.m_JS_XCtrl.uMIDIControlName == 27u; },
             sourceHas("m_JS_XCtrl.uMIDIControlName = 27;")},
            {"the assignable buttons' OK",
             [this] {
                 CDialog::ScopedModalDriver driver([](CDialog& d) {
                     d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, "Tap");
                     dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
                 });
                 view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_DOUBLECLICKED),
                                   reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_ASSIGN_FRAME)->m_hWnd));
             },
             [](const CDSPProject& p) { return p.m_AssignButton1Name == "Tap"; },
             sourceHas("m_AssignButton1Name = \"Tap\";")},
            {"the joystick program's OK",
             [this] {
                 view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_JS_PROGRAM, BN_CLICKED), 0);
                 CVectorJSProgramDlg& dlg = view->getJSProgramDialog();
                 ASSERT_TRUE(dlg.IsWindowVisible());
                 dlg.m_Grid.setCellText(3, 5, "321");
                 clickOK(dlg);
                 pumpEvents();
             },
             [](const CDSPProject& p) { return p.m_pVectorJSProgram[4 * 16 + 3] == 321.0f; }, sourceHas("= 321.0000;")},
            {"the GUI Template's Update Code",
             [this, &responder] {
                 frame->getTabCtrl().Click(2);
                 CGUIDesignerForm* form = frame->getTemplateForm();
                 ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form));
                 m_pEcho->m_nGUIThemeID = 7;
                 responder.clear();
                 form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_UPDATE_CODE, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(form->GetDlgItem(IDC_GDF_UPDATE_CODE)->m_hWnd));
                 ASSERT_EQ(responder.prompts().size(), 1u);
                 EXPECT_EQ(responder.prompts()[0].text, CString(CGUIDesignerForm::kCodeWaitsForIDEText));
                 frame->getTabCtrl().Click(0);
                 pumpEvents();
             },
             [](const CDSPProject& p) { return p.m_nGUIThemeID == 7; }, sourceHas("m_nGUIThemeID = 7;")},
            {"the description designer's Update",
             [this, &responder] {
                 view->setPlugInLoaded(true);
                 frame->getTabCtrl().Click(1);
                 pumpEvents();
                 CVSTGUIDesignerView* designer = frame->getGUIDesignerView();
                 ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(designer));
                 m_pEcho->m_uX_TrackPadIndex = 9;
                 responder.clear();
                 designer->GetDlgItem(IDC_VGD_UPDATE)->SendMessage(BM_CLICK);
                 pumpEvents();
                 ASSERT_FALSE(responder.prompts().empty());
                 EXPECT_EQ(responder.prompts().back().text,
                           CVSTGUIDesignerView::saveReport(CVSTGUIDesignerView::kCodeWaitsForIDE));
                 EXPECT_EQ(responder.prompts().back().buttons(), static_cast<UINT>(MB_OK)) << "no failure";
                 frame->getTabCtrl().Click(0);
                 pumpEvents();
                 view->setPlugInLoaded(false);
             },
             [](const CDSPProject& p) { return p.m_uX_TrackPadIndex == 9; }, sourceHas("m_uX_TrackPadIndex = 9;")},
        };
    }

    // Each change while the IDE is busy: nothing typed into the IDE, no
    // source written, the change in the project (its file too) and the
    // synchronisation owed; the LCD says so.
    void makeChangesWhileBusy(ScopedUiResponder& responder, const char* lcdWhen)
    {
        for (const Change& change : changes(responder)) {
            SCOPED_TRACE(change.what);
            const size_t keys = m_desktop.keyEvents.size();
            const auto before = sources();
            ASSERT_NO_FATAL_FAILURE(change.make());
            EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "no key into the busy IDE";
            EXPECT_EQ(changedSources(before), std::vector<std::string>{}) << "no source written under the IDE";
            EXPECT_TRUE(change.kept(*m_pEcho)) << "the project holds the change";
            EXPECT_TRUE(change.kept(*echoOnDisk())) << "and so does its file";
            EXPECT_FALSE(change.inCode()) << "not yet in the code";
            EXPECT_TRUE(view->isSynchronizationOwed());
            // Behind a text shown with a pause the LCD's next lines wait for
            // its time (longer on a loaded machine).
            EXPECT_TRUE(pumpUntil([&] { return lcd(2) == CString("Change kept"); }, 10000));
            EXPECT_EQ(lcd(2), CString("Change kept"));
            EXPECT_EQ(lcd(3), CString(lcdWhen));
        }
        EXPECT_GE(view->getStatusWindow().getLogText().Find(
                      CDesignerView::changeKeptText(view->ideBusyReason(), "Echo")), 0);
    }
    void expectEveryChangeInTheCode(ScopedUiResponder& responder)
    {
        for (const Change& change : changes(responder))
            EXPECT_TRUE(change.inCode()) << change.what;
    }

    CDSPProject* m_pEcho = nullptr;
    // Longer than any run of the test.
    static constexpr DWORD kTestBoundMs = 3600000;
};

// During a build: the changes wait; when the build has succeeded without
// them the LCD and the status window ask for another Rebuild, and the code
// takes them at once; the next Rebuild builds them in.
TEST_F(ChangesWhileBusyTest, ChangesDuringABuildWaitForItsEndAndTheBuildSaysItLacksThem)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    ASSERT_NO_FATAL_FAILURE(startBuild());
    ASSERT_NO_FATAL_FAILURE(makeChangesWhileBusy(responder, "Sync after build"));
    EXPECT_TRUE(view->isChangeMissedByBuild());

    ASSERT_NO_FATAL_FAILURE(endBuild(true));
    ASSERT_TRUE(pumpUntil([&] { return !view->isSynchronizationOwed(); }, 20000)) << "the owed synchronisation ran";
    expectEveryChangeInTheCode(responder);
    EXPECT_TRUE(echoOnDisk()->getControlById(5) != nullptr);
    ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Rebuild again"); }, 10000)) << view->getLCD().GetText().str();
    EXPECT_EQ(lcd(2), CString("Change not built"));
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find(CDesignerView::changeNotBuiltText("Echo")), 0) << log.GetString();
    EXPECT_GE(log.Find(CDesignerView::owedSynchronizationDoneText("Echo")), 0) << log.GetString();
    // The IDE's polls leave that word where it is.
    view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
    view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
    EXPECT_EQ(lcd(3), CString("Rebuild again"));

    // The next Rebuild holds every change: its result is plain success.
    fs::remove_all(folder() / "obj");
    ASSERT_NO_FATAL_FAILURE(startBuild());
    EXPECT_FALSE(view->isChangeMissedByBuild());
    ASSERT_NO_FATAL_FAILURE(endBuild(true));
    ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Succeeded!"); }, 10000)) << view->getLCD().GetText().str();
    EXPECT_EQ(lcd(2), CString("Rebuild"));
}

// A failed build: the changes are not lost; the code takes them at its end
// and the LCD keeps "Failed" over the IDE's polls.
TEST_F(ChangesWhileBusyTest, AFailedBuildLosesNoChangeAndItsResultStays)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    ASSERT_NO_FATAL_FAILURE(startBuild());
    ASSERT_NO_FATAL_FAILURE(changes(responder)[0].make());
    ASSERT_TRUE(view->isSynchronizationOwed());
    ASSERT_NO_FATAL_FAILURE(endBuild(false));
    ASSERT_TRUE(pumpUntil([&] { return !view->isSynchronizationOwed(); }, 20000));
    EXPECT_TRUE(changes(responder)[0].inCode());
    ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Failed"); }, 10000)) << view->getLCD().GetText().str();
    for (int poll = 0; poll < 3; ++poll) {
        view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
        EXPECT_EQ(lcd(2), CString("Rebuild")) << poll;
        EXPECT_EQ(lcd(3), CString("Failed")) << poll;
    }
}

// The GUI Template's "Update Code" during a build with nothing changed (an
// empty template, the code in step with the project): nothing is kept for
// after the build, no source is written, and neither the LCD nor the
// build's success claims a change the build lacks.
TEST_F(ChangesWhileBusyTest, AnUpdateThatChangesNothingDuringABuildOwesNothingAndClaimsNoChange)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    // The GUI Template visited once before: leaving it stores the size of
    // its (empty) template, and the code takes it.
    frame->getTabCtrl().Click(2);
    pumpEvents();
    frame->getTabCtrl().Click(0);
    pumpEvents();
    ASSERT_FALSE(view->isSynchronizationOwed());
    ASSERT_NO_FATAL_FAILURE(startBuild());
    const auto before = sources();

    frame->getTabCtrl().Click(2);
    CGUIDesignerForm* form = frame->getTemplateForm();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form));
    responder.clear();
    form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_UPDATE_CODE, BN_CLICKED),
                      reinterpret_cast<LPARAM>(form->GetDlgItem(IDC_GDF_UPDATE_CODE)->m_hWnd));
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, CString("Plug-In GUI Code has been updated!"))
        << "the code holds the template already";
    frame->getTabCtrl().Click(0);
    pumpEvents();

    EXPECT_FALSE(view->isSynchronizationOwed());
    EXPECT_FALSE(view->isChangeMissedByBuild());
    EXPECT_EQ(changedSources(before), std::vector<std::string>{});
    EXPECT_NE(lcd(2), CString("Change kept"));
    EXPECT_LT(view->getStatusWindow().getLogText().Find(
                  CDesignerView::changeKeptText(CDesignerView::IDEBusyReason::Rebuilding, "Echo")),
              0);

    ASSERT_NO_FATAL_FAILURE(endBuild(true));
    ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Succeeded!"); }, 10000)) << view->getLCD().GetText().str();
    EXPECT_EQ(lcd(2), CString("Rebuild"));
    EXPECT_LT(view->getStatusWindow().getLogText().Find(CDesignerView::changeNotBuiltText("Echo")), 0);
    EXPECT_EQ(changedSources(before), std::vector<std::string>{});
}

// During the IDE's close before another project opens: the changes wait,
// and the closed IDE's files take them before the other project opens (no
// IDE is started again for them).
TEST_F(ChangesWhileBusyTest, ChangesDuringTheIDEsCloseReachTheFilesBeforeTheNextProjectOpens)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    // A failure below must not leave the close waiting for the IDE.
    struct EndIDE {
        FakeCodeBlocks& ide;
        ~EndIDE() { ide.end(); }
    } endIDE{*m_ide};
    view->m_compiler.adoptIDE("Echo");
    // An IDE that takes its time to quit (it saves, it asks about its
    // layout): its process runs and its window stays while it closes.
    m_ide->quitsOnClose = false;
    m_desktop.window(m_ide->window())->closesOnRequest = false;
    CDSPProject other;
    ASSERT_NO_FATAL_FAILURE(makeOther(other));
    other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
    other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
    ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
    doc->m_bCloseCompiler = true;
    view->m_dwCloseWaitMs = 600000;
    responder.answerFile(other.m_sProjectFile);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
    ASSERT_TRUE(pumpUntil([&] { return view->isClosingCompiler(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(makeChangesWhileBusy(responder, "Sync after close"));

    // The IDE quits.
    const size_t keys = m_desktop.keyEvents.size();
    m_desktop.removeWindow(m_ide->window());
    m_ide->end();
    ASSERT_TRUE(pumpUntil([&] { return view->getProject() && view->getProject()->m_sProjectName == "Other"; }, 20000));
    m_pEcho = nullptr;
    EXPECT_FALSE(view->isSynchronizationOwed());
    expectEveryChangeInTheCode(responder);
    EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "the closed IDE was not asked for anything";
}

// The program closes while a change waits for the IDE's build: with the IDE
// gone the files take it; with the IDE still building they are not written
// under it, and the status window says that the code lacks the change.
TEST_F(ChangesWhileBusyTest, AChangeThatWaitsWhenTheProgramClosesReachesTheFilesOnlyWithoutTheIDE)
{
    for (bool bIDEGone : {true, false}) {
        SCOPED_TRACE(bIDEGone ? "the IDE has gone" : "the IDE still builds");
        ScopedUiResponder responder;
        if (bIDEGone) {
            ASSERT_NO_FATAL_FAILURE(readyIDE());
        } else {
            openIDE();
        }
        fs::remove_all(folder() / "obj");
        ASSERT_NO_FATAL_FAILURE(startBuild());
        // A new slider the first time, a meter the second.
        const Change change = changes(responder)[bIDEGone ? 0 : 4];
        ASSERT_NO_FATAL_FAILURE(change.make());
        ASSERT_TRUE(view->isSynchronizationOwed());
        if (bIDEGone)
            m_desktop.removeWindow(m_ide->window());
        // The preference to close the IDE with the program: an IDE that
        // is kept goes on building.
        doc->m_bCloseCompiler = bIDEGone;
        const size_t keys = m_desktop.keyEvents.size();
        const auto before = sources();
        view->closeCompiler();  // what the closing main window asks of the view
        EXPECT_FALSE(view->isSynchronizationOwed());
        EXPECT_EQ(m_desktop.keyEvents.size(), keys);
        EXPECT_EQ(change.inCode(), bIDEGone);
        if (!bIDEGone) {
            EXPECT_EQ(changedSources(before), std::vector<std::string>{});
            EXPECT_GE(view->getStatusWindow().getLogText().Find(CDesignerView::owedSynchronizationLostText("Echo")), 0);
            m_desktop.removeWindow(m_ide->window());
        }
        view->m_buildOutputWatch.stop();
    }
}

// File > Exit while a change waits for the IDE's build, on a loaded machine:
// the IDE takes no key for a while (the close's Save All is lost), so the
// close leaves it open to the user, who may have typed into it. From then
// on the program sends it nothing: the change that waited is not written
// through it (no Save All, no rewrite that it would have to reload), nor
// straight under its editors, and the box that tells of the IDE left open
// tells that the code lacks the change and what to do.
TEST_F(ChangesWhileBusyTest, AChangeThatWaitsWhenExitLeavesTheIDEOpenGivesItNoKeyAndIsTold)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    const DesktopWindow ide = m_ide->window();
    CCompilerController& compiler = view->m_compiler;
    compiler.m_bLaunched = true;
    compiler.m_hProcess = OpenProcess(SYNCHRONIZE, FALSE, m_ide->processId());
    compiler.m_dwProcessId = m_ide->processId();
    compiler.m_nIDEKind = kCompilerCodeBlocks;
    compiler.m_dwSaveConfirmMs = 500;
    fs::remove_all(folder() / "obj");
    ASSERT_NO_FATAL_FAILURE(startBuild());
    const Change change = changes(responder)[0];
    ASSERT_NO_FATAL_FAILURE(change.make());
    ASSERT_TRUE(view->isSynchronizationOwed());
    // The IDE stops taking keys (it is busy with something else), and does
    // not quit on a close request either while busy; the build ends.
    m_ide->losesKeys = true;
    m_ide->quitsOnClose = false;
    m_desktop.window(ide)->closesOnRequest = false;
    ASSERT_NO_FATAL_FAILURE(endBuild(false));
    ASSERT_TRUE(view->isSynchronizationOwed());
    doc->m_bCloseCompiler = true;
    view->m_dwCloseWaitMs = 500;
    const auto before = sources();
    const int saveAllsBefore = presses('S', ide);
    // Keys into the IDE once the close has left it open (the box that says
    // so shows at that moment).
    int keysAfterTheClose = 0;
    const auto keyHook = m_desktop.afterKey;
    m_desktop.afterKey = [&, keyHook](const FakeKeyEvent& e) {
        if (keyHook)
            keyHook(e);
        if (e.target == ide && !responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty())
            ++keysAfterTheClose;
    };

    responder.clear();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return AfxGetMainWnd() == nullptr; }, 30000)) << "the program ends";
    frame = nullptr;
    doc = nullptr;
    view = nullptr;
    m_pEcho = nullptr;
    EXPECT_TRUE(m_ide->isRunning()) << "the IDE was left open";
    m_desktop.afterKey = keyHook;
    EXPECT_GT(presses('S', ide), saveAllsBefore) << "the close's own Save All";
    EXPECT_EQ(keysAfterTheClose, 0) << "no key after the close left the IDE open";
    EXPECT_EQ(changedSources(before), std::vector<std::string>{}) << "nothing written under the IDE's editors";
    EXPECT_FALSE(change.inCode());
    EXPECT_TRUE(change.kept(*echoOnDisk())) << "the project file keeps the change";
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.Find("The IDE was left open"), 0) << boxes[0].text.str();
    EXPECT_GE(boxes[0].text.Find(CDesignerView::owedSynchronizationLeftWithIDEText("Echo")), 0) << boxes[0].text.str();
}

// A refused command's words stay on the LCD for a while: the build's
// spinner and the IDE's state, which used to cover them at their next tick,
// wait; then the spinner turns again.
TEST_F(ChangesWhileBusyTest, RefusedCommandsStayReadableOverTheBuildsSpinner)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    ASSERT_NO_FATAL_FAILURE(startBuild());
    struct Command {
        const char* what;
        int button;
    };
    for (const Command& c : {Command{"Load", IDC_LOAD_PLUGIN}, Command{"Debug", IDC_DEBUG}, Command{"Rebuild", IDC_REBUILD}}) {
        SCOPED_TRACE(c.what);
        view->m_dwLCDReadMs = 600000;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        EXPECT_EQ(lcd(2), CString("IDE at work"));
        EXPECT_EQ(lcd(3), CString(CDesignerView::kBusyText));
        // The spinner's next turns.
        for (int tick = 0; tick < 3; ++tick) {
            view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING);
            EXPECT_EQ(lcd(2), CString("IDE at work")) << tick;
            EXPECT_EQ(lcd(3), CString(CDesignerView::kBusyText)) << tick;
        }
        // Read: the spinner comes back.
        view->SendMessage(WM_TIMER, CDesignerView::kLCDHoldTimer);
        EXPECT_EQ(lcd(2), CString("Echo"));
        EXPECT_NE(lcd(3).Find("Building"), -1) << lcd(3).GetString();
    }
    // The hold ends by itself after its time.
    view->m_dwLCDReadMs = 200;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING);
    EXPECT_EQ(lcd(3), CString(CDesignerView::kBusyText));
    EXPECT_TRUE(pumpUntil([&] { return lcd(3).Find("Building") >= 0; }, 10000)) << lcd(3).GetString();
    EXPECT_TRUE(responder.prompts().empty());
}

// A Rebuild pressed while a change's synchronisation still waits for the
// IDE (about 1.5 s after a Slider Properties OK) is refused: its words stay
// readable over the IDE's polls instead of turning into "compiler Ready".
TEST_F(ChangesWhileBusyTest, ARebuildPressedWhileAnOKIsSynchronisedSaysItWasRefused)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    view->m_dwLCDReadMs = 600000;
    bool refused = false;
    view->m_whileSynchronizing = [&] {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        refused = !view->isRebuilding();
    };
    ASSERT_NO_FATAL_FAILURE(changes(responder)[0].make());
    EXPECT_TRUE(refused);
    EXPECT_TRUE(changes(responder)[0].inCode());
    for (int poll = 0; poll < 3; ++poll) {
        view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
        EXPECT_EQ(lcd(2), CString("IDE at work")) << poll;
        EXPECT_EQ(lcd(3), CString(CDesignerView::kBusyText)) << poll;
    }
    view->SendMessage(WM_TIMER, CDesignerView::kLCDHoldTimer);
    EXPECT_EQ(lcd(3), CString("Ready"));
}

// A change whose synchronisation cannot have the IDE's save proven (its
// keys lost on their way) is not dropped: it stays owed, the LCD says that
// the code lacks it (over the IDE's polls and over a build's success), and
// the next Rebuild writes it before its build key. Made with the IDE free,
// and during a build, whose owed synchronisation then gets no proof.
TEST_F(ChangesWhileBusyTest, AChangeWhoseSaveIsNotProvenStaysOwedUntilTheNextRebuildWritesIt)
{
    for (const bool bDuringBuild : {false, true}) {
        SCOPED_TRACE(bDuringBuild ? "during a build" : "with the IDE free");
        ScopedUiResponder responder;
        ASSERT_NO_FATAL_FAILURE(readyIDE());
        view->m_compiler.m_dwSaveConfirmMs = 300;
        fs::remove_all(folder() / "obj");
        // A new slider the first time, a meter the second.
        const Change change = changes(responder)[bDuringBuild ? 4 : 0];
        if (bDuringBuild) {
            ASSERT_NO_FATAL_FAILURE(startBuild());
        }
        m_ide->losesKeys = true;
        ASSERT_NO_FATAL_FAILURE(change.make());
        if (bDuringBuild) {
            ASSERT_NO_FATAL_FAILURE(endBuild(true));
        }
        const CString owedText = CDesignerView::changeOwedText("Echo");
        ASSERT_TRUE(pumpUntil([&] { return view->getStatusWindow().getLogText().Find(owedText) >= 0; }, 20000))
            << view->getStatusWindow().getLogText().GetString();
        ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Rebuild again"); }, 10000))
            << view->getLCD().GetText().str();
        EXPECT_TRUE(view->isSynchronizationOwed());
        EXPECT_FALSE(change.inCode());
        EXPECT_TRUE(change.kept(*echoOnDisk()));
        // The IDE's polls leave the words where they are.
        for (int poll = 0; poll < 2; ++poll) {
            view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
            EXPECT_EQ(lcd(2), CString("Change not built")) << poll;
            EXPECT_EQ(lcd(3), CString("Rebuild again")) << poll;
        }

        // The keys reach the IDE again: the next Rebuild writes the change
        // first, and its build is a plain success.
        m_ide->losesKeys = false;
        ASSERT_NO_FATAL_FAILURE(startBuild());
        EXPECT_TRUE(change.inCode());
        EXPECT_FALSE(view->isSynchronizationOwed());
        ASSERT_NO_FATAL_FAILURE(endBuild(true));
        ASSERT_TRUE(pumpUntil([&] { return lcd(3) == CString("Succeeded!"); }, 10000))
            << view->getLCD().GetText().str();
        m_desktop.removeWindow(m_ide->window());
    }
}

// A variable rename asked for with a Slider Properties OK, whose source
// cannot be rewritten (the IDE's save is not proven): the user is told that
// the variable was not renamed, the rename stays queued, and the next
// synchronisation does it.
TEST_F(ChangesWhileBusyTest, ARenameThatTheSaveStoppedIsToldAndDoneByTheNextSynchronisation)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    view->m_compiler.m_dwSaveConfirmMs = 300;
    m_ide->losesKeys = true;
    const Change rename = changes(responder)[1];
    ASSERT_NO_FATAL_FAILURE(rename.make());
    EXPECT_TRUE(rename.kept(*m_pEcho));
    EXPECT_FALSE(rename.inCode());
    EXPECT_NE(source().find("return m_fGain * x;"), std::string::npos);
    EXPECT_EQ(view->queuedRenameCount(), 1u);
    EXPECT_TRUE(view->isSynchronizationOwed());
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find("The variable m_fGain was not renamed to m_fVolume in the plug-in source (not written, as "
                       "the IDE's Save All could not be confirmed"),
              0)
        << log.GetString();
    EXPECT_GE(log.Find("the rename waits for the next synchronization"), 0) << log.GetString();

    m_ide->losesKeys = false;
    EXPECT_TRUE(view->synchronizeCode());
    EXPECT_TRUE(rename.inCode());
    EXPECT_EQ(view->queuedRenameCount(), 0u);
    EXPECT_FALSE(view->isSynchronizationOwed());
}

// A Rebuild whose Save All the IDE drops (as one just opened may while it
// still loads its project) stops before its build key; its words stay on
// the LCD over the IDE's polls instead of turning back into "compiler
// Ready", as if the click had done nothing.
TEST_F(ChangesWhileBusyTest, ARebuildStoppedByAnUnprovenSaveStaysSaidOverTheIDEsPolls)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    view->m_compiler.m_dwSaveConfirmMs = 300;
    m_ide->losesKeys = true;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    ASSERT_TRUE(pumpUntil([&] { return !view->isRebuilding(); }, 20000));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer)) << "no build is awaited";
    EXPECT_GE(view->getStatusWindow().getLogText().Find("Save All could not be confirmed"), 0);
    // Nothing was changed: the code is as the project, and no change of the
    // user's is said to be owed.
    EXPECT_FALSE(view->isSynchronizationOwed());
    EXPECT_LT(view->getStatusWindow().getLogText().Find(CDesignerView::changeOwedText(view->getProjectName())), 0)
        << view->getStatusWindow().getLogText().str();
    for (int poll = 0; poll < 3; ++poll) {
        view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
        EXPECT_EQ(lcd(2), CString("Synchronize")) << poll;
        EXPECT_EQ(lcd(3), CString("Not saved")) << poll;
    }
}

// The two GUI designers' Update with the IDE free but its Save All lost:
// neither says that the code was updated, nor that it follows once the IDE
// is free (nothing retries it by itself); each says that the code was not
// updated, and the change is owed to the next Rebuild.
TEST_F(ChangesWhileBusyTest, AGUIDesignersUpdateWhoseSaveIsNotProvenSaysTheCodeWasNotUpdated)
{
    ScopedUiResponder responder;
    ASSERT_NO_FATAL_FAILURE(readyIDE());
    view->m_compiler.m_dwSaveConfirmMs = 300;
    m_ide->losesKeys = true;

    frame->getTabCtrl().Click(2);
    CGUIDesignerForm* form = frame->getTemplateForm();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form));
    m_pEcho->m_nGUIThemeID = 7;
    responder.clear();
    form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_UPDATE_CODE, BN_CLICKED),
                      reinterpret_cast<LPARAM>(form->GetDlgItem(IDC_GDF_UPDATE_CODE)->m_hWnd));
    ASSERT_FALSE(responder.prompts().empty());
    EXPECT_EQ(responder.prompts().back().text, CString(CGUIDesignerForm::kCodeNotUpdatedText));
    EXPECT_TRUE(view->isSynchronizationOwed());
    EXPECT_EQ(source().find("m_nGUIThemeID = 7;"), std::string::npos);
    frame->getTabCtrl().Click(0);
    pumpEvents();

    view->setPlugInLoaded(true);
    frame->getTabCtrl().Click(1);
    pumpEvents();
    CVSTGUIDesignerView* designer = frame->getGUIDesignerView();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(designer));
    m_pEcho->m_uX_TrackPadIndex = 9;
    responder.clear();
    designer->GetDlgItem(IDC_VGD_UPDATE)->SendMessage(BM_CLICK);
    pumpEvents();
    ASSERT_FALSE(responder.prompts().empty());
    EXPECT_EQ(responder.prompts().back().text, CVSTGUIDesignerView::saveReport(CVSTGUIDesignerView::kCodeNotSynchronized));
    EXPECT_TRUE(view->isSynchronizationOwed());
    frame->getTabCtrl().Click(0);
    pumpEvents();
    view->setPlugInLoaded(false);
}

}  // namespace
}  // namespace velkari::test
