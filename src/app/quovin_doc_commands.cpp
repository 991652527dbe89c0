// CQuovinDoc: the document's commands of the File, Audio/MIDI, PlugIn, View
// and Utilities menus that are not transport commands: folders, audio and
// side-chain files, the remote plug-in, module presets, the analyzer, the
// TMC mode, VSTGUI4 and the project commands the prototype view carries out.
#include "controls/clipboard_text.h"
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "app/utilities.h"
#include "audio/dialogs/sidechain_input_dlg.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "codegen/source/file_support.h"
#include "platform/data_folder.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/shell.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"

#include <cstdint>

namespace {

// The view's private messages the commands post.
constexpr UINT kMsgModulePresetSelected = 2050;
constexpr UINT kMsgShowAnalyzer = 2051;

constexpr UINT kFirstModulePreset = 158;

constexpr const char* kAudioFileFilter = "Wave Files (*.wav)|*.wav|AIF Files (*.aif)|*.aif||";
constexpr const char* kPlugInFileFilter = "Velkari PlugIns (*.so)|*.so||";

constexpr const char* kNoDUTDeviceMessage =
    "You must first choose an audio output device to apply to the DUT in Audio/MIDI->Setup Audio Devices.";
constexpr const char* kInstallVSTGUI4Question =
    "This will install the VSTGUI4 folder by copying it into your Velkari Projects folder. You only need this if you "
    "are using the advanced GUI features/API. You can always delete or move the VSTGUI4 folder as you wish. OK to "
    "install VSTGUI4?";
constexpr const char* kOverwriteVSTGUI4Question =
    "There is already a VSTGUI4 folder in your projects directory. Do you want overwrite the folder?";

// An open-file dialog of the main window with its first folder.
bool chooseFile(const char* pszDefExt, const char* pszFilter, const CString& initialFolder, CString& path)
{
    CFileDialog dialog(TRUE, pszDefExt, nullptr, 0, pszFilter, AfxGetMainWnd());
    dialog.m_ofn.lpstrInitialDir = initialFolder.GetString();
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

}  // namespace

// --- Folders ------------------------------------------------------------------------

CString CQuovinDoc::getCommandFolder(UINT nID) const
{
    switch (nID) {
    case 32851: return m_strPlugInFolder;
    case 32852: return m_strProjectFolder;
    case 32854: return m_strAudioFolder;
    case 32881: return m_strAUTemplatesFolder;
    case 32882: return m_strVSTTemplatesFolder;
    case 32887: return m_strVST3TemplatesFolder;
    case 32898: return joinPath(m_strDataFolder, "IR1024");
    case 32907: return m_strAUExportFolder;
    case 32908: return m_strVSTExportFolder;
    default: return CString();
    }
}

void CQuovinDoc::OnOpenFolder(UINT nID)
{
    const CString folder = toNativePath(getCommandFolder(nID));
    if (folder.IsEmpty())
        return;
    // A folder that is not there, or that the desktop cannot show, is named
    // to the user rather than passed over in silence.
    openFolderOnDesktop(folder);
}

// --- Audio, side-chain and plug-in files -----------------------------------------------

void CQuovinDoc::OnLoadAudioFile()
{
    CString path;
    if (chooseFile("wav", kAudioFileFilter, m_strAudioFolder, path))
        OnOpenDocument(path);
}

void CQuovinDoc::OnLoadRemotePlugIn()
{
    CString path;
    if (chooseFile("so", kPlugInFileFilter, getUserHomeFolder(), path))
        loadRemotePlugIn(path);
}

void CQuovinDoc::OnActivateSidechain()
{
    m_bSidechainEnabled = !m_bSidechainEnabled;
    if (!m_bSidechainEnabled && getViewLink())
        resetMeterLevels();
}

void CQuovinDoc::OnLoadSidechainFile()
{
    // No stream may run while the file changes (idle: none is open yet).
    const int mode = m_nTransportMode;
    if (mode != kModeStopped && mode != kModeIdle) {
        AfxMessageBox(SidechainInputDlg::kStopFirstMessage, MB_OK);
        return;
    }
    CString path;
    chooseFile("wav", kAudioFileFilter, m_strAudioFolder, path);
    // A cancelled choice is an empty path, which fails quietly.
    openSidechainFile(path);
}

bool CQuovinDoc::openSidechainFile(CString path)
{
    if (path.IsEmpty() || !PathFileExists(path))
        return false;
    const CString name = getFileNamePart(path);
    if (!m_Engine.m_SidechainSndFile.open(path)) {
        AfxMessageBox(SidechainInputDlg::kOpenFailedMessage, MB_OK);
        m_strSidechainFile.Empty();
        m_strLastSidechainFile.Empty();
        m_strSidechainFileName.Empty();
        return false;
    }
    m_strSidechainFile = path;
    m_strLastSidechainFile = path;
    m_strSidechainFileName = name;
    if (IDocumentViewLink* pView = getViewLink())
        pView->setSidechainFile(m_strSidechainFile);
    return true;
}

// --- Module presets and the plug-in's reset -----------------------------------------------

void CQuovinDoc::OnModulePreset(UINT nID)
{
    if (!m_pCurrentModule)
        return;
    enterGate();
    m_pCurrentModule->selectPreset(static_cast<int>(nID - kFirstModulePreset));
    leaveGate();
    if (IDocumentViewLink* pView = getViewLink())
        pView->postViewMessage(kMsgModulePresetSelected);
}

void CQuovinDoc::OnUpdateModulePreset(CCmdUI* pCmdUI)
{
    const int n = static_cast<int>(pCmdUI->m_nID - kFirstModulePreset);
    if (!m_pCurrentModule) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(m_pCurrentModule->getTextLineCount() > n);
    pCmdUI->SetCheck(m_pCurrentModule->getPresetIndex() == n);
}

void CQuovinDoc::OnClearModulePreset()
{
    if (!m_pCurrentModule)
        return;
    enterGate();
    m_pCurrentModule->selectPreset(-1);
    m_pCurrentModule->storePreset(0);
    leaveGate();
    if (IDocumentViewLink* pView = getViewLink())
        pView->postViewMessage(kMsgModulePresetSelected);
}

void CQuovinDoc::OnUpdateModuleCurrent(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentModule != nullptr);
}

void CQuovinDoc::OnResetPlugIn()
{
    if (!m_pCurrentModule)
        return;
    // The audio thread may be inside the module: it waits out the reset. A
    // plug-in that throws is stopped (and the user told) by its guard; the
    // gate opens again whatever happens inside.
    const CGateClosure closed(m_EngineGate);
    if (CPlugIn* pPlugIn = m_pCurrentModule->getPlugIn())
        m_pCurrentModule->callPlugIn("initAfterCreate", [pPlugIn] { pPlugIn->initAfterCreate(); });
    m_pCurrentModule->prepareForPlay();
}

// --- Analyzer, coefficients, TMC mode -------------------------------------------------------

void CQuovinDoc::OnAnalyzer()
{
    if (AfxGetMainWnd())
        readAudioFileFormat();
    if (IDocumentViewLink* pView = getViewLink()) {
        pView->setAnalyzerSampleRate(static_cast<float>(m_nSampleRate));
        pView->showSampleRate(m_nSampleRate);
        pView->postViewMessage(kMsgShowAnalyzer);
    }
}

void CQuovinDoc::OnCopyCoefficients()
{
    IDocumentViewLink* pView = getViewLink();
    if (!m_pCurrentModule || !pView)
        return;
    int nFormat = 0;
    int nWordLength = 0;
    pView->getCoefficientFormats(nFormat, nWordLength);
    copyTextToClipboard(m_pCurrentModule->getCoefficientText(nFormat, nWordLength));
}

void CQuovinDoc::toggleTestMeasureMode()
{
    if (m_strDUTDevice.IsEmpty() || m_strDUTDevice == "None") {
        AfxMessageBox(kNoDUTDeviceMessage, MB_OK);
        return;
    }
    IDocumentViewLink* pView = getViewLink();
    if (!m_bTestMeasureMode) {
        OnStop();
        closeInputStream();
        closeOscillatorStream();
        m_bOscillatorLoop = false;
        if (pView) {
            pView->setAnalyzerMeasureMode(true);
            pView->positionFloatingDialogs();
        }
        m_bTestMeasureMode = true;
        applyAudioSettings();
        m_Engine.startPortAudioStream(true);
        OnAnalyzer();
        return;
    }
    m_bTestMeasureMode = false;
    closeInputStream();
    closeWaveStream();
    closeOscillatorStream();
    OnWaveFileInput();
    if (pView) {
        pView->showAnalyzer(false);
        pView->setAnalyzerMeasureMode(false);
    }
}

void CQuovinDoc::OnUpdateTestMeasureMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(m_bTestMeasureMode ? 1 : 0);
}

// --- VSTGUI4 ---------------------------------------------------------------------------------

void CQuovinDoc::OnInstallVSTGUI4()
{
    const CString source = toNativePath(joinPath(m_strAppFolder, "BaseClassFiles\\vstgui4"));
    const CString destination = toNativePath(joinPath(m_strProjectFolder, "vstgui4"));
    // Velkari ships no third-party files: without the folder there is nothing to copy.
    if (!PathFileExists(source)) {
        AfxMessageBox(CString("VSTGUI4 cannot be installed: the VSTGUI4 folder to copy is not installed with "
                              "Velkari.\n\nIt would be here:\n\n") +
                          source + "\n\nCopy a VSTGUI4 folder there and choose Install VSTGUI4 again.",
                      MB_OK);
        return;
    }
    if (AfxMessageBox(kInstallVSTGUI4Question, MB_OKCANCEL) != IDOK)
        return;
    if (PathFileExists(destination) && AfxMessageBox(kOverwriteVSTGUI4Question, MB_YESNO) != IDYES)
        return;
    CreateDirectory(destination, nullptr);
    bool bCopied = false;
    {
        CWaitCursor wait;
        bCopied = copyFolderRecursive(source, destination);
    }
    if (bCopied)
        AfxMessageBox(CString("VSTGUI4 folder successfully installed to:\n\n") + destination, MB_OK);
    else
        AfxMessageBox(CString("Failed to copy the folder. Do you have permission to copy files to ") +
                          m_strProjectFolder + "?",
                      MB_OK);
}

// --- Projects ----------------------------------------------------------------------------------

void CQuovinDoc::OnNewProject()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->newProject();
}

void CQuovinDoc::OnOpenProject()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->openProject();
}

void CQuovinDoc::OnEditProject()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->editProject();
}

void CQuovinDoc::OnUpdatePrototypeViewActive(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(getViewLink() != nullptr);
}

void CQuovinDoc::OnUpdateFloatingWindow(CCmdUI* pCmdUI)
{
    OnUpdatePrototypeViewActive(pCmdUI);
    // The window stays up over the other tabs; its tick follows it there too.
    IDocumentViewLink* pView = findPrototypeView();
    pCmdUI->SetCheck(pView && pView->isFloatingWindowShown(pCmdUI->m_nID) ? 1 : 0);
}

void CQuovinDoc::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
