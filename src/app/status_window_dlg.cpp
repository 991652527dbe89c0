#include "app/status_window_dlg.h"
#include "controls/clipboard_text.h"

#include "app/utilities.h"
#include "platform/ui/data_exchange.h"
#include "resources/dialogs/status_window_dialog.h"

BEGIN_MESSAGE_MAP(CStatusWindowDlg, CDialog)
    ON_BN_CLICKED(IDC_STATUS_CLEAR, &CStatusWindowDlg::OnClear)
    ON_BN_CLICKED(IDC_STATUS_CLIPBOARD, &CStatusWindowDlg::OnCopyToClipboard)
END_MESSAGE_MAP()

CStatusWindowDlg::CStatusWindowDlg(CWnd* pParent) : CDialog(IDD_STATUS_WINDOW, pParent) {}

CStatusWindowDlg::~CStatusWindowDlg() = default;

void CStatusWindowDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_LIST, m_List);
}

BOOL CStatusWindowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_List.m_bAlwaysEnabled = true;
    std::deque<CString> pending;
    pending.swap(m_pendingLines);
    for (const CString& line : pending)
        addLine(line);
    return TRUE;
}

int CStatusWindowDlg::appendKeepingNewest(CListBox& list, const CString& text)
{
    if (list.GetCount() >= kMaxLines)
        list.DeleteString(0);
    return list.AddString(text);
}

void CStatusWindowDlg::addLine(CString text)
{
    if (!m_List.GetSafeHwnd()) {
        if (m_pendingLines.size() >= static_cast<size_t>(kMaxLines))
            m_pendingLines.pop_front();
        m_pendingLines.push_back(text);
        return;
    }
    appendKeepingNewest(m_List, text);
    // As wide as the widest line so far: a long line scrolls into view.
    m_List.updateExtent(text);
    int count = m_List.GetCount();
    // The search starts after the second-to-last item, so the first match is
    // the line just added (also when an earlier line begins the same way).
    m_List.SelectString(count - 2, text);
}

void CStatusWindowDlg::clearLines()
{
    m_pendingLines.clear();
    if (m_List.GetSafeHwnd())
        m_List.resetContent();
}

CString CStatusWindowDlg::getLogText() const
{
    CString text;
    if (!m_List.GetSafeHwnd()) {
        for (const CString& line : m_pendingLines)
            text += line + "\n";
        return text;
    }
    int count = m_List.GetCount();
    for (int i = 0; i < count; ++i) {
        CString line;
        m_List.GetText(i, line);
        text += line;
        text += "\n";
    }
    return text;
}

void CStatusWindowDlg::OnClear() { clearLines(); }

void CStatusWindowDlg::OnCopyToClipboard()
{
    copyTextToClipboard(getLogText());
    // Shown whether or not the clipboard could be opened.
    AfxMessageBox(kCopiedMessage, MB_OK);
}

void CStatusWindowDlg::OnCancel()
{
    // The caption's close button hides the window; the log stays.
    ShowWindow(SW_HIDE);
}

BOOL CStatusWindowDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
