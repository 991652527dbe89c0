#include "app/preferences_dlg.h"

#include "app/utilities.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "resources/dialogs/preferences_dialog.h"

#include <iterator>

namespace {

// The hidden compiler radio buttons in the order their checks are read.
struct CompilerRadio {
    int id;
    int code;
};
constexpr CompilerRadio kCompilerRadios[] = {
    {IDC_PREF_VC2008_EXPRESS, 4000}, {IDC_PREF_VC2010_EXPRESS, 4002}, {IDC_PREF_VC2012_EXPRESS, 4005},
    {IDC_PREF_VC2013_EXPRESS, 4007}, {IDC_PREF_VC2008_PRO, 4003},     {IDC_PREF_VC2010_PRO, 4004},
    {IDC_PREF_VC2012_PRO, 4006},     {IDC_PREF_VC2013_PRO, 4008},     {IDC_PREF_VC2015_PRO, 4009},
    {IDC_PREF_CODEBLOCKS, 4001},
};
constexpr int kCompilerWithoutChoice = 4000;

// A folder button: its browser's title, the member and the edit it fills.
struct FolderButton {
    int button;
    const char* title;
    CString CPreferencesDialog::*member;
    int edit;
};
const FolderButton kFolderButtons[] = {
    {IDC_PREF_BROWSE_PROJECT_FOLDER, "Browse for the DSP Project Folder", &CPreferencesDialog::m_strProjectFolder,
     IDC_PREF_PROJECT_FOLDER},
    {IDC_PREF_BROWSE_AUDIO_FOLDER, "Browse for the WAVE Folder", &CPreferencesDialog::m_strAudioFolder,
     IDC_PREF_AUDIO_FOLDER},
    {IDC_PREF_BROWSE_CODEBLOCKS_FOLDER, "Browse for the CodeBlocks Folder", &CPreferencesDialog::m_strCodeBlocksFolder,
     IDC_PREF_CODEBLOCKS_FOLDER},
    {IDC_PREF_BROWSE_AU_TEMPLATES_FOLDER, "Browse for the AU Templates Folder",
     &CPreferencesDialog::m_strAUTemplatesFolder, IDC_PREF_AU_TEMPLATES_FOLDER},
    {IDC_PREF_BROWSE_VST_TEMPLATES_FOLDER, "Browse for the VST2 Templates Folder",
     &CPreferencesDialog::m_strVSTTemplatesFolder, IDC_PREF_VST_TEMPLATES_FOLDER},
    {IDC_PREF_BROWSE_VST3_TEMPLATES_FOLDER, "Browse for the VST3 Templates Folder",
     &CPreferencesDialog::m_strVST3TemplatesFolder, IDC_PREF_VST3_TEMPLATES_FOLDER},
    {IDC_PREF_BROWSE_VST_EXPORT_FOLDER, "Browse for the VST3 Ported Projects Folder",
     &CPreferencesDialog::m_strVSTExportFolder, IDC_PREF_VST_EXPORT_FOLDER},
    {IDC_PREF_BROWSE_AU_EXPORT_FOLDER, "Browse for the AU Ported Projects Folder",
     &CPreferencesDialog::m_strAUExportFolder, IDC_PREF_AU_EXPORT_FOLDER},
};

// The ten string members and their edits.
struct StringEdit {
    CString CPreferencesDialog::*member;
    int edit;
};
const StringEdit kStringEdits[] = {
    {&CPreferencesDialog::m_strAUTemplatesFolder, IDC_PREF_AU_TEMPLATES_FOLDER},
    {&CPreferencesDialog::m_strVSTTemplatesFolder, IDC_PREF_VST_TEMPLATES_FOLDER},
    {&CPreferencesDialog::m_strVST3TemplatesFolder, IDC_PREF_VST3_TEMPLATES_FOLDER},
    {&CPreferencesDialog::m_strCompanyName, IDC_PREF_COMPANY_NAME},
    {&CPreferencesDialog::m_strProjectFolder, IDC_PREF_PROJECT_FOLDER},
    {&CPreferencesDialog::m_strAudioFolder, IDC_PREF_AUDIO_FOLDER},
    {&CPreferencesDialog::m_strCodeBlocksFolder, IDC_PREF_CODEBLOCKS_FOLDER},
    {&CPreferencesDialog::m_strDefaultAudioFile, IDC_PREF_DEFAULT_AUDIO_FILE},
    {&CPreferencesDialog::m_strVSTExportFolder, IDC_PREF_VST_EXPORT_FOLDER},
    {&CPreferencesDialog::m_strAUExportFolder, IDC_PREF_AU_EXPORT_FOLDER},
};

// The check boxes and the member each shows (1172 shows the inverse of m_bShowCompiler).
struct CheckBox {
    bool CPreferencesDialog::*member;
    int id;
};
const CheckBox kCheckBoxes[] = {
    {&CPreferencesDialog::m_bCodeControl, IDC_PREF_CODE_CONTROL},
    {&CPreferencesDialog::m_bCloseCompiler, IDC_PREF_CLOSE_COMPILER},
    {&CPreferencesDialog::m_bEditAppend, IDC_PREF_EDIT_APPEND},
    {&CPreferencesDialog::m_bFollowIDEBuild, IDC_PREF_FOLLOW_IDE_BUILD},
    {&CPreferencesDialog::m_bHungarianNames, IDC_PREF_HUNGARIAN_NAMES},
    {&CPreferencesDialog::m_bCheckForUpdates, IDC_PREF_CHECK_UPDATES},
    {&CPreferencesDialog::m_bOpenLastProject, IDC_PREF_OPEN_LAST_PROJECT},
};

}  // namespace

const CPreferencesDialog::CompilerEntry CPreferencesDialog::kCompilerEntries[kCompilerEntryCount] = {
    {"Code::Blocks", 4001},
    {"2008 Express", 4000},
    {"2010 Express", 4002},
    {"2012 Express", 4005},
    {"2013 Express", 4007},
    {"2008 Professional", 4003},
    {"2010 Professional", 4004},
    {"2012 Professional", 4006},
    {"2013 Professional/Community", 4008},
    {"2015 Professional/Community", 4009},
};

const char* const CPreferencesDialog::kVST3SDKNames[kVST3SDKCount] = {"3.6.0", "3.6.5"};

BEGIN_MESSAGE_MAP(CPreferencesDialog, CDialog)
    ON_BN_CLICKED(IDC_PREF_BROWSE_AUDIO_FILE, &CPreferencesDialog::OnBrowseAudioFile)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PREF_BROWSE_PROJECT_FOLDER, IDC_PREF_BROWSE_CODEBLOCKS_FOLDER,
                     &CPreferencesDialog::OnBrowse)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PREF_BROWSE_AU_TEMPLATES_FOLDER, IDC_PREF_BROWSE_AU_EXPORT_FOLDER,
                     &CPreferencesDialog::OnBrowse)
END_MESSAGE_MAP()

CPreferencesDialog::CPreferencesDialog(CWnd* pParent) : CDialog(IDD_PREFERENCES, pParent) {}

CPreferencesDialog::~CPreferencesDialog() = default;

void CPreferencesDialog::check(int nID, bool bChecked)
{
    CheckDlgButton(nID, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

bool CPreferencesDialog::checked(int nID) const
{
    return IsDlgButtonChecked(nID) == BST_CHECKED;
}

BOOL CPreferencesDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    for (const StringEdit& e : kStringEdits)
        SetDlgItemText(e.edit, this->*e.member);
    for (const CompilerRadio& r : kCompilerRadios)
        check(r.id, m_nCompiler == r.code);
    check(IDC_PREF_VST_EXPORT_PROJECT, !m_bCustomVSTExportFolder);
    check(IDC_PREF_VST_EXPORT_CUSTOM, m_bCustomVSTExportFolder);
    check(IDC_PREF_AU_EXPORT_PROJECT, !m_bCustomAUExportFolder);
    check(IDC_PREF_AU_EXPORT_CUSTOM, m_bCustomAUExportFolder);

    if (auto* pSDK = static_cast<CComboBox*>(GetDlgItem(IDC_PREF_VST3_SDK))) {
        pSDK->ResetContent();
        for (int i = 0; i < kVST3SDKCount; ++i)
            pSDK->InsertString(i, kVST3SDKNames[i]);
        // A value outside the list leaves no selection.
        pSDK->SetCurSel(m_nVST3SDK >= 0 && m_nVST3SDK < kVST3SDKCount ? m_nVST3SDK : -1);
    }
    if (auto* pCompiler = static_cast<CComboBox*>(GetDlgItem(IDC_PREF_COMPILER))) {
        pCompiler->ResetContent();
        for (int i = 0; i < kCompilerEntryCount; ++i) {
            const int index = pCompiler->InsertString(i, kCompilerEntries[i].text);
            pCompiler->SetItemData(index, static_cast<DWORD_PTR>(kCompilerEntries[i].code));
        }
        pCompiler->SetCurSel(0);
        for (int i = 0; i < pCompiler->GetCount(); ++i) {
            if (static_cast<int>(pCompiler->GetItemData(i)) == m_nCompiler) {
                pCompiler->SetCurSel(i);
                break;
            }
        }
    }

    for (const CheckBox& c : kCheckBoxes)
        check(c.id, this->*c.member);
    check(IDC_PREF_START_MINIMIZED, !m_bShowCompiler);
    check(IDC_PREF_EDIT_REPLACE, !m_bEditAppend);
    return TRUE;
}

void CPreferencesDialog::OnOK()
{
    for (const StringEdit& e : kStringEdits)
        GetDlgItemText(e.edit, this->*e.member);
    m_bCustomVSTExportFolder = checked(IDC_PREF_VST_EXPORT_CUSTOM);
    m_bCustomAUExportFolder = checked(IDC_PREF_AU_EXPORT_CUSTOM);

    m_nCompiler = kCompilerWithoutChoice;
    for (const CompilerRadio& r : kCompilerRadios) {
        if (checked(r.id)) {
            m_nCompiler = r.code;
            break;
        }
    }
    // The combo box's choice wins over the hidden radio buttons.
    if (auto* pCompiler = static_cast<CComboBox*>(GetDlgItem(IDC_PREF_COMPILER))) {
        const int sel = pCompiler->GetCurSel();
        if (sel >= 0)
            m_nCompiler = static_cast<int>(pCompiler->GetItemData(sel));
    }
    if (auto* pSDK = static_cast<CComboBox*>(GetDlgItem(IDC_PREF_VST3_SDK)))
        m_nVST3SDK = pSDK->GetCurSel();

    for (const CheckBox& c : kCheckBoxes)
        this->*c.member = checked(c.id);
    m_bShowCompiler = !checked(IDC_PREF_START_MINIMIZED);
    CDialog::OnOK();
}

void CPreferencesDialog::OnBrowse(UINT nID)
{
    for (const FolderButton& b : kFolderButtons) {
        if (b.button != static_cast<int>(nID))
            continue;
        // The browser starts from the member, not from the edit's unsaved text.
        const CString chosen = browseForFolder(GetSafeHwnd(), this->*b.member, b.title);
        if (!chosen.IsEmpty())
            this->*b.member = chosen;
        SetDlgItemText(b.edit, this->*b.member);
        return;
    }
}

void CPreferencesDialog::OnBrowseAudioFile()
{
    CFileDialog dialog(TRUE, "wav", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       "WAVE Files (*.wav)|*.wav||", AfxGetMainWnd());
    dialog.m_ofn.lpstrInitialDir = m_strAudioFolder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!hasFileSuffix(path, ".wav")) {
        AfxMessageBox("Not a .WAV file.", MB_OK);
        return;
    }
    m_strDefaultAudioFile = path;
    SetDlgItemText(IDC_PREF_DEFAULT_AUDIO_FILE, m_strDefaultAudioFile);
}
