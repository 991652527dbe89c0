// The rotary-fader kit's bitmap: it refers to a handle without owning it,
// tells its size and draws with one colour transparent through its mask.
#include "controls_test_support.h"

#include "platform/kits/vm_bitmap.h"

#include <gtest/gtest.h>

namespace {

using VmBitmapTest = velkari::test::UiTest;


TEST_F(VmBitmapTest, RefersWithoutOwningAndDrawsThroughItsMask)
{
    CBitmap owner;
    std::vector<uint32_t> bits(12);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            bits[static_cast<size_t>(y * 4 + x)] = x == 0 ? 0xFF00FFu : 0xFFA028u;
    ASSERT_TRUE(owner.CreateBitmap(4, 3, 1, 32, bits.data()));
    const HBITMAP h = owner;
    {
        CVMBitmap part;
        int cx = -1;
        int cy = -1;
        EXPECT_FALSE(part.GetSize(cx, cy));
        EXPECT_EQ(cx, 0);
        ASSERT_TRUE(part.Attach(h));
        ASSERT_TRUE(part.GetSize(cx, cy));
        EXPECT_EQ(CSize(cx, cy), CSize(4, 3));

        CDC mem;
        ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
        CBitmap surface;
        surface.CreateCompatibleBitmap(&mem, 10, 10);
        CBitmap* old = mem.SelectObject(&surface);
        mem.FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
        ASSERT_TRUE(part.DrawTransparent(&mem, 2, 2, RGB(255, 0, 255)));
        EXPECT_TRUE(part.hasMask());
        EXPECT_EQ(mem.GetPixel(2, 3), RGB(1, 2, 3));       // magenta column: left as it was
        EXPECT_EQ(mem.GetPixel(3, 3), RGB(255, 160, 40));  // the picture
        EXPECT_EQ(mem.GetPixel(6, 3), RGB(1, 2, 3));       // beyond it
        mem.SelectObject(old);
    }
    // The handle outlives the kit object that referred to it.
    BITMAP bm;
    EXPECT_TRUE(owner.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 4);
}

}  // namespace

namespace {

// A 3 x 2 tile (a distinct colour per pixel) and a 12 x 8 surface to tile on.
class VmBitmapTilingTest : public VmBitmapTest {
protected:
    void SetUp() override
    {
        VmBitmapTest::SetUp();
        ASSERT_TRUE(m_owner.CreateBitmap(3, 2, 1, 32, kBits));
        ASSERT_TRUE(m_tile.Attach(m_owner));
        ASSERT_TRUE(m_mem.CreateCompatibleDC(nullptr));
        m_surface.CreateCompatibleBitmap(&m_mem, 12, 8);
        m_old = m_mem.SelectObject(&m_surface);
    }
    void TearDown() override
    {
        m_mem.SelectObject(m_old);
        VmBitmapTest::TearDown();
    }

    // Each pixel of the surface (grey before the tiling): the tile's, at its
    // place counted from the area's corner, inside the area and the clip;
    // grey elsewhere.
    void expectTiled(const CRect& area, const CRect* pClip)
    {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool inside = area.PtInRect(CPoint(x, y)) && (!pClip || pClip->PtInRect(CPoint(x, y)));
                const uint32_t v = inside ? kBits[((y - area.top) % 2) * 3 + (x - area.left) % 3] : 0;
                const COLORREF expected = inside ? RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) : RGB(9, 9, 9);
                EXPECT_EQ(m_mem.GetPixel(x, y), expected) << x << "," << y;
            }
    }

    static constexpr uint32_t kBits[6] = {0x000010, 0x000020, 0x000030, 0x000040, 0x000050, 0x000060};
    CBitmap m_owner;
    CVMBitmap m_tile;
    CDC m_mem;
    CBitmap m_surface;
    CBitmap* m_old = nullptr;
};

// Tiling repeats the picture at its own size from the area's corner, cuts
// the last row and column at the area's edge and leaves the rest alone.
TEST_F(VmBitmapTilingTest, TilesFromTheAreasCornerAndStopsAtItsEdges)
{
    m_mem.FillSolidRect(0, 0, 12, 8, RGB(9, 9, 9));
    const CRect area(1, 1, 9, 6);
    ASSERT_TRUE(m_tile.DrawTiled(&m_mem, area));
    expectTiled(area, nullptr);
    // Nothing to tile with, or nowhere to tile: nothing drawn.
    CVMBitmap empty;
    EXPECT_FALSE(empty.DrawTiled(&m_mem, CRect(0, 0, 4, 4)));
    EXPECT_FALSE(m_tile.DrawTiled(&m_mem, CRect(4, 4, 4, 9)));
    EXPECT_FALSE(m_tile.DrawTiled(nullptr, CRect(0, 0, 4, 4)));
}

// A paint of part of the area draws that part only, with the tiles where a
// paint of the whole area puts them: clips inside one tile, across tiles,
// reaching out of the area, and outside it.
TEST_F(VmBitmapTilingTest, AClippedTilingDrawsOnlyInsideTheClipWithTheTilesInPlace)
{
    const CRect area(1, 1, 10, 7);
    const CRect clips[] = {CRect(5, 4, 6, 5), CRect(3, 2, 8, 6), CRect(0, 0, 5, 3), CRect(8, 5, 12, 8),
                           CRect(10, 0, 12, 8)};
    for (const CRect& clip : clips) {
        SCOPED_TRACE(testing::Message() << clip.left << ',' << clip.top << ' ' << clip.right << ',' << clip.bottom);
        m_mem.FillSolidRect(0, 0, 12, 8, RGB(9, 9, 9));
        ASSERT_TRUE(m_tile.DrawTiled(&m_mem, area, &clip));
        expectTiled(area, &clip);
    }
}

}  // namespace
