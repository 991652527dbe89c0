// CDesignerView: the set-up of the LCD's alpha-wheel list. The list itself
// is the alpha-wheel set-up dialog; its "New", "Edit" and "Remove" come to
// the view (2080, 2081), which edits and removes LCD controls through the
// slider property dialog, then refills and shows the list again.
#include "prototype/view/designer_view.h"

#include "project/dsp_project.h"
#include "prototype/dialogs/slider_control_props.h"

bool CDesignerView::openAlphaWheelSetup()
{
    if (!m_pProject) {
        AfxMessageBox("Open or Create a new Project first!");
        return false;
    }
    if (refuseSetupWhileExiting())
        return false;
    showAlphaWheelSetup(true);
    return true;
}

bool CDesignerView::removeAlphaWheelControl(int nControlId)
{
    // The slider dialog prepared for the control as for an edit from the
    // wheel (after the same checks), then its remove road.
    if (!openSliderSetupForSlot(nControlId, true, -1))
        return false;
    m_pSliderPropsDlg->m_bRemoveControl = true;
    applySliderSetup(true, false);
    return true;
}

void CDesignerView::returnToAlphaWheelSetup(bool bAfterRemoval)
{
    if (bAfterRemoval && m_pProject)
        m_pProject->renumberLCDControls();
    showAlphaWheelSetup(false);
}

void CDesignerView::showAlphaWheelSetup(bool bPlace)
{
    if (!m_AlphaWheelSetupDlg.GetSafeHwnd())
        return;
    m_AlphaWheelSetupDlg.ShowWindow(SW_SHOW);
    if (bPlace)
        m_AlphaWheelSetupDlg.placeBeside(&m_AlphaWheel);
    m_AlphaWheelSetupDlg.m_pProject = m_pProject;
    m_AlphaWheelSetupDlg.fillList();
    if (!bPlace)
        m_AlphaWheelSetupDlg.SetFocus();
}

void CDesignerView::hideAlphaWheelSetup()
{
    if (m_AlphaWheelSetupDlg.GetSafeHwnd())
        m_AlphaWheelSetupDlg.ShowWindow(SW_HIDE);
}
