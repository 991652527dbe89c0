#include "templategui/setup_font_dialog.h"

#include "platform/ui/data_exchange.h"
#include "resources/dialogs/setup_font_dialog.h"

namespace {
// The faces are listed drawn at this height.
constexpr int kListFontHeight = 20;
}  // namespace

CSetupFontDialog::CSetupFontDialog(CWnd* pParent) : CDialog(IDD_SETUP_FONT, pParent) {}

void CSetupFontDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUP_FONT_FACE, m_Fonts);
}

BOOL CSetupFontDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Fonts.setFontHeight(kListFontHeight, false);
    m_Fonts.fillFonts();
    // Only the exact face: a face that is not installed leaves the list
    // without a selection.
    m_Fonts.SetCurSel(m_Fonts.FindStringExact(-1, m_sFontName));
    return TRUE;
}

void CSetupFontDialog::OnOK()
{
    const int sel = m_Fonts.GetCurSel();
    if (sel != CB_ERR)
        m_Fonts.GetLBText(sel, m_sFontName);
    CDialog::OnOK();
}
