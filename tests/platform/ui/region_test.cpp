// Regions: shapes, combinations, hit tests and filling.
#include "gdi_test_support.h"

#include "platform/ui/region.h"

namespace {

using velkari::test::MemoryCanvas;

TEST(Region, HitTestsOfTheShapes)
{
    CRgn rect, ellipse, triangle;
    rect.CreateRectRgn(10, 10, 20, 20);
    ellipse.CreateEllipticRgn(0, 0, 40, 20);
    const POINT tri[] = {{0, 0}, {20, 0}, {0, 20}};
    triangle.CreatePolygonRgn(tri, 3, ALTERNATE);
    struct Case {
        const CRgn* rgn;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {&rect, 10, 10, true},  {&rect, 19, 19, true},     {&rect, 20, 19, false}, {&rect, 9, 15, false},
        {&ellipse, 20, 10, true}, {&ellipse, 1, 1, false}, {&ellipse, 38, 10, true}, {&ellipse, 39, 1, false},
        {&triangle, 2, 2, true}, {&triangle, 15, 15, false}, {&triangle, 18, 1, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.rgn->PtInRegion(k.x, k.y) != FALSE, k.inside) << k.x << "," << k.y;
}

TEST(Region, PolygonFillModeDecidesOverlaps)
{
    const POINT star[] = {{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}};
    CRgn alternate, winding;
    alternate.CreatePolygonRgn(star, 5, ALTERNATE);
    winding.CreatePolygonRgn(star, 5, WINDING);
    EXPECT_FALSE(alternate.PtInRegion(50, 55));
    EXPECT_TRUE(winding.PtInRegion(50, 55));
    EXPECT_TRUE(alternate.PtInRegion(50, 20));
}

TEST(Region, CombineModesAndTheirTypes)
{
    CRgn a, b;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 0, 15, 10);
    struct Case {
        int mode;
        int type;
        POINT in, out;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 5}, {2, 5}},
        {RGN_OR, SIMPLEREGION, {12, 5}, {16, 5}},
        {RGN_XOR, COMPLEXREGION, {2, 5}, {7, 5}},
        {RGN_DIFF, SIMPLEREGION, {2, 5}, {7, 5}},
        {RGN_COPY, SIMPLEREGION, {2, 5}, {12, 5}},
    };
    for (const Case& k : cases) {
        CRgn result;
        result.CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(result.CombineRgn(&a, &b, k.mode), k.type) << k.mode;
        EXPECT_TRUE(result.PtInRegion(k.in)) << k.mode;
        EXPECT_FALSE(result.PtInRegion(k.out)) << k.mode;
    }
    CRgn empty;
    empty.CreateRectRgn(0, 0, 0, 0);
    CRgn far;
    far.CreateRectRgn(50, 50, 60, 60);
    EXPECT_EQ(empty.CombineRgn(&a, &far, RGN_AND), NULLREGION);
}

TEST(Region, BoxOffsetAndEquality)
{
    CRgn r;
    r.CreateEllipticRgn(10, 20, 30, 60);
    CRect box;
    EXPECT_NE(r.GetRgnBox(&box), ERROR);
    EXPECT_EQ(box, CRect(10, 20, 30, 60));
    r.OffsetRgn(5, -5);
    r.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(15, 15, 35, 55));
    CRgn same;
    same.CreateEllipticRgn(15, 15, 35, 55);
    EXPECT_TRUE(r.EqualRgn(&same));
    CRect probe(0, 0, 16, 16);
    EXPECT_FALSE(r.RectInRegion(&probe));
}

TEST(Region, FillRgnPaintsExactlyTheRegion)
{
    MemoryCanvas c(20, 20, RGB(255, 255, 255));
    const POINT tri[] = {{0, 0}, {20, 0}, {0, 20}};
    CRgn rgn;
    rgn.CreatePolygonRgn(tri, 3, ALTERNATE);
    CBrush red(RGB(255, 0, 0));
    c.dc.FillRgn(&rgn, &red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(c.at(x, y) == RGB(255, 0, 0), rgn.PtInRegion(x, y) != FALSE) << x << "," << y;
}

}  // namespace
