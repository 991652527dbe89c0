// Release numbers: read with care from whatever a server sends, and compared
// number by number (a dot-less integer ranks "7.0.1" below "6.6.2.3").
#include "app/version_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(VersionNumber, ReadsOnlyAReleaseNumberFromTheText)
{
    struct Case {
        std::string text;
        bool valid;
        const char* shown;
        std::vector<int> parts;
    } cases[] = {
        {"6.6.2.4", true, "6.6.2.4", {6, 6, 2, 4}},
        {"6.6.2.3A", true, "6.6.2.3A", {6, 6, 2, 3}},
        {"  7.0.1\r\n", true, "7.0.1", {7, 0, 1}},
        {"\xEF\xBB\xBF" "6.6.10.0\n", true, "6.6.10.0", {6, 6, 10, 0}},
        {"7\nsomething else on the next line", true, "7", {7}},
        {"6.6.2.3beta", true, "6.6.2.3beta", {6, 6, 2, 3}},
        {"1.2.3.4.5.6.7.8", true, "1.2.3.4.5.6.7.8", {1, 2, 3, 4, 5, 6, 7, 8}},
        // Anything else is no release number.
        {"", false, "", {}},
        {"   \r\n", false, "", {}},
        {"<html><body>Not Found</body></html>", false, "", {}},
        {"v6.6.2.4", false, "", {}},
        {"6..2", false, "", {}},
        {"6.6.", false, "", {}},
        {".6", false, "", {}},
        {"6.6 2", false, "", {}},
        {"6.6-2", false, "", {}},
        {"6A.2", false, "", {}},
        {"1.2.3.4.5.6.7.8.9", false, "", {}},
        {"1234567890.1", false, "", {}},
        {"6.6.2.3ABCDEFGHI", false, "", {}},
        {std::string("6.6\0.2", 6), false, "", {}},
    };
    for (const Case& c : cases) {
        CVersionNumber v;
        v.m_strText = "before";
        EXPECT_EQ(CVersionNumber::parse(CString(c.text), v), c.valid) << "'" << c.text << "'";
        if (c.valid) {
            EXPECT_EQ(v.m_strText, c.shown) << c.text;
            EXPECT_EQ(v.m_Parts, c.parts) << c.text;
        } else {
            EXPECT_EQ(v.m_strText, "before") << "unchanged: '" << c.text << "'";
        }
    }
}

TEST(VersionNumber, ComparesNumberByNumber)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"7.0.1", "6.6.2.3", 1},         // dot-less: 701 < 6623
        {"6.6.10.0", "6.6.2.3A", 1},
        {"6.6.2.4", "6.6.2.3A", 1},
        {"6.6.2.3", "6.6.2.3A", 0},      // letters do not count
        {"6.6.2", "6.6.2.0", 0},         // missing numbers are 0
        {"6.6.2.2", "6.6.2.3A", -1},
        {"6.5.99.99", "6.6.0.0", -1},
        {"10", "9.9.9.9", 1},
        {"6.6.24", "6.6.2.4", 1},        // dot-less both read 6624
    };
    for (const Case& c : cases) {
        CVersionNumber a, b;
        ASSERT_TRUE(CVersionNumber::parse(c.a, a));
        ASSERT_TRUE(CVersionNumber::parse(c.b, b));
        EXPECT_EQ(a.compare(b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(b.compare(a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(VersionNumber, TheSilenceKeyIsTheDigitsWithoutDots)
{
    struct Case {
        const char* text;
        int key;
    } cases[] = {{"6.6.2.4", 6624}, {"6.6.2.3A", 6623}, {"7.0.1", 701}, {"6.6.10.0", 66100},
                 {"999999999.999999999", INT_MAX}};
    for (const Case& c : cases) {
        CVersionNumber v;
        ASSERT_TRUE(CVersionNumber::parse(c.text, v));
        EXPECT_EQ(v.silenceKey(), c.key) << c.text;
    }
}

}  // namespace
