// The Code::Blocks project of a plug-in after Code::Blocks wrote its older
// copy over it (the user declined its "Reload Project?" after Edit Project):
// the entries the edit put there are written again, and only those, until
// the IDE has read the project again (its layout file written as it closes
// the project, or another IDE process); an entry the user removed there
// stays out.
#include "codegen/project/ide_project_entries.h"
#include "project_test_support.h"

#include <chrono>
#include <thread>

using namespace project_test;

namespace {

constexpr DWORD kIDE = 4242;

class IDEProjectEntries : public ServicesFixture {
protected:
    void SetUp() override
    {
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution));
    }
    CString folder() { return folderOf("Echo").string().c_str(); }
    fs::path cbp() { return folderOf("Echo") / "Echo.cbp"; }
    fs::path layout() { return folderOf("Echo") / "Echo.layout"; }
    std::vector<CString> listed() { return CIDEProjectEntries::listedFiles(readBytes(cbp()).c_str()); }
    // Whether the IDE, comparing whole seconds, takes the project file for
    // newer than a time it noted (its clock's as its save ended, or as the
    // user declined its reload).
    bool newerForIDEThan(fs::file_time_type noted)
    {
        using std::chrono::floor;
        using std::chrono::seconds;
        return floor<seconds>(fs::last_write_time(cbp()).time_since_epoch()) >
               floor<seconds>(noted.time_since_epoch());
    }
    std::vector<CString> restore(DWORD ide = kIDE)
    {
        return m_entries.restoreOwedEntries(folder(), "Echo", "Echo.h", "Echo.cpp", ide);
    }
    // Edit Project: the reverb objects named join, through the services'
    // own rewrites (one proven save for all), the IDE being kIDE.
    void addStockObjects(std::initializer_list<const char*> names)
    {
        CStringArray stock;
        for (const char* name : names)
            stock.Add(name);
        m_services.copyStockObjectFiles(CCodeCentralServices::stockObjectsFolder(), folder(), &stock, false);
        m_entries.beginEdit(folder(), "Echo");
        m_services.addSourceFilesToProject(m_projects.string().c_str(), "Echo", "Echo", "Echo.h", "Echo.cpp",
                                           nullptr, &stock, false, false);
        m_entries.endEdit(kIDE);
    }
    // The IDE closes the project and opens it again: it writes its layout
    // file anew (a later write time than any before).
    void ideReloads()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        writeBytes(layout(), "<CodeBlocks_layout_file />\n");
    }
    // The IDE saves the project it holds: the text, without the names.
    void ideSaves(std::string text, std::initializer_list<const char*> without)
    {
        for (const char* name : without) {
            const std::string entry = "<Unit filename=\"" + std::string(name) + "\" />";
            const size_t at = text.find(entry);
            ASSERT_NE(at, std::string::npos) << name;
            const size_t line = text.rfind('\n', at);
            text.erase(line, at + entry.size() - line);
        }
        writeBytes(cbp(), text);
    }
    CIDEProjectEntries m_entries;
};

TEST_F(IDEProjectEntries, EntriesTheIDEWroteItsOlderProjectOverAreWrittenAgainUntilItReloads)
{
    const std::string fresh = readBytes(cbp());
    EXPECT_TRUE(restore().empty()) << "nothing is owed for a new project";
    EXPECT_EQ(readBytes(cbp()), fresh) << "and it is not written";

    addStockObjects({"CombFilter", "Delay"});
    const std::string edited = readBytes(cbp());
    ASSERT_NE(edited.find("\"CombFilter.cpp\""), std::string::npos);
    EXPECT_EQ(m_entries.owedEntries(folder(), "Echo", kIDE),
              (std::vector<CString>{"CombFilter.cpp", "Delay.cpp", "CombFilter.h", "Delay.h"}));
    EXPECT_TRUE(restore().empty()) << "the edited project holds them";

    // Code::Blocks saves the project it held before the edit, with the
    // user's own removal of a header of it.
    ideSaves(fresh, {"pluginconstants.h"});
    // Its save was written just before a whole second; it noted its clock
    // as the save ended, after it.
    const auto savedAt = fs::file_time_type::clock::now();
    fs::last_write_time(cbp(), std::chrono::floor<std::chrono::seconds>(savedAt) - std::chrono::milliseconds(1));
    std::vector<CString> expected = CIDEProjectEntries::listedFiles(edited.c_str());
    std::erase(expected, CString("pluginconstants.h"));
    const std::vector<CString> restored = restore();
    EXPECT_TRUE(newerForIDEThan(savedAt)) << "the IDE asks about the project at its next activation";
    EXPECT_EQ(restored, (std::vector<CString>{"CombFilter.cpp", "Delay.cpp", "CombFilter.h", "Delay.h"}));
    EXPECT_EQ(listed(), expected) << "the edit's entries as the edit left them; the user's removal stands";
    EXPECT_TRUE(restore().empty()) << "once";

    // Declined and saved once more: written again.
    ideSaves(fresh, {"pluginconstants.h", "plugin_types.h"});
    std::erase(expected, CString("plugin_types.h"));
    EXPECT_EQ(restore().size(), 4u);
    EXPECT_EQ(listed(), expected);

    // The IDE reloads the project; the user then removes an object the
    // edit added, and a header: both stay out.
    ideReloads();
    ideSaves(readBytes(cbp()), {"CombFilter.cpp", "Echo.h"});
    EXPECT_TRUE(m_entries.owedEntries(folder(), "Echo", kIDE).empty());
    const std::string saved = readBytes(cbp());
    EXPECT_TRUE(restore().empty());
    EXPECT_EQ(readBytes(cbp()), saved);

    const CString text = CIDEProjectEntries::restoredText("Echo", restored);
    EXPECT_GE(text.Find("without CombFilter.cpp, Delay.cpp, CombFilter.h, Delay.h,"), 0) << text.GetString();
    EXPECT_GE(text.Find("\"Reload Project?\""), 0) << text.GetString();
    EXPECT_LE(CString(CIDEProjectEntries::kLCDFirst).GetLength(), 16);
    EXPECT_LE(CString(CIDEProjectEntries::kLCDSecond).GetLength(), 16);
}

// What ends or limits the debt: another IDE process (it read the project
// as the file is), another project, the edit's own removal of what it
// added before, entries that were there before the edit, an owed file
// that is no longer in the folder.
TEST_F(IDEProjectEntries, OnlyTheEditsOwnAdditionsAreOwedAndOnlyToTheIDEThatHeldTheProject)
{
    const std::string fresh = readBytes(cbp());
    addStockObjects({"CombFilter"});
    ASSERT_EQ(m_entries.owedEntries(folder(), "Echo", kIDE).size(), 2u);
    EXPECT_TRUE(m_entries.owedEntries(folderOf("Other").string().c_str(), "Other", kIDE).empty());
    EXPECT_EQ(m_entries.owedEntries(folder(), "Echo", 0).size(), 2u) << "an IDE not known is no other one";

    // The edit takes the objects out again and adds another: only that is owed.
    m_entries.beginEdit(folder(), "Echo");
    m_services.removeStockObjectsFromProject(m_projects.string().c_str(), "Echo", "Echo.h", true, false);
    m_entries.endEdit(kIDE);
    EXPECT_TRUE(m_entries.owedEntries(folder(), "Echo", kIDE).empty());
    addStockObjects({"Delay"});
    EXPECT_EQ(m_entries.owedEntries(folder(), "Echo", kIDE), (std::vector<CString>{"Delay.cpp", "Delay.h"}));

    // A source removed from the folder is not listed again.
    fs::remove(folderOf("Echo") / "Delay.cpp");
    ideSaves(fresh, {});
    EXPECT_EQ(restore(), std::vector<CString>{"Delay.h"});

    // Another IDE holds the project: it read it as the file is.
    ideSaves(fresh, {});
    EXPECT_TRUE(restore(kIDE + 1).empty());
    EXPECT_EQ(readBytes(cbp()), fresh);
    EXPECT_TRUE(m_entries.owedEntries(folder(), "Echo", kIDE).empty()) << "forgotten";
}

TEST_F(IDEProjectEntries, AProjectWithoutACodeBlocksFileIsLeftAlone)
{
    fs::remove(cbp());
    addStockObjects({"CombFilter"});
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

// The IDE that built its older project is made to ask about the file again:
// the file gets a time whose whole second is later than both its own and
// the clock's, its bytes as they were; a project without its file is left
// alone.
TEST_F(IDEProjectEntries, TheIDEIsAskedToReadTheProjectAgainByANewerFileTime)
{
    const std::string text = readBytes(cbp());
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(cbp(), old);
    const auto before = fs::file_time_type::clock::now();
    ASSERT_TRUE(CIDEProjectEntries::askIDEToReadProjectAgain(folder(), "Echo"));
    EXPECT_TRUE(newerForIDEThan(before)) << "newer than the IDE's clock read as it was asked";
    EXPECT_EQ(readBytes(cbp()), text);

    // A file written a moment ago still gets a time a whole second later.
    const auto just = fs::last_write_time(cbp());
    ASSERT_TRUE(CIDEProjectEntries::askIDEToReadProjectAgain(folder(), "Echo"));
    EXPECT_TRUE(newerForIDEThan(just));
    EXPECT_TRUE(newerForIDEThan(fs::file_time_type::clock::now() - std::chrono::milliseconds(1)))
        << "newer than any time the IDE can have noted before";

    fs::remove(cbp());
    EXPECT_FALSE(CIDEProjectEntries::askIDEToReadProjectAgain(folder(), "Echo"));
    EXPECT_FALSE(fs::exists(cbp()));
}

}  // namespace
