// The project commands of the prototype view on a real main window
// (offscreen): New Project through its dialog (filled in, pictured) makes the
// project's folder and files and opens the project; a cancelled or failing
// New Project leaves the open project and the timers alone; Open Project
// picks a ".prj" and posts the opening; the open project is stored by Save
// and by a side-chain file.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "controls/skin_button.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"
#include "screenshot_file.h"
#include "test_environment.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace velkari::test {

// The view with its project commands as they are; the tests see the
// posted opening and the template GUI dialog's closing.
class CProjectCommandsView : public CDesignerView {
    DECLARE_DYNCREATE(CProjectCommandsView)
public:
    int m_nTemplateGUIClosed = 0;
    int m_nOpenRequests = 0;
    bool isTimerRunning(UINT_PTR nID) const { return isViewTimerRunning(nID); }
    using CDesignerView::startViewTimer;
    using CDesignerView::m_ControlMeter;

protected:
    void closeTemplateGUIDialog() override { ++m_nTemplateGUIClosed; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VIEW_OPEN_PENDING_PROJECT) {
            ++m_nOpenRequests;
            return 0;
        }
        return CDesignerView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CProjectCommandsView, CDesignerView)

namespace {

namespace fs = std::filesystem;

class ProjectCommandsTest : public ProgramTest<CProjectCommandsView> {
protected:
    ProjectCommandsTest() : ProgramTest(RUNTIME_CLASS(CProjectCommandsView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_projects = fs::path(testRoot()) / "Projects";
        fs::create_directories(m_projects);
        doc->m_strProjectFolder = m_projects.string().c_str();
        doc->m_nCompiler = 4001;
        doc->m_bCodeControl = true;
        // No IDE starts in these tests: the Code::Blocks folder holds none.
        doc->m_strCodeBlocksFolder = (fs::path(testRoot()) / "no-ide").string().c_str();
        doc->m_bHungarianNames = true;
    }
    void TearDown() override { closeProgram(); }

    // Fills in the dialog as a user does and presses OK.
    static void fillIn(CDialog& d, const char* name, bool bStockObjects)
    {
        d.SetDlgItemText(IDC_EDITPROJ_NAME, name);
        d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Quiet Rooms");
        d.SetDlgItemText(IDC_EDITPROJ_LATENCY, "32");
        d.CheckDlgButton(IDC_EDITPROJ_REVERB, bStockObjects ? BST_CHECKED : BST_UNCHECKED);
        d.CheckDlgButton(IDC_EDITPROJ_FFT, BST_CHECKED);
        d.CheckDlgButton(IDC_EDITPROJ_SIDECHAIN, BST_CHECKED);
    }

    fs::path m_projects;
};

TEST_F(ProjectCommandsTest, NewProjectMakesTheProjectAndOpensIt)
{
    ScopedUiResponder responder;
    view->startViewTimer(CDesignerView::kBuildLogTimer, 1000);
    int shown = 0;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            ++shown;
            auto& dialog = dynamic_cast<CEditProjectDialog&>(d);
            EXPECT_EQ(dialog.m_sBaseFolder, CString(m_projects.string().c_str()));
            EXPECT_TRUE(dialog.m_bNewProject);
            fillIn(d, "Echo", true);
            const std::string picture = screenshotFile("new_project_dialog.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
            EXPECT_TRUE(AfxGrabWindowToPng(&d, picture.c_str()));
            dialog.OnOK();
        });
        view->newProject();
    }
    EXPECT_EQ(shown, 1);
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    const fs::path folder = m_projects / "Echo";
    EXPECT_EQ(pProject->m_sProjectName, CString("Echo"));
    EXPECT_EQ(pProject->m_sProjectFolder, CString(folder.string().c_str()));
    EXPECT_EQ(pProject->m_sProjectFile, CString((folder / "Echo.prj").string().c_str()));
    EXPECT_EQ(pProject->m_sSolutionFile, CString((folder / "Echo.sln").string().c_str()));
    EXPECT_EQ(pProject->m_sHeaderFile, CString("Echo.h"));
    EXPECT_EQ(pProject->m_sSourceFile, CString("Echo.cpp"));
    EXPECT_EQ(pProject->m_sCompanyName, CString("Quiet Rooms"));
    EXPECT_EQ(pProject->m_fPlugInEx[0], 32.0f);
    EXPECT_EQ(pProject->m_uPlugInEx[1], 422u);
    EXPECT_TRUE(pProject->m_bEnableSidechain);
    EXPECT_EQ(pProject->m_uPlugInEx[4], 1u);
    EXPECT_TRUE(view->m_bReloadTemplateGUI);
    for (const char* file : {"Echo.prj", "Echo.h", "Echo.cpp", "Echo.cbp", "Echo.sln", "VelkariDLL.cpp"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    // Every stock object but the FFT's, and the FFT object by its option.
    for (const char* stock : {"CombFilter", "Delay", "DelayAPF", "LPFCombFilter", "OnePoleLPF", "FFT"})
        EXPECT_TRUE(fs::exists(folder / (std::string(stock) + ".cpp"))) << stock;
    // The project file holds what the project says.
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile(pProject->m_sProjectFile));
    EXPECT_EQ(stored.m_sProjectName, CString("Echo"));
    EXPECT_EQ(stored.m_sCompanyName, CString("Quiet Rooms"));
    EXPECT_TRUE(stored.m_bWriteVSTWrapper) << "the dialog's VST choice is kept";

    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
    for (int id : {IDC_SHOW_GUI, IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT, IDC_MAKE_AU,
                   IDC_MAKE_VST})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(doc->GetTitle(), CString("Echo"));
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString("Echo - Velkari(tm)")) << "the same title as after Open Project";
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const std::string picture = screenshotFile("new_project_opened.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(frame, picture.c_str()));
    // The IDE's start was tried (and told why it failed: no IDE here).
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].text.Find("no-ide"), 0);
}

// Runs New Project with the name filled in.
void newProjectNamed(CDesignerView* view, const char* name)
{
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.SetDlgItemText(IDC_EDITPROJ_NAME, name);
        d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Quiet Rooms");
        dynamic_cast<CEditProjectDialog&>(d).OnOK();
    });
    view->newProject();
}

TEST_F(ProjectCommandsTest, NewProjectPutsTheViewInTheStateOfAnOpenProject)
{
    ScopedUiResponder responder;
    // A latching assignable button left down by what was there before.
    auto* pButton = dynamic_cast<CxSkinButton*>(view->GetDlgItem(IDC_ASSIGN_B1));
    ASSERT_NE(pButton, nullptr);
    pButton->m_bToggle = true;
    pButton->m_bToggleOn = true;
    newProjectNamed(view, "Echo");
    ASSERT_NE(view->getProject(), nullptr);
    EXPECT_FALSE(pButton->m_bToggleOn) << "the assignable buttons are released";
    EXPECT_EQ(doc->GetTitle(), CString("Echo"));
}

// The program holds a plug-in of the name the user gives a new project (the
// build of an earlier project of that name, in the plug-ins folder).
class NewProjectOverAPlugInTest : public ProjectCommandsTest {
protected:
    void SetUp() override
    {
        m_installed = installPlugIn("VelkariTestHost");
        ProjectCommandsTest::SetUp();
    }
    fs::path m_installed;
};

// File > New Project, filled in as a user does, leaves the view as an open
// project without its plug-in: the plug-in of the project's name is unloaded
// (its library can be built anew), the latching assignable buttons are
// released and the meter bank shows the project's meters, emptied.
TEST_F(NewProjectOverAPlugInTest, NewProjectUnloadsAPlugInOfItsNameAndResetsTheButtonsAndMeters)
{
    ScopedUiResponder responder;
    ASSERT_TRUE(isLibraryLoaded(m_installed)) << "the start-up scan loaded it";
    std::vector<CxSkinButton*> buttons;
    for (int id : {IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3}) {
        auto* pButton = dynamic_cast<CxSkinButton*>(view->GetDlgItem(id));
        ASSERT_NE(pButton, nullptr) << id;
        pButton->m_bToggle = true;
        pButton->m_bToggleOn = true;
        buttons.push_back(pButton);
    }
    for (CLEDMeter& meter : view->m_ControlMeter) {
        meter.setLevel(0.75f);
        meter.ShowWindow(SW_HIDE);
    }
    CWnd* pFirstLabel = view->GetDlgItem(velkari::rack::kMeterLabelIds[0]);
    ASSERT_NE(pFirstLabel, nullptr);
    pFirstLabel->SetWindowText("In");

    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            fillIn(d, "VelkariTestHost", false);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        frame->SendMessage(WM_COMMAND, 57600);  // File > New Project
    }
    ASSERT_NE(view->getProject(), nullptr);
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("VelkariTestHost"));
    EXPECT_FALSE(isLibraryLoaded(m_installed)) << "the plug-in of the project's name was unloaded";
    const std::string log = view->getStatusWindow().getLogText().str();
    EXPECT_NE(log.find("VelkariTestHost: Unloaded"), std::string::npos) << log;
    for (CxSkinButton* pButton : buttons)
        EXPECT_FALSE(pButton->m_bToggleOn) << "the assignable buttons are released";
    for (int i = 0; i < 10; ++i) {
        const CLEDMeter& meter = view->m_ControlMeter[i];
        EXPECT_EQ(meter.getLevel(), 0.0f) << i;
        EXPECT_TRUE(meter.GetSafeHwnd() && (meter.GetStyle() & WS_VISIBLE)) << "meter " << i << " shown";
        CString text;
        view->GetDlgItem(velkari::rack::kMeterLabelIds[i])->GetWindowText(text);
        EXPECT_EQ(text, CString(std::to_string(i + 1).c_str())) << "numbered, as a project without its plug-in";
    }
    EXPECT_EQ(doc->GetTitle(), CString("VelkariTestHost"));
}

// The user's order: the plug-in chosen from User Plug-Ins shows in the rack;
// File > New Project gives the new project the plug-in's name, which
// unloads the plug-in; then a rack slider is dragged. The rack and the
// document let go of the module before it was freed: the slider moves
// nothing that is gone, and the document has no current module.
TEST_F(NewProjectOverAPlugInTest, ANewProjectOfTheChosenPlugInsNameLeavesTheRackNothingFreed)
{
    ScopedUiResponder responder;
    ASSERT_EQ(doc->m_UserPlugIns.GetCount(), 1);
    doc->setChosenPlugIn(0);
    doc->OnChooseUserPlugIn();
    pumpEvents();
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    ASSERT_EQ(doc->m_pCurrentModule->m_sFilterName, CString("VelkariTestHost"));
    CWnd* pSlider = view->GetDlgItem(velkari::rack::slotSliderId(0));
    ASSERT_NE(pSlider, nullptr);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 10), reinterpret_cast<LPARAM>(pSlider->m_hWnd));
    pumpEvents();
    ASSERT_GT(view->sliderBindings().GetCount(), 0) << "the rack shows the plug-in's slider";

    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            fillIn(d, "VelkariTestHost", false);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        frame->SendMessage(WM_COMMAND, 57600);  // File > New Project
    }
    ASSERT_NE(view->getProject(), nullptr);
    EXPECT_FALSE(isLibraryLoaded(m_installed)) << "the plug-in of the project's name was unloaded";
    EXPECT_EQ(doc->m_pCurrentModule, nullptr) << "the document holds no freed module";
    EXPECT_EQ(view->sliderBindings().GetCount(), 0) << "no binding points into the freed controls";

    // The drag that crashed: every position of the slider.
    for (int position : {0, 40, 99, 10}) {
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(pSlider->m_hWnd));
        pumpEvents();
    }
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(pSlider->m_hWnd));
    pumpEvents();
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("VelkariTestHost"));
    for (int id : {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_EDIT_PROJECT})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << "the new project's buttons stay usable: " << id;
}

TEST_F(ProjectCommandsTest, ChoosingABuiltInModuleClosesTheProjectWholeAndSaysSo)
{
    ScopedUiResponder responder;
    newProjectNamed(view, "Echo");
    ASSERT_NE(view->getProject(), nullptr);
    ASSERT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    ASSERT_GT(doc->m_BuiltInModules.GetCount(), 0);
    doc->setChosenModule(0);
    doc->OnChooseModule();
    EXPECT_EQ(view->getProject(), nullptr);
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kIDEStateTimer)) << "nothing watches the closed project's IDE";
    EXPECT_FALSE(view->m_compiler.m_bLaunched);
    const std::string log = view->getStatusWindow().getLogText().str();
    EXPECT_NE(log.find("Project Echo closed: a module was chosen instead. Open the project again to go on with it."),
              std::string::npos)
        << log;
    for (int id : {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_EDIT_PROJECT, IDC_MAKE_VST})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
}

TEST_F(ProjectCommandsTest, ACancelledOrFailingNewProjectKeepsTheOpenProject)
{
    ScopedUiResponder responder;
    auto* pOld = new CDSPProject;
    pOld->m_sProjectName = "Old";
    view->setProject(pOld);
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        view->newProject();
    }
    EXPECT_EQ(view->getProject(), pOld);
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_TRUE(fs::is_empty(m_projects));

    // "Use Existing Solution" without a solution file: the creation fails
    // before anything is made.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            fillIn(d, "Echo", false);
            auto& dialog = dynamic_cast<CEditProjectDialog&>(d);
            d.CheckDlgButton(IDC_EDITPROJ_NEW_SOLUTION, BST_UNCHECKED);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDITPROJ_NEW_SOLUTION, BN_CLICKED),
                          reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_EDITPROJ_NEW_SOLUTION)->GetSafeHwnd()));
            dialog.m_bCreateNewSolution = false;
            dialog.OnOK();
        });
        view->newProject();
    }
    EXPECT_EQ(view->getProject(), pOld);
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_FALSE(fs::exists(m_projects / "Echo"));
    std::vector<CString> texts;
    for (const auto& p : responder.promptsOf(ScopedUiResponder::Kind::MessageBox))
        texts.push_back(p.text);
    EXPECT_EQ(texts, (std::vector<CString>{"The solution file was not a valid .sln file: misssing Global and EndGlobal.",
                                           "Could not create/copy project files. Check directory/disc structure'"}));
}

TEST_F(ProjectCommandsTest, OpenProjectTakesOnlyProjectFilesAndPostsTheOpening)
{
    struct Case {
        const char* file;
        bool bPosted;
    };
    for (const Case& c : {Case{"Echo.prj", true}, Case{"X.PRJ", false}, Case{"x.prj.bak", true}, Case{"", false}}) {
        SCOPED_TRACE(c.file);
        ScopedUiResponder responder;
        const CString path = *c.file ? CString((m_projects / c.file).string().c_str()) : CString();
        responder.answerFile(path);
        view->m_nOpenRequests = 0;
        view->SetDlgItemText(IDC_DEBUG, "Stop Debug");
        view->openProject();
        pumpEvents();
        EXPECT_EQ(view->m_nOpenRequests, c.bPosted ? 1 : 0);
        EXPECT_EQ(view->getPendingProjectPath(), path);
        EXPECT_EQ(view->getPendingProjectFile(), c.bPosted ? CString(c.file) : CString());
        CString debug;
        view->GetDlgItemText(IDC_DEBUG, debug);
        EXPECT_EQ(debug, CString("Debug"));
        const auto files = responder.promptsOf(ScopedUiResponder::Kind::FileDialog);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].file.filter, CString("DSP Project Files (*.prj)|*.prj||"));
        EXPECT_EQ(files[0].file.initialFolder, CString(m_projects.string().c_str()));
        const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
        if (std::string(c.file) == "X.PRJ") {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, CString("Not a .PRJ file."));
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(ProjectCommandsTest, ThePanelButtonsAndTheFileMenuRunTheCommands)
{
    ScopedUiResponder responder;
    int shown = 0;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        ++shown;
        d.EndDialog(IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEW_PROJECT, BN_CLICKED),
                      reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_NEW_PROJECT)->GetSafeHwnd()));
    EXPECT_EQ(shown, 1);
    frame->SendMessage(WM_COMMAND, 57600);
    EXPECT_EQ(shown, 2);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED),
                      reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_OPEN_PROJECT)->GetSafeHwnd()));
    frame->SendMessage(WM_COMMAND, 57601);
    EXPECT_EQ(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).size(), 2u);
}

TEST_F(ProjectCommandsTest, SavingStoresTheOpenProjectAndClosesTheTemplateGUIDialog)
{
    ScopedUiResponder responder;
    // Without a project both do nothing and show nothing.
    view->saveProject();
    view->setSidechainFile("side.wav");
    EXPECT_EQ(view->m_nTemplateGUIClosed, 0);
    EXPECT_TRUE(responder.prompts().empty());

    auto* pProject = new CDSPProject;
    pProject->m_sProjectName = "Keep";
    pProject->m_sProjectFile = (m_projects / "Keep.prj").string().c_str();
    view->setProject(pProject);
    view->saveProject();
    EXPECT_EQ(view->m_nTemplateGUIClosed, 1);
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile(pProject->m_sProjectFile));
    EXPECT_EQ(stored.m_sProjectName, CString("Keep"));

    const CString wav = (m_projects / "side.wav").string().c_str();
    view->setSidechainFile(wav);
    EXPECT_EQ(view->m_nTemplateGUIClosed, 1);
    ASSERT_TRUE(stored.loadProjectFile(pProject->m_sProjectFile));
    EXPECT_EQ(stored.m_sSidechainFile, wav);
    EXPECT_TRUE(responder.prompts().empty());
}

// The recent-file list holds the files the program is asked to open (on its
// command line or from the list), which it opens as audio files; a project
// is made and stored by its own commands and never enters it (reopened from
// the list, a project file would be read as audio). So after New Project
// and Save the File menu still shows the greyed "Recent File" placeholder.
TEST_F(ProjectCommandsTest, ANewAndSavedProjectIsNoRecentFileSoRecentFileStaysGrey)
{
    ScopedUiResponder responder;
    app->LoadStdProfileSettings(4);
    ASSERT_NE(app->m_pRecentFileList, nullptr);
    ASSERT_EQ(app->m_pRecentFileList->GetCount(), 0);
    newProjectNamed(view, "Echo");
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    view->saveProject();
    ASSERT_TRUE(fs::exists(pProject->m_sProjectFile.GetString()));

    EXPECT_EQ(recentFileEntries(), (std::vector<std::string>{"Recent File (grey)"}));
    EXPECT_EQ(app->m_pRecentFileList->GetCount(), 0);
}

}  // namespace
}  // namespace velkari::test
