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

CGUIControlGroup* CTemplateJoystickParts::group(int nJoystickGroup) const
{
    return m_pServices && nJoystickGroup >= 0 ? m_pServices->m_Joysticks.getAt(nJoystickGroup) : nullptr;
}

void CTemplateJoystickParts::refreshMixText(CGUIControlGroup& g)
{
    auto* js = dynamic_cast<CVectorJoystick*>(g.m_pJoystick);
    if (!js || !g.m_pMixBlurb || !g.m_pMixBlurb->GetSafeHwnd())
        return;
    g.m_pMixBlurb->SetWindowText(js->mixText());
}

void CTemplateJoystickParts::showJoystickStep(int nJoystickGroup, const float (&values)[6])
{
    CGUIControlGroup* g = group(nJoystickGroup);
    auto* js = g ? dynamic_cast<CVectorJoystick*>(g->m_pJoystick) : nullptr;
    if (!js)
        return;
    js->m_fAMix = values[0];
    js->m_fBMix = values[1];
    js->m_fCMix = values[2];
    js->m_fDMix = values[3];
    js->m_fJoystickX = values[4];
    js->m_fJoystickY = values[5];
    if (js->GetSafeHwnd())
        js->setPuckFromMix();
    refreshMixText(*g);
}

void CTemplateJoystickParts::onJoystickProgramClosed(int nJoystickGroup)
{
    CGUIControlGroup* g = group(nJoystickGroup);
    if (!g || !g->m_pProgramButton || !g->m_pProgramButton->GetSafeHwnd())
        return;
    g->m_pProgramButton->SendMessage(BM_SETCHECK, BST_UNCHECKED, 0);
    g->m_pProgramButton->Invalidate(FALSE);
}
