// CUserVariableDialog: "Add/Remove a User Variable (Preset-stored)". The
// caller fills the two name lists, runs DoModal and on IDOK reads m_bRemove
// and then either m_sRemoveName or m_Variable.
//
// A new variable's name becomes a C++ member of the generated plug-in: OK
// accepts only an identifier that is no C++ keyword and no name in use, and
// a finite number as its initial value.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"
#include "project/user_variable.h"

class CUserVariableDialog : public CDialog {
public:
    enum { IDD = 576 };

    explicit CUserVariableDialog(CWnd* pParent = nullptr);
    ~CUserVariableDialog() override;

    userVariable m_Variable;
    CStringArray m_UserVariableNames;
    CStringArray m_ControlVariableNames;
    bool m_bRemove = false;
    CString m_sRemoveName;

    // The data types offered, in the order of their codes.
    static constexpr const char* kDataTypeNames[] = {"integer", "float", "double", "UINT", "VSTGUI"};

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Shows the message, selects the whole text of the edit and focuses it.
    void refuse(const char* text, int editId);
};
