#include "platform/file_stdio.h"

#include "file_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velkari::test;

TEST(StdioFile, TextModeWritesCrLfAndBinaryModeWritesBytes)
{
    struct Case {
        UINT type;
        const char* text;
        std::string bytes;
    } cases[] = {
        {CFile::typeText, "one\ntwo\n", "one\r\ntwo\r\n"},
        {0, "\n\n", "\r\n\r\n"},  // text mode is the default
        {CFile::typeText, "already\r\nthere", "already\r\nthere"},
        {CFile::typeText, "no line end", "no line end"},
        {CFile::typeBinary, "one\ntwo\n", "one\ntwo\n"},
    };
    for (const Case& c : cases) {
        {
            CStdioFile file("out.txt", CFile::modeCreate | CFile::modeWrite | c.type);
            file.WriteString(c.text);
            file.Close();
        }
        EXPECT_EQ(readBytes("out.txt"), c.bytes) << c.text;
    }
}

TEST(StdioFile, ReadsLinesEndedByLfOrCrLf)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\nthree", {"one", "two", "three"}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
        {"cr\ralone\n", {"cr\ralone"}},
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", c.bytes);
        CStdioFile file("in.txt", CFile::modeRead | CFile::typeText);
        std::vector<std::string> lines;
        CString line;
        while (file.ReadString(line))
            lines.push_back(line.str());
        EXPECT_EQ(lines, c.lines) << c.bytes;
        EXPECT_FALSE(file.ReadString(line));
        EXPECT_TRUE(line.IsEmpty());
    }
}

TEST(StdioFile, BufferReadKeepsTheLineFeedAndSplitsLongLines)
{
    writeBytes("in.txt", "ab\r\ncdefgh\n");
    CStdioFile file("in.txt", CFile::modeRead);
    char buffer[5];
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "ab\n");
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "cdef") << "at most size - 1 characters";
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "gh\n");
    EXPECT_EQ(file.ReadString(buffer, sizeof buffer), nullptr);
}

TEST(StdioFile, TextRoundTripThroughReplace)
{
    writeBytes("zuvovu.log", "old\r\n");
    {
        CStdioFile file("zuvovu.log", CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (const char* line : {"48000", "", "Speakers (High Definition)"}) {
            file.WriteString(line);
            file.WriteString("\n");
        }
    }
    EXPECT_EQ(readBytes("zuvovu.log"), "48000\r\n\r\nSpeakers (High Definition)\r\n");
    CStdioFile file("zuvovu.log", CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    while (file.ReadString(line))
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"48000", "", "Speakers (High Definition)"}));
}
