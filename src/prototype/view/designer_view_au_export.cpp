// "Make AU" on the prototype view: the IDE's save, the export dialog and the
// busy cursor around the window-free export.
#include "prototype/view/designer_view.h"

#include "export/au_export.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/au_wrap_dialog.h"

void CDesignerView::makeAUProject()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open or Create a new Project first!", MB_OK);
        return;
    }
    // The export reads the plug-in files as the IDE saved them.
    CString notSaved;
    saveAll(m_pProject->m_sProjectName, notSaved);
    CString name, companyCode, plugInCode;
    if (!askAUExportNames(m_pProject->m_bOutputOnlyPlugIn, m_pProject->m_sCompanyName, name, companyCode, plugInCode))
        return;
    CWaitCursor wait;
    ::makeAUProject(*this, *m_pProject, name, companyCode, plugInCode);
}

bool CDesignerView::askAUExportNames(bool bSynth, const CString& companyName, CString& name, CString& companyCode,
                                     CString& plugInCode)
{
    CAUWrapDialog dialog;
    dialog.m_bSynth = bSynth;
    dialog.m_sCompanyName = companyName;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.m_sAUProjectName;
    companyCode = dialog.m_sCompanyCode;
    plugInCode = dialog.m_sPlugInCode;
    return true;
}
