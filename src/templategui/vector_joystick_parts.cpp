#include "templategui/vector_joystick_parts.h"

#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "prototype/joystick/vector_joystick.h"
#include "templategui/central_services.h"

CTemplateJoystickParts::CTemplateJoystickParts() = default;

CTemplateJoystickParts::~CTemplateJoystickParts() { destroyProgramDialog(); }

CWnd* CTemplateJoystickParts::newJoystick() { return new CVectorJoystick; }

void CTemplateJoystickParts::createProgramDialog(CGUICentralServices* pServices)
{
    m_pServices = pServices;
    if (!m_Dialog.GetSafeHwnd())
        m_Dialog.Create(CVectorJSProgramDlg::IDD, nullptr);
    m_Dialog.m_pProject = nullptr;
    m_Dialog.m_pPlugIn = pServices ? pServices->m_pPlugIn : nullptr;
    m_Dialog.m_pOwner = pServices ? pServices->m_pOwner : nullptr;
    m_Dialog.m_pOwnerServices = this;
    m_Dialog.m_bTemplateOwner = true;
    if (m_Dialog.GetSafeHwnd())
        m_Dialog.ShowWindow(SW_HIDE);
}

void CTemplateJoystickParts::destroyProgramDialog()
{
    if (m_Dialog.GetSafeHwnd())
        m_Dialog.DestroyWindow();
    // The plug-in and the groups may go next: nothing of them is kept.
    m_Dialog.m_pPlugIn = nullptr;
    m_Dialog.m_pOwner = nullptr;
    m_pServices = nullptr;
}

void CTemplateJoystickParts::showJoystickStep(int nJoystickGroup, const float (&values)[6])
{
    if (!m_pServices)
        return;
    m_pServices->setJoystickMix(nJoystickGroup, values[0], values[1], values[2], values[3], values[4], values[5]);
    m_pServices->refreshJoystickMixText(nJoystickGroup);
}

void CTemplateJoystickParts::onJoystickProgramClosed(int nJoystickGroup)
{
    if (m_pServices)
        m_pServices->onJoystickProgramClosed(nJoystickGroup);
}

bool CTemplateJoystickParts::isProgramDialogVisible() const
{
    return m_Dialog.GetSafeHwnd() && m_Dialog.IsWindowVisible();
}

void CTemplateJoystickParts::openProgramDialog(CGUICentralServices* pServices, int nGroup)
{
    if (!pServices || !m_Dialog.GetSafeHwnd())
        return;
    m_pServices = pServices;
    m_Dialog.m_nMode = 0;
    m_Dialog.m_pProject = nullptr;
    m_Dialog.m_pPlugIn = pServices->m_pPlugIn;
    m_Dialog.m_nJoystickGroup = nGroup;
    m_Dialog.m_bTemplateOwner = true;
    m_Dialog.m_pOwner = pServices->m_pOwner;
    m_Dialog.m_pOwnerServices = this;
    m_Dialog.setupGrid();
    m_Dialog.loadTable();
    m_Dialog.ShowWindow(SW_SHOW);
}

void CTemplateJoystickParts::endPuckDrag(CWnd* pJoystick)
{
    if (auto* js = dynamic_cast<CVectorJoystick*>(pJoystick))
        js->m_bDragging = false;
}
