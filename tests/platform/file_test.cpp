#include "platform/file.h"

#include "file_test_util.h"
#include "platform/archive.h"
#include "platform/file_atomic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace velkari::test;

namespace {

// Runs f and returns the cause of the CFileException it throws (-1 when none).
template <typename F>
int causeOf(F&& f)
{
    try {
        f();
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

}  // namespace

TEST(File, WritesReadsSeeksAndReportsItsName)
{
    {
        CFile file("data.bin", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.GetPosition(), 10u);
        EXPECT_EQ(file.GetFileName(), "data.bin");
        EXPECT_EQ(file.GetFileTitle(), "data");
        EXPECT_EQ(file.GetFilePath(), CString((workFolder() / "data.bin").string()));
        file.Close();
    }
    CFile file("data.bin", CFile::modeRead | CFile::shareDenyNone);
    char buffer[16] = {};
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, 16), 2u) << "a read at the end returns what is left";
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    EXPECT_EQ(file.Seek(-1, CFile::current), 9u);
}

TEST(File, OpenFailuresGiveTheirCause)
{
    fs::create_directory("folder");
    struct Case {
        const char* name;
        UINT flags;
        int cause;
    } cases[] = {
        {"missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {"nofolder\\missing.txt", CFile::modeRead, CFileException::badPath},
        {"nofolder\\new.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {"folder", CFile::modeRead, CFileException::accessDenied},
        {"folder", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.name, c.flags, &error)) << c.name;
        EXPECT_EQ(error.m_cause, c.cause) << c.name;
        EXPECT_FALSE(error.GetErrorMessage().IsEmpty()) << c.name;
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(causeOf([&] { CFile thrown(c.name, c.flags); }), c.cause) << c.name;
    }
    EXPECT_FALSE(fs::exists("nofolder")) << "a failed open creates nothing";
}

TEST(File, BackslashNamesAreNativePaths)
{
    fs::create_directories("Skin/Knobs");
    CFile file("Skin\\Knobs\\knob.bin", CFile::modeCreate | CFile::modeWrite);
    file.Write("k", 1);
    file.Close();
    EXPECT_EQ(readBytes("Skin/Knobs/knob.bin"), "k");
}

TEST(File, ReplacingWritesBesideTheOldFileAndRenamesOnClose)
{
    writeBytes("settings.txt", "old contents");
    CFile file("settings.txt", CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Flush();
    EXPECT_EQ(readBytes("settings.txt"), "old contents") << "the old file stays whole until Close";
    file.Close();
    EXPECT_EQ(readBytes("settings.txt"), "new");
    EXPECT_EQ(folderEntries(workFolder()), std::vector<std::string>{"settings.txt"}) << "no temporary file is left";
}

TEST(File, AbortAndFailureLeaveTheOldFile)
{
    writeBytes("project.prj", "old");

    CFile aborted("project.prj", CFile::modeCreate | CFile::modeWrite);
    aborted.Write("half", 4);
    aborted.Abort();
    EXPECT_EQ(readBytes("project.prj"), "old");

    // An exception part-way through a save unwinds past the file.
    try {
        CFile file("project.prj", CFile::modeCreate | CFile::modeWrite);
        file.Write("half a project", 14);
        throw std::runtime_error("serialisation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readBytes("project.prj"), "old");
    EXPECT_EQ(folderEntries(workFolder()), std::vector<std::string>{"project.prj"});
}

TEST(File, LeavingScopeWithoutCloseKeepsTheNewContents)
{
    writeBytes("preset.spf", "old");
    {
        CFile file("preset.spf", CFile::modeCreate | CFile::modeWrite);
        file.Write("new", 3);
    }
    EXPECT_EQ(readBytes("preset.spf"), "new");
}

TEST(File, ReplacingKeepsPermissionsAndWritesThroughLinks)
{
    writeBytes("real.txt", "old");
    ::chmod("real.txt", 0640);
    fs::create_symlink("real.txt", "link.txt");
    {
        CFile file("link.txt", CFile::modeCreate | CFile::modeWrite);
        file.Write("new", 3);
        file.Close();
    }
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(readBytes("real.txt"), "new");
    struct stat st{};
    ASSERT_EQ(::stat("real.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(File, ReplacingALinkItselfLeavesWhatItPointsAtUntouched)
{
    // Whatever a link at the name points at, the new file takes the link's
    // place and the link's target keeps every byte (or stays missing).
    fs::create_directory("elsewhere");
    writeBytes("elsewhere/own.cpp", "my own code");
    writeBytes("elsewhere/locked.cpp", "read-only code");
    ::chmod("elsewhere/locked.cpp", 0444);
    fs::create_directory("elsewhere/folder");
    struct Case {
        const char* what;
        std::string target;  // what the link points at
        bool bTargetIsFile;
    };
    const Case cases[] = {
        {"a file in another folder, named relatively", "elsewhere/own.cpp", true},
        {"a file named absolutely", (workFolder() / "elsewhere" / "own.cpp").string(), true},
        {"a file no one may write", "elsewhere/locked.cpp", true},
        {"nothing (a dangling link)", "elsewhere/missing.cpp", false},
        {"a folder", "elsewhere/folder", false},
        {"a device", "/dev/full", false},
    };
    // The two writers: a replacing open of its own, and the whole-file form.
    for (const bool bWholeFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bWholeFile ? " (whole file)" : " (open)"));
            fs::create_symlink(c.target, "generated.cpp");
            const std::string before = c.bTargetIsFile ? readBytes(c.target) : std::string();
            if (bWholeFile) {
                CString error;
                EXPECT_TRUE(ReplaceFileContents("generated.cpp", LinkAtName::replaceLink, CString("generated"), &error))
                    << error.GetString();
            } else {
                CFileException error;
                CFile file;
                ASSERT_TRUE(file.Open("generated.cpp", CFile::modeCreate | CFile::modeWrite | CFile::modeReplaceLink,
                                      &error))
                    << error.m_lOsError;
                file.Write("generated", 9);
                file.Close();
            }
            EXPECT_FALSE(fs::is_symlink("generated.cpp")) << "the link itself is replaced";
            EXPECT_EQ(readBytes("generated.cpp"), "generated");
            if (c.bTargetIsFile) {
                EXPECT_EQ(readBytes(c.target), before);
            } else if (c.target.rfind("elsewhere/", 0) == 0) {
                EXPECT_EQ(fs::exists(c.target) && fs::is_directory(c.target), c.target == "elsewhere/folder");
            }
            fs::remove("generated.cpp");
        }
    }
    EXPECT_EQ(folderEntries(workFolder()), std::vector<std::string>{"elsewhere"}) << "no temporary file is left";
    EXPECT_EQ(folderEntries(workFolder() / "elsewhere"),
              (std::vector<std::string>{"folder", "locked.cpp", "own.cpp"}));
    EXPECT_TRUE(fs::is_empty("elsewhere/folder"));

    // Without the flag a link is still followed, and a name that is no link
    // is replaced as ever.
    fs::create_symlink("elsewhere/own.cpp", "followed.cpp");
    EXPECT_TRUE(ReplaceFileContents("followed.cpp", LinkAtName::followLink, CString("through")));
    EXPECT_TRUE(fs::is_symlink("followed.cpp"));
    EXPECT_EQ(readBytes("elsewhere/own.cpp"), "through");
    writeBytes("plain.cpp", "old");
    EXPECT_TRUE(ReplaceFileContents("plain.cpp", LinkAtName::replaceLink, CString("new")));
    EXPECT_EQ(readBytes("plain.cpp"), "new");
}

TEST(File, NoTruncateKeepsContentsAndCreatesWhenMissing)
{
    writeBytes("log.txt", "abc");
    {
        CFile file("log.txt", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 3u);
        file.SeekToEnd();
        file.Write("def", 3);
        file.SeekToBegin();
        char buffer[6];
        EXPECT_EQ(file.Read(buffer, 6), 6u);
        EXPECT_EQ(std::string(buffer, 6), "abcdef");
    }
    EXPECT_EQ(readBytes("log.txt"), "abcdef");
    {
        CFile file("fresh.txt", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.Write("x", 1);
    }
    EXPECT_EQ(readBytes("fresh.txt"), "x");
}

TEST(File, WritingToAReadOnlyOpenThrows)
{
    writeBytes("ro.txt", "abc");
    CFile file("ro.txt", CFile::modeRead);
    EXPECT_NE(causeOf([&] { file.Write("x", 1); }), -1);
    file.Close();
    EXPECT_EQ(readBytes("ro.txt"), "abc");
}

TEST(File, CarriesAnArchiveBothWays)
{
    {
        CFile file("archive.bin", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << 7 << CString("seven") << 0.5f << true;
        ar.Close();
        file.Close();
    }
    EXPECT_EQ(readBytes("archive.bin"), std::string("\x07\0\0\0\x05seven\0\0\0\x3f\x01", 15));
    CFile file("archive.bin", CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    int n = 0;
    CString s;
    float f = 0;
    bool b = false;
    ar >> n >> s >> f >> b;
    EXPECT_EQ(n, 7);
    EXPECT_EQ(s, "seven");
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(b);
}

TEST(File, ReplaceFileContentsWritesWholeOrNothing)
{
    writeBytes("settings.txt", "old");
    CString error;
    EXPECT_TRUE(ReplaceFileContents("settings.txt", CString("new contents"), &error));
    EXPECT_EQ(readBytes("settings.txt"), "new contents");
    EXPECT_TRUE(error.IsEmpty());

    fs::create_directory("adir");
    EXPECT_FALSE(ReplaceFileContents("adir", CString("x"), &error));
    EXPECT_NE(error.Find("adir"), -1) << error.GetString();
    EXPECT_FALSE(ReplaceFileContents("nofolder\\x.txt", "abc", 3, &error));
    EXPECT_FALSE(fs::exists("nofolder"));
    EXPECT_EQ(folderEntries(workFolder()), (std::vector<std::string>{"adir", "settings.txt"}));
}

TEST(File, ReplaceFileContentsTellsAFailedOpenFromAFailedWrite)
{
    struct Case {
        const char* target;
        bool ok;
        bool opened;
    };
    fs::create_directory("adir");
    // /dev/full opens for writing and then refuses every byte.
    const Case cases[] = {{"fine.txt", true, true}, {"nofolder\\x.txt", false, false}, {"adir", false, false},
                          {"/dev/full", false, true}};
    for (const Case& c : cases) {
        bool opened = !c.opened;
        CString error;
        EXPECT_EQ(ReplaceFileContents(c.target, CString("some bytes"), &error, &opened) != FALSE, c.ok) << c.target;
        EXPECT_EQ(opened, c.opened) << c.target;
        EXPECT_EQ(error.IsEmpty(), c.ok) << c.target << ": " << error.GetString();
    }
    EXPECT_EQ(readBytes("fine.txt"), "some bytes");
}

TEST(File, ReadFileContentsGivesEveryByteOrTellsWhyNot)
{
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    writeBytes("big.bin", big);
    std::string bytes = "old";
    bool opened = false;
    EXPECT_TRUE(ReadFileContents("big.bin", &bytes, &opened));
    EXPECT_TRUE(opened);
    EXPECT_EQ(bytes, big);

    writeBytes("empty.txt", "");
    EXPECT_TRUE(ReadFileContents("empty.txt", &bytes));
    EXPECT_TRUE(bytes.empty());

    // A missing file does not open; a folder cannot be opened as a file.
    fs::create_directory("adir");
    for (const char* name : {"missing.txt", "adir"}) {
        bytes = "old";
        opened = true;
        EXPECT_FALSE(ReadFileContents(name, &bytes, &opened)) << name;
        EXPECT_FALSE(opened) << name;
        EXPECT_TRUE(bytes.empty()) << name;
        EXPECT_FALSE(fs::exists("missing.txt")) << "reading creates nothing";
    }
}

TEST(File, PipesAndDevicesAreWrittenInPlaceNotReplaced)
{
    // Should this fail again, the messages name the system's reason.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0) << std::strerror(errno) << " in " << workFolder();
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);  // so that the write end opens at once
    ASSERT_GE(reader, 0) << std::strerror(errno);
    try {
        CFile file("pipe", CFile::modeCreate | CFile::modeWrite);
        file.Write("through", 7);
        file.Close();
    } catch (CFileException* e) {
        const int err = static_cast<int>(e->m_lOsError);
        e->Delete();
        ::close(reader);
        FAIL() << "writing the pipe: " << std::strerror(err);
    }
    char buffer[16] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    EXPECT_EQ(got, 7) << (got < 0 ? std::strerror(errno) : "");
    EXPECT_STREQ(buffer, "through");
    ::close(reader);
    struct stat st{};
    ASSERT_EQ(::lstat("pipe", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "still the pipe";
    EXPECT_EQ(folderEntries(workFolder()), std::vector<std::string>{"pipe"});
}
