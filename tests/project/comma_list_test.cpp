// Comma-separated name lists: tokens by zero-based index, item counts.
#include "project/comma_list.h"

#include <gtest/gtest.h>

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
