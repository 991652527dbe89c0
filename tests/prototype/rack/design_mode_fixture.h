// The prototype view in design mode: a project (its ".prj", its plug-in
// header and source with their marker regions, made from the installed
// templates) is open and its plug-in not loaded. The code generator's IDE
// port is faked: whether the project's IDE window is open is the test's,
// and the view records when the source was synchronised and the project
// saved. IMPLEMENT_DYNCREATE is in one of the test program's files, which
// defines VELKARI_DESIGN_MODE_FIXTURE_OWNER before it includes this.
#pragma once

#include "codegen_test_support.h"
// CTestDesignerView belongs to another file of the test program.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "project/dsp_project.h"
#include "project/units_field.h"
#include "prototype/rack/rack_ids.h"

#include <string>
#include <vector>

namespace velkari::test {

class CDesignModeView : public CDesignerView {
    DECLARE_DYNCREATE(CDesignModeView)
public:
    static inline bool s_bIDEWindowOpen = true;
    // "synchronised" when the plug-in's files were rewritten, "saved" when
    // the project was stored, each with the project's number of controls
    // at that moment; in order.
    std::vector<std::string> steps;
    void setPlugInLoaded(bool bLoaded) { m_bPlugInLoaded = bLoaded; }
    // The current module as loading a plug-in leaves it (no rack built).
    void setCurrentModule(CDSPFilter* pModule) { m_pModule = pModule; }
    std::string withCount(const char* step) const
    {
        return std::string(step) + " " + std::to_string(m_pProject ? m_pProject->getControlCount() : -1);
    }

    bool isIDEWindowOpen(const CString&) override { return s_bIDEWindowOpen; }
    void resetCompiler() override {}
    bool isCompilerLaunched() override { return true; }
    bool launchCompiler() override { return true; }
    bool saveAll(const CString&, CString&) override { return true; }
    void sourcesRewritten(const CString&) override { steps.push_back(withCount("synchronised")); }
    void saveProject() override
    {
        steps.push_back(withCount("saved"));
        CDesignerView::saveProject();
    }
};
#ifdef VELKARI_DESIGN_MODE_FIXTURE_OWNER
IMPLEMENT_DYNCREATE(CDesignModeView, CDesignerView)
#endif

class DesignModeTest : public ProgramTest<CDesignModeView> {
protected:
    static constexpr const char* kProjectName = "DesignTest";

    DesignModeTest() : ProgramTest(RUNTIME_CLASS(CDesignModeView), RUNTIME_CLASS(CQuovinDoc), {1560, 800}) {}
    // The main window where it is put (a zero width: the size the program
    // gives it on its first start).
    explicit DesignModeTest(FramePlacement where) : ProgramTest(RUNTIME_CLASS(CDesignModeView), RUNTIME_CLASS(CQuovinDoc), where) {}

    void SetUp() override
    {
        CDesignModeView::s_bIDEWindowOpen = true;
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        folder = codegen_test::testFolder(kProjectName);
        auto* pProject = new CDSPProject;
        codegen_test::makePlugInFolder(*pProject, folder, kProjectName);
        projectFile = folder / (std::string(kProjectName) + ".prj");
        pProject->m_sProjectFile = projectFile.c_str();
        ASSERT_TRUE(pProject->saveProjectFile(pProject->m_sProjectFile));
        view->setProject(pProject);
        project = pProject;
        // What the program said at its start (no audio device here) is not the test's.
        prompts->clear();
    }

    // A slider record as the dialogs leave it.
    static CUICtrl slider(UINT id, const std::string& name, const std::string& variable, UINT dataType, float lo,
                          float hi, float value, const std::string& units = "")
    {
        CUICtrl c = codegen_test::control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, id, dataType, name, variable);
        codegen_test::setUnits(c, units);
        c.fUserDisplayDataLoLimit = lo;
        c.fUserDisplayDataHiLimit = hi;
        c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = value;
        return c;
    }

    CString text(int id)
    {
        CString s;
        view->GetDlgItemText(id, s);
        return s;
    }
    int sliderPos(UINT slot) { return view->m_SlotSliders[slot].GetPos(); }
    bool enabled(int id) { return view->GetDlgItem(id) && view->GetDlgItem(id)->IsWindowEnabled(); }
    std::string sourceText() { return codegen_test::readBytes(folder / (std::string(kProjectName) + ".cpp")); }
    std::string headerText() { return codegen_test::readBytes(folder / (std::string(kProjectName) + ".h")); }
    // The project as its file holds it now.
    std::unique_ptr<CDSPProject> projectOnDisk()
    {
        auto p = std::make_unique<CDSPProject>();
        EXPECT_TRUE(p->loadProjectFile(projectFile.c_str()));
        return p;
    }
    std::vector<UINT> projectIds()
    {
        std::vector<UINT> ids;
        for (int i = 0; const CUICtrl* c = project->getControlAt(i); ++i)
            ids.push_back(c->uControlId);
        return ids;
    }

    std::filesystem::path folder, projectFile;
    CDSPProject* project = nullptr;
};

}  // namespace velkari::test
