// The view's own support functions.
#include "prototype/view/view_support.h"

#include <gtest/gtest.h>

TEST(ViewSupport, NormalizeByPeak)
{
    double values[] = {0.5, -2.0, 1.0};
    EXPECT_TRUE(normalizeByPeak(values, 3));
    EXPECT_DOUBLE_EQ(0.25, values[0]);
    EXPECT_DOUBLE_EQ(-1.0, values[1]);
    EXPECT_DOUBLE_EQ(0.5, values[2]);
    double zeros[] = {0.0, 0.0};
    EXPECT_TRUE(normalizeByPeak(zeros, 2));
    EXPECT_EQ(0.0, zeros[0]);
    EXPECT_TRUE(normalizeByPeak(nullptr, 0));
}
