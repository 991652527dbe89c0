// CQuovinDoc: the transport commands, which the engine carries out, and the
// document's side of the engine: its host (status lines, view updates, posts
// to the windows, the output-only plug-in, the Save dialog) and its gate.
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

// --- Transport ----------------------------------------------------------------------

bool CQuovinDoc::readAudioFileFormat()
{
    m_Engine.readAudioFileFormat();
    return !m_strAudioFile.IsEmpty();
}

void CQuovinDoc::OnPlay()
{
    refreshWindowHandles();
    m_Engine.OnPlay();
}

void CQuovinDoc::OnLoop()
{
    refreshWindowHandles();
    m_Engine.OnLoop();
}

void CQuovinDoc::OnSampleSoundCardInput()
{
    refreshWindowHandles();
    m_Engine.OnSampleSoundCardInput();
}

void CQuovinDoc::OnOscillators()
{
    refreshWindowHandles();
    m_Engine.OnOscillators();
}

void CQuovinDoc::startUserOscillator()
{
    refreshWindowHandles();
    m_Engine.startUserOscillator();
}

void CQuovinDoc::stopAllStreams()
{
    if (m_Engine.m_pStreamWAV)
        m_Engine.stopWavePlayback(true);
    m_Engine.stopAllStreams();
}

LRESULT CQuovinDoc::OnEngineError(WPARAM wParam, LPARAM)
{
    m_Engine.showPostedError(wParam);
    return 0;
}

void CQuovinDoc::OnUpdateOscillators(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(getViewLink() != nullptr);
}

void CQuovinDoc::OnUpdateSynthPlugIn(CCmdUI* pCmdUI)
{
    const bool bSynth = getViewLink() != nullptr && m_nTransportMode == kModeUserOscillator;
    pCmdUI->Enable(bSynth);
    pCmdUI->SetCheck(bSynth);
}

// --- The PlugIn menu ----------------------------------------------------------------

void CQuovinDoc::OnPlugInUnload()
{
    if (m_nTransportMode == kModeUserOscillator)
        stopUserOscillator();
    IDocumentViewLink* pView = getViewLink();
    if (pView && pView->hasProject() && pView->hasProjectPlugInLoaded()) {
        // The open project's own plug-in goes as its Unload button takes it.
        // (Refused while the IDE is busy: then it stays loaded.)
        pView->loadPlugIn();
        if (!pView->hasProjectPlugInLoaded()) {
            m_bUserPlugInLoaded = false;
            setMainWindowTitle(kIdleWindowTitle);
        }
        return;
    }
    if (!m_bUserPlugInLoaded || !m_pCurrentModule)
        return;
    // The rack lets go of the module's controls before the module stops
    // being current; the wrapper itself stays in the plug-in list.
    if (pView)
        pView->resetRack(true);
    enterGate();
    m_pCurrentModule = nullptr;
    leaveGate();
    if (pView)
        pView->forgetModule();
    m_bUserPlugInLoaded = false;
    setMainWindowTitle(kIdleWindowTitle);
}

void CQuovinDoc::OnUpdatePlugInUnload(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(getViewLink() != nullptr && m_bUserPlugInLoaded);
}

void CQuovinDoc::OnPlugInLoad()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->loadPlugIn();
}

void CQuovinDoc::OnUpdatePlugInLoad(CCmdUI* pCmdUI)
{
    // Loading acts on an open project's own plug-in: on whenever a project
    // is open, checked while its plug-in is loaded.
    IDocumentViewLink* pView = getViewLink();
    pCmdUI->Enable(pView != nullptr && pView->hasProject());
    pCmdUI->SetCheck(pView != nullptr && pView->hasProject() && pView->hasProjectPlugInLoaded());
}

void CQuovinDoc::OnUpdatePlugInReset(CCmdUI* pCmdUI)
{
    IDocumentViewLink* pView = getViewLink();
    pCmdUI->Enable(pView != nullptr && pView->hasProjectPlugInLoaded());
}

void CQuovinDoc::OnSavePreset()
{
    if (IDocumentViewLink* pView = getViewLink(); pView && m_pCurrentModule)
        pView->savePreset();
}

void CQuovinDoc::OnDeletePreset()
{
    if (IDocumentViewLink* pView = getViewLink(); pView && m_pCurrentModule)
        pView->deletePreset();
}

void CQuovinDoc::OnUpdatePresetCommand(CCmdUI* pCmdUI)
{
    IDocumentViewLink* pView = getViewLink();
    pCmdUI->Enable(pView != nullptr && pView->hasProject() && m_pCurrentModule != nullptr);
}

void CQuovinDoc::OnClearProject()
{
    if (m_pCurrentModule) {
        const bool bSynth = m_nTransportMode == kModeUserOscillator;
        if (IDocumentViewLink* pView = getViewLink())
            pView->resetRack(true);
        unloadCurrentPlugIn();
        if (bSynth)
            OnWaveFileInput();
    }
    if (IDocumentViewLink* pView = getViewLink())
        pView->detachProject();
    // Nothing is loaded any more: the title names no module.
    SetTitle("");
    setMainWindowTitle(kIdleWindowTitle);
}

// --- The engine's host ---------------------------------------------------------------

void CQuovinDoc::refreshWindowHandles()
{
    IDocumentViewLink* pView = getViewLink();
    m_hViewWnd.store(pView ? pView->getViewWindow() : nullptr, std::memory_order_release);
    CWnd* pMain = AfxGetMainWnd();
    m_hMainWnd.store(pMain ? pMain->m_hWnd : nullptr, std::memory_order_release);
}

void CQuovinDoc::postToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (onUiThread()) {
        refreshWindowHandles();
        // The view's private messages without parameters take the view's own path.
        if (wParam == 0 && lParam == 0) {
            if (IDocumentViewLink* pView = getViewLink())
                pView->postViewMessage(message);
            return;
        }
    }
    if (HWND hWnd = m_hViewWnd.load(std::memory_order_acquire))
        ::PostMessage(hWnd, message, wParam, lParam);
}

void CQuovinDoc::postToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (onUiThread()) {
        refreshWindowHandles();
        m_pMainWnd = AfxGetMainWnd();
    }
    if (HWND hWnd = m_hMainWnd.load(std::memory_order_acquire))
        ::PostMessage(hWnd, message, wParam, lParam);
}

void CQuovinDoc::formatChanged(int nBitDepth, int nSampleRate, int nChannels)
{
    (void)nBitDepth;
    (void)nChannels;
    if (IDocumentViewLink* pView = getViewLink()) {
        pView->setAnalyzerSampleRate(static_cast<float>(nSampleRate));
        pView->showSampleRate(nSampleRate);
    }
}

void CQuovinDoc::audioFileChosen(const CString& name, const CString& path)
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->addAudioFileToCombo(name, path);
}

void CQuovinDoc::transportChanged()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->onTransportChanged();
}

void CQuovinDoc::resetAnalyzerButtons()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->resetAnalyzerButtons();
}

void CQuovinDoc::clearAllMeters()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->clearAllMeters(false);
}

void CQuovinDoc::resetIOMeters()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->resetIOMeters();
}

bool CQuovinDoc::unloadOutputOnlyPlugIn()
{
    unloadCurrentPlugIn();
    if (IDocumentViewLink* pView = getViewLink())
        pView->resetRack(true);
    return true;
}

bool CQuovinDoc::choosePath(CString& path)
{
    CFileDialog dialog(FALSE, "wav", path, OFN_HIDEREADONLY, "WAV Files (*.wav)|*.wav||");
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

// --- The gate --------------------------------------------------------------------------

bool CQuovinDoc::CDocumentEngineGate::close(DWORD dwBound)
{
    (void)dwBound;  // the document's sections wait with the gate's own bound
    return m_Doc.enterGate();
}
