#include "templategui/setup_assignable_button_dlg.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "resources/dialogs/setup_assignable_button_dialog.h"
#include "templategui/gui_theme.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CSetupAssignableButtonDlg, CDialog)
    ON_BN_CLICKED(IDC_ASSIGNSETUP_DEFAULTS, &CSetupAssignableButtonDlg::OnDefaults)
    ON_BN_CLICKED(IDC_ASSIGNSETUP_REMOVE, &CSetupAssignableButtonDlg::OnRemove)
    ON_CBN_SELCHANGE(IDC_ASSIGNSETUP_CONTROL, &CSetupAssignableButtonDlg::OnChoice)
    ON_CBN_SELCHANGE(IDC_ASSIGNSETUP_IN, &CSetupAssignableButtonDlg::OnChoice)
    ON_CBN_SELCHANGE(IDC_ASSIGNSETUP_OUT, &CSetupAssignableButtonDlg::OnChoice)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSetupAssignableButtonDlg::CSetupAssignableButtonDlg(CWnd* pParent) : CDialog(IDD_SETUP_ASSIGNABLE_BUTTON, pParent)
{
}

CSetupAssignableButtonDlg::~CSetupAssignableButtonDlg() = default;

void CSetupAssignableButtonDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ASSIGNSETUP_IN, m_InChooser);
    DDX_Control(pDX, IDC_ASSIGNSETUP_OUT, m_OutChooser);
    DDX_Control(pDX, IDC_ASSIGNSETUP_IN_TEXT_COLOR, m_InTextButton);
    DDX_Control(pDX, IDC_ASSIGNSETUP_OUT_TEXT_COLOR, m_OutTextButton);
    DDX_Control(pDX, IDC_ASSIGNSETUP_PREVIEW, m_Preview);
}

BOOL CSetupAssignableButtonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_InTextButton.SetColour(m_crInTextColour);
    m_OutTextButton.SetColour(m_crOutTextColour);
    const CGUIThemeList themes;
    buildThemeChooser(themes, GUIThemeRole::AssignButtonIn, m_nThemeIndex, m_InChooser, m_In);
    buildThemeChooser(themes, GUIThemeRole::AssignButtonOut, m_nThemeIndex, m_OutChooser, m_Out);
    m_InChooser.SetCurSel(m_nInIndex >= 0 && m_nInIndex < m_InChooser.GetCount() ? m_nInIndex : 0);
    m_OutChooser.SetCurSel(m_nOutIndex >= 0 && m_nOutIndex < m_OutChooser.GetCount() ? m_nOutIndex : 0);
    updatePreview();
    return TRUE;
}

void CSetupAssignableButtonDlg::updatePreview()
{
    m_nInIndex = std::max(m_InChooser.GetCurSel(), 0);
    m_nOutIndex = std::max(m_OutChooser.GetCurSel(), 0);
    m_crOutTextColour = m_OutTextButton.GetColour();
    m_crInTextColour = m_InTextButton.GetColour();
    const UINT inId = m_nInIndex < static_cast<int>(m_In.m_Ids.size()) ? m_In.m_Ids[m_nInIndex] : 0;
    const UINT outId = m_nOutIndex < static_cast<int>(m_Out.m_Ids.size()) ? m_Out.m_Ids[m_nOutIndex] : 0;
    m_Preview.setTextColor(m_crOutTextColour);
    m_Preview.setPressedTextColor(m_crInTextColour);
    m_Preview.setSkinBitmaps(outId, inId, 0, 0, 0, 0, 1, 0, 0);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CSetupAssignableButtonDlg::OnChoice()
{
    updatePreview();
}

void CSetupAssignableButtonDlg::OnDefaults()
{
    const CGUIThemeList themes;
    if (const CGUITheme* pTheme = themes.getTheme(0)) {
        m_crOutTextColour = pTheme->m_crAssignOutText;
        m_crInTextColour = pTheme->m_crAssignInText;
    }
    m_nInIndex = m_nOutIndex = 0;
    m_InTextButton.SetColour(m_crInTextColour);
    m_OutTextButton.SetColour(m_crOutTextColour);
    m_InChooser.SetCurSel(0);
    m_OutChooser.SetCurSel(0);
    updatePreview();
}

void CSetupAssignableButtonDlg::OnRemove()
{
    m_bRemoved = true;
    EndDialog(IDOK);
}

LRESULT CSetupAssignableButtonDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        const auto colour = static_cast<COLORREF>(wParam);
        if (lParam == IDC_ASSIGNSETUP_IN_TEXT_COLOR)
            m_crInTextColour = colour;
        else if (lParam == IDC_ASSIGNSETUP_OUT_TEXT_COLOR)
            m_crOutTextColour = colour;
        updatePreview();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CSetupAssignableButtonDlg::OnPaint()
{
    // Nothing of its own: the controls paint themselves.
    CPaintDC dc(this);
}
