// The plug-in's custom GUI window: View > Custom PlugIn GUI (and message
// 2106 from the window's close box) opens and closes it. A plug-in draws
// its own GUI into the host window when it answers so; otherwise the view
// opens the plug-in's GUI description there through the editor facade and
// binds it to the plug-in's controls.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/plugin_limits.h"
#include "audio/host/plugin_resources.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/control_tag_registration.h"
#include "descgui/runtime/uidesc_document.h"
#include "platform/prompt.h"
#include "platform/ui/resources.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_frame.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <optional>
#include <utility>

void CDesignerView::createCustomGUIWindow()
{
    if (m_VSTGUIDlg.GetSafeHwnd())
        return;
    // Owned by the main window, as the other floating windows are: it stays
    // above the main window when the rack is clicked.
    m_VSTGUIDlg.Create(CVSTGUIDlg::IDD, GetTopLevelParent());
    m_VSTGUIDlg.setOwner(this);
    m_VSTGUIDlg.ShowWindow(SW_HIDE);
}

void CDesignerView::destroyCustomGUIWindow()
{
    m_VSTGUIEditorProxy.close();
    if (m_VSTGUIDlg.GetSafeHwnd())
        m_VSTGUIDlg.DestroyWindow();
}

bool CDesignerView::isDescriptionGUIShown() const
{
    return m_VSTGUIDlg.GetSafeHwnd() && m_VSTGUIDlg.IsWindowVisible();
}

bool CDesignerView::isCustomGUIVisible() const { return isDescriptionGUIShown() || isTemplateGUIShown(); }

void CDesignerView::buildCustomGUITables(const CPlugIn* pPlugIn, std::vector<int>& controls, std::vector<int>& lcd)
{
    descgui::ControlRegistration registration = descgui::buildControlRegistration(pPlugIn);
    controls = std::move(registration.tagTable);
    lcd = std::move(registration.lcdTable);
}

void CDesignerView::toggleCustomGUI()
{
    if (!moduleWrapsPlugIn())
        return;
    // A plug-in whose GUI is the template GUI shows that instead of a
    // description; an open template closes whatever the plug-in says now.
    constexpr int kTemplateGUIType = 68;
    if (m_CustomGUILink.m_pGUIDialog || m_pModule->getPlugIn()->m_nGUIType == kTemplateGUIType) {
        toggleTemplateGUI();
        return;
    }
    CWnd* pShowGUI = GetDlgItem(IDC_SHOW_GUI);
    CString caption;
    if (pShowGUI)
        pShowGUI->GetWindowText(caption);
    if (caption == kShowGUICaption) {
        SetDlgItemText(IDC_SHOW_GUI, kHideGUICaption);
        openCustomGUI();
    } else {
        SetDlgItemText(IDC_SHOW_GUI, kShowGUICaption);
        closeCustomGUI();
    }
}

namespace {

bool designsNoEditor(const char* pDescription, UINT uSize)
{
    CUidescDocument document;
    return document.loadBuffer(pDescription, uSize) && document.designsNoEditor();
}

// Tells the user of a resource the plug-in's module answered and the host
// refused (a size it cannot take, bytes that cannot be read); true when
// there was one.
bool tellResourceRefusal(HMODULE hModule, const char* pszPlugIn)
{
    const std::optional<PlugInResourceRefusal> refusal = takePlugInResourceRefusal(hModule);
    if (refusal)
        AfxMessageBox(refusal->describe(pszPlugIn), MB_OK);
    return refusal.has_value();
}

}  // namespace

void CDesignerView::openCustomGUI()
{
    if (!m_VSTGUIDlg.GetSafeHwnd())
        return;
    CPlugIn* pPlugIn = m_pModule->getPlugIn();
    const HMODULE hPlugInModule = m_pModule->m_hParentDLL;
    const char* pszPlugInName = pPlugIn->m_PlugInName;
    // The description the plug-in's module carries, if any. (A refusal the
    // GUI designer met earlier was for its own reading.)
    takePlugInResourceRefusal(hPlugInModule);
    const char* pDescription = nullptr;
    UINT uDescriptionSize = 0;
    if (HRSRC hRes = FindResource(hPlugInModule, "VKRI.UIDESC", "DATA")) {
        pDescription = static_cast<const char*>(LockResource(LoadResource(hPlugInModule, hRes)));
        uDescriptionSize = SizeofResource(hPlugInModule, hRes);
    }
    const bool bDescriptionRefused = tellResourceRefusal(hPlugInModule, pszPlugInName);
    CWaitCursor wait;
    // Built afresh at every opening: the editor keeps copies of its own.
    buildCustomGUITables(pPlugIn, m_GUIControlTable, m_GUILCDTable);
    int* pControlTable = m_GUIControlTable.empty() ? nullptr : m_GUIControlTable.data();
    int* pLCDTable = m_GUILCDTable.empty() ? nullptr : m_GUILCDTable.data();
    const int nLCDCount = static_cast<int>(m_GUILCDTable.size());

    bool bOwnGUI = false;
    sendHostMessage(HOST_MSG_QUERY_OWN_GUI, &bOwnGUI);
    HOST_MESSAGE_INFO open;
    open.hGUIWindow = m_VSTGUIDlg.GetSafeHwnd();
    open.hHostInstance = AfxGetInstanceHandle();
    open.hPlugInModule = hPlugInModule;
    if (bOwnGUI) {
        open.uMessage = HOST_MSG_OPEN_OWN_GUI;
        open.bPlugInShowsOwnGUI = true;
    } else {
        open.uMessage = HOST_MSG_OPEN_VELKARI_GUI;
        open.pUIDescription = pDescription;
        open.uUIDescriptionSize = uDescriptionSize;
        open.pGUIControlIndexes = pControlTable;
        open.pCustomGUIControlIndexes = pLCDTable;
        open.nCustomGUIControlCount = nLCDCount;
    }
    const int nResult = sendHostMessage(open);
    if (m_pModule->isPlugInFaulted()) {
        // Stopped while it was asked: no GUI (the stop has its own message).
        destroyCustomGUI();
        return;
    }

    int nWidth = 0, nHeight = 0;
    if (nResult != 0) {
        // The plug-in opened its GUI itself.
        HOST_MESSAGE_INFO opened;
        opened.uMessage = HOST_MSG_GUI_OPENED;
        char empty1[1] = "", empty2[1] = "";
        opened.pText = empty1;
        opened.pText2 = empty2;
        sendHostMessage(opened);
        nWidth = open.nGUIWidth;
        nHeight = open.nGUIHeight;
    } else if (bDescriptionRefused) {
        // The user has been told why there is no GUI.
        destroyCustomGUI();
        return;
    } else if (!pDescription || designsNoEditor(pDescription, uDescriptionSize)) {
        // Nothing designed yet (no description, or the plain editor a new
        // project's description starts with): no empty window, but how to
        // make a GUI.
        AfxMessageBox(kNoCustomGUIText, MB_OK | MB_ICONINFORMATION);
        destroyCustomGUI();
        return;
    } else {
        int nError = 0;
        if (!m_VSTGUIEditorProxy.open(m_VSTGUIDlg.GetSafeHwnd(), nullptr, pDescription, uDescriptionSize, false, -1,
                                      -1, 0, 0, pPlugIn, nullptr, &nError)) {
            CString text;
            text.Format("Not b: error = %d  %u", nError, uDescriptionSize);
            AfxMessageBox(text);
        }
        // A plug-in that throws under the GUI is stopped as under the rack.
        m_VSTGUIEditorProxy.setPlugInFaultHandler([this](const CPlugInFault& fault) {
            if (m_pModule)
                m_pModule->notePlugInFault(fault);
        });
        // A knob moved in the GUI: the rack shows the value the plug-in now runs with.
        m_VSTGUIEditorProxy.setValueSentHandler([this](int nIndex) { showPlugInControlOnRack(nIndex); });
        m_VSTGUIEditorProxy.bindControlTables(m_GUIControlTable, m_GUILCDTable, nLCDCount);
        m_VSTGUIEditorProxy.getEditorSize(&nWidth, &nHeight);
        // A picture of the description that was refused: the GUI shows without it.
        tellResourceRefusal(hPlugInModule, pszPlugInName);
    }
    // A plug-in stopped while its GUI opened, or whose GUI is larger than a
    // GUI may be, shows none (the stop has its own message).
    // (A description editor that failed has no size, and its window still opens.)
    const bool bStopped = m_pModule->isPlugInFaulted();
    const bool bSized = nResult != 0 || nWidth != 0 || nHeight != 0;
    if (bStopped || (bSized && !isAcceptableGUISize(nWidth, nHeight))) {
        if (!bStopped)
            AfxMessageBox(getGUISizeText(pszPlugInName, nWidth, nHeight), MB_OK);
        destroyCustomGUI();
        return;
    }
    // The window keeps its place; its client area is the GUI's size, under
    // the one caption bar its frame has. (Shown first: a window that shows has
    // its frame.)
    CRect rc;
    m_VSTGUIDlg.GetWindowRect(&rc);
    m_VSTGUIDlg.SetWindowText(pPlugIn->m_PlugInName ? pPlugIn->m_PlugInName : "");
    m_VSTGUIDlg.ShowWindow(SW_SHOW);
    AfxSetWindowPosForClient(&m_VSTGUIDlg, rc.left, rc.top, nWidth, nHeight, SWP_NOZORDER);
}

void CDesignerView::closeCustomGUI()
{
    if (moduleWrapsPlugIn()) {
        bool bOwnGUI = false;
        sendHostMessage(HOST_MSG_CLOSE_VELKARI_GUI, &bOwnGUI);
        if (bOwnGUI)
            sendHostMessage(HOST_MSG_CLOSE_OWN_GUI);
        sendHostMessage(HOST_MSG_CLOSE_VELKARI_GUI);
    }
    m_VSTGUIEditorProxy.close();
    if (m_VSTGUIDlg.GetSafeHwnd())
        m_VSTGUIDlg.ShowWindow(SW_HIDE);
    // The rack shows what the GUI left in the plug-in's variables.
    syncControlsFromVariables();
}

void CDesignerView::destroyCustomGUI()
{
    if (!m_VSTGUIDlg.GetSafeHwnd())
        return;
    if (moduleWrapsPlugIn()) {
        bool bOwnGUI = false;
        sendHostMessage(HOST_MSG_QUERY_OWN_GUI, &bOwnGUI);
        if (bOwnGUI)
            sendHostMessage(HOST_MSG_CLOSE_OWN_GUI);
        else if (sendHostMessage(HOST_MSG_CLOSE_VELKARI_GUI) != 0)
            AfxMessageBox("Error destroying Velkari GUI.");
    }
    m_VSTGUIEditorProxy.close();
    m_VSTGUIDlg.ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_SHOW_GUI, kShowGUICaption);
}
