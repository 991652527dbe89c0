// What the IDE would build, told by write times alone: a project built in an
// earlier run (objects newer than their sources, the library newer than
// every source and header) leaves nothing to build, whatever the IDE
// project files' times; a source newer than its object, a source or header
// written after the library, an object missing or newer than the library,
// or no library, leaves a build to the IDE. So does a header outside the
// folder that an object's dependency file names, and an object without
// one. Write times are set, never awaited.
#include "codegen/ide/build_inputs.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class BuildInputsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testRoot()) / "inputs" / "Echo";
        fs::remove_all(m_root.parent_path());
        fs::create_directories(m_root / "obj" / "Release");
        // A header beside the project folder that Echo.cpp includes.
        fs::create_directories(m_root.parent_path() / "common");
        write(shared(), -60);
        // Sources a minute ago, objects half a minute ago, the library ten
        // seconds ago: a build that ended.
        write(m_root / "Echo.cpp", -60);
        write(m_root / "Echo.h", -60);
        write(m_root / "Echo.cbp", -60);
        write(m_root / "PlugIn.cpp", -60);
        write(m_root / "obj" / "Release" / "Echo.o", -30);
        write(m_root / "obj" / "Release" / "PlugIn.o", -30);
        // As g++ -MMD writes them beside the objects, from the project folder.
        dependencies("Echo", "obj/Release/Echo.o: Echo.cpp \\\n ../common/Shared.h\n");
        dependencies("PlugIn", "obj/Release/PlugIn.o: PlugIn.cpp\n");
        write(library(), -10);
    }
    fs::path shared() const { return m_root.parent_path() / "common" / "Shared.h"; }
    void dependencies(const char* object, const std::string& text)
    {
        const fs::path file = m_root / "obj" / "Release" / (std::string(object) + ".d");
        std::ofstream(file, std::ios::binary) << text;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(30));
    }
    fs::path library() const { return m_root / "Echo.so"; }
    static void write(const fs::path& path, int secondsFromNow)
    {
        std::ofstream(path, std::ios::app) << "x";
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
    }
    bool nothingToBuild() const
    {
        return CBuildInputs::capture(m_root.c_str(), library().c_str())
            .leavesNothingToBuild((m_root / "obj").c_str());
    }
    fs::path m_root;
};

TEST_F(BuildInputsTest, WriteTimesTellWhetherTheIDEHasAnythingToBuild)
{
    ASSERT_TRUE(nothingToBuild()) << "a finished build leaves nothing to build";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"a source written after its object", [](const fs::path& r) { write(r / "Echo.cpp", -20); }},
        {"a source written in its object's second", [](const fs::path& r) { write(r / "Echo.cpp", -30); }},
        {"a header written after the library", [](const fs::path& r) { write(r / "Echo.h", 0); }},
        {"a source written after the library", [](const fs::path& r) { write(r / "Echo.cpp", 0); }},
        {"a source added", [](const fs::path& r) { write(r / "Extra.cpp", -60); }},
        {"an object missing", [](const fs::path& r) { fs::remove(r / "obj" / "Release" / "PlugIn.o"); }},
        {"no object at all", [](const fs::path& r) { fs::remove_all(r / "obj"); }},
        {"an object newer than the library", [](const fs::path& r) { write(r / "obj" / "Release" / "Echo.o", 0); }},
        {"no library", [](const fs::path& r) { fs::remove(r / "Echo.so"); }},
        {"a header outside the folder written after the library",
         [](const fs::path& r) { write(r.parent_path() / "common" / "Shared.h", 0); }},
        {"a header outside the folder written after the object that includes it",
         [](const fs::path& r) { write(r.parent_path() / "common" / "Shared.h", -20); }},
        {"a header outside the folder gone", [](const fs::path& r) { fs::remove(r.parent_path() / "common" / "Shared.h"); }},
        {"an object without its dependency file (a project of an older version)",
         [](const fs::path& r) { fs::remove(r / "obj" / "Release" / "PlugIn.d"); }},
        {"a dependency file that names no rule",
         [](const fs::path& r) { std::ofstream(r / "obj" / "Release" / "PlugIn.d", std::ios::trunc) << "\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(m_root);
        EXPECT_FALSE(nothingToBuild());
    }
    // A header written after some objects but before the library, that no
    // object's dependency file names: no object includes it.
    // The IDE project files, rewritten by the program at any time, tell
    // nothing of what is to be built.
    SetUp();
    write(m_root / "Echo.h", -20);
    EXPECT_TRUE(nothingToBuild());
    for (const char* projectFile : {"Echo.cbp", "Echo.vcproj", "Echo.vcxproj"})
        write(m_root / projectFile, 0);
    EXPECT_TRUE(nothingToBuild());

    // Sources in a folder of their own count as well; the object folder's
    // own files are no sources.
    SetUp();
    fs::create_directories(m_root / "dsp");
    write(m_root / "dsp" / "Filter.cpp", -60);
    write(m_root / "obj" / "Release" / "Filter.o", -30);
    write(m_root / "obj" / "Release" / "Stale.h", 0);
    dependencies("Filter", "obj/Release/Filter.o: dsp/Filter.cpp\n");
    EXPECT_TRUE(nothingToBuild());
    write(m_root / "dsp" / "Filter.cpp", -20);
    EXPECT_FALSE(nothingToBuild());
}

// A build the program followed is current while nothing it read changed:
// a header outside the folder that an object was compiled from counts as
// much as the sources in it; without the dependency files nothing is known.
TEST_F(BuildInputsTest, WhatTheLastBuildReadOutsideTheFolderIsPartOfItsState)
{
    const auto capture = [&] { return CBuildInputs::capture(m_root.c_str(), library().c_str()); };
    const CBuildInputs built = capture();
    ASSERT_TRUE(built.knowsEveryInput());
    EXPECT_TRUE(capture() == built);
    std::ofstream(shared(), std::ios::app) << "#define MORE 1\n";
    EXPECT_FALSE(capture() == built) << "the outside header was written";
    EXPECT_TRUE(capture().sameSources(built)) << "the folder's own files are as they were";

    fs::remove(m_root / "obj" / "Release" / "Echo.d");
    EXPECT_FALSE(capture().knowsEveryInput()) << "an object without its dependency file";
    fs::remove_all(m_root / "obj");
    EXPECT_FALSE(capture().knowsEveryInput()) << "no object at all";
}

// A build's key found the files as the capture before it; the build then
// wrote its objects. An object compiled from a file that changed in between
// (the source, a header in the folder or anywhere else) may hold the file as
// it was, even when it is newer than the change: it is named, and the
// others are not. A file that no capture at the key knew of (a header the
// source came to include) changed when it was written after the key.
TEST_F(BuildInputsTest, TheObjectsCompiledFromAFileChangedDuringTheBuildAreNamed)
{
    const auto capture = [&] { return CBuildInputs::capture(m_root.c_str(), library().c_str()); };
    const fs::path echoObject = m_root / "obj" / "Release" / "Echo.o";
    const fs::path plugInObject = m_root / "obj" / "Release" / "PlugIn.o";
    using Paths = std::vector<fs::path>;
    // Saved now, then the objects and the library written after it, as a
    // compiler that was still at work writes them.
    const auto buildEnds = [&] {
        write(echoObject, 2);
        write(plugInObject, 2);
        write(library(), 3);
    };
    struct Case {
        const char* what;
        std::function<void()> during;
        Paths stale;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {}},
        {"a header outside the folder saved", [&] { write(shared(), 0); }, {echoObject}},
        {"a header outside the folder saved, its time set back",
         [&] {
             const auto time = fs::last_write_time(shared());
             std::ofstream(shared(), std::ios::app) << "#define MORE 1\n";
             fs::last_write_time(shared(), time);
         },
         {echoObject}},
        {"a source of the folder saved", [&] { write(m_root / "PlugIn.cpp", 0); }, {plugInObject}},
        {"a header included anew, saved during the build",
         [&] {
             write(m_root.parent_path() / "common" / "New.h", 0);
             dependencies("PlugIn", "obj/Release/PlugIn.o: PlugIn.cpp ../common/New.h\n");
         },
         {plugInObject}},
        {"a header included anew, saved long before",
         [&] {
             write(m_root.parent_path() / "common" / "Old.h", -60);
             dependencies("PlugIn", "obj/Release/PlugIn.o: PlugIn.cpp ../common/Old.h\n");
         },
         {}},
        {"a header that no object reads saved", [&] { write(m_root / "Unused.h", 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const CBuildInputs atKey = capture();
        c.during();
        buildEnds();
        EXPECT_EQ(capture().objectsReadingChangesSince(atKey), c.stale);
    }

    // No capture at the key (the folder could not be listed): nothing is
    // known of a change, and no object is named (such a build is never
    // taken for current: its files cannot be compared).
    SetUp();
    write(shared(), 0);
    buildEnds();
    EXPECT_TRUE(capture().objectsReadingChangesSince(CBuildInputs()).empty());
    EXPECT_FALSE(capture().sameSources(CBuildInputs()));
}

// The dependency files as g++ writes them: a rule over lines continued by a
// backslash, blanks in names escaped, "$$" for "$", relative names taken
// from the folder the IDE compiles in; each file once.
TEST_F(BuildInputsTest, ADependencyFileNamesEveryFileTheCompilerRead)
{
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> files;  // relative ones under /p/Echo
        bool bRead;
    };
    const Case cases[] = {
        {"one line", "obj/Release/Echo.o: Echo.cpp Echo.h\n", {"/p/Echo/Echo.cpp", "/p/Echo/Echo.h"}, true},
        {"continued lines, an absolute and an outside name",
         "obj/Release/Echo.o: Echo.cpp \\\n /usr/local/include/dsp.h \\\n  ../common/Shared.h\n",
         {"/p/Echo/Echo.cpp", "/usr/local/include/dsp.h", "/p/common/Shared.h"},
         true},
        {"line ends of Windows", "obj/Release/Echo.o: Echo.cpp \\\r\n Echo.h\r\n", {"/p/Echo/Echo.cpp", "/p/Echo/Echo.h"}, true},
        {"a blank and a dollar in names", "obj/Release/My\\ Echo.o: My\\ Echo.cpp a$$b.h\n",
         {"/p/Echo/My Echo.cpp", "/p/Echo/a$b.h"}, true},
        {"no blank after the colon, a name twice, rules of headers (-MP)",
         "obj/Release/Echo.o:Echo.cpp Echo.h Echo.h\nEcho.h:\n", {"/p/Echo/Echo.cpp", "/p/Echo/Echo.h"}, true},
        {"no rule", "\n", {}, false},
    };
    const fs::path file = m_root / "test.d";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        std::vector<fs::path> read;
        EXPECT_EQ(CBuildInputs::readDependencyFile(file, "/p/Echo", read), c.bRead);
        std::vector<std::string> names;
        for (const fs::path& path : read)
            names.push_back(path.string());
        EXPECT_EQ(names, c.files);
    }
    std::vector<fs::path> read;
    EXPECT_FALSE(CBuildInputs::readDependencyFile(m_root / "missing.d", "/p/Echo", read));
}

}  // namespace
}  // namespace velkari::test
