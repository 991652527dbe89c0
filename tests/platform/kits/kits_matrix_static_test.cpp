// The LCD display kit: geometry, text placement, dot rendering in its three
// colours, scrolling in, and the timed scroll through its line list.
#include "platform/kits/matrix_static.h"
#include "platform/ui/window_grab.h"
#include "platform/ui/wnd.h"

#include "../ui/gdi_test_support.h"
#include "../ui/ui_test_support.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using velkari::test::MemoryCanvas;
using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

constexpr COLORREF kBack = 0x000000;
constexpr COLORREF kLit = 0xFFFFFF;
constexpr COLORREF kUnlit = 0x008B8B;

class MatrixStaticTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "LCD host", WS_POPUP, CRect(0, 0, 400, 200), nullptr, 0));
        ASSERT_TRUE(m_lcd.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 80), &m_parent, 1551));
        m_lcd.SetColours(kBack, kLit, kUnlit);
    }
    void TearDown() override
    {
        m_lcd.DestroyWindow();
        m_parent.DestroyWindow();
        UiTest::TearDown();
    }
    // The display drawn into a canvas of the grid's size.
    static void drawGrid(const CMatrixStatic& lcd, MemoryCanvas& canvas)
    {
        const CSize g = lcd.GetGridPixels();
        lcd.DrawDisplay(&canvas.dc, CRect(0, 0, g.cx, g.cy));
    }

    CWnd m_parent;
    CMatrixStatic m_lcd;
};

TEST_F(MatrixStaticTest, CellsAreFiveBySevenDotsWithAOnePixelGapAndLinesADotPitchFurtherApart)
{
    EXPECT_EQ(CMatrixStatic::CharPixels(CMatrixStatic::kSmall), CSize(10, 14));
    EXPECT_EQ(CMatrixStatic::CharPixels(CMatrixStatic::kLarge), CSize(15, 21));

    // A line of cells is eight dot pitches high: the seven of its
    // characters and a blank row (16 or 24 pixels).
    m_lcd.SetDisplaySize(4, 16);
    EXPECT_EQ(m_lcd.GetGridPixels(), CSize(16 * 11 - 1, 4 * 16 - 2));
    m_lcd.SetCharSize(CMatrixStatic::kLarge);
    EXPECT_EQ(m_lcd.GetGridPixels(), CSize(16 * 16 - 1, 4 * 24 - 3));

    // Sized to the grid plus a margin, the grid sits in the middle.
    m_lcd.SetCharSize(CMatrixStatic::kSmall);
    m_lcd.SizeToGrid(4, 4);
    CRect client;
    m_lcd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 175 + 4);
    EXPECT_EQ(client.Height(), 62 + 4);
    EXPECT_EQ(m_lcd.GetCellRect(0, 0), CRect(2, 2, 12, 16));
    EXPECT_EQ(m_lcd.GetCellRect(1, 1), CRect(13, 18, 23, 32));
}

TEST_F(MatrixStaticTest, LinesAreCutToTheWidthAndAligned)
{
    m_lcd.SetDisplaySize(4, 6);
    m_lcd.SetLineText(0, "ABCDEFGH");
    EXPECT_EQ(m_lcd.GetLineText(0), "ABCDEF");
    m_lcd.SetLineText(4, "ignored");
    m_lcd.SetLineText(-1, "ignored");
    EXPECT_EQ(m_lcd.GetText(), "ABCDEF\n\n\n");

    m_lcd.SetLineText(1, "AB");
    EXPECT_EQ(m_lcd.GetCellChar(1, 0), 'A');
    EXPECT_EQ(m_lcd.GetCellChar(1, 2), '\0');
    m_lcd.SetAlignment(CMatrixStatic::kAlignCentre);
    EXPECT_EQ(m_lcd.GetCellChar(1, 1), '\0');
    EXPECT_EQ(m_lcd.GetCellChar(1, 2), 'A');
    EXPECT_EQ(m_lcd.GetCellChar(1, 3), 'B');
    m_lcd.SetAlignment(CMatrixStatic::kAlignRight);
    EXPECT_EQ(m_lcd.GetCellChar(1, 4), 'A');
    EXPECT_EQ(m_lcd.GetCellChar(1, 5), 'B');

    // Padding fills the rest of a short line with blanks.
    m_lcd.SetAutoPadding(TRUE);
    EXPECT_EQ(m_lcd.GetCellChar(1, 0), ' ');
    EXPECT_EQ(m_lcd.GetCellChar(2, 3), ' ');

    // Shrinking the display cuts the kept texts.
    m_lcd.SetDisplaySize(2, 3);
    EXPECT_EQ(m_lcd.GetText(), "ABC\nAB");
    m_lcd.Clear();
    EXPECT_EQ(m_lcd.GetText(), "\n");
}

TEST_F(MatrixStaticTest, DotsShowTheCharacterInTheLitAndUnlitColours)
{
    m_lcd.SetDisplaySize(1, 2);
    m_lcd.SetLineText(0, "T");
    // 'T': the top row is lit across, below it only the middle column.
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(m_lcd.IsDotLit(0, 0, x, 0)) << x;
    EXPECT_TRUE(m_lcd.IsDotLit(0, 0, 2, 6));
    EXPECT_FALSE(m_lcd.IsDotLit(0, 0, 0, 6));

    MemoryCanvas canvas(40, 20, 0x123456);
    drawGrid(m_lcd, canvas);
    // Small dots: 1 x 1 pixel at a 2-pixel pitch.
    EXPECT_EQ(canvas.at(0, 0), kLit);
    EXPECT_EQ(canvas.at(8, 0), kLit);
    EXPECT_EQ(canvas.at(1, 0), kBack);   // the line between two dots
    EXPECT_EQ(canvas.at(0, 1), kBack);
    EXPECT_EQ(canvas.at(4, 12), kLit);   // middle column, bottom row
    EXPECT_EQ(canvas.at(0, 12), kUnlit); // left column, bottom row
    // The gap between cells and the empty second cell show the background.
    EXPECT_EQ(canvas.at(10, 0), kBack);
    EXPECT_EQ(canvas.count(CRect(11, 0, 21, 14), kBack), 10 * 14);

    // Unlit dots are single pixels at the pitch: the background shows between
    // them, so a cell's unlit dots never merge into a block of their colour.
    EXPECT_EQ(canvas.at(1, 12), kBack);
    EXPECT_EQ(canvas.at(0, 13), kBack);

    // With padding the empty cell shows a blank character: unlit dots only,
    // 5 x 7 of them with the background between.
    m_lcd.SetAutoPadding(TRUE);
    MemoryCanvas padded(40, 20, 0x123456);
    drawGrid(m_lcd, padded);
    EXPECT_EQ(padded.count(CRect(11, 0, 21, 14), kUnlit), 5 * 7);
    EXPECT_EQ(padded.count(CRect(11, 0, 21, 14), kBack), 10 * 14 - 5 * 7);
    EXPECT_EQ(padded.count(CRect(11, 0, 21, 14), kLit), 0);
}

TEST_F(MatrixStaticTest, LargeDotsLeaveAGridLineOfBackground)
{
    m_lcd.SetDisplaySize(1, 1);
    m_lcd.SetCharSize(CMatrixStatic::kLarge);
    m_lcd.SetLineText(0, "8");
    MemoryCanvas canvas(15, 21, 0x123456);
    drawGrid(m_lcd, canvas);
    // '8' lights (1..3, 0) on top: 3-pixel pitch, 2-pixel dots.
    EXPECT_EQ(canvas.at(3, 0), kLit);
    EXPECT_EQ(canvas.at(4, 1), kLit);
    EXPECT_EQ(canvas.at(5, 0), kBack);  // the line between two dots
    EXPECT_EQ(canvas.at(0, 0), kUnlit);
    // Every pixel is one of the three colours.
    const int total = canvas.count(CRect(0, 0, 15, 21), kBack) + canvas.count(CRect(0, 0, 15, 21), kLit) +
                      canvas.count(CRect(0, 0, 15, 21), kUnlit);
    EXPECT_EQ(total, 15 * 21);
}

TEST_F(MatrixStaticTest, EveryCharacterKeepsToItsCellWithItsDotsApart)
{
    // A character outside the set shows every dot lit: its dots stay inside
    // its own cell, one background line between any two of them, for both
    // sizes (never a solid block the size of the cell or larger).
    for (int size : {int(CMatrixStatic::kSmall), int(CMatrixStatic::kLarge)}) {
        SCOPED_TRACE(size);
        m_lcd.SetDisplaySize(1, 3);
        m_lcd.SetCharSize(size);
        m_lcd.SetLineText(0, "\x01\x01");
        const CSize c = CMatrixStatic::CharPixels(size);
        const CSize g = m_lcd.GetGridPixels();
        MemoryCanvas canvas(g.cx, g.cy, 0x123456);
        drawGrid(m_lcd, canvas);
        const int pitch = c.cx / 5;
        const int dot = pitch - 1;
        for (int cell = 0; cell < 2; ++cell) {
            const CRect r(cell * (c.cx + 1), 0, cell * (c.cx + 1) + c.cx, c.cy);
            EXPECT_EQ(canvas.count(r, kLit), 35 * dot * dot);
            for (int x = r.left; x < r.right; ++x)
                for (int y = r.top; y < r.bottom; ++y) {
                    const bool inDot = (x - r.left) % pitch < dot && (y - r.top) % pitch < dot;
                    EXPECT_EQ(canvas.at(x, y), inDot ? kLit : kBack) << x << "," << y;
                }
        }
        // Nothing of the lit cells reaches the gaps or the empty cell.
        EXPECT_EQ(canvas.count(CRect(c.cx, 0, c.cx + 1, c.cy), kLit), 0);
        EXPECT_EQ(canvas.count(CRect(2 * (c.cx + 1), 0, g.cx, g.cy), kLit), 0);
    }
}

TEST_F(MatrixStaticTest, ScrollingInMovesTheLinesUp)
{
    m_lcd.SetDisplaySize(3, 10);
    m_lcd.SetLineText(0, "one");
    m_lcd.SetLineText(1, "two");
    m_lcd.SetLineText(2, "three");
    m_lcd.ScrollIn("four and more");
    EXPECT_EQ(m_lcd.GetText(), "two\nthree\nfour and m");
}

TEST_F(MatrixStaticTest, TheLineListScrollsOneLinePerStepAndStartsOver)
{
    m_lcd.SetDisplaySize(2, 8);
    m_lcd.ClearLineList();
    for (const char* s : {"a", "b", "c"})
        m_lcd.AddLine(s);
    EXPECT_EQ(m_lcd.GetLineList().GetCount(), 3);
    m_lcd.StartScrolling(60000);
    EXPECT_TRUE(m_lcd.IsScrolling());
    EXPECT_EQ(m_lcd.GetText(), "a\nb");
    m_lcd.ScrollStep();
    EXPECT_EQ(m_lcd.GetText(), "b\nc");
    m_lcd.ScrollStep();
    EXPECT_EQ(m_lcd.GetText(), "c\na");
    m_lcd.ScrollStep();
    EXPECT_EQ(m_lcd.GetText(), "a\nb");
    m_lcd.StopScrolling();
    EXPECT_FALSE(m_lcd.IsScrolling());

    // An emptied list scrolls nothing.
    m_lcd.ClearLineList();
    m_lcd.ScrollStep();
    EXPECT_EQ(m_lcd.GetText(), "a\nb");
}

TEST_F(MatrixStaticTest, TheScrollTimerStepsOnItsOwn)
{
    m_lcd.SetDisplaySize(1, 8);
    for (const char* s : {"first", "second", "third"})
        m_lcd.AddLine(s);
    m_lcd.StartScrolling(20);
    EXPECT_EQ(m_lcd.GetText(), "first");
    EXPECT_TRUE(pumpUntil([&] { return m_lcd.GetText() == "second"; }, 20000));
    EXPECT_TRUE(pumpUntil([&] { return m_lcd.GetText() == "third"; }, 20000));
    m_lcd.StopScrolling();
    pumpEvents();
    const CString stopped = m_lcd.GetText();
    EXPECT_FALSE(pumpUntil([&] { return m_lcd.GetText() != stopped; }, 200));
}

TEST_F(MatrixStaticTest, TheWindowPaintsTheDisplay)
{
    m_lcd.SetDisplaySize(2, 12);
    m_lcd.SetLineText(0, "VELKARI");
    m_lcd.SetLineText(1, "LCD");
    m_lcd.SizeToGrid(4, 4);
    m_parent.ShowWindow(SW_SHOW);
    pumpEvents();
    std::string dir = std::getenv("VELKARI_SCREENSHOT_DIR") ? std::getenv("VELKARI_SCREENSHOT_DIR")
                                                              : VELKARI_DEFAULT_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/kits_matrix_static.png";
    ASSERT_TRUE(AfxGrabWindowToPng(&m_lcd, path.c_str()));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    CRect client;
    m_lcd.GetClientRect(&client);
    EXPECT_EQ(image.width(), client.Width());
    // 'V' lights the top-left dot of the first cell; its third column is unlit.
    const CRect cell = m_lcd.GetCellRect(0, 0);
    EXPECT_EQ(image.pixelColor(cell.left, cell.top), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(cell.left + 4, cell.top), QColor(0x8B, 0x8B, 0x00));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
}

}  // namespace
