// Where a running Code::Blocks keeps its configuration file, as tried on
// Code::Blocks 20.03 (each case below was started for real and its Save All
// watched), and what a file is on disk: the proof that the IDE handled Save
// All is that file written anew.
#include "codegen/ide/codeblocks_configuration.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

TEST(CodeBlocksConfigurationTest, TheFileIsFoundAsCodeBlocksFindsIt)
{
    struct Case {
        const char* what;
        std::vector<CString> arguments;
        const char* home;        // nullptr: not set
        const char* configHome;  // nullptr: not set
        const char* expected;    // "": not known
        const char* currentFolder = "/work";  // "": not known
        const char* programFolder = nullptr;  // nullptr: that of the program named first
    };
    const Case cases[] = {
        {"HOME alone", {"codeblocks", "Echo.cbp"}, "/h", nullptr, "/h/.config/codeblocks/default.conf"},
        {"XDG_CONFIG_HOME", {"codeblocks"}, "/h", "/x", "/x/codeblocks/default.conf"},
        {"an empty XDG_CONFIG_HOME", {"codeblocks"}, "/h", "", "/h/.config/codeblocks/default.conf"},
        {"a relative XDG_CONFIG_HOME", {"codeblocks"}, "/h", "rel", "/work/rel/codeblocks/default.conf"},
        {"--personality=", {"codeblocks", "--personality=work", "Echo.cbp"}, "/h", nullptr,
         "/h/.config/codeblocks/work.conf"},
        {"--personality and its value", {"codeblocks", "--personality", "sp", "Echo.cbp"}, "/h", nullptr,
         "/h/.config/codeblocks/sp.conf"},
        {"--profile=", {"codeblocks", "--profile=w3"}, "/h", nullptr, "/h/.config/codeblocks/w3.conf"},
        {"-p and its value", {"codeblocks", "-p", "w2", "Echo.cbp"}, "/h", nullptr, "/h/.config/codeblocks/w2.conf"},
        {"-p with the value joined (not an option to Code::Blocks)", {"codeblocks", "-pcp"}, "/h", nullptr,
         "/h/.config/codeblocks/default.conf"},
        {"--user-data-dir=", {"codeblocks", "--multiple-instance", "--user-data-dir=/ud", "Echo.cbp"}, "/h", "/x",
         "/ud/default.conf"},
        {"--user-data-dir with a personality", {"codeblocks", "--user-data-dir", "/ud", "--personality=work"}, "/h",
         nullptr, "/ud/work.conf"},
        {"a relative --user-data-dir", {"codeblocks", "--user-data-dir=settings"}, "/h", nullptr,
         "/work/settings/default.conf"},
        {"the personality asked at the start", {"codeblocks", "--personality=ask"}, "/h", nullptr, ""},
        {"no HOME and no XDG_CONFIG_HOME", {"codeblocks"}, nullptr, nullptr, ""},
        {"a file beside the program", {"/portable/codeblocks"}, "/h", "/x", "/portable/default.conf"},
        {"a personality beside the program", {"/portable/codeblocks", "-p", "work"}, "/h", nullptr,
         "/portable/work.conf"},
        // A backslash is a character of a name.
        {"a backslash in --user-data-dir", {"codeblocks", "--user-data-dir=/u\\d"}, "/h", nullptr,
         "/u\\d/default.conf"},
        {"a backslash in the personality", {"codeblocks", "--personality=w\\k"}, "/h", nullptr,
         "/h/.config/codeblocks/w\\k.conf"},
        {"a backslash in XDG_CONFIG_HOME", {"codeblocks"}, "/h", "/x\\y", "/x\\y/codeblocks/default.conf"},
        {"a backslash in HOME", {"codeblocks"}, "/h\\i", nullptr, "/h\\i/.config/codeblocks/default.conf"},
        {"a backslash in the current folder", {"codeblocks", "--user-data-dir=s"}, "/h", nullptr,
         "/w\\k/s/default.conf", "/w\\k"},
        {"a backslash in the program's folder", {"/port\\able/codeblocks"}, "/h", nullptr,
         "/port\\able/default.conf", "/work", "/port\\able"},
        // A relative path without the folder it stands in is not guessed.
        {"a relative --user-data-dir, the current folder not known", {"codeblocks", "--user-data-dir=settings"},
         "/h", nullptr, "", ""},
        {"a relative XDG_CONFIG_HOME, the current folder not known", {"codeblocks"}, "/h", "rel", "", ""},
        {"a relative HOME, the current folder not known", {"codeblocks"}, "h", nullptr, "", ""},
        {"a relative HOME", {"codeblocks"}, "h", nullptr, "/work/h/.config/codeblocks/default.conf"},
        {"an absolute --user-data-dir, the current folder not known", {"codeblocks", "--user-data-dir=/ud"}, "/h",
         nullptr, "/ud/default.conf", ""},
    };
    const std::set<std::string> files{"/portable/default.conf", "/portable/work.conf", "/port\\able/default.conf"};
    for (const Case& c : cases) {
        CodeBlocksStart start;
        start.arguments = c.arguments;
        start.hasHome = c.home != nullptr;
        start.home = c.home ? c.home : "";
        start.hasConfigHome = c.configHome != nullptr;
        start.configHome = c.configHome ? c.configHome : "";
        start.programFolder =
            c.programFolder ? c.programFolder : c.arguments[0] == "/portable/codeblocks" ? "/portable" : "/usr/bin";
        start.currentFolder = c.currentFolder;
        const CString found =
            codeBlocksConfigurationFile(start, [&](const CString& path) { return files.count(path.str()) != 0; });
        EXPECT_EQ(found, CString(c.expected)) << c.what;
    }
}

// A running process: the file follows the environment it was started with
// (not the program's own), read from the system.
TEST(CodeBlocksConfigurationTest, TheFileOfARunningProcessFollowsItsOwnEnvironment)
{
    const fs::path configHome = fs::path(testRoot()) / "its-config";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessWithArguments(
        "/usr/bin/env", {"/usr/bin/env", ("XDG_CONFIG_HOME=" + configHome.string()).c_str(), "/bin/sleep", "60"},
        &info));
    CString found;
    for (int i = 0; i < 400; ++i) {
        found = codeBlocksConfigurationFileOf(info.dwProcessId);
        if (found == CString((configHome / "codeblocks" / "default.conf").c_str()))
            break;
        Sleep(25);
    }
    EXPECT_EQ(found, CString((configHome / "codeblocks" / "default.conf").c_str()));
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 10000);
    CloseHandle(info.hProcess);
    EXPECT_TRUE(codeBlocksConfigurationFileOf(info.dwProcessId).IsEmpty()) << "a process that has ended";
    EXPECT_TRUE(codeBlocksConfigurationFileOf(0).IsEmpty());
}

// Code::Blocks writes a new file and renames it over the old one: that is
// seen even with the same size and time; a file only read is not.
TEST(CodeBlocksConfigurationTest, AFileWrittenAnewHasAnotherStamp)
{
    const fs::path file = fs::path(testRoot()) / "default.conf";
    EXPECT_FALSE(fileStampOf(file.c_str()).exists);
    std::ofstream(file) << "<CodeBlocksConfig />\n";
    const FileStamp first = fileStampOf(file.c_str());
    EXPECT_TRUE(first.exists);
    std::string text;
    std::getline(std::ifstream(file), text);
    EXPECT_EQ(fileStampOf(file.c_str()), first) << "reading changes nothing";

    const auto time = fs::last_write_time(file);
    std::ofstream(file.string() + ".temp") << "<CodeBlocksConfig />\n";
    fs::last_write_time(file.string() + ".temp", time);
    fs::rename(file.string() + ".temp", file);
    const FileStamp renamed = fileStampOf(file.c_str());
    EXPECT_EQ(renamed.size, first.size);
    EXPECT_EQ(renamed.modifiedNs, first.modifiedNs);
    EXPECT_NE(renamed, first) << "a file renamed over it";
    EXPECT_FALSE(fileStampOf("").exists);
}

// A file changed between a floor and a ceiling of the file clock has its
// status change stamped between them, whether the file system stamps with
// the coarse clock or (once the file's stamp was read) the precise one; a
// file changed again at once, its stamp read in between, included.
TEST(CodeBlocksConfigurationTest, AFileChangedBetweenTheFloorAndTheCeilingIsStampedBetweenThem)
{
    const fs::path file = fs::path(testRoot()) / "Echo.cpp";
    std::ofstream(file) << "// Echo\n";
    for (int round = 0; round < 200; ++round) {
        const long long floor = fileClockFloorNs();
        fileStampOf(file.c_str());
        std::ofstream(file, std::ios::trunc) << "// Echo " << round << "\n";
        const long long ceiling = fileClockCeilingNs();
        const FileStamp stamp = fileStampOf(file.c_str());
        ASSERT_LE(floor, stamp.changedNs) << "round " << round;
        ASSERT_GE(ceiling, stamp.changedNs) << "round " << round;
    }
}

}  // namespace
}  // namespace velkari::test
