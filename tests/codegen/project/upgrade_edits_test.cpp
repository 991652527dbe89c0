// The sixteen edits of an older project's Visual Studio files: each edit's
// exact change and its fallbacks on fixture files in the layout of older
// projects, a second run that changes nothing, and edits that cannot be made
// stopping with their message and the files as they were.
#include "codegen/project/upgrade_edits.h"
#include "upgrade_fixtures.h"

namespace project_test {
namespace {

class UpgradeEdits : public ::testing::Test {
protected:
    UpgradeEdits()
    {
        m_folder = fs::path(velkari::test::testRoot()) / "UpgradeEdits";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }

    void writeFiles(const std::string& vcproj, const std::string& vcxproj, const std::string& filters)
    {
        writeBytes(m_folder / "Echo.vcproj", dosText(vcproj));
        writeBytes(m_folder / "Echo.vcxproj", dosText(vcxproj));
        writeBytes(m_folder / "Echo.vcxproj.filters", dosText(filters));
    }
    std::string onDisk(const char* extension) const { return readBytes(m_folder / ("Echo" + std::string(extension))); }
    UpgradeEditTexts texts() const { return UpgradeEditTexts(m_folder.string().c_str(), "Echo"); }

    fs::path m_folder;
    ScopedPromptResponder m_prompts;
};

struct EditRow {
    const char* what;
    int edit;
    UpgradeFile file;
    std::string before;  // the file's text before the edit
    std::string from, to;  // the one change the edit makes
};

TEST_F(UpgradeEdits, EachEditMakesItsOneChangeAndASecondRunChangesNothing)
{
    const std::string releaseClCompile = "    <ClCompile>\n      <Optimization>MaxSpeed</Optimization>\n    </ClCompile>";
    const std::string withReleaseDefinitions =
        replaced(kVCXProj, "      <Optimization>MaxSpeed</Optimization>\n",
                 "      <Optimization>MaxSpeed</Optimization>\n"
                 "      <PreprocessorDefinitions>NDEBUG;%(PreprocessorDefinitions)</PreprocessorDefinitions>\n");
    const std::string withoutModuleDefinitions =
        replaced(replaced(kVCXProj, "      <ModuleDefinitionFile>Diva2VST.def</ModuleDefinitionFile>\n", ""),
                 "      <ModuleDefinitionFile />\n", "");
    const std::string withoutLinks = replaced(replaced(withoutModuleDefinitions, "    <Link>\n    </Link>\n", ""),
                                              "    <Link>\n    </Link>\n", "");
    const EditRow rows[] = {
        {"E1 Debug definitions", 1, UpgradeFile::VCProj, kVCProj, "\"WIN32;_DEBUG;_WINDOWS;_USRDLL\"",
         "\"WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1\""},
        {"E2 Release definitions", 2, UpgradeFile::VCProj, kVCProj, "\"WIN32;NDEBUG;_WINDOWS;_USRDLL\"",
         "\"WIN32;_WINDOWS;WINDOWS=1;RELEASE=1\""},
        {"E3 Debug definitions join the next line", 3, UpgradeFile::VCXProj, kVCXProj,
         "WIN32;_DEBUG;%(PreprocessorDefinitions)</PreprocessorDefinitions>\n    </ClCompile>",
         "WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1;%(PreprocessorDefinitions)</PreprocessorDefinitions>    </ClCompile>"},
        {"E4 Release definitions made before </ClCompile>", 4, UpgradeFile::VCXProj, kVCXProj, releaseClCompile,
         "    <ClCompile>\n      <Optimization>MaxSpeed</Optimization>\n   "
         "   <PreprocessorDefinitions>WIN32=1;_WINDOWS;WINDOWS=1;RELEASE=1;%(PreprocessorDefinitions)"
         "</PreprocessorDefinitions>\n    </ClCompile>"},
        {"E4 Release definitions replaced", 4, UpgradeFile::VCXProj, withReleaseDefinitions,
         "NDEBUG;%(PreprocessorDefinitions)</PreprocessorDefinitions>\n    </ClCompile>",
         "WIN32=1;_WINDOWS;WINDOWS=1;RELEASE=1;%(PreprocessorDefinitions)</PreprocessorDefinitions>    </ClCompile>"},
        // An insertion before its anchor leaves the anchor's indent in front of it.
        {"E5 Resources filter", 5, UpgradeFile::VCProj, kVCProj, "\t</Files>",
         "\t\t\t<Filter Name=\"Resources\">\n"
         "\t\t\t<File RelativePath=\".\\resources\\knobvst.png\"></File>\n"
         "\t\t\t<File RelativePath=\".\\Echo.rc\"></File>\n"
         "\t\t\t<File RelativePath=\".\\Velkari.uidesc\"></File>\n"
         "\t\t\t<File RelativePath=\".\\resource.h\"></File>\n"
         "\t\t</Filter>\n</Files>"},
        {"E6 Debug libraries", 6, UpgradeFile::VCProj, kVCProj, "\"Diva2VSTd.lib\"",
         "\"Diva2VST3d.lib base_vc9d.lib .\\resources\\Diva2VST3.res\""},
        {"E7 Debug module definition", 7, UpgradeFile::VCProj, kVCProj,
         "\"Diva2VSTd.lib\"\n\t\t\t\tModuleDefinitionFile=\"Diva2VST.def\"",
         "\"Diva2VSTd.lib\"\n\t\t\t\tModuleDefinitionFile=\"vst3plug.def\""},
        {"E8 Release libraries", 8, UpgradeFile::VCProj, kVCProj, "\"Diva2VST.lib\"",
         "\"Diva2VST3.lib base_vc9.lib .\\resources\\Diva2VST3.res\""},
        {"E9 Release module definition", 9, UpgradeFile::VCProj, kVCProj,
         "\"Diva2VST.lib\"\n\t\t\t\tModuleDefinitionFile=\"Diva2VST.def\"",
         "\"Diva2VST.lib\"\n\t\t\t\tModuleDefinitionFile=\"vst3plug.def\""},
        {"E10 resource header", 10, UpgradeFile::VCXProj, kVCXProj, "VelkariDLL.h\" />\n  </ItemGroup>",
         "VelkariDLL.h\" />\n    <ClInclude Include=\"resource.h\" />\n  </ItemGroup>"},
        {"E11 item groups", 11, UpgradeFile::VCXProj, kVCXProj, "  <Import Project=",
         "    <ItemGroup>\n    <Image Include=\"resources\\knobvst.png\" />\n  </ItemGroup>\n"
         "  <ItemGroup>\n    <ResourceCompile Include=\"Echo.rc\" />\n  </ItemGroup>\n"
         "  <ItemGroup>\n   <None Include=\"Velkari.uidesc\" />\n  </ItemGroup>\n<Import Project="},
        {"E12 Debug element's value", 12, UpgradeFile::VCXProj, kVCXProj,
         "<ModuleDefinitionFile>Diva2VST.def</ModuleDefinitionFile>",
         "<ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>"},
        {"E13 Release empty element", 13, UpgradeFile::VCXProj, kVCXProj, "<ModuleDefinitionFile />\n",
         "<ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>\n"},
        {"E12 Debug without element: in its link settings", 12, UpgradeFile::VCXProj, withoutModuleDefinitions,
         "    <Link>\n    </Link>\n  </ItemDefinitionGroup>\n  " + kReleaseGroup,
         "    <Link>\n      <ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>\n    </Link>\n"
         "  </ItemDefinitionGroup>\n  " + kReleaseGroup},
        {"E13 Release without link settings: before </ClCompile>", 13, UpgradeFile::VCXProj, withoutLinks,
         "MaxSpeed</Optimization>\n    </ClCompile>",
         "MaxSpeed</Optimization>\n    <ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>\n</ClCompile>"},
        {"E14 Resources filter", 14, UpgradeFile::Filters, kFilters, "  <ItemGroup>\n    <Filter Include=\"Source",
         "  <ItemGroup>\n    <Filter Include=\"Resources\">\n"
         "      <UniqueIdentifier>{bdd1600b-f277-467b-8323-4e69e45ad94e}</UniqueIdentifier>    </Filter>"
         "    <Filter Include=\"Source"},
        {"E15 resource header's filter", 15, UpgradeFile::Filters, kFilters, "    </ClInclude>\n  </ItemGroup>",
         "    </ClInclude>\n    <ClInclude Include=\"resource.h\">\n      <Filter>Resources</Filter>\n"
         "    </ClInclude>\n  </ItemGroup>"},
        {"E16 item groups", 16, UpgradeFile::Filters, kFilters, "</Project>",
         "   <ItemGroup>\n     <Image Include=\"resources\\knobvst.png\">\n        <Filter>Resources</Filter>\n"
         "      </Image>\n    </ItemGroup>\n    <ItemGroup>\n      <ResourceCompile Include=\"Echo.rc\">\n"
         "       <Filter>Resources</Filter>\n      </ResourceCompile>\n    </ItemGroup>\n    <ItemGroup>\n"
         "      <None Include=\"Velkari.uidesc\">\n      <Filter>Resources</Filter>\n      </None>\n"
         "  </ItemGroup>\n</Project>"},
    };
    for (const EditRow& row : rows) {
        SCOPED_TRACE(row.what);
        writeFiles(row.file == UpgradeFile::VCProj ? row.before : kVCProj,
                   row.file == UpgradeFile::VCXProj ? row.before : kVCXProj,
                   row.file == UpgradeFile::Filters ? row.before : kFilters);
        UpgradeEditTexts edited = texts();
        ASSERT_TRUE(applyUpgradeEdit(row.edit, edited));
        const std::string expected = replaced(row.before, row.from, row.to);
        EXPECT_EQ(edited.text(row.file).str(), expected);
        ASSERT_TRUE(applyUpgradeEdit(row.edit, edited));
        EXPECT_EQ(edited.text(row.file).str(), expected) << "second run";
        EXPECT_TRUE(m_prompts.prompts().empty());
    }
}

TEST_F(UpgradeEdits, AllEditsTwiceChangeTheFilesOnce)
{
    writeFiles(kVCProj, kVCXProj, kFilters);
    UpgradeEditTexts first = texts();
    ASSERT_TRUE(applyUpgradeEdits(kFirstPreprocessorEdit, kLastResourceEdit, first));
    CString failed;
    ASSERT_TRUE(first.writeChanged(failed));
    const std::string vcproj = onDisk(".vcproj"), vcxproj = onDisk(".vcxproj"), filters = onDisk(".vcxproj.filters");
    EXPECT_NE(vcproj, dosText(kVCProj));
    EXPECT_EQ(countOf(vcxproj, "<ResourceCompile Include=\"Echo.rc\" />"), 1);
    EXPECT_EQ(countOf(vcxproj, "vst3plug.def"), 2);

    UpgradeEditTexts second = texts();
    ASSERT_TRUE(applyUpgradeEdits(kFirstPreprocessorEdit, kLastResourceEdit, second));
    for (UpgradeFile file : {UpgradeFile::VCProj, UpgradeFile::VCXProj, UpgradeFile::Filters})
        EXPECT_FALSE(second.changed(file));
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(UpgradeEdits, AnEditThatCannotBeMadeStopsWithItsMessageAndChangesNothing)
{
    struct Row {
        const char* what;
        int edit;
        UpgradeFile file;
        std::string text;
        const char* message;  // the start of the message
    };
    const Row rows[] = {
        {"empty project", 1, UpgradeFile::VCProj, "", "Empty file string found in: "},
        {"no Debug configuration", 1, UpgradeFile::VCProj, replaced(kVCProj, "Name=\"Debug|Win32\"", "Name=\"D\""),
         "Failed to find critical string Name=\"Debug|Win32\" in the file: "},
        {"no Debug definitions (the Release ones are not taken)", 1, UpgradeFile::VCProj,
         replaced(kVCProj, "PreprocessorDefinitions=\"WIN32;_DEBUG", "Defs=\"WIN32;_DEBUG"),
         "Failed to find critical string PreprocessorDefinitions=\""},
        {"unterminated value", 2, UpgradeFile::VCProj,
         kVCProj.substr(0, kVCProj.find("WIN32;NDEBUG") + 5), "Failed to find critical string PreprocessorDefinitions=\"...\""},
        {"no Release group", 4, UpgradeFile::VCXProj, replaced(kVCXProj, "=='Release|Win32'", "=='R|Win32'"),
         "Failed to find critical string <ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release"},
        {"no closing </ClCompile> for the Release definitions", 4, UpgradeFile::VCXProj,
         replaced(kVCXProj, "</Optimization>\n    </ClCompile>", "</Optimization>\n</ClCompile>"),
         "Failed to find critical string  </ClCompile>"},
        {"no </Files>", 5, UpgradeFile::VCProj, replaced(kVCProj, "</Files>", "</Filez>"),
         "Failed to find critical string </Files>"},
        {"no DLL header entry", 10, UpgradeFile::VCXProj,
         replaced(kVCXProj, "VelkariDLL.h\" />", "Other.h\" />"), "Failed to find critical string VelkariDLL.h\" />"},
        {"no targets import", 11, UpgradeFile::VCXProj, replaced(kVCXProj, "<Import Project=", "<Import X="),
         "Failed to find critical string <Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets"},
        {"no place for the Release module definition", 13, UpgradeFile::VCXProj,
         replaced(replaced(replaced(kVCXProj, "      <ModuleDefinitionFile />\n", ""), "    </Link>\n  </ItemDefinitionGroup>\n  <ItemGroup>", "  </ItemDefinitionGroup>\n  <ItemGroup>"),
                  "</Optimization>\n    </ClCompile>\n    <Link>\n", "</Optimization>\n"),
         "Failed to find critical string </ClCompile>"},
        {"no item group in the filters", 14, UpgradeFile::Filters, "<Project>\n</Project>\n",
         "Failed to find critical string <ItemGroup>"},
        {"no DLL header in the filters", 15, UpgradeFile::Filters,
         replaced(kFilters, "VelkariDLL.h", "Other.h"), "Failed to find critical string VelkariDLL.h"},
        {"no </ClInclude> after the DLL header", 15, UpgradeFile::Filters,
         replaced(kFilters, "    </ClInclude>\n", ""), "Error CS:0087 when fixing .vcxproj.filters file."},
        {"no </Project> in the filters", 16, UpgradeFile::Filters, replaced(kFilters, "</Project>", "</P>"),
         "Failed to find critical string </Project>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_prompts.clear();
        writeFiles(row.file == UpgradeFile::VCProj ? row.text : kVCProj,
                   row.file == UpgradeFile::VCXProj ? row.text : kVCXProj,
                   row.file == UpgradeFile::Filters ? row.text : kFilters);
        UpgradeEditTexts edited = texts();
        EXPECT_FALSE(applyUpgradeEdit(row.edit, edited));
        EXPECT_FALSE(edited.changed(row.file));
        ASSERT_EQ(m_prompts.prompts().size(), 1u);
        EXPECT_EQ(m_prompts.prompts()[0].text.str().rfind(row.message, 0), 0u) << m_prompts.prompts()[0].text.str();
    }
}

TEST_F(UpgradeEdits, ARunThatFailsLeavesEveryFileByteIdentical)
{
    // E1-E3 can be made; E4 cannot (no Release group).
    const std::string vcxproj = replaced(kVCXProj, "=='Release|Win32'", "=='R|Win32'");
    writeFiles(kVCProj, vcxproj, kFilters);
    UpgradeEditTexts edited = texts();
    EXPECT_FALSE(applyUpgradeEdits(kFirstPreprocessorEdit, kLastPreprocessorEdit, edited));
    EXPECT_TRUE(edited.changed(UpgradeFile::VCProj));
    EXPECT_EQ(onDisk(".vcproj"), dosText(kVCProj));
    EXPECT_EQ(onDisk(".vcxproj"), dosText(vcxproj));

    // A missing file is not made by reading it.
    fs::remove(m_folder / "Echo.vcxproj.filters");
    UpgradeEditTexts missing = texts();
    EXPECT_FALSE(applyUpgradeEdit(14, missing));
    CString failed;
    EXPECT_TRUE(missing.writeChanged(failed));
    EXPECT_FALSE(fs::exists(m_folder / "Echo.vcxproj.filters"));
}

}  // namespace
}  // namespace project_test
