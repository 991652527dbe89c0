// The Audio Unit template generator on the installed stock trees: per kind
// and OS version the files renamed, the Xcode project with and without the
// UI helper, the switched sections, the schemes, Info.plist and the
// component resource with the names and codes asked for, the instrument's
// changes, escaped company names; then the refusals that write nothing (a
// clash in 10.7, missing stock files, no kind, a bad name), a source with
// unbalanced markers left unwritten and reported, and the presence test.
#include "export/au_template_generator.h"

#include "au_export_fixture.h"

using namespace au_export_test;

namespace {

// The placeholder words no edited file may keep.
const char* const kPlaceholders[] = {"Velkari2AUFilter", "VKRIResonantLPF", "jonvexdor.audiounit", "JVXD",
                                     "JonVexdor",        "TPBL",            "TPLT",                "TPTG",
                                     "Template",         "**--0x"};

class AUTemplateGeneratorTest : public ::testing::Test {
protected:
    AUTemplateGeneratorTest()
    {
        m_root = fs::path(velkari::test::testRoot()) / "AU Templates";
        m_base = CCodeCentralServices::templateFolder();
    }

    AUTemplateRequest request(AUTemplateKind kind, bool b106, bool b107, const char* name = "Chorus") const
    {
        AUTemplateRequest r;
        r.bMakeOS106 = b106;
        r.bMakeOS107 = b107;
        r.bBlankFX = kind == AUTemplateKind::Blank;
        r.bVolumeMuteFX = kind == AUTemplateKind::VolumeMute;
        r.bGUITemplate = kind == AUTemplateKind::GUI;
        (kind == AUTemplateKind::Blank ? r.blankName : kind == AUTemplateKind::VolumeMute ? r.volumeMuteName
                                                                                          : r.guiName) = name;
        r.companyName = "Vexdor Audio";
        r.companyCode = "VXDR";
        r.plugInCode = "CHRS";
        r.templatesFolder = m_root.string().c_str();
        return r;
    }

    // A private copy of the installed Audio Unit files, to be spoiled.
    CString spoilableBase()
    {
        const fs::path base = fs::path(velkari::test::testRoot()) / "Spoilt" / "BaseClassFiles";
        fs::create_directories(base);
        fs::copy(fs::path(m_base.GetString()) / "AUFiles", base / "AUFiles", fs::copy_options::recursive);
        return base.string().c_str();
    }

    std::vector<CString> promptTexts() const
    {
        std::vector<CString> texts;
        for (const MessageBoxRequest& r : m_prompts.prompts())
            texts.push_back(r.text);
        return texts;
    }

    fs::path m_root;
    CString m_base;
    ScopedPromptResponder m_prompts;
};

// The files a template has: the stock tree's, renamed as the generator does.
std::set<std::string> expectedFiles(const fs::path& stock, AUTemplateKind kind, const std::string& version,
                                    bool bHelper, const std::string& N)
{
    const std::string W = auTemplateWord(kind);
    const bool bGUI = kind == AUTemplateKind::GUI;
    std::set<std::string> files;
    for (std::string file : filesOf(stock)) {
        if (file == W + ".xcodeproj/projectNOUIC.pbxproj" || (!bHelper && file == "pluginobjects.cpp"))
            continue;
        file = replaced(file, W + ".xcodeproj/", N + ".xcodeproj/");
        file = replaced(file, "Velkari2AUFilter.", N + ".");
        file = replaced(file, W + "_Prefix.pch", N + "_Prefix.pch");
        if (!bGUI || version == "10.6")
            file = replaced(file, "xcuserdatad/xcschemes/VKRIResonantLPF.xcscheme", "xcuserdatad/xcschemes/" + N + ".xcscheme");
        if (bGUI)
            file = replaced(file, "xcshareddata/xcschemes/" + std::string(version == "10.6" ? "VKRIResonantLPF" : W) +
                                      ".xcscheme",
                            "xcshareddata/xcschemes/" + N + ".xcscheme");
        files.insert(file);
    }
    return files;
}

TEST_F(AUTemplateGeneratorTest, EveryKindForEachOSWithAndWithoutTheHelper)
{
    struct Case {
        AUTemplateKind kind;
        bool bHelper;
        bool bSynth;
    };
    const Case cases[] = {
        {AUTemplateKind::Blank, false, false},     {AUTemplateKind::Blank, true, false},
        {AUTemplateKind::VolumeMute, false, false}, {AUTemplateKind::VolumeMute, true, false},
        {AUTemplateKind::GUI, false, false},       {AUTemplateKind::GUI, true, false},
        {AUTemplateKind::GUI, false, true},        {AUTemplateKind::GUI, true, true},
    };
    for (const Case& c : cases) {
        const std::string W = auTemplateWord(c.kind);
        SCOPED_TRACE(W + (c.bHelper ? " helper" : " no helper") + (c.bSynth ? " synth" : ""));
        fs::remove_all(m_root);
        AUTemplateRequest r = request(c.kind, true, true);
        r.bAddUIHelper = c.bHelper;
        r.bSynth = c.bSynth;
        ASSERT_TRUE(createAUTemplates(r, m_base));
        EXPECT_TRUE(m_prompts.prompts().empty());
        const bool bGUI = c.kind == AUTemplateKind::GUI;

        for (const std::string version : {"10.6", "10.7"}) {
            SCOPED_TRACE(version);
            const bool b106 = version == "10.6";
            const fs::path T = m_root / version / "Chorus";
            const fs::path stock = fs::path(m_base.GetString()) / "AUFiles" / ("OS" + version) / W;
            EXPECT_EQ(filesOf(T), expectedFiles(stock, c.kind, version, c.bHelper, "Chorus"));

            // Every placeholder replaced; only the user scheme of the 10.7
            // GUI tree stays as it came.
            const std::string keptScheme = "Chorus.xcodeproj/xcuserdata/jonvexdor.xcuserdatad/xcschemes/VKRIResonantLPF.xcscheme";
            for (const std::string& file : filesOf(T)) {
                if (bGUI && !b106 && file == keptScheme) {
                    EXPECT_EQ(textOf(T / file), textOf(stock / replaced(file, "Chorus.xcodeproj", W + ".xcodeproj")));
                    continue;
                }
                const std::string text = textOf(T / file);
                for (const char* word : kPlaceholders)
                    EXPECT_EQ(text.find(word), std::string::npos) << file << " keeps " << word;
            }

            // The project that remains: the helper's files only with the helper.
            const std::string project = textOf(T / "Chorus.xcodeproj/project.pbxproj");
            EXPECT_EQ(project.find("pluginobjects.cpp") != std::string::npos, c.bHelper);
            EXPECT_NE(project.find("Chorus_Prefix.pch"), std::string::npos);
            EXPECT_NE(project.find("EXPORTED_SYMBOLS_FILE = Chorus.exp;"), std::string::npos);

            // The sections switched.
            const std::string source = textOf(T / "Source/AUSource/Chorus.cpp");
            EXPECT_EQ(source.find("static CUIControlList g_Controls;") != std::string::npos, c.bHelper);
            EXPECT_NE(source.find("class Chorus : public"), std::string::npos);
            if (c.kind != AUTemplateKind::Blank) {
                EXPECT_EQ(source.find("static void fillControlList() {}") != std::string::npos, !c.bHelper);
            }
            if (bGUI) {
                EXPECT_NE(source.find("CFSTR(\"developer.audiounit.Chorus\")"), std::string::npos);
                const std::string constants = textOf(T / "constants.h");
                EXPECT_NE(constants.find(c.bHelper ? "#define VIEW_USES_CONTROL_LIST 1" : "#define VIEW_USES_CONTROL_LIST 0"),
                          std::string::npos);
                EXPECT_EQ(constants.find(c.bHelper ? "#define VIEW_USES_CONTROL_LIST 0" : "#define VIEW_USES_CONTROL_LIST 1"),
                          std::string::npos);
                EXPECT_NE(textOf(T / "CocoaFilterView.plist").find("developer.audiounit.Chorus.CocoaUI"), std::string::npos);
            }
            // The instrument's source and type.
            EXPECT_EQ(source.find("MusicDeviceBase") != std::string::npos, c.bSynth);
            const std::string resource = textOf(T / "Source/AUSource/Chorus.r");
            EXPECT_NE(resource.find(c.bSynth ? "kAudioUnitType_MusicDevice" : "kAudioUnitType_Effect"), std::string::npos);
            EXPECT_NE(resource.find("#define COMP_SUBTYPE 'CHRS'\n#define COMP_MANUF 'VXDR'"), std::string::npos);
            EXPECT_NE(resource.find("#define NAME \"Vexdor Audio: Chorus\""), std::string::npos);
            EXPECT_NE(resource.find("#define ENTRY_POINT \"ChorusEntry\""), std::string::npos);
            EXPECT_EQ(textOf(T / "Chorus.exp"), "_ChorusEntry\n_ChorusFactory\n");

            // Info.plist: 10.6 names and bundle only; 10.7 registers the Audio Unit too.
            const std::string plist = textOf(T / "Info.plist");
            EXPECT_NE(plist.find("<string>developer.audiounit.Chorus</string>"), std::string::npos);
            EXPECT_NE(plist.find("<key>CFBundleName</key>\n\t<string>Chorus</string>"), std::string::npos);
            EXPECT_EQ(plist.find("<string>VXDR</string>") != std::string::npos, !b106);
            EXPECT_EQ(plist.find("<string>CHRS</string>") != std::string::npos, !b106);
            EXPECT_EQ(plist.find("<string>Vexdor Audio: Chorus</string>") != std::string::npos, !b106);
            EXPECT_EQ(plist.find("<string>ChorusFactory</string>") != std::string::npos, !b106);
            EXPECT_EQ(plist.find("<string>aumu</string>") != std::string::npos, !b106 && c.bSynth);
            EXPECT_EQ(plist.find("aufx") != std::string::npos, !b106 && !c.bSynth);
            if (bGUI && !b106) {
                EXPECT_NE(textOf(T / "CocoaFilterView.strings").find("developer.audiounit.Chorus.CocoaUI"),
                          std::string::npos);
            }
            // The schemes point at the renamed project.
            const std::string schemes = b106 ? "Chorus.xcodeproj/xcuserdata/jonathanvexdor.xcuserdatad/xcschemes/"
                                             : "Chorus.xcodeproj/xcuserdata/jonvexdor.xcuserdatad/xcschemes/";
            EXPECT_NE(textOf(T / (schemes + "xcschememanagement.plist")).find("<key>Chorus.xcscheme</key>"),
                      std::string::npos);
            if (bGUI) {
                EXPECT_NE(textOf(T / "Chorus.xcodeproj/xcshareddata/xcschemes/Chorus.xcscheme").find("container:Chorus.xcodeproj"),
                          std::string::npos);
            }
        }
    }
}

TEST_F(AUTemplateGeneratorTest, BlankResourceNameAndOneOSOnly)
{
    for (const std::string version : {"10.6", "10.7"}) {
        SCOPED_TRACE(version);
        fs::remove_all(m_root);
        ASSERT_TRUE(createAUTemplates(request(AUTemplateKind::Blank, version == "10.6", version == "10.7", "Gate"), m_base));
        const std::string resource = textOf(m_root / version / "Gate/Source/AUSource/Gate.r");
        EXPECT_NE(resource.find("#define NAME \"Vexdor Audio: Gate\"\n#define DESCRIPTION \"Gate\""), std::string::npos);
        EXPECT_NE(resource.find("COMP_SUBTYPE 'CHRS'"), std::string::npos);
        EXPECT_FALSE(fs::exists(m_root / (version == "10.6" ? "10.7" : "10.6") / "Gate"));
    }
}

TEST_F(AUTemplateGeneratorTest, CompanyAndCodesEscaped)
{
    AUTemplateRequest r = request(AUTemplateKind::VolumeMute, true, true);
    r.companyName = "Q \"Audio\" & <Sons>\\";
    r.companyCode = "A'B\\";
    ASSERT_TRUE(createAUTemplates(r, m_base));
    for (const std::string version : {"10.6", "10.7"}) {
        SCOPED_TRACE(version);
        const std::string resource = textOf(m_root / version / "Chorus/Source/AUSource/Chorus.r");
        EXPECT_NE(resource.find("#define NAME \"Q \\\"Audio\\\" & <Sons>\\\\: Chorus\""), std::string::npos) << resource;
        EXPECT_NE(resource.find("#define COMP_MANUF 'A\\'B\\\\'"), std::string::npos) << resource;
    }
    const std::string plist = textOf(m_root / "10.7/Chorus/Info.plist");
    EXPECT_NE(plist.find("<string>Q &quot;Audio&quot; &amp; &lt;Sons&gt;\\: Chorus</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<string>A&apos;B\\</string>"), std::string::npos) << plist;
}

TEST_F(AUTemplateGeneratorTest, RefusalsWriteNothing)
{
    // A clash in 10.7 is found before the 10.6 folder is made.
    fs::create_directories(m_root / "10.7" / "Chorus");
    EXPECT_FALSE(createAUTemplates(request(AUTemplateKind::GUI, true, true), m_base));
    EXPECT_EQ(promptTexts(), std::vector<CString>{
                                 "The template: Chorus already exists. Please delete the folder or choose another name."});
    EXPECT_FALSE(fs::exists(m_root / "10.6" / "Chorus"));
    EXPECT_TRUE(filesOf(m_root / "10.7" / "Chorus").empty());

    // No kind chosen, or no OS: nothing at all, no message (the command reports the failure).
    fs::remove_all(m_root);
    m_prompts.clear();
    AUTemplateRequest none = request(AUTemplateKind::Blank, true, true);
    none.bBlankFX = false;
    EXPECT_FALSE(createAUTemplates(none, m_base));
    EXPECT_FALSE(createAUTemplates(request(AUTemplateKind::Blank, false, false), m_base));
    EXPECT_FALSE(fs::exists(m_root));
    EXPECT_TRUE(m_prompts.prompts().empty());

    // A name that is no C++ identifier, or that holds a template word.
    const struct {
        const char* name;
        const char* message;
    } names[] = {{"2Chorus", "The name must be a valid C++ class name: letters, digits and underscores, starting with a "
                             "letter or an underscore."},
                 {"My Chorus", "The name must be a valid C++ class name: letters, digits and underscores, starting with "
                               "a letter or an underscore."},
                 {"MyTemplate", "The name can not contain the word 'Template'"},
                 {"Velkari2AUFilterX", "The name can not contain the word 'Velkari2AUFilter'"},
                 {"", "You must supply a class/project name"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        m_prompts.clear();
        EXPECT_FALSE(createAUTemplates(request(AUTemplateKind::VolumeMute, true, true, n.name), m_base));
        EXPECT_EQ(promptTexts(), std::vector<CString>{n.message});
        EXPECT_FALSE(fs::exists(m_root));
    }
}

TEST_F(AUTemplateGeneratorTest, MissingStockFilesAreReportedFirst)
{
    const CString base = spoilableBase();
    const fs::path tree = fs::path(base.GetString()) / "AUFiles" / "OS10.7" / "TemplateGUI";
    fs::remove(tree / "constants.h");
    fs::remove(fs::path(base.GetString()) / "AUFiles" / "OS10.7" / "Velkari2AUSynthGUITemp.cpp");
    AUTemplateRequest r = request(AUTemplateKind::GUI, true, true);
    r.bSynth = true;
    EXPECT_FALSE(createAUTemplates(r, base));
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    const std::string message = m_prompts.prompts()[0].text.GetString();
    EXPECT_EQ(message.find("The AU template files are incomplete; no template was created. Missing:"), 0u);
    EXPECT_NE(message.find((tree / "constants.h").string()), std::string::npos) << message;
    EXPECT_NE(message.find("Velkari2AUSynthGUITemp.cpp"), std::string::npos) << message;
    EXPECT_EQ(countOf(message, "\n/"), 2) << "only the missing files";
    EXPECT_FALSE(fs::exists(m_root));

    // The effect needs neither the synthesiser's source nor another kind's tree.
    m_prompts.clear();
    EXPECT_TRUE(missingAUTemplateStockFiles(request(AUTemplateKind::VolumeMute, true, true), base).empty());
}

TEST_F(AUTemplateGeneratorTest, UnbalancedMarkersLeaveTheFileUnwrittenAndFailTheRun)
{
    const CString base = spoilableBase();
    const fs::path source = fs::path(base.GetString()) / "AUFiles" / "OS10.7" / "Template" / "Source" / "AUSource" /
                            "Velkari2AUFilter.cpp";
    // Without the helper the helper sections are cut: a start with no end.
    const std::string spoilt = textOf(source) + "//  **--0xABCD--**\nint unfinished;\n";
    writeBytes(source, spoilt);
    AUTemplateRequest r = request(AUTemplateKind::VolumeMute, true, true);
    EXPECT_FALSE(createAUTemplates(r, base));
    const fs::path T7 = m_root / "10.7" / "Chorus";
    EXPECT_EQ(textOf(T7 / "Source/AUSource/Chorus.cpp"), spoilt) << "moved, not written";
    // The rest of the run was done, in both versions.
    EXPECT_NE(textOf(T7 / "Source/AUSource/Chorus.r").find("'VXDR'"), std::string::npos);
    EXPECT_EQ(textOf(m_root / "10.6/Chorus/Source/AUSource/Chorus.cpp").find("**--0x"), std::string::npos);
    EXPECT_EQ(promptTexts(),
              std::vector<CString>{CString(("The AU Template Chorus is incomplete. The first fault: the file has "
                                            "unbalanced section markers (left unwritten): " +
                                            (T7 / "Source" / "AUSource" / "Chorus.cpp").string())
                                               .c_str())});

    // The same text with the helper: those sections are kept, nothing is cut.
    fs::remove_all(m_root);
    m_prompts.clear();
    r.bAddUIHelper = true;
    EXPECT_TRUE(createAUTemplates(r, base));
    EXPECT_NE(textOf(T7 / "Source/AUSource/Chorus.cpp").find("\nint unfinished;\n"), std::string::npos);
}

TEST_F(AUTemplateGeneratorTest, AFailedStepFailsTheGeneratorAndTheDriverCombinesAll)
{
    // A 10.6 tree whose resource cannot be moved: the generator says so, and
    // the 10.7 run after it does not hide the failure.
    fs::create_directories(m_root / "10.6" / "Chorus");
    fs::copy(fs::path(m_base.GetString()) / "AUFiles/OS10.6/Template", m_root / "10.6" / "Chorus",
             fs::copy_options::recursive);
    fs::remove(m_root / "10.6/Chorus/Source/AUSource/Velkari2AUFilter.r");
    std::vector<CString> failures;
    EXPECT_FALSE(createAUVolumeMuteTemplate(m_root.string().c_str(), "10.6", "Chorus", "Vexdor", "VXDR", "CHRS", false,
                                            m_base, &failures));
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(std::string(failures[0].GetString()).find("could not be moved: "), std::string::npos);
    EXPECT_NE(std::string(failures[0].GetString()).find("Velkari2AUFilter.r"), std::string::npos);
}

TEST(AUTemplatesPresence, FiveFoldersInOrder)
{
    const fs::path app = fs::path(velkari::test::testRoot()) / "App";
    const char* const folders[] = {"AUFiles/OS10.6/TemplateBlankVelkariResonantLPF", "AUFiles/OS10.7/VelkariResonantLPF"};
    for (const char* folder : folders)
        fs::create_directories(app / "BaseClassFiles" / folder);
    EXPECT_TRUE(areAUTemplatesPresent(app.string().c_str()));
    for (const char* missing : {"AUFiles/OS10.6/TemplateBlankVelkariResonantLPF", "AUFiles/OS10.7/VelkariResonantLPF",
                                "AUFiles/OS10.7", "AUFiles"}) {
        SCOPED_TRACE(missing);
        fs::remove_all(app / "BaseClassFiles" / missing);
        EXPECT_FALSE(areAUTemplatesPresent(app.string().c_str()));
    }
    // The installed program has them.
    EXPECT_TRUE(areAUTemplatesPresent(getAppFolder()));
}

}  // namespace
