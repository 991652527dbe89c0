// CPreferencesDialog: "Setup Velkari Preferences" (template 180), where the
// user edits the folders, the code IDE, the company name and the options the
// document keeps as settings. The caller fills the members before DoModal
// and takes them back after "Save" (IDOK); the dialog shows the members in
// its controls, browses for folders and the default audio file, and reads
// the controls back into the members on "Save".
//
// The compiler combo box lists Code::Blocks (4001), the IDE that runs on
// this platform, first, then the Visual Studio kinds; its choice decides the
// compiler. The hidden controls carry their settings through unchanged.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CPreferencesDialog : public CDialog {
public:
    enum { IDD = 180 };

    // One entry of the compiler combo box.
    struct CompilerEntry {
        const char* text;
        int code;
    };
    static constexpr int kCompilerEntryCount = 10;
    static const CompilerEntry kCompilerEntries[kCompilerEntryCount];
    static constexpr int kVST3SDKCount = 2;
    static const char* const kVST3SDKNames[kVST3SDKCount];

    explicit CPreferencesDialog(CWnd* pParent = nullptr);
    ~CPreferencesDialog() override;

    BOOL OnInitDialog() override;
    // "Save": the controls into the members, then IDOK.
    void OnOK() override;

    // The eight folder buttons (one pattern) and the default audio file's.
    void OnBrowse(UINT nID);
    void OnBrowseAudioFile();

    CString m_strProjectFolder;
    CString m_strAudioFolder;
    CString m_strCodeBlocksFolder;
    CString m_strDefaultAudioFile;
    CString m_strAUTemplatesFolder;
    CString m_strVSTTemplatesFolder;
    CString m_strVST3TemplatesFolder;
    CString m_strVSTExportFolder;
    CString m_strCompanyName;
    bool m_bHungarianNames = false;
    bool m_bCustomVSTExportFolder = false;
    bool m_bCustomAUExportFolder = false;
    CString m_strAUExportFolder;
    int m_nCompiler = 0;
    bool m_bCodeControl = false;
    bool m_bCloseCompiler = false;
    bool m_bShowCompiler = false;
    bool m_bEditAppend = false;
    bool m_bFollowIDEBuild = false;
    bool m_bCheckForUpdates = false;
    bool m_bOpenLastProject = false;
    int m_nVST3SDK = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void check(int nID, bool bChecked);
    bool checked(int nID) const;
};
