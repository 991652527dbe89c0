// Whole text files: reading with retries, writing without growing files,
// and the existence test.
#include "codegen/source/text_file.h"

#include "codegen/source/marker_text.h"

#include "codegen_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace codegen_test;

namespace {

ino_t inodeOf(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(TextFileTest, ReadsEveryLineWithOneLineFeed)
{
    const fs::path folder = testFolder("read");
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"a\r\nb", "a\nb\n"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb\n", "a\nb\n"},
        {"a\r\n\r\n\r\nb", "a\n\n\nb\n"},
        {"", ""},
        {"\r\n", "\n"},
        {"lone\rreturn\r\n", "lone\rreturn\n"},
    };
    for (const Case& c : cases) {
        writeBytes(folder / "f.txt", c.bytes);
        CString text = "old";
        EXPECT_TRUE(readTextFile((folder / "f.txt").c_str(), text, false, 0));
        EXPECT_EQ(text, c.text) << c.bytes;
    }
}

TEST(TextFileTest, MissingFileReadsEmptyAndIsNotCreated)
{
    const fs::path missing = testFolder("missing") / "none.txt";
    CString text = "old";
    EXPECT_TRUE(readTextFile(missing.c_str(), text, true, 5));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(fs::exists(missing));
}

TEST(TextFileTest, UnreadableFileIsTriedAgainThenFails)
{
    // A folder where a file is expected: it exists but cannot be opened as
    // a file, whoever runs the test.
    const fs::path folder = testFolder("locked") / "Locked.h";
    fs::create_directories(folder);
    std::vector<int> pauses;
    ScopedTextFileRetryPause pause([&](int ms) { pauses.push_back(ms); });

    CString text = "old";
    EXPECT_FALSE(readTextFile(folder.c_str(), text, true, 20));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(pauses, std::vector<int>(20, 2500));

    pauses.clear();
    EXPECT_FALSE(readTextFile(folder.c_str(), text, false, 20));
    EXPECT_TRUE(pauses.empty()) << "without retry a failed open fails at once";
}

TEST(TextFileTest, WritesLineEndsAsCarriageReturnLineFeedWithoutAddingOne)
{
    const fs::path file = testFolder("write") / "out.txt";
    EXPECT_TRUE(writeTextFile(file.c_str(), "a\nb\n\nc\n"));
    EXPECT_EQ(readBytes(file), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_TRUE(writeTextFile(file.c_str(), "already\r\nthere\n"));
    EXPECT_EQ(readBytes(file), "already\r\nthere\r\n");
    EXPECT_TRUE(writeTextFile(file.c_str(), ""));
    EXPECT_EQ(readBytes(file), "");
}

TEST(TextFileTest, ReadingAndWritingBackChangesNoByte)
{
    const fs::path file = testFolder("roundtrip") / "round.cpp";
    const std::string bytes = "// head\r\n\r\nint x;\r\n\t// tail\r\n";
    writeBytes(file, bytes);
    const ino_t before = inodeOf(file);
    for (int i = 0; i < 3; ++i) {
        CString text;
        ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
        ASSERT_TRUE(writeTextFile(file.c_str(), text));
    }
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_EQ(inodeOf(file), before) << "a write that changes nothing leaves the file alone";

    // A file with bare line feeds and no last line end takes the disk form
    // once, and then stays as it is; asked to keep its line ends, it keeps
    // every byte, the missing last line end included.
    writeBytes(file, "a\nb");
    CString text;
    ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
    ASSERT_TRUE(writeTextFile(file.c_str(), text));
    EXPECT_EQ(readBytes(file), "a\r\nb\r\n");
    ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
    ASSERT_TRUE(writeTextFile(file.c_str(), text));
    EXPECT_EQ(readBytes(file), "a\r\nb\r\n");
    writeBytes(file, "a\nb");
    ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
    ASSERT_TRUE(writeTextFile(file.c_str(), text, nullptr, TextLineEnds::asTheFileHas));
    EXPECT_EQ(readBytes(file), "a\nb");
    ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
    ASSERT_TRUE(writeTextFile(file.c_str(), text, nullptr, TextLineEnds::asTheFileHas));
    EXPECT_EQ(readBytes(file), "a\nb");
}

TEST(TextFileTest, ARewriteKeepsTheLineEndsTheFileHas)
{
    const fs::path folder = testFolder("lineends");
    struct Case {
        const char* what;
        const char* before;  // nullptr: no file yet
        const char* text;
        const char* after;
    } cases[] = {
        {"new file", nullptr, "a\nb\n", "a\r\nb\r\n"},
        {"empty file", "", "a\nb\n", "a\r\nb\r\n"},
        {"one line without an end", "x", "a\nb\n", "a\r\nb\r\n"},
        {"CR LF file", "x\r\ny\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"LF file", "x\ny\n", "a\nb\n\nc\n", "a\nb\n\nc\n"},
        {"LF file starting with an empty line", "\nx\n", "a\nb\n", "a\nb\n"},
        // New lines end as most lines of the file do; as its first line
        // between as many of each.
        {"mixed file, first line LF", "x\ny\r\n", "a\nb\n", "a\nb\n"},
        {"mixed file, first line CR LF", "x\r\ny\n", "a\nb\n", "a\r\nb\r\n"},
        {"mostly CR LF, first line LF", "x\ny\r\nz\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"mostly LF, first line CR LF", "x\r\ny\nz\n", "a\nb\n", "a\nb\n"},
        {"mostly CR LF, some with a CR before", "x\ny\r\r\nz\r\n", "a\nb\n", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / "f.cpp";
        fs::remove(file);
        if (c.before)
            writeBytes(file, c.before);
        ASSERT_TRUE(writeTextFile(file.c_str(), c.text, nullptr, TextLineEnds::asTheFileHas)) << c.what;
        EXPECT_EQ(readBytes(file), c.after) << c.what;
        // The program's own files are always CR LF.
        if (c.before)
            writeBytes(file, c.before);
        ASSERT_TRUE(writeTextFile(file.c_str(), c.text)) << c.what;
        std::string crlf;
        for (const char* q = c.text; *q; ++q)
            crlf += *q == '\n' ? std::string("\r\n") : std::string(1, *q);
        EXPECT_EQ(readBytes(file), crlf) << c.what;
    }
}

TEST(TextFileTest, ARewriteKeepsTheBytesOfEveryLineItDoesNotChange)
{
    const fs::path file = testFolder("keptlines") / "f.cpp";
    struct Case {
        const char* what;
        const char* before;
        const char* text;  // as the reader gives the file, edited
        const char* after;
    } cases[] = {
        {"a carriage return before CR LF", "#pragma once\r\r\nint a;\r\n", "#pragma once\r\nint b;\n",
         "#pragma once\r\r\nint b;\r\n"},
        {"bare line feeds among CR LF", "a\r\nb\nc\r\nd\n", "a\nb\nnew\nc\nd\n", "a\r\nb\nnew\r\nc\r\nd\n"},
        {"CR LF among bare line feeds", "a\nb\r\nc\n", "a\nb\nc\nnew\n", "a\nb\r\nc\nnew\n"},
        {"two regions between lines that repeat", "}\n\r\n{\r\nold1\n}\r\n\n{\nold2\r\n}\n\r\n",
         "}\n\n{\nnew1\nnew1b\n}\n\n{\nfresh\n}\n\n", "}\n\r\n{\r\nnew1\nnew1b\n}\r\n\n{\nfresh\n}\n\r\n"},
        {"a changed line keeps the end of the line it replaces", "a\r\nold [end]\r\r\nb\n",
         "a\nnew [end]\r\nb\n", "a\r\nnew [end]\r\r\nb\n"},
        {"no last line end, the line changed at its start", "a\nold end", "a\nnew end\n", "a\nnew end"},
        {"no last line end, lines added after it", "a\r\nb", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"a new line ending in a carriage return in an LF file", "a\nb\n", "a\nx\r\nb\n", "a\nx\r\r\nb\n"},
        // Between rewritten parts, a stretch whose every line repeats there:
        // no line of it is unique, and each keeps its own bytes all the same.
        {"lines that all repeat between rewritten parts", "{\nA1\n}\r\n{\nB1\n}\r\n{\nC1\n}\n",
         "{\nA2\n}\n{\nB2\n}\n{\nC2\n}\n", "{\nA2\n}\r\n{\nB2\n}\r\n{\nC2\n}\n"},
        {"the user's lines between two regions whose marker lines are rewritten",
         "f()\n{\n// <S>\n// <E>\n}\r\n\n}\n\n/* <S2> old\n<E2>\n*/\n",
         "f()\n{\n// <S>\n\nnew\n\t// <E>\n}\n\n}\n\n/* <S2>\n\nrow\n\t<E2>\n*/\n",
         "f()\n{\n// <S>\n\nnew\n\t// <E>\n}\r\n\n}\n\n/* <S2>\n\nrow\n\t<E2>\n*/\n"},
        {"the user's lines between regions, their lines also in the rewritten parts",
         "f\n// <S>\n// <E>\n}\r\n\n/* <T> old\n}\nx\n\n}\ny\n\n<U>\nend\n",
         "f\n// <S>\n\na\n\nb\n\nc\n\t// <E>\n}\n\n/* <T>\nrow\n\t<U>\nend\n",
         "f\n// <S>\n\na\n\nb\n\nc\n\t// <E>\n}\r\n\n/* <T>\nrow\n\t<U>\nend\n"},
    };
    for (const Case& c : cases) {
        writeBytes(file, c.before);
        ASSERT_TRUE(writeTextFile(file.c_str(), c.text, nullptr, TextLineEnds::asTheFileHas)) << c.what;
        EXPECT_EQ(readBytes(file), c.after) << c.what;
        CString text;
        ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
        EXPECT_EQ(text, c.text) << c.what << ": it reads back as written";
    }
}

// Two regions spliced into an LF file: the user's CR LF line between them
// keeps its bytes though a line of the first region's new text stands, alike,
// in the second region's old text (a comparison of the lines alone would pair
// the two and leave the user's line to the rewritten part), and so does the
// CR LF of a line whose start the splice rewrote (the end marker's, with the
// user's text after it). Changes that do not fit the file (it is not the text
// they were made on) are not used.
TEST(TextFileTest, TheLinesAnEditKeptBetweenItsChangesKeepTheirBytes)
{
    const fs::path file = testFolder("keptchanges") / "f.cpp";
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"a line between the regions", "f()\n{\n// <S>\n// <E>\n}\r\n\n}\n\n/* <T> old\nX\n<U>\n*/\n",
         "f()\n{\n// <S>\n\nX\n\t// <E>\n}\r\n\n}\n\n/* <T>\n\nrow\n\t<U>\n*/\n"},
        {"the end marker's line, the next one the start marker's", "f()\n// <S>\nold\n// <E> mine}\r\n<T> cut\nX\n<U>\n",
         "f()\n// <S>\n\nX\n\t// <E> mine}\r\n<T>\n\nrow\n\t<U>\n"},
    };
    for (const Case& c : cases) {
        CString read;
        writeBytes(file, c.before);
        ASSERT_TRUE(readTextFile(file.c_str(), read, false, 0));
        CTextChanges changes;
        CString text = read;
        ASSERT_TRUE(spliceMarkedRegion(text, "<S>", "<E>", "X", "\t// ", &changes)) << c.what;
        ASSERT_TRUE(spliceMarkedRegion(text, "<T>", "<U>", "row", "\t", &changes)) << c.what;
        ASSERT_TRUE(writeTextFile(file.c_str(), text, nullptr, TextLineEnds::asTheFileHas, &changes.changes()));
        EXPECT_EQ(readBytes(file), c.after) << c.what;

        // The file changed after it was read: the changes are not used, the
        // text is written all the same.
        writeBytes(file, "g()\n" + std::string(c.before));
        ASSERT_TRUE(writeTextFile(file.c_str(), text, nullptr, TextLineEnds::asTheFileHas, &changes.changes()));
        CString back;
        ASSERT_TRUE(readTextFile(file.c_str(), back, false, 0));
        EXPECT_EQ(back, text) << c.what;
    }
}

// A file whose last line has no line end, edited where that line stands:
// the write gives the edited text, read back as it was written. A last line
// that still holds something keeps having no line end; one that the edit
// emptied gets the file's line end, without which it would be no line.
TEST(TextFileTest, AnEditOfTheLastLineWithoutALineEndReadsBackAsEdited)
{
    const fs::path file = testFolder("lastline") / "f.cpp";
    struct Case {
        const char* what;
        const char* before;
        size_t begin, end;  // the stretch of the text as read that the edit replaced
        const char* by;
        const char* after;
    } cases[] = {
        {"the last line emptied", "abc\nlast", 4, 8, "", "abc\n\n"},
        {"the last line emptied, CR LF file", "abc\r\nlast", 4, 8, "", "abc\r\n\r\n"},
        {"the only line emptied", "last", 0, 4, "", "\r\n"},
        {"everything emptied but the last line feed", "abc\nlast", 0, 8, "", "\n"},
        {"the last line rewritten", "abc\nlast", 4, 8, "next", "abc\nnext"},
        {"the last line taken out with its line feed", "abc\nlast", 4, 9, "", "abc\n"},
        {"a line put after the last line", "abc\nlast", 9, 9, "more\n", "abc\nlast\nmore\n"},
    };
    for (const Case& c : cases) {
        writeBytes(file, c.before);
        CString text;
        ASSERT_TRUE(readTextFile(file.c_str(), text, false, 0));
        const std::string by = c.by;
        text.str().replace(c.begin, c.end - c.begin, by);
        CTextChanges changes;
        changes.replaced(c.begin, c.end, by.size());
        ASSERT_TRUE(writeTextFile(file.c_str(), text, nullptr, TextLineEnds::asTheFileHas, &changes.changes()))
            << c.what;
        EXPECT_EQ(readBytes(file), c.after) << c.what;
        CString back;
        ASSERT_TRUE(readTextFile(file.c_str(), back, false, 0));
        EXPECT_EQ(back, text) << c.what << ": it reads back as written";
    }
}

TEST(TextFileTest, FailedWriteLeavesTheOldFileAndSaysWhy)
{
    const fs::path folder = testFolder("failwrite");
    CString reason;
    EXPECT_FALSE(writeTextFile((folder / "no folder" / "x.txt").c_str(), "text\n", &reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_FALSE(fs::exists(folder / "no folder"));

    // A name so long that the temporary file beside it cannot be made.
    const fs::path longName = folder / (std::string(250, 'n') + ".h");
    writeBytes(longName, "old\r\n");
    reason.Empty();
    EXPECT_FALSE(writeTextFile(longName.c_str(), "new\n", &reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_EQ(readBytes(longName), "old\r\n");
}

TEST(TextFileTest, ExistenceOfFilesFoldersAndPatterns)
{
    const fs::path folder = testFolder("exists");
    writeBytes(folder / "Plug.h", "x");
    EXPECT_TRUE(fileExists((folder / "Plug.h").c_str()));
    EXPECT_FALSE(fileExists((folder / "plug.h").c_str())) << "names differ by case";
    EXPECT_TRUE(fileExists(folder.c_str()));
    EXPECT_TRUE(fileExists((folder / "*.h").c_str()));
    EXPECT_FALSE(fileExists((folder / "*.cpp").c_str()));
    EXPECT_FALSE(fileExists((folder / "none").c_str()));
    EXPECT_FALSE(fileExists(""));
}
