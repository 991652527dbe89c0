// The upgrade of an opened project made by an older version: the stages its
// stamps call for, run on a project folder; a stage that cannot make its
// Visual Studio edits stopping with every file as it was and the project
// unsaved; the DLL main source and GUI description edited at the places
// found only; the framework base files refreshed with the project's own
// objects file kept.
#include "codegen/project/upgrade_source_edits.h"
#include "project/dsp_project.h"
#include "upgrade_fixtures.h"

#include <map>

namespace project_test {
namespace {

constexpr const char* kNewVersionText =
    "New VKRI version detected; Velkari will now update your project files. This may take a moment.";
constexpr const char* kVSTGUI4Text =
    "New VSTGUI4 version detected; Velkari will now update your project files. This may take a moment.";
constexpr const char* kUpgradedText =
    "Upgraded Visual Studio project to latest version: 6623A\n\nAnswer YES if Visual Studio prompts you to Reload "
    "the solution.";

const std::string kDescription =
    "<vstgui-ui-description>\n <bitmaps>\n  <bitmap name=\"knob\" path=\"knob.png\" />\n </bitmaps>\n"
    "</vstgui-ui-description>\n";
const std::string kOwnObjects = "// my own objects\nclass CMine {};\n";

class UpgradeServices : public CCodeCentralServices {
public:
    CString productVersionText() const override { return "6.6.2.3A"; }
};

class ProjectUpgrade : public ServicesFixture {
protected:
    void SetUp() override
    {
        m_folder = m_projects / "Echo";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_project.m_sProjectName = "Echo";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectFile = (m_folder / "Echo.prj").string().c_str();
        m_project.m_sCompanyName = "Tone \"Works\"";
        m_upgrade.setDocument(&m_settings);
        m_upgrade.m_dwSaveWaitMs = 0;
        m_upgrade.setProject(&m_project);
        writeFiles(kVCProj, kVCXProj, kFilters);
        writeBytes(m_folder / "Velkari.uidesc", dosText(kDescription));
        writeBytes(m_folder / "pluginobjects.cpp", dosText(kOwnObjects));
    }
    void TearDown() override { m_upgrade.setProject(nullptr); }

    void writeFiles(const std::string& vcproj, const std::string& vcxproj, const std::string& filters)
    {
        writeBytes(m_folder / "Echo.vcproj", dosText(vcproj));
        writeBytes(m_folder / "Echo.vcxproj", dosText(vcxproj));
        writeBytes(m_folder / "Echo.vcxproj.filters", dosText(filters));
    }
    std::string file(const std::string& name) const { return readBytes(m_folder / name); }
    std::string templateFile(const std::string& name) const
    {
        return readBytes(fs::path(CCodeCentralServices::templateFolder().str()) / name);
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& prompt : m_prompts.prompts())
            texts.push_back(prompt.text.str());
        return texts;
    }
    bool upgrade() { return m_upgrade.upgradeProject(m_project.m_sProjectFolder); }

    UpgradeServices m_upgrade;
    CDSPProject m_project;
    fs::path m_folder;
};

TEST_F(ProjectUpgrade, AnUnstampedProjectWithoutVST3GetsBothStagesAndASecondRunChangesNothing)
{
    EXPECT_TRUE(upgrade());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{kNewVersionText, kUpgradedText}));
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
    EXPECT_EQ(m_project.m_uPlugInEx[1], 422u);
    EXPECT_TRUE(fs::exists(m_folder / "Echo.prj"));

    // The preprocessor stage's definitions, then the VST3 stage: resources
    // in every file (the description the program's), DLL main files for the class.
    const std::string vcproj = file("Echo.vcproj");
    EXPECT_EQ(countOf(vcproj, "PreprocessorDefinitions=\"WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1\""), 1);
    EXPECT_EQ(countOf(vcproj, "PreprocessorDefinitions=\"WIN32;_WINDOWS;WINDOWS=1;RELEASE=1\""), 1);
    const std::string description = file("Velkari.uidesc");
    EXPECT_EQ(description, templateFile("Velkari.uidesc"));
    EXPECT_EQ(countOf(vcproj, "<Filter Name=\"Resources\">"), 1);
    EXPECT_EQ(countOf(vcproj, "ModuleDefinitionFile=\"vst3plug.def\""), 2);
    const std::string vcxproj = file("Echo.vcxproj");
    EXPECT_EQ(countOf(vcxproj, "<ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>"), 2);
    EXPECT_EQ(countOf(vcxproj, "<ResourceCompile Include=\"Echo.rc\" />"), 1);
    EXPECT_EQ(countOf(file("Echo.vcxproj.filters"), "<Filter Include=\"Resources\">"), 1);
    EXPECT_TRUE(fs::is_directory(m_folder / "resources"));
    EXPECT_EQ(file("vst3plug.def"), readBytes(fs::path(CCodeCentralServices::vstFilesFolder().str()) / "vst3plug.def"));
    EXPECT_NE(file("VelkariDLL.h").find("#include \"Echo.h\""), std::string::npos);
    const std::string dllMain = file("VelkariDLL.cpp");
    EXPECT_NE(dllMain.find("return new CEcho;"), std::string::npos);
    EXPECT_NE(dllMain.find("\"Tone \\\"Works\\\"\""), std::string::npos);
    EXPECT_EQ(countOf(dllMain, "unsigned long uPCID1 = "), 1);
    EXPECT_EQ(countOf(dllMain, "// --- VSTCompatibility: ENABLED --- //"), 1);

    // The stages run again on what they made (the stamps lost) find their
    // work done: nothing changes, the plug-in keeps its class ids, and
    // nobody is told of an upgrade.
    const std::string vcxprojBefore = vcxproj, filtersBefore = file("Echo.vcxproj.filters");
    m_project.m_uPlugInEx[0] = 0;
    m_project.m_uPlugInEx[1] = 0;
    m_prompts.clear();
    EXPECT_FALSE(upgrade());
    EXPECT_TRUE(m_prompts.prompts().empty()) << promptTexts().front();
    EXPECT_EQ(file("Echo.vcproj"), vcproj);
    EXPECT_EQ(file("Echo.vcxproj"), vcxprojBefore);
    EXPECT_EQ(file("Echo.vcxproj.filters"), filtersBefore);
    EXPECT_EQ(file("Velkari.uidesc"), description);
    EXPECT_EQ(file("VelkariDLL.cpp"), dllMain);
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
    EXPECT_EQ(m_project.m_uPlugInEx[1], 422u);
}

TEST_F(ProjectUpgrade, AProjectOfTodaysNewProjectWithoutItsStampsIsLeftAsItIs)
{
    fs::remove_all(m_folder);
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Echo", solution, true, nullptr, nullptr, false, true));
    m_prompts.clear();
    std::map<std::string, std::string> before;
    for (const std::string& name : treeOf(m_folder))
        if (name.back() != '/')
            before[name] = file(name);

    ASSERT_EQ(m_project.m_uPlugInEx[0], 0u);
    ASSERT_EQ(m_project.m_uPlugInEx[1], 0u);
    m_upgrade.refreshPlugInBaseFiles(m_project.m_sProjectFolder);
    EXPECT_FALSE(upgrade());
    EXPECT_TRUE(m_prompts.prompts().empty()) << promptTexts().front();
    // Every file as New Project made it; only the project file is new.
    std::map<std::string, std::string> after;
    for (const std::string& name : treeOf(m_folder))
        if (name.back() != '/' && name != "Echo.prj")
            after[name] = file(name);
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
    EXPECT_EQ(m_project.m_uPlugInEx[1], 422u);
}

TEST_F(ProjectUpgrade, ThePreprocessorStageAloneSetsTheDefinitionsAndAddsTheBitmapsOnce)
{
    m_project.m_uPlugInEx[1] = 422;
    EXPECT_TRUE(upgrade());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{kNewVersionText, kUpgradedText}));
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
    EXPECT_TRUE(fs::exists(m_folder / "Echo.prj"));
    const std::string vcxproj = file("Echo.vcxproj");
    EXPECT_EQ(countOf(vcxproj, "WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1;%(PreprocessorDefinitions)"), 1);
    EXPECT_EQ(countOf(vcxproj, "WIN32=1;_WINDOWS;WINDOWS=1;RELEASE=1;%(PreprocessorDefinitions)"), 1);
    EXPECT_EQ(countOf(vcxproj, "vst3plug.def"), 0);
    EXPECT_EQ(file("Echo.vcxproj.filters"), dosText(kFilters));
    // Fresh base files, the project's own objects kept.
    EXPECT_EQ(file("plugin.h"), templateFile("plugin.h"));
    EXPECT_EQ(file("pluginobjects.cpp"), dosText(kOwnObjects));
    // The bitmaps follow the last one listed, on its line's continuation.
    const std::string description = file("Velkari.uidesc");
    EXPECT_NE(description.find("<bitmap name=\"knob\" path=\"knob.png\" />\r\n   <bitmap name=\"horizvuledoff\""),
              std::string::npos);
    EXPECT_NE(description.find("vkritype=\"horizswitch\" />\r\n </bitmaps>\r\n"), std::string::npos);

    // Run again, the stage finds its work done and says nothing.
    m_project.m_uPlugInEx[0] = 0;
    m_prompts.clear();
    EXPECT_FALSE(upgrade());
    EXPECT_TRUE(m_prompts.prompts().empty());
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
    EXPECT_EQ(file("Echo.vcxproj"), vcxproj);
    EXPECT_EQ(file("Velkari.uidesc"), description);
}

TEST_F(ProjectUpgrade, AStageThatCannotMakeItsEditsStopsWithItsFilesAsTheyWereAndNothingSaved)
{
    struct Row {
        const char* what;
        UINT stamp, level;
        std::string vcproj, vcxproj, filters;
        std::vector<std::string> messageStarts;
        UINT stampAfter;
    };
    const std::string noReleaseGroup = replaced(kVCXProj, "=='Release|Win32'", "=='R|Win32'");
    const Row rows[] = {
        {"preprocessor stage, Release group missing", 0, 422, kVCProj, noReleaseGroup, kFilters,
         {kNewVersionText, "Failed to find critical string <ItemDefinitionGroup"}, 0},
        {"VST3 stage, no DLL header entry", 6623, 0, kVCProj,
         replaced(kVCXProj, "VelkariDLL.h\" />", "Other.h\" />"), kFilters,
         {kNewVersionText, "Failed to find critical string VelkariDLL.h\" />"}, 6623},
        {"VST3 stage, a filter file edit late in the stage", 6623, 0, kVCProj, kVCXProj,
         replaced(kFilters, "    </ClInclude>\n", ""),
         {kNewVersionText, "Error CS:0087 when fixing .vcxproj.filters file."}, 6623},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        m_prompts.clear();
        fs::remove(m_folder / "plugin.h");
        writeFiles(row.vcproj, row.vcxproj, row.filters);
        const auto before = treeOf(m_folder);
        m_project.m_uPlugInEx[0] = row.stamp;
        m_project.m_uPlugInEx[1] = row.level;

        EXPECT_FALSE(upgrade());
        EXPECT_EQ(file("Echo.vcproj"), dosText(row.vcproj));
        EXPECT_EQ(file("Echo.vcxproj"), dosText(row.vcxproj));
        EXPECT_EQ(file("Echo.vcxproj.filters"), dosText(row.filters));
        EXPECT_EQ(file("Velkari.uidesc"), dosText(kDescription));
        // Nothing copied, made or saved.
        EXPECT_EQ(treeOf(m_folder), before);
        EXPECT_EQ(m_project.m_uPlugInEx[0], row.stampAfter);
        EXPECT_EQ(m_project.m_uPlugInEx[1], row.level);
        const std::vector<std::string> texts = promptTexts();
        ASSERT_EQ(texts.size(), row.messageStarts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].rfind(row.messageStarts[i], 0), 0u) << texts[i];
        TearDown();
    }
}

TEST_F(ProjectUpgrade, AProjectNameThatCannotNameTheClassStopsTheVST3Stage)
{
    m_project.m_sProjectName = "Echo-2";
    m_project.m_uPlugInEx[0] = 6623;
    const auto before = treeOf(m_folder);
    EXPECT_FALSE(upgrade());
    EXPECT_EQ(treeOf(m_folder), before);
    ASSERT_EQ(m_prompts.prompts().size(), 2u);
    EXPECT_EQ(m_prompts.prompts()[1].text,
              CString("Invalid Project Name - Echo-2 can not name the project's folder, files and class."));
    EXPECT_EQ(m_project.m_uPlugInEx[1], 0u);
}

TEST_F(ProjectUpgrade, TheVSTGUI4StageAloneSavesWithoutTheFinalMessage)
{
    const std::string dllMain =
        "static float g_fMUResult;\n\nCPlugIn* pVSTOb = new CEcho;\n"
        "void* p = makeEditor(pVSTOb, &g_pGUIXML[0], g_nGUIXMLSize);\n"
        "// keep pVSTOb, here\n";
    writeBytes(m_folder / "VelkariDLL.cpp", dosText(dllMain));
    m_project.m_uPlugInEx[0] = 6623;
    m_project.m_uPlugInEx[1] = 300;
    EXPECT_FALSE(upgrade());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{kVSTGUI4Text}));
    EXPECT_EQ(m_project.m_uPlugInEx[1], 422u);
    EXPECT_TRUE(fs::exists(m_folder / "Echo.prj"));
    EXPECT_EQ(file("VelkariDLL.cpp"),
              dosText("static float g_fMUResult;\n#define stringCompanyName \"Tone \\\"Works\\\"\"\n\n"
                      "// CPlugIn* pVSTOb = new CEcho;\n"
                      "void* p = makeEditor(createObject, &g_pGUIXML[0], g_nGUIXMLSize, stringCompanyName);\n"
                      "// keep pVSTOb, here\n"));
    EXPECT_EQ(file("Echo.vcxproj"), dosText(kVCXProj));
}

TEST_F(ProjectUpgrade, ARunWithNoStageRemovesTheOtherToolsetsLibrariesAndSaves)
{
    m_settings.m_nCompiler = kCompilerVC2012Express;
    for (const char* library : {"Diva2VST3.lib", "Diva2VST3_vc11.lib", "base_vc14.lib"})
        writeBytes(m_folder / library, "lib");
    m_project.m_uPlugInEx[0] = 6623;
    m_project.m_uPlugInEx[1] = 422;
    EXPECT_FALSE(upgrade());
    EXPECT_TRUE(m_prompts.prompts().empty());
    EXPECT_FALSE(fs::exists(m_folder / "Diva2VST3.lib"));
    EXPECT_FALSE(fs::exists(m_folder / "base_vc14.lib"));
    EXPECT_TRUE(fs::exists(m_folder / "Diva2VST3_vc11.lib"));
    EXPECT_TRUE(fs::exists(m_folder / "Echo.prj"));
    EXPECT_EQ(m_project.m_uPlugInEx[0], 6623u);
}

TEST_F(ProjectUpgrade, NothingHappensWithoutAnOpenProject)
{
    m_upgrade.setProject(nullptr);
    const auto before = treeOf(m_folder);
    EXPECT_FALSE(upgrade());
    m_upgrade.refreshPlugInBaseFiles(m_folder.string().c_str());
    EXPECT_EQ(treeOf(m_folder), before);
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(ProjectUpgrade, TheBaseFileRefreshFollowsTheStampAndKeepsTheProjectsOwnObjects)
{
    struct Row {
        UINT stamp;
        bool ownObjects;
        bool refreshed;
    };
    const Row rows[] = {{0, true, true}, {6615, true, true}, {6615, false, true}, {6616, true, false},
                        {700, true, false}, {61000, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stamp);
        for (const char* name : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp"})
            fs::remove(m_folder / name);
        if (row.ownObjects)
            writeBytes(m_folder / "pluginobjects.cpp", dosText(kOwnObjects));
        m_project.m_uPlugInEx[0] = row.stamp;
        m_upgrade.refreshPlugInBaseFiles(m_project.m_sProjectFolder);
        for (const char* name : {"plugin.h", "plugin.cpp", "pluginconstants.h"}) {
            EXPECT_EQ(fs::exists(m_folder / name), row.refreshed) << name;
            if (row.refreshed) {
                EXPECT_EQ(file(name), templateFile(name)) << name;
            }
        }
        if (row.ownObjects)
            EXPECT_EQ(file("pluginobjects.cpp"), dosText(kOwnObjects));
        else
            EXPECT_EQ(file("pluginobjects.cpp"), templateFile("pluginobjects.cpp"));
    }
}

TEST(UpgradeSourceEdits, EachChangesTheFirstPlaceFoundOnceAndLeavesTheRest)
{
    struct Row {
        const char* what;
        bool (*edit)(CString&);
        std::string before, after;
    };
    const auto dllMain = [](CString& text) { return updateDLLMainForVSTGUI4(text, "Acme"); };
    const Row rows[] = {
        {"DLL main: each change at its first place", +dllMain,
         "static float g_fMUResult;\nCPlugIn* pVSTOb = new CA;\nf(pVSTOb, &g_pGUIXML[0], g_nGUIXMLSize);\n"
         "g(pVSTOb, &g_pGUIXML[0], g_nGUIXMLSize);\nstatic float g_fMUResult;\n",
         "static float g_fMUResult;\n#define stringCompanyName \"Acme\"\n// CPlugIn* pVSTOb = new CA;\n"
         "f(createObject, &g_pGUIXML[0], g_nGUIXMLSize, stringCompanyName);\n"
         "g(pVSTOb, &g_pGUIXML[0], g_nGUIXMLSize);\nstatic float g_fMUResult;\n"},
        {"DLL main without the old texts", +dllMain, "int main();\n", "int main();\n"},
        {"description: before the first closing tag", addDescriptionBitmaps,
         " <bitmaps>\n </bitmaps>\n <bitmaps>\n </bitmaps>\n",
         " <bitmaps>\n   <bitmap name=\"horizvuledoff\" path=\"horizvuledoff.png\" vkritype=\"vuoff\" />\n"
         "  <bitmap name=\"horizvuledoffinv\" path=\"horizvuledoffinv.png\" vkritype=\"vuoffinv\" />\n"
         "  <bitmap name=\"horizvuledon\" path=\"horizvuledon.png\" vkritype=\"vuon\" />\n"
         "  <bitmap name=\"horizvuledoninv\" path=\"horizvuledoninv.png\" vkritype=\"vuoninv\" />\n"
         "  <bitmap name=\"vertswitchfilters\" path=\"vertswitchfilters.png\" vkritype=\"vertswitch\" />\n"
         "  <bitmap name=\"horizswitchsynth\" path=\"horizswitchsynth.png\" vkritype=\"horizswitch\" />\n"
         " </bitmaps>\n <bitmaps>\n </bitmaps>\n"},
        {"description listing the bitmaps already", addDescriptionBitmaps,
         " <bitmaps>\n  <bitmap path=\"horizswitchsynth.png\" />\n </bitmaps>\n",
         " <bitmaps>\n  <bitmap path=\"horizswitchsynth.png\" />\n </bitmaps>\n"},
        {"description without bitmaps", addDescriptionBitmaps, "<views/>\n", "<views/>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CString text = row.before;
        EXPECT_EQ(row.edit(text), row.before != row.after);
        EXPECT_EQ(text.str(), row.after);
        EXPECT_FALSE(row.edit(text)) << "second run";
        EXPECT_EQ(text.str(), row.after);
    }
}

}  // namespace
}  // namespace project_test
