// The second stage of "Make VST" on a small exported tree: the project's
// further files copied into "source" and listed in the three Visual Studio
// files and the Xcode project, the host calls commented out, and the stops
// and reports (a missing file, an unreadable one, past 64 files).
#include "export/vst_project_files_export.h"

#include "codegen/project/project_file_io.h"
#include "export_test_support.h"

#include <map>

using namespace export_test;

namespace {

const std::string kExportVCProj = "<Files>\n"
                                  "\t\t\t<File RelativePath=\".\\source\\plugin.h\"></File>\n"
                                  "\t\t\t<File RelativePath=\".\\source\\plugin.cpp\"></File>\n"
                                  "</Files>\n";
const std::string kExportVCXProj = "<ItemGroup>\n"
                                   "    <ClInclude Include=\"source\\plugin.h\" />\n"
                                   "</ItemGroup>\n"
                                   "<ItemGroup>\n"
                                   "    <ClCompile Include=\"source\\plugin.cpp\" />\n"
                                   "</ItemGroup>\n";
const std::string kExportFilters = "    <ClInclude Include=\"source\\plugin.h\">\n"
                                   "      <Filter>Source Files</Filter>\n"
                                   "    </ClInclude>\n"
                                   "    <ClCompile Include=\"source\\plugin.cpp\">\n"
                                   "      <Filter>Source Files</Filter>\n"
                                   "    </ClCompile>\n";
// Six lines name the main header and six the main source, as the Xcode
// project's sections do.
const std::string kXcodeProject = "head\n"
                                  "\tA1 Proj.h\n\tA1 Proj.cpp\n"
                                  "\tA2 Proj.h\n\tA2 Proj.cpp\n"
                                  "\tA3 Proj.h\n\tA3 Proj.cpp\n"
                                  "\tA4 Proj.h\n\tA4 Proj.cpp\n"
                                  "\tA5 Proj.h\n\tA5 Proj.cpp\n"
                                  "\tA6 Proj.h\n\tA6 Proj.cpp\n"
                                  "tail\n";
const std::string kMainHeader = "class CProj {\n"
                                "    void sendStatusWndText(char* pText);\n"
                                "};\n";
const std::string kMainSource = "void CProj::run()\n"
                                "{\n"
                                "    this->sendSliderCtrlUpdate(3);\n"
                                "    sendAssignableButtonClick(1,\n"
                                "                              2);\n"
                                "}\n";

class VSTProjectFiles : public ExportFixture {
protected:
    VSTProjectFiles()
    {
        writeLists();
        writeBytes(m_export / "MyVST.vcproj", dosText(kExportVCProj));
        writeBytes(m_export / "MyVST.vcxproj", dosText(kExportVCXProj));
        writeBytes(m_export / "MyVST.vcxproj.filters", dosText(kExportFilters));
        writeBytes(m_export / "mac" / "MyVST.xcodeproj" / "project.pbxproj", dosText(kXcodeProject));
        writeBytes(m_export / "source" / "Proj.h", dosText(kMainHeader));
        writeBytes(m_export / "source" / "Proj.cpp", dosText(kMainSource));
        for (const char* name : {"Proj.h", "Proj.cpp", "plugin.h", "plugin.cpp"})
            writeProjectFile(name);
        writeBytes(m_folder / "Proj.sln", "Microsoft Visual Studio Solution File, Format Version 11.00\n");
    }

    // The VST extra lists: list 1 two lines per placeholder, the others
    // one; every line names its placeholder, list 2 with a path.
    void writeLists()
    {
        for (const char* kind : {"H", "CPP"}) {
            const std::string letter = std::string(kind) == "H" ? "H" : "C";
            const std::string suffix = std::string(kind) == "H" ? ".h" : ".cpp";
            for (int n = 1; n <= 5; ++n) {
                std::string list;
                for (int k = 0; k < 64; ++k) {
                    const std::string placeholder = "vkri" + std::to_string(k) + suffix;
                    if (n == 1)
                        list += letter + "1a " + placeholder + "\n" + letter + "1b " + placeholder + "\n";
                    else if (n == 2)
                        list += letter + "2 ../source/" + placeholder + "\n";
                    else
                        list += letter + std::to_string(n) + " " + placeholder + "\n";
                }
                writeBytes(m_templates / ("Extra_" + std::to_string(n) + "VST_" + kind + ".txt"), list);
            }
        }
    }

    // The project's own Visual Studio project naming these files.
    void listInProject(const std::vector<std::string>& names)
    {
        std::string text = "<ItemGroup>\n";
        for (const std::string& name : names)
            text += "    <ClCompile Include=\"" + name + "\" />\n";
        writeBytes(m_folder / "Proj.vcxproj", text + "</ItemGroup>\n");
    }

    bool runExport() { return exportVSTProjectFiles(m_services, &m_project, "MyVST", m_base.string().c_str(), true); }

    // Each file's bytes under the export folder.
    std::map<std::string, std::string> exportedFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_export))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), m_export).generic_string()] = readBytes(entry.path());
        return files;
    }

    const fs::path m_base = m_root / "Export" / "VST3";
    const fs::path m_export = m_base / "MyVST";
    const fs::path m_xcode = m_export / "mac" / "MyVST.xcodeproj" / "project.pbxproj";
};

TEST_F(VSTProjectFiles, TwoFurtherFilesOneInASiblingFolderLandInSourceAndInEveryProject)
{
    writeProjectFile("../Shared/Helper.h", "#include \"../vstgui4/vstgui/vstgui.h\"\nint helper();\n");
    writeProjectFile("Util.cpp", "#include \"Util.h\"\r\n#include \"../vstgui4/vstgui/lib/cframe.h\"\r\n");
    listInProject({"plugin.h", "Proj.h", "..\\Shared\\Helper.h", "plugin.cpp", "Proj.cpp", "Util.cpp"});

    ScopedProjectFileFailures failures;
    EXPECT_TRUE(runExport());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(m_prompts.prompts().empty());

    // The copies, with their VSTGUI includes made local, CR LF.
    EXPECT_EQ(readBytes(m_export / "source" / "Helper.h"), dosText("#include \"vstgui4/vstgui/vstgui.h\"\nint helper();\n"));
    EXPECT_EQ(readBytes(m_export / "source" / "Util.cpp"),
              dosText("#include \"Util.h\"\n#include \"vstgui4/vstgui/lib/cframe.h\"\n"));
    EXPECT_FALSE(fs::exists(m_export / "source" / "plugin.h")) << "base files are not the project's own";

    // The three Visual Studio files name both, once each.
    for (const char* file : {"MyVST.vcproj", "MyVST.vcxproj", "MyVST.vcxproj.filters"}) {
        SCOPED_TRACE(file);
        const std::string bytes = readBytes(m_export / file);
        EXPECT_EQ(bytes, dosText(textOf(m_export / file))) << "CR LF throughout";
        EXPECT_EQ(countOf(bytes, "\"source\\Helper.h\""), 1);
        EXPECT_EQ(countOf(bytes, "\"source\\Util.cpp\""), 1);
    }
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj"), "<ClInclude Include=\"source\\Helper.h\" />"), 1);
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj"), "<ClCompile Include=\"source\\Util.cpp\" />"), 1);
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj.filters"), "<Filter>Source Files\\VKRICore</Filter>"), 2);

    // The Xcode project (SDK 3.6.0: under "mac"): the header takes the
    // first file's placeholder (63) beside the main header's lines, the
    // source the second's (62) beside the main source's.
    EXPECT_EQ(textOf(m_xcode), "head\n"
                               "\tA1 Proj.h\nH1a Helper.h\nH1b Helper.h\n"
                               "\tA1 Proj.cpp\nC1a Util.cpp\nC1b Util.cpp\n"
                               "\tA2 Proj.h\n\tA2 Proj.cpp\n"
                               "\tA3 Proj.h\nH2 ../source/Helper.h\n"
                               "\tA3 Proj.cpp\nC2 ../source/Util.cpp\n"
                               "\tA4 Proj.h\nH3 Helper.h\n\tA4 Proj.cpp\nC3 Util.cpp\n"
                               "\tA5 Proj.h\nH4 Helper.h\n\tA5 Proj.cpp\nC4 Util.cpp\n"
                               "\tA6 Proj.h\nH5 Helper.h\n\tA6 Proj.cpp\nC5 Util.cpp\n"
                               "tail\n");

    // The host calls of the main header and source.
    EXPECT_EQ(textOf(m_export / "source" / "Proj.h"), "class CProj {\n"
                                                      "    void //sendStatusWndText(char* pText);\n"
                                                      "};\n");
    EXPECT_EQ(textOf(m_export / "source" / "Proj.cpp"), "void CProj::run()\n"
                                                        "{\n"
                                                        "    //this->//sendSliderCtrlUpdate(3);\n"
                                                        "    //sendAssignableButtonClick(1,\n"
                                                        "                              //2);\n"
                                                        "}\n");

    // Again over the same folder: no entry twice, the files copied again.
    fs::remove(m_export / "source" / "Util.cpp");
    EXPECT_TRUE(runExport());
    EXPECT_TRUE(fs::exists(m_export / "source" / "Util.cpp"));
    for (const char* file : {"MyVST.vcproj", "MyVST.vcxproj", "MyVST.vcxproj.filters"}) {
        EXPECT_EQ(countOf(readBytes(m_export / file), "\"source\\Helper.h\""), 1) << file;
        EXPECT_EQ(countOf(readBytes(m_export / file), "\"source\\Util.cpp\""), 1) << file;
    }
}

TEST_F(VSTProjectFiles, TheXcodeProjectOfTheProjectFolderLayout)
{
    // SDK 3.6.5: the Xcode project at the top of the export; the header's
    // two entries go after its first two lines with the path made local,
    // the source's as in the other layout with its second entry's path made local.
    m_settings.m_nVST3SDK = 1;
    const fs::path xcode = m_export / "MyVST.xcodeproj" / "project.pbxproj";
    writeBytes(xcode, dosText(kXcodeProject));
    writeProjectFile("Util.h");
    writeProjectFile("Util.cpp");
    listInProject({"Proj.h", "Util.h", "Proj.cpp", "Util.cpp"});

    EXPECT_TRUE(runExport());
    EXPECT_EQ(textOf(xcode), "head\n"
                             "\tA1 Proj.h\nH2 source/Util.h\n"
                             "\tA1 Proj.cpp\nC1a Util.cpp\nC1b Util.cpp\n"
                             "\tA2 Proj.h\nH3 Util.h\n"
                             "\tA2 Proj.cpp\n"
                             "\tA3 Proj.h\n\tA3 Proj.cpp\nC2 source/Util.cpp\n"
                             "\tA4 Proj.h\n\tA4 Proj.cpp\nC3 Util.cpp\n"
                             "\tA5 Proj.h\n\tA5 Proj.cpp\nC4 Util.cpp\n"
                             "\tA6 Proj.h\n\tA6 Proj.cpp\nC5 Util.cpp\n"
                             "tail\n");
    EXPECT_EQ(readBytes(m_xcode), dosText(kXcodeProject)) << "the \"mac\" one is not this layout's";
}

TEST_F(VSTProjectFiles, AHeaderWithTheExtensionHppCountsAsAHeader)
{
    writeProjectFile("Util.hpp");
    writeProjectFile("Util.cpp");
    listInProject({"Proj.h", "Util.hpp", "Proj.cpp", "Util.cpp"});

    EXPECT_TRUE(runExport());
    EXPECT_TRUE(m_prompts.prompts().empty()) << "no \"Util.h\" is looked for";
    EXPECT_TRUE(fs::exists(m_export / "source" / "Util.hpp"));
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj"), "<ClInclude Include=\"source\\Util.hpp\" />"), 1);
    const std::string xcode = textOf(m_xcode);
    EXPECT_NE(xcode.find("\tA1 Proj.h\nH1a Util.hpp\nH1b Util.hpp\n"), std::string::npos) << xcode;
    EXPECT_NE(xcode.find("\tA1 Proj.cpp\nC1a Util.cpp\nC1b Util.cpp\n"), std::string::npos) << xcode;
}

// Names with dots, and with the other extension inside, are found whole
// and listed as what their extension makes them.
TEST_F(VSTProjectFiles, NamesWithDotsAreFoundWholeAndListedByTheirExtension)
{
    struct Listed {
        const char* name;
        bool bHeader;
    };
    const Listed files[] = {{"my.helpers.h", true}, {"Miil.cpper.h", true}, {"a.cpp.h", true},
                            {"x.h.cpp", false},     {"dsp.highpass.cpp", false}};
    std::vector<std::string> listed = {"Proj.h", "Proj.cpp"};
    for (const Listed& file : files)
        listed.push_back(file.name);
    for (const std::string& name : listed)
        writeProjectFile(name);
    listInProject(listed);

    EXPECT_TRUE(runExport());
    EXPECT_TRUE(m_prompts.prompts().empty());
    const std::string vcxproj = readBytes(m_export / "MyVST.vcxproj");
    const std::string xcode = textOf(m_xcode);
    for (const Listed& file : files) {
        SCOPED_TRACE(file.name);
        const std::string name = file.name;
        EXPECT_TRUE(fs::exists(m_export / "source" / name));
        const std::string element = file.bHeader ? "<ClInclude" : "<ClCompile";
        EXPECT_EQ(countOf(vcxproj, element + " Include=\"source\\" + name + "\" />"), 1);
        EXPECT_EQ(countOf(xcode, (file.bHeader ? "H1a " : "C1a ") + name + "\n"), 1);
        EXPECT_EQ(countOf(xcode, (file.bHeader ? "C1a " : "H1a ") + name + "\n"), 0);
    }
}

TEST_F(VSTProjectFiles, AProjectWithoutFurtherFilesOnlyLosesItsHostCalls)
{
    // A Visual Studio 2008 project: its names come from the ".vcproj".
    writeBytes(m_folder / "Proj.sln", "Microsoft Visual Studio Solution File, Format Version 10.00\n");
    writeBytes(m_folder / "Proj.vcproj", "<File RelativePath=\".\\plugin.h\"></File>\n"
                                         "<File RelativePath=\".\\Proj.h\"></File>\n"
                                         "<File RelativePath=\".\\Proj.cpp\"></File>\n");
    listInProject({"Missing.cpp"});  // the ".vcxproj" is not this project's
    const auto before = exportedFiles();

    EXPECT_TRUE(runExport());
    EXPECT_TRUE(m_prompts.prompts().empty());
    auto after = exportedFiles();
    EXPECT_NE(after["source/Proj.cpp"], before.at("source/Proj.cpp"));
    EXPECT_NE(after["source/Proj.h"], before.at("source/Proj.h"));
    after["source/Proj.cpp"] = before.at("source/Proj.cpp");
    after["source/Proj.h"] = before.at("source/Proj.h");
    EXPECT_EQ(after, before) << "nothing copied, no project file rewritten";

    EXPECT_FALSE(exportVSTProjectFiles(m_services, nullptr, "MyVST", m_base.string().c_str(), true))
        << "no open project";
    const auto exported = exportedFiles();
    for (const char* name : {"", "..", "../VST3/MyVST", "My\\VST", "MyVST.x"})
        EXPECT_FALSE(exportVSTProjectFiles(m_services, &m_project, name, m_base.string().c_str(), true)) << name;
    EXPECT_EQ(exportedFiles(), exported) << "nothing changed by a refused name";
}

TEST_F(VSTProjectFiles, AMissingFurtherFileStopsTheExport)
{
    writeProjectFile("Util.h");
    listInProject({"Util.h", "Proj.cpp", "Util.cpp"});  // Util.cpp is not there
    const auto before = exportedFiles();

    EXPECT_FALSE(runExport());
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text.str(),
              "Export error when trying to resolve #included files. The file\n\n" +
                  (m_folder / "Util.cpp").lexically_normal().generic_string() +
                  "\n\ncould not be located; did you forget to copy move directories somewhere?\n\n"
                  "Terminating Export.");
    EXPECT_EQ(exportedFiles(), before) << "no project written, nothing copied, the host calls left";
}

TEST_F(VSTProjectFiles, AnUnreadableFileIsPassedOverAndReported)
{
    // Files that exist but cannot be read, whoever runs the test.
    writeProjectFile("Util.cpp");
    fs::create_symlink("/proc/self/mem", m_folder / "Locked.cpp");
    fs::remove(m_export / "source" / "Proj.h");
    fs::create_symlink("/proc/self/mem", m_export / "source" / "Proj.h");
    listInProject({"Proj.cpp", "Locked.cpp", "Util.cpp"});

    ScopedProjectFileFailures failures;
    EXPECT_FALSE(runExport());
    EXPECT_TRUE(m_prompts.prompts().empty());
    const std::vector<CString> expected = {
        CString("could not be copied: ") + (m_folder / "Locked.cpp").lexically_normal().generic_string().c_str(),
        CString("could not be read: ") + (m_export / "source" / "Proj.h").generic_string().c_str()};
    for (const CString& line : expected)
        EXPECT_NE(std::find(failures.failures().begin(), failures.failures().end(), line), failures.failures().end())
            << line.str();
    EXPECT_TRUE(fs::is_symlink(m_export / "source" / "Proj.h")) << "not written back empty";
    EXPECT_FALSE(fs::exists(m_export / "source" / "Locked.cpp"));
    // The rest is done.
    EXPECT_TRUE(fs::exists(m_export / "source" / "Util.cpp"));
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj"), "source\\Util.cpp"), 1);
    EXPECT_NE(textOf(m_export / "source" / "Proj.cpp").find("//sendAssignableButtonClick"), std::string::npos);
}

TEST_F(VSTProjectFiles, AnXcodeProjectWithoutItsAnchorLinesIsReported)
{
    writeBytes(m_xcode, dosText("head\n\tA1 Proj.cpp\ntail\n"));
    writeProjectFile("Util.cpp");
    listInProject({"Proj.cpp", "Util.cpp"});

    ScopedProjectFileFailures failures;
    EXPECT_FALSE(runExport());
    ASSERT_EQ(failures.failures().size(), 1u);
    EXPECT_EQ(failures.failures()[0], CString("could not be listed in the Xcode project ") +
                                          (m_xcode.generic_string() + ": Util.cpp").c_str());
    EXPECT_EQ(readBytes(m_xcode), dosText("head\n\tA1 Proj.cpp\ntail\n"));
    EXPECT_TRUE(fs::exists(m_export / "source" / "Util.cpp")) << "the rest is done";
    EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj.filters"), "source\\Util.cpp"), 1);
}

TEST_F(VSTProjectFiles, PastSixtyFourFilesNoXcodeEntriesAndOneMessage)
{
    struct Case {
        int headers, sources;
        int headersListed, sourcesListed;  // files that get Xcode entries
    };
    const Case cases[] = {
        {62, 4, 62, 2},  // sources past the 64th
        {66, 1, 64, 0},  // headers past it, and the source after them
        {40, 24, 40, 24},  // exactly 64: no message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headers) + " headers, " + std::to_string(c.sources) + " sources");
        m_prompts.clear();
        writeBytes(m_xcode, dosText(kXcodeProject));
        writeBytes(m_export / "MyVST.vcproj", dosText(kExportVCProj));
        writeBytes(m_export / "MyVST.vcxproj", dosText(kExportVCXProj));
        std::vector<std::string> names;
        for (int i = 0; i < c.headers; ++i)
            names.push_back("X" + std::to_string(i) + ".h");
        for (int i = 0; i < c.sources; ++i)
            names.push_back("Y" + std::to_string(i) + ".cpp");
        for (const std::string& name : names)
            writeProjectFile(name);
        listInProject(names);

        EXPECT_TRUE(runExport());
        const std::string xcode = textOf(m_xcode);
        int headersListed = 0, sourcesListed = 0;
        for (int i = 0; i < c.headers; ++i)
            headersListed += countOf(xcode, "H3 X" + std::to_string(i) + ".h\n");
        for (int i = 0; i < c.sources; ++i)
            sourcesListed += countOf(xcode, "C3 Y" + std::to_string(i) + ".cpp\n");
        EXPECT_EQ(headersListed, c.headersListed);
        EXPECT_EQ(sourcesListed, c.sourcesListed);
        EXPECT_EQ(countOf(xcode, "vkri"), 0) << "every entry took its own placeholder";
        const bool bTooMany = c.headers + c.sources > 64;
        ASSERT_EQ(m_prompts.prompts().size(), bTooMany ? 1u : 0u);
        if (bTooMany) {
            EXPECT_EQ(m_prompts.prompts()[0].text,
                      CString("Found more than 64 additional C++ object files in your project.\n\n"
                              "You will need to manually import the extra files into XCode."));
        }
        // Every file is still copied and in the Visual Studio projects
        // (beside the template's own two entries).
        EXPECT_EQ(countOf(readBytes(m_export / "MyVST.vcxproj"), "Include=\"source\\"),
                  2 + c.headers + c.sources);
        EXPECT_TRUE(fs::exists(m_export / "source" / names.back()));
        for (const std::string& name : names)
            fs::remove(m_folder / name);
    }
}

TEST(HostCalls, CommentedOutUpToTheStatementsEnd)
{
    struct Case {
        const char* what;
        const char* text;
        const char* result;
        int count;
    };
    const Case cases[] = {
        {"a one-line call", "  sendStatusWndText(\"a\");\n", "  //sendStatusWndText(\"a\");\n", 1},
        {"through this->: two marks", "this->sendSliderCtrlUpdate(1, 2);\n",
         "//this->//sendSliderCtrlUpdate(1, 2);\n", 1},
        {"all three, a declaration, text already commented",
         "void sendAssignableButtonClick(int n);\n// sendStatusWndText(p);\nx; sendSliderCtrlUpdate(0); y;\n",
         "void //sendAssignableButtonClick(int n);\n// //sendStatusWndText(p);\nx; //sendSliderCtrlUpdate(0); y;\n",
         3},
        {"a call over three lines", "    sendStatusWndText(\"a\",\n\t\t\"b\",\n        c);\nnext();\n",
         "    //sendStatusWndText(\"a\",\n\t\t//\"b\",\n        //c);\nnext();\n", 1},
        {"the \";\" on a line of its own, a blank line inside",
         "this->sendSliderCtrlUpdate(id,\n\n   value)\n   ;\nnext();\n",
         "//this->//sendSliderCtrlUpdate(id,\n\n   //value)\n   //;\nnext();\n", 1},
        {"brackets and a \";\" inside strings and nested calls",
         "sendStatusWndText(fmt(\"(;\"),\n  g(')', h(1)));\nnext();\n",
         "//sendStatusWndText(fmt(\"(;\"),\n  //g(')', h(1)));\nnext();\n", 1},
        {"a mention that is no call leaves the next lines alone",
         "/* sendStatusWndText shows text\n   on the host */\nint a = 1;\n",
         "/* //sendStatusWndText shows text\n   on the host */\nint a = 1;\n", 1},
        {"a definition (no \";\" after the brackets)", "void sendStatusWndText(char* p)\n{\n    use(p);\n}\n",
         "void //sendStatusWndText(char* p)\n{\n    use(p);\n}\n", 1},
        {"two calls reaching one line comment it once",
         "sendStatusWndText(a); sendSliderCtrlUpdate(b,\n    c);\n",
         "//sendStatusWndText(a); //sendSliderCtrlUpdate(b,\n    //c);\n", 2},
        {"nothing to do", "int x;\n", "int x;\n", 0},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(commentOutHostCalls(text), c.count) << c.what;
        EXPECT_EQ(text.str(), std::string(c.result)) << c.what;
    }
}

}  // namespace
