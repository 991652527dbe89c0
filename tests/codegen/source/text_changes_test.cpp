// Recording where an edit changed a text: each replacement of the edited
// text, in the coordinates of that moment, becomes a change of the text as
// read; replacements that touch or overlap become one change; the changes
// undone give the text as read.
#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Replacement {
    size_t begin, end;
    std::string with;
};

// The edited text rebuilt from the read text and the changes: the read
// text between them, the edited text in them.
std::string rebuilt(const std::string& read, const std::string& text, const std::vector<TextChange>& changes)
{
    std::string result;
    size_t read_at = 0;
    for (const TextChange& c : changes) {
        result += read.substr(read_at, c.readBegin - read_at);
        result += text.substr(c.newBegin, c.newEnd - c.newBegin);
        read_at = c.readEnd;
    }
    result += read.substr(read_at);
    return result;
}

// The text after the replacements, and the text rebuilt from the read text
// and the recorded changes.
std::pair<std::string, std::string> applied(const std::string& read, const std::vector<Replacement>& replacements,
                                            CTextChanges& changes)
{
    std::string text = read;
    for (const Replacement& r : replacements) {
        text.replace(r.begin, r.end - r.begin, r.with);
        changes.replaced(r.begin, r.end, r.with.size());
    }
    return {text, rebuilt(read, text, changes.changes())};
}

}  // namespace

TEST(TextChangesTest, ReplacementsBecomeChangesOfTheTextAsRead)
{
    const std::string read = "0123456789abcdefghij";
    struct Case {
        const char* what;
        std::vector<Replacement> replacements;
        std::vector<TextChange> changes;
    } cases[] = {
        {"one that grows", {{2, 4, "XXXXX"}}, {{2, 4, 2, 7}}},
        {"two in order, the second after the first grew", {{2, 4, "XXXXX"}, {10, 12, ""}},
         {{2, 4, 2, 7}, {7, 9, 10, 10}}},
        {"the second before the first: the first moves", {{10, 12, "Y"}, {2, 4, "XXXXX"}},
         {{2, 4, 2, 7}, {10, 12, 13, 14}}},
        {"an insertion touching a change joins it", {{2, 4, "XX"}, {4, 4, "+"}}, {{2, 4, 2, 5}}},
        {"one over two earlier changes and the text between", {{2, 3, "A"}, {6, 7, "BB"}, {1, 9, "C"}},
         {{1, 8, 1, 2}}},
        {"one inside an earlier change", {{2, 8, "XXXXXX"}, {3, 5, ""}}, {{2, 8, 2, 6}}},
    };
    for (const Case& c : cases) {
        CTextChanges changes;
        const auto [text, rebuilt] = applied(read, c.replacements, changes);
        EXPECT_EQ(rebuilt, text) << c.what << ": the read text between the changes is the new text's";
        EXPECT_EQ(::rebuilt(text, read, changes.undoing().changes()), read) << c.what << ": undone, the text as read";
        ASSERT_EQ(changes.changes().size(), c.changes.size()) << c.what;
        for (size_t i = 0; i < c.changes.size(); ++i) {
            const TextChange& got = changes.changes()[i];
            const TextChange& want = c.changes[i];
            EXPECT_EQ(got.readBegin, want.readBegin) << c.what << " #" << i;
            EXPECT_EQ(got.readEnd, want.readEnd) << c.what << " #" << i;
            EXPECT_EQ(got.newBegin, want.newBegin) << c.what << " #" << i;
            EXPECT_EQ(got.newEnd, want.newEnd) << c.what << " #" << i;
        }
    }
}

// Every occurrence replaced as CString::Replace replaces it (left to right,
// a replacement never searched again), each one recorded.
TEST(TextChangesTest, AReplacementOfEveryOccurrenceRecordsEachOne)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
    } cases[] = {
        {"a.b.c", ".", "::", 2},
        {"aaaa", "aa", "b", 2},
        {"abc", "b", "bb", 1},
        {"abcabc", "abc", "", 2},
        {"abc", "x", "y", 0},
        {"abc", "", "y", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CTextChanges changes;
        EXPECT_EQ(replaceAll(text, c.from, c.to, &changes), c.count) << c.text << " " << c.from;
        CString expected = c.text;
        expected.Replace(c.from, c.to);
        EXPECT_EQ(text, expected.str()) << c.text << " " << c.from;
        EXPECT_EQ(rebuilt(c.text, text, changes.changes()), text) << c.text << " " << c.from;
        EXPECT_EQ(changes.changes().empty(), c.count == 0) << c.text << " " << c.from;
    }
}
