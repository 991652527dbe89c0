// Both stages of "Make VST" on the installed templates, per SDK layout: a
// project with two further files, one of them in a sibling folder, ends up
// with both in the export's "source", listed in the three Visual Studio files
// next to the template's base-file entries and in the Xcode project, and the
// plug-in's host calls commented out.
#include "vst_export_fixture.h"

#include "export/vst_project_files_export.h"

using namespace vst_export_test;

TEST_F(VSTExportFixture, BothStagesCarryTheProjectsFurtherFiles)
{
    writeBytes(m_folder / "Echo.sln", "Microsoft Visual Studio Solution File, Format Version 11.00\n");
    writeBytes(m_folder / "Echo.vcxproj", "<ClInclude Include=\"Echo.h\" />\n"
                                          "<ClInclude Include=\"..\\Shared\\Util.h\" />\n"
                                          "<ClCompile Include=\"Echo.cpp\" />\n"
                                          "<ClCompile Include=\"Extra.cpp\" />\n");
    writeBytes(m_folder.parent_path() / "Shared" / "Util.h", "#pragma once\n");
    writeBytes(m_folder / "Extra.cpp", "#include \"Extra.h\"\n");
    writeBytes(m_folder / "Echo.cpp", "void f() { sendStatusWndText(\"x\"); }\n");
    for (int sdk : {0, 1}) {
        SCOPED_TRACE(sdk);
        m_settings.m_nVST3SDK = sdk;
        m_prompts.clear();
        const std::string name = "Full" + std::to_string(sdk);
        ASSERT_TRUE(makeVSTProject(m_services, m_project, name.c_str(), "",
                                   [this](const CString& n, const CString& o) {
                                       return exportVSTProjectFiles(m_services, &m_project, n, o, true);
                                   }));
        const fs::path D = exportFolder(name);
        EXPECT_EQ(promptTexts(), std::vector<CString>{CString(
                                     ("Successfully exported VST2/3 Project to the following directory:\n" +
                                      D.string()).c_str())});
        EXPECT_EQ(readBytes(D / "source" / "Util.h"), "#pragma once\r\n");
        EXPECT_TRUE(fs::exists(D / "source" / "Extra.cpp"));
        for (const std::string& file : {name + ".vcproj", name + ".vcxproj", name + ".vcxproj.filters"}) {
            const std::string text = readBytes(D / file);
            EXPECT_EQ(countOf(text, "\"source\\Util.h\""), 1) << file;
            EXPECT_EQ(countOf(text, "\"source\\Extra.cpp\""), 1) << file;
        }
        const std::string xcode = readBytes(macFolder(name) / (name + ".xcodeproj") / "project.pbxproj");
        const std::string folder = sdk == 1 ? "source/" : "../source/";
        EXPECT_EQ(countOf(xcode, "path = " + folder + "Util.h;"), 1);
        EXPECT_EQ(countOf(xcode, "path = " + folder + "Extra.cpp;"), 1);
        EXPECT_EQ(countOf(xcode, "/* Extra.cpp in Sources */,"), 2);
        EXPECT_EQ(countOf(readBytes(D / "source" / "Echo.cpp"), "//sendStatusWndText"), 1);
    }
}
