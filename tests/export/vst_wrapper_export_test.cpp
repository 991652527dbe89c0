// "Make VST" on a small project: the exported tree per SDK layout with
// every file under its new name, its placeholder words replaced in order and
// CR LF line ends; class names, plug-in kind and latency; the processor
// identifier from fixed bytes; the refusals that write nothing; the output
// folder; the images merged into the resource script and the Xcode project;
// and the failures that are reported instead of ending in success.
#include "vst_export_fixture.h"

#include "codegen/source/text_file.h"
#include "export/resource_merge.h"

#include <algorithm>

using namespace vst_export_test;

namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

std::string applied(std::string text, const Replacements& replacements)
{
    for (const auto& [from, to] : replacements)
        text = replaced(text, from, to);
    return text;
}

// The identifier that bytes 0x80 .. 0x8F give: Data1 0x80818283, Data2
// 0x8485 over Data3 0x4687 (the version nibble), Data4 0x88 (the variant
// bits) .. 0x8F.
const char* const kHighBytesClassId = "2155971203, 2223326855, 2290715275, 2358087311";

}  // namespace

TEST_F(VSTExportFixture, ExportedTreePerSDKLayout)
{
    for (int sdk : {0, 1}) {
        SCOPED_TRACE(sdk);
        m_settings.m_nVST3SDK = sdk;
        m_services.m_saved.clear();
        m_stageCalls.clear();
        m_prompts.clear();
        const std::string name = sdk == 1 ? "Chorus365" : "Chorus360";
        const fs::path templ = templateFolder();
        const std::string mac = sdk == 1 ? "" : "mac/";

        ASSERT_TRUE(makeVST(name.c_str()));
        const fs::path D = exportFolder(name);
        EXPECT_EQ(m_services.m_saved, std::vector<CString>{"Echo"});
        ASSERT_EQ(m_stageCalls.size(), 1u);
        EXPECT_EQ(m_stageCalls[0].first, CString(name.c_str()));
        EXPECT_EQ(fs::path(m_stageCalls[0].second.GetString()), outputFolder());
        EXPECT_EQ(promptTexts(), std::vector<CString>{CString(
                                     ("Successfully exported VST2/3 Project to the following directory:\n" +
                                      D.string()).c_str())});

        // Every template file under its new name, and the project's files.
        std::set<std::string> expected;
        // The template's scheme becomes a shared one; the rest of its
        // per-user Xcode state stays behind.
        const std::string userSchemes = ".xcodeproj/xcuserdata/jonvexdor.xcuserdatad/xcschemes/";
        const std::string scheme = ".xcodeproj/xcshareddata/xcschemes/";
        for (const std::string& file : filesOf(templ))
            if (file.find("/xcuserdata/") == std::string::npos)
                expected.insert(replaced(file, "MultiFilter", name));
        expected.insert(mac + name + scheme + name + ".xcscheme");
        for (const char* file : {"source/plugin.h", "source/plugin.cpp", "source/pluginconstants.h",
                                 "source/pluginobjects.cpp", "source/plugin_types.h", "source/Echo.h",
                                 "source/Echo.cpp", "resources/Velkari.uidesc"})
            expected.insert(file);
        EXPECT_EQ(filesOf(D), expected);
        EXPECT_FALSE(fs::exists(D / (mac + "MultiFilter.xcodeproj")));

        // Each rewritten file: the template's text with its replacements in
        // order, CR LF line ends.
        struct Case {
            std::string exported;
            std::string from;
            Replacements replacements;
        };
        const std::vector<Case> cases = {
            {name + ".vcxproj.filters", "MultiFilter.vcxproj.filters", {{"ResonantLPF", "Echo"}}},
            {name + ".sln", "MultiFilter.sln", {{"MultiFilter", name}}},
            {name + "_vc10.sln", "MultiFilter_vc10.sln", {{"MultiFilter", name}}},
            {name + ".vcproj", "MultiFilter.vcproj", {{"MultiFilter", name}, {"ResonantLPF", "Echo"}}},
            {name + ".vcxproj", "MultiFilter.vcxproj", {{"MultiFilter", name}, {"ResonantLPF", "Echo"}}},
            {name + ".rc", "MultiFilter.rc", {}},
            {mac + "config/debug.xcconfig", mac + "config/debug.xcconfig", {{"multifilter", name}}},
            {mac + "config/release.xcconfig", mac + "config/release.xcconfig", {{"multifilter", name}}},
            {mac + "config/" + name + ".xcconfig", mac + "config/MultiFilter.xcconfig", {{"MultiFilter", name}}},
            {mac + name + ".xcodeproj/project.pbxproj", mac + "MultiFilter.xcodeproj/project.pbxproj",
             {{"MultiFilter", name}, {"multifilter", name}, {"ResonantLPF.h", "Echo.h"}, {"ResonantLPF.cpp", "Echo.cpp"}}},
            {mac + name + scheme + name + ".xcscheme", mac + "MultiFilter" + userSchemes + "MultiFilter.xcscheme",
             {{"MultiFilter", name}}},
            {mac + name + ".xcodeproj/project.xcworkspace/contents.xcworkspacedata",
             mac + "MultiFilter.xcodeproj/project.xcworkspace/contents.xcworkspacedata", {{"MultiFilter", name}}},
            {mac + "Info.plist", mac + "Info.plist",
             {{"????", "ECHO"}, {"multifilter", name}, {"Jon Vexdor", "Vexdor Audio"}}},
            {"source/VSTProcessor.h", "source/VSTProcessor.h", {{"MultiFilter", name}}},
            {"source/version.h", "source/version.h", {{"MultiFilter", name}, {"Jon Vexdor", "Vexdor Audio"}}},
            {"source/VSTProcessor.cpp", "source/VSTProcessor.cpp",
             {{kTemplateProcessorClassId, kHighBytesClassId},
              {"MultiFilter", name},
              {"CResonantLPF", "Echo"},
              {"ResonantLPF", "Echo"}}},
            {"source/factory.cpp", "source/factory.cpp",
             {{"MultiFilter", name}, {"Jon Vexdor", "Vexdor Audio"}, {"kInstrumentSynth", "kFx"}}},
            {"source/VkriPluginFactory.h", "source/VkriPluginFactory.h", {{"ResonantLPF.h", "Echo.h"}}},
            {"source/VkriPluginFactory.cpp", "source/VkriPluginFactory.cpp", {{"CResonantLPF", "Echo"}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.exported);
            const std::string text = readBytes(D / c.exported);
            EXPECT_EQ(text, dosText(applied(readBytes(templ / c.from), c.replacements)));
            EXPECT_EQ(countOf(text, "\n"), countOf(text, "\r\n"));
            for (const char* word : {"MultiFilter", "multifilter", "ResonantLPF", "Jon Vexdor"})
                EXPECT_EQ(countOf(text, word), 0) << word;
        }
        // Moved without a rewrite, copied as they are.
        EXPECT_EQ(readBytes(D / (name + ".def")), readBytes(templ / "MultiFilter.def"));
        EXPECT_EQ(readBytes(D / "source" / "Echo.cpp"), readBytes(m_folder / "Echo.cpp"));
        EXPECT_EQ(readBytes(D / "resources" / "Velkari.uidesc"), readBytes(m_folder / "Velkari.uidesc"));
        // The Xcode project names the project's header and source with the
        // layout's paths.
        const std::string project = readBytes(D / (mac + name + ".xcodeproj/project.pbxproj"));
        EXPECT_EQ(countOf(project, sdk == 1 ? "path = source/Echo.cpp;" : "path = ../source/Echo.cpp;"), 1);
    }
}

TEST_F(VSTExportFixture, ClassNamesKindAndLatency)
{
    struct Case {
        bool bHungarian;
        bool bOutputOnly;
        float fLatency;
        const char* className;
        const char* kind;
        const char* latencyReturn;
    };
    const Case cases[] = {
        {true, false, 0.0f, "CEcho", "Vst::PlugType::kFx,", "{return 0;}"},
        {false, true, 64.0f, "Echo", "Vst::PlugType::kInstrumentSynth,", "{return 64;}"},
        {true, true, 63.6f, "CEcho", "Vst::PlugType::kInstrumentSynth,", "{return 64;}"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        m_settings.m_bHungarianNames = c.bHungarian;
        m_project.m_bOutputOnlyPlugIn = c.bOutputOnly;
        m_project.m_fPlugInEx[0] = c.fLatency;
        const std::string name = "Kind" + std::to_string(run++);
        ASSERT_TRUE(makeVST(name.c_str()));
        const fs::path source = exportFolder(name) / "source";
        EXPECT_EQ(countOf(readBytes(source / "VkriPluginFactory.cpp"), std::string("new ") + c.className + ";"), 1);
        EXPECT_EQ(countOf(readBytes(source / "VkriPluginFactory.h"), "#include \"Echo.h\""), 1);
        // The class name and the base name both land in the processor source.
        const std::string processor = readBytes(source / "VSTProcessor.cpp");
        EXPECT_EQ(countOf(processor, std::string("project's ") + c.className + " (Echo.h"), 1);
        EXPECT_EQ(countOf(readBytes(source / "factory.cpp"), c.kind), 1);
        EXPECT_EQ(countOf(readBytes(source / "VSTProcessor.h"),
                          std::string("virtual uint32 PLUGIN_API getLatencySamples()") + c.latencyReturn),
                  1);
    }
}

TEST_F(VSTExportFixture, ProcessorClassIdentifier)
{
    // Every byte at or above 0x80 keeps its own eight bits in its word.
    GUID guid;
    guid.Data1 = 0xFEDCBA98;
    guid.Data2 = 0xF1E2;
    guid.Data3 = 0xD3C4;
    const BYTE data4[8] = {0xB5, 0xA6, 0x97, 0x88, 0xFF, 0x80, 0x81, 0xC0};
    std::copy(std::begin(data4), std::end(data4), guid.Data4);
    EXPECT_EQ(processorClassIdText(guid), CString("4275878552, 4058174404, 3047593864, 4286611904"));

    ASSERT_TRUE(makeVST("Ident"));
    const std::string processor = readBytes(exportFolder("Ident") / "source" / "VSTProcessor.cpp");
    EXPECT_EQ(countOf(processor, std::string("FUID Processor::cid(") + kHighBytesClassId + ");"), 1);
    // The controller keeps its identifier.
    const std::string controller = readBytes(exportFolder("Ident") / "source" / "VSTController.cpp");
    EXPECT_EQ(controller, readBytes(templateFolder() / "source" / "VSTController.cpp"));

    // Without random bytes the template's identifier stays.
    ScopedRandomBytesSource none([](BYTE*, size_t) { return false; });
    ASSERT_TRUE(makeVST("NoIdent"));
    EXPECT_EQ(countOf(readBytes(exportFolder("NoIdent") / "source" / "VSTProcessor.cpp"), kTemplateProcessorClassId), 1);
}

TEST_F(VSTExportFixture, RefusedBeforeAnythingIsWritten)
{
    // An export folder that exists already.
    writeBytes(exportFolder("Taken") / "keep.txt", "mine");
    EXPECT_FALSE(makeVST("Taken"));
    EXPECT_EQ(promptTexts(), (std::vector<CString>{
                                 CString(("The VST Project Folder: " + exportFolder("Taken").string() +
                                          " already exists. Please delete the folder or choose a new name")
                                             .c_str()),
                                 "Failed to create VST3 Project."}));
    EXPECT_EQ(filesOf(outputFolder()), std::set<std::string>{"Taken/keep.txt"});
    EXPECT_TRUE(m_stageCalls.empty());

    // Names that cannot be folder, file and class names.
    fs::remove_all(m_folder / "VST Files");
    for (const char* name : {"My Plug", "../Up", "1st", "", "Echo-2", "class"}) {
        SCOPED_TRACE(name);
        m_prompts.clear();
        EXPECT_FALSE(makeVST(name));
        ASSERT_EQ(m_prompts.prompts().size(), 2u);
        EXPECT_EQ(m_prompts.prompts()[0].text.Find("Invalid Project Name - "), 0);
        EXPECT_FALSE(fs::exists(m_folder / "VST Files"));
        EXPECT_FALSE(fs::exists(m_folder / "Up"));
    }
    EXPECT_TRUE(m_stageCalls.empty());
}

TEST_F(VSTExportFixture, OutputFolderAndCustomFolderFallback)
{
    const fs::path custom = m_root / "Exports";
    fs::create_directories(custom);
    struct Case {
        bool bCustom;
        fs::path folder;
        fs::path expected;
        bool bMessage;
    };
    const Case cases[] = {
        {false, custom, outputFolder(), false},
        {true, custom, custom, false},
        {true, m_root / "Gone", outputFolder(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        m_prompts.clear();
        m_settings.m_bCustomVSTExportFolder = c.bCustom;
        m_settings.m_strVSTExportFolder = c.folder.string().c_str();
        EXPECT_EQ(fs::path(vstExportOutputFolder(&m_settings, m_project.m_sProjectFolder).GetString()), c.expected);
        const std::vector<CString> expected =
            c.bMessage ? std::vector<CString>{CString(("Could not find the folder: " + c.folder.string() +
                                                       "\n\nUsing \\Project\\VST Files\\VST3 instead.")
                                                          .c_str())}
                       : std::vector<CString>{};
        EXPECT_EQ(promptTexts(), expected);
    }
    // The export goes into the custom folder.
    m_settings.m_bCustomVSTExportFolder = true;
    m_settings.m_strVSTExportFolder = custom.string().c_str();
    ASSERT_TRUE(makeVST("Elsewhere"));
    EXPECT_TRUE(fs::exists(custom / "Elsewhere" / "Elsewhere.vcxproj"));
    EXPECT_FALSE(fs::exists(exportFolder("Elsewhere")));
}

TEST_F(VSTExportFixture, ProjectImagesMergedIntoScriptAndXcodeProject)
{
    // knob.png is new; background.png is one the template has already; the
    // lines after the first block do not count.
    writeBytes(m_folder / "Echo.rc", "// the project's resources\n"
                                     "KNOB.PNG                PNG                     \"resources\\\\knob.png\"\n"
                                     "BACKGROUND.PNG          PNG                     \"resources\\\\background.png\"\n"
                                     "\n"
                                     "LATER.PNG               PNG                     \"resources\\\\later.png\"\n");
    for (int sdk : {0, 1}) {
        SCOPED_TRACE(sdk);
        m_settings.m_nVST3SDK = sdk;
        const std::string name = "Images" + std::to_string(sdk);
        ASSERT_TRUE(makeVST(name.c_str()));
        const fs::path D = exportFolder(name);
        const std::string script = readBytes(D / (name + ".rc"));
        const std::string templateScript = readBytes(templateFolder() / "MultiFilter.rc");
        const std::string knobLine = "KNOB.PNG                PNG                     \"resources\\\\knob.png\"\n";
        const size_t blockEnd = templateScript.find("\n\n// Version") + 1;
        EXPECT_EQ(script, dosText(templateScript.substr(0, blockEnd) + knobLine + templateScript.substr(blockEnd)));
        EXPECT_EQ(readBytes(D / "resources" / "knob.png"), "knob image");
        EXPECT_EQ(readBytes(D / "resources" / "background.png"),
                  readBytes(templateFolder() / "resources" / "background.png"));
        EXPECT_FALSE(fs::exists(D / "resources" / "later.png"));

        // Five places in the Xcode project, each after a line naming the GUI
        // description; the file reference's path fits the layout.
        const std::string project = readBytes(macFolder(name) / (name + ".xcodeproj") / "project.pbxproj");
        // Two build files (two names each), the reference (three), the group
        // child and the two targets' resource phases.
        EXPECT_EQ(countOf(project, "knob.png"), 2 * 2 + 3 + 1 + 2);
        EXPECT_EQ(countOf(project, "/* knob.png in Resources */ = {isa = PBXBuildFile;"), 2);
        EXPECT_EQ(countOf(project, "/* knob.png in Resources */,"), 2);
        EXPECT_EQ(countOf(project, sdk == 1 ? " path = resources/knob.png;" : " path = ../resources/knob.png;"), 1);
        const size_t reference = project.find("/* Velkari.uidesc */ = {isa = PBXFileReference;");
        ASSERT_NE(reference, std::string::npos);
        const size_t next = project.find("\r\n", reference) + 2;
        EXPECT_EQ(project.compare(next, 36, "\t\tA30300000000000000000101 /* knob.p"), 0);
        EXPECT_EQ(countOf(project, "\n"), countOf(project, "\r\n"));
    }
}

TEST_F(VSTExportFixture, IncompleteTemplateTreeReportedBeforeWriting)
{
    const fs::path copy = m_root / "Templates" / "Wrap";
    for (const char* missing : {"MultiFilter.rc", "mac/Info.plist", "source/factory.cpp", "resources"}) {
        SCOPED_TRACE(missing);
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(vstWrapperTemplateFolder(CCodeCentralServices::templateFolder(), false).GetString(), copy,
                 fs::copy_options::recursive);
        fs::remove_all(copy / missing);
        m_prompts.clear();
        const fs::path D = exportFolder("Broken");
        EXPECT_FALSE(writeVSTWrapperProjects(m_services, m_project, copy.string().c_str(), D.string().c_str(), "Broken",
                                             outputFolder().string().c_str(), false));
        ASSERT_EQ(m_prompts.prompts().size(), 1u);
        const CString& text = m_prompts.prompts()[0].text;
        EXPECT_GE(text.Find(CString((copy / missing).string().c_str())), 0) << text.GetString();
        EXPECT_FALSE(fs::exists(m_folder / "VST Files"));
    }
}

TEST_F(VSTExportFixture, FailedCopiesAndSecondStageFailuresReported)
{
    // A project file that is gone: the rest is done, then reported.
    fs::remove(m_folder / "Velkari.uidesc");
    fs::remove(m_folder / "plugin_types.h");
    EXPECT_FALSE(makeVST("Partial"));
    const std::vector<CString> texts = promptTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], CString(("The VST Project in " + exportFolder("Partial").string() + " is incomplete:\n\n" +
                                 "could not be found: " + (m_folder / "Velkari.uidesc").string())
                                    .c_str()));
    EXPECT_EQ(texts[1], CString("Failed to create VST3 Project."));
    EXPECT_TRUE(m_stageCalls.empty());
    EXPECT_TRUE(fs::exists(exportFolder("Partial") / "source" / "factory.cpp"));

    // The second stage's noted failures end the export too.
    writeBytes(m_folder / "Velkari.uidesc", "gui");
    m_prompts.clear();
    EXPECT_FALSE(makeVSTProject(m_services, m_project, "Second", "", [](const CString&, const CString&) {
        ScopedProjectFileFailures::note("could not be written: x.h");
        return true;
    }));
    EXPECT_EQ(promptTexts(), (std::vector<CString>{
                                 CString(("The VST Project in " + exportFolder("Second").string() +
                                          " is incomplete:\n\ncould not be written: x.h")
                                             .c_str()),
                                 "Failed to create VST3 Project."}));
}

TEST_F(VSTExportFixture, UncopiedAndUnreadableFilesReported)
{
    ScopedTextFileRetryPause noPause([](int) {});
    struct Case {
        const char* what;
        const char* brokenTemplateFile;  // a link to nowhere in a copy of the tree
        bool bUnreadableScript;          // the project's resource script cannot be read
        const char* failure;
    };
    const Case cases[] = {
        {"a template file the copy passes over", "source/Extra.h", false, "could not be copied: "},
        {"an unreadable project script", nullptr, true, "could not be read: "},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path tree = m_root / ("Tree" + std::to_string(run));
        fs::copy(templateFolder(), tree, fs::copy_options::recursive);
        fs::path broken = m_folder / "Echo.rc";
        if (c.brokenTemplateFile) {
            broken = tree / c.brokenTemplateFile;
            fs::create_symlink(m_root / "nowhere", broken);
        }
        fs::remove(m_folder / "Echo.rc");
        if (c.bUnreadableScript)
            fs::create_symlink("/proc/self/mem", broken);
        m_prompts.clear();
        const std::string name = "Broken" + std::to_string(run++);
        const fs::path D = exportFolder(name);
        EXPECT_FALSE(writeVSTWrapperProjects(m_services, m_project, tree.string().c_str(), D.string().c_str(),
                                             name.c_str(), outputFolder().string().c_str(), false));
        EXPECT_EQ(promptTexts(), std::vector<CString>{CString(("The VST Project in " + D.string() +
                                                               " is incomplete:\n\n" + c.failure + broken.string())
                                                                  .c_str())});
        // Everything else was done; the merged script holds the template's lines.
        EXPECT_EQ(readBytes(D / (name + ".rc")), dosText(readBytes(tree / "MultiFilter.rc")));
        EXPECT_TRUE(fs::exists(D / "source" / "VkriPluginFactory.cpp"));
        fs::remove(m_folder / "Echo.rc");
    }
}

TEST_F(VSTExportFixture, PlugInCodeAndCompanyInTheirContexts)
{
    struct Case {
        const char* code;
        const char* stored;
        const char* plistCode;
    };
    // An empty code from the dialog keeps the stored one; with none stored
    // the template's code stays.
    const Case cases[] = {{"ABCD", "ECHO", "ABCD"}, {"", "ECHO", "ECHO"}, {"", "", "????"}};
    m_project.m_sCompanyName = "Jo \"&\" <Co>\\";
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        m_project.m_sVSTPlugInCode = c.stored;
        const std::string name = "Code" + std::to_string(run++);
        ASSERT_TRUE(makeVST(name.c_str(), c.code));
        EXPECT_EQ(m_project.m_sVSTPlugInCode, CString(c.plistCode == std::string("????") ? "" : c.plistCode));
        const std::string plist = readBytes(macFolder(name) / "Info.plist");
        EXPECT_EQ(countOf(plist, std::string("<string>") + c.plistCode + "</string>"), 1);
        EXPECT_EQ(countOf(plist, "<string>Jo &quot;&amp;&quot; &lt;Co&gt;\\</string>"), 1);
        const std::string version = readBytes(exportFolder(name) / "source" / "version.h");
        EXPECT_EQ(countOf(version, "#define stringCompanyName \"Jo \\\"&\\\" <Co>\\\\\""), 1);
    }
}
