// The build cycle's window tests share this: the view as it is, with the
// build and IDE messages it posts itself noted, and a project "Echo" open
// in it, made as New Project makes it, beside a Code::Blocks window of a
// fake desktop. IMPLEMENT_DYNCREATE is in one of the test program's files,
// which defines VELKARI_BUILD_CYCLE_FIXTURE_OWNER before it includes this.
#pragma once

#include "app/compiler_kinds.h"
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "codegen/project/upgrade_stamps.h"
#include "codegen/source/text_file.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "fake_codeblocks.h"
#include "screenshot_file.h"
#include "test_environment.h"
#include "../../app/command_state.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velkari::test {

// The view as it is; the test sees the build and IDE messages it posts itself.
class CBuildCycleView : public CDesignerView {
    DECLARE_DYNCREATE(CBuildCycleView)
public:
    std::vector<UINT> m_posted;
    bool isTimerRunning(UINT_PTR nID) const { return isViewTimerRunning(nID); }
    void setPlugInLoaded(bool bLoaded) { m_bPlugInLoaded = bLoaded; }
    using CDesignerView::startViewTimer;
    using CDesignerView::stopViewTimer;
    // Runs (once) when a synchronisation asks the IDE to save, that is
    // while the synchronisation waits for the IDE.
    std::function<void()> m_whileSynchronizing;
    bool saveAll(const CString& projectName, CString& reason) override
    {
        if (m_whileSynchronizing)
            std::exchange(m_whileSynchronizing, nullptr)();
        return CDesignerView::saveAll(projectName, reason);
    }

    // A message of the test's own, posted to the window: m_onProbe runs
    // when the window handles it.
    static constexpr UINT kProbeMessage = WM_APP + 0x7A0;
    std::function<void()> m_onProbe;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kProbeMessage) {
            if (m_onProbe)
                m_onProbe();
            return 0;
        }
        if (message >= WM_VIEW_BUILD_RUNNING && message <= WM_VIEW_IDE_NOT_FOUND &&
            message != WM_VIEW_OPEN_PENDING_PROJECT)
            m_posted.push_back(message);
        return CDesignerView::WindowProc(message, wParam, lParam);
    }
};
#ifdef VELKARI_BUILD_CYCLE_FIXTURE_OWNER
IMPLEMENT_DYNCREATE(CBuildCycleView, CDesignerView)
#endif

namespace {

namespace fs = std::filesystem;

// A float slider record with its texts in its own buffers.
[[maybe_unused]] CUICtrl slider(UINT uId, const char* name, const char* variable)
{
    CUICtrl c;
    c.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    c.uControlId = uId;
    c.uUserDataType = floatData;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 1.0f;
    c.fInitUserFloatValue = 1.0f;
    c.nGUIRow = -1;
    c.nGUIColumn = -1;
    std::snprintf(c.m_cControlNameText, UI_CTRL_TEXT_SIZE, "%s", name);
    std::snprintf(c.m_cVariableNameText, UI_CTRL_TEXT_SIZE, "%s", variable);
    c.cControlName = c.m_cControlNameText;
    c.cVariableName = c.m_cVariableNameText;
    return c;
}

inline std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}


// A project "Echo" open in the view, made as New Project makes it; the IDE
// is Code::Blocks, whose program is not there (nothing real starts).
class BuildCycleTest : public ProgramTest<CBuildCycleView> {
protected:
    BuildCycleTest() : ProgramTest(RUNTIME_CLASS(CBuildCycleView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        m_projects = fs::path(testRoot()) / "Projects";
        fs::create_directories(m_projects);
        doc->m_strProjectFolder = m_projects.string().c_str();
        doc->m_nCompiler = kCompilerCodeBlocks;
        doc->m_bCodeControl = true;
        doc->m_bFollowIDEBuild = true;
        doc->m_strCodeBlocksFolder = (m_projects / "no-ide").string().c_str();
        view->m_compiler.setForegroundReturn([] {});
        view->m_dwSaveWaitMs = 0;
        m_desktop.addWindow("Velkari");
    }
    void TearDown() override { closeProgram(); }

    // The project as New Project leaves it (files, project object, buttons).
    CDSPProject* openEcho()
    {
        fs::create_directories(fs::path(CCodeCentralServices::plugInsFolder().str()));
        CString solution = m_projects.string().c_str();
        EXPECT_TRUE(view->createProjectFiles(m_projects.string().c_str(), "Echo", "Echo.h", "Echo.cpp", solution, true,
                                             nullptr, nullptr, false, false, false, false, "Velkari User", false));
        auto* pProject = new CDSPProject;
        pProject->m_sProjectName = "Echo";
        pProject->m_sProjectFolder = (m_projects / "Echo").string().c_str();
        pProject->m_sProjectFile = (m_projects / "Echo" / "Echo.prj").string().c_str();
        pProject->m_sHeaderFile = "Echo.h";
        pProject->m_sSourceFile = "Echo.cpp";
        pProject->m_sSolutionFile = solution;
        pProject->saveProjectFile(pProject->m_sProjectFile);
        view->setProject(pProject);
        view->enableProjectButtons();
        return pProject;
    }
    // A second project "Other" beside Echo, with its files; the record is
    // filled in unsaved, for the test to add to it.
    void makeOther(CDSPProject& other)
    {
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(view->createProjectFiles(m_projects.string().c_str(), "Other", "Other.h", "Other.cpp", solution,
                                             true, nullptr, nullptr, false, false, false, false, "Velkari User", false));
        other.m_sProjectName = "Other";
        other.m_sProjectFolder = (m_projects / "Other").string().c_str();
        other.m_sProjectFile = (m_projects / "Other" / "Other.prj").string().c_str();
        other.m_sHeaderFile = "Other.h";
        other.m_sSourceFile = "Other.cpp";
    }
    fs::path folder() const { return m_projects / "Echo"; }
    fs::path builtPlugIn() const { return fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so"; }
    // The test plug-in with a "Gain" slider stands for the built project;
    // the objects of its sources are there as the build left them.
    void build(const char* testPlugIn = "VelkariTestGain")
    {
        compileObjects();
        fs::copy_file(testPlugInPath(testPlugIn), builtPlugIn(), fs::copy_options::overwrite_existing);
    }
    // The objects of the project's sources, each with the dependency file
    // that g++ -MMD writes beside it: its source, and the header beside the
    // project folder when there is one. They are dated before the sources:
    // only a build that the view followed tells then that nothing changed,
    // never the write times alone.
    fs::path sharedHeader() const { return m_projects / "Shared.h"; }
    void compileObjects()
    {
        const fs::path objects = folder() / "obj" / "Release";
        fs::create_directories(objects);
        for (const auto& entry : fs::directory_iterator(folder())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
                continue;
            const std::string stem = entry.path().stem().string();
            std::ofstream(objects / (stem + ".o")) << "object";
            std::ofstream(objects / (stem + ".d"))
                << "obj/Release/" << stem << ".o: " << entry.path().filename().string()
                << (fs::exists(sharedHeader()) ? " \\\n ../Shared.h" : "") << "\n";
            for (const char* extension : {".o", ".d"})
                fs::last_write_time(objects / (stem + extension),
                                    fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
    }
    // Code::Blocks open on Echo with Echo.cpp in its editor, as the program
    // meets it (fake_codeblocks.h): it saves on Save All and writes its
    // configuration file then, asks to reload a rewritten file when it is
    // activated. Its keys build nothing by themselves, so the wait of a
    // build key for its build is kept short.
    DesktopWindow openIDE()
    {
        view->m_compiler.m_dwBuildStartMs = 50;
        m_ide = std::make_unique<FakeCodeBlocks>(m_desktop, folder(), fs::path(testRoot()) / "ide-config");
        m_ide->attach();
        m_ide->open("Echo.cpp");
        return m_ide->window();
    }
    CString text(int id)
    {
        CString s;
        view->GetDlgItemText(id, s);
        return s;
    }
    bool enabled(int id) { return view->GetDlgItem(id) && view->GetDlgItem(id)->IsWindowEnabled(); }
    // The centre of a control of the view, where the user's click on it
    // lands (the view's client coordinates).
    CPoint centreOf(int id)
    {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r.CenterPoint();
    }
    // How often Code::Blocks' build key (F9) went down, into any window.
    std::ptrdiff_t buildKeys() const
    {
        return std::count_if(m_desktop.keyEvents.begin(), m_desktop.keyEvents.end(),
                             [](const FakeKeyEvent& e) { return !e.isRelease() && e.vk == VK_F9; });
    }
    // How often the key went down in the window.
    int presses(BYTE vk, DesktopWindow target) const
    {
        return static_cast<int>(std::count_if(m_desktop.keyEvents.begin(), m_desktop.keyEvents.end(), [&](const FakeKeyEvent& e) {
            return !e.isRelease() && e.vk == vk && e.target == target;
        }));
    }
    std::vector<UINT> posted()
    {
        pumpEvents();
        std::vector<UINT> out;
        out.swap(view->m_posted);
        return out;
    }
    // The build's messages posted since the last look, the IDE's state
    // messages left out.
    std::vector<UINT> postedBuildMessages()
    {
        std::vector<UINT> messages = posted();
        std::erase_if(messages, [](UINT m) {
            return m >= CDesignerView::WM_VIEW_IDE_DEAD && m <= CDesignerView::WM_VIEW_IDE_NOT_FOUND;
        });
        return messages;
    }
    void grabLCD(const char* name)
    {
        frame->MoveWindow(0, 0, 1560, 800);
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
        const std::string path = screenshotFile(name, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        EXPECT_TRUE(AfxGrabWindowToPng(&view->getLCD(), path.c_str()));
        AfxGrabWindowToPng(&view->getLCD(), (fs::path(VELKARI_PROTOTYPE_TEST_DIR) / name).c_str());
    }
    // PlugIn > Load as the menus show it.
    CommandState loadMenuState() { return commandState(frame, 32845); }
    // Rebuild's steps run on a timer: they are done when the build key was
    // sent and the build is followed.
    void finishRebuildSteps()
    {
        ASSERT_TRUE(pumpUntil([&] { return !view->isRebuilding(); }, 30000)) << "the Rebuild's steps end";
    }

    // A process that runs until it is ended stands for the IDE's; it does
    // not outlive the test.
    DWORD startIDEProcess()
    {
        EXPECT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "600"}, &m_ideProcess));
        return m_ideProcess.dwProcessId;
    }
    ~BuildCycleTest() override
    {
        if (!m_ideProcess.hProcess)
            return;
        TerminateProcess(m_ideProcess.hProcess, 1);
        WaitForSingleObject(m_ideProcess.hProcess, 10000);
        CloseHandle(m_ideProcess.hProcess);
    }
    // The program's window, with the focus, as the user's click leaves it;
    // the controller hands the foreground back to it, and the hand-backs
    // are counted.
    DesktopWindow openProgramWindow()
    {
        m_program = m_desktop.addWindow("Echo - Velkari(tm)", "velkari", 4343);
        m_desktop.focus(m_program);
        view->m_compiler.setForegroundReturn([this] {
            ++m_handBacks;
            m_desktop.focus(m_program);
        });
        return m_program;
    }

    fs::path m_projects;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    PROCESS_INFORMATION m_ideProcess{};
    DesktopWindow m_program = 0;
    int m_handBacks = 0;
    std::unique_ptr<FakeCodeBlocks> m_ide;
};

}  // namespace
}  // namespace velkari::test
