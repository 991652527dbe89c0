// CDesignerView: the menu commands of the open project that the view
// carries out: its folder opened on the desktop, and a preset-stored user
// variable added or removed.
#include "app/utilities.h"
#include "controls/grid_text.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/user_variable_dialog.h"
#include "prototype/rack/new_control_records.h"
#include "prototype/view/designer_view.h"

void CDesignerView::OnUpdateProjectCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(hasProject()); }

void CDesignerView::OnOpenProjectFolder()
{
    if (!m_pProject)
        return;
    // A refusal of the desktop is named to the user, as for the other folders.
    openFolderOnDesktop(toNativePath(m_pProject->m_sProjectFolder));
}

void CDesignerView::OnAddRemoveUserVariable()
{
    // The change reaches the plug-in's source through the IDE.
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject)
        return;
    CUserVariableDialog dialog(this);
    m_pProject->getUserVariableNames(dialog.m_UserVariableNames);
    m_pProject->getControlVariableNames(dialog.m_ControlVariableNames);
    if (dialog.DoModal() != IDOK)
        return;

    if (dialog.m_bRemove) {
        if (removeProjectControlByName(dialog.m_sRemoveName))
            AfxMessageBox("User-variable was removed.");
    } else {
        const int nId = m_pProject->findFreeUserVariableId();
        if (nId < 0) {
            AfxMessageBox("User-variable was not added; too many user variables (more than 655360 of them!)");
        } else {
            const userVariable& v = dialog.m_Variable;
            const CUICtrl record = velkari::rack::newUserVariableRecord(
                static_cast<UINT>(nId), v.m_nDataType, v.m_sName, gridTextToFloat(v.m_sInitialValue));
            applySliderControl(static_cast<UINT>(nId), &record, m_pProject, true);
            AfxMessageBox("User-variable was added.");
        }
    }
    synchronizeCode();
    saveProject();
}
