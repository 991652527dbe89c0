// "Make AU" on a small project: the folder trees and their messages, both
// template trees copied and rewritten file by file (new names, placeholder
// words replaced, the 10.6 view keeping its names, the synthesiser
// switches), the refusals that write nothing, the custom-folder fallback, a
// second export that asks first, and an incomplete template tree reported.
#include "au_export_fixture.h"

#include "codegen/source/installed_files.h"

using namespace au_export_test;

namespace {

// The file names a version's tree has after the export, from the template's.
std::string exportedName(std::string file, const std::string& version, const std::string& N)
{
    file = replaced(file, "VKRIResonantLPF_GUI.xcodeproj", N + ".xcodeproj");
    file = replaced(file, "VKRIResonantLPF_GUI_Prefix.pch", N + "_Prefix.pch");
    file = replaced(file, "VKRIResonantLPF.xcscheme", N + ".xcscheme");
    file = replaced(file, "TemplateGUI_ViewFactory", N + "_ViewFactory");
    file = replaced(file, "CocoaFilterView.plist", N + ".plist");
    if (version == "10.7")
        file = replaced(file, "TemplateGUI_UIView", N + "_UIView");
    return file;
}

fs::path installedTree(const std::string& version)
{
    return fs::path(auTemplateFolder(CCodeCentralServices::templateFolder(), version.c_str()).GetString());
}

}  // namespace

TEST_F(AUExportFixture, BothTreesCopiedRenamedAndRewritten)
{
    struct Case {
        bool bSynth;
        const char* header;
        const char* className;
    };
    const Case cases[] = {{false, "Echo.h", "CEcho"}, {true, "My.hSynth.h", "CMySynth"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        fs::remove_all(auRoot());
        m_prompts.clear();
        m_project.m_bOutputOnlyPlugIn = c.bSynth;
        m_project.m_sHeaderFile = c.header;
        writeBytes(m_folder / c.header, "#pragma once\n");
        ASSERT_TRUE(makeAU("EchoAU", "VXDR", "ECHO"));
        // The message names the two trees made.
        EXPECT_EQ(promptTexts(), std::vector<CString>{CString(("AU Export Project Created in:\n\n" +
                                                               tree("10.6").string() + "\n" + tree("10.7").string())
                                                                  .c_str())});
        EXPECT_EQ(m_project.m_sAUCompanyCode, CString("VXDR"));
        EXPECT_EQ(m_project.m_sAUPlugInCode, CString("ECHO"));

        for (const std::string version : {"10.6", "10.7"}) {
            SCOPED_TRACE(version);
            const fs::path O = tree(version);
            std::set<std::string> expected;
            // The templates' per-user Xcode state stays behind.
            for (const std::string& file : filesOf(installedTree(version)))
                if (file.find("/xcuserdata/") == std::string::npos)
                    expected.insert(exportedName(file, version, "EchoAU"));
            for (const char* file : {"Echo.cpp", "plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp"})
                expected.insert(file);
            expected.insert(c.header);
            if (version == "10.7")
                expected.insert("resources/Velkari.uidesc");
            EXPECT_EQ(filesOf(O), expected);

            // No template word is left but the 10.6 ones the table keeps.
            for (const std::string& file : filesOf(O)) {
                const std::string text = textOf(O / file);
                for (const char* word : {"VKRIResonantLPF", "ResonantLPF", "JonVexdor", "JVXD", "FLIT", "RezFilter",
                                         "jonvexdor.audiounit", "CocoaFilterView"})
                    EXPECT_EQ(text.find(word), std::string::npos) << file << " keeps " << word;
                if (version == "10.7") {
                    EXPECT_EQ(text.find("TemplateGUI"), std::string::npos) << file;
                }
            }
            const std::string source = textOf(O / "Source/AUSource/Velkari2AUFilter.cpp");
            EXPECT_NE(source.find(std::string("#include \"") + c.header + "\""), std::string::npos);
            EXPECT_NE(source.find(std::string("m_pVKRIPlugIn = new ") + c.className + ";"), std::string::npos);
            EXPECT_NE(source.find("\"developer.audiounit.EchoAU\""), std::string::npos);
            EXPECT_NE(source.find("\"EchoAU_ViewFactory\""), std::string::npos);
            const std::string resource = textOf(O / "Source/AUSource/Velkari2AUFilter.r");
            EXPECT_NE(resource.find("'ECHO'"), std::string::npos);
            EXPECT_NE(resource.find("'VXDR'"), std::string::npos);
            EXPECT_NE(resource.find(version == "10.6" ? "\"Vexdor Audio: EchoGUI\"" : "\"Vexdor Audio: EchoAU\""),
                      std::string::npos);
            EXPECT_NE(resource.find(c.bSynth ? "kAudioUnitType_MusicDevice" : "kAudioUnitType_Effect"),
                      std::string::npos);
            const std::string factory = textOf(O / "Source/CocoaUI/EchoAU_ViewFactory.m");
            EXPECT_NE(factory.find("@\"Vexdor Audio:EchoAU\""), std::string::npos);
            EXPECT_NE(readBytes(O / "Info.plist").find("\r\n"), std::string::npos) << "CR LF line ends";
        }
        // 10.6: the view keeps its names; the synthesiser's files replace the effect's.
        const std::string project6 = textOf(tree("10.6") / "EchoAU.xcodeproj/project.pbxproj");
        EXPECT_NE(project6.find("TemplateGUI_UIView.m"), std::string::npos);
        EXPECT_NE(project6.find("EchoAU_ViewFactory.m"), std::string::npos);
        const std::string source6 = textOf(tree("10.6") / "Source/AUSource/Velkari2AUFilter.cpp");
        EXPECT_EQ(source6.find("MusicDeviceBase(component)") != std::string::npos, c.bSynth);
        EXPECT_NE(textOf(tree("10.6") / "Info.plist").find("<string>aufx</string>"), std::string::npos);
        // 10.7: one source switched by its defines; the plist's type and codes.
        const std::string source7 = textOf(tree("10.7") / "Source/AUSource/Velkari2AUFilter.cpp");
        EXPECT_EQ(source7.find("//#define fxplugin\n#define synthplugin\n") != std::string::npos, c.bSynth);
        EXPECT_EQ(source7.find("#define fxplugin\n//#define synthplugin\n") != std::string::npos, !c.bSynth);
        const std::string plist7 = textOf(tree("10.7") / "Info.plist");
        EXPECT_NE(plist7.find(c.bSynth ? "<string>aumu</string>" : "<string>aufx</string>"), std::string::npos);
        EXPECT_NE(plist7.find("<string>VXDR</string>"), std::string::npos);
        EXPECT_NE(plist7.find("<string>ECHO</string>"), std::string::npos);
        EXPECT_NE(plist7.find("<string>developer.audiounit.EchoAU</string>"), std::string::npos);
        EXPECT_NE(textOf(tree("10.7") / "Source/CocoaUI/EchoAU_UIView.m").find("@implementation EchoAU_UIView"),
                  std::string::npos);
    }
}

TEST_F(AUExportFixture, CompanyAndCodesEscapedInTheirContexts)
{
    m_project.m_sCompanyName = "A \"B\" & C\\";
    ASSERT_TRUE(makeAU("EchoAU", "V'X\\", "EC<O"));
    const std::string resource = textOf(tree("10.7") / "Source/AUSource/Velkari2AUFilter.r");
    EXPECT_NE(resource.find("'V\\'X\\\\'"), std::string::npos);
    EXPECT_NE(resource.find("\"A \\\"B\\\" & C\\\\: EchoAU\""), std::string::npos);
    const std::string plist = textOf(tree("10.7") / "Info.plist");
    EXPECT_NE(plist.find("<string>EC&lt;O</string>"), std::string::npos);
    EXPECT_NE(plist.find("A &quot;B&quot; &amp; C\\: EchoAU"), std::string::npos);
}

TEST_F(AUExportFixture, FolderTreesInOrderWithTheirMessages)
{
    const fs::path root = m_root / "Out";
    ASSERT_TRUE(createAUExportFolders(root.string().c_str(), "N"));
    for (const char* folder : {"", "10.6", "10.6/N", "10.7", "10.7/N"})
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    EXPECT_TRUE(hasAUExportFolders(root.string().c_str(), "N"));
    EXPECT_TRUE(m_prompts.prompts().empty());

    struct Case {
        const char* what;
        const char* fileInTheWay;  // under the root folder "Blocked"
        const char* message;
        std::vector<const char*> made;
    };
    const Case cases[] = {
        {"the root", "", "Could not create AU XCode folder. Check permissions.", {}},
        {"the 10.7 folder", "10.7", "Could not create AU XCode sb-folder. Check permissions.", {"10.6", "10.6/N"}},
        {"the 10.6 name folder", "10.6/N", "Could not create AU XCode sb-folder. Check permissions.", {"10.6"}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompts.clear();
        const fs::path blocked = m_root / ("Blocked" + std::to_string(run++));
        writeBytes(*c.fileInTheWay ? blocked / c.fileInTheWay : blocked, "a file");
        EXPECT_FALSE(createAUExportFolders(blocked.string().c_str(), "N"));
        EXPECT_EQ(promptTexts(), std::vector<CString>{c.message});
        for (const char* folder : c.made)
            EXPECT_TRUE(fs::is_directory(blocked / folder)) << folder;
        EXPECT_FALSE(fs::exists(blocked / "10.7" / "N"));
        EXPECT_FALSE(hasAUExportFolders(blocked.string().c_str(), "N"));
    }
}

TEST_F(AUExportFixture, CustomFolderAndItsFallback)
{
    m_settings.m_bCustomAUExportFolder = true;
    m_settings.m_strAUExportFolder = (m_root / "Missing").string().c_str();
    ASSERT_TRUE(makeAU());
    ASSERT_EQ(promptTexts().size(), 2u);
    EXPECT_EQ(promptTexts()[0],
              CString(("Could not find the folder: " + (m_root / "Missing").string() +
                       "\n\nUsing \\Project\\AU Files instead.").c_str()));
    EXPECT_TRUE(fs::exists(tree("10.7") / "EchoAU.xcodeproj/project.pbxproj"));
    EXPECT_FALSE(fs::exists(m_root / "Missing"));

    m_prompts.clear();
    fs::create_directories(m_root / "Custom");
    m_settings.m_strAUExportFolder = (m_root / "Custom").string().c_str();
    ASSERT_TRUE(makeAU("Other"));
    const fs::path custom = m_root / "Custom";
    EXPECT_EQ(promptTexts(), std::vector<CString>{CString(("AU Export Project Created in:\n\n" +
                                                           (custom / "10.6" / "Other").string() + "\n" +
                                                           (custom / "10.7" / "Other").string())
                                                              .c_str())});
    EXPECT_TRUE(fs::exists(m_root / "Custom" / "10.6" / "Other" / "Other.plist"));
}

TEST_F(AUExportFixture, RefusedNamesAndIncompleteTemplatesWriteNothing)
{
    for (const char* name : {"Echo:AU", "1Echo", "Echo AU", "", "../Echo"}) {
        SCOPED_TRACE(name);
        m_prompts.clear();
        EXPECT_FALSE(makeAU(name));
        ASSERT_EQ(promptTexts().size(), 2u);
        EXPECT_EQ(promptTexts()[0].Find("Invalid AU Project Name - "), 0);
        EXPECT_EQ(promptTexts()[1], CString("There were error(s) dring the AU XCode Project Creation."));
        EXPECT_FALSE(fs::exists(auRoot()));
    }

    // A copy of the installed templates that lacks one file of the 10.7 tree
    // and, for a synthesiser, the 10.6 synthesiser resource.
    const fs::path copy = m_root / "Installed";
    const fs::path installed = CCodeCentralServices::templateFolder().GetString();
    fs::create_directories(copy);
    fs::copy(installed / "AUFiles", copy / "AUFiles", fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(installed))
        if (entry.path().filename().string().rfind("Extra_", 0) == 0)
            fs::copy(entry.path(), copy / entry.path().filename());
    const fs::path gone = copy / "AUFiles/OS10.7/VelkariResonantLPF_GUI/Source/CocoaUI/TemplateGUI_UIView.m";
    fs::remove(gone);
    fs::remove(copy / "AUFiles/OS10.6/Velkari2AUSynth.r");
    ScopedTemplateFolder templates(copy.string().c_str());
    m_project.m_bOutputOnlyPlugIn = true;
    m_prompts.clear();
    EXPECT_FALSE(makeAU());
    ASSERT_EQ(promptTexts().size(), 2u);
    const CString message = promptTexts()[0];
    EXPECT_EQ(message.Find("The AU template files are incomplete; nothing was exported. Missing:\n"), 0);
    EXPECT_GT(message.Find(CString((copy / "AUFiles/OS10.7/VelkariResonantLPF_GUI").string().c_str())), 0);
    EXPECT_GT(message.Find("TemplateGUI_UIView.m"), 0);
    EXPECT_GT(message.Find("Velkari2AUSynth.r"), 0);
    EXPECT_FALSE(fs::exists(auRoot()));
}

TEST_F(AUExportFixture, ASecondExportAsksBeforeReplacing)
{
    ASSERT_TRUE(makeAU());
    writeBytes(tree("10.6") / "Stale.txt", "an earlier export's file");

    // "No": nothing written, nothing deleted, no further message.
    m_prompts.clear();
    m_prompts.queueAnswer(IDNO);
    EXPECT_FALSE(makeAU());
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].buttons(), MB_YESNO);
    EXPECT_GT(m_prompts.prompts()[0].text.Find("already exists"), 0);
    EXPECT_TRUE(fs::exists(tree("10.6") / "Stale.txt"));
    EXPECT_FALSE(fs::exists(tree("10.6") / "VKRIResonantLPF_GUI.xcodeproj"));

    // "Yes": the trees are made afresh, with no template copies beside the renamed files.
    m_prompts.clear();
    m_prompts.queueAnswer(IDYES);
    EXPECT_TRUE(makeAU());
    EXPECT_FALSE(fs::exists(tree("10.6") / "Stale.txt"));
    for (const std::string version : {"10.6", "10.7"}) {
        EXPECT_FALSE(fs::exists(tree(version) / "VKRIResonantLPF_GUI.xcodeproj"));
        EXPECT_FALSE(fs::exists(tree(version) / "CocoaFilterView.plist"));
        EXPECT_TRUE(fs::exists(tree(version) / "EchoAU.xcodeproj/project.pbxproj"));
    }
    EXPECT_EQ(m_prompts.prompts().back().text,
              CString(("AU Export Project Created in:\n\n" + tree("10.6").string() + "\n" + tree("10.7").string())
                          .c_str()));
}

TEST_F(AUExportFixture, TemplateGeneratorFolders)
{
    const fs::path root = m_root / "Templates";
    ASSERT_TRUE(createAUTemplateFolders(root.string().c_str(), true, true, false, false, true, "Mine",
                                        CCodeCentralServices::templateFolder()));
    EXPECT_TRUE(fs::is_directory(root / "10.6" / "Mine"));
    EXPECT_TRUE(fs::is_directory(root / "10.7" / "Mine"));
    EXPECT_TRUE(m_prompts.prompts().empty());

    // A clash in 10.7 is found before the 10.6 tree is made: nothing is left behind.
    fs::create_directories(root / "10.7" / "Again");
    EXPECT_FALSE(createAUTemplateFolders(root.string().c_str(), true, true, true, true, true, "Again",
                                         CCodeCentralServices::templateFolder()));
    EXPECT_EQ(promptTexts(), std::vector<CString>{
                                 "The template: Again already exists. Please delete the folder or choose another name."});
    EXPECT_FALSE(fs::exists(root / "10.6" / "Again"));

    // A 10.7 folder that cannot be made: the 10.6 tree made in this run is removed again.
    m_prompts.clear();
    fs::remove_all(root / "10.7");
    writeBytes(root / "10.7", "a file where the folder belongs");
    EXPECT_FALSE(createAUTemplateFolders(root.string().c_str(), true, true, false, true, false, "Third",
                                         CCodeCentralServices::templateFolder()));
    EXPECT_EQ(promptTexts(), std::vector<CString>{"Could not create AU XCode sub-folder. Check permissions."});
    EXPECT_FALSE(fs::exists(root / "10.6" / "Third"));
    EXPECT_TRUE(fs::is_directory(root / "10.6" / "Mine")) << "earlier templates stay";
}
