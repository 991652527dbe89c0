// CAssignableButtonDlg: "Assignable Button Setup", where the user names the
// rack's three assignable buttons and chooses which of them latch. The
// caller fills the members before DoModal and reads them back after IDOK;
// the preview buttons follow the captions as they are typed.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CAssignableButtonDlg : public CDialog {
public:
    enum { IDD = 192 };

    explicit CAssignableButtonDlg(CWnd* pParent = nullptr);
    ~CAssignableButtonDlg() override;

    CString m_sButton1Name;
    CString m_sButton2Name;
    CString m_sButton3Name;
    bool m_bLatching1 = false;
    bool m_bLatching2 = false;
    bool m_bLatching3 = false;
    // Set while OnInitDialog fills the controls: the edits' change
    // notifications are then not the user's typing.
    bool m_bInitializing = false;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnButtonNameChanged();

    DECLARE_MESSAGE_MAP()
};
