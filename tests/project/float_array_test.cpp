#include "../platform/archive_test_util.h"

#include "platform/prompt.h"
#include "project/float_array.h"
#include "project/float_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace archive_test;

namespace {

using Table = std::vector<std::vector<float>>;

Table contents(const CFloatArray& a)
{
    Table t(static_cast<size_t>(a.getRows()), std::vector<float>(static_cast<size_t>(a.getCols())));
    for (int r = 0; r < a.getRows(); ++r)
        for (int c = 0; c < a.getCols(); ++c)
            t[static_cast<size_t>(r)][static_cast<size_t>(c)] = a.getAt(r, c);
    return t;
}

void make(CFloatArray& a, const Table& t)
{
    ASSERT_TRUE(a.CreateArray(static_cast<int>(t.size()), static_cast<int>(t[0].size()), 0.0f));
    for (size_t r = 0; r < t.size(); ++r)
        for (size_t c = 0; c < t[r].size(); ++c)
            a.setAt(static_cast<int>(r), static_cast<int>(c), t[r][c]);
}

TEST(CFloatArrayTest, NewArrayIsEmptyWithItsInitialFields)
{
    CFloatArray a;
    EXPECT_EQ(a.getRows(), 0);
    EXPECT_EQ(a.getCols(), 0);
    EXPECT_EQ(a.getTag(), -1);
    EXPECT_FALSE(a.getFlag());
    EXPECT_EQ(a.getName(), "");
    EXPECT_EQ(a.getParam1(), 0);
    EXPECT_EQ(a.getParam2(), 2);
}

TEST(CFloatArrayTest, CreateRejectsSizesNotAboveZeroAndChangesNothing)
{
    CFloatArray a;
    a.CreateArray(2, 2, 7.0f);
    for (auto [rows, cols] : {std::pair{0, 5}, std::pair{5, -1}, std::pair{-3, 2}, std::pair{0, 0}}) {
        EXPECT_FALSE(a.CreateArray(rows, cols, 1.0f)) << rows << " x " << cols;
        EXPECT_EQ(contents(a), (Table{{7, 7}, {7, 7}}));
    }
}

TEST(CFloatArrayTest, CreateFillsAndDeleteEmpties)
{
    CFloatArray a;
    ASSERT_TRUE(a.CreateArray(2, 3, 1.5f));
    EXPECT_EQ(contents(a), (Table{{1.5f, 1.5f, 1.5f}, {1.5f, 1.5f, 1.5f}}));
    a.setAt(1, 2, -4.0f);
    EXPECT_EQ(a.getAt(1, 2), -4.0f);
    a.fill(2.0f);
    EXPECT_EQ(a.getAt(1, 2), 2.0f);
    a.deleteArray();
    EXPECT_EQ(a.getRows(), 0);
    EXPECT_EQ(a.getCols(), 0);
    a.deleteArray();  // twice is harmless
    ASSERT_TRUE(a.CreateArray(1, 1, 3.0f));  // and it can be made again
    EXPECT_EQ(a.getAt(0, 0), 3.0f);
}

TEST(CFloatArrayTest, CreateOnAFullArrayReplacesIt)
{
    CFloatArray a;
    a.CreateArray(4, 4, 1.0f);
    ASSERT_TRUE(a.CreateArray(1, 2, 9.0f));
    EXPECT_EQ(contents(a), (Table{{9, 9}}));
}

TEST(CFloatArrayTest, AddRowsKeepsRowsAndFieldsAndZeroesNewRows)
{
    CFloatArray a;
    make(a, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    a.setTag(12);
    a.setName("EQ");
    a.addRows(3);
    EXPECT_EQ(contents(a), (Table{{1, 2, 3, 4}, {5, 6, 7, 8}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(a.getTag(), 12);
    EXPECT_EQ(a.getName(), "EQ");
    a.addRows(0);
    a.addRows(-2);
    EXPECT_EQ(a.getRows(), 5);
}

TEST(CFloatArrayTest, AddRowsOrColsOnAnEmptyArrayLeavesItEmpty)
{
    CFloatArray a;
    a.addRows(3);
    a.addCols(2);
    EXPECT_EQ(a.getRows(), 0);
    EXPECT_EQ(a.getCols(), 0);
}

TEST(CFloatArrayTest, AddColsZeroesNewColumns)
{
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}});
    a.addCols(2);
    EXPECT_EQ(contents(a), (Table{{1, 2, 0, 0}, {3, 4, 0, 0}}));
}

TEST(CFloatArrayTest, AppendToPutsRowsBelowTheDestination)
{
    CFloatArray src, dest;
    make(src, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    make(dest, {{9, 9, 9, 9}, {8, 8, 8, 8}, {7, 7, 7, 7}});
    EXPECT_TRUE(src.appendTo(&dest));
    EXPECT_EQ(contents(dest), (Table{{9, 9, 9, 9}, {8, 8, 8, 8}, {7, 7, 7, 7}, {1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(src.getRows(), 2);
}

TEST(CFloatArrayTest, AppendToAWiderDestinationFillsTheLeftColumns)
{
    CFloatArray src, dest;
    make(src, {{1, 2}});
    make(dest, {{9, 9, 9}});
    EXPECT_TRUE(src.appendTo(&dest));
    EXPECT_EQ(contents(dest), (Table{{9, 9, 9}, {1, 2, 0}}));
}

TEST(CFloatArrayTest, AppendToItselfDoublesTheRows)
{
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}});
    EXPECT_TRUE(a.appendTo(&a));
    EXPECT_EQ(contents(a), (Table{{1, 2}, {3, 4}, {1, 2}, {3, 4}}));
}

TEST(CFloatArrayTest, AppendToANarrowerOrEmptyDestinationDoesNothing)
{
    CFloatArray src, narrow, empty;
    make(src, {{1, 2, 3}});
    make(narrow, {{9, 9}});
    EXPECT_FALSE(src.appendTo(&narrow));
    EXPECT_EQ(contents(narrow), (Table{{9, 9}}));
    EXPECT_FALSE(src.appendTo(&empty));
    EXPECT_EQ(empty.getRows(), 0);
}

TEST(CFloatArrayTest, CopyToAndCloneCarryEveryField)
{
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}});
    a.setTag(5);
    a.setFlag(true);
    a.setName("band");
    a.setParam1(7);
    a.setParam2(8);
    CFloatArray dest;
    make(dest, {{0, 0, 0}});
    a.copyTo(&dest);
    std::unique_ptr<CFloatArray> copy(a.clone());
    for (const CFloatArray* c : {static_cast<const CFloatArray*>(&dest), static_cast<const CFloatArray*>(copy.get())}) {
        EXPECT_EQ(contents(*c), contents(a));
        EXPECT_EQ(c->getTag(), 5);
        EXPECT_TRUE(c->getFlag());
        EXPECT_EQ(c->getName(), "band");
        EXPECT_EQ(c->getParam1(), 7);
        EXPECT_EQ(c->getParam2(), 8);
    }
    a.setAt(0, 0, 100);
    EXPECT_EQ(copy->getAt(0, 0), 1.0f) << "the copy has its own rows";

    a.copyTo(&a);  // onto itself: unchanged
    EXPECT_EQ(a.getAt(0, 0), 100.0f);

    CFloatArray empty;
    empty.copyTo(&dest);
    EXPECT_EQ(dest.getRows(), 0);
    EXPECT_EQ(dest.getTag(), -1);
}

// Fails every allocation after the first `allowed` ones.
int g_allowed = 0;
void* limitedAlloc(std::size_t n)
{
    return g_allowed-- > 0 ? std::malloc(n) : nullptr;
}

class CFloatArrayOutOfMemory : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { m_previous = CFloatArray::setAllocator(&limitedAlloc); }
    void TearDown() override { CFloatArray::setAllocator(m_previous); }
    CFloatArray::Allocator m_previous = nullptr;
};

TEST_P(CFloatArrayOutOfMemory, ShowsTheMessageAndLeavesTheArrayEmpty)
{
    ScopedPromptResponder prompts;
    CFloatArray a;
    g_allowed = GetParam();  // 0: the row-pointer array fails; n: row n fails
    EXPECT_FALSE(a.CreateArray(4, 3, 1.0f));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Out of memory in CreateArray()");
    EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
    EXPECT_EQ(a.getRows(), 0);
    EXPECT_EQ(a.getCols(), 0);
    a.deleteArray();
}

INSTANTIATE_TEST_SUITE_P(FailingAllocation, CFloatArrayOutOfMemory, ::testing::Values(0, 1, 3, 4));

TEST_F(CFloatArrayOutOfMemory, FailedGrowthKeepsTheArray)
{
    g_allowed = 100;
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}});
    ScopedPromptResponder prompts;
    g_allowed = 2;
    a.addRows(2);
    EXPECT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(contents(a), (Table{{1, 2}, {3, 4}}));
}

TEST(CFloatArrayTest, LookUps)
{
    CFloatArray a;
    make(a, {{0, 10, 20, 10}, {1, 5, 7, 5}, {2, 9, 7, 1}, {1, 3, 8, 9}});
    EXPECT_EQ(a.findRow(1), 1);
    EXPECT_EQ(a.findRow(0), -1) << "row 0 is a header";
    EXPECT_EQ(a.findCol(10), 1);
    EXPECT_EQ(a.findCol(0), -1) << "column 0 is a header";
    EXPECT_EQ(a.findCol(99), -1);

    int row = 99;
    EXPECT_TRUE(a.findRowInCol(2, 7, row));
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(a.findRowInCol(0, 0, row));
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(a.findRowInCol(2, 99, row));
    EXPECT_EQ(row, -1);
    row = 5;
    EXPECT_FALSE(a.findRowInCol(4, 7, row));
    EXPECT_EQ(row, -1);
    EXPECT_FALSE(a.findRowInCol(-1, 7, row));

    EXPECT_TRUE(a.hasPair(1, 9, 2, 7));
    EXPECT_FALSE(a.hasPair(1, 9, 2, 8));
    EXPECT_FALSE(a.hasPair(1, 9, 7, 7));

    EXPECT_EQ(a.getColMin(1, row), 3.0f);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(a.getColMax(3, row), 10.0f);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(a.getColMin(2, row), 7.0f);
    EXPECT_EQ(row, 1) << "the first row where the minimum occurs";
    EXPECT_EQ(a.getColMax(4, row), -1.0f);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(a.getColMin(-1, row), -1.0f);

    CFloatArray empty;
    EXPECT_EQ(empty.findRow(1), -1);
    EXPECT_EQ(empty.findCol(1), -1);
    EXPECT_EQ(empty.getColMax(0, row), -1.0f);
}

TEST(CFloatArrayTest, TransposedCopy)
{
    CFloatArray a;
    make(a, {{1, 2, 3}, {4, 5, 6}});
    a.setTag(3);
    std::unique_ptr<CFloatArray> t(a.transposed());
    EXPECT_EQ(contents(*t), (Table{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(t->getTag(), 3);
    CFloatArray empty;
    std::unique_ptr<CFloatArray> te(empty.transposed());
    EXPECT_EQ(te->getRows(), 0);
}

TEST(CFloatArrayTest, InteriorMaximumAndNormalising)
{
    CFloatArray a;
    make(a, {{100, 1, 2}, {100, 2, 4}, {100, -8, 1}});
    EXPECT_EQ(a.getInteriorMax(), 4.0f);
    a.normalizeInterior();
    EXPECT_EQ(contents(a), (Table{{100, 1, 2}, {100, 0.5f, 1}, {100, -2, 0.25f}}));

    CFloatArray row;
    make(row, {{1, 2, 3}});
    EXPECT_EQ(row.getInteriorMax(), -1.0f);
    row.normalizeInterior();
    EXPECT_EQ(contents(row), (Table{{1, 2, 3}}));

    CFloatArray zeros;
    zeros.CreateArray(3, 3, 0.0f);
    zeros.setAt(0, 0, 5);
    zeros.normalizeInterior();  // a zero maximum divides nothing
    EXPECT_EQ(contents(zeros), (Table{{5, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST(CFloatArrayTest, ReversingRowsAndAxesKeepsHeaders)
{
    CFloatArray a;
    make(a, {{0, 1, 2}, {10, 11, 12}, {20, 21, 22}, {30, 31, 32}});
    a.reverseRows();
    EXPECT_EQ(contents(a), (Table{{0, 1, 2}, {30, 31, 32}, {20, 21, 22}, {10, 11, 12}}));

    CFloatArray b;
    make(b, {{0, 1, 2, 3}, {10, 11, 12, 13}, {20, 21, 22, 23}});
    b.reverseAxes();
    EXPECT_EQ(contents(b), (Table{{0, 3, 2, 1}, {20, 23, 22, 21}, {10, 13, 12, 11}}));

    b.zero();
    EXPECT_EQ(contents(b), (Table(3, std::vector<float>(4, 0.0f))));
}

TEST(CFloatArrayArchive, StoreBytesAndRoundTrip)
{
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}, {5, 6}});
    a.setTag(7);
    a.setFlag(true);
    a.setName("hp");
    a.setParam1(9);
    a.setParam2(42);
    const Bytes bytes = store([&](CArchive& ar) { a.Serialize(ar); });
    const Bytes expected = {4, 0, 0, 0,        // schema
                            3, 0, 0, 0,        // rows
                            2, 0, 0, 0,        // cols
                            0, 0, 0x80, 0x3F,  // 1.0
                            0, 0, 0, 0x40,     // 2.0
                            0, 0, 0x40, 0x40,  // 3.0
                            0, 0, 0x80, 0x40,  // 4.0
                            0, 0, 0xA0, 0x40,  // 5.0
                            0, 0, 0xC0, 0x40,  // 6.0
                            7, 0, 0, 0,        // tag
                            1,                 // flag
                            2, 'h', 'p',       // name
                            9, 0, 0, 0};       // param 1
    EXPECT_EQ(bytes, expected);

    CFloatArray back;
    back.setParam2(-5);
    make(back, {{8}});  // loading replaces what was there
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(contents(back), contents(a));
    EXPECT_EQ(back.getTag(), 7);
    EXPECT_TRUE(back.getFlag());
    EXPECT_EQ(back.getName(), "hp");
    EXPECT_EQ(back.getParam1(), 9);
    EXPECT_EQ(back.getParam2(), -5) << "param 2 is not archived";
    EXPECT_EQ(back.getSchema(), 4);
}

TEST(CFloatArrayArchive, EmptyArrayRoundTrips)
{
    CFloatArray a;
    a.setName("x");
    const Bytes bytes = store([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 4u + 4 + 4 + 4 + 1 + 2 + 4);
    CFloatArray back;
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.getRows(), 0);
    EXPECT_EQ(back.getName(), "x");
}

// Older schemas carry fewer fields; the loader reads only those.
TEST(CFloatArrayArchive, OlderSchemasReadTheirFieldsOnly)
{
    struct Case {
        int schema;
        Bytes tail;
        int tag;
        CString name;
        int param1;
    };
    const Case cases[] = {
        {1, {}, -1, "", 0},
        {2, {}, -1, "", 0},
        {3, {3, 0, 0, 0, 1, 1, 'n'}, 3, "n", 0},
        {4, {3, 0, 0, 0, 1, 1, 'n', 6, 0, 0, 0}, 3, "n", 6},
        {17, {3, 0, 0, 0, 1, 1, 'n', 6, 0, 0, 0}, 3, "n", 6},
        {0, {3, 0, 0, 0, 1, 1, 'n', 6, 0, 0, 0}, 3, "n", 6},
    };
    for (const Case& c : cases) {
        const Bytes bytes = concat({{static_cast<BYTE>(c.schema), 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x80, 0x3F},
                                    c.tail,
                                    {0xEE}});  // one byte that no schema reads
        CFloatArray a;
        BYTE after = 0;
        load(bytes, [&](CArchive& ar) {
            a.Serialize(ar);
            ar >> after;
        });
        EXPECT_EQ(after, 0xEE) << "schema " << c.schema;
        EXPECT_EQ(a.getSchema(), c.schema);
        EXPECT_EQ(contents(a), (Table{{1}})) << "schema " << c.schema;
        EXPECT_EQ(a.getTag(), c.tag) << "schema " << c.schema;
        EXPECT_EQ(a.getName(), c.name) << "schema " << c.schema;
        EXPECT_EQ(a.getParam1(), c.param1) << "schema " << c.schema;
    }
}

TEST(CFloatArrayArchive, TruncatedOrCorruptArchivesThrowEndOfFile)
{
    CFloatArray a;
    make(a, {{1, 2}, {3, 4}});
    a.setName("name");
    const Bytes full = store([&](CArchive& ar) { a.Serialize(ar); });
    for (size_t n = 0; n < full.size(); ++n) {
        CFloatArray back;
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(archiveCause([&] { load(cut, [&](CArchive& ar) { back.Serialize(ar); }); }),
                  CArchiveException::endOfFile)
            << n;
    }
    // Counts that claim a table of 2^31 x 2^31 floats: the data runs out first.
    const Bytes huge = {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
    CFloatArray back;
    EXPECT_EQ(archiveCause([&] { load(huge, [&](CArchive& ar) { back.Serialize(ar); }); }),
              CArchiveException::endOfFile);
}

TEST(CFloatArrayArchive, NegativeCountsReadNoFloats)
{
    const Bytes bytes = {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 8, 0, 0, 0, 0, 0, 9, 0, 0, 0};
    CFloatArray a;
    load(bytes, [&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(a.getRows(), 0);
    EXPECT_EQ(a.getTag(), 8);
    EXPECT_EQ(a.getParam1(), 9);
}

TEST(CFloatArrayArchive, TravelsAsAnObjectWithItsClassTag)
{
    CFloatArray a;
    make(a, {{1}});
    const Bytes bytes = store([&](CArchive& ar) { ar << &a; });
    CFloatArray* pBack = nullptr;
    load(bytes, [&](CArchive& ar) { ar >> pBack; });
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->getAt(0, 0), 1.0f);
    delete pBack;
}

TEST(CFloatPointTest, ConstructorsAndCopy)
{
    CFloatPoint zero;
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_FALSE(zero.m_bFlag);
    CFloatPoint p(1.5f, -2.0f, 7);
    EXPECT_TRUE(p.m_bFlag) << "any non-zero flag is true";
    CFloatPoint q(p);
    EXPECT_EQ(q.x, 1.5f);
    EXPECT_EQ(q.y, -2.0f);
    EXPECT_TRUE(q.m_bFlag);
    EXPECT_FALSE(CFloatPoint(0, 0, 0).m_bFlag);
}

TEST(CFloatPointTest, ArchiveBytesAndRoundTrip)
{
    CFloatPoint p(1.0f, 2.0f, 1);
    const Bytes bytes = store([&](CArchive& ar) { p.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 1}));
    CFloatPoint back;
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.x, 1.0f);
    EXPECT_EQ(back.y, 2.0f);
    EXPECT_TRUE(back.m_bFlag);
    EXPECT_EQ(back.m_nSchema, 1);
}

TEST(CFloatPointTest, FlagIsTrueOnlyForByteOne)
{
    for (BYTE flag : {BYTE(0), BYTE(1), BYTE(2), BYTE(0xFF)}) {
        CFloatPoint back(0, 0, 1);
        load({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, flag}, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.m_bFlag, flag == 1) << int(flag);
    }
}

TEST(CFloatPointTest, OtherSchemaReadsNothingFurther)
{
    CFloatPoint p(3.0f, 4.0f, 1);
    BYTE after = 0;
    load({2, 0, 0, 0, 0xEE}, [&](CArchive& ar) {
        p.Serialize(ar);
        ar >> after;
    });
    EXPECT_EQ(p.m_nSchema, 2);
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 4.0f);
    EXPECT_TRUE(p.m_bFlag);
    EXPECT_EQ(after, 0xEE);
}

}  // namespace
