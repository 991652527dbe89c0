// Names and texts from projects on their way into C++ source.
#include "codegen/source/cpp_text.h"

#include <gtest/gtest.h>

TEST(CppTextTest, IdentifiersAreCheckedByTheLanguagesRules)
{
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"m_fGain", true}, {"_x", true}, {"x1", true}, {"X_9_y", true},
        {"", false}, {"1x", false}, {"m f", false}, {"m-f", false}, {"a.b", false}, {"a;b", false},
        {"a\"b", false}, {"x\n", false}, {"int", false}, {"class", false}, {"delete", false},
        {"NULL", false}, {"TRUE", false}, {"m_fGain*/", false}, {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCppIdentifier(c.name), c.ok) << c.name;
}

TEST(CppTextTest, EnumeratorListsHoldIdentifiersOnly)
{
    struct Case {
        const char* list;
        bool ok;
    } cases[] = {
        {"", true}, {"LOW,HIGH", true}, {"LOW, HIGH", true}, {" A ,B ", true}, {"ONE", true},
        {"LOW,,HIGH", false}, {"LOW,", false}, {",LOW", false}, {"A=1,B", false}, {"A};int x;enum{B", false},
        {"Low Pass,High Pass", false}, {"A\n,B", false}, {"int,B", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCppEnumeratorList(c.list), c.ok) << c.list;
}

TEST(CppTextTest, LiteralsEscapeWhatCouldEndThem)
{
    struct Case {
        const char* text;
        const char* literal;
    } cases[] = {
        {"Gain", "\"Gain\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path\\", "\"C:\\\\path\\\\\""},
        {"two\nlines\r\n", "\"two\\nlines\\r\\n\""},
        {"tab\there", "\"tab\\there\""},
        {"bell\a", "\"bell\\007\""},
        {"\x01" "2", "\"\\0012\""},
        {"what?\?=", "\"what?\\?=\""},
        {"**--0xEDA5--**", "\"*\\052--0xEDA5--*\\052\""},
        {"a */ b", "\"a */ b\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cppStringLiteral(c.text), c.literal) << c.text;
}

TEST(CppTextTest, CommentTextCannotEndTheComment)
{
    struct Case {
        const char* text;
        const char* safe;
    } cases[] = {
        {"B1", "B1"},
        {"end */ here", "end * / here"},
        {"**/", "* * /"},
        {"line\nbreak\r\n", "line break  "},
        {"**--0xFFDD--**", "* *--0xFFDD--* *"},
        {"/* nested", "/ * nested"},
        {"*/*", "* / *"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cppCommentText(c.text), c.safe) << c.text;
}
