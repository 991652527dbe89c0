// Window device contexts: a paint DC draws what the window shows, a client DC
// measures at any time, and a window region shapes the window.
#include "control_test_support.h"

#include "platform/ui/dc_window.h"
#include "platform/ui/region.h"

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

}  // namespace
