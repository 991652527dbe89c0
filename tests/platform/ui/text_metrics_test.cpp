// Measuring text without a window: the label font record, and extents that
// agree with a window's device context in the same font, grow with the
// text, the height and the weight, and report a positive (cell) height as
// given.
#include "ui_test_support.h"

#include "finishes_within.h"
#include "platform/ui/font_cell_search.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/wnd.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <string>

namespace {

using velkari::test::UiTest;

class TextMetrics : public UiTest {};

TEST_F(TextMetrics, TheLabelFontRecordCarriesFaceHeightWeightAndCutsLongFaces)
{
    const LOGFONT lf = makeLabelLogFont("Sans", -14, 700);
    EXPECT_STREQ(lf.lfFaceName, "Sans");
    EXPECT_EQ(lf.lfHeight, -14);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(lf.lfItalic, 0);
    const std::string longFace(40, 'F');
    EXPECT_EQ(std::strlen(makeLabelLogFont(longFace.c_str(), 0, 0).lfFaceName), size_t(LF_FACESIZE - 1));
    EXPECT_STREQ(makeLabelLogFont(nullptr, 0, 0).lfFaceName, "");
}

TEST_F(TextMetrics, ExtentsAgreeWithAWindowsDeviceContextInTheSameFont)
{
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 80, 40), nullptr, 0));
    const struct {
        const char* face;
        int height;
        int weight;
        const char* text;
    } cases[] = {
        {"Sans", -14, 400, "   Velkari   "}, {"Sans", 14, 700, "Measure"}, {"Serif", 20, 400, "W i d e"},
        {"Microsoft Sans Serif", 0, 400, "default height"}, {"Arial", -9, 0, "x"}, {"Sans", 12, 400, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height) + " " + c.text);
        const LOGFONT lf = makeLabelLogFont(c.face, c.height, c.weight);
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        CSize windowExtent;
        {
            CClientDC dc(&pane);
            CFont* old = dc.SelectObject(&font);
            windowExtent = dc.GetTextExtent(c.text);
            dc.SelectObject(old);
        }
        EXPECT_EQ(measureTextExtent(lf, c.text), windowExtent);
        EXPECT_EQ(measureTextExtent(c.face, c.height, c.weight, c.text), windowExtent);
        if (c.height > 0) {
            EXPECT_EQ(windowExtent.cy, c.height) << "a cell height is the height";
        }
        EXPECT_GT(windowExtent.cy, 0);
        EXPECT_EQ(windowExtent.cx == 0, std::strlen(c.text) == 0);
    }
}

TEST_F(TextMetrics, ExtentsGrowWithTheTextTheHeightAndTheWeight)
{
    const CSize base = measureTextExtent("Sans", -12, 400, "Velkari");
    EXPECT_GT(measureTextExtent("Sans", -12, 400, "Velkari Velkari").cx, base.cx);
    EXPECT_GT(measureTextExtent("Sans", -12, 400, "  Velkari  ").cx, base.cx) << "blanks count";
    const CSize taller = measureTextExtent("Sans", -24, 400, "Velkari");
    EXPECT_GT(taller.cx, base.cx);
    EXPECT_GT(taller.cy, base.cy);
    EXPECT_GE(measureTextExtent("Sans", -12, 700, "Velkari").cx, base.cx);
}

// The height a one-line text is drawn at where it may shrink to fit: its
// own where it fits, else the largest down to two thirds that fits, else
// none.
TEST_F(TextMetrics, AFittingHeightIsTheLargestDownToTwoThirdsAtWhichTheTextFits)
{
    const LOGFONT font = makeLabelLogFont("Microsoft Sans Serif", 15, 400);
    const CString text = "Control Name";
    const int full = measureTextExtent(font, text).cx;
    auto widthAt = [&](int height) {
        LOGFONT f = font;
        f.lfHeight = height;
        return measureTextExtent(f, text).cx;
    };
    ASSERT_GT(widthAt(15), widthAt(10)) << "a smaller font draws a narrower line";
    struct Case {
        const char* what;
        int width;
        bool fits;
    } cases[] = {
        {"room to spare", full + 20, true},
        {"exactly its width", full, true},
        {"one pixel short", full - 1, true},
        {"room at two thirds only", widthAt(10), true},
        {"too narrow even at two thirds", widthAt(10) - 1, false},
    };
    for (const Case& c : cases) {
        const int height = fittingFontHeight(font, text, c.width);
        if (!c.fits) {
            EXPECT_EQ(height, 0) << c.what;
            continue;
        }
        ASSERT_GE(height, 10) << c.what;
        ASSERT_LE(height, 15) << c.what;
        EXPECT_LE(widthAt(height), c.width) << c.what;
        if (height < 15) {
            EXPECT_GT(widthAt(height + 1), c.width) << c.what << ": the next larger height fits too";
        }
    }
    EXPECT_EQ(fittingFontHeight(font, text, full), 15);
    LOGFONT em = font;
    em.lfHeight = -15;
    EXPECT_EQ(fittingFontHeight(em, text, full + 20), 0) << "only a cell height shrinks";
}

}  // namespace

namespace {

// Heights from a file or a plug-in far beyond a screen (a cell height of
// 40000 once searched its font one pixel at a time, for ever where Qt's
// fonts stop growing) and at the ends of int: the font is made, its text
// measured, and the sizes end at the layer's largest font.
TEST_F(TextMetrics, AnyHeightGivesAFontWithinABoundedWait)
{
    for (const int height : {40000, -40000, INT_MAX, INT_MIN, kLargestFontPixelSize + 1}) {
        SCOPED_TRACE(height);
        const LOGFONT lf = makeLabelLogFont("Sans", height, 400);
        ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60),
                                                  [&] { return measureTextExtent(lf, "Label").cy > 0; }));
        const CSize extent = measureTextExtent(lf, "Label");
        EXPECT_GT(extent.cx, 0);
        EXPECT_GT(extent.cy, 0);
    }
    // A character height beyond the largest font draws as the largest font.
    EXPECT_EQ(measureTextExtent("Sans", -40000, 400, "Label"),
              measureTextExtent("Sans", -kLargestFontPixelSize, 400, "Label"));
    EXPECT_EQ(measureTextExtent("Sans", INT_MIN, 400, "Label"),
              measureTextExtent("Sans", -kLargestFontPixelSize, 400, "Label"));
}

}  // namespace
