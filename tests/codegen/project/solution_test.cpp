// The new project's IDE files per IDE kind: the toolset and linker line of
// the ".vcxproj", a solution of its own with the kind's header and project
// file, or an existing solution joined with the kind's project file before
// its "Global" line; a solution that is none refused before anything is
// made; no solution at all with C++ control off.
#include "project_test_support.h"

#include "platform/path.h"

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

constexpr const char* kSafeHandlers = "<ImageHasSafeExceptionHandlers>false</ImageHasSafeExceptionHandlers>";

TEST_F(ServicesFixture, EachKindGetsItsToolsetLinkerLineAndSolutionHeader)
{
    struct Case {
        int kind;
        const char* toolset;
        bool bLinkerLine;
        const char* format;
        const char* product;
        const char* projectFile;
    };
    const Case cases[] = {
        {kCompilerVC2008Express, "v100", false, "Format Version 10.00", "# Visual C++ Express 2008", "Echo.vcproj"},
        {kCompilerCodeBlocks, "v100", false, "Format Version 10.00", "# Visual C++ Express 2008", "Echo.vcproj"},
        {kCompilerVC2010Professional, "v100", true, "Format Version 11.00", "# Visual C++ Express 2010",
         "Echo.vcxproj"},
        {kCompilerVC2012Express, "v110", true, "Format Version 12.00", "# Visual C++ Express 2012", "Echo.vcxproj"},
        {kCompilerVC2013Professional, "v120", true, "Format Version 12.00", "# Visual Studio 2013", "Echo.vcxproj"},
        {kCompilerVC2015Professional, "v140", true, "Format Version 12.00", "# Visual Studio 14", "Echo.vcxproj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(folderOf("Echo"));
        m_settings.m_nCompiler = c.kind;
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution));
        const std::string vcxproj = textOf(folderOf("Echo") / "Echo.vcxproj");
        EXPECT_EQ(countOf(vcxproj, std::string("<PlatformToolset>") + c.toolset + "</PlatformToolset>"), 2);
        EXPECT_EQ(countOf(vcxproj, kSafeHandlers), c.bLinkerLine ? 2 : 0);
        if (c.bLinkerLine) {
            EXPECT_NE(vcxproj.find(std::string("  ") + kSafeHandlers + "\n    </Link>"), std::string::npos);
        }
        const std::string sln = textOf(folderOf("Echo") / "Echo.sln");
        EXPECT_NE(sln.find(std::string("Microsoft Visual Studio Solution File, ") + c.format), std::string::npos);
        EXPECT_NE(sln.find(c.product), std::string::npos);
        EXPECT_NE(sln.find(std::string("\"Echo\", \"") + c.projectFile + "\""), std::string::npos);
    }
}

// A solution with two projects, one named so that a plain search for
// "Global" would stop inside its line.
const char* const kTwoProjects =
    "\nMicrosoft Visual Studio Solution File, Format Version 11.00\n"
    "Project(\"{AAAAAAAA-1111-2222-3333-444444444444}\") = \"GlobalFX\", \"GlobalFX\\GlobalFX.vcxproj\", "
    "\"{B0000000-0000-0000-0000-000000000001}\"\nEndProject\n"
    "Project(\"{CCCCCCCC-1111-2222-3333-444444444444}\") = \"Other\", \"Other\\Other.vcxproj\", "
    "\"{B0000000-0000-0000-0000-000000000002}\"\nEndProject\n"
    "Global\n\tGlobalSection(SolutionProperties) = preSolution\n\tEndGlobalSection\nEndGlobal\n";

TEST_F(ServicesFixture, JoiningASolutionPutsTheKindsProjectFileBeforeItsGlobalLine)
{
    const fs::path shared = m_projects / "Shared.sln";
    for (int kind : {kCompilerVC2008Professional, kCompilerCodeBlocks, kCompilerVC2010Express,
                     kCompilerVC2013Express, kCompilerVC2015Professional}) {
        SCOPED_TRACE(kind);
        fs::remove_all(folderOf("Echo"));
        writeBytes(shared, kTwoProjects);
        m_settings.m_nCompiler = kind;
        CString solution = shared.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution, false));
        EXPECT_EQ(solution, CString(shared.string().c_str()));
        EXPECT_FALSE(fs::exists(folderOf("Echo") / "Echo.sln"));

        const bool bLater = kind != kCompilerVC2008Professional && kind != kCompilerCodeBlocks;
        const std::string projectFile = (folderOf("Echo") / (bLater ? "Echo.vcxproj" : "Echo.vcproj")).string();
        const std::string text = textOf(shared);
        const std::string head = "Project(\"{AAAAAAAA-1111-2222-3333-444444444444}\") = \"Echo\", \"" + projectFile +
                                 "\", \"{";
        const size_t line = text.find(head);
        ASSERT_NE(line, std::string::npos) << text;
        // Right before the line "Global", after the last EndProject; the
        // rest of the solution is as it was.
        const size_t global = text.find("\nGlobal\n");
        ASSERT_NE(global, std::string::npos);
        EXPECT_GT(line, text.find("\"Other\""));
        EXPECT_LT(line, global);
        std::string without = text;
        without.erase(line, text.find("EndProject\n", line) + 11 - line);
        EXPECT_EQ(without, kTwoProjects);
    }
}

TEST_F(ServicesFixture, ASolutionThatIsNoneIsRefusedBeforeAnythingIsMade)
{
    struct Case {
        const char* text;  // null: the path names the projects folder
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "The solution file was not a valid .sln file: misssing Global and EndGlobal."},
        {"Project(\"{A}\")\nEndProject\n", "The solution file was not a valid .sln file: misssing Global and EndGlobal."},
        {"GlobalFX\nEndGlobalFX\n", "The solution file was not a valid .sln file: misssing Global and EndGlobal."},
        {"Project(\"{AAAA\nGlobal\nEndGlobal\n", "The solution file was not a valid .sln file: project GUID not found."},
    };
    const fs::path bad = m_projects / "Bad.sln";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CString solution = m_projects.string().c_str();
        if (c.text) {
            writeBytes(bad, c.text);
            solution = bad.string().c_str();
        }
        m_prompts.clear();
        EXPECT_FALSE(createProject("Echo", solution, false));
        ASSERT_EQ(m_prompts.prompts().size(), 1u);
        EXPECT_EQ(m_prompts.prompts()[0].text, CString(c.message));
        EXPECT_FALSE(fs::exists(folderOf("Echo")));
        if (c.text) {
            EXPECT_EQ(readBytes(bad), c.text);
        }
    }
    // Reading the missing solution made none.
    const fs::path missing = m_projects / "Missing.sln";
    CString solution = missing.string().c_str();
    EXPECT_FALSE(createProject("Echo", solution, false));
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ServicesFixture, WithCppControlOffNoSolutionIsMadeOrJoined)
{
    m_settings.m_bCodeControl = false;
    const fs::path shared = m_projects / "Shared.sln";
    writeBytes(shared, kTwoProjects);
    for (bool bNew : {true, false}) {
        fs::remove_all(folderOf("Echo"));
        CString solution = bNew ? CString(m_projects.string().c_str()) : CString(shared.string().c_str());
        const CString before = solution;
        ASSERT_TRUE(createProject("Echo", solution, bNew));
        EXPECT_EQ(solution, before);
        EXPECT_FALSE(fs::exists(folderOf("Echo") / "Echo.sln"));
        EXPECT_TRUE(fs::exists(folderOf("Echo") / "Echo.cbp"));
        EXPECT_EQ(readBytes(shared), kTwoProjects);
    }
}

}  // namespace
