#include "templategui/setup_gui_button_group_dlg.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "resources/dialogs/setup_gui_button_group_dialog.h"
#include "templategui/gui_theme.h"
#include "templategui/setup_dialog_lists.h"

namespace {

constexpr int kPreviewIds[] = {IDC_BANKSETUP_RB1, IDC_BANKSETUP_RB2, IDC_BANKSETUP_RB3, IDC_BANKSETUP_RB4,
                               IDC_BANKSETUP_RB5, IDC_BANKSETUP_RB6, IDC_BANKSETUP_RB7, IDC_BANKSETUP_RB8};

int selectionOr0(const CComboBox& list)
{
    const int sel = list.GetCurSel();
    return sel < 0 ? 0 : sel;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSetupGUIButtonGroupDlg, CDialog)
    ON_BN_CLICKED(IDC_BANKSETUP_DEFAULTS, &CSetupGUIButtonGroupDlg::OnDefaults)
    ON_BN_CLICKED(IDC_BANKSETUP_REMOVE, &CSetupGUIButtonGroupDlg::OnRemove)
    ON_CBN_SELCHANGE(IDC_BANKSETUP_CONTROL, &CSetupGUIButtonGroupDlg::OnChoice)
    ON_CBN_SELCHANGE(IDC_BANKSETUP_IN, &CSetupGUIButtonGroupDlg::OnChoice)
    ON_CBN_SELCHANGE(IDC_BANKSETUP_OUT, &CSetupGUIButtonGroupDlg::OnChoice)
    ON_CBN_SELCHANGE(IDC_BANKSETUP_FONT_SIZE, &CSetupGUIButtonGroupDlg::OnFontSizeChoice)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSetupGUIButtonGroupDlg::CSetupGUIButtonGroupDlg(CWnd* pParent) : CDialog(IDD_SETUP_GUI_BUTTON_GROUP, pParent) {}

CSetupGUIButtonGroupDlg::~CSetupGUIButtonGroupDlg() = default;

void CSetupGUIButtonGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BANKSETUP_CONTROL, m_ControlChooser);
    DDX_Control(pDX, IDC_BANKSETUP_FONT_SIZE, m_FontSizeList);
    DDX_Control(pDX, IDC_BANKSETUP_IN, m_InChooser);
    DDX_Control(pDX, IDC_BANKSETUP_OUT, m_OutChooser);
    DDX_Control(pDX, IDC_BANKSETUP_IN_TEXT_COLOR, m_InTextButton);
    DDX_Control(pDX, IDC_BANKSETUP_OUT_TEXT_COLOR, m_OutTextButton);
    DDX_Control(pDX, IDC_BANKSETUP_LABEL_COLOR, m_LabelColourButton);
    DDX_Control(pDX, IDC_BANKSETUP_LABEL, m_Label);
    for (int i = 0; i < kPreviewButtons; ++i)
        DDX_Control(pDX, kPreviewIds[i], m_Preview[static_cast<size_t>(i)]);
}

BOOL CSetupGUIButtonGroupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_BANKSETUP_MATCH_COLORS, IDC_BANKSETUP_MATCH_BUTTONS, IDC_BANKSETUP_MATCH_FONT_SIZES})
        CheckDlgButton(id, BST_UNCHECKED);
    m_bSetAllColoursToMatch = m_bSetAllButtonsToMatch = m_bSetAllFontSizesToMatch = false;

    fillFontSizeList(&m_FontSizeList, m_nFontSize);
    m_Label.setFontName(m_sFontName);
    m_Label.setFontHeight(m_nFontSize);
    layoutLabel();

    m_InTextButton.SetColour(m_crInTextColour);
    m_OutTextButton.SetColour(m_crOutTextColour);
    m_LabelColourButton.SetColour(m_crLabelColour);

    const CGUIThemeList themes;
    buildThemeChooser(themes, GUIThemeRole::RadioButtonOn, m_nThemeIndex, m_InChooser, m_In);
    buildThemeChooser(themes, GUIThemeRole::RadioButtonOff, m_nThemeIndex, m_OutChooser, m_Out);
    m_InChooser.SetCurSel(m_nInIndex >= 0 && m_nInIndex < m_InChooser.GetCount() ? m_nInIndex : 0);
    m_OutChooser.SetCurSel(m_nOutIndex >= 0 && m_nOutIndex < m_OutChooser.GetCount() ? m_nOutIndex : 0);

    m_ControlChooser.ResetContent();
    for (const CSetupControlChoice& choice : m_Controls) {
        const int item = m_ControlChooser.AddString(choice.m_sName);
        m_ControlChooser.SetItemData(item, static_cast<DWORD_PTR>(choice.m_nId));
    }
    if (m_sControlName.IsEmpty()) {
        if (m_ControlChooser.SetCurSel(1) == 1)
            m_ControlChooser.GetLBText(1, m_sControlName);
    } else {
        // The first entry that begins with the name.
        m_ControlChooser.SetCurSel(m_ControlChooser.FindString(-1, m_sControlName));
    }
    if (m_ControlChooser.GetCurSel() < 0)
        return TRUE;
    updatePreview();
    return TRUE;
}

void CSetupGUIButtonGroupDlg::layoutLabel()
{
    seatLabelOn(m_Label, m_Preview[0], *this);
    Invalidate();
}

void CSetupGUIButtonGroupDlg::updatePreview()
{
    const int sel = m_ControlChooser.GetCurSel();
    if (sel >= 0) {
        m_ControlChooser.GetLBText(sel, m_sControlName);
        m_nControlId = static_cast<int>(m_ControlChooser.GetItemData(sel));
    }
    m_Label.SetWindowText(m_sControlName);
    m_Label.setTextColor(RGB(0, 0, 0));
    // Sized again for the new name, so that a long name is not cut off.
    layoutLabel();

    m_nInIndex = selectionOr0(m_InChooser);
    m_nOutIndex = selectionOr0(m_OutChooser);
    m_crOutTextColour = m_OutTextButton.GetColour();
    m_crInTextColour = m_InTextButton.GetColour();
    m_crLabelColour = m_LabelColourButton.GetColour();

    const UINT inId = m_nInIndex < static_cast<int>(m_In.m_Ids.size()) ? m_In.m_Ids[m_nInIndex] : 0;
    const UINT outId = m_nOutIndex < static_cast<int>(m_Out.m_Ids.size()) ? m_Out.m_Ids[m_nOutIndex] : 0;
    m_Preview[0].SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    for (CxSkinButton& button : m_Preview) {
        button.setTextColor(m_crOutTextColour);
        button.setPressedTextColor(m_crInTextColour);
        button.setSkinBitmaps(outId, inId, 0, 0, 0, 0, 1, 0, 0);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CSetupGUIButtonGroupDlg::OnChoice()
{
    updatePreview();
}

void CSetupGUIButtonGroupDlg::OnFontSizeChoice()
{
    m_nFontSize = selectedNumber(&m_FontSizeList, m_nFontSize);
    m_Label.setFontHeight(m_nFontSize);
    layoutLabel();
}

void CSetupGUIButtonGroupDlg::OnDefaults()
{
    const CGUIThemeList themes;
    if (const CGUITheme* pTheme = themes.getTheme(0)) {
        m_crOutTextColour = pTheme->m_crRadioOutText;
        m_crInTextColour = pTheme->m_crRadioInText;
        m_crLabelColour = pTheme->m_crRadioLabel;
    }
    m_nInIndex = m_nOutIndex = 0;
    m_InTextButton.SetColour(m_crInTextColour);
    m_OutTextButton.SetColour(m_crOutTextColour);
    m_LabelColourButton.SetColour(m_crLabelColour);
    m_InChooser.SetCurSel(0);
    m_OutChooser.SetCurSel(0);
    updatePreview();
}

void CSetupGUIButtonGroupDlg::OnRemove()
{
    m_bRemoved = true;
    EndDialog(IDOK);
}

void CSetupGUIButtonGroupDlg::OnOK()
{
    m_bSetAllColoursToMatch = IsDlgButtonChecked(IDC_BANKSETUP_MATCH_COLORS) == BST_CHECKED;
    m_bSetAllButtonsToMatch = IsDlgButtonChecked(IDC_BANKSETUP_MATCH_BUTTONS) == BST_CHECKED;
    m_bSetAllFontSizesToMatch = IsDlgButtonChecked(IDC_BANKSETUP_MATCH_FONT_SIZES) == BST_CHECKED;
    m_nFontSize = selectedNumber(&m_FontSizeList, m_nFontSize);
    EndDialog(IDOK);
}

LRESULT CSetupGUIButtonGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        const auto colour = static_cast<COLORREF>(wParam);
        if (lParam == IDC_BANKSETUP_IN_TEXT_COLOR)
            m_crInTextColour = colour;
        else if (lParam == IDC_BANKSETUP_OUT_TEXT_COLOR)
            m_crOutTextColour = colour;
        updatePreview();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CSetupGUIButtonGroupDlg::OnPaint()
{
    // Nothing of its own: the controls paint themselves.
    CPaintDC dc(this);
}
