// Where two line segments meet, for the plot window's response curve and the
// vector joystick's paths. Window-free.
#pragma once

#include "project/float_point.h"

// Segment A from p1 to p2, segment B from p3 to p4, in single precision.
// True when they meet (0 <= ua, ub <= 1.00001); out is then the crossing and
// *atEnd (cleared first when given) tells whether it lies within 0.01 of one
// of the four end points. Parallel and collinear segments do not meet.
bool intersectSegments(const CFloatPoint& p1, const CFloatPoint& p2, const CFloatPoint& p3, const CFloatPoint& p4,
                       CFloatPoint* out, bool* atEnd);
