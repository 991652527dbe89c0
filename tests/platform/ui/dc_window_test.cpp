// Window device contexts: a paint DC draws what the window shows, a client DC
// measures at any time, and a window region shapes the window.
#include "control_test_support.h"

#include "platform/ui/dc_window.h"
#include "platform/ui/region.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using velkari::test::UiTest;

class PaintedPane : public CWnd {
public:
    int paints = 0;
    CRect clipSeen;

protected:
    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        dc.GetClipBox(&clipSeen);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(20, 40, 60));
        CPen pen(PS_SOLID, 1, RGB(255, 255, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(0, 10);
        dc.LineTo(client.right, 10);
        dc.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedPane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class DcWindow : public UiTest {};

TEST_F(DcWindow, PaintDcDrawsWhatTheWindowShows)
{
    PaintedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 40), nullptr, 0));
    const QImage shot = pane.widget()->grab().toImage();
    EXPECT_GE(pane.paints, 1);
    EXPECT_EQ(pane.clipSeen, CRect(0, 0, 80, 40));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(20, 40, 60));
    EXPECT_EQ(shot.pixelColor(40, 10), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(40, 11), QColor(20, 40, 60));
}

TEST_F(DcWindow, ClientDcMeasuresTextWithTheWindowFont)
{
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 80, 40), nullptr, 0));
    CFont big, small;
    big.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    small.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    pane.SetFont(&small);
    CSize a;
    {
        CClientDC dc(&pane);
        a = dc.GetTextExtent("Measure");
    }
    pane.SetFont(&big);
    CSize b;
    {
        CClientDC dc(&pane);
        b = dc.GetTextExtent("Measure");
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 30);
    }
    EXPECT_GT(b.cx, 2 * a.cx);
    HDC hdc = GetDC(pane.m_hWnd);
    ASSERT_NE(hdc, nullptr);
    SIZE s;
    EXPECT_TRUE(GetTextExtentPoint32(hdc, "Measure", 7, &s));
    EXPECT_EQ(s.cx, b.cx);
    EXPECT_EQ(ReleaseDC(pane.m_hWnd, hdc), 1);
}

TEST_F(DcWindow, WindowGetDcMeasuresWithTheWindowFontAndIsGivenBack)
{
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 120, 40), nullptr, 0));
    CFont big;
    ASSERT_TRUE(big.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    pane.SetFont(&big);
    CClientDC reference(&pane);
    const CSize expected = reference.GetTextExtent("Measure");

    CDC* dc = pane.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetTextExtent("Measure"), expected);
    dc->FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));  // drawing outside WM_PAINT does not fail
    EXPECT_EQ(pane.ReleaseDC(dc), 1);
    EXPECT_EQ(pane.ReleaseDC(nullptr), 0);

    CWnd none;
    EXPECT_EQ(none.GetDC(), nullptr);
}

// A client DC made outside WM_PAINT that only measures text leaves the
// window alone: no surface of the window's size is made for it and the
// window is not asked to repaint (a list measures each line it is given, and
// a log adds thousands). One that draws asks for the repaint that shows the
// window as it paints itself.
TEST_F(DcWindow, ClientDcThatOnlyMeasuresAsksTheWindowForNoRepaint)
{
    PaintedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(velkari::test::pumpUntil([&] { return pane.paints > 0; })) << "the shown window paints";
    velkari::test::pumpEvents();
    const int paintsBefore = pane.paints;
    for (int line = 0; line < 20; ++line) {
        CClientDC dc(&pane);
        EXPECT_GT(dc.GetTextExtent("Echo: buffer 1602").cx, 0);
        TEXTMETRIC tm;
        EXPECT_TRUE(dc.GetTextMetrics(&tm));
        CRect calc(0, 0, 100, 0);
        dc.DrawText("Echo: buffer", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_GT(calc.Width(), 0);
    }
    velkari::test::pumpEvents();
    EXPECT_EQ(pane.paints, paintsBefore) << "measuring asked the window to repaint";

    {
        CClientDC dc(&pane);
        dc.FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
    }
    EXPECT_TRUE(velkari::test::pumpUntil([&] { return pane.paints > paintsBefore; }))
        << "a client DC that drew asks for the window's repaint";
}

class MaskedPane : public CWnd {
public:
    DWORD rop = MAKEROP4(SRCCOPY, 0x00AA0029u);
    BOOL result = FALSE;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 40, 20, RGB(0, 200, 0));
        CDC mem;
        mem.CreateCompatibleDC(&dc);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, 8, 4);
        CBitmap* old = mem.SelectObject(&picture);
        mem.FillSolidRect(0, 0, 8, 4, RGB(220, 0, 0));
        // Mask: the left four columns 1 (foreground), the right four 0.
        const unsigned char bits[8] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
        CBitmap mask;
        mask.CreateBitmap(8, 4, 1, 1, bits);
        result = dc.MaskBlt(10, 5, 8, 4, &mem, 0, 0, mask, 0, 0, rop);
        mem.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MaskedPane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(DcWindow, MaskBltOnAWindowHonoursTheMask)
{
    MaskedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 20), nullptr, 0));
    QImage shot = pane.widget()->grab().toImage();
    EXPECT_TRUE(pane.result);
    EXPECT_EQ(QColor(shot.pixel(10, 5)), QColor(220, 0, 0)) << "mask 1: the source is copied";
    EXPECT_EQ(QColor(shot.pixel(13, 8)), QColor(220, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(14, 5)), QColor(0, 200, 0)) << "mask 0: the window stays";
    EXPECT_EQ(QColor(shot.pixel(17, 8)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(9, 5)), QColor(0, 200, 0)) << "outside the blit";

    // The other way round: background copies, foreground keeps.
    pane.rop = MAKEROP4(0x00AA0029u, SRCCOPY);
    shot = pane.widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(10, 5)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(14, 5)), QColor(220, 0, 0));
    // Whiteness under the foreground, blackness under the background.
    pane.rop = MAKEROP4(WHITENESS, BLACKNESS);
    shot = pane.widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(11, 6)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(shot.pixel(15, 6)), QColor(0, 0, 0));
}

TEST_F(DcWindow, WindowRegionShapesTheWindow)
{
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CRgn round;
    round.CreateEllipticRgn(0, 0, 100, 100);
    pane.SetWindowRgn(reinterpret_cast<HRGN>(round.Detach()), TRUE);
    const QRegion mask = pane.widget()->mask();
    EXPECT_FALSE(mask.isEmpty());
    EXPECT_TRUE(mask.contains(QPoint(50, 50)));
    EXPECT_FALSE(mask.contains(QPoint(2, 2)));
    pane.SetWindowRgn(nullptr, TRUE);
    EXPECT_TRUE(pane.widget()->mask().isEmpty());
}

TEST_F(DcWindow, WindowOwnsItsRegionAndDeletesItWhenReplacedOrDestroyed)
{
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    HRGN first = ::CreateEllipticRgn(0, 0, 100, 100);
    ASSERT_EQ(pane.SetWindowRgn(first, TRUE), 1);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), static_cast<DWORD>(OBJ_REGION)) << "in use by the window";
    ASSERT_EQ(pane.SetWindowRgn(first, TRUE), 1) << "the same region again stays";
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), static_cast<DWORD>(OBJ_REGION));

    HRGN second = ::CreateRectRgn(0, 0, 50, 50);
    ASSERT_EQ(pane.SetWindowRgn(second, TRUE), 1);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), 0u) << "the replaced region is deleted";
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(second)), static_cast<DWORD>(OBJ_REGION));
    EXPECT_TRUE(pane.widget()->mask().contains(QPoint(10, 10)));

    ASSERT_EQ(pane.SetWindowRgn(nullptr, TRUE), 1);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(second)), 0u) << "no region any more: the last one is deleted";

    HRGN third = ::CreateRectRgn(0, 0, 20, 20);
    ASSERT_EQ(pane.SetWindowRgn(third, FALSE), 1);
    pane.DestroyWindow();
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(third)), 0u) << "destroying the window deletes its region";

    CWnd none;
    HRGN kept = ::CreateRectRgn(0, 0, 5, 5);
    EXPECT_EQ(none.SetWindowRgn(kept, TRUE), 0);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(kept)), static_cast<DWORD>(OBJ_REGION)) << "a failed call leaves it to the caller";
    ::DeleteObject(kept);
}

}  // namespace
