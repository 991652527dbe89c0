// "Make VST" (both SDK layouts) and "Make AU" (both OS trees) on a project
// as New Project makes it from the installed templates, with one control
// synchronised into its code, under both settings of the Hungarian-names
// preference. Every exported tree must be complete: each quoted include of
// each exported source and header names a file of the tree or one of the
// SDK headers the tree is built against; every class the wrapper glue
// creates is declared in the tree's headers; the plug-in's own sources
// compile beside the exported base files; and no per-user IDE state travels.
#include "../codegen/project/project_test_support.h"
#include "vst_export_fixture.h"

#include "codegen/source/code_synchronizer.h"
#include "export/au_export.h"
#include "export/vst_project_files_export.h"
#include "run_program.h"

#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using velkari::test::readBytes;
using vst_export_test::RecordingServices;

// The SDK headers the wrapper trees include, by the names they use.
const std::set<std::string> kVST3SDKHeaders = {
    "public.sdk/source/vst/vstaudioeffect.h",      "public.sdk/source/vst/vsteditcontroller.h",
    "public.sdk/source/main/pluginfactoryvst3.h",  "pluginterfaces/base/ibstream.h",
    "pluginterfaces/vst/ivstevents.h",             "pluginterfaces/vst/ivstparameterchanges.h",
    "vstgui/plugin-bindings/vst3editor.h"};
const std::set<std::string> kAUSDKHeaders = {"AUEffectBase.h", "MusicDeviceBase.h", "AUResources.r"};

// Fundamental types a "new" may create without a declaration.
const std::set<std::string> kBuiltInTypes = {"bool", "char", "short", "int", "long", "unsigned", "float", "double"};
// Namespaces of the SDK's own classes.
const char* const kSDKNamespaces[] = {"Steinberg::", "VSTGUI::"};

bool isSourceOrHeader(const fs::path& path)
{
    static const std::set<std::string> kinds = {".h", ".hpp", ".c", ".cpp", ".m", ".mm", ".r", ".pch"};
    return kinds.count(path.extension().string()) > 0;
}

std::vector<fs::path> filesOf(const fs::path& tree, bool (*pWanted)(const fs::path&))
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file() && pWanted(entry.path()))
            files.push_back(entry.path());
    return files;
}

// The quoted names of the file's include and import lines.
std::vector<std::string> quotedIncludes(const fs::path& file)
{
    static const std::regex line(R"(^\s*#\s*(include|import)\s*"([^"]+)\")");
    std::vector<std::string> names;
    std::istringstream in(readBytes(file));
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (std::regex_search(text, match, line))
            names.push_back(match[2].str());
    }
    return names;
}

// The file names an Xcode project lists (its header map finds them by name).
std::set<std::string> xcodeListedNames(const fs::path& tree)
{
    std::set<std::string> names;
    static const std::regex entry(R"(\bname = ([^;]+);)");
    for (const fs::path& project : filesOf(tree, [](const fs::path& p) { return p.filename() == "project.pbxproj"; })) {
        const std::string text = readBytes(project);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

std::set<std::string> fileNamesOf(const fs::path& tree)
{
    std::set<std::string> names;
    for (const fs::path& file : filesOf(tree, [](const fs::path&) { return true; }))
        names.insert(file.filename().string());
    return names;
}

// Each include that names neither a file beside the including file, nor a
// file of the tree that its Xcode project lists, nor an SDK header.
std::vector<std::string> unresolvedIncludes(const fs::path& tree, const std::set<std::string>& sdkHeaders)
{
    const std::set<std::string> listed = xcodeListedNames(tree);
    const std::set<std::string> present = fileNamesOf(tree);
    std::vector<std::string> unresolved;
    for (const fs::path& file : filesOf(tree, isSourceOrHeader))
        for (const std::string& name : quotedIncludes(file)) {
            const bool bBeside = fs::exists(file.parent_path() / name);
            const bool bMapped = name.find('/') == std::string::npos && listed.count(name) && present.count(name);
            if (!bBeside && !bMapped && !sdkHeaders.count(name))
                unresolved.push_back(fs::relative(file, tree).generic_string() + ": \"" + name + "\"");
        }
    return unresolved;
}

// The text without its comments (string literals are not looked into: the
// glue holds no comment marks inside strings).
std::string withoutComments(const std::string& text)
{
    static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comment, " ");
}

// The classes the glue creates: C++ "new T" and Objective-C "[T alloc]"
// (a qualified name by its last part); fundamental and SDK types left out.
std::set<std::string> createdClasses(const std::vector<fs::path>& glue, std::set<std::string>& objcClasses)
{
    static const std::regex cppNew(R"(\bnew\s+([A-Za-z_][\w:]*))");
    static const std::regex objcAlloc(R"(\[\s*([A-Za-z_]\w*)\s+alloc\s*\])");
    std::set<std::string> classes;
    for (const fs::path& file : glue) {
        const std::string text = withoutComments(readBytes(file));
        for (auto it = std::sregex_iterator(text.begin(), text.end(), cppNew); it != std::sregex_iterator(); ++it) {
            std::string name = (*it)[1].str();
            bool bSDK = false;
            for (const char* space : kSDKNamespaces)
                bSDK = bSDK || name.rfind(space, 0) == 0;
            if (bSDK || kBuiltInTypes.count(name))
                continue;
            const size_t colon = name.rfind("::");
            classes.insert(colon == std::string::npos ? name : name.substr(colon + 2));
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), objcAlloc); it != std::sregex_iterator(); ++it)
            objcClasses.insert((*it)[1].str());
    }
    return classes;
}

bool declaredIn(const std::vector<fs::path>& headers, const std::string& pattern)
{
    const std::regex declaration(pattern);
    for (const fs::path& header : headers) {
        const std::string text = readBytes(header);
        if (std::regex_search(text, declaration))
            return true;
    }
    return false;
}

// Each created class that no header of the tree declares.
std::vector<std::string> undeclaredClasses(const fs::path& tree, const std::vector<fs::path>& glue,
                                           std::set<std::string>& created)
{
    const std::vector<fs::path> headers = filesOf(tree, [](const fs::path& p) { return p.extension() == ".h"; });
    std::set<std::string> objc;
    created = createdClasses(glue, objc);
    std::vector<std::string> missing;
    for (const std::string& name : created)
        if (!declaredIn(headers, R"(\b(class|struct)\s+)" + name + R"(\s*(final\s*)?[:{])"))
            missing.push_back(name);
    for (const std::string& name : objc)
        if (!declaredIn(headers, R"(@interface\s+)" + name + R"(\b)"))
            missing.push_back(name);
    created.insert(objc.begin(), objc.end());
    return missing;
}

// The SDK's declarations the wrapper's processor header uses, as small
// stand-ins: its own integer and result types live in the SDK's namespace
// only, so a name the header leaves unqualified does not compile.
const char* const kProcessorSDKStandIn = R"(#pragma once
#define PLUGIN_API
namespace Steinberg {
using int32 = int;
using uint32 = unsigned int;
using tresult = int;
using TBool = unsigned char;
class FUnknown { public: virtual ~FUnknown() = default; };
class FUID {};
class IBStream;
namespace Vst {
class IAudioProcessor : public FUnknown {};
struct ProcessSetup;
struct ProcessData;
class IParameterChanges;
class IEventList;
class AudioEffect { public: virtual ~AudioEffect() = default; };
}
}
)";

// Per-user IDE state anywhere in the tree.
std::vector<std::string> userState(const fs::path& tree)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const fs::path& path = entry.path();
        if (path.filename() == "xcuserdata" || path.extension() == ".user" || path.extension() == ".suo" ||
            path.extension() == ".xcuserdatad")
            found.push_back(fs::relative(path, tree).generic_string());
    }
    return found;
}

// New Project runs on the project tests' services; the exports on services
// of their own with the same settings and a recorded "save all". The
// parameter is the Hungarian-names preference.
class NewProjectExportTest : public project_test::ServicesFixture, public ::testing::WithParamInterface<bool> {
protected:
    NewProjectExportTest()
    {
        m_settings.m_bCustomVSTExportFolder = false;
        m_settings.m_bCustomAUExportFolder = false;
        m_exporter.setDocument(&m_settings);
    }

    // "Echo" as New Project makes it, with one slider synchronised into its code.
    void makeProject()
    {
        fs::remove_all(folderOf("Echo"));
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution, true, nullptr, nullptr, false, false, "Vexdor Audio"));
        m_project = std::make_unique<CDSPProject>();
        m_project->m_sProjectName = "Echo";
        m_project->m_sProjectFolder = (m_projects / "Echo").string().c_str();
        m_project->m_sHeaderFile = "Echo.h";
        m_project->m_sSourceFile = "Echo.cpp";
        m_project->m_sCompanyName = "Vexdor Audio";
        CUICtrl gain;
        gain.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        gain.uControlId = 0;
        gain.uUserDataType = floatData;
        std::snprintf(gain.m_cControlNameText, sizeof gain.m_cControlNameText, "%s", "Gain");
        std::snprintf(gain.m_cVariableNameText, sizeof gain.m_cVariableNameText, "%s", "m_fGain");
        gain.cControlName = gain.m_cControlNameText;
        gain.cVariableName = gain.m_cVariableNameText;
        m_project->m_UIControlList.append(gain);
        ASSERT_TRUE(synchronizeCode(m_project.get()));
    }

    // The compiler checking one file alone, started and not yet waited for.
    struct SyntaxCheck {
        fs::path file;
        fs::path log;
        pid_t pid;
    };

    // Starts the compiler on the file checked alone, with the further include folders.
    static SyntaxCheck startSyntaxCheck(const fs::path& file, const std::vector<fs::path>& includes = {})
    {
        const fs::path log = file.parent_path() / (file.filename().string() + ".syntax.log");
        std::vector<std::string> command = {VELKARI_CXX_COMPILER, "-std=c++20", "-fsyntax-only", "-x", "c++"};
        for (const fs::path& folder : includes)
            command.push_back("-I" + folder.string());
        command.push_back(file.string());
        return {file, log, velkari::test::startProgram(command, log)};
    }

    // The compiler's words on the checked file (empty when it compiles).
    static std::string syntaxErrorsOf(const SyntaxCheck& check)
    {
        const int status = velkari::test::waitProgram(check.pid);
        const std::string errors =
            status == 0 ? std::string() : check.file.string() + ":\n" + readBytes(check.log);
        fs::remove(check.log);
        return errors;
    }

    // The plug-in's own sources checked by the compiler in each folder where
    // the export put them beside the base files, all checks at once; the
    // compiler's words when one fails.
    static std::string syntaxErrors(const std::vector<fs::path>& folders)
    {
        std::vector<SyntaxCheck> checks;
        for (const fs::path& folder : folders)
            for (const char* unit : {"Echo.cpp", "plugin.cpp", "pluginobjects.cpp"})
                checks.push_back(startSyntaxCheck(folder / unit));
        std::string errors;
        for (const SyntaxCheck& check : checks)
            errors += syntaxErrorsOf(check);
        return errors;
    }

    RecordingServices m_exporter;
    std::unique_ptr<CDSPProject> m_project;
};

TEST_P(NewProjectExportTest, MakeVSTAndMakeAUTreesAreCompleteForANewProject)
{
    const bool bHungarian = GetParam();
    SCOPED_TRACE(bHungarian ? "Hungarian names" : "plain names");
    m_settings.m_bHungarianNames = bHungarian;
    makeProject();
    const std::string plugInClass = bHungarian ? "CEcho" : "Echo";
    const fs::path folder = m_projects / "Echo";

    for (const int sdk : {0, 1}) {
        SCOPED_TRACE("VST3 SDK setting " + std::to_string(sdk));
        m_settings.m_nVST3SDK = sdk;
        m_prompts.clear();
        const std::string name = "EchoWrap" + std::to_string(sdk);
        ASSERT_TRUE(makeVSTProject(m_exporter, *m_project, name.c_str(), "",
                                   [this](const CString& n, const CString& o) {
                                       return exportVSTProjectFiles(m_exporter, m_project.get(), n, o, true);
                                   }));
        const fs::path tree = folder / "VST Files" / "VST3" / name;
        ASSERT_EQ(m_prompts.prompts().size(), 1u);
        EXPECT_EQ(m_prompts.prompts()[0].text,
                  CString(("Successfully exported VST2/3 Project to the following directory:\n" + tree.string())
                              .c_str()));
        EXPECT_EQ(unresolvedIncludes(tree, kVST3SDKHeaders), std::vector<std::string>{});
        std::vector<fs::path> glue;
        for (const fs::path& file : filesOf(tree / "source", isSourceOrHeader)) {
            const std::string base = file.filename().string();
            if (base.rfind("Echo.", 0) != 0 && base.rfind("plugin", 0) != 0)
                glue.push_back(file);
        }
        std::set<std::string> created;
        EXPECT_EQ(undeclaredClasses(tree, glue, created), std::vector<std::string>{});
        EXPECT_TRUE(created.count(plugInClass)) << "the glue creates the plug-in's own class";
        EXPECT_EQ(userState(tree), std::vector<std::string>{});
        const fs::path mac = sdk == 1 ? tree : tree / "mac";
        const fs::path scheme = mac / (name + ".xcodeproj") / "xcshareddata" / "xcschemes" / (name + ".xcscheme");
        ASSERT_TRUE(fs::exists(scheme)) << "the scheme is shared";
        EXPECT_EQ(readBytes(scheme).find("MultiFilter"), std::string::npos);
        // The processor header against the SDK's declarations it uses,
        // checked while the plug-in's sources are.
        const fs::path standIn = m_projects / "SDKStandIn";
        velkari::test::writeBytes(standIn / "public.sdk" / "source" / "vst" / "vstaudioeffect.h",
                                  kProcessorSDKStandIn);
        const SyntaxCheck processor = startSyntaxCheck(tree / "source" / "VSTProcessor.h", {standIn});
        EXPECT_EQ(syntaxErrors({tree / "source"}), "");
        EXPECT_EQ(syntaxErrorsOf(processor), "");
    }

    m_prompts.clear();
    ASSERT_TRUE(makeAUProject(m_exporter, *m_project, "EchoAU", "VXDR", "ECHO"));
    const fs::path root = folder / "AU Files";
    const std::vector<fs::path> trees = {root / "10.6" / "EchoAU", root / "10.7" / "EchoAU"};
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text,
              CString(("AU Export Project Created in:\n\n" + trees[0].string() + "\n" + trees[1].string()).c_str()));
    for (const fs::path& tree : trees) {
        SCOPED_TRACE(tree.string());
        EXPECT_TRUE(fs::is_directory(tree));
        EXPECT_EQ(unresolvedIncludes(tree, kAUSDKHeaders), std::vector<std::string>{});
        const std::vector<fs::path> glue = filesOf(tree / "Source", isSourceOrHeader);
        std::set<std::string> created;
        EXPECT_EQ(undeclaredClasses(tree, glue, created), std::vector<std::string>{});
        EXPECT_TRUE(created.count(plugInClass)) << "the glue creates the plug-in's own class";
        EXPECT_EQ(userState(tree), std::vector<std::string>{});
        EXPECT_NE(readBytes(tree / "EchoAU.xcodeproj" / "project.pbxproj").find("path = plugin_types.h;"),
                  std::string::npos);
    }
    EXPECT_EQ(syntaxErrors(trees), "");
}

INSTANTIATE_TEST_SUITE_P(BothNamings, NewProjectExportTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Hungarian" : "Plain");
                         });

}  // namespace
