// The new-version check against an update server on 127.0.0.1 that the test
// starts: newer, same and older releases, an answer that is no version, no
// answer within the time-out; the dialog's texts; silencing one version; and
// no request at all while no server is set.
#include "app/new_version_dlg.h"
#include "app/quovin_doc.h"
#include "platform/profile.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/shell.h"
#include "resources/dialogs/new_version_dialog.h"

#include "local_http_server.h"
#include "program_fixture.h"
#include "quovin_doc_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr const char* kBetaPath = "/Downloads/R982A834F874X091B.txt";
constexpr const char* kUpToDate = "Your version of Velkari is up to date.";
constexpr const char* kNoConnection = "Could not connect to the internet to check for updates.";

// What the new-version dialog showed, and how the test answered it.
struct DialogSeen {
    CString caption, offered, running, link;
    bool dontWarnShown = false;
};

class VersionCheckTest : public NoAudioUiTest {
protected:
    void SetUp() override
    {
        NoAudioUiTest::SetUp();
        ASSERT_TRUE(m_server.start());
        m_doc.doc->m_dwVersionCheckTimeout = 3000;
    }
    void setServer(const std::string& address)
    {
        CProfile().WriteProfileString(CQuovinDoc::kUpdateServerSection, CQuovinDoc::kUpdateServerEntry,
                                      address.c_str());
    }
    // Runs the menu command; the dialog (when it comes) is answered with OK,
    // its check box set as asked.
    std::optional<DialogSeen> runCommand(bool bDontWarn = false)
    {
        std::optional<DialogSeen> seen;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            DialogSeen s;
            d.GetWindowText(s.caption);
            d.GetDlgItemText(IDC_NEW_VERSION_OFFERED, s.offered);
            d.GetDlgItemText(IDC_NEW_VERSION_RUNNING, s.running);
            s.link = static_cast<CNewVersionDialog&>(d).m_Link.GetLinkText();
            s.dontWarnShown = d.GetDlgItem(IDC_NEW_VERSION_DONT_WARN) != nullptr;
            if (bDontWarn)
                d.CheckDlgButton(IDC_NEW_VERSION_DONT_WARN, BST_CHECKED);
            seen = s;
            QTest::mouseClick(d.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
        });
        m_prompts.clear();
        m_doc.doc->OnCheckForNewVersion();
        return seen;
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : m_prompts.prompts())
            texts.push_back(r.text.str());
        return texts;
    }

    ScopedPromptResponder m_prompts;
    LocalHttpServer m_server;
    TestDocument m_doc;
};

TEST_F(VersionCheckTest, WithNoServerSetNothingIsAskedAndTheUserIsToldSo)
{
    EXPECT_TRUE(m_doc.doc->getUpdateServerAddress().IsEmpty()) << "empty unless the user sets it";
    EXPECT_FALSE(runCommand());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("Velkari did not check for a new version: no update server is set.", 0), 0u)
        << messages()[0];
    EXPECT_NE(messages()[0].find("\"UpdateServer\" of the section [Settings]"), std::string::npos);
    EXPECT_EQ(messages()[0].find(kUpToDate), std::string::npos) << "not reported as up to date";
    // At start-up: a line in the status window, no message box.
    m_prompts.clear();
    m_doc.doc->checkForNewVersionAtStartUp();
    EXPECT_TRUE(m_prompts.prompts().empty());
    ASSERT_FALSE(m_doc.view.m_status.empty());
    EXPECT_EQ(m_doc.view.m_status.back(), "Velkari did not check for a new version: no update server is set.");
    EXPECT_TRUE(m_server.requestedPaths().empty());
}

TEST_F(VersionCheckTest, EachAnswerOfTheServerIsReportedAsWhatItIs)
{
    setServer(m_server.address());
    struct Case {
        const char* name;
        int httpStatus;  // 0: no answer at all
        std::string body;
        const char* offered;  // in the dialog; NULL: no dialog
        int status;
        const char* message;
    } cases[] = {
        {"newer", 200, "6.6.2.4\r\n", "6.6.2.4", CQuovinDoc::kVersionCheckReached, nullptr},
        {"newer by its first number", 200, "7.0.1", "7.0.1", CQuovinDoc::kVersionCheckReached, nullptr},
        {"newer by a two-digit number", 200, "6.6.10.0", "6.6.10.0", CQuovinDoc::kVersionCheckReached, nullptr},
        {"same", 200, "6.6.2.3", nullptr, CQuovinDoc::kVersionCheckReached, kUpToDate},
        {"older", 200, "6.6.2.2", nullptr, CQuovinDoc::kVersionCheckReached, kUpToDate},
        {"garbage", 200, "<html><body>Welcome!</body></html>", nullptr, CQuovinDoc::kVersionCheckBadAnswer,
         "The update server did not answer with a version number, so Velkari cannot tell whether a newer version "
         "exists."},
        {"not found", 404, "", nullptr, CQuovinDoc::kVersionCheckNoConnection, kNoConnection},
        {"no answer within the time-out", 0, "", nullptr, CQuovinDoc::kVersionCheckNoConnection, kNoConnection},
    };
    for (const Case& c : cases) {
        if (c.httpStatus == 0) {
            m_server.staySilent();
            m_doc.doc->m_dwVersionCheckTimeout = 300;
        } else {
            m_server.answer(c.httpStatus, c.body);
        }
        const std::optional<DialogSeen> seen = runCommand();
        EXPECT_EQ(seen.has_value(), c.offered != nullptr) << c.name;
        if (seen) {
            EXPECT_EQ(seen->caption, "New Version Available!") << c.name;
            EXPECT_EQ(seen->offered, c.offered) << c.name;
            EXPECT_EQ(seen->running, "6.6.2.3A") << c.name;
            EXPECT_EQ(seen->link.str(), m_server.address() + "/Downloads/") << c.name;
            EXPECT_TRUE(seen->dontWarnShown);
            EXPECT_TRUE(messages().empty()) << c.name;
        } else {
            EXPECT_EQ(messages(), (std::vector<std::string>{c.message})) << c.name;
        }
        int status = -1;
        CDialog::ScopedModalDriver closeAny([](CDialog& d) { d.EndDialog(IDOK); });
        m_doc.doc->checkForNewVersion(status, true);
        EXPECT_EQ(status, c.status) << c.name;
    }
    // The running build is a beta: the beta file is asked for.
    for (const std::string& path : m_server.requestedPaths())
        EXPECT_EQ(path, kBetaPath);
    EXPECT_EQ(m_server.requestedPaths().size(), 2 * std::size(cases));
}

TEST_F(VersionCheckTest, DontWarnAgainSilencesThatVersionOnly)
{
    // An address without a scheme and with a trailing separator is taken as http.
    setServer("127.0.0.1:" + std::to_string(m_server.port()) + "/");
    m_server.answer(200, "6.6.2.4");
    ASSERT_TRUE(runCommand(true));
    EXPECT_TRUE(m_doc.doc->m_bIgnoreNewVersion);
    EXPECT_EQ(m_doc.doc->m_nIgnoredVersion, 6624);

    // The same version again: no dialog, and the message says why.
    EXPECT_FALSE(runCommand());
    EXPECT_EQ(messages(), (std::vector<std::string>{"Velkari 6.6.2.4 is available (your version is 6.6.2.3A). You "
                                                    "chose not to be warned about this version again."}));
    int status = -1;
    EXPECT_FALSE(m_doc.doc->checkForNewVersion(status, false));
    EXPECT_EQ(status, CQuovinDoc::kVersionCheckSilenced);

    // A newer one lifts the silence: the dialog again; OK without the check keeps quiet no more.
    m_server.answer(200, "6.6.2.5");
    const auto seen = runCommand();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->offered, "6.6.2.5");
    EXPECT_FALSE(m_doc.doc->m_bIgnoreNewVersion);
    // The silence is a setting: the settings file keeps it.
    m_server.answer(200, "6.6.2.6");
    runCommand(true);
    EXPECT_EQ(m_doc.doc->getSettingsLine(61), "true");
    EXPECT_EQ(m_doc.doc->getSettingsLine(62), "6626");
    for (const std::string& path : m_server.requestedPaths())
        EXPECT_EQ(path, kBetaPath);
}

TEST_F(VersionCheckTest, TheStartUpCheckFollowsThePreferenceTheCommandAlwaysChecks)
{
    setServer(m_server.address());
    m_server.answer(200, "6.6.2.3");
    m_doc.doc->m_bCheckForUpdates = false;
    m_doc.doc->checkForNewVersionAtStartUp();
    EXPECT_TRUE(m_server.requestedPaths().empty()) << "switched off: nothing asked at start-up";
    EXPECT_TRUE(m_doc.view.m_status.empty());
    EXPECT_FALSE(runCommand());
    EXPECT_EQ(m_server.requestedPaths().size(), 1u) << "the menu command checks anyway";
    EXPECT_EQ(messages(), (std::vector<std::string>{kUpToDate}));

    // Switched on: the start-up check asks, and a newer release shows the dialog.
    m_doc.doc->m_bCheckForUpdates = true;
    m_server.answer(200, "6.7");
    int shown = 0;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        ++shown;
        d.EndDialog(IDOK);
    });
    m_doc.doc->checkForNewVersionAtStartUp();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_server.requestedPaths().size(), 2u);
}

TEST_F(VersionCheckTest, TheLinkOpensTheDownloadsPage)
{
    setServer(m_server.address());
    m_server.answer(200, "6.6.2.4");
    std::vector<CString> opened;
    ShellOpenHandler previous = SetShellOpenHandler([&](const CString& target, const CString&) {
        opened.push_back(target);
        return true;
    });
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        auto& dialog = static_cast<CNewVersionDialog&>(d);
        QTest::mouseClick(dialog.m_Link.widget(), Qt::LeftButton, {}, QPoint(3, 3));
        d.EndDialog(IDOK);
    });
    int status = -1;
    EXPECT_TRUE(m_doc.doc->checkForNewVersion(status, true));
    SetShellOpenHandler(previous);
    EXPECT_EQ(opened, (std::vector<CString>{CString((m_server.address() + "/Downloads/").c_str())}));
    EXPECT_FALSE(m_doc.doc->m_bIgnoreNewVersion) << "closed without the check box";
}

}  // namespace
}  // namespace velkari::test
