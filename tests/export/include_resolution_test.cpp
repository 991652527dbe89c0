// Include resolution in the exported Visual Studio projects: which listed
// files are accepted, the entry each form gets and where, and the stops.
#include "export/include_resolution.h"

#include "export_test_support.h"

using namespace export_test;

namespace {

const std::string kVCXProj = "<ItemGroup>\n"
                             "    <ClInclude Include=\"plugin.h\" />\n"
                             "    <ClInclude Include=\"Proj.h\" />\n"
                             "</ItemGroup>\n"
                             "<ItemGroup>\n"
                             "    <ClCompile Include=\"plugin.cpp\" />\n"
                             "</ItemGroup>\n";

class IncludeResolution : public ExportFixture {
protected:
    IncludeResolution()
    {
        for (const char* name : {"Proj.h", "Proj.cpp", "plugin.h", "plugin.cpp", "pluginconstants.h",
                                 "pluginobjects.cpp", "Util.h", "Util.cpp", "SuperPlugin.h", "Sub/Deep.h",
                                 "../Shared/Helper.h"})
            writeProjectFile(name);
    }
    std::string fullPathOf(const std::string& name) const
    {
        return (m_folder / name).lexically_normal().generic_string();
    }
};

TEST_F(IncludeResolution, WhatIsAcceptedAndTheEntriesItGets)
{
    struct Case {
        const char* what;
        std::vector<std::string> headers, sources;
        bool useSourceFolder;
        std::vector<std::string> accepted;  // relative to the project folder
        std::string text;                   // the project text afterwards
    };
    const Case cases[] = {
        {"only the base files and the plug-in's own files",
         {"plugin.h", "Proj.h", ".\\pluginconstants.h"},
         {"plugin.cpp", "Proj.cpp", "pluginobjects.cpp"},
         true,
         {},
         kVCXProj},
        {"a user header whose name holds plugin.h counts as a base file",
         {"SuperPlugin.h"},
         {},
         true,
         {},
         kVCXProj},
        {"a header one folder up lands in source under its own name",
         {"..\\Shared\\Helper.h"},
         {},
         true,
         {"../Shared/Helper.h"},
         "<ItemGroup>\n    <ClInclude Include=\"plugin.h\" />\n    <ClInclude Include=\"source\\Helper.h\" />\n"
         "    <ClInclude Include=\"Proj.h\" />\n</ItemGroup>\n<ItemGroup>\n"
         "    <ClCompile Include=\"plugin.cpp\" />\n</ItemGroup>\n"},
        {"a header in a sub-folder loses the folder",
         {"Sub\\Deep.h"},
         {},
         true,
         {"Sub/Deep.h"},
         "<ItemGroup>\n    <ClInclude Include=\"plugin.h\" />\n    <ClInclude Include=\"source\\Deep.h\" />\n"
         "    <ClInclude Include=\"Proj.h\" />\n</ItemGroup>\n<ItemGroup>\n"
         "    <ClCompile Include=\"plugin.cpp\" />\n</ItemGroup>\n"},
        {"headers then sources; later entries stand above earlier ones",
         {"plugin.h", "Proj.h", "Util.h", "..\\Shared\\Helper.h"},
         {"plugin.cpp", "Proj.cpp", "Util.cpp"},
         true,
         {"Util.h", "../Shared/Helper.h", "Util.cpp"},
         "<ItemGroup>\n    <ClInclude Include=\"plugin.h\" />\n    <ClInclude Include=\"source\\Helper.h\" />\n"
         "    <ClInclude Include=\"source\\Util.h\" />\n    <ClInclude Include=\"Proj.h\" />\n</ItemGroup>\n"
         "<ItemGroup>\n    <ClCompile Include=\"plugin.cpp\" />\n    <ClCompile Include=\"source\\Util.cpp\" />\n"
         "</ItemGroup>\n"},
        {"a header listed twice is accepted twice but gets one entry (and a second line break)",
         {"Util.h", "Util.h"},
         {},
         true,
         {"Util.h", "Util.h"},
         "<ItemGroup>\n    <ClInclude Include=\"plugin.h\" />\n\n    <ClInclude Include=\"source\\Util.h\" />\n"
         "    <ClInclude Include=\"Proj.h\" />\n</ItemGroup>\n<ItemGroup>\n"
         "    <ClCompile Include=\"plugin.cpp\" />\n</ItemGroup>\n"},
        {"without the source folder the entry is the bare name",
         {"Util.h"},
         {"Util.cpp"},
         false,
         {"Util.h", "Util.cpp"},
         "<ItemGroup>\n    <ClInclude Include=\"plugin.h\" />\n    <ClInclude Include=\"Util.h\" />\n"
         "    <ClInclude Include=\"Proj.h\" />\n</ItemGroup>\n<ItemGroup>\n"
         "    <ClCompile Include=\"plugin.cpp\" />\n    <ClCompile Include=\"Util.cpp\" />\n</ItemGroup>\n"},
    };
    for (const Case& c : cases) {
        for (int format : {0, 3}) {
            SCOPED_TRACE(std::string(c.what) + ", format " + std::to_string(format));
            CString text = kVCXProj.c_str();
            std::unique_ptr<CStringArray> pResolved;
            EXPECT_TRUE(resolveIncludesVCProj(m_services, m_project, text, arrayOf(c.headers), arrayOf(c.sources),
                                              format, c.useSourceFolder, pResolved));
            std::vector<std::string> expected;
            for (const std::string& name : c.accepted)
                expected.push_back(fullPathOf(name));
            EXPECT_EQ(namesOf(pResolved.get()), expected);
            EXPECT_EQ(pResolved == nullptr, c.accepted.empty()) << "no list while nothing is accepted";
            EXPECT_EQ(text.str(), c.text);
        }
    }
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(IncludeResolution, TheVCProjAndFiltersForms)
{
    const std::string vcproj = "<Files>\n"
                               "\t\t\t<File RelativePath=\".\\plugin.h\"></File>\n"
                               "\t\t\t<File RelativePath=\".\\plugin.cpp\"></File>\n"
                               "</Files>\n";
    const std::string vcprojAfter = "<Files>\n"
                                    "\t\t\t<File RelativePath=\".\\plugin.h\"></File>\n"
                                    "\n\t\t\t<File RelativePath=\"source\\Util.h\"></File>\n\n"
                                    "\t\t\t<File RelativePath=\".\\plugin.cpp\"></File>\n"
                                    "\n\t\t\t<File RelativePath=\"source\\Util.cpp\"></File>\n\n"
                                    "</Files>\n";
    const NameList headers = arrayOf({"plugin.h", "Proj.h", "Util.h"});
    const NameList sources = arrayOf({"plugin.cpp", "Proj.cpp", "Util.cpp"});
    for (int format : {1, 2}) {
        CString text = vcproj.c_str();
        std::unique_ptr<CStringArray> pResolved;
        EXPECT_TRUE(resolveIncludesVCProj(m_services, m_project, text, headers, sources, format, true, pResolved));
        EXPECT_EQ(namesOf(pResolved.get()), (std::vector<std::string>{fullPathOf("Util.h"), fullPathOf("Util.cpp")}));
        EXPECT_EQ(text.str(), vcprojAfter) << format;
    }

    const std::string filters = "    <ClInclude Include=\"plugin.h\">\n"
                                "      <Filter>Header Files</Filter>\n"
                                "    </ClInclude>\n"
                                "    <ClCompile Include=\"plugin.cpp\">\n"
                                "      <Filter>Source Files</Filter>\n"
                                "    </ClCompile>\n";
    const std::string filtersAfter = "    <ClInclude Include=\"plugin.h\">\n"
                                     "      <Filter>Header Files</Filter>\n"
                                     "    </ClInclude>\n"
                                     "    <ClInclude Include=\"source\\Util.h\">\n"
                                     "      <Filter>Source Files\\VKRICore</Filter>\n"
                                     "    </ClInclude>\n"
                                     "    <ClCompile Include=\"plugin.cpp\">\n"
                                     "      <Filter>Source Files</Filter>\n"
                                     "    </ClCompile>\n"
                                     "    <ClCompile Include=\"source\\Util.cpp\">\n"
                                     "      <Filter>Source Files\\VKRICore</Filter>\n"
                                     "    </ClCompile>\n";
    CString text = filters.c_str();
    EXPECT_TRUE(resolveIncludesVCXProj(m_services, m_project, text, headers, sources, "Source Files\\VKRICore", true));
    EXPECT_EQ(text.str(), filtersAfter);
    // Over its own output: no entry twice (only the line breaks come again).
    EXPECT_TRUE(resolveIncludesVCXProj(m_services, m_project, text, headers, sources, "Source Files\\VKRICore", true));
    EXPECT_EQ(countOf(text.str(), "Include=\"source\\Util.h\""), 1);
    EXPECT_EQ(countOf(text.str(), "Include=\"source\\Util.cpp\""), 1);
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(IncludeResolution, SecondRunAddsNoEntryTwice)
{
    const NameList headers = arrayOf({"Util.h", "..\\Shared\\Helper.h"});
    const NameList sources = arrayOf({"Util.cpp"});
    CString text = kVCXProj.c_str();
    std::unique_ptr<CStringArray> pResolved;
    ASSERT_TRUE(resolveIncludesVCProj(m_services, m_project, text, headers, sources, 3, true, pResolved));
    const std::string once = text.str();
    ASSERT_TRUE(resolveIncludesVCProj(m_services, m_project, text, headers, sources, 3, true, pResolved));
    EXPECT_EQ(namesOf(pResolved.get()).size(), 3u) << "the files are accepted (and copied) again";
    for (const char* entry : {"source\\Util.h\"", "source\\Helper.h\"", "source\\Util.cpp\""})
        EXPECT_EQ(countOf(text.str(), entry), 1) << entry;
    std::string withoutBreaks = text.str();
    withoutBreaks.erase(std::unique(withoutBreaks.begin(), withoutBreaks.end(),
                                    [](char a, char b) { return a == '\n' && b == '\n'; }),
                        withoutBreaks.end());
    EXPECT_EQ(withoutBreaks, once);
}

TEST_F(IncludeResolution, StopsAtAMissingAnchorOrAMissingFile)
{
    // Without "plugin.h" in the text the first extra header is accepted,
    // nothing is inserted, and no further name is looked at (the missing
    // one is never reported).
    const std::string noAnchor = "<ItemGroup>\n    <ClInclude Include=\"other.h\" />\n</ItemGroup>\n";
    CString text = noAnchor.c_str();
    std::unique_ptr<CStringArray> pResolved;
    EXPECT_TRUE(resolveIncludesVCProj(m_services, m_project, text, arrayOf({"Util.h", "Gone.h"}),
                                      arrayOf({"Util.cpp"}), 3, true, pResolved));
    EXPECT_EQ(namesOf(pResolved.get()), std::vector<std::string>{fullPathOf("Util.h")});
    EXPECT_EQ(text.str(), noAnchor);
    EXPECT_TRUE(m_prompts.prompts().empty());

    // A listed file that cannot be found (nor a folder in its place): the
    // message names its full path, false, and the entries made before it stay.
    fs::create_directories(m_folder / "Folder.h");
    for (const char* missing : {"Gone.h", "Folder.h"}) {
        SCOPED_TRACE(missing);
        m_prompts.clear();
        text = kVCXProj.c_str();
        EXPECT_FALSE(resolveIncludesVCProj(m_services, m_project, text, arrayOf({"Util.h", missing, "Sub\\Deep.h"}),
                                           arrayOf({"Util.cpp"}), 3, true, pResolved));
        ASSERT_EQ(m_prompts.prompts().size(), 1u);
        EXPECT_EQ(m_prompts.prompts()[0].text.str(),
                  "Export error when trying to resolve #included files. The file\n\n" + fullPathOf(missing) +
                      "\n\ncould not be located; did you forget to copy move directories somewhere?\n\n"
                      "Terminating Export.");
        EXPECT_EQ(countOf(text.str(), "source\\Util.h"), 1);
        EXPECT_EQ(countOf(text.str(), "source\\Deep.h"), 0);
        EXPECT_EQ(countOf(text.str(), "source\\Util.cpp"), 0);

        m_prompts.clear();
        text = kVCXProj.c_str();
        EXPECT_FALSE(resolveIncludesVCXProj(m_services, m_project, text, arrayOf({missing}), arrayOf({}),
                                            "Source Files\\VKRICore", true));
        EXPECT_EQ(m_prompts.prompts().size(), 1u);
        EXPECT_EQ(text.str(), kVCXProj);
    }
}

}  // namespace
