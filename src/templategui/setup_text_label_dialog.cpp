#include "templategui/setup_text_label_dialog.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/win_styles.h"
#include "resources/dialogs/setup_text_label_dialog.h"
#include "templategui/setup_dialog_lists.h"

namespace {
// The faces are listed drawn at this height.
constexpr int kListFontHeight = 20;
}  // namespace

const CSetupTextLabel::WeightEntry CSetupTextLabel::kWeights[kWeightCount] = {
    {"Light", 300}, {"Normal", 400},     {"Medium", 500}, {"Semi-bold", 600},
    {"Bold", 700},  {"Extra Bold", 800}, {"Heavy", 900},
};

BEGIN_MESSAGE_MAP(CSetupTextLabel, CDialog)
    ON_BN_CLICKED(IDC_TEXT_LABEL_REMOVE, &CSetupTextLabel::OnRemove)
    ON_BN_CLICKED(IDC_TEXT_LABEL_UNIVERSAL, &CSetupTextLabel::OnUniversalDefault)
    ON_CBN_SELCHANGE(IDC_TEXT_LABEL_FONT, &CSetupTextLabel::OnFontChange)
    ON_CBN_SELCHANGE(IDC_TEXT_LABEL_WEIGHT, &CSetupTextLabel::OnWeightChange)
    ON_CBN_SELCHANGE(IDC_TEXT_LABEL_SIZE, &CSetupTextLabel::OnSizeChange)
END_MESSAGE_MAP()

CSetupTextLabel::CSetupTextLabel(CWnd* pParent) : CDialog(IDD_SETUP_TEXT_LABEL, pParent) {}

CSetupTextLabel::~CSetupTextLabel() = default;

void CSetupTextLabel::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT_LABEL_FONT, m_Fonts);
    DDX_Control(pDX, IDC_TEXT_LABEL_SAMPLE, m_Sample);
}

CComboBox* CSetupTextLabel::fontSizeList() const { return dynamic_cast<CComboBox*>(GetDlgItem(IDC_TEXT_LABEL_SIZE)); }

CComboBox* CSetupTextLabel::weightList() const { return dynamic_cast<CComboBox*>(GetDlgItem(IDC_TEXT_LABEL_WEIGHT)); }

BOOL CSetupTextLabel::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Fonts.setFontHeight(kListFontHeight, false);
    m_Fonts.fillFonts();
    // Only the exact face: one that is not installed leaves no selection.
    m_Fonts.SetCurSel(m_Fonts.FindStringExact(-1, m_sFontName));

    SetDlgItemText(IDC_TEXT_LABEL_OLD_CAPTION, m_sOldNameCaption);
    SetDlgItemText(IDC_TEXT_LABEL_NEW_CAPTION, m_sNewNameCaption);
    SetDlgItemText(IDC_TEXT_LABEL_HINT, m_sHintText);
    SetDlgItemText(IDC_TEXT_LABEL_TEXT, m_sLabelText);
    if (CWnd* pRemove = GetDlgItem(IDC_TEXT_LABEL_REMOVE))
        pRemove->ShowWindow(m_bShowRemove ? SW_SHOW : SW_HIDE);

    fillFontSizeList(fontSizeList(), m_nFontSize);
    if (CComboBox* pWeights = weightList()) {
        pWeights->ResetContent();
        for (const WeightEntry& entry : kWeights) {
            const int item = pWeights->AddString(entry.name);
            pWeights->SetItemData(item, static_cast<DWORD_PTR>(entry.weight));
            if (entry.weight == m_nFontWeight)
                pWeights->SetCurSel(item);
        }
    }

    m_Sample.setFontName(m_sFontName);
    m_Sample.setFontWeight(m_nFontWeight);
    m_Sample.setFontHeight(m_nFontSize);
    fitSample();

    CheckDlgButton(IDC_TEXT_LABEL_UNIVERSAL, m_sFontName == kUniversalFont ? BST_CHECKED : BST_UNCHECKED);
    m_bMatchFonts = false;
    CheckDlgButton(IDC_TEXT_LABEL_MATCH, BST_UNCHECKED);
    return TRUE;
}

void CSetupTextLabel::fitSample()
{
    if (!m_Sample.GetSafeHwnd())
        return;
    int cx = 0;
    int cy = 0;
    m_Sample.getTextExtent(&cx, &cy);
    CRect place;
    m_Sample.GetWindowRect(&place);
    ScreenToClient(&place);
    m_Sample.SetWindowPos(nullptr, place.left, place.top, place.Width(), cy, SWP_NOZORDER | SWP_NOMOVE);
    m_Sample.Invalidate(TRUE);
    Invalidate(TRUE);
}

void CSetupTextLabel::OnFontChange()
{
    const int selected = m_Fonts.GetCurSel();
    if (selected < 0)
        return;
    m_Fonts.GetLBText(selected, m_sFontName);
    m_Sample.setFontName(m_sFontName);
    fitSample();
}

void CSetupTextLabel::OnWeightChange()
{
    CComboBox* pWeights = weightList();
    if (!pWeights || pWeights->GetCurSel() < 0)
        return;
    m_nFontWeight = static_cast<int>(pWeights->GetItemData(pWeights->GetCurSel()));
    m_Sample.setFontWeight(m_nFontWeight);
    fitSample();
}

void CSetupTextLabel::OnSizeChange()
{
    m_nFontSize = selectedNumber(fontSizeList(), m_nFontSize);
    m_Sample.setFontHeight(m_nFontSize);
    fitSample();
}

void CSetupTextLabel::OnUniversalDefault()
{
    if (IsDlgButtonChecked(IDC_TEXT_LABEL_UNIVERSAL) == BST_CHECKED)
        m_sFontName = kUniversalFont;
    else if (m_Fonts.GetCurSel() >= 0)
        m_Fonts.GetLBText(m_Fonts.GetCurSel(), m_sFontName);
    m_Sample.setFontName(m_sFontName);
    fitSample();
}

void CSetupTextLabel::readBack()
{
    GetDlgItemText(IDC_TEXT_LABEL_TEXT, m_sLabelText);
    m_nFontSize = selectedNumber(fontSizeList(), m_nFontSize);
    if (CComboBox* pWeights = weightList(); pWeights && pWeights->GetCurSel() >= 0)
        m_nFontWeight = static_cast<int>(pWeights->GetItemData(pWeights->GetCurSel()));
    // A face that is not installed stays the label's face while no other
    // one is chosen.
    if (m_Fonts.GetCurSel() >= 0)
        m_Fonts.GetLBText(m_Fonts.GetCurSel(), m_sFontName);
    if (IsDlgButtonChecked(IDC_TEXT_LABEL_UNIVERSAL) == BST_CHECKED)
        m_sFontName = kUniversalFont;
    m_bMatchFonts = IsDlgButtonChecked(IDC_TEXT_LABEL_MATCH) == BST_CHECKED;
}

void CSetupTextLabel::OnOK()
{
    readBack();
    EndDialog(IDOK);
}

void CSetupTextLabel::OnRemove()
{
    m_bRemove = true;
    readBack();
    EndDialog(IDOK);
}
