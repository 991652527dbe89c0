// The fuzz entry points of the project model over their seed files, and over
// every cut and a walk of single-byte changes of each seed: they return 0
// and stop nothing (their own checks abort on a broken promise).
#include "../fuzz/project_fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<uint8_t>> seedsOf(const char* pFolder)
{
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(VELKARI_FUZZ_SEED_DIR) / pFolder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

void runOverSeeds(const char* pFolder, const std::function<int(const uint8_t*, size_t)>& target)
{
    const std::vector<std::vector<uint8_t>> seeds = seedsOf(pFolder);
    ASSERT_GE(seeds.size(), 4u) << pFolder;
    for (const std::vector<uint8_t>& seed : seeds) {
        EXPECT_EQ(target(seed.data(), seed.size()), 0);
        const size_t step = std::max<size_t>(7, seed.size() / 150);
        for (size_t cut = 0; cut < seed.size(); cut += step)
            EXPECT_EQ(target(seed.data(), cut), 0);
        std::vector<uint8_t> changed = seed;
        for (size_t i = 0; i < changed.size(); i += step + 6) {
            const uint8_t old = changed[i];
            for (uint8_t value : {uint8_t(0), uint8_t(0xFF), uint8_t(old + 1)}) {
                changed[i] = value;
                EXPECT_EQ(target(changed.data(), changed.size()), 0);
            }
            changed[i] = old;
        }
    }
}

TEST(FuzzSeeds, ProjectArchive)
{
    runOverSeeds("project", fuzzProjectArchive);
}

TEST(FuzzSeeds, PresetReader)
{
    runOverSeeds("preset", fuzzPresetReader);
}

}  // namespace
