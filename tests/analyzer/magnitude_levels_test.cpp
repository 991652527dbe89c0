// Levels in dB of transform bins: zero bins go on a floor below the scale
// instead of minus infinity, ties of the peak go to the first bin.
#include "analyzer/magnitude_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace velkari::test {
namespace {

TEST(MagnitudeLevels, ZeroBinsLieOnAFloorBelowTheScale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<double> re, im;
        std::vector<double> levels;
        double minDB, maxDB;
        int peakBin;
        bool anyLevel;
    } cases[] = {
        {"levels only", {1.0, 0.1, 3.0, 4.0}, {0.0, 0.0, 4.0, 3.0}, {0.0, -20.0, 13.979400, 13.979400}, -20.0, 13.979400, 2, true},
        {"zero bins", {0.0, 10.0, 0.0, 0.01}, {0.0, 0.0, 0.0, 0.0}, {-46.0, 20.0, -46.0, -40.0}, -40.0, 20.0, 1, true},
        {"not a number", {nan, 1.0}, {0.0, 0.0}, {-6.0, 0.0}, 0.0, 0.0, 1, true},
        {"silence", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {-312.0, -312.0, -312.0}, -306.0, -300.0, 0, false},
        // Parts below float's smallest value round to zero first.
        {"below float", {1e-50, 1.0}, {1e-50, 0.0}, {-6.0, 0.0}, 0.0, 0.0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> levels(c.re.size(), 123.0);
        const SLevelScale scale = levelsInDB(c.re.data(), c.im.data(), static_cast<int>(c.re.size()), levels.data());
        EXPECT_EQ(scale.anyLevel, c.anyLevel);
        EXPECT_NEAR(scale.minDB, c.minDB, 1e-5);
        EXPECT_NEAR(scale.maxDB, c.maxDB, 1e-5);
        EXPECT_NEAR(scale.floorDB, c.minDB - 6.0, 1e-5);
        EXPECT_EQ(scale.peakBin, c.peakBin);
        for (size_t k = 0; k < levels.size(); ++k) {
            ASSERT_TRUE(std::isfinite(levels[k])) << k;
            EXPECT_NEAR(levels[k], c.levels[k], 1e-5) << k;
        }
    }
    // Without imaginary parts and without a level array.
    const double re[] = {0.0, -2.0};
    const SLevelScale scale = levelsInDB(re, nullptr, 2, nullptr);
    EXPECT_NEAR(scale.maxDB, 6.0206, 1e-4);
    EXPECT_EQ(scale.peakBin, 1);
}

}  // namespace
}  // namespace velkari::test
