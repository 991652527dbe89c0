#include "platform/folder.h"

#include "file_test_util.h"
#include "platform/module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace velkari::test;

TEST(Folder, CreateAndRemoveDirectory)
{
    EXPECT_TRUE(CreateDirectory("Velkari", nullptr));
    EXPECT_TRUE(CreateDirectory("Velkari\\VST Templates"));
    EXPECT_TRUE(fs::is_directory("Velkari/VST Templates"));

    EXPECT_FALSE(CreateDirectory("Velkari"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(CreateDirectory("Missing\\Child"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    EXPECT_FALSE(RemoveDirectory("Velkari"));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(RemoveDirectory("Velkari\\VST Templates"));
    EXPECT_TRUE(RemoveDirectory("Velkari"));
    EXPECT_FALSE(fs::exists("Velkari"));
}

TEST(Folder, CopyFile)
{
    writeBytes("source.txt", "source");
    writeBytes("target.txt", "target");

    EXPECT_FALSE(CopyFile("source.txt", "target.txt", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(readBytes("target.txt"), "target") << "fail-if-exists leaves the target alone";

    EXPECT_TRUE(CopyFile("source.txt", "target.txt", FALSE));
    EXPECT_EQ(readBytes("target.txt"), "source");

    EXPECT_TRUE(CopyFile("source.txt", "fresh.txt", TRUE));
    EXPECT_EQ(readBytes("fresh.txt"), "source");

    EXPECT_FALSE(CopyFile("missing.txt", "other.txt", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(CopyFile("source.txt", "nofolder\\x.txt", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    EXPECT_EQ(folderEntries(workFolder()), (std::vector<std::string>{"fresh.txt", "source.txt", "target.txt"}))
        << "no temporary file is left";
}

TEST(Folder, MoveAndDeleteFile)
{
    writeBytes("a.txt", "a");
    writeBytes("b.txt", "b");
    EXPECT_FALSE(MoveFile("a.txt", "b.txt"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(readBytes("b.txt"), "b");

    EXPECT_TRUE(MoveFile("a.txt", "c.txt"));
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_EQ(readBytes("c.txt"), "a");

    fs::create_directory("dir");
    EXPECT_FALSE(DeleteFile("dir"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(DeleteFile("c.txt"));
    EXPECT_FALSE(DeleteFile("c.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(Folder, FileAttributesAndExistence)
{
    writeBytes("file.txt", "x");
    fs::create_directory("dir");
    struct Case {
        const char* name;
        DWORD attributes;
        BOOL exists;
    } cases[] = {
        {"file.txt", FILE_ATTRIBUTE_ARCHIVE, TRUE},
        {"dir", FILE_ATTRIBUTE_DIRECTORY, TRUE},
        {".\\dir", FILE_ATTRIBUTE_DIRECTORY, TRUE},
        {"missing", INVALID_FILE_ATTRIBUTES, FALSE},
        {"", INVALID_FILE_ATTRIBUTES, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileAttributes(c.name), c.attributes) << c.name;
        EXPECT_EQ(PathFileExists(c.name), c.exists) << c.name;
    }
    fs::permissions("file.txt", fs::perms::owner_read);
    EXPECT_EQ(GetFileAttributes("file.txt"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST(Folder, CurrentDirectoryAndFullPaths)
{
    char buffer[4096];
    const DWORD n = GetCurrentDirectory(sizeof buffer, buffer);
    EXPECT_EQ(std::string(buffer, n), workFolder().string());
    char tiny[2];
    EXPECT_EQ(GetCurrentDirectory(sizeof tiny, tiny), n + 1) << "too small: the size needed";

    fs::create_directory("sub");
    EXPECT_TRUE(SetCurrentDirectory("sub"));
    EXPECT_EQ(GetCurrentDirectoryString(), CString((workFolder() / "sub").string()));
    EXPECT_FALSE(SetCurrentDirectory("missing"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    char* filePart = nullptr;
    const DWORD len = GetFullPathName("..\\x\\..\\name.txt", sizeof buffer, buffer, &filePart);
    EXPECT_EQ(std::string(buffer, len), (workFolder() / "name.txt").string());
    ASSERT_NE(filePart, nullptr);
    EXPECT_STREQ(filePart, "name.txt");
}

TEST(Folder, ModuleFileNameIsTheRunningProgram)
{
    char buffer[4096];
    const DWORD n = GetModuleFileName(nullptr, buffer, sizeof buffer);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(fs::path(std::string(buffer, n)).filename(), "platform_tests");
    EXPECT_TRUE(fs::equivalent(std::string(buffer, n), "/proc/self/exe"));

    char small[8];
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::string(small), std::string(buffer, 7)) << "truncated and zero-terminated";
}
