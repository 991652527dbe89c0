// "Make VST" on the prototype view: the export dialog and the busy cursor
// around the window-free export.
#include "prototype/view/designer_view.h"

#include "export/vst_wrapper_export.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/vst_wrap_dialog.h"

void CDesignerView::makeVSTProject()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open or Create a new Project first!", MB_OK);
        return;
    }
    CString name;
    CString plugInCode = m_pProject->m_sVSTPlugInCode;
    if (!askVSTExportNames(name, plugInCode))
        return;
    CWaitCursor wait;
    ::makeVSTProject(*this, *m_pProject, name, plugInCode,
                     [this](const CString& exportName, const CString& outputFolder) {
                         return exportVSTProjectFiles(exportName, outputFolder, true);
                     });
}

bool CDesignerView::askVSTExportNames(CString& name, CString& plugInCode)
{
    CVSTWrapDialog dialog(this);
    dialog.m_sPlugInCode = plugInCode;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.m_sProjectName;
    plugInCode = dialog.m_sPlugInCode;
    return true;
}
