// CVSTWrapDialog: "Export as VST 2/3 Project (WinOS and MacOS)", where "Make
// VST" asks for the name of the exported project. The caller may set
// m_sPlugInCode to the project's stored code before DoModal; after IDOK it
// reads m_sProjectName and m_sPlugInCode.
//
// The code field is hidden, so it is normally left empty: an empty field
// keeps the code the caller set rather than handing back an empty code that
// would wipe the project's stored one.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CVSTWrapDialog : public CDialog {
public:
    enum { IDD = 572 };

    explicit CVSTWrapDialog(CWnd* pParent = nullptr);
    ~CVSTWrapDialog() override;

    CString m_sProjectName;
    CString m_sPlugInCode;

    BOOL OnInitDialog() override;
    void OnOK() override;
};
