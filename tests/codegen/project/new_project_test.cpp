// A new plug-in project made from the installed templates: its files, the
// template words replaced in each of them, the VST3 class ids, the class name
// after the Hungarian preference, names that cannot be a project refused
// with nothing left behind, and the plug-in built by g++ from what its
// Code::Blocks project names, then loaded as the host loads plug-ins.
#include "project_test_support.h"

#include "codegen/project/ide_file_entries.h"
#include "platform/module.h"
#include "platform/path.h"
#include "project/dsp_project.h"
#include "prototype/view/view_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

extern char** environ;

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
        "Presets/", "resources/", "Echo.h", "Echo.cpp", "VelkariDLL.h", "VelkariDLL.cpp", "plugin.h", "plugin.cpp",
        "pluginobjects.cpp", "pluginconstants.h", "plugin_types.h", "vst3plug.def", "Echo.vcproj", "Echo.vcproj.user",
        "Echo.vcxproj.user", "Echo.layout", "Echo.vcxproj.filters", "Echo.vcxproj", "Echo.cbp", "Echo.sln",
        // The default GUI description beside the sources.
        "Velkari.uidesc"};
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

// ---- the plug-in built from its Code::Blocks project ----

int runProgram(const std::vector<std::string>& arguments, const fs::path& log)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The values of one attribute on the elements of a part of the project file.
std::vector<std::string> attributeValues(const std::string& part, const std::string& element,
                                         const std::string& attribute)
{
    std::vector<std::string> values;
    const std::regex pattern("<" + element + " " + attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1].str());
    return values;
}

std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    const size_t end = text.find(to, start == std::string::npos ? 0 : start);
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : text.substr(start, end - start);
}

TEST_F(ServicesFixture, ThePlugInBuildsFromItsCodeBlocksProjectIntoPlugInsAndLoads)
{
    const CStringArray* none = nullptr;
    CStringArray stock;
    stock.Add("Delay");
    CString solution = m_projects.string().c_str();
    ASSERT_TRUE(createProject("Echo", solution, true, none, &stock, true));
    const fs::path folder = folderOf("Echo");
    const std::string cbp = textOf(folder / "Echo.cbp");

    // What Code::Blocks compiles and links: the project's options, the
    // Release target's own, every source unit, the Release output.
    const std::string release = between(cbp, "<Target title=\"Release\">", "</Target>");
    const std::string project = cbp.substr(cbp.find("</Build>"));
    const std::string projectCompiler = between(project, "<Compiler>", "</Compiler>");
    const std::string projectLinker = between(project, "<Linker>", "</Linker>");
    std::vector<std::string> compileOptions = attributeValues(projectCompiler, "Add", "option");
    for (const std::string& option : attributeValues(between(release, "<Compiler>", "</Compiler>"), "Add", "option"))
        compileOptions.push_back(option);
    for (const std::string& directory : attributeValues(projectCompiler, "Add", "directory"))
        compileOptions.push_back("-I" + (folder / directory).string());
    std::vector<std::string> linkOptions = attributeValues(projectLinker, "Add", "option");
    for (const std::string& option : attributeValues(between(release, "<Linker>", "</Linker>"), "Add", "option"))
        linkOptions.push_back(option);
    const std::vector<std::string> outputs = attributeValues(release, "Option", "output");
    ASSERT_EQ(outputs.size(), 1u);
    const fs::path output = outputs[0];
    EXPECT_EQ(output, fs::path(joinPath(getDataFolder(), "PlugIns").str()) / "Echo.so");

    std::vector<std::string> units;
    for (const std::string& unit : attributeValues(cbp, "Unit", "filename"))
        if (unit.size() > 4 && unit.substr(unit.size() - 4) == ".cpp")
            units.push_back(unit);
    const std::vector<std::string> expectedUnits = {"Echo.cpp",  "FFT.cpp",    "Delay.cpp",        "VelkariDLL.cpp",
                                                    "plugin.cpp", "pluginobjects.cpp"};
    EXPECT_EQ(std::multiset<std::string>(units.begin(), units.end()),
              std::multiset<std::string>(expectedUnits.begin(), expectedUnits.end()));

    const fs::path log = folder / "build.log";
    const fs::path objects = folder / "obj";
    fs::create_directories(objects);
    std::vector<std::string> link = {VELKARI_CXX_COMPILER};
    link.insert(link.end(), linkOptions.begin(), linkOptions.end());
    link.insert(link.end(), {"-o", output.string()});
    for (const std::string& unit : units) {
        std::vector<std::string> compile = {VELKARI_CXX_COMPILER};
        compile.insert(compile.end(), compileOptions.begin(), compileOptions.end());
        const std::string object = (objects / (unit + ".o")).string();
        compile.insert(compile.end(), {"-c", (folder / unit).string(), "-o", object});
        ASSERT_EQ(runProgram(compile, log), 0) << unit << "\n" << readBytes(log);
        link.push_back(object);
    }
    fs::create_directories(output.parent_path());
    ASSERT_EQ(runProgram(link, log), 0) << readBytes(log);
    ASSERT_TRUE(fs::exists(output));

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

}  // namespace
