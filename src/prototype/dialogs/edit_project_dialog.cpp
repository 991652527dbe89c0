#include "prototype/dialogs/edit_project_dialog.h"

#include "app/utilities.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "project/project_names.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/edit_project_dialog.h"

#include <cstdlib>

namespace {

// Where the VST SDK is downloaded.
constexpr const char* kVSTSDKAddress = "https://www.steinberg.net/developers/";

// The controls that show and hide with "Write AU Wrappers".
constexpr int kAUControls[] = {IDC_EDITPROJ_COMPANY, IDC_EDITPROJ_AU_COMPANY_CODE, IDC_EDITPROJ_AU_PLUGIN_CODE,
                               1799, 1800, 1801, 1802, 1803, 1804, 1805, 1821, 1822, 1823};

CString homeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? CString(home) : CString("/");
}

bool isWholeNumber(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditProjectDialog, CDialog)
    ON_EN_CHANGE(IDC_EDITPROJ_NAME, &CEditProjectDialog::OnProjectNameChanged)
    ON_BN_CLICKED(IDC_EDITPROJ_BROWSE, &CEditProjectDialog::OnBrowseFolder)
    ON_BN_CLICKED(IDC_EDITPROJ_PICK_SOLUTION, &CEditProjectDialog::OnPickSolution)
    ON_BN_CLICKED(IDC_EDITPROJ_NEW_SOLUTION, &CEditProjectDialog::OnNewSolution)
    ON_BN_CLICKED(IDC_EDITPROJ_ADD, &CEditProjectDialog::OnAddPlugIn)
    ON_LBN_DBLCLK(IDC_EDITPROJ_EXISTING_PLUGINS, &CEditProjectDialog::OnAddPlugIn)
    ON_BN_CLICKED(IDC_EDITPROJ_REMOVE, &CEditProjectDialog::OnRemovePlugIn)
    ON_BN_CLICKED(IDC_EDITPROJ_ADD_STOCK, &CEditProjectDialog::OnAddStockObject)
    ON_BN_CLICKED(IDC_EDITPROJ_REVERB, &CEditProjectDialog::OnReverbObjects)
    ON_BN_CLICKED(IDC_EDITPROJ_VST_COMPATIBLE, &CEditProjectDialog::OnVSTCompatible)
    ON_BN_CLICKED(IDC_EDITPROJ_WRITE_AU, &CEditProjectDialog::OnWriteAUWrappers)
    ON_BN_CLICKED(IDC_EDITPROJ_WRITE_VST, &CEditProjectDialog::OnWriteVSTWrapper)
    ON_EN_CHANGE(IDC_EDITPROJ_AU_COMPANY_CODE, &CEditProjectDialog::OnAUCodeChanged)
    ON_EN_CHANGE(IDC_EDITPROJ_AU_PLUGIN_CODE, &CEditProjectDialog::OnAUCodeChanged)
    ON_LBN_SELCHANGE(IDC_EDITPROJ_STOCK_OBJECTS, &CEditProjectDialog::OnNothing)
    ON_BN_CLICKED(IDC_EDITPROJ_OWN_GUI, &CEditProjectDialog::OnNothing)
    ON_BN_CLICKED(IDC_EDITPROJ_AU_COPY, &CEditProjectDialog::OnNothing)
    ON_BN_CLICKED(IDC_EDITPROJ_AU_COPY_FX, &CEditProjectDialog::OnNothing)
END_MESSAGE_MAP()

CEditProjectDialog::CEditProjectDialog(CWnd* pParent)
    : CDialog(IDD_EDIT_PROJECT, pParent), m_sBaseFolder(homeFolder()), m_sLatency("0"), m_sCompanyName("Velkari User")
{
}

CEditProjectDialog::~CEditProjectDialog() = default;

CString CEditProjectDialog::vstFilesMissingText()
{
    return CString("VST Files Not Found. Velkari is not licensed to distribute the VST base class files.\n\nYou must "
                   "first download the VST SDK from ") +
           kVSTSDKAddress +
           " (it's free) and after installing, copy the following files to the " + getDataFolder() +
           "\\VSTFiles folder:\n\n\taeffect.h\n\taeffectx.h\n\taudioeffect.h\n\taudioeffectx.h\n\tvstplug.def\n\nAfter "
           "copying these files, you can enable VST compatibility!";
}

BOOL CEditProjectDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bVSTCompatible = true;

    m_bInitializing = true;
    SetDlgItemText(IDC_EDITPROJ_NAME, m_sProjectName);
    m_bInitializing = false;
    SetDlgItemText(IDC_EDITPROJ_FOLDER, m_sBaseFolder);
    SetDlgItemText(IDC_EDITPROJ_HEADER, m_sHeaderFile);
    SetDlgItemText(IDC_EDITPROJ_SOURCE, m_sSourceFile);
    SetDlgItemText(IDC_EDITPROJ_SOLUTION, m_sSolutionFile);
    SetDlgItemText(IDC_EDITPROJ_COMPANY, m_sCompanyName);
    SetDlgItemText(IDC_EDITPROJ_LATENCY, m_sLatency);

    CheckRadioButton(IDC_EDITPROJ_NEW_SOLUTION, IDC_EDITPROJ_EXISTING_SOLUTION,
                     m_bCreateNewSolution ? IDC_EDITPROJ_NEW_SOLUTION : IDC_EDITPROJ_EXISTING_SOLUTION);
    const std::pair<int, bool> checks[] = {
        {IDC_EDITPROJ_COMMISSION, m_bCommission},     {IDC_EDITPROJ_REVERB, m_bIncludeReverbObjects},
        {IDC_EDITPROJ_FFT, m_bIncludeFFT},            {IDC_EDITPROJ_VST_COMPATIBLE, m_bVSTCompatible},
        {IDC_EDITPROJ_OUTPUT_ONLY, m_bOutputOnlySynth}, {IDC_EDITPROJ_OWN_GUI, m_bOwnGUI},
        {IDC_EDITPROJ_WRITE_AU, m_bWriteAUWrappers},  {IDC_EDITPROJ_SIDECHAIN, m_bEnableSidechain},
    };
    for (const auto& [id, on] : checks)
        CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_EDITPROJ_CLIENT_GUI, IDC_EDITPROJ_CUSTOM_GUI,
                     m_bUseCustomGUI ? IDC_EDITPROJ_CUSTOM_GUI : IDC_EDITPROJ_CLIENT_GUI);

    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_EDITPROJ_NAME)))
        name->SetReadOnly(!m_bNewProject);
    for (int id : {IDC_EDITPROJ_AU_COMPANY_CODE, IDC_EDITPROJ_AU_PLUGIN_CODE})
        if (auto* code = dynamic_cast<CEdit*>(GetDlgItem(id)))
            code->LimitText(4);

    showItem(IDC_EDITPROJ_WRITE_VST, false);
    showItem(IDC_EDITPROJ_VST_PLUGIN_CODE, false);
    showItem(IDC_EDITPROJ_CLIENT_GUI, m_bVSTCompatible);
    showItem(IDC_EDITPROJ_CUSTOM_GUI, m_bVSTCompatible);
    if (CWnd* stock = GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS))
        stock->EnableWindow(isChecked(IDC_EDITPROJ_REVERB));
    SetDlgItemText(IDC_EDITPROJ_FOLDER_LABEL, "Edit Project Folder");

    const std::pair<int, const CStringArray*> lists[] = {{IDC_EDITPROJ_EXISTING_PLUGINS, &m_ExistingPlugIns},
                                                         {IDC_EDITPROJ_STOCK_OBJECTS, &m_StockObjects},
                                                         {IDC_EDITPROJ_PROJECT_PLUGINS, &m_ProjectPlugIns}};
    for (const auto& [id, entries] : lists)
        if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(id)))
            for (INT_PTR i = 0; i < entries->GetSize(); ++i)
                list->AddString(entries->GetAt(i));

    if (m_bHideFolderBrowse)
        showItem(IDC_EDITPROJ_BROWSE, false);
    return TRUE;
}

void CEditProjectDialog::showItem(int id, bool bShow)
{
    if (CWnd* item = GetDlgItem(id))
        item->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

bool CEditProjectDialog::isChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

void CEditProjectDialog::selectAllAndFocus(int id)
{
    SendDlgItemMessage(id, EM_SETSEL, 0, -1);
    if (CWnd* item = GetDlgItem(id))
        item->SetFocus();
}

void CEditProjectDialog::OnProjectNameChanged()
{
    if (m_bInitializing)
        return;
    GetDlgItemText(IDC_EDITPROJ_NAME, m_sProjectName);
    m_sHeaderFile = m_sProjectName + ".h";
    m_sSourceFile = m_sProjectName + ".cpp";
    SetDlgItemText(IDC_EDITPROJ_HEADER, m_sHeaderFile);
    SetDlgItemText(IDC_EDITPROJ_SOURCE, m_sSourceFile);
}

void CEditProjectDialog::OnBrowseFolder()
{
    const CString chosen = browseForFolder(GetSafeHwnd(), m_sBaseFolder, "Browse for the DSP Project Folder");
    if (chosen.IsEmpty())
        return;
    m_sBaseFolder = chosen;
    SetDlgItemText(IDC_EDITPROJ_FOLDER, m_sBaseFolder);
    if (m_bCreateNewSolution) {
        m_sSolutionFile = m_sBaseFolder;
        SetDlgItemText(IDC_EDITPROJ_SOLUTION, m_sSolutionFile);
    }
}

void CEditProjectDialog::OnPickSolution()
{
    CFileDialog dialog(TRUE, "*.sln", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "VC++ Solution Files (*.sln)|*.sln||", AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.Find(".sln") < 0) {
        AfxMessageBox("Not a .sln file.");
        return;
    }
    m_sSolutionFile = path;
    SetDlgItemText(IDC_EDITPROJ_SOLUTION, m_sSolutionFile);
}

void CEditProjectDialog::OnNewSolution()
{
    m_bCreateNewSolution = isChecked(IDC_EDITPROJ_NEW_SOLUTION);
    if (CWnd* pick = GetDlgItem(IDC_EDITPROJ_PICK_SOLUTION))
        pick->EnableWindow(!m_bCreateNewSolution);
}

void CEditProjectDialog::moveSelectedEntry(int fromId, int toId, const char* suffix, const char* noSelectionText)
{
    auto* from = dynamic_cast<CListBox*>(GetDlgItem(fromId));
    auto* to = dynamic_cast<CListBox*>(GetDlgItem(toId));
    if (!from || !to)
        return;
    const int selected = from->GetCurSel();
    if (selected < 0) {
        AfxMessageBox(noSelectionText);
        return;
    }
    CString entry;
    from->GetText(selected, entry);
    from->DeleteString(static_cast<UINT>(selected));
    const int added = to->AddString(entry + suffix);
    to->SetCurSel(added);
}

void CEditProjectDialog::OnAddPlugIn()
{
    moveSelectedEntry(IDC_EDITPROJ_EXISTING_PLUGINS, IDC_EDITPROJ_PROJECT_PLUGINS, "", "Pick a module first");
}

void CEditProjectDialog::OnRemovePlugIn()
{
    moveSelectedEntry(IDC_EDITPROJ_PROJECT_PLUGINS, IDC_EDITPROJ_EXISTING_PLUGINS, "", "Pick a module first");
}

void CEditProjectDialog::OnAddStockObject()
{
    moveSelectedEntry(IDC_EDITPROJ_STOCK_OBJECTS, IDC_EDITPROJ_PROJECT_PLUGINS, " (Stock Object)",
                      "Pick a Stock Object first");
}

void CEditProjectDialog::OnReverbObjects()
{
    if (CWnd* stock = GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS))
        stock->EnableWindow(isChecked(IDC_EDITPROJ_REVERB));
}

void CEditProjectDialog::OnVSTCompatible()
{
    const bool checked = isChecked(IDC_EDITPROJ_VST_COMPATIBLE);
    if (checked && !(m_pDesignerView && m_pDesignerView->isVST2SDKPresent())) {
        AfxMessageBox(vstFilesMissingText());
        CheckDlgButton(IDC_EDITPROJ_VST_COMPATIBLE, BST_UNCHECKED);
        return;
    }
    showItem(IDC_EDITPROJ_CLIENT_GUI, checked);
    showItem(IDC_EDITPROJ_CUSTOM_GUI, checked);
}

void CEditProjectDialog::OnWriteAUWrappers()
{
    const bool checked = isChecked(IDC_EDITPROJ_WRITE_AU);
    if (checked && !(m_pDesignerView && m_pDesignerView->areAUTemplatesPresent())) {
        AfxMessageBox("AU Files Not Found.\n\nAre you sure you have the proper version of Velkari? ");
        CheckDlgButton(IDC_EDITPROJ_WRITE_AU, BST_UNCHECKED);
        return;
    }
    for (int id : kAUControls)
        showItem(id, checked);
    updateAUValidationLine();
}

void CEditProjectDialog::OnWriteVSTWrapper()
{
    m_bWriteVSTWrapper = isChecked(IDC_EDITPROJ_WRITE_VST);
    if (!m_bWriteVSTWrapper) {
        showItem(IDC_EDITPROJ_VST_PLUGIN_CODE, false);
        return;
    }
    if (m_pDesignerView && m_pDesignerView->areVSTWrapTemplatesPresent()) {
        SetDlgItemText(IDC_EDITPROJ_VST_PLUGIN_CODE, m_sVSTPlugInCode);
        showItem(IDC_EDITPROJ_VST_PLUGIN_CODE, true);
        return;
    }
    AfxMessageBox("VST Files Not Found.\n\nAre you sure you have the proper version of Velkari? ");
    CheckDlgButton(IDC_EDITPROJ_WRITE_VST, BST_UNCHECKED);
}

void CEditProjectDialog::OnAUCodeChanged() { updateAUValidationLine(); }

void CEditProjectDialog::OnNothing() {}

// The auval command lines that validate the exported unit on the Mac: as a
// music device (synthesiser) and as an effect.
void CEditProjectDialog::updateAUValidationLine()
{
    CString companyCode, plugInCode;
    GetDlgItemText(IDC_EDITPROJ_AU_COMPANY_CODE, companyCode);
    GetDlgItemText(IDC_EDITPROJ_AU_PLUGIN_CODE, plugInCode);
    if (plugInCode.IsEmpty())
        return;
    SetDlgItemText(IDC_EDITPROJ_AU_VALIDATION, CString("auval -v aumu") + " " + plugInCode + " " + companyCode);
    SetDlgItemText(IDC_EDITPROJ_AU_VALIDATION_FX, CString("auval -v aufx") + " " + plugInCode + " " + companyCode);
}

void CEditProjectDialog::OnOK()
{
    // 1. The project name: letters only, something, and no keyword.
    const CString nameProblem = projectNameProblem(m_sProjectName);
    if (!nameProblem.IsEmpty()) {
        AfxMessageBox(nameProblem);
        if (hasInvalidNameChars(m_sProjectName))
            GetDlgItemText(IDC_EDITPROJ_NAME, m_sProjectName);
        selectAllAndFocus(IDC_EDITPROJ_NAME);
        return;
    }

    // 2. The latency: a whole number of samples, not below zero.
    GetDlgItemText(IDC_EDITPROJ_LATENCY, m_sLatency);
    m_sLatency.Trim();
    if (std::atoi(m_sLatency) < 0) {
        AfxMessageBox("Latency can not be less than zero.");
        selectAllAndFocus(IDC_EDITPROJ_LATENCY);
        return;
    }
    if (!isWholeNumber(m_sLatency)) {
        AfxMessageBox("Latency must be a whole number of samples.");
        selectAllAndFocus(IDC_EDITPROJ_LATENCY);
        return;
    }

    // 3. Folders without a trailing separator.
    removeTrailingBackslash(m_sBaseFolder);
    removeTrailingBackslash(m_sSolutionFile);

    // 4. A new project may not take an existing folder.
    if (m_bNewProject && PathFileExists(joinPath(m_sBaseFolder, m_sProjectName))) {
        AfxMessageBox("This project already exists; delete it's folder first, or choose a different Project Name.");
        return;
    }

    // 5. The plug-ins the project takes in.
    m_ProjectPlugIns.RemoveAll();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_EDITPROJ_PROJECT_PLUGINS))) {
        for (int i = 0; i < list->GetCount(); ++i) {
            CString entry;
            list->GetText(i, entry);
            m_ProjectPlugIns.Add(entry);
        }
    }

    // 6. The check boxes.
    m_bIncludeReverbObjects = isChecked(IDC_EDITPROJ_REVERB);
    m_bIncludeFFT = isChecked(IDC_EDITPROJ_FFT);
    m_bVSTCompatible = isChecked(IDC_EDITPROJ_VST_COMPATIBLE);
    m_bOutputOnlySynth = isChecked(IDC_EDITPROJ_OUTPUT_ONLY);
    m_bUseCustomGUI = isChecked(IDC_EDITPROJ_CUSTOM_GUI);
    m_bOwnGUI = isChecked(IDC_EDITPROJ_OWN_GUI);
    m_bEnableSidechain = isChecked(IDC_EDITPROJ_SIDECHAIN);

    // 7. The company name.
    GetDlgItemText(IDC_EDITPROJ_COMPANY, m_sCompanyName);
    if (m_sCompanyName.IsEmpty()) {
        AfxMessageBox("Please enter a company name for VST/AU Exports.");
        SendDlgItemMessage(IDC_EDITPROJ_COMPANY, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        if (CWnd* company = GetDlgItem(IDC_EDITPROJ_COMPANY))
            company->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
