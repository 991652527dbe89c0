// What the IDE would build, told by write times alone: a project built in an
// earlier run (objects newer than their sources, the library newer than
// every source and header) leaves nothing to build, whatever the IDE
// project files' times; a source newer than its object, a source or header
// written after the library, an object missing or newer than the library,
// or no library, leaves a build to the IDE. Write times are set, never
// awaited.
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
        m_root = fs::path(testRoot()) / "inputs";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "obj" / "Release");
        // Sources a minute ago, objects half a minute ago, the library ten
        // seconds ago: a build that ended.
        write(m_root / "Echo.cpp", -60);
        write(m_root / "Echo.h", -60);
        write(m_root / "Echo.cbp", -60);
        write(m_root / "PlugIn.cpp", -60);
        write(m_root / "obj" / "Release" / "Echo.o", -30);
        write(m_root / "obj" / "Release" / "PlugIn.o", -30);
        write(library(), -10);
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(m_root);
        EXPECT_FALSE(nothingToBuild());
    }
    // A header written after some objects but before the library: the
    // build that linked it compiled again every object that includes it.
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
    EXPECT_TRUE(nothingToBuild());
    write(m_root / "dsp" / "Filter.cpp", -20);
    EXPECT_FALSE(nothingToBuild());
}

}  // namespace
}  // namespace velkari::test
