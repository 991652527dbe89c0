#include "modules/scope_delay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A ring holding exactly the given samples, write index back at 0.
void fill(CDelay& ring, const std::vector<float>& samples)
{
    ring.createBuffer(static_cast<UINT>(samples.size()));
    for (float s : samples)
        ring.writeSample(s);
}

TEST(ScopeDelayTest, LinearInterpolateTable)
{
    struct Case {
        float x1, x2, y1, y2, x, expected;
    } cases[] = {
        {0, 0, 3, 7, 0.5f, 3},      // no span: first value
        {0, 1, 3, 7, 0.25f, 4},
        {0, 1, 3, 7, 0, 3},
        {0, 1, 3, 7, 1, 7},
        {2, 4, -1, 1, 3, 0},
        {0, 1, 3, 7, 1.5f, 9},      // beyond the span the line goes on
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(linearInterpolate(c.x1, c.x2, c.y1, c.y2, c.x), c.expected)
            << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2 << " " << c.x;
}

TEST(ScopeDelayTest, CreateWriteAndWrap)
{
    CDelay ring;
    EXPECT_FLOAT_EQ(ring.m_fTriggerLevel, 0.01f);
    EXPECT_EQ(ring.m_nTriggerMode, 1);
    ring.createBuffer(4);
    EXPECT_EQ(ring.getLength(), 4);
    EXPECT_EQ(ring.getWriteIndex(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ring.readAt(i), 0.0f);
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(ring.writeSample(static_cast<float>(k)));
    EXPECT_EQ(ring.getWriteIndex(), 6 % 4);
    // The last four written lie in ring order behind the write index: 3 4 5 6.
    const float expected[4] = {5, 6, 3, 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ring.readAt(i), expected[i]);

    ring.flushBuffer();
    EXPECT_EQ(ring.getWriteIndex(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ring.readAt(i), 0.0f);

    ring.createBuffer(3);  // replaces the old buffer
    EXPECT_EQ(ring.getLength(), 3);
    EXPECT_EQ(ring.readAt(2), 0.0f);
}

TEST(ScopeDelayTest, PairAndTripleWrapAndAdvance)
{
    CDelay ring;
    fill(ring, {1, 2, 3, 4});
    int index = 3;
    float a = 0, b = 0, c = 0;
    EXPECT_FALSE(ring.readPair(index, a, b, false));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(ring.readPair(index, a, b, true));
    EXPECT_EQ(index, 0);

    index = 2;
    EXPECT_TRUE(ring.readTriple(index, a, b, c, true));
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(ring.readTriple(index, a, b, c, false));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(c, 2.0f);
}

TEST(ScopeDelayTest, TriggerCases)
{
    struct Case {
        const char* what;
        std::vector<float> ring;
        int start, count;
        float level;
        int mode;
        bool onset;
        int expected;
        bool notFound;
    } cases[] = {
        {"rising through 0", {-1, -0.5f, 0.5f, 1}, 0, 4, 0.0f, 1, false, 1, false},
        {"falling through 0", {1, 0.5f, -0.5f, -1}, 0, 4, 0.0f, 2, false, 1, false},
        {"rising never falls", {1, 0.5f, -0.5f, -1}, 0, 4, 0.0f, 1, false, 0, true},
        {"sample at the level never matches", {0, 0.01f, 0.02f, 0.03f}, 0, 4, 0.01f, 1, false, 0, true},
        {"search goes past a sample at the level", {0, 0.01f, 0.0f, 0.02f}, 0, 4, 0.01f, 1, false, 2, false},
        {"free run", {-1, 1, -1, 1}, 2, 4, 0.0f, 0, false, 2, true},
        {"free run ignores onset", {0, 0, 1, 0}, 1, 4, 0.0f, 0, true, 1, true},
        {"unknown mode", {-1, 1, -1, 1}, 1, 4, 0.0f, 7, false, 1, true},
        {"onset after two zeros", {0, 0, 0, 0.3f}, 0, 4, 0.0f, 1, true, 3, false},
        {"no onset", {1, 0, 2, 0, 3}, 0, 5, 0.0f, 1, true, -1, true},
        {"rising across the wrap", {0.5f, 1, -1, -1, -1}, 3, 4, 0.0f, 1, false, 4, false},
        {"onset across the wrap", {0.7f, 1, 1, 0, 0}, 3, 4, 0.0f, 2, true, 5, false},
        {"count limits the search", {-1, -1, -1, 1}, 0, 3, 0.0f, 1, false, 0, true},
    };
    for (const Case& c : cases) {
        CDelay ring;
        fill(ring, c.ring);
        bool notFound = !c.notFound;
        EXPECT_EQ(ring.findTrigger(c.start, c.count, c.level, c.mode, notFound, c.onset), c.expected) << c.what;
        EXPECT_EQ(notFound, c.notFound) << c.what;
        EXPECT_EQ(ring.getWriteIndex(), 0) << c.what;  // the search writes nothing
    }
}

TEST(ScopeDelayTest, PlainReadWithLeadAndWrap)
{
    CDelay ring;
    fill(ring, {1, 2, 3, 4, 5});
    std::vector<double> out(8, -9.0);
    ring.readBlock(3, 8, out.data(), false, 0.25f, 0.0f);
    const double expected[8] = {0, 0, 4, 5, 1, 2, 3, 4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;

    // Lead fraction 0.25 of 1000 gives 250 zeros; the first sample follows them.
    CDelay big;
    big.createBuffer(2000);
    for (int i = 0; i < 2000; ++i)
        big.writeSample(static_cast<float>(i + 1));
    std::vector<double> block(1000, -9.0);
    big.readBlock(10, 1000, block.data(), false, 0.25f, 0.0f);
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ(block[i], 0.0) << i;
    EXPECT_EQ(block[250], 11.0);
    EXPECT_EQ(block[999], 760.0);
}

TEST(ScopeDelayTest, InterpolatedReadStartsAtTheLevel)
{
    CDelay ring;
    fill(ring, {-1, -0.5f, 0.5f, 1, 2, 3});
    bool notFound = true;
    const int start = ring.findTrigger(0, 6, 0.0f, 1, notFound, false);
    ASSERT_FALSE(notFound);
    ASSERT_EQ(start, 1);
    std::vector<double> out(4);
    ring.readBlock(start, 4, out.data(), true, 0.0f, 0.0f);
    // Half a sample on from each sample: midpoints of consecutive pairs.
    const double expected[4] = {0.0, 0.75, 1.5, 2.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6) << i;

    // At a level equal to the first sample the block equals the plain read.
    std::vector<double> plain(4), aligned(4);
    ring.readBlock(2, 4, plain.data(), false, 0.0f, 0.0f);
    ring.readBlock(2, 4, aligned.data(), true, 0.0f, 0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(aligned[i], plain[i], 1e-6) << i;
}

TEST(ScopeDelayTest, InterpolatedReadWithEqualFirstSamplesUsesTinyDivisor)
{
    CDelay ring;
    fill(ring, {2, 2, 4, 6});
    std::vector<double> out(3);
    // Level on the samples: offset 0, the plain read.
    ring.readBlock(0, 3, out.data(), true, 0.0f, 2.0f);
    EXPECT_NEAR(out[0], 2.0, 1e-6);
    EXPECT_NEAR(out[1], 2.0, 1e-6);
    EXPECT_NEAR(out[2], 4.0, 1e-6);
    // One float step above them: the offset is that step divided by 1e-8.
    const float level = 2.0000002f;
    const double e = (static_cast<double>(level) - 2.0) / static_cast<double>(1e-8f);
    ASSERT_GT(e, 10.0);
    ring.readBlock(0, 3, out.data(), true, 0.0f, level);
    EXPECT_NEAR(out[0], 2.0, 1e-4);
    EXPECT_NEAR(out[1], e * 4.0 + (1.0 - e) * 2.0, 1e-3 * e);
    EXPECT_NEAR(out[2], e * 6.0 + (1.0 - e) * 4.0, 1e-3 * e);
}

TEST(ScopeDelayTest, ReadBlockFillsEveryEntryEvenWithWildLead)
{
    CDelay ring;
    fill(ring, {1, 2});
    std::vector<double> out(4, -9.0);
    ring.readBlock(0, 4, out.data(), false, 2.0f, 0.0f);  // more lead than block
    for (double v : out)
        EXPECT_EQ(v, 0.0);
    ring.readBlock(0, 4, out.data(), false, -1.0f, 0.0f);  // negative lead: none
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[3], 2.0);

    CDelay empty;  // no buffer yet
    out.assign(4, -9.0);
    empty.readBlock(0, 4, out.data(), true, 0.5f, 0.0f);
    for (double v : out)
        EXPECT_EQ(v, 0.0);
    bool notFound = false;
    EXPECT_EQ(empty.findTrigger(0, 4, 0.0f, 1, notFound, false), 0);
    EXPECT_TRUE(notFound);
}

}  // namespace
