// The Visual C++ toolsets of the IDE kinds: their library sets and linker
// lists, the ".vcxproj"'s linker dependencies and platform toolset rewritten
// for the chosen kind (and left alone for kinds without lists), and the
// library files of the project folder brought in line.
#include "project_test_support.h"

#include "project/dsp_project.h"

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(Toolsets, EachKindSelectsItsRowOfTheTable)
{
    struct Row {
        int kind;
        VCToolset toolset;
        const char* debugList;
        const char* releaseList;
        const char* platformToolset;
        const char* firstLibrary;
    };
    const Row rows[] = {
        {kCompilerVC2008Express, VCToolset::VC9, "", "", "", "Diva2VST3.lib"},
        {kCompilerVC2008Professional, VCToolset::VC9, "", "", "", "Diva2VST3.lib"},
        {kCompilerCodeBlocks, VCToolset::None, "", "", "", nullptr},
        {kCompilerVC2010Express, VCToolset::VC10,
         "Diva2VST3d_vc10.lib;base_vc10d.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "Diva2VST3_vc10.lib;base_vc10.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "<PlatformToolset>v100", "Diva2VST3_vc10.lib"},
        {kCompilerVC2012Professional, VCToolset::VC11,
         "Diva2VST3d_vc11.lib;base_vc11d.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "Diva2VST3_vc11.lib;base_vc11.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "<PlatformToolset>v110", "Diva2VST3_vc11.lib"},
        {kCompilerVC2013Express, VCToolset::VC12,
         "Diva2VST3d_vc12.lib;base_vc12d.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "Diva2VST3_vc12.lib;base_vc12.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "<PlatformToolset>v120", "Diva2VST3_vc12.lib"},
        {kCompilerVC2015Professional, VCToolset::VC14,
         "Diva2VST3d_vc14.lib;base_vc14d.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "Diva2VST3_vc14.lib;base_vc14.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)",
         "<PlatformToolset>v140", "Diva2VST3_vc14.lib"},
        {3999, VCToolset::None, "", "", "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const VCToolset toolset = CCodeCentralServices::toolsetOfKind(row.kind);
        EXPECT_EQ(toolset, row.toolset);
        EXPECT_EQ(CCodeCentralServices::debugDependencies(toolset), CString(row.debugList));
        EXPECT_EQ(CCodeCentralServices::releaseDependencies(toolset), CString(row.releaseList));
        EXPECT_EQ(CCodeCentralServices::platformToolsetText(toolset), CString(row.platformToolset));
        const std::vector<CString> files = CCodeCentralServices::toolsetLibraryFiles(toolset);
        if (!row.firstLibrary) {
            EXPECT_TRUE(files.empty());
            continue;
        }
        ASSERT_EQ(files.size(), 8u);
        EXPECT_EQ(files[0], CString(row.firstLibrary));
    }
    const std::vector<CString> vc9 = CCodeCentralServices::toolsetLibraryFiles(VCToolset::VC9);
    EXPECT_EQ(vc9, (std::vector<CString>{"Diva2VST3.lib", "Diva2VST3d.lib", "diva2vst3.pdb", "diva2vst3d.pdb",
                                         "base_vc9.lib", "base_vc9d.lib", "base_vc9.pdb", "base_vc9d.pdb"}));
}

// A ".vcxproj" of the vc10 toolset; the Debug link section has no
// dependency element.
const char* const kVC10Project =
    "<Project>\n"
    "  <PropertyGroup><PlatformToolset>v100</PlatformToolset></PropertyGroup>\n"
    "  <PropertyGroup><PlatformToolset>v100_xp</PlatformToolset></PropertyGroup>\n"
    "  <ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">\n"
    "    <Link>\n      <SubSystem>Windows</SubSystem>\n    </Link>\n"
    "  </ItemDefinitionGroup>\n"
    "  <ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">\n"
    "    <Link>\n      <AdditionalDependencies>Diva2VST3_vc10.lib;base_vc10.lib;.\\resources\\Diva2VST3.res;"
    "%(AdditionalDependencies)</AdditionalDependencies>\n    </Link>\n"
    "  </ItemDefinitionGroup>\n"
    "</Project>\n";

class ToolsetFixture : public ServicesFixture {
protected:
    void SetUp() override
    {
        m_folder = m_projects / "Tone";
        fs::create_directories(m_folder);
        m_project.m_sProjectName = "Tone";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectFile = (m_folder / "Tone.prj").string().c_str();
        m_project.m_uPlugInEx[1] = 422;
        m_services.setProject(&m_project);
        writeBytes(m_folder / "Tone.vcxproj", dosText(kVC10Project));
    }
    void TearDown() override { m_services.setProject(nullptr); }

    fs::path m_folder;
    CDSPProject m_project;
};

TEST_F(ToolsetFixture, TheLinkerSettingsFollowTheChosenKind)
{
    m_settings.m_nCompiler = kCompilerVC2012Express;
    m_services.updateLinkerSettings(CString());
    const std::string text = textOf(m_folder / "Tone.vcxproj");
    // Debug gains its line before "</Link>", Release has its list replaced.
    EXPECT_NE(text.find("      <SubSystem>Windows</SubSystem>\n    "
                        "  <AdditionalDependencies>Diva2VST3d_vc11.lib;base_vc11d.lib;.\\resources\\Diva2VST3.res;"
                        "%(AdditionalDependencies)</AdditionalDependencies>\n</Link>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<AdditionalDependencies>Diva2VST3_vc11.lib;base_vc11.lib;"), std::string::npos);
    EXPECT_EQ(text.find("vc10"), std::string::npos);
    EXPECT_EQ(countOf(text, "<PlatformToolset>v110</PlatformToolset>"), 1);
    EXPECT_EQ(countOf(text, "<PlatformToolset>v110_xp</PlatformToolset>"), 1);
}

TEST_F(ToolsetFixture, KindsWithoutListsLeaveTheFileAsItIs)
{
    for (int kind : {kCompilerVC2008Express, kCompilerCodeBlocks}) {
        m_settings.m_nCompiler = kind;
        m_services.updateLinkerSettings(CString());
        EXPECT_EQ(readBytes(m_folder / "Tone.vcxproj"), dosText(kVC10Project)) << kind;
    }
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(ToolsetFixture, AProjectFileWithoutTheReleaseGroupIsReportedAndNotWritten)
{
    const std::string broken = dosText("<Project>\n<Link></Link>\n</Project>\n");
    writeBytes(m_folder / "Tone.vcxproj", broken);
    m_settings.m_nCompiler = kCompilerVC2015Professional;
    m_services.updateLinkerSettings(CString());
    EXPECT_EQ(readBytes(m_folder / "Tone.vcxproj"), broken);
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text.Find("Failed to find critical string <ItemDefinitionGroup"), 0);
    // Without a project nothing happens at all.
    m_services.setProject(nullptr);
    fs::remove(m_folder / "Tone.vcxproj");
    m_services.updateLinkerSettings(CString());
    EXPECT_FALSE(fs::exists(m_folder / "Tone.vcxproj"));
}

TEST_F(ToolsetFixture, TheFolderKeepsOnlyTheChosenLibrarySet)
{
    const fs::path source = m_projects / "Libraries";
    fs::create_directories(source);
    for (VCToolset toolset : {VCToolset::VC9, VCToolset::VC10, VCToolset::VC11, VCToolset::VC12, VCToolset::VC14})
        for (const CString& file : CCodeCentralServices::toolsetLibraryFiles(toolset))
            writeBytes(source / file.str(), "lib");
    m_services.copyAllVST3Libraries(source.string().c_str(), m_folder.string().c_str());
    EXPECT_EQ(treeOf(m_folder).size(), 41u);
    m_settings.m_nCompiler = kCompilerVC2013Professional;
    m_services.removeOtherToolsetVST3Libraries();
    std::set<std::string> expected = {"Tone.vcxproj"};
    for (const CString& file : CCodeCentralServices::toolsetLibraryFiles(VCToolset::VC12))
        expected.insert(file.str());
    EXPECT_EQ(treeOf(m_folder), expected);
    // Code::Blocks selects no set: nothing is deleted.
    m_settings.m_nCompiler = kCompilerCodeBlocks;
    m_services.removeOtherToolsetVST3Libraries();
    EXPECT_EQ(treeOf(m_folder), expected);
}

TEST_F(ToolsetFixture, ReferencesAreUpdatedWithTheirMessageOnlyWhenTheyChanged)
{
    writeBytes(m_folder / "Tone.pdb", "pdb");
    // Forced, for a project that names the right set: rewritten quietly.
    m_settings.m_nCompiler = kCompilerVC2010Express;
    m_services.updateLinkerSettings(CString());
    m_services.updateVST3LibraryReferences(m_folder.string().c_str(), true);
    EXPECT_TRUE(m_prompts.prompts().empty());
    EXPECT_TRUE(fs::exists(m_folder / "Tone.pdb"));
    EXPECT_NE(textOf(m_folder / "Tone.vcxproj").find("Diva2VST3d_vc10.lib"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_folder / "Tone.prj"));

    // Another kind: the update, the database deleted, the message.
    m_settings.m_nCompiler = kCompilerVC2015Professional;
    m_services.updateVST3LibraryReferences(m_folder.string().c_str(), false);
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text, CString("Visual Studio Linker settings have been updated. Answer YES if "
                                                   "prompted to reload the solution in Visual Studio."));
    EXPECT_FALSE(fs::exists(m_folder / "Tone.pdb"));
    EXPECT_NE(textOf(m_folder / "Tone.vcxproj").find("<PlatformToolset>v140</PlatformToolset>"), std::string::npos);
}

}  // namespace
