// The prototype view's display tick (timer 4, every 50 ms while the view is
// shown: the streams' watch for a lost sound server, meters, the end of
// playback), the window events that start and stop it, and the state of the
// view-menu entries the view answers for.
#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/cmd_target.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <atomic>

namespace {

bool isAudioRunningMode(int nMode)
{
    return nMode == CQuovinDoc::kModePlaying || nMode == CQuovinDoc::kModeSoundCardInput ||
           nMode == CQuovinDoc::kModeUserOscillator;
}

}  // namespace

void CDesignerView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kDisplayTimer)
        runDisplayTick();
    else if (nIDEvent == kIDEStateTimer)
        pollCompilerState();
    else if (nIDEvent == kIDEFollowTimer)
        followIDE();
    else if (nIDEvent == kBuildLogTimer)
        checkBuildLog();
    else if (nIDEvent == kBuildOutputTimer)
        checkBuildOutput();
    else if (nIDEvent == kLCDHoldTimer)
        endLCDHold();
    else if (nIDEvent == kOwedSyncTimer)
        runOwedSynchronization();
    else if (nIDEvent == kRebuildStepTimer)
        runRebuildStep();
    else if (nIDEvent == kBuildDiagnosisTimer)
        checkBuildDiagnosis();
    else if (nIDEvent == kIDECloseTimer)
        stepIDEClose();
    else if (nIDEvent == kLCDPauseTimer)
        endLCDPause();
    CTabFormView::OnTimer(nIDEvent);
}

bool CDesignerView::idleTickChangesNothing(CQuovinDoc* pDoc, int nMode)
{
    // Meters, the custom GUI's idle step and the ends of playback and of the
    // oscillator only concern audio that runs (the oscillator window counts).
    if (isAudioRunningMode(nMode) || nMode == CQuovinDoc::kModeOscillator)
        return false;
    if (CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr)
        if (std::atomic_ref<UINT>(pPlugIn->m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING]).load(
                std::memory_order_acquire) == 1)
            return false;
    if (pDoc && !m_CPUMeter.showsLevel(static_cast<float>(pDoc->getStreamCpuLoad())))
        return false;
    if (auto* pFrame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        if (pFrame->getMIDIPaneText(1) != m_sMIDIType || pFrame->getMIDIPaneText(2) != m_sMIDIData1 ||
            pFrame->getMIDIPaneText(3) != m_sMIDIData2 || pFrame->getMIDIPaneText(4) != m_sMIDIChannel)
            return false;
    if (m_SidechainDlg.GetSafeHwnd() && m_SidechainDlg.IsWindowVisible() && !m_SidechainDlg.metersShowDocument())
        return false;
    return true;
}

bool CDesignerView::runDisplayTick()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    // A stream that lost its sound server halts every stream, in any mode
    // (test-and-measure mode runs the sound card's stream while stopped);
    // the rest of the tick sees the transport stopped. With no stream open
    // it costs nothing.
    if (pDoc)
        pDoc->checkSoundServerLost();
    const int nMode = pDoc ? pDoc->getTransportMode() : CQuovinDoc::kModeIdle;
    // Twenty times a second with nothing playing: a tick that would change
    // nothing on the screen costs no window work and no repaint.
    if (idleTickChangesNothing(pDoc, nMode))
        return false;
    const bool bOscillatorLoop = pDoc && pDoc->m_bOscillatorLoop.load(std::memory_order_acquire);

    // 1. Meters, only while audio runs.
    if (isAudioRunningMode(nMode) || (nMode == CQuovinDoc::kModeOscillator && bOscillatorLoop))
        updateMeters();

    // 2. The open custom GUI's idle step while audio runs.
    CString guiCaption;
    if (CWnd* pShowGUI = GetDlgItem(IDC_SHOW_GUI))
        pShowGUI->GetWindowText(guiCaption);
    // The description GUI's own timer runs its idle step (meters and all);
    // a second caller here would step its meters twice a tick.
    if (guiCaption == kHideGUICaption && (isAudioRunningMode(nMode) || nMode == CQuovinDoc::kModeOscillator))
        sendHostMessage(HOST_MSG_GUI_TIMER);

    // 3. The plug-in's request for a GUI update.
    serveGUIUpdateRequest();

    // 4. The CPU load of the open stream.
    if (pDoc) {
        m_CPUMeter.setLevel(static_cast<float>(pDoc->getStreamCpuLoad()));
        if (m_CPUMeter.GetSafeHwnd())
            m_CPUMeter.Invalidate(FALSE);
    }

    // 5. A file played once has reached its end: playback stops now.
    bool bResetSidechain = false;
    if (pDoc && nMode == CQuovinDoc::kModePlaying && pDoc->checkEndOfPlayback()) {
        resetIOMeters();
        bResetSidechain = true;
    }
    // 6. The test oscillator has stopped.
    if (nMode == CQuovinDoc::kModeOscillator && !bOscillatorLoop) {
        resetIOMeters();
        bResetSidechain = true;
    }
    if (bResetSidechain && m_SidechainDlg.GetSafeHwnd() && m_SidechainDlg.IsWindowVisible())
        m_SidechainDlg.resetMeters();

    // 7. The MIDI texts to the main frame's status bar.
    if (auto* pFrame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        pFrame->setStatusPaneTexts(m_sMIDIType, m_sMIDIData1, m_sMIDIData2, m_sMIDIChannel);

    // 8. The side-chain levels.
    if (m_SidechainDlg.GetSafeHwnd() && m_SidechainDlg.IsWindowVisible())
        m_SidechainDlg.updateMeters();
    return true;
}

int CDesignerView::sendHostMessage(UINT uCode, bool* pAnswer)
{
    HOST_MESSAGE_INFO info;
    info.uMessage = uCode;
    info.bPlugInShowsOwnGUI = false;
    const int nResult = sendHostMessage(info);
    if (pAnswer)
        *pAnswer = info.bPlugInShowsOwnGUI;
    return nResult;
}

int CDesignerView::sendHostMessage(HOST_MESSAGE_INFO& info)
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn)
        return 0;
    int nResult = 0;
    m_pModule->callPlugIn("handleHostMessage", [&] { nResult = pPlugIn->handleHostMessage(&info); });
    return nResult;
}

void CDesignerView::serveGUIUpdateRequest()
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn)
        return;
    // The plug-in may raise its request from its audio thread: the word is read and cleared whole.
    std::atomic_ref<UINT> request(pPlugIn->m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING]);
    if (request.load(std::memory_order_acquire) != 1)
        return;
    // The rack's slider slots follow the plug-in's variables.
    for (int i = 0; i < static_cast<int>(m_SliderBindings.GetCount()); ++i)
        if (CDSPSliderCtrl* pBinding = m_SliderBindings.getAt(i))
            pBinding->refreshFromVariable(this);
    // So do its banks and switches.
    syncRackButtonsFromVariables();
    bool bAnswered = false;
    sendHostMessage(HOST_MSG_QUERY_OWN_GUI, &bAnswered);
    // The open description GUI follows the variables too.
    if (!bAnswered && isDescriptionGUIShown())
        m_VSTGUIEditorProxy.updateControlsFromPlugin();
    if (!bAnswered)
        request.store(0, std::memory_order_release);
}

void CDesignerView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTabFormView::OnShowWindow(bShow, nStatus);
    // The analyzer's blocks are captured only while this view is the one shown.
    allowAnalyzerCapture(bShow != FALSE);
    if (bShow) {
        // Back from another tab: a project plug-in that another one replaced meanwhile is let go.
        if (nStatus == 3) {
            unloadPlugIn();
            startViewTimer(kDisplayTimer, 50);
        }
        if (m_SidechainDlg.GetSafeHwnd() && m_SidechainDlg.IsWindowVisible())
            m_SidechainDlg.redrawMeters();
        layoutMeters();
        return;
    }
    stopViewTimer(kDisplayTimer);
    destroyCustomGUI();
    if (m_StatusWindow.GetSafeHwnd())
        m_StatusWindow.ShowWindow(SW_HIDE);
    if (m_BlockDiagramDlg.GetSafeHwnd())
        m_BlockDiagramDlg.ShowWindow(SW_HIDE);
    if (m_SidechainDlg.GetSafeHwnd())
        m_SidechainDlg.ShowWindow(SW_HIDE);
}

void CDesignerView::OnUpdateBlockDiagram(CCmdUI* pCmdUI)
{
    auto* pFrame = dynamic_cast<CFrameWnd*>(GetParentFrame());
    if (pFrame && pFrame->GetActiveView() != this) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    CQuovinDoc* pDoc = getQuovinDoc();
    pCmdUI->Enable(pDoc && pDoc->m_pCurrentModule && pDoc->m_pCurrentModule->hasBlockDiagram());
    pCmdUI->SetCheck(m_BlockDiagramDlg.GetSafeHwnd() && m_BlockDiagramDlg.IsWindowVisible() ? 1 : 0);
}

void CDesignerView::OnUpdateAnalyzer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(isFloatingWindowShown(kCmdAnalyzer) ? 1 : 0);
}

void CDesignerView::OnUpdateStatusWindow(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(isFloatingWindowShown(kCmdStatusWindow) ? 1 : 0);
}

void CDesignerView::OnUpdateSidechainControl(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(isFloatingWindowShown(kCmdSidechainControl) ? 1 : 0);
}
