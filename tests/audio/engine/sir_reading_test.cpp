// The ".sir" text: the reading rules as a table, the analyzer's form (16
// decimals, the target's tap count) read back exactly, and saving a text with
// its WAV twin.
#include "audio/engine/impulse_response_files.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

// A text of n assignments v[i] = first + i.
std::string assignments(int n, int first)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\tm_h_Left[" + std::to_string(i) + "] = " + std::to_string(first + i) + ";\n";
    return text;
}

TEST(SirReading, TheReadingRules)
{
    const std::string head = "\t// h(n) Impulse Response\n\t// Length = 1024\n\n\n\tm_nIRLength = 1024;\n\n";
    const struct {
        const char* rule;
        std::string text;
        bool ok;
        std::vector<float> left;  // the leading values loaded
        std::vector<float> right;
        size_t loaded = 0;        // values per channel (left, right): the rest are zero
        size_t loadedRight = 0;
    } cases[] = {
        {"no marker: nothing loads", "m_h_Left[0] = 0.5;", false, {}, {}, 0, 0},
        {"a full text fills both channels", head + assignments(2048, 1), true, {1, 2, 3}, {1025, 1026}, 1024, 1024},
        {"more than 2048 values: the first 2048", head + assignments(2050, 1), true, {1}, {1025}, 1024, 1024},
        {"assignment goes by count, not by name or index",
         head + "\tm_h_Right[5] = 0.5;\n\tm_h_Left[9] = 0.25;\n", true, {0.5f}, {0.25f}, 1, 1},
        {"fewer than 2048 values are split evenly", head + assignments(6, 1), true, {1, 2, 3}, {4, 5, 6}, 3, 3},
        {"an odd count gives the left one more", head + assignments(5, 1), true, {1, 2, 3}, {4, 5}, 3, 2},
        {"a length comment of 512 is a value without m_nIRLength",
         "\t// h(n) Impulse Response\n\t// Length = 512\n\tm_h_Left[0] = 0.25;\n\tm_h_Left[1] = 0.5;\n"
         "\tm_h_Right[0] = 0.75;\n",
         true, {512, 0.5f}, {0.75f}, 2, 1},
        {"everything up to m_nIRLength's ';' is dropped",
         "// h(n) Impulse Response\nx = 9; m_nIRLength = 7; a = 1; b = 2;", true, {1}, {2}, 1, 1},
        {"not a number reads as 0, a leading number as its value",
         "// h(n) Impulse Response\nm_nIRLength = 2; a = abc; b = 2.5e1x;", true, {0}, {25}, 1, 1},
        {"tokens without a name before '=' are skipped",
         "// h(n) Impulse Response\nm_nIRLength = 2; no value; = 3;  \t = 4; a = 1; b = -2;", true, {1}, {-2}, 1, 1},
        {"trailing text without ';' ends the values",
         "// h(n) Impulse Response\nm_nIRLength = 2; a = 1; b = 2; c = 3", true, {1}, {2}, 1, 1},
        {"decimals in the C notation only", "// h(n) Impulse Response\na = 0,5; b = 1.5;", true, {0}, {1.5f}, 1, 1},
        {"an empty impulse response", "// h(n) Impulse Response", true, {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        std::vector<float> left(1024, 7.0f), right(1024, 7.0f);
        EXPECT_EQ(CImpulseResponseFiles::parseImpulseResponse(c.text.c_str(), left.data(), right.data()), c.ok);
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(left[i], c.left[i]) << "left " << i;
        for (size_t i = 0; i < c.right.size(); ++i)
            EXPECT_EQ(right[i], c.right[i]) << "right " << i;
        for (size_t i = c.loaded; i < 1024; ++i)
            ASSERT_EQ(left[i], 0.0f) << "left " << i;
        for (size_t i = c.loadedRight; i < 1024; ++i)
            ASSERT_EQ(right[i], 0.0f) << "right " << i;
    }
}

TEST(SirReading, AFullTextEndsWithItsLastValues)
{
    std::vector<float> left(1024), right(1024);
    const std::string text = "// h(n) Impulse Response\n" + assignments(2048, 1);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(text.c_str(), left.data(), right.data()));
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(left[static_cast<size_t>(i)], static_cast<float>(1 + i));
        ASSERT_EQ(right[static_cast<size_t>(i)], static_cast<float>(1025 + i));
    }
}

TEST(SirWriting, TheAnalyzersFormReadsBackExactly)
{
    const float left[] = {0.1f};
    const float right[] = {-0.5f};
    EXPECT_EQ(CImpulseResponseFiles::impulseResponseText(left, right, 1, 64, CImpulseResponseFiles::kAnalyzerDecimals).str(),
              "\t// h(n) Impulse Response\n\t// Length = 1\n\n\n\tm_nIRLength = 64;\n\n"
              "\tm_h_Left[0] = 0.1000000014901161;\n\tm_h_Right[0] = -0.5000000000000000;\n\n");

    // 1024 taps of a design (M = 65 of them in use) come back within 1e-16;
    // the document's 8 decimals would lose the small ones.
    std::vector<float> taps(1024, 0.0f), other(1024);
    for (int i = 0; i < 65; ++i)
        taps[static_cast<size_t>(i)] = static_cast<float>(std::sin(0.37 * i) * std::pow(10.0, -(i % 12)));
    for (int i = 0; i < 1024; ++i)
        other[static_cast<size_t>(i)] = -taps[static_cast<size_t>(i)] / 3.0f;
    const CString text = CImpulseResponseFiles::impulseResponseText(taps.data(), other.data(), 1024, 65,
                                                                    CImpulseResponseFiles::kAnalyzerDecimals);
    EXPECT_NE(text.Find("\tm_nIRLength = 65;\n"), -1);
    EXPECT_NE(text.Find("\t// Length = 1024\n"), -1);
    std::vector<float> left2(1024), right2(1024);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(text, left2.data(), right2.data()));
    for (size_t i = 0; i < 1024; ++i) {
        ASSERT_LE(std::fabs(static_cast<double>(left2[i]) - taps[i]), 1e-16) << i;
        ASSERT_LE(std::fabs(static_cast<double>(right2[i]) - other[i]), 1e-16) << i;
    }
    const CString coarse = CImpulseResponseFiles::impulseResponseText(taps.data(), other.data(), 1024, 65, 8);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(coarse, left2.data(), right2.data()));
    EXPECT_NE(left2, taps);
}

TEST(SirWriting, SavingATextWritesItAndItsTwin)
{
    const std::string folder = testRoot() + "/IR1024";
    fs::create_directories(folder);
    CImpulseResponseFiles files;
    files.setFolders(folder.c_str(), folder.c_str(), folder.c_str());
    std::vector<float> h(1024, 0.0f);
    h[0] = 0.5f;
    h[3] = -0.125f;
    const CString text = CImpulseResponseFiles::impulseResponseText(h.data(), h.data(), 1024, 1024,
                                                                    CImpulseResponseFiles::kAnalyzerDecimals);
    {
        ScopedPromptResponder prompts;
        EXPECT_FALSE(files.saveImpulseResponseText((folder + "/impulse.txt").c_str(), text, 44100));
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), "Not a .SIR file.");
        EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written";
    }
    ASSERT_TRUE(files.saveImpulseResponseText((folder + "/impulse.sir").c_str(), text, 44100));
    EXPECT_TRUE(fs::exists(folder + "/impulse.wav"));
    std::ifstream in(folder + "/impulse.sir", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 27), "\t// h(n) Impulse Response\r\n");
    std::vector<float> left(1024), right(1024);
    ASSERT_TRUE(files.readImpulseResponse((folder + "/impulse.sir").c_str(), left.data(), right.data()));
    EXPECT_EQ(left, h);
    EXPECT_EQ(right, h);
    std::unique_ptr<CStringArray> list(files.listImpulseResponseFiles(false, 44100));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSize(), 1) << "only the text is listed";
    EXPECT_EQ(list->GetAt(0).str(), "impulse.sir");
}

}  // namespace
}  // namespace velkari::test
