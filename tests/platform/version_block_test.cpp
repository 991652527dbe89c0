#include "platform/version_block.h"

#include "file_test_util.h"
#include "platform/last_error.h"
#include "platform/module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velkari::test;

namespace {

std::string queryString(const void* block, const char* subBlock)
{
    void* buffer = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block, subBlock, &buffer, &length))
        return "<none>";
    EXPECT_GT(length, 0u);
    const char* text = static_cast<const char*>(buffer);
    EXPECT_EQ(text[length - 1], '\0') << "the length counts the terminating zero";
    return std::string(text, length - 1);
}

VersionBlockSource sourceWith(WORD language, WORD codePage)
{
    VersionBlockSource source;
    source.fixed.dwFileVersionMS = 0x00010002;
    VersionStringTable table;
    table.wLanguage = language;
    table.wCodePage = codePage;
    table.entries = {{"ProductName", "Fremd"}, {"ProductVersion", "1.2"}};
    source.tables.push_back(table);
    return source;
}

}  // namespace

TEST(VersionBlock, TheProgramCarriesItsVersion)
{
    const std::vector<BYTE>& block = ProgramVersionBlock();
    struct Case {
        const char* subBlock;
        const char* value;
    } cases[] = {
        {"\\StringFileInfo\\040904E4\\ProductName", "Velkari"},
        {"\\StringFileInfo\\040904E4\\ProductVersion", "6.6.2.3A"},
        {"\\StringFileInfo\\040904E4\\FileVersion", "6.6.2.3A"},
        {"\\StringFileInfo\\040904E4\\PrivateBuild", "6.6.2.3A"},
        {"\\StringFileInfo\\040904E4\\SpecialBuild", "BETA"},
        {"\\StringFileInfo\\040904e4\\productversion", "6.6.2.3A"},
        {"\\StringFileInfo\\040904E4\\Comments", "<none>"},
        {"\\StringFileInfo\\040704E4\\ProductName", "<none>"},
        {"\\StringFileInfo\\0409\\ProductName", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(queryString(block.data(), c.subBlock), c.value) << c.subBlock;
    for (const char* key : {"CompanyName", "FileDescription", "InternalName", "LegalCopyright", "OriginalFilename"})
        EXPECT_NE(queryString(block.data(), (std::string("\\StringFileInfo\\040904E4\\") + key).c_str()), "<none>")
            << key;

    void* buffer = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\", &buffer, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(buffer);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00060006u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00020003u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00060006u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00020003u);

    ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &buffer, &length));
    ASSERT_EQ(length, 4u);
    const WORD* translation = static_cast<const WORD*>(buffer);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04E4);
}

TEST(VersionBlock, TheRunningProgramIsReadFromItsCompiledBlock)
{
    const CString program = GetProgramPath();
    DWORD handle = 99;
    const DWORD size = GetFileVersionInfoSize(program, &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_EQ(size, ProgramVersionBlock().size());
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfo(program, handle, size, block.data()));
    EXPECT_EQ(block, ProgramVersionBlock());
    EXPECT_FALSE(GetFileVersionInfo(program, 0, size - 1, block.data()));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(VersionBlock, AnotherFileCarriesItsBlockAmongOtherBytes)
{
    const std::vector<BYTE> block = BuildVersionBlock(sourceWith(0x0409, 0x04E4));
    // The marker alone, and a damaged copy, come first: neither is taken for a block.
    std::string bytes = "\x7f" "ELF junk VKRIVER\x01 more junk";
    std::string damaged(block.begin(), block.end());
    damaged[damaged.size() - 1] ^= 0x55;
    bytes += damaged + "padding" + std::string(block.begin(), block.end()) + "tail";
    writeBytes("plugin.so", bytes);

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize("plugin.so", &handle);
    ASSERT_EQ(size, block.size());
    std::vector<BYTE> read(size);
    ASSERT_TRUE(GetFileVersionInfo("plugin.so", handle, size, read.data()));
    EXPECT_EQ(read, block);
    EXPECT_EQ(queryString(read.data(), "\\StringFileInfo\\040904E4\\ProductName"), "Fremd");
}

TEST(VersionBlock, FilesWithoutABlockHaveNone)
{
    writeBytes("plain.so", "no version information here");
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize("plain.so", &handle), 0u);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(GetFileVersionInfoSize("missing.so", &handle), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // A block cut short is no block.
    const std::vector<BYTE> block = BuildVersionBlock(sourceWith(0x0409, 0x04E4));
    writeBytes("cut.so", std::string(block.begin(), block.end() - 4));
    EXPECT_EQ(GetFileVersionInfoSize("cut.so", &handle), 0u);
}

TEST(VersionBlock, OnlyTheRequestedTranslationAnswers)
{
    const std::vector<BYTE> block = BuildVersionBlock(sourceWith(0x0407, 0x04E4));
    EXPECT_EQ(queryString(block.data(), "\\StringFileInfo\\040704E4\\ProductName"), "Fremd");
    EXPECT_EQ(queryString(block.data(), "\\StringFileInfo\\040904E4\\ProductName"), "<none>");
    const BYTE notABlock[64] = {};
    void* buffer = nullptr;
    UINT length = 7;
    EXPECT_FALSE(VerQueryValue(notABlock, "\\", &buffer, &length));
    EXPECT_EQ(length, 0u);
}
