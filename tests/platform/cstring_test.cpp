#include "platform/cstring.h"

#include <gtest/gtest.h>

TEST(CStringTest, FindMidLeftRightFollowMfcIndexRules)
{
    CString s("abc;def");
    EXPECT_EQ(s.Find(';'), 3);
    EXPECT_EQ(s.Find("def"), 4);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('a', 1), -1);
    EXPECT_EQ(s.ReverseFind('d'), 4);
    EXPECT_EQ(s.Mid(4), "def");
    EXPECT_EQ(s.Mid(2, 100), "c;def");
    EXPECT_EQ(s.Mid(100), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(3), "abc");
    EXPECT_EQ(s.Right(3), "def");
    EXPECT_EQ(s.Right(50), "abc;def");
}

TEST(CStringTest, EditingOperations)
{
    CString s("  a-b-c  ");
    s.Trim();
    EXPECT_EQ(s, "a-b-c");
    EXPECT_EQ(s.Replace("-", "::"), 2);
    EXPECT_EQ(s, "a::b::c");
    EXPECT_EQ(s.Remove(':'), 4);
    EXPECT_EQ(s, "abc");
    s.Insert(1, "XY");
    EXPECT_EQ(s, "aXYbc");
    s.Delete(1, 2);
    EXPECT_EQ(s, "abc");
    s.MakeUpper();
    EXPECT_EQ(s, "ABC");
    EXPECT_EQ(s.CompareNoCase("abc"), 0);
    CString t("xxhixx");
    t.Trim('x');
    EXPECT_EQ(t, "hi");
}

TEST(CStringTest, FormatPassesCStringArgumentsAsText)
{
    CString name("Velkari");
    CString s;
    s.Format("%s %d %.2f", name, 6, 1.5);
    EXPECT_EQ(s, "Velkari 6 1.50");
    s.AppendFormat("-%s", name);
    EXPECT_EQ(s, "Velkari 6 1.50-Velkari");
}

TEST(CStringTest, TokenizeSkipsEmptyTokens)
{
    CString s(";a;;b;");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(";", pos), "a");
    EXPECT_EQ(s.Tokenize(";", pos), "b");
    EXPECT_EQ(s.Tokenize(";", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CStringTest, BufferAccessWritesThrough)
{
    CString s;
    char* buf = s.GetBuffer(16);
    std::snprintf(buf, 16, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s, "hello");
}
