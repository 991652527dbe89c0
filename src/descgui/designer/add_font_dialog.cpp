#include "descgui/designer/add_font_dialog.h"

#include "app/utilities.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/data_exchange.h"
#include "resources/dialogs/add_font_dialog.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CAddFontDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_ADD_FONT_FACE, &CAddFontDialog::OnChoiceChanged)
    ON_CBN_SELCHANGE(IDC_ADD_FONT_SIZE, &CAddFontDialog::OnChoiceChanged)
    ON_BN_CLICKED(IDC_ADD_FONT_BOLD, &CAddFontDialog::OnChoiceChanged)
    ON_BN_CLICKED(IDC_ADD_FONT_ITALIC, &CAddFontDialog::OnChoiceChanged)
END_MESSAGE_MAP()

CAddFontDialog::CAddFontDialog(CWnd* pParent) : CDialog(IDD_ADD_FONT, pParent) {}

CAddFontDialog::~CAddFontDialog() = default;

CString CAddFontDialog::automaticName(const CString& face, const CString& sizeText, bool bold, bool italic)
{
    CString name = face;
    name += " ";
    name += sizeText;
    name += " ";
    if (bold)
        name += "bold";
    name += " ";
    if (italic)
        name += "ital";
    return name;
}

void CAddFontDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADD_FONT_FACE, m_FaceCombo);
    DDX_Control(pDX, IDC_ADD_FONT_SIZE, m_SizeCombo);
}

BOOL CAddFontDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_FaceCombo.setFontHeight(kPreviewFontHeight, false);
    m_FaceCombo.fillFonts();
    // A face that is not installed leaves the list without a selection.
    m_FaceCombo.SetCurSel(m_FaceCombo.FindStringExact(-1, m_sFace));

    m_SizeCombo.ResetContent();
    for (int size = kSmallestSize; size <= kLargestSize; ++size)
        m_SizeCombo.AddString(intToString(size));
    m_SizeCombo.SelectString(-1, intToString(m_nSize));

    CheckDlgButton(IDC_ADD_FONT_BOLD, m_bBold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ADD_FONT_ITALIC, m_bItalic ? BST_CHECKED : BST_UNCHECKED);

    m_bNameFixed = !m_sFontName.IsEmpty();
    if (m_bNameFixed)
        SetDlgItemText(IDC_ADD_FONT_NAME, m_sFontName);
    else
        OnChoiceChanged();
    return TRUE;
}

CString CAddFontDialog::shownFace() const
{
    const int item = m_FaceCombo.GetCurSel();
    if (item < 0)
        return m_sFace;
    CString face;
    m_FaceCombo.GetLBText(item, face);
    return face;
}

CString CAddFontDialog::selectedSizeText() const
{
    CString text;
    const int item = m_SizeCombo.GetCurSel();
    if (item >= 0)
        m_SizeCombo.GetLBText(item, text);
    return text;
}

void CAddFontDialog::OnChoiceChanged()
{
    if (m_bNameFixed)
        return;
    SetDlgItemText(IDC_ADD_FONT_NAME,
                   automaticName(shownFace(), selectedSizeText(), IsDlgButtonChecked(IDC_ADD_FONT_BOLD) != 0,
                                 IsDlgButtonChecked(IDC_ADD_FONT_ITALIC) != 0));
}

void CAddFontDialog::OnOK()
{
    m_sFace = shownFace();
    m_bBold = IsDlgButtonChecked(IDC_ADD_FONT_BOLD) != 0;
    m_bItalic = IsDlgButtonChecked(IDC_ADD_FONT_ITALIC) != 0;
    // Only a chosen entry counts; a size typed without choosing keeps the size.
    if (m_SizeCombo.GetCurSel() >= 0)
        m_nSize = stringToInt(selectedSizeText());
    GetDlgItemText(IDC_ADD_FONT_NAME, m_sFontName);
    if (std::find(m_TakenNames.begin(), m_TakenNames.end(), m_sFontName) != m_TakenNames.end()) {
        AfxMessageBox("Font name already exists, please provide a unique name.");
        if (CWnd* edit = GetDlgItem(IDC_ADD_FONT_NAME))
            edit->SetFocus();
        SendDlgItemMessage(IDC_ADD_FONT_NAME, EM_SETSEL, 0, -1);
        return;
    }
    CDialog::OnOK();
}
