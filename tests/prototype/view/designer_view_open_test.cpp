// Opening a project on the prototype view (offscreen, the IDE a window of a
// fake desktop): File > Open Project on a project folder that was moved
// records the new folder, aims its IDE files at this installation, brings
// their source lists in step and opens the project with its IDE taken over;
// the solution is the stored one, the folder's, a default one or a chosen
// one joined, and a chosen file that is no solution falls back to the
// default solution with the opening finished. New Project, like Open
// Project, closes the open project's IDE in steps of the view's timer.
#include "app/compiler_kinds.h"
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/upgrade_stamps.h"
#include "codegen/source/file_support.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"
#include "test_environment.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace velkari::test {

class COpenProjectView : public CDesignerView {
    DECLARE_DYNCREATE(COpenProjectView)
public:
    // A message a test posts to see when the window answers.
    static constexpr UINT kProbeMessage = WM_APP + 0x77;
    std::function<void()> onProbe;
    // Each tick of a view timer, before the view handles it.
    std::function<void(UINT_PTR)> onTimerTick;
    bool isTimerRunning(UINT_PTR nID) const { return isViewTimerRunning(nID); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && onTimerTick)
            onTimerTick(static_cast<UINT_PTR>(wParam));
        if (message == kProbeMessage) {
            if (onProbe)
                onProbe();
            return 0;
        }
        return CDesignerView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(COpenProjectView, CDesignerView)

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const char* const kIDEFiles[] = {".vcproj", ".vcproj.user", ".vcxproj", ".vcxproj.user", ".cbp"};
constexpr const char* kQuestion =
    "The Solution (.sln) File could not be found. You need to setup a Solution file before proceeding. Do you "
    "want to create a default .sln file?\n\nChoose <YES> to create a new file or <NO> to browse for an existing "
    ".sln file.";
constexpr const char* kCreated = "Created default .sln file for project.";
constexpr const char* kNoGlobal = "The solution file was not a valid .sln file: misssing Global and EndGlobal.";

// Code::Blocks is the IDE (its program is not there: nothing real starts);
// the IDE window of a project is a window of the fake desktop.
class OpenProjectTest : public ProgramTest<COpenProjectView> {
protected:
    OpenProjectTest() : ProgramTest(RUNTIME_CLASS(COpenProjectView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        m_projects = fs::path(testRoot()) / "Projects";
        fs::create_directories(m_projects);
        fs::create_directories(fs::path(CCodeCentralServices::plugInsFolder().str()));
        doc->m_strProjectFolder = m_projects.string().c_str();
        doc->m_nCompiler = kCompilerCodeBlocks;
        doc->m_bCodeControl = true;
        doc->m_strCodeBlocksFolder = (m_projects / "no-ide").string().c_str();
        // The IDE stays open from one opening to the next.
        doc->m_bCloseCompiler = false;
        view->m_compiler.setForegroundReturn([] {});
        view->m_dwSaveWaitMs = 0;
        m_desktop.addWindow("Velkari");
    }
    void TearDown() override { closeProgram(); }

    // A project "Echo" in location/Echo as New Project leaves it, stamped
    // by this version; without its solution when bSolution is off.
    fs::path makeEcho(const fs::path& location, bool bSolution)
    {
        fs::create_directories(location);
        CString solution = location.string().c_str();
        EXPECT_TRUE(view->createProjectFiles(location.string().c_str(), "Echo", "Echo.h", "Echo.cpp", solution, true,
                                             nullptr, nullptr, false, false, false, false, "Velkari User", false));
        const fs::path folder = location / "Echo";
        CDSPProject project;
        project.m_sProjectName = "Echo";
        project.m_sProjectFolder = folder.string().c_str();
        project.m_sProjectFile = (folder / "Echo.prj").string().c_str();
        project.m_sHeaderFile = "Echo.h";
        project.m_sSourceFile = "Echo.cpp";
        project.m_sSolutionFile = solution;
        project.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
        project.m_uPlugInEx[1] = kCurrentVSTGUILevel;
        EXPECT_TRUE(project.saveProjectFile(project.m_sProjectFile));
        if (!bSolution)
            fs::remove(folder / "Echo.sln");
        return folder;
    }
    // The IDE files of the project as another installation made them: its
    // plug-ins folder and its program ("/elsewhere/...").
    static void aimAtAnotherInstallation(const fs::path& folder)
    {
        const std::string plugIns = xmlAttributeText(CCodeCentralServices::plugInsFolder()).str();
        const std::string program = xmlAttributeText(getModulePath()).str();
        for (const char* extension : kIDEFiles) {
            const fs::path file = folder / (std::string("Echo") + extension);
            writeAll(file,
                     replaced(replaced(readAll(file), plugIns, "/elsewhere/PlugIns"), program, "/elsewhere/velkari"));
        }
    }
    // File > Open Project on the file (the responder's first file answer),
    // and the posted opening handled. Only the posted messages run: the
    // IDE's state poll (every second) shows its state on the LCD, and on a
    // slow machine its tick would come before the opening is looked at.
    void open(ScopedUiResponder& responder)
    {
        view->openProject();
        deliverPostedMessages();
        const auto files = responder.promptsOf(ScopedUiResponder::Kind::FileDialog);
        ASSERT_FALSE(files.empty());
        EXPECT_EQ(files[0].file.filter, CString("DSP Project Files (*.prj)|*.prj||"));
    }
    DesktopWindow showIDE() { return m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242); }
    // What a finished opening leaves.
    void expectOpened(const fs::path& folder)
    {
        CDSPProject* pProject = view->getProject();
        ASSERT_NE(pProject, nullptr);
        EXPECT_EQ(pProject->m_sProjectName, CString("Echo"));
        EXPECT_EQ(pProject->m_sProjectFolder, CString(folder.string().c_str()));
        EXPECT_EQ(pProject->m_sProjectFile, CString((folder / "Echo.prj").string().c_str()));
        EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
        EXPECT_TRUE(view->isTimerRunning(CDesignerView::kDisplayTimer));
        for (int id : {IDC_SHOW_GUI, IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT, IDC_MAKE_AU,
                       IDC_MAKE_VST})
            EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
        // The IDE that shows the project is taken over, none is started.
        EXPECT_TRUE(view->m_compiler.isAdopted());
        EXPECT_FALSE(view->m_compiler.m_bLaunched);
        EXPECT_EQ(view->m_compiler.m_dwProcessId, 4242u);
        EXPECT_TRUE(view->getPendingProjectPath().IsEmpty());
        EXPECT_TRUE(view->getPendingProjectFile().IsEmpty());
        EXPECT_EQ(doc->m_strLastProject, CString((folder / "Echo.prj").string().c_str()));
        EXPECT_EQ(view->getLCD().GetLineText(1), CString("Echo"));
        EXPECT_TRUE(view->m_bReloadTemplateGUI);
    }
    // A project "Echo" made with its solution and opened by File > Open
    // Project (the responder answers the file dialog), its IDE showing.
    fs::path openEcho(ScopedUiResponder& responder)
    {
        const fs::path folder = makeEcho(m_projects, true);
        showIDE();
        responder.answerFile((folder / "Echo.prj").string().c_str());
        open(responder);
        expectOpened(folder);
        return folder;
    }
    // Echo's plug-in as its build leaves it in the plug-ins folder.
    static void installEchoPlugIn()
    {
        fs::copy_file(testPlugInPath("VelkariTestGain"),
                      fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so",
                      fs::copy_options::overwrite_existing);
    }
    static std::vector<CString> boxTexts(const ScopedUiResponder& responder)
    {
        std::vector<CString> texts;
        for (const auto& p : responder.promptsOf(ScopedUiResponder::Kind::MessageBox))
            texts.push_back(p.text);
        return texts;
    }

    // A stand-in for Code::Blocks in a folder of its own that the settings
    // name: a program that takes the project file and runs until it is ended.
    // Its configuration folder is the test's: Save All through its window
    // writes the configuration file anew, as Code::Blocks does.
    void installStandInIDE()
    {
        const fs::path folder = fs::path(testRoot()) / "ide";
        fs::create_directories(folder);
        const fs::path configuration = folder / "config" / "codeblocks" / "default.conf";
        fs::create_directories(configuration.parent_path());
        std::ofstream(configuration) << "<CodeBlocksConfig />\n";
        std::ofstream(folder / "codeblocks") << "#!/bin/sh\nexport XDG_CONFIG_HOME='" << (folder / "config").string()
                                             << "'\nexec sleep 600\n";
        fs::permissions(folder / "codeblocks", fs::perms::owner_all);
        doc->m_strCodeBlocksFolder = folder.string().c_str();
        auto before = m_desktop.afterKey;
        m_desktop.afterKey = [this, before, configuration](const FakeKeyEvent& e) {
            if (before)
                before(e);
            if (m_bStandInSaves && e.vk == 'S' && !e.isRelease() && m_desktop.windowProcessId(e.target) != 0)
                std::ofstream(configuration) << "<CodeBlocksConfig saves=\"" << ++m_standInSaves << "\" />\n";
        };
    }
    int m_standInSaves = 0;
    bool m_bStandInSaves = true;  // false: Save All never reaches it
    // Echo (in "First") opened with the stand-in as its IDE, which does not
    // end on its close request: closing it takes the close's whole waits.
    struct SlowIDE {
        DWORD processId = 0;
        DesktopWindow window = 0;
        HANDLE watch = nullptr;  // waits for its end
    };
    SlowIDE m_slowIDE;
    void openEchoWithSlowIDE()
    {
        installStandInIDE();
        doc->m_bCloseCompiler = true;
        view->m_dwSaveWaitMs = 300;
        view->m_dwCloseWaitMs = 1500;
        const fs::path first = makeEcho(m_projects / "First", true);
        {
            ScopedUiResponder responder;
            responder.answerFile((first / "Echo.prj").string().c_str());
            open(responder);
        }
        ASSERT_TRUE(view->m_compiler.m_bLaunched);
        m_slowIDE.processId = view->m_compiler.m_dwProcessId;
        m_slowIDE.window = m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks",
                                               m_slowIDE.processId);
        m_slowIDE.watch = OpenProcess(SYNCHRONIZE, FALSE, m_slowIDE.processId);
        ASSERT_NE(m_slowIDE.watch, nullptr);
    }
    // The stand-in started last does not outlive the test.
    void endStandInIDE()
    {
        if (view->m_compiler.m_hProcess) {
            TerminateProcess(view->m_compiler.m_hProcess, 1);
            WaitForSingleObject(view->m_compiler.m_hProcess, 10000);
        }
        view->m_compiler.reset();
    }
    CString lcdText()
    {
        CString text;
        for (int line = 0; line < 4; ++line)
            text += view->getLCD().GetLineText(line) + "|";
        return text;
    }

    fs::path m_projects;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
};

// The IDE that Open Project started loads for a while; meanwhile the user
// opens a dialog of the program (File > New Project), which keeps the
// keyboard while the IDE still loads. An IDE whose window takes the focus
// as it shows (one the front guard does not stop) is left there: the
// program never takes the keyboard, and sends no key anywhere.
TEST_F(OpenProjectTest, TheIDEsWindowShowingAfterItsStartIsLeftWhereItIs)
{
    installStandInIDE();
    view->m_compiler.setForegroundReturn(nullptr);
    const fs::path folder = makeEcho(m_projects, true);
    {
        ScopedUiResponder responder;
        responder.answerFile((folder / "Echo.prj").string().c_str());
        open(responder);
    }
    ASSERT_TRUE(view->m_compiler.m_bLaunched) << "the stand-in IDE was started";
    const DWORD pid = view->m_compiler.m_dwProcessId;
    bool leftWithIDE = false;
    DesktopWindow ide = 0;
    DesktopWindow dialog = 0;
    {
        ScopedUiResponder responder;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            CString title;
            d.GetWindowText(title);
            dialog = m_desktop.addWindow(title, "", static_cast<DWORD>(getpid()));
            m_desktop.focus(dialog);
            pumpFor(300);  // the IDE still loads: nothing changes
            EXPECT_EQ(m_desktop.foregroundWindow(), dialog);
            // Its window shows and takes the focus.
            ide = m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", pid);
            m_desktop.focus(ide);
            pumpFor(1500);
            leftWithIDE = m_desktop.foregroundWindow() == ide;
            d.EndDialog(IDCANCEL);
        });
        frame->SendMessage(WM_COMMAND, 57600);  // File > New Project
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_TRUE(leftWithIDE) << "the foreground was moved: " << m_desktop.foregroundWindow() << " (IDE " << ide
                             << ", dialog " << dialog << ")";
    EXPECT_TRUE(m_desktop.keyEvents.empty()) << "no key went anywhere";
    endStandInIDE();
}

// The open project's IDE is slow to go (a stand-in that does not end on
// its close request). Open Project on another project closes it in steps
// of the view's timer: the window answers a posted message while the old
// IDE still runs, a command that would overlap the close is refused with a
// word on the LCD, and the chosen project opens once the IDE has gone.
TEST_F(OpenProjectTest, TheWindowAnswersWhileTheOpenProjectsIDECloses)
{
    ASSERT_NO_FATAL_FAILURE(openEchoWithSlowIDE());
    const fs::path second = makeEcho(m_projects / "Second", true);
    const DWORD oldIDE = m_slowIDE.processId;
    const DesktopWindow window = m_slowIDE.window;
    HANDLE watch = m_slowIDE.watch;

    ScopedUiResponder responder;
    responder.answerFile((second / "Echo.prj").string().c_str());
    bool answered = false;
    bool oldIDERanThen = false;
    view->onProbe = [&] {
        answered = true;
        oldIDERanThen = WaitForSingleObject(watch, 0) == WAIT_TIMEOUT;
    };
    view->openProject();  // posts the opening
    view->PostMessage(COpenProjectView::kProbeMessage);
    pumpEvents();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(oldIDERanThen) << "the posted message waited for the old IDE's close";
    if (oldIDERanThen) {
        EXPECT_GE(lcdText().Find("Compiler..."), 0) << lcdText();
        view->onRebuild();
        EXPECT_GE(lcdText().Find(CDesignerView::kIDEClosingWord), 0) << lcdText();
        EXPECT_TRUE(boxTexts(responder).empty()) << "refused on the LCD, without a box";
    }

    EXPECT_TRUE(pumpUntil([&] { return view->getProject() &&
                                       view->getProject()->m_sProjectFolder == CString(second.string().c_str()); },
                          15000))
        << "the chosen project opened once the old IDE had gone";
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "the old IDE has ended";
    CloseHandle(watch);
    EXPECT_FALSE(m_desktop.window(window)) << "its window was asked to close";
    EXPECT_FALSE(m_desktop.keyEvents.empty()) << "Save All went to it first";
    EXPECT_TRUE(view->m_compiler.m_bLaunched) << "the second project's IDE was started";
    EXPECT_NE(view->m_compiler.m_dwProcessId, oldIDE);
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kIDECloseTimer));
    endStandInIDE();
}

// New Project while the open project's IDE is slow to go: the old IDE
// closes in the same steps as on Open Project. File > New Project returns
// while the old IDE still runs; meanwhile the window answers a posted
// message, its display timer ticks and a command that needs the IDE is
// refused on the LCD; once the old IDE has gone the new project is open with
// an IDE of its own.
TEST_F(OpenProjectTest, NewProjectClosesTheOpenProjectsIDEInStepsWhileTheWindowAnswers)
{
    ASSERT_NO_FATAL_FAILURE(openEchoWithSlowIDE());
    const DWORD oldIDE = m_slowIDE.processId;
    const DesktopWindow window = m_slowIDE.window;
    HANDLE watch = m_slowIDE.watch;
    auto oldIDERuns = [&] { return WaitForSingleObject(watch, 0) == WAIT_TIMEOUT; };

    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_NAME, "Tone");
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Quiet Rooms");
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        frame->SendMessage(WM_COMMAND, 57600);  // File > New Project
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_TRUE(oldIDERuns()) << "New Project waited for the old IDE's close";
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDECloseTimer));
    EXPECT_TRUE(fs::exists(m_projects / "Tone" / "Tone.prj")) << "the new project is on disk already";

    bool answered = false;
    bool oldIDERanThen = false;
    view->onProbe = [&] {
        answered = true;
        oldIDERanThen = oldIDERuns();
    };
    int ticksWhileClosing = 0;
    view->onTimerTick = [&](UINT_PTR id) {
        if (id == CDesignerView::kDisplayTimer && oldIDERuns())
            ++ticksWhileClosing;
    };
    view->PostMessage(COpenProjectView::kProbeMessage);
    pumpEvents();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(oldIDERanThen) << "the posted message waited for the old IDE's close";
    if (oldIDERanThen) {
        EXPECT_GE(lcdText().Find("Compiler..."), 0) << lcdText();
        const size_t keys = m_desktop.keyEvents.size();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        EXPECT_GE(lcdText().Find(CDesignerView::kIDEClosingWord), 0) << lcdText();
        EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "the refused Rebuild typed nothing";
        EXPECT_EQ(view->getProject()->m_sProjectName, CString("Echo")) << "the new project waits for the close";
    }

    EXPECT_TRUE(pumpUntil([&] { return view->getProject() && view->getProject()->m_sProjectName == CString("Tone"); },
                          15000))
        << "the new project opened once the old IDE had gone";
    view->onTimerTick = nullptr;
    EXPECT_GT(ticksWhileClosing, 0) << "the display timer ticked while the old IDE closed";
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "the old IDE has ended";
    CloseHandle(watch);
    EXPECT_FALSE(m_desktop.window(window)) << "its window was asked to close";
    EXPECT_FALSE(view->isClosingCompiler());
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kIDECloseTimer));
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_TRUE(view->m_compiler.m_bLaunched) << "the new project's IDE was started";
    EXPECT_NE(view->m_compiler.m_dwProcessId, oldIDE);
    EXPECT_EQ(view->getProject()->m_sProjectFolder, CString((m_projects / "Tone").string().c_str()));
    EXPECT_EQ(doc->GetTitle(), CString("Tone"));
    EXPECT_TRUE(view->GetDlgItem(IDC_REBUILD)->IsWindowEnabled());
    endStandInIDE();
}

// Open Project while the open project's IDE handles no Save All (it may
// hold text the user typed): it is never ended, nor asked to close (it
// would ask its questions with no one to answer them). It is left running,
// the status window says why, and the chosen project, of the same name,
// opens with an IDE of its own: the one left to the user is not taken over.
TEST_F(OpenProjectTest, AnIDEWhoseSaveIsNotProvenIsLeftRunningWhenAnotherProjectOpens)
{
    ASSERT_NO_FATAL_FAILURE(openEchoWithSlowIDE());
    m_bStandInSaves = false;
    view->m_compiler.m_dwSaveConfirmMs = 500;
    const fs::path second = makeEcho(m_projects / "Second", true);
    const DWORD oldIDE = m_slowIDE.processId;
    HANDLE watch = m_slowIDE.watch;

    ScopedUiResponder responder;
    responder.answerFile((second / "Echo.prj").string().c_str());
    view->openProject();
    EXPECT_TRUE(pumpUntil([&] { return view->getProject() &&
                                       view->getProject()->m_sProjectFolder == CString(second.string().c_str()); },
                          15000))
        << "the chosen project opened";
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_TIMEOUT) << "the old IDE was not ended";
    ASSERT_TRUE(m_desktop.window(m_slowIDE.window));
    EXPECT_EQ(m_desktop.window(m_slowIDE.window)->closeRequests, 0) << "its window was not asked to close";
    EXPECT_GE(view->getStatusWindow().getLogText().Find("The IDE was left open: it may hold text that is not saved ("), 0)
        << view->getStatusWindow().getLogText().str();
    EXPECT_TRUE(view->m_compiler.m_bLaunched) << "the second project's IDE was started";
    EXPECT_NE(view->m_compiler.m_dwProcessId, oldIDE);
    HANDLE old = OpenProcess(SYNCHRONIZE, FALSE, oldIDE);
    ASSERT_NE(old, nullptr);
    TerminateProcess(old, 1);
    WaitForSingleObject(watch, 10000);
    CloseHandle(old);
    CloseHandle(watch);
    endStandInIDE();
}

TEST_F(OpenProjectTest, AMovedProjectIsRecordedAimedHereInStepAndOpenedWithItsIDE)
{
    const fs::path before = makeEcho(m_projects / "Before", true);
    // Made by another installation, with a source added in Code::Blocks.
    aimAtAnotherInstallation(before);
    writeAll(before / "Echo.cbp",
             replaced(readAll(before / "Echo.cbp"), "<Unit filename=\"Echo.cpp\" />",
                      "<Unit filename=\"Echo.cpp\" />\n\t\t<Unit filename=\"Tone.cpp\" />"));
    const fs::path folder = m_projects / "After" / "Echo";
    fs::create_directories(folder.parent_path());
    fs::rename(before, folder);

    // Another project is open.
    auto* pOld = new CDSPProject;
    pOld->m_sProjectName = "Old";
    view->setProject(pOld);
    showIDE();
    ScopedUiResponder responder;
    responder.answerFile((folder / "Echo.prj").string().c_str());
    open(responder);

    expectOpened(folder);
    // The project file says where the project lives now, and which solution.
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile((folder / "Echo.prj").string().c_str()));
    EXPECT_EQ(stored.m_sProjectFolder, CString(folder.string().c_str()));
    EXPECT_EQ(stored.m_sProjectFile, CString((folder / "Echo.prj").string().c_str()));
    EXPECT_EQ(stored.m_sSolutionFile, CString((folder / "Echo.sln").string().c_str()));
    for (const char* extension : kIDEFiles) {
        const std::string text = readAll(folder / (std::string("Echo") + extension));
        EXPECT_EQ(text.find("/elsewhere/"), std::string::npos) << extension;
    }
    EXPECT_NE(readAll(folder / "Echo.vcxproj").find("<ClCompile Include=\"Tone.cpp\" />"), std::string::npos);
    EXPECT_NE(readAll(folder / "Echo.vcproj").find("RelativePath=\"Tone.cpp\""), std::string::npos);
    for (const CString& text : boxTexts(responder))
        EXPECT_LT(text.Find(".sln"), 0) << text.str();
    CString title;
    AfxGetMainWnd()->GetWindowText(title);
    EXPECT_EQ(title, CString("Echo - Velkari(tm)")) << "the project's name, as after New Project";

    // Opened again: no IDE file and not the project file change.
    std::vector<std::string> files;
    for (const char* extension : {".prj", ".vcproj", ".vcproj.user", ".vcxproj", ".vcxproj.user", ".cbp", ".sln"})
        files.push_back(readAll(folder / (std::string("Echo") + extension)));
    ScopedUiResponder again;
    again.answerFile((folder / "Echo.prj").string().c_str());
    open(again);
    expectOpened(folder);
    size_t i = 0;
    for (const char* extension : {".prj", ".vcproj", ".vcproj.user", ".vcxproj", ".vcxproj.user", ".cbp", ".sln"})
        EXPECT_EQ(readAll(folder / (std::string("Echo") + extension)), files[i++]) << extension;
}

// Headers with dots in their names, added in Code::Blocks and in the Visual
// Studio project: File > Open Project lists each of them whole in every IDE
// project, and no name cut at its first ".h".
TEST_F(OpenProjectTest, HeadersWithDotsInTheirNamesAreListedWholeInEveryIDEProject)
{
    const fs::path folder = makeEcho(m_projects, true);
    ASSERT_NE(readAll(folder / "Echo.sln").find("Format Version 10.00"), std::string::npos)
        << "the .vcproj is the master";
    const char* const headers[] = {"my.helpers.h", "dsp.highpass.h", "v1.hints.h"};
    for (const char* header : headers)
        writeAll(folder / header, "#pragma once\n");
    writeAll(folder / "Echo.cbp", replaced(readAll(folder / "Echo.cbp"), "<Unit filename=\"Echo.h\" />",
                                           "<Unit filename=\"Echo.h\" />\n\t\t<Unit filename=\"my.helpers.h\" />"
                                           "\n\t\t<Unit filename=\"dsp.highpass.h\" />"));
    const std::string vcproj = readAll(folder / "Echo.vcproj");
    const size_t files = vcproj.find("<Files>");
    ASSERT_NE(files, std::string::npos);
    writeAll(folder / "Echo.vcproj", vcproj.substr(0, files + 7) + "\n\t\t<File RelativePath=\"v1.hints.h\"></File>" +
                                         vcproj.substr(files + 7));
    showIDE();
    ScopedUiResponder responder;
    responder.answerFile((folder / "Echo.prj").string().c_str());
    open(responder);
    expectOpened(folder);

    const std::string opened[] = {readAll(folder / "Echo.vcproj"), readAll(folder / "Echo.vcxproj"),
                                  readAll(folder / "Echo.cbp")};
    const char* const entries[] = {"RelativePath=\"", "<ClInclude Include=\"", "<Unit filename=\""};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i]);
        for (const char* header : headers) {
            const std::string entry = entries[i] + std::string(header) + "\"";
            EXPECT_NE(opened[i].find(entry), std::string::npos) << header;
            EXPECT_EQ(opened[i].find(entry), opened[i].rfind(entry)) << header << " listed once";
        }
        for (const char* cut : {"\"my.h\"", "\"dsp.h\"", "\"v1.h\""})
            EXPECT_EQ(opened[i].find(cut), std::string::npos) << cut;
    }
}

TEST_F(OpenProjectTest, TheSolutionIsFoundMadeOrJoinedAndARefusedOneFallsBackToTheDefault)
{
    enum class Place { Stored, StoredFolder, Folder, None };
    struct Case {
        const char* what;
        Place place;
        std::vector<int> answers;  // to the message boxes, in order
        const char* chosen;        // the file dialog's answer (nullptr: not shown; "": cancelled)
        const char* chosenText;    // the chosen file's text
        std::vector<CString> boxes;
        const char* solution;  // "own", "chosen" or "stored"
    };
    const std::string typeGuid = "{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}";
    const std::string joinable = "Project(\"" + typeGuid + "\") = \"Other\", \"Other.vcproj\", \"{1}\"\nEndProject\nGlobal\nEndGlobal\n";
    const Case cases[] = {
        {"the stored solution elsewhere is kept", Place::Stored, {}, nullptr, nullptr, {}, "stored"},
        {"a stored folder is no solution: the question", Place::StoredFolder, {IDYES}, nullptr, nullptr, {kQuestion},
         "own"},
        {"the folder's solution is taken without asking", Place::Folder, {}, nullptr, nullptr, {}, "own"},
        {"Yes makes the default solution without a further word", Place::None, {IDYES}, nullptr, nullptr, {kQuestion},
         "own"},
        {"No and a cancelled choice make it after saying so", Place::None, {IDNO}, "", nullptr,
         {kQuestion, kCreated}, "own"},
        {"No and a file that is no .sln make it after saying so", Place::None, {IDNO}, "Other.txt", "Global\nEndGlobal\n",
         {kQuestion, kCreated}, "own"},
        {"No and a solution chosen: the project joins it", Place::None, {IDNO}, "Shared.sln", joinable.c_str(),
         {kQuestion}, "chosen"},
        {"No and a solution refused: the default one, and the opening finishes", Place::None, {IDNO}, "Broken.sln",
         "Project(\"{8BC9}\") = \"Other\"\nEndProject\n", {kQuestion, kNoGlobal, kCreated}, "own"},
    };
    showIDE();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_projects);
        const fs::path folder = makeEcho(m_projects, c.place == Place::Stored || c.place == Place::Folder);
        const fs::path elsewhere = m_projects / "Elsewhere.sln";
        if (c.place == Place::Stored) {
            // A copy of the folder that still names the first folder's solution.
            writeAll(elsewhere, joinable);
            CDSPProject project;
            ASSERT_TRUE(project.loadProjectFile((folder / "Echo.prj").string().c_str()));
            project.m_sSolutionFile = elsewhere.string().c_str();
            ASSERT_TRUE(project.saveProjectFile(project.m_sProjectFile));
        } else if (c.place == Place::StoredFolder) {
            // New Project with C++ control off keeps the projects folder as its solution.
            CDSPProject project;
            ASSERT_TRUE(project.loadProjectFile((folder / "Echo.prj").string().c_str()));
            project.m_sSolutionFile = m_projects.string().c_str();
            ASSERT_TRUE(project.saveProjectFile(project.m_sProjectFile));
        } else if (c.place == Place::Folder) {
            CDSPProject project;
            ASSERT_TRUE(project.loadProjectFile((folder / "Echo.prj").string().c_str()));
            project.m_sSolutionFile.Empty();
            ASSERT_TRUE(project.saveProjectFile(project.m_sProjectFile));
        }
        const fs::path chosen = c.chosen && *c.chosen ? m_projects / c.chosen : fs::path();
        if (c.chosenText)
            writeAll(chosen, c.chosenText);

        ScopedUiResponder responder;
        responder.answerFile((folder / "Echo.prj").string().c_str());
        for (int answer : c.answers)
            responder.answerMessageBox(answer);
        if (c.chosen)
            responder.answerFile(chosen.empty() ? CString() : CString(chosen.string().c_str()));
        open(responder);

        expectOpened(folder);
        std::vector<CString> boxes;
        for (const CString& text : boxTexts(responder))
            if (text.Find(".sln") >= 0)
                boxes.push_back(text);
        EXPECT_EQ(boxes, c.boxes);
        const auto files = responder.promptsOf(ScopedUiResponder::Kind::FileDialog);
        ASSERT_EQ(files.size(), c.chosen ? 2u : 1u);
        if (c.chosen) {
            EXPECT_EQ(files[1].file.filter, CString("VC++ Solution Files (*.sln)|*.sln||"));
            EXPECT_TRUE(files[1].file.fileName.IsEmpty());
        }

        const CString solution = view->getProject()->m_sSolutionFile;
        CDSPProject stored;
        ASSERT_TRUE(stored.loadProjectFile((folder / "Echo.prj").string().c_str()));
        EXPECT_EQ(stored.m_sSolutionFile, solution);
        const std::string kind = c.solution;
        if (kind == "stored") {
            EXPECT_EQ(solution, CString(elsewhere.string().c_str()));
            EXPECT_EQ(readAll(elsewhere), joinable);
        } else if (kind == "chosen") {
            EXPECT_EQ(solution, CString(chosen.string().c_str()));
            const std::string text = readAll(chosen);
            EXPECT_NE(text.find("Project(\"" + typeGuid + "\") = \"Echo\", \"" + (folder / "Echo.vcproj").string()),
                      std::string::npos);
            EXPECT_FALSE(fs::exists(folder / "Echo.sln"));
        } else {
            EXPECT_EQ(solution, CString((folder / "Echo.sln").string().c_str()));
            const std::string text = readAll(folder / "Echo.sln");
            EXPECT_NE(text.find("= \"Echo\", \"Echo.vcproj\""), std::string::npos);
            EXPECT_NE(text.find("EndGlobal"), std::string::npos);
            // A chosen file is never written when it is refused.
            if (c.chosenText) {
                EXPECT_EQ(readAll(chosen), c.chosenText);
            }
        }
    }
}

TEST_F(OpenProjectTest, TheIDEShowingTheProjectIsTakenOverUnlessTheKindChanged)
{
    struct Case {
        const char* what;
        int previousKind;
        bool bRestarted;
    };
    const Case cases[] = {
        {"no kind before: taken over", 0, false},
        {"the same kind: taken over", kCompilerCodeBlocks, false},
        {"another kind before: closed and started again", kCompilerVC2008Express, true},
    };
    doc->m_bCloseCompiler = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_projects);
        const fs::path folder = makeEcho(m_projects, true);
        view->setProject(nullptr);
        view->m_compiler.reset();
        view->m_compiler.m_bAdopted = false;
        view->m_compiler.m_nIDEKind = c.previousKind;
        // The IDE to be closed proves its Save All as Code::Blocks does (it
        // writes its configuration, in the folder its environment names).
        PROCESS_INFORMATION shown{};
        ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "600"}, &shown));
        ASSERT_TRUE(pumpUntil(
            [&] {
                const std::vector<CString> arguments = GetProcessArguments(shown.dwProcessId);
                return !arguments.empty() && arguments[0] == "/bin/sleep";
            },
            10000));
        const fs::path configuration = fs::path(testRoot()) / "config" / "codeblocks" / "default.conf";
        fs::create_directories(configuration.parent_path());
        std::ofstream(configuration) << "<CodeBlocksConfig />\n";
        m_desktop.afterKey = [configuration, saves = 0](const FakeKeyEvent& e) mutable {
            if (e.vk == 'S' && !e.isRelease())
                std::ofstream(configuration) << "<CodeBlocksConfig saves=\"" << ++saves << "\" />\n";
        };
        const DesktopWindow ide =
            c.bRestarted ? m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", shown.dwProcessId)
                         : showIDE();
        m_desktop.window(ide)->closesOnRequest = true;

        ScopedUiResponder responder;
        responder.answerFile((folder / "Echo.prj").string().c_str());
        open(responder);
        ASSERT_NE(view->getProject(), nullptr);
        EXPECT_EQ(view->m_compiler.m_nIDEKind, kCompilerCodeBlocks);
        const std::vector<CString> boxes = boxTexts(responder);
        if (c.bRestarted) {
            // Closed through its window, then started (the program is not there).
            EXPECT_FALSE(m_desktop.window(ide));
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_GE(boxes[0].Find("no-ide"), 0);
            EXPECT_FALSE(view->m_compiler.isAdopted());
        } else {
            ASSERT_TRUE(m_desktop.window(ide));
            EXPECT_EQ(m_desktop.window(ide)->closeRequests, 0);
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(view->m_compiler.isAdopted());
            EXPECT_EQ(view->m_compiler.m_dwProcessId, 4242u);
            m_desktop.removeWindow(ide);
        }
        EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
        EXPECT_TRUE(view->isTimerRunning(CDesignerView::kDisplayTimer));
        m_desktop.afterKey = nullptr;
        TerminateProcess(shown.hProcess, 1);
        WaitForSingleObject(shown.hProcess, 10000);
        CloseHandle(shown.hProcess);
    }
}

TEST_F(OpenProjectTest, TheLastProjectOpensAtStartOnlyWhenThePreferenceAsks)
{
    const fs::path folder = makeEcho(m_projects, true);
    struct Case {
        const char* what;
        bool bPreference;
        std::string path;
        bool bOpened;
    };
    const Case cases[] = {
        {"preference off", false, (folder / "Echo.prj").string(), false},
        {"a project file that is gone", true, (folder / "Gone.prj").string(), false},
        {"no project remembered", true, "", false},
        {"preference on and the file there", true, (folder / "Echo.prj").string(), true},
    };
    showIDE();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setProject(nullptr);
        doc->m_bOpenLastProject = c.bPreference;
        doc->m_strLastProject = c.path.c_str();
        ScopedUiResponder responder;
        view->openLastProjectAtStart();
        deliverPostedMessages();
        EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).empty());
        if (c.bOpened)
            expectOpened(folder);
        else
            EXPECT_EQ(view->getProject(), nullptr);
        EXPECT_TRUE(view->getPendingProjectPath().IsEmpty());
    }
}

TEST_F(OpenProjectTest, FilesOfTheProjectThatLinkElsewhereAreReplacedAndWhatTheyLinkToIsKept)
{
    // A moved project made by another installation: the opening writes the
    // project file, every IDE file and the embedded GUI source.
    const fs::path before = makeEcho(m_projects / "Before", true);
    aimAtAnotherInstallation(before);
    const fs::path folder = m_projects / "After" / "Echo";
    fs::create_directories(folder.parent_path());
    fs::rename(before, folder);

    // Each file of the project a link to a file of the same name elsewhere
    // (absolute or relative), the generated source's link to the user's own.
    const fs::path elsewhere = m_projects / "Elsewhere";
    fs::create_directories(elsewhere);
    writeAll(folder / "VelkariResources.cpp", "// notes of my own\n");
    struct Case {
        const char* name;
        bool bWritten;  // the opening writes this file
        bool bRelative;
    };
    const Case cases[] = {
        {"Echo.prj", true, false},         {"Echo.vcproj", true, true},   {"Echo.vcproj.user", true, false},
        {"Echo.vcxproj", true, true},      {"Echo.vcxproj.user", true, false}, {"Echo.cbp", true, true},
        {"VelkariResources.cpp", true, false}, {"Echo.cpp", false, true}, {"Echo.h", false, false},
        {"Velkari.uidesc", false, true},
    };
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        ASSERT_TRUE(fs::exists(folder / c.name)) << c.name;
        fs::rename(folder / c.name, elsewhere / c.name);
        fs::create_symlink(c.bRelative ? fs::path("../../Elsewhere") / c.name : elsewhere / c.name, folder / c.name);
        ASSERT_TRUE(fs::exists(folder / c.name)) << c.name;
        kept.push_back(readAll(elsewhere / c.name));
    }

    showIDE();
    ScopedUiResponder responder;
    responder.answerFile((folder / "Echo.prj").string().c_str());
    open(responder);
    expectOpened(folder);

    size_t i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(elsewhere / c.name), kept[i++]) << "what the link points at is untouched";
        if (!c.bWritten)
            continue;
        EXPECT_FALSE(fs::is_symlink(folder / c.name)) << "the file took the link's place";
        EXPECT_EQ(readAll(folder / c.name).find("/elsewhere/"), std::string::npos);
    }
    EXPECT_NE(readAll(folder / "VelkariResources.cpp").find("getPlugInResource"), std::string::npos);
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile((folder / "Echo.prj").string().c_str()));
    EXPECT_EQ(stored.m_sProjectFolder, CString(folder.string().c_str()));
    // No temporary file is left in the project folder nor elsewhere.
    for (const fs::path& place : {folder, elsewhere})
        for (const auto& entry : fs::directory_iterator(place))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// The empty rack's bank buttons read alike whether the program has just
// started without a project or a project has been opened.
TEST_F(OpenProjectTest, TheBankButtonsReadAlikeWithoutAProjectAndWithOne)
{
    auto captions = [&] {
        std::vector<std::string> all;
        for (const rack::BankIds& bank : rack::kBankIds)
            for (int id : bank.buttons) {
                CString text;
                view->GetDlgItemText(id, text);
                all.push_back(text.str());
            }
        return all;
    };
    std::vector<std::string> expected;
    for (int n = 11; n <= 42; ++n)
        expected.push_back("RB " + std::to_string(n));
    ASSERT_EQ(view->getProject(), nullptr);
    EXPECT_EQ(captions(), expected) << "just started, no project";

    ScopedUiResponder responder;
    openEcho(responder);
    EXPECT_EQ(captions(), expected) << "a project open";
}

// The main window's title names the open project before its plug-in is
// loaded, while it is loaded and after it is unloaded, by the "Load" button
// or by the PlugIn menu; the frame building its title again agrees.
TEST_F(OpenProjectTest, TheTitleKeepsTheProjectsNameThroughLoadAndUnload)
{
    ScopedUiResponder responder;
    openEcho(responder);
    installEchoPlugIn();
    const CString expected("Echo - Velkari(tm)");
    auto title = [] {
        CString text;
        AfxGetMainWnd()->GetWindowText(text);
        return text;
    };
    ASSERT_EQ(title(), expected);

    auto pressLoad = [&] {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED),
                          reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_LOAD_PLUGIN)->GetSafeHwnd()));
    };
    struct Way {
        const char* what;
        std::function<void()> load;
        std::function<void()> unload;
    };
    const Way ways[] = {
        {"the Load button", pressLoad, pressLoad},
        {"the PlugIn menu", [&] { ASSERT_TRUE(chooseMenuItemByText("&PlugIn", "&Load")); },
         [&] { ASSERT_TRUE(chooseMenuItemByText("&PlugIn", "&Unload")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.load();
        pumpEvents();
        ASSERT_TRUE(view->isProjectPlugInLoaded());
        ASSERT_NE(doc->m_pCurrentModule, nullptr);
        EXPECT_EQ(title(), expected) << "loaded";

        way.unload();
        pumpEvents();
        EXPECT_FALSE(view->isProjectPlugInLoaded());
        EXPECT_EQ(doc->m_pCurrentModule, nullptr);
        EXPECT_EQ(doc->m_hPlugInDLL, nullptr) << "the plug-in's library is let go";
        CString caption;
        view->GetDlgItemText(IDC_LOAD_PLUGIN, caption);
        EXPECT_EQ(caption, CString("Load"));
        EXPECT_EQ(title(), expected) << "unloaded";
        frame->OnUpdateFrameTitle(TRUE);
        EXPECT_EQ(title(), expected) << "the frame's own title";
    }
}

TEST_F(OpenProjectTest, OpeningUnloadsThePlugInAndDropsAMissingSidechainFile)
{
    const fs::path folder = makeEcho(m_projects, true);
    {
        CDSPProject project;
        ASSERT_TRUE(project.loadProjectFile((folder / "Echo.prj").string().c_str()));
        project.m_sSidechainFile = (m_projects / "gone.wav").string().c_str();
        ASSERT_TRUE(project.saveProjectFile(project.m_sProjectFile));
    }
    showIDE();
    ScopedUiResponder responder;
    responder.answerFile((folder / "Echo.prj").string().c_str());
    open(responder);
    expectOpened(folder);
    EXPECT_TRUE(view->getProject()->m_sSidechainFile.IsEmpty());

    // The project's plug-in loaded; opening again lets it go first.
    installEchoPlugIn();
    view->loadPlugIn();
    ASSERT_TRUE(view->isProjectPlugInLoaded());
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    ScopedUiResponder again;
    again.answerFile((folder / "Echo.prj").string().c_str());
    open(again);
    expectOpened(folder);
    EXPECT_FALSE(view->isProjectPlugInLoaded());
    EXPECT_EQ(view->getModule(), nullptr);
    CString caption;
    view->GetDlgItemText(IDC_LOAD_PLUGIN, caption);
    EXPECT_EQ(caption, CString("Load"));
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile((folder / "Echo.prj").string().c_str()));
    EXPECT_TRUE(stored.m_sSidechainFile.IsEmpty());
}

}  // namespace
}  // namespace velkari::test
