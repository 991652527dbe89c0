#include "platform/ui/font_cell_search.h"

#include <algorithm>

namespace {

// Ems walked one at a time from the guess before the search halves instead.
constexpr int kWalkedEms = 8;

}  // namespace

int emForCellHeight(int nHeight, int nGuess, const std::function<int(int)>& cellAt)
{
    const auto fits = [&](int em) { return cellAt(em) <= nHeight; };
    // The largest em of lo..hi that fits, where lo fits (or is 1).
    const auto largestFitting = [&](int lo, int hi) {
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };
    int em = std::clamp(nGuess, 1, kLargestFontPixelSize);
    for (int walked = 0; em < kLargestFontPixelSize && fits(em + 1); ++walked) {
        if (walked == kWalkedEms)
            return largestFitting(em + 1, kLargestFontPixelSize);
        ++em;
    }
    for (int walked = 0; em > 1 && !fits(em); ++walked) {
        if (walked == kWalkedEms)
            return largestFitting(1, em - 1);
        --em;
    }
    return em;
}
