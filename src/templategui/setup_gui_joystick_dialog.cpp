#include "templategui/setup_gui_joystick_dialog.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/win_styles.h"
#include "resources/dialogs/setup_gui_joystick_dialog.h"

BEGIN_MESSAGE_MAP(CSetupGUIJoystickDlg, CDialog)
    ON_BN_CLICKED(IDC_JOYSTICK_SETUP_REMOVE, &CSetupGUIJoystickDlg::OnRemove)
END_MESSAGE_MAP()

CSetupGUIJoystickDlg::CSetupGUIJoystickDlg(CWnd* pParent) : CDialog(IDD_SETUP_GUI_JOYSTICK, pParent) {}

CSetupGUIJoystickDlg::~CSetupGUIJoystickDlg() = default;

void CSetupGUIJoystickDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JOYSTICK_SETUP_BACKGROUND, m_BackgroundColour);
    DDX_Control(pDX, IDC_JOYSTICK_SETUP_PUCK, m_PuckColour);
    DDX_Control(pDX, IDC_JOYSTICK_SETUP_BORDER, m_BorderColour);
}

CRect CSetupGUIJoystickDlg::previewSquare(const CRect& placeholder)
{
    const int side = placeholder.Height();
    const int left = placeholder.left + (placeholder.Width() - side) / 2;
    return CRect(left, placeholder.top, left + side, placeholder.top + side);
}

BOOL CSetupGUIJoystickDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_clrGivenBackground = m_clrBackground;
    m_clrGivenPuck = m_clrPuck;
    m_clrGivenBorder = m_clrBorder;
    m_BackgroundColour.SetColour(m_clrBackground);
    m_PuckColour.SetColour(m_clrPuck);
    m_BorderColour.SetColour(m_clrBorder);
    m_preview.m_crBackground = m_clrBackground;
    m_preview.m_crPuck = m_clrPuck;
    m_preview.m_crLines = m_clrBorder;

    CRect place;
    if (CWnd* pPlace = GetDlgItem(IDC_JOYSTICK_SETUP_FRAME)) {
        pPlace->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    if (!m_preview.GetSafeHwnd())
        m_preview.Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, this, kPreviewId);
    const CRect square = previewSquare(place);
    m_preview.SetWindowPos(nullptr, square.left, square.top, square.Width(), square.Height(), SWP_NOZORDER);
    m_preview.recalcCenter();
    m_preview.Invalidate(FALSE);
    return TRUE;
}

void CSetupGUIJoystickDlg::OnRemove()
{
    m_bRemove = true;
    EndDialog(IDOK);
}

void CSetupGUIJoystickDlg::OnCancel()
{
    // A cancelled dialog hands back the colours it was given.
    m_clrBackground = m_clrGivenBackground;
    m_clrPuck = m_clrGivenPuck;
    m_clrBorder = m_clrGivenBorder;
    CDialog::OnCancel();
}

void CSetupGUIJoystickDlg::colourPreview()
{
    m_preview.m_crBackground = m_clrBackground;
    m_preview.m_crPuck = m_clrPuck;
    m_preview.m_crLines = m_clrBorder;
    if (m_preview.GetSafeHwnd())
        m_preview.Invalidate(FALSE);
    Invalidate(TRUE);
}

LRESULT CSetupGUIJoystickDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        const COLORREF colour = static_cast<COLORREF>(wParam);
        switch (static_cast<int>(lParam)) {
        case IDC_JOYSTICK_SETUP_BACKGROUND: m_clrBackground = colour; break;
        case IDC_JOYSTICK_SETUP_PUCK: m_clrPuck = colour; break;
        case IDC_JOYSTICK_SETUP_BORDER: m_clrBorder = colour; break;
        default: break;
        }
        colourPreview();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
