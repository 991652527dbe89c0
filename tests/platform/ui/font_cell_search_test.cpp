// The em of a cell height: the largest whose cell fits, found from a guess
// in a few measures for a normal height, and in a bounded number of measures
// for any height, also where a font's cells stop growing.
#include "platform/ui/font_cell_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

// A font whose cell is 115 % of the em in whole pixels, that stops growing
// at em 4000 as Qt's largest font does; it counts the measures and gives up
// (failing the test instead of hanging it) after far more than a search needs.
struct SaturatingFont {
    int measures = 0;
    int cellAt(int em)
    {
        if (++measures > 200)
            throw std::runtime_error("the search does not end");
        return std::min(em, 4000) * 115 / 100;
    }
};

// The answer by its definition: the largest em of 1..the largest size whose
// cell fits (1 when none does).
int largestFitting(int height)
{
    int best = 1;
    for (int em = 1; em <= kLargestFontPixelSize; ++em)
        if (std::min(em, 4000) * 115 / 100 <= height)
            best = em;
    return best;
}

}  // namespace

TEST(FontCellSearch, TheLargestEmWhoseCellFitsWithinBoundedMeasures)
{
    const struct {
        const char* what;
        int height;
        int guess;
        int mostMeasures;  // 0: no limit beyond the font's own
    } cases[] = {
        {"a normal height from the proportion", 15, 13, 3},
        {"a normal height, guess one short", 15, 12, 4},
        {"a normal height, guess one over", 15, 14, 3},
        {"a guess far below", 300, 1, 0},
        {"a guess far above", 300, 9000, 0},
        {"the tallest cell the font has", 4600, 4000, 0},
        {"beyond the font's tallest cell", 40000, 34782, 0},
        {"beyond int's proportion", INT_MAX, kLargestFontPixelSize, 0},
        {"a cell smaller than the smallest em's", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaturatingFont font;
        int em = 0;
        ASSERT_NO_THROW(em = emForCellHeight(c.height, c.guess, [&](int e) { return font.cellAt(e); }));
        EXPECT_EQ(em, largestFitting(c.height));
        if (c.mostMeasures > 0) {
            EXPECT_LE(font.measures, c.mostMeasures);
        }
    }
}
