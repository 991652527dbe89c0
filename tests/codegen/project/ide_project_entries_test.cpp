// The Code::Blocks project of a plug-in after Code::Blocks wrote its older
// copy over it (the user declined its "Reload Project?" after Edit Project):
// the entries the edit put there are written again, once, and named; a
// project that holds them all, a fresh one among them, is left as it is.
#include "codegen/project/ide_project_entries.h"
#include "project_test_support.h"

using namespace project_test;

namespace {

class IDEProjectEntries : public ServicesFixture {
protected:
    void SetUp() override
    {
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution));
    }
    std::vector<CString> restore()
    {
        return CIDEProjectEntries::restoreCodeBlocksEntries(m_services, folderOf("Echo").string().c_str(), "Echo",
                                                            "Echo.h", "Echo.cpp");
    }
    fs::path cbp() { return folderOf("Echo") / "Echo.cbp"; }
};

TEST_F(IDEProjectEntries, EntriesTheIDEWroteItsOlderProjectOverAreWrittenAgain)
{
    const std::string fresh = readBytes(cbp());
    EXPECT_TRUE(restore().empty()) << "a new project holds every entry";
    EXPECT_EQ(readBytes(cbp()), fresh) << "and is not written";

    // Edit Project: the reverb objects join.
    CStringArray stock;
    for (const char* name : {"CombFilter", "Delay"})
        stock.Add(name);
    const CString folder = folderOf("Echo").string().c_str();
    m_services.copyStockObjectFiles(CCodeCentralServices::stockObjectsFolder(), folder, &stock, false);
    m_services.addSourceFilesToProject(m_projects.string().c_str(), "Echo", "Echo", "Echo.h", "Echo.cpp", nullptr,
                                       &stock, false, false);
    const std::string edited = readBytes(cbp());
    ASSERT_NE(edited.find("\"CombFilter.cpp\""), std::string::npos);
    EXPECT_TRUE(restore().empty()) << "the edited project holds them";

    // Code::Blocks saves the project it held before the edit.
    writeBytes(cbp(), fresh);
    const std::vector<CString> restored = restore();
    EXPECT_EQ(restored, (std::vector<CString>{"CombFilter.cpp", "Delay.cpp", "CombFilter.h", "Delay.h"}));
    const std::vector<CString> listed = CIDEProjectEntries::listedFiles(readBytes(cbp()).c_str());
    EXPECT_EQ(listed, CIDEProjectEntries::listedFiles(edited.c_str())) << "every entry as the edit left it";
    EXPECT_TRUE(restore().empty()) << "once";

    const CString text = CIDEProjectEntries::restoredText("Echo", restored);
    EXPECT_GE(text.Find("without CombFilter.cpp, Delay.cpp, CombFilter.h, Delay.h,"), 0) << text.GetString();
    EXPECT_GE(text.Find("\"Reload Project?\""), 0) << text.GetString();
    EXPECT_LE(CString(CIDEProjectEntries::kLCDFirst).GetLength(), 16);
    EXPECT_LE(CString(CIDEProjectEntries::kLCDSecond).GetLength(), 16);
}

TEST_F(IDEProjectEntries, AProjectWithoutACodeBlocksFileIsLeftAlone)
{
    fs::remove(cbp());
    EXPECT_TRUE(restore().empty());
    EXPECT_FALSE(fs::exists(cbp()));
}

// After a build: the plain sources the project lists that no object stands
// for (in any target's object folder); a unit with options of its own is
// not looked at.
TEST_F(IDEProjectEntries, SourcesTheIDEBuiltNoObjectForAreNamed)
{
    const fs::path folder = folderOf("Echo");
    const fs::path objects = folder / "obj";
    const auto unbuilt = [&] {
        return CIDEProjectEntries::unbuiltSources(folder.string().c_str(), "Echo", objects.string().c_str());
    };
    std::vector<CString> sources;
    for (const CString& name : CIDEProjectEntries::listedFiles(readBytes(cbp()).c_str()))
        if (name.Right(4) == ".cpp")
            sources.push_back(name);
    ASSERT_GE(sources.size(), 2u);
    EXPECT_EQ(unbuilt(), sources) << "nothing built yet";
    fs::create_directories(objects / "Release");
    fs::create_directories(objects / "Debug");
    for (const CString& name : sources)
        writeBytes(objects / (name == "Echo.cpp" ? "Debug" : "Release") / fs::path(name.str()).replace_extension(".o"),
                   "object");
    EXPECT_TRUE(unbuilt().empty()) << "every source has its object, in any target's folder";

    // A source listed since, without an object; one not compiled.
    std::string text = readBytes(cbp());
    const std::string anchor = "<Unit filename=\"Echo.cpp\" />";
    text.replace(text.find(anchor), anchor.size(),
                 anchor + "\n\t\t<Unit filename=\"CombFilter.cpp\" />\n\t\t<Unit filename=\"Notes.cpp\">\n"
                          "\t\t\t<Option compile=\"0\" />\n\t\t</Unit>");
    writeBytes(cbp(), text);
    EXPECT_EQ(unbuilt(), std::vector<CString>{"CombFilter.cpp"});
    const CString told = CIDEProjectEntries::unbuiltText("Echo", unbuilt());
    EXPECT_GE(told.Find("built without CombFilter.cpp,"), 0) << told.GetString();
    EXPECT_GE(told.Find("\"Reload Project?\""), 0) << told.GetString();
}

}  // namespace
