// CStatusWindowDlg: the modeless " Status Window" that shows the running log
// of the workbench. The owner creates it, shows and hides it, and adds and
// clears lines; the user can empty the log or copy it to the clipboard.
// The log keeps the newest kMaxLines lines (a plug-in that writes a line
// at every buffer would otherwise fill the memory); a line wider than the
// window scrolls sideways.
#pragma once

#include "controls/extended_list_box.h"
#include "platform/ui/dialog.h"

#include <deque>

class CStatusWindowDlg : public CDialog {
public:
    explicit CStatusWindowDlg(CWnd* pParent = nullptr);
    ~CStatusWindowDlg() override;

    enum { IDD = 255 };

    // The most lines the log holds: the oldest go first.
    static constexpr int kMaxLines = 5000;
    // Appends the text as the last line of a list kept as a log, dropping
    // the oldest line when the list holds kMaxLines; the new line's index.
    static int appendKeepingNewest(CListBox& list, const CString& text);

    CExtendedListBox m_List;  // the log (control 1316)

    // Appends the text as the last line, selects it and scrolls to it. Lines
    // added before the window exists (the newest kMaxLines) appear when it is
    // created.
    void addLine(CString text);
    void clearLines();
    // The text the clipboard button copies: every line followed by "\n".
    CString getLogText() const;

    static constexpr const char* kCopiedMessage = "Status Window Text has been copied to the Clipboard!";

    BOOL OnInitDialog() override;
    // Enter and Escape neither close the dialog nor press a button.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override;
    void OnClear();
    void OnCopyToClipboard();

    std::deque<CString> m_pendingLines;

    DECLARE_MESSAGE_MAP()
};
