// The plot window's double buffer: drawing lands in its own bitmap, filled
// with the target's background colour, and reaches the target in one copy
// when it ends; on a printing target it draws on the target directly.
#include "analyzer/plot/mem_dc_spectrum_graph.h"

#include "../platform/ui/ui_test_support.h"
#include "platform/ui/bitmap.h"

#include <gtest/gtest.h>

namespace {

class MemDCTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(surface.CreateCompatibleBitmap(&target, 40, 30));
        target.SelectObject(&surface);
        target.FillSolidRect(0, 0, 40, 30, RGB(10, 20, 30));
        target.SetBkColor(RGB(200, 100, 50));
    }
    CDC target;
    CBitmap surface;
};

TEST_F(MemDCTest, DrawsIntoItsOwnBitmapAndCopiesItOnceAtTheEnd)
{
    const CRect rect(5, 5, 25, 20);
    {
        CMemDCSpectrumGraph buffer(&target, &rect);
        ASSERT_NE(buffer.getBitmap(), nullptr);
        EXPECT_NE(buffer.GetSafeHdc(), target.GetSafeHdc());
        EXPECT_EQ(buffer.GetPixel(6, 6), RGB(200, 100, 50));  // filled with the target's background
        buffer.SetPixel(10, 10, RGB(1, 2, 3));
        EXPECT_EQ(target.GetPixel(10, 10), RGB(10, 20, 30));  // not yet on the target
    }
    EXPECT_EQ(target.GetPixel(10, 10), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(6, 6), RGB(200, 100, 50));
    EXPECT_EQ(target.GetPixel(2, 2), RGB(10, 20, 30));    // outside the rectangle
    EXPECT_EQ(target.GetPixel(30, 25), RGB(10, 20, 30));
}

TEST_F(MemDCTest, OnAPrintingTargetItDrawsStraightOntoIt)
{
    target.m_bPrinting = TRUE;
    const CRect rect(0, 0, 40, 30);
    {
        CMemDCSpectrumGraph buffer(&target, &rect);
        EXPECT_EQ(buffer.getBitmap(), nullptr);
        EXPECT_EQ(buffer.GetSafeHdc(), target.GetSafeHdc());
        EXPECT_TRUE(buffer.IsPrinting());
        buffer.SetPixel(10, 10, RGB(1, 2, 3));
        EXPECT_EQ(target.GetPixel(10, 10), RGB(1, 2, 3));
    }
    // The shared handle outlives the buffer.
    EXPECT_EQ(target.GetPixel(10, 10), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(2, 2), RGB(200, 100, 50));
}

}  // namespace
