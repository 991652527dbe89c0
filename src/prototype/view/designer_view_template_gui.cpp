// The template GUI over the loaded plug-in: shown and hidden from the view,
// the plug-in's messages led to it while it shows and back to the view when
// it goes.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/prompt.h"

namespace {
constexpr int kTemplateGUIType = 68;
}

bool CDesignerView::toggleTemplateGUI()
{
    if (m_CustomGUILink.m_pGUIDialog) {
        closeTemplateGUIDialog();
        return false;
    }
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn || pPlugIn->m_nGUIType != kTemplateGUIType)
        return false;
    m_CustomGUILink.m_hOpener = GetSafeHwnd();
    m_CustomGUILink.createTemplateGUI(pPlugIn, &m_pModule->plugInCalls(), 0);
    if (m_pModule->isPlugInFaulted()) {
        // Stopped while its GUI was made: no GUI (the stop has its own message).
        closeTemplateGUIDialog();
        return false;
    }
    m_CustomGUILink.fitAndShow();
    if (!m_CustomGUILink.isWindowVisible()) {
        // A template without visible groups shows nothing: the plug-in
        // keeps talking to the view, and the user learns how to fill it (a
        // size refused has said so itself).
        const bool bEmpty = !m_CustomGUILink.m_pGUIServices || !m_CustomGUILink.m_pGUIServices->hasVisibleGroups();
        closeTemplateGUIDialog();
        if (bEmpty)
            AfxMessageBox(kEmptyTemplateGUIText, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CDesignerView::closeTemplateGUIDialog()
{
    CPlugIn* pPlugIn = m_CustomGUILink.m_pPlugIn;
    const bool bHadDialog = m_CustomGUILink.m_pGUIDialog != nullptr;
    m_CustomGUILink.destroyDialog();
    m_CustomGUILink.reset();
    // The plug-in's messages come back to the view, when it is still the
    // loaded one.
    if (bHadDialog && pPlugIn && m_pModule && m_pModule->getPlugIn() == pPlugIn)
        pPlugIn->m_hParentWnd = GetSafeHwnd();
}
