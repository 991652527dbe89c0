// CEditProjectDialog: "Edit Project Properties", where the user names a new
// plug-in project or edits an existing one's settings. The caller fills the
// members (from the settings or from the project) before DoModal and copies
// them into the project after IDOK; the dialog only edits and validates them.
//
// The project name becomes a C++ class name and the base name of the
// project's folder, ".h" and ".cpp" files: OK accepts only a name of the
// letters A-Z and a-z that is no C++ keyword.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CDesignerView;

class CEditProjectDialog : public CDialog {
public:
    enum { IDD = 172 };

    explicit CEditProjectDialog(CWnd* pParent = nullptr);
    ~CEditProjectDialog() override;

    CString m_sProjectName;
    CString m_sBaseFolder;    // the folder that holds the project's own folder
    CString m_sSolutionFile;
    CString m_sHeaderFile;
    CString m_sSourceFile;
    bool m_bCommission = false;
    bool m_bIncludeReverbObjects = false;
    bool m_bIncludeFFT = false;
    bool m_bEnableSidechain = false;
    CString m_sLatency;
    CStringArray m_ExistingPlugIns;
    CStringArray m_ProjectPlugIns;
    CStringArray m_StockObjects;
    CStringArray m_UnusedList;
    // Asked whether the VST SDK files and the wrapper templates are present.
    CDesignerView* m_pDesignerView = nullptr;
    bool m_bCreateNewSolution = true;
    bool m_bNewProject = false;
    bool m_bHideFolderBrowse = false;
    bool m_bVSTCompatible = false;
    bool m_bOutputOnlySynth = false;
    bool m_bUseCustomGUI = false;
    bool m_bOwnGUI = false;
    bool m_bWriteAUWrappers = false;
    bool m_bUnusedFlag1 = false;
    bool m_bUnusedFlag2 = false;
    CString m_sCompanyName;
    CString m_sAUCompanyCode;
    CString m_sAUPlugInCode;
    bool m_bWriteVSTWrapper = false;
    CString m_sVSTPlugInCode;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The message shown when the VST SDK files are missing.
    static CString vstFilesMissingText();

protected:
    void OnProjectNameChanged();
    void OnBrowseFolder();
    void OnPickSolution();
    void OnNewSolution();
    void OnAddPlugIn();
    void OnRemovePlugIn();
    void OnAddStockObject();
    void OnReverbObjects();
    void OnVSTCompatible();
    void OnWriteAUWrappers();
    void OnWriteVSTWrapper();
    void OnAUCodeChanged();
    void OnNothing();

    DECLARE_MESSAGE_MAP()

private:
    // Moves the selected entry of one list to the end of the other and
    // selects it there; the message when nothing is selected.
    void moveSelectedEntry(int fromId, int toId, const char* suffix, const char* noSelectionText);
    void showItem(int id, bool bShow);
    bool isChecked(int id) const;
    void selectAllAndFocus(int id);
    void updateAUValidationLine();
    bool m_bInitializing = false;
};
