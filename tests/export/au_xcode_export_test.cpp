// The Xcode stage of "Make AU": the Mac rewrites, the include guard, the
// Cocoa view's parameter enumeration and the factory preset table as
// tables of cases, then on exported trees: a marker fault failing one OS
// version while the other is exported, a tree without the plug-in header,
// the 10.7 GUI files and images, further headers and sources (a sibling
// folder, a base-file name, more than the Xcode lists hold), an unreadable
// file reported, and nothing written beside the project's own files.
#include "au_export_fixture.h"

#include "codegen/source/text_file.h"

using namespace au_export_test;

namespace {

std::vector<CString> names(const std::vector<const char*>& list)
{
    std::vector<CString> out;
    for (const char* name : list)
        out.push_back(name);
    return out;
}

const char* const kView = "head\n//  **--0xABCD--**\nold\n//  **--0xDCBA--** tail\nrest\n";
const char* const kFilter = "top\n// -- 0xA983 --\nold table\n// -- 0xAF66 --\nbottom\n";

}  // namespace

TEST(AUMacRewrites, HostCallsFolderLookupAndTrace)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"this->sendStatusWndText(text);", "//this->//sendStatusWndText(text);"},
        {"sendSliderCtrlUpdate(1); sendAssignableButtonClick(2);",
         "//sendSliderCtrlUpdate(1); //sendAssignableButtonClick(2);"},
        {"f = getMyDLLDirectory();", "f = getMyDLLDirectory(CFSTR(\"developer.audiounit.EchoAU\"));"},
        {"f = getMyDLLDirectory ();", "f = getMyDLLDirectory(CFSTR(\"developer.audiounit.EchoAU\"));"},
        {"f = getMyDLLDirectory ( );", "f = getMyDLLDirectory(CFSTR(\"developer.audiounit.EchoAU\"));"},
        {"#include \"trace.h\"\nTRACE(\"x\");", "\nprintf(\"x\");"},
        {"TRACE (x); getMyDLLDirectory(x)", "TRACE (x); getMyDLLDirectory(x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        CString text = c.in;
        applyAUMacRewrites(text, "EchoAU");
        EXPECT_EQ(text, CString(c.out));
    }
}

TEST_F(AUExportFixture, ParameterEnumTakesSlidersAndRadioSwitchesOnly)
{
    // Meters and a combo first: only kinds 100 and 102 count, in list order.
    addControl(FILTER_CONTROL_LED_METER, "m_fMeterIn");
    addControl(FILTER_CONTROL_LED_METER, "m_fMeterOut");
    addControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, "m_fGain");
    addControl(FILTER_CONTROL_COMBO_VARIABLE, "m_uCombo");
    addControl(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, "m_uMode");
    EXPECT_EQ(auParameterNames(m_project), names({"m_fGain", "m_uMode"}));

    CString text = kView;
    ASSERT_TRUE(fillAUParameterEnum(text, auParameterNames(m_project)));
    EXPECT_EQ(text, CString("head\n\nenum\n{\n\t// index values to link your controls to the GUI (from Velkari)\n"
                            "\tkm_fGainIndex,\n\tkm_uModeIndex,\n\tkNumberOfParameters\n};\n tail\nrest\n"));

    struct Case {
        const char* what;
        const char* text;
        std::vector<const char*> names;
    };
    const Case unchanged[] = {
        {"no continuous or radio control", kView, {}},
        {"start marker first in the file", "//  **--0xABCD--**\n//  **--0xDCBA--**\n", {"a"}},
        {"end marker before the start marker", "x\n//  **--0xDCBA--**\n//  **--0xABCD--**\n", {"a"}},
        {"end marker missing", "x\n//  **--0xABCD--**\n", {"a"}},
    };
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.what);
        CString t = c.text;
        EXPECT_FALSE(fillAUParameterEnum(t, names(c.names)));
        EXPECT_EQ(t, CString(c.text));
    }
}

TEST_F(AUExportFixture, PresetTableOneEntryPerExistingFile)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> files;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"two", {{0, "Soft"}, {1, "Hard"}}, {"Soft", "Hard"}},
        {"a gap", {{0, "Soft"}, {2, "Wide \"X\""}, {15, "Last"}}, {"Soft", "Wide \"X\"", "Last"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder / "Presets");
        for (const auto& [slot, name] : c.files)
            addPreset(slot, name);
        EXPECT_EQ(auPresetNames(m_project.m_sProjectFolder), names(c.names));
    }

    CString text = kFilter;
    EXPECT_TRUE(fillAUPresetTable(text, {}));
    EXPECT_EQ(text, CString(kFilter));
    ASSERT_TRUE(fillAUPresetTable(text, names({"Soft", "Wide \"X\""})));
    EXPECT_EQ(text, CString("top\n// -- 0xA983 --\n\nstatic const int kNumberPresets = 2;\n\n"
                            "static AUPreset kPresets[kNumberPresets] = {\n"
                            "{ 0, CFSTR(\"Soft\") },\n{ 1, CFSTR(\"Wide \\\"X\\\"\") }\n};\n\n"
                            "static const int kPresetDefault = 0;\nstatic const int kPresetDefaultIndex = 0;\n"
                            "\n// -- 0xAF66 --\nbottom\n"));
    for (const char* broken : {"-- 0xAF66 -- -- 0xA983 --", "-- 0xA983 -- only", "no markers"}) {
        SCOPED_TRACE(broken);
        CString t = broken;
        EXPECT_FALSE(fillAUPresetTable(t, names({"A"})));
        EXPECT_EQ(t, CString(broken));
    }
}

TEST_F(AUExportFixture, WholeExportFillsBothTrees)
{
    addControl(FILTER_CONTROL_LED_METER, "m_fMeter");
    addControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, "m_fGain");
    addControl(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, "m_uMode");
    addPreset(0, "Soft");
    addPreset(1, "Hard");
    writeBytes(m_folder / "Echo.h", "#pragma once\nclass CEcho { void f() { TRACE(\"x\"); } };\n");
    writeBytes(m_folder / "Echo.cpp",
               "#include \"Echo.h\"\n#include \"trace.h\"\n#include \"../vstgui4/vstgui/x.h\"\n"
               "void f() { this->sendStatusWndText(\"x\"); p = getMyDLLDirectory(); }\n");
    // A sibling folder's header, a base file, the plug-in's own files, a source.
    writeBytes(m_root / "Projects" / "Common" / "util.h", "#pragma once\nint util();\n");
    writeBytes(m_folder / "myplugin.h", "// an SDK base file by its name\n");
    writeBytes(m_folder / "Extra.cpp", "#include \"../vstgui4/vstgui/y.h\"\n");
    writeBytes(m_folder / "Echo.sln", "Microsoft Visual Studio Solution File, Format Version 12.00\n");
    writeBytes(m_folder / "Echo.vcxproj",
               "<ClInclude Include=\"..\\Common\\util.h\" />\n<ClInclude Include=\"myplugin.h\" />\n"
               "<ClInclude Include=\"Echo.h\" />\n<ClCompile Include=\"Echo.cpp\" />\n"
               "<ClCompile Include=\"Extra.cpp\" />\n");
    writeBytes(m_folder / "Echo.rc", "KNOB.PNG PNG \"knob.png\"\nx PNG \"lower.png\" // .png\n"
                                     "..\\UP.PNG PNG \"up.png\"\n");
    writeBytes(m_folder / "resources" / "knob.png", "knob");
    EXPECT_FALSE(makeAU()) << "a refused image line is reported";
    const std::vector<CString> expected = {
        CString(("The AU Project in " + tree("10.7").string() +
                 " is incomplete:\n\nnames no plain image file: ..\\UP.PNG PNG \"up.png\"").c_str()),
        "There were error(s) dring the AU XCode Project Creation."};
    EXPECT_EQ(promptTexts(), expected);

    for (const std::string version : {"10.6", "10.7"}) {
        SCOPED_TRACE(version);
        const fs::path R = tree(version);
        const std::string header = textOf(R / "Echo.h");
        EXPECT_EQ(header, "#pragma once\n#ifndef __ECHO_H\n#define __ECHO_H\n\nclass CEcho { void f() { printf(\"x\"); } };\n#endif\n");
        const std::string source = textOf(R / "Echo.cpp");
        EXPECT_EQ(source, "#include \"Echo.h\"\n\n#include \"vstgui4/vstgui/x.h\"\nvoid f() { //this->//sendStatusWndText(\"x\"); "
                          "p = getMyDLLDirectory(CFSTR(\"developer.audiounit.EchoAU\")); }\n");
        const std::string view =
            textOf(R / (version == "10.6" ? "Source/CocoaUI/TemplateGUI_UIView.m" : "Source/CocoaUI/EchoAU_UIView.m"));
        EXPECT_NE(view.find("\tkm_fGainIndex,\n\tkm_uModeIndex,\n\tkNumberOfParameters\n};\n"), std::string::npos);
        EXPECT_EQ(view.find("0xABCD"), std::string::npos);
        const std::string filter = textOf(R / "Source/AUSource/Velkari2AUFilter.cpp");
        EXPECT_NE(filter.find("static const int kNumberPresets = 2;\n\nstatic AUPreset kPresets[kNumberPresets] = {\n"
                              "{ 0, CFSTR(\"Soft\") },\n{ 1, CFSTR(\"Hard\") }\n};\n"),
                  std::string::npos);
        // Further files: flat in the tree, guarded, include paths made local.
        EXPECT_EQ(textOf(R / "util.h"), "#pragma once\n#ifndef __UTIL_H\n#define __UTIL_H\n\nint util();\n#endif\n");
        EXPECT_EQ(textOf(R / "Extra.cpp"), "#include \"vstgui4/vstgui/y.h\"\n");
        EXPECT_FALSE(fs::exists(R / "myplugin.h"));
        const std::string project = textOf(R / "EchoAU.xcodeproj/project.pbxproj");
        EXPECT_EQ(project.find("vkri"), std::string::npos) << "placeholder entries removed, the used ones renamed";
        EXPECT_EQ(countOf(project, "/* util.h */"), 3);
        EXPECT_EQ(countOf(project, "/* util.h in Headers */"), 2);
        EXPECT_EQ(countOf(project, "/* Extra.cpp in Sources */"), 2);
        EXPECT_EQ(countOf(project, "myplugin.h"), 0);
        EXPECT_EQ(countOf(project, "/* knob.png in Resources */"), version == "10.7" ? 2 : 0);
        EXPECT_EQ(fs::exists(R / "resources" / "knob.png"), version == "10.7");
        EXPECT_FALSE(fs::exists(R / "resources" / "lower.png"));
        EXPECT_EQ(fs::exists(R / "resources" / "Velkari.uidesc"), version == "10.7");
    }
    // Nothing was written beside the project's own files.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_NE(entry.path().filename().string().rfind("Temp", 0), 0u) << entry.path();
}

TEST_F(AUExportFixture, OneTreeFailsWhileTheOtherIsExported)
{
    addPreset(0, "Soft");
    struct Case {
        const char* what;
        const char* brokenVersion;
        std::vector<CString> prompts;
    };
    const Case cases[] = {
        {"no plug-in header in 10.6", "10.6", {}},
        {"preset markers broken in 10.7", "10.7", {"ERROR 001 while parsing AU File"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(auRoot());
        ASSERT_TRUE(createAUExportFolders(auRoot().string().c_str(), "EchoAU"));
        AUExportNames n;
        n.projectFolder = m_project.m_sProjectFolder;
        n.auName = n.folderName = "EchoAU";
        n.headerFile = "Echo.h";
        n.sourceFile = "Echo.cpp";
        n.projectName = "Echo";
        n.companyName = "Vexdor";
        n.companyCode = "VXDR";
        n.plugInCode = "ECHO";
        ASSERT_TRUE(exportAUProject(n, auRoot().string().c_str(), CCodeCentralServices::templateFolder()));
        const fs::path broken = tree(c.brokenVersion);
        if (std::string(c.brokenVersion) == "10.6")
            fs::remove(broken / "Echo.h");
        else
            writeBytes(broken / "Source/AUSource/Velkari2AUFilter.cpp", "-- 0xAF66 -- -- 0xA983 --\n");
        const std::string before = readBytes(broken / "EchoAU.xcodeproj/project.pbxproj");
        m_prompts.clear();
        EXPECT_FALSE(exportAUXcodeProjects(m_services, &m_project, "EchoAU", auRoot().string().c_str()));
        EXPECT_EQ(promptTexts(), c.prompts);
        const fs::path other = tree(std::string(c.brokenVersion) == "10.6" ? "10.7" : "10.6");
        EXPECT_NE(textOf(other / "Source/AUSource/Velkari2AUFilter.cpp").find("{ 0, CFSTR(\"Soft\") }"),
                  std::string::npos);
        if (std::string(c.brokenVersion) == "10.6") {
            EXPECT_EQ(readBytes(broken / "EchoAU.xcodeproj/project.pbxproj"), before) << "nothing touched";
        }
    }
    EXPECT_FALSE(exportAUXcodeProject(m_services, nullptr, "10.6", true, "EchoAU", auRoot().string().c_str()));
}

TEST_F(AUExportFixture, FurtherFilesPastTheXcodeListsAndMissingOnes)
{
    std::string vcxproj;
    for (int i = 0; i < 65; ++i) {
        const std::string name = "h" + std::to_string(i) + ".h";
        writeBytes(m_folder / name, "// " + name + "\n");
        vcxproj += "<ClInclude Include=\"" + name + "\" />\n";
    }
    writeBytes(m_folder / "Echo.sln", "Format Version 12.00\n");
    writeBytes(m_folder / "Echo.vcxproj", vcxproj);
    ASSERT_TRUE(makeAU());
    const CString tooMany = "Found more than 64 additional C++ object files in your project.\n\nYou will need to "
                            "manually import the extra files into XCode.";
    EXPECT_EQ(promptTexts(), std::vector<CString>({tooMany, tooMany,
                                                   CString(("AU Export Project Created in:\n\n" +
                                                            tree("10.6").string() + "\n" +
                                                            tree("10.7").string()).c_str())}));
    const std::string project = textOf(tree("10.7") / "EchoAU.xcodeproj/project.pbxproj");
    EXPECT_EQ(countOf(project, "/* h0.h */"), 3);
    EXPECT_EQ(countOf(project, "/* h63.h */"), 3);
    EXPECT_EQ(countOf(project, "h64.h"), 0);
    EXPECT_TRUE(fs::exists(tree("10.7") / "h64.h"));

    // A listed file that is missing ends the tree's export with its message.
    fs::remove(m_folder / "h7.h");
    m_prompts.clear();
    m_prompts.queueAnswer(IDYES);
    EXPECT_FALSE(makeAU());
    const CString missing = CString("Export error when trying to resolve #included files. The file\n\n") +
                            (m_folder / "h7.h").string().c_str() +
                            "\n\ncould not be located; did you forget to copy move directories somewhere?\n\n"
                            "Terminating Export.";
    ASSERT_EQ(promptTexts().size(), 4u);
    EXPECT_EQ(promptTexts()[1], missing);
    EXPECT_EQ(promptTexts()[2], missing);
    EXPECT_EQ(promptTexts()[3], CString("There were error(s) dring the AU XCode Project Creation."));
}

TEST_F(AUExportFixture, UnreadableFileReportedNotEmptied)
{
    ScopedTextFileRetryPause noPause([](int) {});
    fs::create_symlink("/proc/self/mem", m_folder / "Echo.rc");
    EXPECT_FALSE(makeAU());
    const std::vector<CString> expected = {
        CString(("The AU Project in " + tree("10.7").string() + " is incomplete:\n\ncould not be read: " +
                 (m_folder / "Echo.rc").string()).c_str()),
        "There were error(s) dring the AU XCode Project Creation."};
    EXPECT_EQ(promptTexts(), expected);
}
