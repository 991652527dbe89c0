// The HTTP client kit against a server on 127.0.0.1 that the test starts:
// bodies, error statuses, no answer within the time-out, bodies over the
// limit, refused connections and addresses that are not http at all.
#include "platform/kits/http_client.h"

#include "../ui/ui_test_support.h"
#include "local_http_server.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using velkari::test::LocalHttpServer;

class HttpClientTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_server.start());
        m_client.setTimeout(3000);
    }
    CString url(const char* path) const { return CString((m_server.address() + path).c_str()); }

    LocalHttpServer m_server;
    CHttpClient m_client;
};

TEST_F(HttpClientTest, AnAnswerGivesItsStatusAndBody)
{
    struct Case {
        int status;
        std::string body;
        bool success;
    } cases[] = {
        {200, "6.6.2.4\r\n", true},
        {200, "", true},
        {204, "", true},
        {404, "<html>Not Found</html>", false},
        {500, "oops", false},
    };
    for (const Case& c : cases) {
        m_server.answer(c.status, c.body);
        const CHttpResponse r = m_client.get(url("/Downloads/R982A834F874X091.txt"));
        const std::string row = std::to_string(c.status) + " '" + c.body + "'";
        EXPECT_EQ(r.bSuccess, c.success) << row;
        EXPECT_EQ(r.nStatusCode, c.status) << row;
        EXPECT_FALSE(r.bTimedOut) << row;
        EXPECT_EQ(r.strBody.str(), c.success ? c.body : std::string()) << row;
        EXPECT_EQ(r.strError.IsEmpty(), c.success) << row << ": " << r.strError.str();
    }
    const auto paths = m_server.requestedPaths();
    ASSERT_EQ(paths.size(), std::size(cases));
    EXPECT_EQ(paths[0], "/Downloads/R982A834F874X091.txt");
}

TEST_F(HttpClientTest, NoAnswerWithinTheTimeoutFails)
{
    m_server.staySilent();
    m_client.setTimeout(300);
    const CHttpResponse r = m_client.get(url("/slow.txt"));
    EXPECT_FALSE(r.bSuccess);
    EXPECT_TRUE(r.bTimedOut);
    EXPECT_EQ(r.nStatusCode, 0);
    EXPECT_TRUE(r.strBody.IsEmpty());
    EXPECT_NE(r.strError.Find("No answer"), -1) << r.strError.str();
    EXPECT_EQ(m_server.requestedPaths().size(), 1u);
}

TEST_F(HttpClientTest, ABodyOverTheLimitIsRefused)
{
    m_client.setMaxBodyBytes(16);
    m_server.answer(200, std::string(17, '7'));
    CHttpResponse r = m_client.get(url("/big.txt"));
    EXPECT_FALSE(r.bSuccess);
    EXPECT_TRUE(r.strBody.IsEmpty());
    EXPECT_NE(r.strError.Find("larger than 16 bytes"), -1) << r.strError.str();
    // Exactly the limit is taken.
    m_server.answer(200, std::string(16, '7'));
    r = m_client.get(url("/big.txt"));
    EXPECT_TRUE(r.bSuccess);
    EXPECT_EQ(r.strBody.GetLength(), 16);
}

TEST_F(HttpClientTest, ARefusedConnectionFailsAtOnce)
{
    const CString address = url("/gone.txt");
    m_server.stop();
    const CHttpResponse r = m_client.get(address);
    EXPECT_FALSE(r.bSuccess);
    EXPECT_FALSE(r.bTimedOut);
    EXPECT_EQ(r.nStatusCode, 0);
    EXPECT_FALSE(r.strError.IsEmpty());
}

TEST_F(HttpClientTest, ARequestIsServedAfterTheApplicationWasAskedToQuit)
{
    // Once the main window has gone the application has been asked to quit;
    // a nested event loop would then return at once, unserved.
    QCoreApplication::exit(0);
    m_server.answer(200, "6.6.2.4");
    const CHttpResponse r = m_client.get(url("/late.txt"));
    EXPECT_TRUE(r.bSuccess) << r.strError.str();
    EXPECT_EQ(r.strBody, "6.6.2.4");
    // The application's loop runs once more, which clears the request to quit.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched)
{
    for (const char* address : {"", "Downloads/R982A834F874X091.txt", "file:///etc/passwd", "ftp://127.0.0.1/a.txt",
                                "http://", "javascript:alert(1)"}) {
        const CHttpResponse r = m_client.get(address);
        EXPECT_FALSE(r.bSuccess) << address;
        EXPECT_FALSE(r.strError.IsEmpty()) << address;
    }
    EXPECT_TRUE(m_server.requestedPaths().empty());
}

}  // namespace
