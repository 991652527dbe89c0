// Blits between memory DCs: the raster operations, the monochrome
// conversions behind mask composition, colour-keyed and masked copies.
#include "gdi_test_support.h"

namespace {

using velkari::test::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

TEST(BitmapBlit, RasterOperationsCombineSourceAndDestination)
{
    const COLORREF S = RGB(0xF0, 0x0F, 0x33);
    const COLORREF D = RGB(0xAA, 0x55, 0x0F);
    const COLORREF P = RGB(0x12, 0x34, 0x56);
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    const Case cases[] = {
        {SRCCOPY, S},
        {SRCAND, S & D},
        {SRCPAINT, S | D},
        {SRCINVERT, S ^ D},
        {NOTSRCCOPY, ~S & 0xFFFFFFu},
        {SRCERASE, S & ~D & 0xFFFFFFu},
        {MERGEPAINT, (~S | D) & 0xFFFFFFu},
        {DSTINVERT, ~D & 0xFFFFFFu},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFFu},
        {PATCOPY, P},
        {PATINVERT, P ^ D},
    };
    for (const Case& k : cases) {
        MemoryCanvas src(4, 4, S);
        MemoryCanvas dst(4, 4, D);
        CBrush pattern(P);
        CBrush* old = dst.dc.SelectObject(&pattern);
        EXPECT_TRUE(dst.dc.BitBlt(1, 1, 2, 2, &src.dc, 0, 0, k.rop));
        dst.dc.SelectObject(old);
        EXPECT_EQ(dst.at(1, 1), k.expected) << std::hex << k.rop;
        EXPECT_EQ(dst.at(2, 2), k.expected) << std::hex << k.rop;
        EXPECT_EQ(dst.at(0, 0), D) << std::hex << k.rop;
        EXPECT_EQ(dst.at(3, 3), D) << std::hex << k.rop;
    }
}

TEST(BitmapBlit, BitBltCopiesFromTheSourceOffset)
{
    MemoryCanvas src(10, 10, kWhite);
    src.dc.SetPixel(4, 5, kRed);
    MemoryCanvas dst(10, 10, kBlack);
    dst.dc.BitBlt(0, 0, 3, 3, &src.dc, 3, 4, SRCCOPY);
    EXPECT_EQ(dst.at(1, 1), kRed);
    EXPECT_EQ(dst.at(0, 0), kWhite);
    EXPECT_EQ(dst.at(3, 3), kBlack);
}

TEST(BitmapBlit, StretchBltScalesAndMirrors)
{
    MemoryCanvas src(2, 1, kWhite);
    src.dc.SetPixel(0, 0, kRed);
    src.dc.SetPixel(1, 0, kBlue);
    MemoryCanvas dst(8, 4, kBlack);
    dst.dc.StretchBlt(0, 0, 8, 4, &src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.count(CRect(0, 0, 4, 4), kRed), 16);
    EXPECT_EQ(dst.count(CRect(4, 0, 8, 4), kBlue), 16);
    // A negative source width mirrors the picture.
    dst.dc.StretchBlt(0, 0, 8, 4, &src.dc, 2, 0, -2, 1, SRCCOPY);
    EXPECT_EQ(dst.at(0, 0), kBlue);
    EXPECT_EQ(dst.at(7, 3), kRed);
}

TEST(BitmapBlit, TransparentBltLeavesTheKeyColourOut)
{
    MemoryCanvas src(6, 6, kMagenta);
    src.dc.FillSolidRect(2, 2, 2, 2, kRed);
    src.dc.SetPixel(0, 5, RGB(255, 0, 254));  // near the key is not the key
    MemoryCanvas dst(12, 12, kBlue);
    EXPECT_TRUE(dst.dc.TransparentBlt(0, 0, 6, 6, &src.dc, 0, 0, 6, 6, kMagenta));
    EXPECT_EQ(dst.count(CRect(0, 0, 12, 12), kMagenta), 0);
    EXPECT_EQ(dst.count(CRect(0, 0, 6, 6), kRed), 4);
    EXPECT_EQ(dst.at(0, 0), kBlue);
    EXPECT_EQ(dst.at(0, 5), RGB(255, 0, 254));
    // Stretched to twice the size, still without the key.
    MemoryCanvas big(12, 12, kBlue);
    EXPECT_TRUE(big.dc.TransparentBlt(0, 0, 12, 12, &src.dc, 0, 0, 6, 6, kMagenta));
    EXPECT_EQ(big.count(CRect(0, 0, 12, 12), kRed), 16);
    EXPECT_EQ(big.count(CRect(0, 0, 12, 12), kMagenta), 0);
}

// The classic transparent draw: a monochrome mask from the key colour, the
// destination cut with SRCAND, the picture (black where the key was) put in with SRCINVERT.
TEST(BitmapBlit, MaskCompositionWithSrcAndAndSrcInvert)
{
    MemoryCanvas picture(8, 8, kMagenta);
    picture.dc.FillSolidRect(2, 2, 4, 4, kRed);

    CDC maskDC;
    maskDC.CreateCompatibleDC(nullptr);
    CBitmap mask;
    mask.CreateBitmap(8, 8, 1, 1, nullptr);
    BITMAP info;
    mask.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    CBitmap* oldMask = maskDC.SelectObject(&mask);
    picture.dc.SetBkColor(kMagenta);
    maskDC.BitBlt(0, 0, 8, 8, &picture.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(maskDC.GetPixel(0, 0), kWhite);  // the key becomes 1
    EXPECT_EQ(maskDC.GetPixel(3, 3), kBlack);  // everything else 0

    MemoryCanvas dest(8, 8, kBlue);
    dest.dc.SetBkColor(kWhite);
    dest.dc.SetTextColor(kBlack);
    dest.dc.BitBlt(0, 0, 8, 8, &maskDC, 0, 0, SRCAND);
    EXPECT_EQ(dest.at(0, 0), kBlue);
    EXPECT_EQ(dest.at(3, 3), kBlack);

    picture.dc.SetBkColor(kBlack);
    picture.dc.SetTextColor(kWhite);
    picture.dc.BitBlt(0, 0, 8, 8, &maskDC, 0, 0, SRCAND);
    EXPECT_EQ(picture.at(0, 0), kBlack);
    EXPECT_EQ(picture.at(3, 3), kRed);

    dest.dc.BitBlt(0, 0, 8, 8, &picture.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(dest.count(CRect(0, 0, 8, 8), kBlue), 64 - 16);
    EXPECT_EQ(dest.count(CRect(2, 2, 6, 6), kRed), 16);
    maskDC.SelectObject(oldMask);
}

TEST(BitmapBlit, MaskBltPicksTheOperationByMaskBit)
{
    MemoryCanvas src(4, 1, kRed);
    MemoryCanvas dst(4, 1, kGreen);
    // Mask bits 1 0 1 0 (one 16-bit row).
    const unsigned char bits[2] = {0xA0, 0x00};
    CBitmap mask;
    ASSERT_TRUE(mask.CreateBitmap(4, 1, 1, 1, bits));
    EXPECT_TRUE(dst.dc.MaskBlt(0, 0, 4, 1, &src.dc, 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, 0x00AA0029u)));
    EXPECT_EQ(dst.at(0, 0), kRed);
    EXPECT_EQ(dst.at(1, 0), kGreen);
    EXPECT_EQ(dst.at(2, 0), kRed);
    EXPECT_EQ(dst.at(3, 0), kGreen);
}

TEST(BitmapBlit, MonochromeSourceTakesTheDestinationColours)
{
    CDC monoDC;
    monoDC.CreateCompatibleDC(nullptr);
    const unsigned char bits[2] = {0x80, 0x00};  // first pixel 1 (white), second 0
    CBitmap mono;
    mono.CreateBitmap(2, 1, 1, 1, bits);
    CBitmap* old = monoDC.SelectObject(&mono);
    MemoryCanvas dst(2, 1, kBlack);
    dst.dc.SetBkColor(kBlue);
    dst.dc.SetTextColor(kRed);
    dst.dc.BitBlt(0, 0, 2, 1, &monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.at(0, 0), kBlue);
    EXPECT_EQ(dst.at(1, 0), kRed);
    monoDC.SelectObject(old);
}

TEST(BitmapBlit, ClipRegionLimitsBlits)
{
    MemoryCanvas src(10, 10, kRed);
    MemoryCanvas dst(10, 10, kWhite);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 5, 10);
    dst.dc.SelectClipRgn(&clip);
    dst.dc.BitBlt(0, 0, 10, 10, &src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.count(CRect(0, 0, 10, 10), kRed), 50);
    dst.dc.SelectClipRgn(nullptr);
    dst.dc.BitBlt(0, 0, 10, 10, &src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.count(CRect(0, 0, 10, 10), kRed), 100);
}

TEST(BitmapBlit, CreateBitmapReadsWin32RowLayout)
{
    // 2 x 2 at 24 bits: rows of 6 bytes padded to 8, blue-green-red order.
    const unsigned char bits[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(2, 2, 1, 24, bits));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bmp);
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(0, 1), kBlue);
    EXPECT_EQ(dc.GetPixel(1, 1), kWhite);
    dc.SelectObject(old);
    EXPECT_EQ(bmp.GetBitmapDimension(), CSize(2, 2));
}

}  // namespace
