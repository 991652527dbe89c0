// The About box: its version texts, data folder, links, the credits display
// that scrolls, a look at it as a picture, and closing it.
#include "app/about_dlg.h"
#include "app/utilities.h"
#include "app/version_info.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/about_dialog.h"

#include "../platform/ui/ui_test_support.h"
#include "lcd_picture.h"
#include "screenshot_file.h"
#include "test_environment.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;


class AboutBoxTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_previous = SetShellOpenHandler([this](const CString& target, const CString&) {
            m_opened.push_back(target);
            return true;
        });
    }
    void TearDown() override
    {
        SetShellOpenHandler(m_previous);
        UiTest::TearDown();
    }
    static CString itemText(CDialog& d, int id)
    {
        CString s;
        d.GetDlgItemText(id, s);
        return s;
    }

    ShellOpenHandler m_previous;
    std::vector<CString> m_opened;
};

TEST(AboutBoxVersion, TheVersionTextTurnsCommasIntoDots)
{
    EXPECT_EQ(CAboutDlg::versionText("Velkari", "6.6.2.3A"), "Velkari Version 6.6.2.3A");
    EXPECT_EQ(CAboutDlg::versionText("Velkari", "6,6,2,3A"), "Velkari Version 6.6.2.3A");
    // Only the commas change.
    EXPECT_EQ(CAboutDlg::versionText("Velkari", "6, 6, 2, 3"), "Velkari Version 6. 6. 2. 3");
    EXPECT_EQ(CAboutDlg::versionText("", ""), " Version ");
}

TEST(AboutBoxVersion, TheCreditsAreFortySevenLinesThatFitTheDisplay)
{
    for (int i = 0; i < CAboutDlg::kCreditCount; ++i) {
        const char* line = CAboutDlg::creditLine(i);
        EXPECT_GT(std::strlen(line), 0u) << i;
        EXPECT_LE(std::strlen(line), 24u) << line;
    }
    EXPECT_STREQ(CAboutDlg::creditLine(CAboutDlg::kCreditCount), "");
    EXPECT_STREQ(CAboutDlg::creditLine(-1), "");
}

TEST_F(AboutBoxTest, ShowsTheProgramsVersionCopyrightAndDataFolder)
{
    CString copyright;
    {
        CVersionInfo info;
        copyright = info.getValue("LegalCopyright");
    }
    ASSERT_FALSE(copyright.IsEmpty());
    bool checked = false;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        EXPECT_EQ(d.GetTemplate()->id, 100u);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "About Velkari(tm)");
        EXPECT_EQ(itemText(d, IDC_ABOUT_VERSION), "Velkari Version 6.6.2.3A");
        EXPECT_EQ(itemText(d, IDC_ABOUT_COPYRIGHT), copyright);
        EXPECT_EQ(itemText(d, IDC_ABOUT_DATA_FOLDER), getDataFolder());
        EXPECT_FALSE(getDataFolder().IsEmpty());
        checked = true;
        d.EndDialog(IDOK);
    });
    CAboutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(checked);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
}

TEST_F(AboutBoxTest, EachLinkShowsAndOpensItsAddressInControlOrder)
{
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        auto& about = static_cast<CAboutDlg&>(d);
        for (int i = 0; i < CAboutDlg::kLinkCount; ++i) {
            CWnd* item = d.GetDlgItem(IDC_ABOUT_LINK_SNDFILE + i);
            ASSERT_EQ(item, &about.m_links[i]) << i;
            EXPECT_EQ(itemText(d, IDC_ABOUT_LINK_SNDFILE + i), CAboutDlg::linkAddress(i));
            QTest::mouseClick(item->widget(), Qt::LeftButton, {}, QPoint(3, 3));
        }
        pumpEvents();
        // A click on the plain texts does nothing: the box stays open.
        for (int id : {IDC_ABOUT_ICON, IDC_ABOUT_DESCRIPTION, IDC_ABOUT_USES})
            d.SendMessage(WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
        EXPECT_TRUE(::IsWindow(d.m_hWnd));
        QTest::mouseClick(d.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
    });
    CAboutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(m_opened.size(), 6u);
    EXPECT_TRUE(m_opened[0].Find("libsndfile") >= 0);
    EXPECT_TRUE(m_opened[1].Find("portaudio") >= 0);
    EXPECT_TRUE(m_opened[4].Find("vstgui") >= 0);
    EXPECT_TRUE(m_opened[5].Find("knobman") >= 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m_opened[static_cast<size_t>(i)], CAboutDlg::linkAddress(i));
}

TEST_F(AboutBoxTest, TheCreditsScrollOnTheLcdOnceASecond)
{
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        auto& about = static_cast<CAboutDlg&>(d);
        CMatrixStatic& lcd = about.m_lcdCredits;
        EXPECT_EQ(lcd.GetLineCount(), 4);
        EXPECT_EQ(lcd.GetCharsPerLine(), 24);
        EXPECT_EQ(lcd.GetCharSize(), CMatrixStatic::kSmall);
        EXPECT_TRUE(lcd.GetAutoPadding());
        EXPECT_EQ(lcd.GetBackgroundColour(), RGB(0, 0, 0));
        EXPECT_EQ(lcd.GetLitColour(), RGB(255, 255, 255));
        EXPECT_EQ(lcd.GetUnlitColour(), 0x8B8Bu);
        EXPECT_EQ(lcd.GetLineList().GetCount(), 47);
        // The window fits the four lines of 24 characters.
        CRect client;
        lcd.GetClientRect(&client);
        EXPECT_EQ(client.Width(), lcd.GetGridPixels().cx + 4);
        EXPECT_EQ(client.Height(), lcd.GetGridPixels().cy + 4);
        EXPECT_TRUE(lcd.IsScrolling());
        EXPECT_EQ(lcd.GetLineText(0), CAboutDlg::creditLine(0));
        EXPECT_EQ(lcd.GetLineText(3), CAboutDlg::creditLine(3));
        // A step a second: the display's scroll timer runs once a second and
        // each of its ticks brings one name in at the bottom (the ticks are
        // counted, not timed, so a slow machine cannot make this fail).
        EXPECT_EQ(lcd.getTimerPeriod(CMatrixStatic::kScrollTimer), 1000u);
        EXPECT_TRUE(pumpUntil([&] { return lcd.GetLineText(3) == CAboutDlg::creditLine(4); }, 20000));
        EXPECT_EQ(lcd.GetLineText(0), CAboutDlg::creditLine(1));
        lcd.SendMessage(WM_TIMER, CMatrixStatic::kScrollTimer);
        EXPECT_EQ(lcd.GetLineText(3), CAboutDlg::creditLine(5));
        EXPECT_EQ(lcd.GetLineText(0), CAboutDlg::creditLine(2));
        EXPECT_TRUE(pumpUntil([&] { return lcd.GetLineText(3) == CAboutDlg::creditLine(6); }, 20000));
        EXPECT_EQ(lcd.getTimerPeriod(CMatrixStatic::kScrollTimer), 1000u);
        d.EndDialog(IDOK);
    });
    CAboutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Closed, the display scrolls no more.
    EXPECT_FALSE(dlg.m_lcdCredits.IsScrolling());
}

TEST_F(AboutBoxTest, LooksFinished)
{
    // Into the test's folder, and where screenshots are collected.
    const std::string path = "about_box.png";
    const std::string collected = velkari::test::screenshotFile("about_box.png", VELKARI_APP_SCREENSHOT_DIR);
    CRect lcdRect;
    CRect firstCell;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        pumpEvents();
        auto& about = static_cast<CAboutDlg&>(d);
        about.m_lcdCredits.GetWindowRect(&lcdRect);
        d.ScreenToClient(&lcdRect);
        firstCell = about.m_lcdCredits.GetCellRect(0, 0);
        EXPECT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
        // Read back as the user reads it: each credit in its own row of
        // cells, whole, its dots no larger than the cells they stand in.
        // Read before anything lets the display's scroll timer run (the
        // next grab does): the lines are those of the picture.
        const QImage shown(QString::fromStdString(path));
        EXPECT_EQ(velkari::test::lcdPictureFaults(shown, &d, about.m_lcdCredits), "");
        EXPECT_TRUE(AfxGrabWindowToPng(&d, collected.c_str()));
        velkari::test::lcdCloseUp(shown, &d, about.m_lcdCredits)
            .save(QString::fromStdString(velkari::test::screenshotFile("about_box_lcd.png", VELKARI_APP_SCREENSHOT_DIR)));
        d.EndDialog(IDOK);
    });
    CAboutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
    EXPECT_GT(image.height(), 300);
    // The credits' first character ("V") keeps to its cell: lit and unlit
    // dots with the black of the display between them, never one block.
    const QRect cell(lcdRect.left + firstCell.left, lcdRect.top + firstCell.top, firstCell.Width(),
                     firstCell.Height());
    int lit = 0;
    int black = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            lit += c == QColor(255, 255, 255) ? 1 : 0;
            black += c == QColor(0, 0, 0) ? 1 : 0;
        }
    EXPECT_GT(lit, 0);
    EXPECT_GE(black, cell.width() * cell.height() / 2) << "the dots stand apart";
}

}  // namespace
