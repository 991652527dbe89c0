// CNewVersionDialog: "New Version Available!" (template 575). It shows the
// version the update server offers beside the running one, links to the
// downloads page, and lets the user choose not to be warned about this
// version again.
#pragma once

#include "platform/cstring.h"
#include "platform/kits/html_static.h"
#include "platform/ui/dialog.h"

class CNewVersionDialog : public CDialog {
    DECLARE_DYNAMIC(CNewVersionDialog)
public:
    enum { IDD = 575 };

    explicit CNewVersionDialog(CWnd* pParent = nullptr);
    ~CNewVersionDialog() override;

    BOOL OnInitDialog() override;
    // Ends the dialog, then takes the check box's state.
    void OnOK() override;

    CPPHtmlStatic m_Link;
    CString m_strNewVersion;
    CString m_strYourVersion;
    // The downloads page the link shows and opens.
    CString m_strDownloadsPage;
    bool m_bDontWarnAgain = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
