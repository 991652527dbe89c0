// The prototype view's commands on the open project's controls: File >
// Import UI Controls from Project and PlugIn > Synchronize Code; and the view
// letting its project go on File > Clear Project.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"

#include <memory>

namespace {

constexpr const char* kDescriptionFile = "Velkari.uidesc";

}  // namespace

void CDesignerView::importUIControls()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open or Create a new Project first!", MB_OK);
        return;
    }
    if (AfxMessageBox("This will delete your exising controls AND Velkari custom GUI (if you have one) and import "
                      "them from another project.\n\nAre you sure you want to continue?",
                      MB_YESNO) != IDYES)
        return;
    CFileDialog dialog(TRUE, "*.prj", nullptr, 0, "DSP Project Files (*.prj)|*.prj||", AfxGetMainWnd());
    CQuovinDoc* pDoc = getQuovinDoc();
    if (pDoc)
        dialog.m_ofn.lpstrInitialDir = pDoc->m_strProjectFolder;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.Find(".prj") < 0) {
        AfxMessageBox("Not a .PRJ file.", MB_OK);
        return;
    }

    // The chosen project is read first: a file that cannot be read (its
    // message has been shown) leaves the open project, its plug-in, its
    // file and its source as they were.
    auto pChosen = std::make_unique<CDSPProject>();
    if (!pChosen->loadProjectFile(path))
        return;

    showBlockDiagram(false);
    if (m_bPlugInLoaded)
        releaseProjectPlugIn(true);
    m_pProject->copyControlsFrom(pChosen->m_UIControlList);
    const CString description = joinPath(pChosen->m_sProjectFolder, kDescriptionFile);
    if (fileExists(description))
        CopyFile(description, joinPath(m_pProject->m_sProjectFolder, kDescriptionFile), FALSE);
    pChosen.reset();

    initProject(nullptr, false);
    setupMeterBank();
    saveProject();
    onSynchronizeCode();
}

void CDesignerView::onSynchronizeCode()
{
    if (refuseWhileIDEBusy())
        return;
    if (m_pProject)
        synchronizeCode();
}

void CDesignerView::onUpdateSynchronizeCode(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pProject != nullptr); }

void CDesignerView::detachProject()
{
    // The view owns the project: letting it go deletes it (nothing else
    // holds it), and the rack goes idle.
    setProject(nullptr);
    resetRack(true);
}
