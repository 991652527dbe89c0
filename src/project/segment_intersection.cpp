#include "project/segment_intersection.h"

#include <cmath>

namespace {

bool near(const CFloatPoint& a, const CFloatPoint& b)
{
    return std::fabs(a.x - b.x) <= 0.01f && std::fabs(a.y - b.y) <= 0.01f;
}

}  // namespace

bool intersectSegments(const CFloatPoint& p1, const CFloatPoint& p2, const CFloatPoint& p3, const CFloatPoint& p4,
                       CFloatPoint* out, bool* atEnd)
{
    if (atEnd)
        *atEnd = false;
    const float d = (p4.y - p3.y) * (p2.x - p1.x) - (p4.x - p3.x) * (p2.y - p1.y);
    if (d == 0.0f)
        return false;
    const float ua = ((p4.x - p3.x) * (p1.y - p3.y) - (p4.y - p3.y) * (p1.x - p3.x)) / d;
    const float ub = ((p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x)) / d;
    constexpr float kUpper = 1.00001f;
    if (!(ua >= 0.0f && ua <= kUpper && ub >= 0.0f && ub <= kUpper))
        return false;
    const CFloatPoint crossing(p1.x + ua * (p2.x - p1.x), p1.y + ua * (p2.y - p1.y), 0);
    if (out)
        *out = crossing;
    if (atEnd)
        *atEnd = near(crossing, p1) || near(crossing, p2) || near(crossing, p3) || near(crossing, p4);
    return true;
}
