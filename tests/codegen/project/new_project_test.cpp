// A new plug-in project made from the installed templates: its files, the
// template words replaced in each of them, the VST3 class ids, the class name
// after the Hungarian preference, names that cannot be a project refused
// with nothing left behind, and the plug-in built by g++ from what its
// Code::Blocks project names, then loaded as the host loads plug-ins.
#include "codeblocks_build.h"
#include "project_test_support.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/source/code_synchronizer.h"
#include "codegen/source/file_support.h"
#include "platform/module.h"
#include "platform/path.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"

#include <regex>

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

struct ExpectedLine {
    const char* file;
    std::string line;
};

TEST_F(ServicesFixture, ANewProjectHasExactlyItsFilesWithTheTemplateWordsReplaced)
{
    ScopedRandomBytesSource bytes(countingThenFullBytes());
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Echo", solution, true, nullptr, nullptr, false, false, "Quiet \"Rooms\""));
    EXPECT_TRUE(m_prompts.prompts().empty());
    const fs::path folder = folderOf("Echo");
    EXPECT_EQ(CString(solution), CString((folder / "Echo.sln").string().c_str()));

    const std::set<std::string> expected = {
        "Presets/", "Presets/0.spf", "resources/", "Echo.h", "Echo.cpp", "VelkariDLL.h", "VelkariDLL.cpp", "plugin.h", "plugin.cpp",
        "pluginobjects.cpp", "pluginconstants.h", "plugin_types.h", "synthfunctions.h", "lookuptables.h", "vst3plug.def", "Echo.vcproj", "Echo.vcproj.user",
        "Echo.vcxproj.user", "Echo.layout", "Echo.vcxproj.filters", "Echo.vcxproj", "Echo.cbp", "Echo.sln",
        // The default GUI description beside the sources, and the source
        // that builds it into the plug-in.
        "Velkari.uidesc", "VelkariResources.cpp"};
    EXPECT_EQ(treeOf(folder), expected);

    const std::string plugIns = joinPath(getDataFolder(), "PlugIns").str();
    const std::string program = getModulePath().str();
    const ExpectedLine lines[] = {
        {"Echo.h", "class CEcho : public CPlugIn"},
        {"Echo.h", "\tCEcho();"},
        {"Echo.cpp", "#include \"Echo.h\""},
        {"Echo.cpp", "CEcho::CEcho()"},
        {"Echo.cpp", "// Echo.cpp: the class CEcho, the plug-in object of the"},
        {"Echo.cpp", "\tm_PlugInName = const_cast<char*>(\"Echo\");"},
        {"Echo.cpp", "\tm_bOutputOnlyPlugIn = false;"},
        {"VelkariDLL.h", "#include \"Echo.h\""},
        {"VelkariDLL.cpp", "\treturn new CEcho;"},
        {"VelkariDLL.cpp", "const char* g_pPlugInVendor = \"Quiet \\\"Rooms\\\"\";"},
        // The first GUID from bytes 0-15, the second from 255s; every word
        // unsigned, Data4's first byte 0x88 and 0xBF over 2^31.
        {"VelkariDLL.cpp",
         "static float g_fMUResult;\nunsigned long uPCID1 = 66051;\nunsigned long uPCID2 = 67454471;\n"
         "unsigned long uPCID3 = 2282293771;\nunsigned long uPCID4 = 202182159;\n"
         "unsigned long uCCID1 = 4294967295;\nunsigned long uCCID2 = 4294922239;\n"
         "unsigned long uCCID3 = 3221225471;\nunsigned long uCCID4 = 4294967295;\n"
         "// --- VSTCompatibility: ENABLED --- //\n"},
        {"Echo.cbp", "<Option title=\"Echo\" />"},
        {"Echo.cbp", "<Option output=\"" + plugIns + "/Echo.so\" prefix_auto=\"0\" extension_auto=\"0\" />"},
        {"Echo.cbp", "<Option host_application=\"" + program + "\" />"},
        {"Echo.cbp", "<Unit filename=\"Echo.cpp\" />"},
        {"Echo.cbp", "<Unit filename=\"Echo.h\" />"},
        {"Echo.cbp", "<Unit filename=\"VelkariResources.cpp\" />"},
        {"Echo.vcproj", "RelativePath=\"Echo.cpp\""},
        {"Echo.vcproj", "OutputFile=\"" + plugIns + "/$(ProjectName).dll\""},
        {"Echo.vcproj", "\tName=\"Echo\""},
        {"Echo.vcproj.user", "Command=\"" + program + "\""},
        {"Echo.vcxproj.user", "<LocalDebuggerCommand>" + program + "</LocalDebuggerCommand>"},
        {"Echo.vcxproj", "<ClCompile Include=\"Echo.cpp\" />"},
        {"Echo.vcxproj", "<ClInclude Include=\"Echo.h\" />"},
        {"Echo.vcxproj", "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">" + plugIns +
                             "\\</OutDir>"},
        {"Echo.vcxproj", "<PlatformToolset>v100</PlatformToolset>"},
        {"Echo.vcxproj.filters", "<ClCompile Include=\"Echo.cpp\">"},
        {"Echo.layout", "<File name=\"Echo.cpp\" open=\"1\""},
        {"Echo.sln", "Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"Echo\", \"Echo.vcproj\", \"{"},
        {"Echo.sln", "Microsoft Visual Studio Solution File, Format Version 10.00"},
    };
    for (const ExpectedLine& line : lines)
        EXPECT_NE(textOf(folder / line.file).find(line.line), std::string::npos)
            << line.file << ": " << line.line << "\n---\n" << textOf(folder / line.file);
    // No template word is left in any generated file.
    for (const char* file : {"Echo.h", "Echo.cpp", "VelkariDLL.h", "VelkariDLL.cpp", "Echo.cbp", "Echo.vcproj",
                             "Echo.vcproj.user", "Echo.vcxproj", "Echo.vcxproj.user", "Echo.vcxproj.filters",
                             "Echo.layout", "Echo.sln"}) {
        const std::string text = textOf(folder / file);
        for (const char* word : {"VolumePlugIn", "volumeplugin", "VELKARIEXECUTABLE", "***", "Velkari User"})
            EXPECT_EQ(text.find(word), std::string::npos) << file << ": " << word;
    }
    // The filters and the solution have GUIDs of their own.
    const std::regex guid("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    const std::string filters = textOf(folder / "Echo.vcxproj.filters");
    EXPECT_EQ(std::distance(std::sregex_iterator(filters.begin(), filters.end(), guid), std::sregex_iterator()), 3);
}

TEST_F(ServicesFixture, TheHungarianPreferenceNamesTheClassBothWays)
{
    struct Case {
        bool bHungarian;
        std::string className;
    };
    for (const Case& c : {Case{true, "CReverb"}, Case{false, "Reverb"}}) {
        fs::remove_all(folderOf("Reverb"));
        m_settings.m_bHungarianNames = c.bHungarian;
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Reverb", solution));
        const fs::path folder = folderOf("Reverb");
        EXPECT_NE(textOf(folder / "Reverb.h").find("class " + c.className + " : public CPlugIn"), std::string::npos);
        EXPECT_NE(textOf(folder / "Reverb.cpp").find(c.className + "::" + c.className + "()"), std::string::npos);
        EXPECT_NE(textOf(folder / "VelkariDLL.cpp").find("return new " + c.className + ";"), std::string::npos);
        EXPECT_NE(textOf(folder / "VelkariDLL.h").find("#include \"Reverb.h\""), std::string::npos);
    }
}

TEST_F(ServicesFixture, TheOptionsChangeOnlyTheirOwnFlagLines)
{
    struct Case {
        bool bCustom, bOwn, bOutput;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        fs::remove_all(folderOf("Flags"));
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(m_services.createProjectFiles(m_projects.string().c_str(), "Flags", "Flags.h", "Flags.cpp",
                                                  solution, true, nullptr, nullptr, false, c.bCustom, c.bOwn,
                                                  c.bOutput, "Velkari User", false));
        const std::string source = textOf(folderOf("Flags") / "Flags.cpp");
        EXPECT_NE(source.find(std::string("m_bUseCustomVSTGUI = ") + (c.bCustom ? "true;" : "false;")),
                  std::string::npos);
        EXPECT_NE(source.find(std::string("m_bUserCustomGUI = ") + (c.bOwn ? "true;" : "false;")), std::string::npos);
        EXPECT_NE(source.find(std::string("m_bOutputOnlyPlugIn = ") + (c.bOutput ? "true;" : "false;")),
                  std::string::npos);
    }
}

TEST_F(ServicesFixture, NamesThatCannotBeAProjectAreRefusedAndNothingIsLeft)
{
    for (const char* name : {"../Escape", "Two Words", "a/b", "", "class", "X.PRJ"}) {
        CString solution = m_projects.string().c_str();
        m_prompts.clear();
        EXPECT_FALSE(createProject(name, solution)) << name;
        ASSERT_EQ(m_prompts.prompts().size(), 1u) << name;
        EXPECT_EQ(m_prompts.prompts()[0].text.Find("Invalid Project Name - "), 0) << name;
    }
    EXPECT_TRUE(fs::is_empty(m_projects));
    EXPECT_FALSE(fs::exists(m_projects.parent_path() / "Escape"));

    // An existing folder is not taken over.
    fs::create_directories(folderOf("Taken"));
    writeBytes(folderOf("Taken") / "mine.txt", "keep");
    CString solution = m_projects.string().c_str();
    m_prompts.clear();
    EXPECT_FALSE(createProject("Taken", solution));
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text, CString("Could not create project folder. Check permissions."));
    EXPECT_EQ(treeOf(folderOf("Taken")), std::set<std::string>{"mine.txt"});
}

TEST_F(ServicesFixture, AMissingOrPartialTemplateFolderMakesNoProjectAndSaysWhichFile)
{
    const fs::path installed = fs::path(CCodeCentralServices::templateFolder().str());
    const fs::path half = m_projects.parent_path() / "HalfTemplates";
    fs::remove_all(half);
    fs::create_directories(half);
    for (const auto& entry : fs::directory_iterator(installed))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), half / entry.path().filename());
    // Half of it: a template gone, an SDK file gone, a template empty.
    fs::remove(half / "TemplatePlugIn.cpp");
    fs::remove(half / "plugin.h");
    writeBytes(half / "skel.cbp", "");
    const fs::path missing = m_projects.parent_path() / "NoTemplates";
    fs::remove_all(missing);

    struct Case {
        const char* what;
        fs::path folder;
        std::vector<std::string> named;
    } cases[] = {
        {"half", half,
         {"missing: " + (half / "plugin.h").string(), "missing: " + (half / "TemplatePlugIn.cpp").string(),
          "empty: " + (half / "skel.cbp").string()}},
        {"missing", missing,
         {"missing: " + (missing / "plugin.h").string(), "missing: " + (missing / "VelkariDLL.cpp").string(),
          "missing: " + (missing / "TemplatePlugIn.h").string(), "missing: " + (missing / "skel.cbp").string()}},
    };
    for (const Case& c : cases) {
        ScopedTemplateFolder templates(c.folder.string().c_str());
        CString solution = m_projects.string().c_str();
        m_prompts.clear();
        EXPECT_FALSE(createProject("Echo", solution)) << c.what;
        ASSERT_EQ(m_prompts.prompts().size(), 1u) << c.what;
        const std::string message = m_prompts.prompts()[0].text.str();
        EXPECT_EQ(message.rfind("The project Echo could not be made:\n", 0), 0u) << message;
        for (const std::string& line : c.named)
            EXPECT_NE(message.find("\n" + line + "\n"), std::string::npos) << c.what << ": " << line << "\n" << message;
        EXPECT_NE(message.find("Its folder " + folderOf("Echo").string() + " was removed."), std::string::npos)
            << message;
        EXPECT_FALSE(fs::exists(folderOf("Echo"))) << c.what;
        EXPECT_TRUE(fs::is_empty(m_projects)) << c.what << ": no solution either";
    }

    // The whole installation makes the project.
    CString solution = m_projects.string().c_str();
    m_prompts.clear();
    EXPECT_TRUE(createProject("Echo", solution));
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(ServicesFixture, AnOutputOnlySynthesizerGetsTheSynthesisHeaderItsProjectsList)
{
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Organ", solution, true, nullptr, nullptr, false, true));
    const fs::path folder = folderOf("Organ");
    for (const char* project : {"Organ.cbp", "Organ.vcproj", "Organ.vcxproj"})
        EXPECT_NE(textOf(folder / project).find("\"synthfunctions.h\""), std::string::npos) << project;
    // Listed files are there, the lookup tables they use beside them.
    EXPECT_EQ(readBytes(folder / "synthfunctions.h"),
              readBytes(fs::path(CCodeCentralServices::templateFolder().str()) / "synthfunctions.h"));
    EXPECT_TRUE(fs::exists(folder / "lookuptables.h"));
    // Opening the project later finds its SDK set whole and copies nothing over it.
    EXPECT_EQ(CCodeCentralServices::restoreStockSDKFiles(folder.string().c_str(), CCodeCentralServices::templateFolder()),
              0);
}

// ---- the plug-in built from its Code::Blocks project ----

TEST_F(ServicesFixture, ThePlugInBuildsFromItsCodeBlocksProjectIntoPlugInsAndLoads)
{
    const CStringArray* none = nullptr;
    CStringArray stock;
    stock.Add("Delay");
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Echo", solution, true, none, &stock, true));
    const fs::path folder = folderOf("Echo");

    // What Code::Blocks compiles and links: the project's options, the
    // Release target's own, every source unit, the Release output.
    const CodeBlocksBuild build = readCodeBlocksBuild(folder, "Echo");
    ASSERT_EQ(build.outputs.size(), 1u);
    const fs::path output = build.outputs[0];
    EXPECT_EQ(output, fs::path(joinPath(getDataFolder(), "PlugIns").str()) / "Echo.so");
    const std::vector<std::string> expectedUnits = {"Echo.cpp",       "FFT.cpp",          "Delay.cpp",
                                                    "VelkariDLL.cpp", "plugin.cpp",       "pluginobjects.cpp",
                                                    "VelkariResources.cpp"};
    EXPECT_EQ(std::multiset<std::string>(build.units.begin(), build.units.end()),
              std::multiset<std::string>(expectedUnits.begin(), expectedUnits.end()));

    std::string log;
    ASSERT_TRUE(runCodeBlocksBuild(build, folder, output, log)) << log;
    ASSERT_TRUE(fs::exists(output));
    // Beside each object the compiler wrote the files it read, for a later
    // Rebuild to tell whether any of them changed.
    for (const std::string& unit : build.units)
        EXPECT_NE(textOf(folder / "obj" / (unit + ".d")).find(unit), std::string::npos) << unit;
    EXPECT_NE(textOf(folder / "obj" / "Echo.cpp.d").find("Delay.h"), std::string::npos);

    HMODULE hModule = LoadLibrary(output.c_str());
    ASSERT_NE(hModule, nullptr);
    const auto version = reinterpret_cast<GET_API_VERSION_PROC>(GetProcAddress(hModule, "getAPIVersion"));
    const auto create = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(hModule, "createObject"));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(version(), CURRENT_PLUGIN_API);
    CPlugIn* pPlugIn = create();
    ASSERT_NE(pPlugIn, nullptr);
    EXPECT_STREQ(pPlugIn->m_PlugInName, "Echo");
    // The plug-in passes its input through.
    float in[2] = {0.25f, -0.5f}, out[2] = {0.0f, 0.0f};
    pPlugIn->m_nSampleRate = 44100;
    pPlugIn->m_nNumChannels = 2;
    EXPECT_TRUE(pPlugIn->prepareForPlay());
    EXPECT_TRUE(pPlugIn->processAudioFrame(in, out, 2, 2));
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(out[1], -0.5f);
    delete pPlugIn;
    FreeLibrary(hModule);
}

// After New Project the plug-in's first load names its state "Factory
// Preset" and writes it to the preset folder, whose presets every
// synchronisation compiles into the source. A new project holds that preset
// from the start: the synchronisation after the first load writes nothing
// new, so the next Rebuild rewrites and rebuilds nothing.
TEST_F(ServicesFixture, TheFirstLoadOfANewPlugInChangesNothingTheNextSynchronisationWrites)
{
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Echo", solution));
    const fs::path folder = folderOf("Echo");
    CDSPProject project;
    project.m_sProjectName = "Echo";
    project.m_sProjectFolder = folder.string().c_str();
    project.m_sProjectFile = (folder / "Echo.prj").string().c_str();
    project.m_sHeaderFile = "Echo.h";
    project.m_sSourceFile = "Echo.cpp";
    // The first Rebuild's synchronisation, and the plug-in it builds.
    ASSERT_TRUE(::synchronizeCode(&project));
    const CodeBlocksBuild build = readCodeBlocksBuild(folder, "Echo");
    ASSERT_EQ(build.outputs.size(), 1u);
    std::string log;
    ASSERT_TRUE(runCodeBlocksBuild(build, folder, build.outputs[0], log)) << log;
    const std::string header = textOf(folder / "Echo.h");
    const std::string source = textOf(folder / "Echo.cpp");

    // The first load: the preset list built from the plug-in's state.
    HMODULE hModule = LoadLibrary(build.outputs[0].c_str());
    ASSERT_NE(hModule, nullptr);
    const auto create = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(hModule, "createObject"));
    ASSERT_NE(create, nullptr);
    CPlugIn* pPlugIn = create();
    ASSERT_NE(pPlugIn, nullptr);
    EXPECT_TRUE(writePresetFile(pPlugIn, kFactoryPresetName, (folder / "Presets" / kFactoryPresetFileName).string().c_str()));
    delete pPlugIn;
    FreeLibrary(hModule);

    // The next synchronisation.
    ASSERT_TRUE(::synchronizeCode(&project));
    EXPECT_EQ(textOf(folder / "Echo.h"), header);
    EXPECT_EQ(textOf(folder / "Echo.cpp"), source);
    EXPECT_NE(source.find("m_PresetNames[0] = \"Factory Preset\";"), std::string::npos);
}

}  // namespace
