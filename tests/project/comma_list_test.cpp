// Comma-separated name lists: tokens by zero-based index, item counts and
// items; the identifier clean-up, the clean-up of a typed list, and the
// searches of the existing lists (identical, or sharing an item).
#include "project/comma_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(CommaLists, TokensAndItems)
{
    struct Case {
        const char* list;
        int index;
        const char* token;  // nullptr: no token
    };
    const Case cases[] = {{"A,B,C", 0, "A"}, {"A,B,C", 2, "C"}, {"A,B,C", 3, nullptr}, {"", 0, ""},
                          {"", 1, nullptr},  {"A, B", 1, " B"}, {"A,,B", 1, ""},     {"A,B,", 2, ""},
                          {"A,B", -1, nullptr}};
    for (const Case& c : cases) {
        const auto token = getCommaToken(c.list, c.index);
        ASSERT_EQ(token.has_value(), c.token != nullptr) << c.list << " " << c.index;
        if (token) {
            EXPECT_STREQ(token->GetString(), c.token) << c.list << " " << c.index;
        }
    }
    const std::pair<const char*, int> counts[] = {{"", 0}, {"   ", 0}, {"a", 1}, {"a,b,", 3}, {"a,,b", 3}, {" a,b ", 2}};
    for (const auto& [list, n] : counts)
        EXPECT_EQ(countCommaListItems(list), n) << "[" << list << "]";
}

namespace {

TEST(EnumLists, ItemsAreCountedAndPickedUntrimmed)
{
    struct Item {
        const char* list;
        int n;
        const char* item;
    };
    const Item items[] = {{"a,b,c", 0, ""}, {"a,b,c", 1, "a"}, {"a,b,c", 3, "c"}, {"a,b,c", 4, ""},
                          {"a,b,", 3, ""},  {"a,,b", 2, ""},   {"a,,b", 3, "b"},  {" a,b", 1, " a"},
                          {"a,b,c", -1, ""}, {"", 1, ""}};
    for (const Item& c : items)
        EXPECT_EQ(getCommaListItem(c.list, c.n), CString(c.item)) << "[" << c.list << "] item " << c.n;
}

TEST(EnumLists, TheIdentifierCleanUpRemovesItsThirtyOneCharactersOnly)
{
    struct Case {
        const char* name;
        bool invalid;
        const char* stripped;
    };
    const Case cases[] = {
        {"m_fGain", false, "m_fGain"}, {"m_f Gain", true, "m_fGain"},  {"gain-db", true, "gaindb"},
        {"a=b", false, "a=b"},         {"", false, ""},                {"m_f\tGain", true, "m_fGain"},
        {"x~y", false, "x~y"},         {"gr\xC3\xBCn", false, "gr\xC3\xBCn"}, {"2nd", false, "2nd"},
        {"&/\\|:*?<>!@#$%^()+-{}[]'\";.,` \tok", true, "ok"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasInvalidIdentifierChars(c.name), c.invalid) << "[" << c.name << "]";
        CString text = c.name;
        stripIdentifierChars(text);
        EXPECT_EQ(text, CString(c.stripped)) << "[" << c.name << "]";
    }
    // Each of the 31 on its own.
    for (char ch : std::string("&/\\|:*?<>!@#$%^()+-{}[]'\";.,` \t"))
        EXPECT_TRUE(hasInvalidIdentifierChars(CString(ch))) << "'" << ch << "'";
}

TEST(EnumLists, TypedListsAreCleaned)
{
    struct Case {
        const char* typed;
        const char* trailingRemoved;
        const char* leadingRemoved;
        const char* normalized;
    };
    const Case cases[] = {
        {"a,b,,", "a,b,", "a,b,,", "a,b,"},
        {",a", ",a", "a", "a"},
        {" SEL1 , SEL2 ,", " SEL1 , SEL2 ", " SEL1 , SEL2 ,", "SEL1,SEL2"},
        {",,a", ",,a", ",a", ",a"},
        {"\tLOW,HIGH\r\n", "\tLOW,HIGH\r\n", "\tLOW,HIGH\r\n", "LOW,HIGH"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        CString trailing = c.typed;
        removeTrailingComma(trailing);
        EXPECT_EQ(trailing, CString(c.trailingRemoved)) << "[" << c.typed << "]";
        CString leading = c.typed;
        removeLeadingComma(leading);
        EXPECT_EQ(leading, CString(c.leadingRemoved)) << "[" << c.typed << "]";
        EXPECT_EQ(normalizeEnumList(c.typed), CString(c.normalized)) << "[" << c.typed << "]";
    }
}

TEST(EnumLists, ExistingListsAreFoundWhenIdenticalOrSharingAnItem)
{
    CStringArray lines;
    lines.Add("A,B");
    lines.Add("C,D");
    lines.Add("X,B");
    struct Case {
        const char* list;
        int identical;
        const char* shared;  // nullptr: none
        int skip = -1;
    };
    const Case cases[] = {
        {"A,B", 0, nullptr},        // an existing list taken unchanged alters nothing
        {"A,X", -1, "A,B"},         {"D,E", -1, "C,D"},
        {"Y,B", -1, "A,B"},         // the first line in order
        {"Y,B", -1, "X,B", 0},      // ... unless it is passed over
        {"X,Y", -1, "X,B"},         {"P,Q", -1, nullptr},
        {"a,b", -1, nullptr},       // case counts
        {"C,D", 1, nullptr, 1},     {"A,B,C", -1, "A,B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findEnumListLine(c.list, lines), c.identical) << c.list;
        CString shared = "stale";
        EXPECT_EQ(findSharedEnumListLine(c.list, shared, lines, c.skip), c.shared != nullptr) << c.list;
        EXPECT_EQ(shared, CString(c.shared ? c.shared : "")) << c.list;
    }
}

TEST(EnumLists, TheLimitsComeFromTheNumberOfItems)
{
    EXPECT_EQ(enumListHighLimit("a,b,c"), 2.0f);
    EXPECT_EQ(enumListHighLimit("SWITCH_OFF,SWITCH_ON"), 1.0f);
    EXPECT_EQ(enumListHighLimit("a,b,c,d,e,f,g,h,i,j"), 9.0f);
}

}  // namespace
