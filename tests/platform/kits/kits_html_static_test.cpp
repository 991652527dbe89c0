// The link label kit: it shows its address underlined in the link colour and
// opens it with the desktop's handler when clicked.
#include "platform/kits/html_static.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_grab.h"
#include "platform/ui/wnd.h"

#include "../ui/ui_test_support.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;

class HtmlStaticTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_previous = SetShellOpenHandler([this](const CString& target, const CString& verb) {
            m_opened.push_back(target);
            m_verbs.push_back(verb);
            return m_accept;
        });
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "Links", WS_POPUP, CRect(0, 0, 300, 60), nullptr, 0));
        ASSERT_TRUE(m_link.Create("", WS_CHILD | WS_VISIBLE, CRect(5, 5, 295, 25), &m_parent, 1763));
    }
    void TearDown() override
    {
        m_link.DestroyWindow();
        m_parent.DestroyWindow();
        SetShellOpenHandler(m_previous);
        UiTest::TearDown();
    }

    CWnd m_parent;
    CPPHtmlStatic m_link;
    ShellOpenHandler m_previous;
    std::vector<CString> m_opened;
    std::vector<CString> m_verbs;
    bool m_accept = true;
};

TEST_F(HtmlStaticTest, AClickOpensTheAddressWithTheDesktop)
{
    m_link.SetHyperlink("https://www.portaudio.com/");
    CString text;
    m_link.GetWindowText(text);
    EXPECT_EQ(text, "https://www.portaudio.com/");
    EXPECT_TRUE(m_link.GetStyle() & SS_NOTIFY);
    EXPECT_EQ(m_link.widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(m_link.widget()->toolTip(), QString("https://www.portaudio.com/"));

    m_parent.ShowWindow(SW_SHOW);
    pumpEvents();
    EXPECT_EQ(m_link.GetTextColour(), m_link.GetLinkColour());
    QTest::mouseClick(m_link.widget(), Qt::LeftButton, {}, QPoint(10, 10));
    pumpEvents();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], "https://www.portaudio.com/");
    EXPECT_EQ(m_verbs[0], "open");
    EXPECT_TRUE(m_link.IsVisited());
    EXPECT_EQ(m_link.GetTextColour(), m_link.GetVisitedColour());
}

TEST_F(HtmlStaticTest, ATextOtherThanTheAddressOpensTheAddress)
{
    m_link.SetHyperlink("libsndfile", "https://libsndfile.github.io/libsndfile/");
    EXPECT_EQ(m_link.GetLinkText(), "libsndfile");
    EXPECT_TRUE(m_link.OpenLink());
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], "https://libsndfile.github.io/libsndfile/");
}

TEST_F(HtmlStaticTest, ARefusedOpenLeavesTheLinkUnvisited)
{
    m_accept = false;
    m_link.SetHyperlink("https://example.invalid/");
    EXPECT_FALSE(m_link.OpenLink());
    EXPECT_EQ(m_opened.size(), 1u);
    EXPECT_FALSE(m_link.IsVisited());

    // Without an address there is nothing to open.
    CPPHtmlStatic empty;
    EXPECT_FALSE(empty.OpenLink());
    EXPECT_EQ(m_opened.size(), 1u);
}

TEST_F(HtmlStaticTest, TheTextIsDrawnUnderlinedInTheLinkColour)
{
    m_link.SetLinkColours(0x00FF0000, 0x00800080);  // pure blue
    m_link.SetHyperlink("https://www.qt.io/");
    m_parent.ShowWindow(SW_SHOW);
    pumpEvents();
    const char* env = std::getenv("VELKARI_SCREENSHOT_DIR");
    const std::string dir = env ? env : VELKARI_DEFAULT_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/kits_html_static.png";
    ASSERT_TRUE(AfxGrabWindowToPng(&m_link, path.c_str()));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // Blue text, and an underline: a row with a long run of blue pixels.
    int bluePixels = 0;
    int longestRun = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
            bluePixels += blue ? 1 : 0;
            run = blue ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    EXPECT_GT(bluePixels, 30);
    EXPECT_GT(longestRun, 40);
}

}  // namespace
