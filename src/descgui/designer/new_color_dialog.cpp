#include "descgui/designer/new_color_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/file_dialog.h"
#include "resources/dialogs/new_color_dialog.h"

BEGIN_MESSAGE_MAP(CNewColorDialog, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CNewColorDialog::CNewColorDialog(CWnd* pParent) : CDialog(IDD_NEW_COLOR, pParent) {}

CNewColorDialog::~CNewColorDialog() = default;

void CNewColorDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_COLOR_SWATCH, m_Swatch);
}

BOOL CNewColorDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CColorDialog picker(kStartColor, CC_FULLOPEN | CC_RGBINIT, this);
    const bool chosen = picker.DoModal() == IDOK;
    const COLORREF color = picker.GetColor() & 0xFFFFFF;
    if (!chosen || color == kStartColor) {
        // No new colour: nothing to name.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_Color = color;
    SetDlgItemText(IDC_NEW_COLOR_NAME, "");
    return TRUE;
}

void CNewColorDialog::OnPaint()
{
    CPaintDC dc(this);
    if (!m_Swatch.GetSafeHwnd())
        return;
    CRect swatch;
    m_Swatch.GetWindowRect(&swatch);
    ScreenToClient(&swatch);
    dc.FillSolidRect(&swatch, m_Color);
}

void CNewColorDialog::OnOK()
{
    GetDlgItemText(IDC_NEW_COLOR_NAME, m_sName);
    if (m_sName.IsEmpty()) {
        AfxMessageBox("You must provide a name.");
        SendDlgItemMessage(IDC_NEW_COLOR_NAME, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        return;
    }
    CDialog::OnOK();
}
