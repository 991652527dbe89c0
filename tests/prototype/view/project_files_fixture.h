// A program with real plug-in projects on disk for the commands that change
// or copy a project's files (Edit Project, Save Project As): projects made
// from the templates in a projects folder of the test, the IDE stood in for
// (it "runs" and is never waited for), and snapshots of folder trees to show
// which bytes a command changed. IMPLEMENT_DYNCREATE of the view is in
// designer_view_edit_project_test.cpp.
#pragma once

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "test_environment.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

// The view with the IDE stood in for: the synchronisation finds it running.
class CProjectFilesView : public CDesignerView {
    DECLARE_DYNCREATE(CProjectFilesView)
public:
    bool isIDEWindowOpen(const CString&) override { return true; }
    bool isCompilerLaunched() override { return true; }
    bool launchCompiler() override { return true; }
    bool isTimerRunning(UINT_PTR nID) const { return isViewTimerRunning(nID); }
    using CDesignerView::startViewTimer;
    // A message of the test's own, posted to the window: m_onProbe runs
    // when the window handles it.
    static constexpr UINT kProbeMessage = WM_APP + 0x7A1;
    std::function<void()> m_onProbe;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kProbeMessage)
            return CDesignerView::WindowProc(message, wParam, lParam);
        if (m_onProbe)
            m_onProbe();
        return 0;
    }
};

class ProjectFilesTest : public ProgramTest<CProjectFilesView> {
protected:
    using Snapshot = std::map<std::string, std::string>;

    ProjectFilesTest() : ProgramTest(RUNTIME_CLASS(CProjectFilesView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A folder of this test's own, empty at its start.
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::path(testRoot()) / "ProjectFiles" / pInfo->name();
        std::filesystem::remove_all(m_root);
        useProjectsFolder(m_root / "Projects");
        doc->m_nCompiler = 4001;
        doc->m_bCodeControl = true;
        doc->m_bHungarianNames = true;
        doc->m_strCodeBlocksFolder = (std::filesystem::path(testRoot()) / "no-ide").string().c_str();
        view->m_dwSaveWaitMs = 0;
    }
    void TearDown() override { closeProgram(); }

    void useProjectsFolder(const std::filesystem::path& folder)
    {
        m_projects = folder;
        std::filesystem::create_directories(folder);
        doc->m_strProjectFolder = folder.string().c_str();
    }
    std::filesystem::path projectFolder(const char* name) const { return m_projects / name; }

    // A project made as New Project makes it (its own solution, company
    // "Quiet Rooms"), stored in its project file; optionally with the
    // stock objects and the FFT object. Not opened.
    CDSPProject* makeProject(const char* name, bool bStockObjects = false, bool bFFT = false)
    {
        CStringArray stock;
        if (bStockObjects)
            CCodeCentralServices::listStockObjects(stock);
        CString solution;
        const CString location = m_projects.string().c_str();
        EXPECT_TRUE(view->createProjectFiles(location, name, CString(name) + ".h", CString(name) + ".cpp", solution,
                                             true, nullptr, &stock, bFFT, false, false,
                                             false, "Quiet Rooms", false));
        auto* pProject = new CDSPProject;
        pProject->m_uPlugInEx[1] = 422;
        pProject->m_sCompanyName = "Quiet Rooms";
        pProject->m_sSolutionFile = solution;
        pProject->m_sProjectName = name;
        pProject->m_sProjectFolder = projectFolder(name).string().c_str();
        pProject->m_sProjectFile = (projectFolder(name) / (std::string(name) + ".prj")).string().c_str();
        pProject->m_sHeaderFile = CString(name) + ".h";
        pProject->m_sSourceFile = CString(name) + ".cpp";
        pProject->m_bWriteVSTWrapper = true;
        EXPECT_TRUE(pProject->saveProjectFile(pProject->m_sProjectFile));
        return pProject;
    }
    // makeProject, opened in the view, its source synchronised once (as
    // New Project leaves it when the IDE runs).
    CDSPProject* openProject(const char* name, bool bStockObjects = false, bool bFFT = false)
    {
        CDSPProject* pProject = makeProject(name, bStockObjects, bFFT);
        view->setProject(pProject);
        EXPECT_TRUE(view->synchronizeCode());
        return pProject;
    }

    static std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static bool fileHolds(const std::filesystem::path& path, const std::string& text)
    {
        return readFile(path).find(text) != std::string::npos;
    }
    // Every file of the tree (relative path) with its bytes.
    static Snapshot snapshot(const std::filesystem::path& folder)
    {
        Snapshot files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), folder).generic_string()] = readFile(entry.path());
        return files;
    }
    // The files whose bytes differ, and those that came or went.
    static std::vector<std::string> changedFiles(const Snapshot& before, const Snapshot& after)
    {
        std::vector<std::string> changed;
        for (const auto& [path, bytes] : after) {
            const auto it = before.find(path);
            if (it == before.end() || it->second != bytes)
                changed.push_back(path);
        }
        for (const auto& [path, bytes] : before)
            if (!after.count(path))
                changed.push_back(path + " (gone)");
        return changed;
    }
    // A crafted IDE project file (a few hundred kB): the project's own
    // text, then one double quote and the suffix over and over. The
    // project's solution is made one of the file's kind (a ".vcproj"
    // belongs to a Visual Studio 2008 solution).
    void craftIDEProjectFile(const char* name, const std::string& extension, const std::string& suffix)
    {
        const std::filesystem::path folder = projectFolder(name);
        std::string text = readFile(folder / (name + extension));
        text += "\"";
        for (size_t size = 0; size < 300000; size += suffix.size())
            text += suffix;
        writeFile(folder / (name + extension), text);
        std::string solution = readFile(folder / (std::string(name) + ".sln"));
        const std::string format = "Format Version ";
        const size_t at = solution.find(format);
        const std::string version = extension == ".vcproj" ? "10.00" : "12.00";
        if (at == std::string::npos)
            solution = "Microsoft Visual Studio Solution File, " + format + version + "\r\n" + solution;
        else
            solution.replace(at + format.size(), version.size(), version);
        writeFile(folder / (std::string(name) + ".sln"), solution);
    }

    static std::vector<CString> boxTexts(const ScopedUiResponder& responder)
    {
        std::vector<CString> texts;
        for (const auto& prompt : responder.promptsOf(ScopedUiResponder::Kind::MessageBox))
            texts.push_back(prompt.text);
        return texts;
    }

    std::filesystem::path m_root;
    std::filesystem::path m_projects;
};

}  // namespace velkari::test
