// Where two segments meet: crossings, touching ends, parallel and collinear
// segments, and the slightly generous upper bound.
#include "project/segment_intersection.h"

#include <gtest/gtest.h>

namespace {

CFloatPoint pt(float x, float y)
{
    return CFloatPoint(x, y, 0);
}

TEST(IntersectSegmentsTest, CrossingsEndsAndMisses)
{
    const struct {
        const char* what;
        CFloatPoint p1, p2, p3, p4;
        bool meet;
        float x, y;
        bool atEnd;
    } cases[] = {
        {"cross in the middle", pt(0, 0), pt(10, 10), pt(0, 10), pt(10, 0), true, 5, 5, false},
        {"touch at an end point", pt(0, 0), pt(10, 0), pt(10, 0), pt(10, 10), true, 10, 0, true},
        {"a vertical through a segment", pt(0, 100), pt(200, 50), pt(50, 0), pt(50, 300), true, 50, 87.5f, false},
        {"lines cross beyond the segments", pt(0, 0), pt(1, 1), pt(0, 10), pt(10, 9), false, 0, 0, false},
        {"parallel", pt(0, 0), pt(10, 0), pt(0, 5), pt(10, 5), false, 0, 0, false},
        {"collinear and overlapping", pt(0, 0), pt(10, 0), pt(5, 0), pt(15, 0), false, 0, 0, false},
    };
    for (const auto& c : cases) {
        CFloatPoint out(-1, -1, 0);
        bool atEnd = true;
        EXPECT_EQ(intersectSegments(c.p1, c.p2, c.p3, c.p4, &out, &atEnd), c.meet) << c.what;
        if (c.meet) {
            EXPECT_NEAR(out.x, c.x, 1e-4f) << c.what;
            EXPECT_NEAR(out.y, c.y, 1e-4f) << c.what;
        }
        EXPECT_EQ(atEnd, c.atEnd) << c.what;  // cleared first, also on a miss
    }
}

TEST(IntersectSegmentsTest, TheUpperBoundIsSlightlyAboveOneTheLowerExactlyZero)
{
    // Segment B ends a hair short of segment A: within 1.00001 of its length.
    CFloatPoint out;
    EXPECT_TRUE(intersectSegments(pt(0, 0), pt(10, 0), pt(5, 10), pt(5, 0.00005f), &out, nullptr));
    // Just beyond: no crossing.
    EXPECT_FALSE(intersectSegments(pt(0, 0), pt(10, 0), pt(5, 10), pt(5, 0.01f), &out, nullptr));
    // A crossing before the start of A (ua < 0) is refused.
    EXPECT_FALSE(intersectSegments(pt(0, 0), pt(10, 0), pt(-0.001f, 10), pt(-0.001f, -10), &out, nullptr));
}

}  // namespace
