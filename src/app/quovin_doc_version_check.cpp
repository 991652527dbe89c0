// CQuovinDoc: the new-version check. The update server's address is a value
// of the profile, empty unless the user sets it: with no address nothing is
// asked of any server. The server's answer is a release number, read with
// care, and compared number by number with the running version.
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "app/new_version_dlg.h"
#include "app/version_info.h"
#include "app/version_number.h"
#include "platform/kits/http_client.h"
#include "platform/profile.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"

namespace {

constexpr const char* kReleaseFilePath = "/Downloads/R982A834F874X091.txt";
constexpr const char* kBetaFilePath = "/Downloads/R982A834F874X091B.txt";
constexpr const char* kDownloadsPagePath = "/Downloads/";

// The address without blanks or a trailing "/", "http://" put in front when
// it names no scheme.
CString normalisedServer(CString server)
{
    server.Trim();
    while (!server.IsEmpty() && server.Right(1) == "/")
        server = server.Left(server.GetLength() - 1);
    if (!server.IsEmpty() && server.Find("://") < 0)
        server = "http://" + server;
    return server;
}

}  // namespace

namespace {

// The application's profile; a default one when there is no application.
CProfile programProfile()
{
    if (CWinApp* pApp = AfxGetApp())
        return pApp->profile();
    return CProfile();
}

}  // namespace

CString CQuovinDoc::getUpdateServerAddress() const
{
    return programProfile().GetProfileString(kUpdateServerSection, kUpdateServerEntry, "");
}

CString CQuovinDoc::versionFileAddress(const CString& server, bool bBeta)
{
    return normalisedServer(server) + (bBeta ? kBetaFilePath : kReleaseFilePath);
}

CString CQuovinDoc::downloadsPageAddress(const CString& server)
{
    return normalisedServer(server) + kDownloadsPagePath;
}

bool CQuovinDoc::downloadText(CString url, CString& text)
{
    CHttpClient client;
    client.setTimeout(m_dwVersionCheckTimeout);
    // A release number is a short line: a long answer is not one.
    client.setMaxBodyBytes(4096);
    const CHttpResponse response = client.get(url);
    if (!response.bSuccess)
        return false;
    text = response.strBody;
    return true;
}

bool CQuovinDoc::checkForNewVersion(int& status, bool userRequested)
{
    // 1
    if (!m_bCheckForUpdates && !userRequested) {
        status = kVersionCheckDisabled;
        return false;
    }
    const CString server = normalisedServer(getUpdateServerAddress());
    if (server.IsEmpty()) {
        status = kVersionCheckNoServer;
        return false;
    }
    // 2
    CString special;
    CString running;
    {
        CVersionInfo info;
        special = info.getValue("SpecialBuild");
        running = info.getValue("ProductVersion");
    }
    m_strRunningVersion = running;
    // 3
    CString answer;
    bool bFetched = false;
    {
        CWaitCursor wait;
        bFetched = downloadText(versionFileAddress(server, special == "BETA"), answer);
    }
    if (!bFetched) {
        status = kVersionCheckNoConnection;
        return false;
    }
    // 4-5
    CVersionNumber offered;
    if (!CVersionNumber::parse(answer, offered)) {
        m_strOfferedVersion.Empty();
        status = kVersionCheckBadAnswer;
        return false;
    }
    m_strOfferedVersion = offered.m_strText;
    CVersionNumber current;
    // 6: a running version that cannot be read is older than any release.
    if (CVersionNumber::parse(running, current) && current.compare(offered) >= 0) {
        status = kVersionCheckReached;
        return false;
    }
    // 7: the silence holds for the one version it was given for.
    const int nOfferedKey = offered.silenceKey();
    if (m_bIgnoreNewVersion && m_nIgnoredVersion != nOfferedKey)
        m_bIgnoreNewVersion = false;
    // 8
    if (m_bIgnoreNewVersion) {
        status = kVersionCheckSilenced;
        return false;
    }
    // 9
    CNewVersionDialog dialog(AfxGetMainWnd());
    dialog.m_strNewVersion = offered.m_strText;
    dialog.m_strYourVersion = running;
    dialog.m_strDownloadsPage = downloadsPageAddress(server);
    if (dialog.DoModal() == IDOK && dialog.m_bDontWarnAgain) {
        m_bIgnoreNewVersion = true;
        m_nIgnoredVersion = nOfferedKey;
    }
    // 10
    status = kVersionCheckReached;
    return true;
}

CString CQuovinDoc::versionCheckReport(int status) const
{
    switch (status) {
    case kVersionCheckReached:
        return "Your version of Velkari is up to date.";
    case kVersionCheckNoConnection:
        return "Could not connect to the internet to check for updates.";
    case kVersionCheckSilenced:
        return "Velkari " + m_strOfferedVersion + " is available (your version is " + m_strRunningVersion +
               "). You chose not to be warned about this version again.";
    case kVersionCheckNoServer:
        return CString("Velkari did not check for a new version: no update server is set.\n\nThe server's address "
                       "(for example http://updates.example.com) is the value \"") +
               kUpdateServerEntry + "\" of the section [" + kUpdateServerSection + "] in " +
               programProfile().GetProfileFilePath() + ".";
    case kVersionCheckBadAnswer:
        return "The update server did not answer with a version number, so Velkari cannot tell whether a newer "
               "version exists.";
    case kVersionCheckDisabled:
        return "Velkari did not check for a new version: the check is switched off in View->Preferences.";
    default:
        return CString();
    }
}

void CQuovinDoc::OnCheckForNewVersion()
{
    // The check shows the wait cursor while it asks the server.
    int status = kVersionCheckReached;
    if (!checkForNewVersion(status, true))
        AfxMessageBox(versionCheckReport(status), MB_OK);
}

void CQuovinDoc::checkForNewVersionAtStartUp()
{
    int status = kVersionCheckReached;
    checkForNewVersion(status, false);
    if (status == kVersionCheckReached || status == kVersionCheckDisabled || status == kVersionCheckSilenced)
        return;
    // The first sentence is the status line.
    const CString report = versionCheckReport(status);
    const int nLineEnd = report.Find('\n');
    addStatusText(nLineEnd >= 0 ? report.Left(nLineEnd) : report);
}
