// The file operations of the code services and the log of their failures: a
// failed write or copy is noted in the innermost living log, a missing file
// that is passed over is not, a kept file counts as copied.
#include "codegen/project/project_file_io.h"

#include "project_test_support.h"

#include <functional>

namespace project_test {
namespace {

class ProjectFileIOTest : public ::testing::Test {
public:
    void SetUp() override
    {
        m_folder = fs::path(velkari::test::testRoot()) / "project_file_io" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        writeBytes(m_folder / "a.h", "// a\r\n");
        writeBytes(m_folder / "b.h", "// b\r\n");
    }
    CString path(const char* name) const { return (m_folder / name).string().c_str(); }

    fs::path m_folder;
};

TEST_F(ProjectFileIOTest, FailedWritesAndCopiesAreNotedAndPassedOverFilesAreNot)
{
    struct Case {
        const char* what;
        std::function<bool(ProjectFileIOTest&)> run;
        bool bResult;
        const char* noted;  // the line's start and the file it names; empty: nothing noted
        const char* file;
    };
    const Case cases[] = {
        {"write into a missing folder",
         [](ProjectFileIOTest& t) { return writeProjectFile(t.path("none/x.h"), "x\n"); }, false,
         "could not be written: ", "none/x.h"},
        {"write", [](ProjectFileIOTest& t) { return writeProjectFile(t.path("c.h"), "c\n"); }, true, "", ""},
        {"read of a missing file",
         [](ProjectFileIOTest& t) {
             CString text;
             return readExistingFile(t.path("missing.h"), text);
         },
         false, "", ""},
        {"read of a folder",
         [](ProjectFileIOTest& t) {
             fs::create_directories(t.m_folder / "dir.h");
             CString text;
             return readExistingFile(t.path("dir.h"), text);
         },
         false, "", ""},
        {"edit of a missing file",
         [](ProjectFileIOTest& t) { return editExistingFile(t.path("missing.h"), [](CString&) { return true; }); },
         false, "", ""},
        {"copy of a missing file",
         [](ProjectFileIOTest& t) { return copyProjectFile(t.path("missing.h"), t.path("copy.h"), false); }, false,
         "could not be copied: ", "missing.h"},
        {"copy into a missing folder",
         [](ProjectFileIOTest& t) { return copyProjectFile(t.path("a.h"), t.path("none/a.h"), true); }, false,
         "could not be copied: ", "a.h"},
        {"copy that keeps the file there",
         [](ProjectFileIOTest& t) {
             return copyProjectFile(t.path("a.h"), t.path("b.h"), true) && readBytes(t.m_folder / "b.h") == "// b\r\n";
         },
         true, "", ""},
        {"copy over the file there",
         [](ProjectFileIOTest& t) {
             return copyProjectFile(t.path("a.h"), t.path("b.h"), false) && readBytes(t.m_folder / "b.h") == "// a\r\n";
         },
         true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ScopedProjectFileFailures failures;
        EXPECT_EQ(c.run(*this), c.bResult);
        if (!*c.noted) {
            EXPECT_TRUE(failures.empty());
            continue;
        }
        ASSERT_EQ(failures.failures().size(), 1u);
        const CString& line = failures.failures()[0];
        EXPECT_EQ(line.Find(c.noted), 0) << line.str();
        EXPECT_GE(line.Find(path(c.file)), 0) << line.str();
    }
}

TEST_F(ProjectFileIOTest, TheInnermostLogTakesTheNotesWhileItLives)
{
    // Without a log a failure is only the result.
    EXPECT_FALSE(copyProjectFile(path("missing.h"), path("x.h"), false));
    ScopedProjectFileFailures outer;
    {
        ScopedProjectFileFailures inner;
        EXPECT_FALSE(copyProjectFile(path("missing.h"), path("x.h"), false));
        inner.add("a step of the caller's");
        EXPECT_EQ(inner.failures().size(), 2u);
        EXPECT_TRUE(outer.empty());
    }
    EXPECT_FALSE(writeProjectFile(path("none/x.h"), "x\n"));
    ASSERT_EQ(outer.failures().size(), 1u);
    EXPECT_EQ(outer.failures()[0].Find("could not be written: "), 0);
}

}  // namespace
}  // namespace project_test
