// Drawing on a memory DC: the pixels that lines, rectangles, fills, text,
// edges and focus frames leave, with the mapping, clipping and saved states.
#include "gdi_test_support.h"

#include "platform/ui/gdi_system.h"

namespace {

using velkari::test::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);

TEST(DcDrawing, FillSolidRectFillsLeftTopInclusiveRightBottomExclusiveAndSetsBackground)
{
    MemoryCanvas c(20, 20, kWhite);
    c.dc.FillSolidRect(CRect(2, 3, 7, 9), kRed);
    EXPECT_EQ(c.count(CRect(0, 0, 20, 20), kRed), 5 * 6);
    EXPECT_EQ(c.at(2, 3), kRed);
    EXPECT_EQ(c.at(6, 8), kRed);
    EXPECT_EQ(c.at(7, 8), kWhite);
    EXPECT_EQ(c.at(6, 9), kWhite);
    // FillSolidRect leaves its colour as the background colour.
    EXPECT_EQ(c.dc.GetBkColor(), kRed);
}

TEST(DcDrawing, LineToLeavesOutTheEndPointAndMovesThePosition)
{
    MemoryCanvas c(20, 20, kWhite);
    CPen pen(PS_SOLID, 1, kBlue);
    CPen* old = c.dc.SelectObject(&pen);
    c.dc.MoveTo(2, 5);
    c.dc.LineTo(12, 5);
    c.dc.LineTo(12, 15);
    c.dc.SelectObject(old);
    EXPECT_EQ(c.count(CRect(0, 5, 20, 6), kBlue), 11);  // 2..11 plus the corner pixel of the second line
    EXPECT_EQ(c.at(2, 5), kBlue);
    EXPECT_EQ(c.at(12, 5), kBlue);  // start of the vertical line
    EXPECT_EQ(c.at(12, 14), kBlue);
    EXPECT_EQ(c.at(12, 15), kWhite);
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(12, 15));
}

TEST(DcDrawing, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    MemoryCanvas c(20, 20, kWhite);
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(kRed);
    CPen* oldPen = c.dc.SelectObject(&pen);
    CBrush* oldBrush = c.dc.SelectObject(&brush);
    c.dc.Rectangle(2, 2, 8, 7);
    c.dc.SelectObject(oldPen);
    c.dc.SelectObject(oldBrush);
    // Outline on left..right-1 and top..bottom-1.
    EXPECT_EQ(c.at(2, 2), kBlue);
    EXPECT_EQ(c.at(7, 2), kBlue);
    EXPECT_EQ(c.at(2, 6), kBlue);
    EXPECT_EQ(c.at(7, 6), kBlue);
    EXPECT_EQ(c.at(8, 6), kWhite);
    EXPECT_EQ(c.at(7, 7), kWhite);
    EXPECT_EQ(c.count(CRect(3, 3, 7, 6), kRed), 4 * 3);
    EXPECT_EQ(c.count(CRect(0, 0, 20, 20), kBlue), 2 * 6 + 2 * 3);
}

TEST(DcDrawing, RectangleWithoutPenIsOnePixelSmaller)
{
    MemoryCanvas c(20, 20, kWhite);
    CBrush brush(kRed);
    c.dc.SelectStockObject(NULL_PEN);
    CBrush* old = c.dc.SelectObject(&brush);
    c.dc.Rectangle(2, 2, 8, 7);
    c.dc.SelectObject(old);
    EXPECT_EQ(c.count(CRect(0, 0, 20, 20), kRed), 5 * 4);
    EXPECT_EQ(c.at(6, 5), kRed);
    EXPECT_EQ(c.at(7, 5), kWhite);
}

TEST(DcDrawing, HollowBrushLeavesTheInsideAlone)
{
    MemoryCanvas c(20, 20, kGreen);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    c.dc.SelectStockObject(BLACK_PEN);
    c.dc.Ellipse(1, 1, 19, 19);
    EXPECT_EQ(c.at(10, 10), kGreen);
    EXPECT_GT(c.count(CRect(0, 0, 20, 20), kBlack), 30);
}

TEST(DcDrawing, DottedPenShowsBackgroundInOpaqueModeOnly)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        MemoryCanvas c(40, 4, kGreen);
        CPen dot(PS_DOT, 1, kBlack);
        CPen* old = c.dc.SelectObject(&dot);
        c.dc.SetBkMode(mode);
        c.dc.SetBkColor(kWhite);
        c.dc.MoveTo(0, 1);
        c.dc.LineTo(36, 1);
        c.dc.SelectObject(old);
        const int black = c.count(CRect(0, 1, 36, 2), kBlack);
        EXPECT_GT(black, 10) << mode;
        EXPECT_LT(black, 26) << mode;
        if (mode == OPAQUE)
            EXPECT_EQ(c.count(CRect(0, 1, 36, 2), kWhite), 36 - black);
        else
            EXPECT_EQ(c.count(CRect(0, 1, 36, 2), kGreen), 36 - black);
    }
}

TEST(DcDrawing, SetPixelAndGetPixelRoundTripAndOutsideIsInvalid)
{
    MemoryCanvas c(8, 8, kWhite);
    EXPECT_EQ(c.dc.SetPixel(3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(c.at(3, 4), RGB(10, 20, 30));
    EXPECT_EQ(c.dc.GetPixel(8, 0), CLR_INVALID);
    EXPECT_EQ(c.dc.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(c.dc.SetPixel(9, 9, kRed), CLR_INVALID);
}

TEST(DcDrawing, PolygonFillFollowsThePolyFillMode)
{
    // A five-pointed star: its middle is inside for WINDING, outside for ALTERNATE.
    const POINT star[] = {{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}};
    for (int mode : {ALTERNATE, WINDING}) {
        MemoryCanvas c(100, 100, kWhite);
        CBrush brush(kRed);
        c.dc.SelectStockObject(NULL_PEN);
        CBrush* old = c.dc.SelectObject(&brush);
        c.dc.SetPolyFillMode(mode);
        c.dc.Polygon(star, 5);
        c.dc.SelectObject(old);
        EXPECT_EQ(c.at(50, 55), mode == WINDING ? kRed : kWhite) << mode;
        EXPECT_EQ(c.at(50, 20), kRed) << mode;  // a point of the star
        EXPECT_EQ(c.at(5, 90), kWhite) << mode;
    }
}

TEST(DcDrawing, TextIsDrawnInsideItsRectangleInTheTextColour)
{
    MemoryCanvas c(200, 40, kWhite);
    CFont font;
    font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
    CFont* old = c.dc.SelectObject(&font);
    c.dc.SetTextColor(kBlue);
    c.dc.SetBkMode(TRANSPARENT);
    CRect r(100, 0, 200, 40);
    c.dc.DrawText("Velkari", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CSize extent = c.dc.GetTextExtent("Velkari");
    c.dc.SelectObject(old);
    EXPECT_GT(c.count(CRect(100, 0, 200, 40), kBlue), 20);
    EXPECT_EQ(c.count(CRect(0, 0, 100, 40), kBlue), 0);
    // Centred: the ink lies within the centred extent.
    const int left = 100 + (100 - extent.cx) / 2;
    EXPECT_EQ(c.count(CRect(100, 0, left - 1, 40), kBlue), 0);
    EXPECT_EQ(c.count(CRect(left + extent.cx + 1, 0, 200, 40), kBlue), 0);
}

TEST(DcDrawing, OpaqueTextFillsBehindTheTextWithTheBackgroundColour)
{
    MemoryCanvas c(120, 30, kWhite);
    c.dc.SetBkMode(OPAQUE);
    c.dc.SetBkColor(kGreen);
    c.dc.SetTextColor(kBlack);
    c.dc.TextOut(5, 5, CString("Mix"));
    const CSize e = c.dc.GetTextExtent("Mix");
    EXPECT_GT(c.count(CRect(5, 5, 5 + e.cx, 5 + e.cy), kGreen), e.cx * e.cy / 3);
    EXPECT_GT(c.count(CRect(5, 5, 5 + e.cx, 5 + e.cy), kBlack), 0);
    EXPECT_EQ(c.count(CRect(5 + e.cx + 1, 0, 120, 30), kGreen), 0);
}

TEST(DcDrawing, TextAlignmentPlacesTheReferencePoint)
{
    struct Case {
        UINT align;
        int x;
        int expectLeft;  // where the text starts, relative to x, in units of the extent
    };
    const Case cases[] = {{TA_LEFT, 10, 0}, {TA_RIGHT, 150, -2}, {TA_CENTER, 80, -1}};
    for (const Case& k : cases) {
        MemoryCanvas c(160, 30, kWhite);
        c.dc.SetBkMode(OPAQUE);
        c.dc.SetBkColor(kGreen);
        c.dc.SetTextAlign(k.align);
        c.dc.TextOut(k.x, 5, CString("WWW"));
        const CSize e = c.dc.GetTextExtent("WWW");
        const int left = k.x + k.expectLeft * e.cx / 2;
        // The background box lies where the text does, and nowhere else.
        EXPECT_EQ(c.count(CRect(0, 0, std::max(0, left - 1), 30), kGreen), 0) << k.align;
        EXPECT_EQ(c.count(CRect(left + e.cx + 1, 0, 160, 30), kGreen), 0) << k.align;
        EXPECT_GT(c.count(CRect(left, 5, left + e.cx, 5 + e.cy), kGreen), 0) << k.align;
    }
}

TEST(DcDrawing, CalcRectMeasuresWithoutDrawing)
{
    MemoryCanvas c(200, 100, kWhite);
    c.dc.SetTextColor(kBlack);
    CRect r(10, 10, 10, 10);
    const int h = c.dc.DrawText("Loading Modules", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    const CSize e = c.dc.GetTextExtent("Loading Modules");
    EXPECT_EQ(r.Width(), e.cx);
    EXPECT_EQ(r.Height(), h);
    EXPECT_GT(h, 0);
    EXPECT_EQ(c.count(CRect(0, 0, 200, 100), kBlack), 0);
    // Word wrapping in a narrow box gives more than one line.
    CRect narrow(0, 0, e.cx / 2, 0);
    const int wrapped = c.dc.DrawText("Loading Modules", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(wrapped, 2 * h - 2);
}

TEST(DcDrawing, PrefixAmpersandsAreNotShown)
{
    MemoryCanvas c(10, 10, kWhite);
    CRect a(0, 0, 0, 0), b(0, 0, 0, 0), d(0, 0, 0, 0);
    c.dc.DrawText("&Open", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    c.dc.DrawText("Open", -1, &b, DT_CALCRECT | DT_SINGLELINE);
    c.dc.DrawText("&Open", -1, &d, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_GT(d.Width(), b.Width());
}

TEST(DcDrawing, ExtTextOutOpaqueFillsTheRectangleEvenInTransparentMode)
{
    MemoryCanvas c(60, 20, kWhite);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetBkColor(kGreen);
    CRect r(0, 0, 60, 20);
    c.dc.ExtTextOut(2, 2, ETO_OPAQUE, &r, CString("ab"), nullptr);
    EXPECT_GT(c.count(r, kGreen), 60 * 20 / 2);
    EXPECT_EQ(c.at(59, 19), kGreen);
}

TEST(DcDrawing, DrawFocusRectTwiceRestoresThePixels)
{
    MemoryCanvas c(30, 30, kGreen);
    c.dc.FillSolidRect(CRect(10, 10, 20, 20), kRed);
    CRect r(5, 5, 25, 25);
    c.dc.DrawFocusRect(&r);
    const int changed = 900 - c.count(CRect(0, 0, 30, 30), kGreen) - c.count(CRect(0, 0, 30, 30), kRed);
    EXPECT_GT(changed, 20);  // a dotted frame of inverted pixels
    EXPECT_EQ(c.at(15, 15), kRed);
    c.dc.DrawFocusRect(&r);
    EXPECT_EQ(c.count(CRect(0, 0, 30, 30), kGreen), 900 - 100);
    EXPECT_EQ(c.count(CRect(0, 0, 30, 30), kRed), 100);
}

TEST(DcDrawing, DrawEdgeUsesTheThreeDimensionalColours)
{
    MemoryCanvas c(20, 20, kGreen);
    CRect r(2, 2, 18, 18);
    c.dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(c.at(2, 2), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(c.at(17, 17), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(c.at(3, 3), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(c.at(16, 16), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(c.at(4, 4), kGreen);
    EXPECT_EQ(r, CRect(4, 4, 16, 16));

    CRect raised(2, 2, 18, 18);
    c.dc.DrawEdge(&raised, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    EXPECT_EQ(c.at(2, 2), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(c.at(17, 17), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(c.at(10, 10), GetSysColor(COLOR_3DFACE));
}

TEST(DcDrawing, AnisotropicMappingScalesLogicalUnits)
{
    MemoryCanvas c(100, 100, kWhite);
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(100, 100);
    c.dc.SetViewportExt(200, 200);
    c.dc.SetWindowOrg(10, 10);
    c.dc.FillSolidRect(10, 10, 10, 10, kRed);
    c.dc.SetMapMode(MM_TEXT);
    c.dc.SetWindowOrg(0, 0);
    EXPECT_EQ(c.count(CRect(0, 0, 100, 100), kRed), 20 * 20);
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_EQ(c.at(19, 19), kRed);
    EXPECT_EQ(c.at(20, 20), kWhite);
}

TEST(DcDrawing, WindowOriginShiftsAndClipBoxIsLogical)
{
    MemoryCanvas c(50, 40, kWhite);
    c.dc.SetWindowOrg(-5, -7);
    c.dc.FillSolidRect(0, 0, 2, 2, kRed);
    CRect box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(-5, -7, 45, 33));
    // GetPixel takes logical coordinates too.
    EXPECT_EQ(c.at(0, 0), kRed);
    c.dc.IntersectClipRect(0, 0, 10, 10);
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    c.dc.FillSolidRect(2, 0, 48, 40, kBlue);
    c.dc.SelectClipRgn(nullptr);
    c.dc.SetWindowOrg(0, 0);
    EXPECT_EQ(c.at(5, 7), kRed);
    EXPECT_EQ(c.at(4, 7), kWhite);
    EXPECT_EQ(c.count(CRect(0, 0, 50, 40), kBlue), 8 * 10);
    EXPECT_EQ(c.at(7, 7), kBlue);
    EXPECT_EQ(c.at(15, 17), kWhite);
}

TEST(DcDrawing, SaveAndRestoreBringBackAttributesAndObjects)
{
    MemoryCanvas c(10, 10, kWhite);
    CPen red(PS_SOLID, 1, kRed);
    c.dc.SetTextColor(kBlue);
    const int level = c.dc.SaveDC();
    CPen* before = c.dc.SelectObject(&red);
    c.dc.SetTextColor(kGreen);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetMapMode(MM_ANISOTROPIC);
    EXPECT_TRUE(c.dc.RestoreDC(level));
    EXPECT_EQ(c.dc.GetTextColor(), kBlue);
    EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(c.dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(c.dc.GetCurrentPen(), before);
    EXPECT_FALSE(c.dc.RestoreDC(-1));
}

TEST(DcDrawing, SelectObjectReturnsThePreviousObject)
{
    MemoryCanvas c(10, 10, kWhite);
    CBrush a(kRed), b(kBlue);
    CBrush* first = c.dc.SelectObject(&a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.dc.SelectObject(&b), &a);
    EXPECT_EQ(c.dc.SelectObject(first), &b);
    EXPECT_EQ(c.dc.GetCurrentBrush(), first);
}

TEST(DcDrawing, ObjectDeletedWhileSelectedStaysUsableUntilDeselected)
{
    MemoryCanvas c(10, 10, kWhite);
    auto* brush = new CBrush(kRed);
    CBrush* old = c.dc.SelectObject(brush);
    delete brush;
    c.dc.FillRect(CRect(0, 0, 1, 1), c.dc.GetCurrentBrush());
    EXPECT_EQ(c.at(0, 0), kRed);
    // Deselecting lets it go; no previous object to hand back.
    EXPECT_EQ(c.dc.SelectObject(old), nullptr);
}

TEST(DcDrawing, FromHandleAndAttachShareOneState)
{
    MemoryCanvas c(10, 10, kWhite);
    CDC* same = CDC::FromHandle(c.dc.GetSafeHdc());
    EXPECT_EQ(same, &c.dc);
    HDC raw = CreateCompatibleDC(nullptr);
    CDC* wrapper = CDC::FromHandle(raw);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CDC::FromHandle(raw), wrapper);
    wrapper->SetTextColor(kRed);
    {
        CDC attached;
        attached.Attach(raw);
        EXPECT_EQ(attached.GetTextColor(), kRed);
        attached.Detach();
    }
    EXPECT_TRUE(DeleteDC(raw));
}

TEST(DcDrawing, DeviceCapsReportNinetySixDotsPerInch)
{
    MemoryCanvas c(10, 10, kWhite);
    EXPECT_EQ(c.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(c.dc.GetDeviceCaps(LOGPIXELSY), 96);
    CDC display;
    ASSERT_TRUE(display.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    EXPECT_GT(display.GetDeviceCaps(HORZRES), 0);
}

TEST(DcDrawing, SystemColoursAndMetrics)
{
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW));
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(-5), 0);
}

}  // namespace
