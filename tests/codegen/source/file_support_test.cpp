// The shared file and text helpers: path parts, folder copy, the verify
// checks, reading with retry.
#include "codegen/source/file_support.h"

#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const char* name)
{
    fs::path dir = fs::temp_directory_path() / ("velkari_file_support_" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(FileSupport, PopFirstLine)
{
    struct Case { const char* text; const char* line; const char* rest; };
    const Case cases[] = {
        {"one\ntwo\n", "one", "two\n"},
        {"  padded line \t\nnext", "padded line", "next"},
        {"\nafter empty", "", "after empty"},
        {"single line", "", "single line"},
        {"", "", ""},
        {"last\n", "last", ""},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(CString(c.line), popFirstLine(text)) << c.text;
        EXPECT_EQ(CString(c.rest), text) << c.text;
    }
}

TEST(FileSupport, HasIncludeLineCountsFromPositionOne)
{
    struct Case { const char* text; bool found; };
    const Case cases[] = {
        {"#include \"plugin.h\"\n", false},
        {"\n#include \"plugin.h\"\n", true},
        {"#include \"plugin.h\"\n#include \"plugin.h\"\n", true},
        {"// x\n#include <plugin.h>\n", false},
        {"// x\n#include  \"plugin.h\"\n", false},
        {"// x\n#include \"plugin.hpp\"\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, hasIncludeLine(c.text, "plugin.h")) << c.text;
}

TEST(FileSupport, PackBytesToUInt32)
{
    struct Case { int a, b, c, d; std::uint32_t word; };
    const Case cases[] = {
        {0x12, 0x34, 0xF0, 0x56, 0x1234F056u},
        {0, 0, 0, 0, 0u},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFFFFu},
        {-1, 0, 0, 0x80, 0xFF000080u},
        {static_cast<signed char>(0xF0), 1, 2, 3, 0xF0010203u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.word, packBytesToUInt32(c.a, c.b, c.c, c.d));
}

TEST(FileSupport, FileNamePartAndPaths)
{
    EXPECT_EQ(CString("a.txt"), getFileNamePart("/x/y/a.txt"));
    EXPECT_EQ(CString("a.txt"), getFileNamePart("C:\\x\\a.txt"));
    EXPECT_EQ(CString("a.txt"), getFileNamePart("a.txt"));
    CString module = getModulePath();
    EXPECT_TRUE(fs::exists(module.str()));
    EXPECT_EQ(CString("codegen_tests"), getFileNamePart(module));
    EXPECT_TRUE(getStockObjectsFolder().str().ends_with("/StockObjects"));
}

TEST(FileSupport, CopyFolderRecursiveOnATemporaryTree)
{
    fs::path src = freshFolder("src");
    fs::path dst = freshFolder("dst");
    fs::create_directories(src / "sub" / "deeper");
    writeFile(src / "top.txt", "top");
    writeFile(src / "sub" / "mid.txt", "mid");
    writeFile(src / "sub" / "deeper" / "low.txt", "low");
    // The destination exists already with an older file and one of its own.
    fs::create_directories(dst / "sub");
    writeFile(dst / "top.txt", "old");
    writeFile(dst / "sub" / "keep.txt", "keep");

    ASSERT_TRUE(copyFolderRecursive(src.string(), dst.string()));
    EXPECT_EQ("top", readFile(dst / "top.txt"));
    EXPECT_EQ("mid", readFile(dst / "sub" / "mid.txt"));
    EXPECT_EQ("low", readFile(dst / "sub" / "deeper" / "low.txt"));
    EXPECT_EQ("keep", readFile(dst / "sub" / "keep.txt"));

    // A long destination path (far beyond 128 characters).
    fs::path longDst = dst / std::string(100, 'l') / std::string(100, 'm');
    fs::create_directories(longDst);
    ASSERT_TRUE(copyFolderRecursive(src.string(), longDst.string()));
    EXPECT_EQ("low", readFile(longDst / "sub" / "deeper" / "low.txt"));

    // A folder that cannot be created: a file stands in its way.
    fs::path blocked = freshFolder("blocked");
    writeFile(blocked / "sub", "file");
    EXPECT_FALSE(copyFolderRecursive(src.string(), blocked.string()));
    EXPECT_FALSE(copyFolderRecursive((src / "missing").string(), dst.string()));
}

TEST(FileSupport, ReadTextFileWithRetry)
{
    fs::path dir = freshFolder("read");
    CString text = "stale";

    // A missing file, not to be created.
    EXPECT_TRUE(readTextFileWithRetry((dir / "none.txt").string(), text, true, 2, true, 1));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(fs::exists(dir / "none.txt"));

    // A missing file, created empty.
    EXPECT_TRUE(readTextFileWithRetry((dir / "made.txt").string(), text, false, 0, false, 1));
    EXPECT_TRUE(fs::exists(dir / "made.txt"));
    EXPECT_EQ(0u, fs::file_size(dir / "made.txt"));

    struct Case { const char* name; std::string bytes; const char* text; };
    const Case cases[] = {
        {"plain.txt", "line 1\nline 2", "line 1\nline 2\n"},
        {"crlf.txt", "a\r\nb\r\n", "a\nb\n"},
        {"utf16.txt", std::string("\xFF\xFE" "h\0i\0\n\0x\0", 10), "hi\nx\n"},
    };
    for (const Case& c : cases) {
        writeFile(dir / c.name, c.bytes);
        ASSERT_TRUE(readTextFileWithRetry((dir / c.name).string(), text, false, 0, true, 1)) << c.name;
        EXPECT_EQ(CString(c.text), text) << c.name;
    }

    // An existing file that cannot be opened: every retry fails.
    if (::geteuid() != 0) {
        writeFile(dir / "locked.txt", "secret");
        fs::permissions(dir / "locked.txt", fs::perms::none);
        EXPECT_FALSE(readTextFileWithRetry((dir / "locked.txt").string(), text, true, 2, true, 1));
        EXPECT_TRUE(text.IsEmpty());
    }
}

TEST(FileSupport, VerifyChecksTellTheUser)
{
    struct Case { int position; const char* file; bool ok; const char* message; };
    const Case cases[] = {
        {0, "a.cpp", true, nullptr},
        {12, "", true, nullptr},
        {-1, "a.cpp",
         false, "Failed to find critical string //MARK in the file: a.cpp\n\n Can not continue with operation. Please alert Jon Vexdor."},
        {-1, "", false, "Failed to find critical string //MARK\n\n Can not continue with operation. Please alert Jon Vexdor."},
    };
    for (const Case& c : cases) {
        ScopedPromptResponder responder;
        EXPECT_EQ(c.ok, verifyCriticalStringFound(c.position, "//MARK", c.file));
        if (c.message) {
            ASSERT_EQ(1u, responder.prompts().size());
            EXPECT_EQ(CString(c.message), responder.prompts()[0].text);
        } else {
            EXPECT_TRUE(responder.prompts().empty());
        }
    }
    {
        ScopedPromptResponder responder;
        EXPECT_TRUE(verifyFileStringNotEmpty("x", "b.h"));
        EXPECT_TRUE(responder.prompts().empty());
        EXPECT_FALSE(verifyFileStringNotEmpty("", "b.h"));
        ASSERT_EQ(1u, responder.prompts().size());
        EXPECT_EQ(CString("Empty file string found in: b.h\n\n Can not continue with operation. Please alert Jon Vexdor."),
                  responder.prompts()[0].text);
    }
}
