// CQuovinDoc: the preferences command. The settings go into the dialog and,
// after "Save", back into the document; a change of the compiler brings an
// open project's IDE files in line; the settings file is written every time.
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "app/preferences_dlg.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"

namespace {

constexpr const char* kCompilerAliveQuestion =
    "You are changing the compiler with a project loaded and compiler alive; please shut down the current compiler "
    "FIRST and THEN choose OK to continue and launch the new compiler.\n\nIf you choose Cancel, the compiler will not "
    "be changed until you close the compiler and re-load the project";
constexpr const char* kCompilerLaunchFailed =
    "Could not launch compiler. Is it installed? Please change your compiler settings back to the original now.";

// The settings the dialog shows and edits, both ways.
template <class From, class To>
void copyPreferences(const From& from, To& to)
{
    to.m_strProjectFolder = from.m_strProjectFolder;
    to.m_strAudioFolder = from.m_strAudioFolder;
    to.m_strCodeBlocksFolder = from.m_strCodeBlocksFolder;
    to.m_nCompiler = from.m_nCompiler;
    to.m_bCodeControl = from.m_bCodeControl;
    to.m_bCloseCompiler = from.m_bCloseCompiler;
    to.m_bShowCompiler = from.m_bShowCompiler;
    to.m_strDefaultAudioFile = from.m_strDefaultAudioFile;
    to.m_bEditAppend = from.m_bEditAppend;
    to.m_bFollowIDEBuild = from.m_bFollowIDEBuild;
    to.m_strAUTemplatesFolder = from.m_strAUTemplatesFolder;
    to.m_strVSTTemplatesFolder = from.m_strVSTTemplatesFolder;
    to.m_strVST3TemplatesFolder = from.m_strVST3TemplatesFolder;
    to.m_strVSTExportFolder = from.m_strVSTExportFolder;
    to.m_strAUExportFolder = from.m_strAUExportFolder;
    to.m_bCustomVSTExportFolder = from.m_bCustomVSTExportFolder;
    to.m_bCustomAUExportFolder = from.m_bCustomAUExportFolder;
    to.m_bHungarianNames = from.m_bHungarianNames;
    to.m_bCheckForUpdates = from.m_bCheckForUpdates;
    to.m_bOpenLastProject = from.m_bOpenLastProject;
    to.m_strCompanyName = from.m_strCompanyName;
    to.m_nVST3SDK = from.m_nVST3SDK;
}

// The project's IDE files follow the new compiler.
void updateProjectForCompiler(IDocumentViewLink& view)
{
    view.updateLinkerSettings(CString());
    view.deleteProjectPDB();
    view.copyVST3Libraries();
    view.removeOtherToolsetVST3Libraries();
}

}  // namespace

void CQuovinDoc::OnPreferences()
{
    const int nOldCompiler = m_nCompiler;
    CPreferencesDialog dialog(AfxGetMainWnd());
    copyPreferences(*this, dialog);
    if (dialog.DoModal() == IDOK) {
        copyPreferences(dialog, *this);
        if (!m_strDefaultAudioFile.IsEmpty())
            m_strLastAudioFile = m_strDefaultAudioFile;
        // With no audio file yet there is nothing to apply again.
        if (!m_strLastAudioFile.IsEmpty())
            setAudioFile(m_strLastAudioFile, false);
    }

    IDocumentViewLink* pView = getViewLink();
    if (m_nCompiler != nOldCompiler && pView && pView->hasProject()) {
        // OK starts the new compiler after the update; Cancel only updates.
        const bool bLaunch =
            pView->isCompilerRunning() && AfxMessageBox(kCompilerAliveQuestion, MB_OKCANCEL) == IDOK;
        bool bLaunchFailed = false;
        {
            CWaitCursor wait;
            writeSettingsFile();
            updateProjectForCompiler(*pView);
            if (bLaunch)
                bLaunchFailed = !pView->startCompiler();
        }
        if (bLaunchFailed)
            AfxMessageBox(kCompilerLaunchFailed, MB_OK);
    }
    writeSettingsFile();
}
