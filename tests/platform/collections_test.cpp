#include "archive_test_util.h"

#include "platform/collections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace archive_test;

namespace {

std::vector<CString> contents(const CStringList& list)
{
    std::vector<CString> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

std::vector<CString> backwards(const CStringList& list)
{
    std::vector<CString> out;
    for (POSITION pos = list.GetTailPosition(); pos;)
        out.push_back(list.GetPrev(pos));
    return out;
}

using V = std::vector<CString>;

int invalidArg(const std::function<void()>& action)
{
    try {
        action();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return 1;
    }
    return 0;
}

TEST(ListTest, AddInsertRemoveKeepLinksInBothDirections)
{
    CStringList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    list.InsertBefore(nullptr, "head");
    list.InsertAfter(nullptr, "tail");
    EXPECT_EQ(contents(list), (V{"head", "a", "b", "c", "d", "e", "tail"}));
    EXPECT_EQ(backwards(list), (V{"tail", "e", "d", "c", "b", "a", "head"}));
    EXPECT_EQ(list.GetCount(), 7);

    EXPECT_EQ(list.GetAt(b), "b");
    list.SetAt(b, "B");
    list.RemoveAt(d);
    EXPECT_EQ(list.RemoveHead(), "head");
    EXPECT_EQ(list.RemoveTail(), "tail");
    EXPECT_EQ(contents(list), (V{"a", "B", "c", "e"}));
    EXPECT_EQ(backwards(list), (V{"e", "c", "B", "a"}));
    EXPECT_EQ(list.GetHead(), "a");
    EXPECT_EQ(list.GetTail(), "e");

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(ListTest, FindIndexAndFind)
{
    CStringList list;
    for (const char* s : {"x", "y", "x"})
        list.AddTail(s);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), "y");
    POSITION first = list.Find("x");
    EXPECT_EQ(first, list.FindIndex(0));
    EXPECT_EQ(list.Find("x", first), list.FindIndex(2));
    EXPECT_EQ(list.Find("x", list.FindIndex(2)), nullptr);
    EXPECT_EQ(list.Find("z"), nullptr);
}

TEST(ListTest, AccessToMissingElementsThrowsInsteadOfCrashing)
{
    CStringList list;
    EXPECT_EQ(invalidArg([&] { list.GetHead(); }), 1);
    EXPECT_EQ(invalidArg([&] { list.RemoveTail(); }), 1);
    POSITION pos = nullptr;
    EXPECT_EQ(invalidArg([&] { list.GetNext(pos); }), 1);
}

TEST(ListTest, AddListAtHeadAndTailKeepsItsOrder)
{
    CPtrList a, b;
    int x = 1, y = 2, z = 3;
    a.AddTail(&z);
    b.AddTail(&x);
    b.AddTail(&y);
    a.AddHead(&b);
    a.AddTail(&b);
    std::vector<void*> got;
    for (POSITION pos = a.GetHeadPosition(); pos;)
        got.push_back(a.GetNext(pos));
    EXPECT_EQ(got, (std::vector<void*>{&x, &y, &z, &x, &y}));
}

TEST(ListTest, StringListArchiveIsCountThenStrings)
{
    CStringList list;
    list.AddTail("ab");
    list.AddTail("");
    const Bytes bytes = store([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{2, 0, 2, 'a', 'b', 0}));
    CStringList back;
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(contents(back), (V{"ab", ""}));
}

TEST(ArrayTest, GrowInsertRemove)
{
    CUIntArray a;
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(5), 0);
    EXPECT_EQ(a.Add(6), 1);
    a.SetAtGrow(4, 9);
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[2], 0u);
    EXPECT_EQ(a.GetAt(4), 9u);
    a.InsertAt(1, 7, 2);  // 5 7 7 6 0 0 9
    a.RemoveAt(4, 2);     // 5 7 7 6 9
    std::vector<UINT> got(a.GetData(), a.GetData() + a.GetSize());
    EXPECT_EQ(got, (std::vector<UINT>{5, 7, 7, 6, 9}));
    a.InsertAt(7, 1);  // past the end: grows to 8, element at 7
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_EQ(a[7], 1u);
    EXPECT_EQ(a[6], 0u);
    a.ElementAt(0) = 42;
    EXPECT_EQ(a.GetAt(0), 42u);
    a.SetSize(2);
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.GetUpperBound(), 1);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(ArrayTest, IndexOutOfRangeThrows)
{
    CStringArray a;
    a.Add("x");
    EXPECT_EQ(invalidArg([&] { a.GetAt(1); }), 1);
    EXPECT_EQ(invalidArg([&] { a.SetAt(-1, "y"); }), 1);
    EXPECT_EQ(invalidArg([&] { a.RemoveAt(0, 2); }), 1);
    EXPECT_EQ(invalidArg([&] { a.SetSize(-1); }), 1);
    EXPECT_EQ(invalidArg([&] { a.InsertAt(-1, "z"); }), 1);
    EXPECT_EQ(a.GetSize(), 1);
}

TEST(ArrayTest, AppendCopyAndInsertArray)
{
    CStringArray a, b;
    a.Add("1");
    b.Add("2");
    b.Add("3");
    EXPECT_EQ(a.Append(b), 1);
    EXPECT_EQ(a.Append(a), 3);  // appending itself doubles it
    EXPECT_EQ(a.GetSize(), 6);
    a.InsertAt(1, &b);
    EXPECT_EQ(a[1], "2");
    EXPECT_EQ(a[3], "2");
    b.Copy(a);
    EXPECT_EQ(b.GetSize(), 8);
    EXPECT_EQ(b[7], "3");
}

TEST(ArrayTest, StringArrayArchiveIsCountThenStrings)
{
    CStringArray a;
    a.Add("one");
    a.Add(CString(std::string(255, 'z')));
    const Bytes bytes = store([&](CArchive& ar) { a.Serialize(ar); });
    Bytes expected = {2, 0, 3, 'o', 'n', 'e', 0xFF, 0xFF, 0x00};
    expected.insert(expected.end(), 255, 'z');
    EXPECT_EQ(bytes, expected);

    CStringArray back;
    back.Add("old");
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back[0], "one");
    EXPECT_EQ(back[1].GetLength(), 255);
}

TEST(ArrayTest, StringArrayWithLargeCountUsesTheLongCountForm)
{
    CStringArray a;
    a.SetSize(0xFFFF);
    const Bytes bytes = store([&](CArchive& ar) { a.Serialize(ar); });
    ASSERT_EQ(bytes.size(), 6u + 0xFFFF);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    CStringArray back;
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.GetSize(), 0xFFFF);
}

TEST(ArrayTest, NumberArraysArchiveElementsLittleEndian)
{
    CDWordArray d;
    d.Add(0x01020304);
    CWordArray w;
    w.Add(0x0506);
    CByteArray b;
    b.Add(7);
    b.Add(8);
    const Bytes bytes = store([&](CArchive& ar) {
        d.Serialize(ar);
        w.Serialize(ar);
        b.Serialize(ar);
    });
    EXPECT_EQ(bytes, (Bytes{1, 0, 4, 3, 2, 1, 1, 0, 6, 5, 2, 0, 7, 8}));
    CDWordArray d2;
    CWordArray w2;
    CByteArray b2;
    load(bytes, [&](CArchive& ar) {
        d2.Serialize(ar);
        w2.Serialize(ar);
        b2.Serialize(ar);
    });
    EXPECT_EQ(d2[0], 0x01020304u);
    EXPECT_EQ(w2[0], 0x0506);
    EXPECT_EQ(b2.GetSize(), 2);
}

TEST(ArrayTest, CorruptCountEndsInEndOfFile)
{
    CStringArray a;
    EXPECT_EQ(archiveCause([&] { load({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a'}, [&](CArchive& ar) { a.Serialize(ar); }); }),
              CArchiveException::endOfFile);
}

TEST(ArrayTest, ObjectArrayHoldsPointers)
{
    CObArray a;
    CStringArray s1, s2;
    a.Add(&s1);
    a.Add(&s2);
    a.RemoveAt(0);
    EXPECT_EQ(a[0], &s2);
    CPtrArray p;
    int i = 0;
    p.Add(&i);
    EXPECT_EQ(p.GetAt(0), &i);
}

}  // namespace
