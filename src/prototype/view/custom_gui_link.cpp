#include "prototype/view/custom_gui_link.h"

#include "audio/host/plugin_guard.h"
#include "audio/host/plugin_limits.h"
#include "audio/plugin/plugin.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi_system.h"

namespace {

constexpr UINT kMsgRefresh = 3026;
constexpr int kTemplateGUIType = 68;

CCustomGUIMaker*& installedMaker()
{
    static CCustomGUIMaker* maker = nullptr;
    return maker;
}

bool boundTo(const CUICtrl& axis, int nChannel, int nStatus, int nController)
{
    return axis.bMIDIControl && axis.uMIDIControlChannel == static_cast<UINT>(nChannel) &&
           axis.uMIDIControlCommand == static_cast<UINT>(nStatus) &&
           axis.uMIDIControlName == static_cast<UINT>(nController);
}

}  // namespace

void CCustomGUILink::setMaker(CCustomGUIMaker* pMaker) { installedMaker() = pMaker; }

CCustomGUIMaker* CCustomGUILink::maker() { return installedMaker(); }

void CCustomGUILink::reset()
{
    m_pPlugIn = nullptr;
    m_pCalls = nullptr;
    m_pGUIDialog = nullptr;
    m_pGUIWnd = nullptr;
    m_pGUIServices = nullptr;
}

void CCustomGUILink::postRefresh()
{
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->PostMessage(kMsgRefresh, 0, 0);
}

bool CCustomGUILink::isWindowVisible() const
{
    return m_pGUIWnd && m_pGUIWnd->GetSafeHwnd() && m_pGUIWnd->IsWindowVisible();
}

void CCustomGUILink::hideWindow()
{
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->ShowWindow(SW_HIDE);
}

void CCustomGUILink::closeDialog()
{
    if (m_pPlugIn && m_pGUIDialog)
        destroyDialog();
}

void CCustomGUILink::destroyDialog()
{
    if (!m_pGUIDialog)
        return;
    CDialog* dialog = m_pGUIDialog;
    m_pGUIDialog = nullptr;
    m_pGUIWnd = nullptr;
    m_pGUIServices = nullptr;
    if (dialog->GetSafeHwnd())
        dialog->DestroyWindow();
    delete dialog;
}

void CCustomGUILink::forwardJoystickMIDI(int nChannel, int nStatus, int nController, int nValue)
{
    if (!m_pPlugIn || !m_pCalls || !m_pGUIDialog || !m_pGUIServices)
        return;
    float mix[6] = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    auto tellPlugIn = [&] {
        m_pGUIServices->getJoystickMix(&mix[0], &mix[1], &mix[2], &mix[3], &mix[4], &mix[5]);
        m_pCalls->call("handleJoystickChange",
                       [&] { m_pPlugIn->handleJoystickChange(mix[0], mix[1], mix[2], mix[3], mix[4], mix[5]); });
    };
    if (boundTo(m_pPlugIn->m_JS_XCtrl, nChannel, nStatus, nController)) {
        m_pGUIServices->setJoystickMidiX(nValue);
        tellPlugIn();
    }
    if (boundTo(m_pPlugIn->m_JS_YCtrl, nChannel, nStatus, nController)) {
        m_pGUIServices->setJoystickMidiY(nValue);
        tellPlugIn();
    }
}

void CCustomGUILink::createTemplateGUI(CPlugIn* pPlugIn, IPlugInCalls* pCalls, int nSetting)
{
    m_pPlugIn = pPlugIn;
    m_pCalls = pCalls;
    if (!pPlugIn || !pCalls || pPlugIn->m_nGUIType != kTemplateGUIType)
        return;
    destroyDialog();
    CCustomGUIMaker* pMaker = maker();
    if (!pMaker)
        return;
    CCustomGUIServices* services = nullptr;
    CDialog* dialog = pMaker->makeTemplateGUI(pPlugIn, pCalls, nSetting, m_hOpener, &services);
    if (!dialog)
        return;
    m_pGUIDialog = dialog;
    m_pGUIWnd = dialog;
    m_pGUIServices = services;
    pPlugIn->m_hParentWnd = dialog->GetSafeHwnd();
    pCalls->call("initAfterCreate", [pPlugIn] { pPlugIn->initAfterCreate(); });
}

void CCustomGUILink::fitAndShow()
{
    if (!m_pGUIWnd || !m_pGUIWnd->GetSafeHwnd() || !m_pGUIServices || !m_pGUIServices->hasVisibleGroups())
        return;
    int nWidth = 0;
    int nHeight = 0;
    m_pGUIServices->fitWindowToGroups(&nWidth, &nHeight, 0, 0, 0, false);
    if (!isAcceptableGUISize(nWidth, nHeight)) {
        AfxMessageBox(getGUISizeText(m_pPlugIn ? m_pPlugIn->m_PlugInName : "", nWidth, nHeight), MB_OK);
        return;
    }
    CRect rc;
    m_pGUIWnd->GetWindowRect(&rc);
    m_pGUIServices->fitWindowToGroups(nullptr, nullptr, rc.left, rc.top, ::GetSystemMetrics(SM_CYCAPTION), true);
    m_pGUIWnd->SetRedraw(TRUE);
    m_pGUIWnd->Invalidate(TRUE);
    m_pGUIWnd->CenterWindow();
    m_pGUIWnd->ShowWindow(SW_SHOW);
}
