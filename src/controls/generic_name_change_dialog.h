// CGenericNameChangeDialog: asks for a new name for something, optionally
// with two radio options and a "Remove" button. Filled through its members
// before DoModal; the results come back in them.
#pragma once

#include "platform/ui/dialog.h"

class CGenericNameChangeDialog : public CDialog {
public:
    explicit CGenericNameChangeDialog(CWnd* pParent = nullptr);
    ~CGenericNameChangeDialog() override;

    enum { IDD = 331 };

    CString m_sOption1;       // radio 1110; hidden when empty
    CString m_sOption2;       // radio 1064; hidden when empty
    CString m_sChosenOption;  // result: the text of the checked option, or empty
    CString m_sOldName;
    CString m_sNewName;       // result
    CString m_sOldNameLabel = "Old Name:";
    CString m_sNewNameLabel = "New Name:";
    CString m_sCaption = "Change Name";
    bool m_bShowRemove = false;
    bool m_bRemovePressed = false;  // result: closed with "Remove"

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnRemove();

    DECLARE_MESSAGE_MAP()
};
