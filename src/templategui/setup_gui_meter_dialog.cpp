#include "templategui/setup_gui_meter_dialog.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/win_styles.h"
#include "resources/dialogs/setup_gui_meter_dialog.h"
#include "templategui/setup_dialog_lists.h"

namespace {

constexpr int kPreviewSegments = 20;
// The preview shows a bar part lit, so that both colours of the scheme show.
constexpr float kPreviewLevel = 0.7f;

}  // namespace

const char* const CSetupGUIMeterDialog::kColourNames[kColourCount] = {"VU Meter", "red",  "goldenrod", "yellow",
                                                                        "green",    "blue", "violet"};

CString CSetupGUIMeterDialog::meterColourName(UINT uScheme)
{
    return uScheme < static_cast<UINT>(kColourCount) ? CString(kColourNames[uScheme]) : CString(kColourNames[0]);
}

UINT CSetupGUIMeterDialog::meterColourScheme(const CString& sName, UINT uOldScheme)
{
    for (int i = 0; i < kColourCount; ++i)
        if (sName == kColourNames[i])
            return static_cast<UINT>(i);
    return uOldScheme;
}

BEGIN_MESSAGE_MAP(CSetupGUIMeterDialog, CDialog)
    ON_BN_CLICKED(IDC_METER_SETUP_REMOVE, &CSetupGUIMeterDialog::OnRemove)
    ON_CBN_SELCHANGE(IDC_METER_SETUP_FONT_SIZE, &CSetupGUIMeterDialog::OnFontSizeChange)
END_MESSAGE_MAP()

CSetupGUIMeterDialog::CSetupGUIMeterDialog(CWnd* pParent) : CDialog(IDD_SETUP_GUI_METER, pParent) {}

CSetupGUIMeterDialog::~CSetupGUIMeterDialog() = default;

void CSetupGUIMeterDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_METER_SETUP_LABEL, m_label);
}

CComboBox* CSetupGUIMeterDialog::colourList() const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(IDC_METER_SETUP_COLOUR));
}

CComboBox* CSetupGUIMeterDialog::fontSizeList() const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(IDC_METER_SETUP_FONT_SIZE));
}

BOOL CSetupGUIMeterDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_label.SetWindowText(m_sLabelText);
    m_label.setFontHeight(m_nFontSize);

    fillFontSizeList(fontSizeList(), m_nFontSize);
    m_label.setFontName(m_sFontName);
    m_label.setFontHeight(m_nFontSize);
    placeLabel();

    if (CComboBox* pColours = colourList()) {
        for (const char* name : kColourNames)
            pColours->AddString(name);
        selectByPrefix(pColours, m_sColourName);
    }

    // Without its preview the dialog still runs.
    createPreviewMeter();
    m_bMatchFontSizes = false;
    CheckDlgButton(IDC_METER_SETUP_MATCH, BST_UNCHECKED);
    return TRUE;
}

bool CSetupGUIMeterDialog::createPreviewMeter()
{
    m_previewMeter.setNumLEDs(kPreviewSegments);
    m_previewMeter.setStandardColors(true);
    m_previewMeter.setInverted(false);
    m_previewMeter.setHorizontal(false);
    m_previewMeter.setOnColor(RGB(255, 165, 0));
    m_previewMeter.setOffColor(RGB(255, 140, 0));
    m_previewMeter.setLevel(kPreviewLevel);
    CRect place;
    if (CWnd* pFrame = GetDlgItem(IDC_METER_SETUP_FRAME)) {
        pFrame->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    if (!m_previewMeter.GetSafeHwnd() &&
        !m_previewMeter.Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, this, kPreviewId))
        return false;  // the dialog runs without the preview
    m_previewMeter.SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER);
    m_previewMeter.startRefreshTimer();
    m_previewMeter.requestRedraw(true, false);
    return true;
}

void CSetupGUIMeterDialog::placeLabel()
{
    if (!m_label.GetSafeHwnd())
        return;
    int cx = 0;
    int cy = 0;
    m_label.getTextExtent(&cx, &cy);
    CRect frame;
    if (CWnd* pFrame = GetDlgItem(IDC_METER_SETUP_FRAME)) {
        pFrame->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    const int centre = (frame.left + frame.right) / 2 + 1;
    m_label.SetWindowPos(nullptr, centre - cx / 2, frame.bottom + 1, cx, cy, SWP_NOZORDER);
    if (m_previewMeter.GetSafeHwnd())
        m_previewMeter.requestRedraw(true, true);
    Invalidate(TRUE);
}

void CSetupGUIMeterDialog::OnFontSizeChange()
{
    m_nFontSize = selectedNumber(fontSizeList(), m_nFontSize);
    m_label.setFontHeight(m_nFontSize);
    placeLabel();
}

void CSetupGUIMeterDialog::OnOK()
{
    if (CComboBox* pColours = colourList(); pColours && pColours->GetCurSel() >= 0)
        pColours->GetLBText(pColours->GetCurSel(), m_sColourName);
    m_nFontSize = selectedNumber(fontSizeList(), m_nFontSize);
    m_bMatchFontSizes = IsDlgButtonChecked(IDC_METER_SETUP_MATCH) == BST_CHECKED;
    EndDialog(IDOK);
}

void CSetupGUIMeterDialog::OnRemove()
{
    m_bRemove = true;
    EndDialog(IDOK);
}
