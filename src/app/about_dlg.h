// CAboutDlg: the About box (dialog 100): product name and version, copyright,
// the data folder, links to the libraries and components the program is
// built with, and an LCD display that scrolls the credits.
#pragma once

#include "platform/cstring.h"
#include "platform/kits/html_static.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/dialog.h"

class CAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CAboutDlg)
public:
    static constexpr int kLinkCount = 6;
    static constexpr int kCreditCount = 47;
    static constexpr UINT kCreditStepMs = 1000;

    explicit CAboutDlg(CWnd* pParent = nullptr);
    ~CAboutDlg() override;

    // The credits display (control 1551) and the six links (1763 to 1768).
    CMatrixStatic m_lcdCredits;
    CPPHtmlStatic m_links[kLinkCount];

    // "<name> Version <version>", every "," of the version made a ".".
    static CString versionText(const CString& productName, const CString& productVersion);
    // The address each link opens, in control order.
    static const char* linkAddress(int nIndex);
    // The credited names, in the order they scroll.
    static const char* creditLine(int nIndex);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnStaticClicked() {}
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon = nullptr;
};
