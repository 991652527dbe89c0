// Sources of other projects, stock objects and the FFT object joining and
// leaving a project: the plug-in header and every IDE project file stay in
// step (entry order, no duplicates, the ".\" prefix), the probes, the flag
// lines and the vendor, and the whole-identifier rename of the plug-in source.
#include "project_test_support.h"

#include "project/dsp_project.h"

#include <memory>

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

class ProjectSources : public ServicesFixture {
protected:
    void SetUp() override
    {
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Other", solution));
        // The other project has a file of its own, listed in its project.
        writeBytes(folderOf("Other") / "Util.h", "#pragma once\n");
        writeBytes(folderOf("Other") / "Util.cpp", "#include \"Util.h\"\n");
        CString vcproj = textOf(folderOf("Other") / "Other.vcproj").c_str();
        vcproj.Replace("RelativePath=\"Other.cpp\"", "RelativePath=\"Other.cpp\"></File><File RelativePath=\".\\Util.cpp\"");
        vcproj.Replace("RelativePath=\"Other.h\"", "RelativePath=\"Other.h\"></File><File RelativePath=\"Util.h\"");
        writeBytes(folderOf("Other") / "Other.vcproj", vcproj.str());
        CDSPProject other;
        other.m_sProjectName = "Other";
        other.m_sHeaderFile = "Other.h";
        other.m_sSourceFile = "Other.cpp";
        ASSERT_TRUE(other.saveProjectFile((folderOf("Other") / "Other.prj").string().c_str()));

        solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Main", solution));
        m_projectList.Add("Other");
        m_stockList.Add("Delay");
        m_stockList.Add("OnePoleLPF");
    }

    void addAll(bool bFFT, bool bOutputOnly)
    {
        m_services.copySourceFilesFromProjects(m_projects.string().c_str(), folderOf("Main").string().c_str(),
                                               &m_projectList);
        m_services.copyStockObjectFiles(CCodeCentralServices::stockObjectsFolder(),
                                        folderOf("Main").string().c_str(), &m_stockList, bFFT);
        m_services.addSourceFilesToProject(m_projects.string().c_str(), "Main", "Main", "Main.h", "Main.cpp",
                                           &m_projectList, &m_stockList, bFFT, bOutputOnly);
    }

    CStringArray m_projectList;
    CStringArray m_stockList;
};

TEST_F(ProjectSources, AddingKeepsTheHeaderAndEveryIDEFileInStepOnceEach)
{
    addAll(true, true);
    addAll(true, true);  // a second edit adds nothing

    const fs::path main = folderOf("Main");
    for (const char* file : {"Util.h", "Util.cpp", "Delay.h", "Delay.cpp", "OnePoleLPF.h", "FFT.cpp"})
        EXPECT_TRUE(fs::exists(main / file)) << file;

    // The header: stock objects right under "plugin.h", then the other
    // project's header and the FFT object, each once.
    const std::string header = textOf(main / "Main.h");
    EXPECT_NE(header.find("#include \"plugin.h\"\n#include \"Delay.h\"\n#include \"OnePoleLPF.h\"\n"
                          "#include \"Other.h\"\n#include \"FFT.h\"\n"),
              std::string::npos)
        << header;
    for (const char* include : {"Delay.h", "OnePoleLPF.h", "Other.h", "FFT.h"})
        EXPECT_EQ(countOf(header, std::string("#include \"") + include + "\""), 1) << include;

    struct Listing {
        const char* file;
        std::string sourceAnchor, headerAnchor;
        std::string (*entry)(const std::string& name, bool header);
    };
    const Listing listings[] = {
        {"Main.vcproj", "RelativePath=\"Main.cpp\"", "RelativePath=\"Main.h\"",
         [](const std::string& name, bool) { return "<File RelativePath=\"" + name + "\"></File>"; }},
        {"Main.vcxproj", "<ClCompile Include=\"Main.cpp\" />", "<ClInclude Include=\"Main.h\" />",
         [](const std::string& name, bool bHeader) {
             return std::string(bHeader ? "    <ClInclude Include=\"" : "    <ClCompile Include=\"") + name + "\" />";
         }},
        {"Main.cbp", "<Unit filename=\"Main.cpp\" />", "<Unit filename=\"Main.h\" />",
         [](const std::string& name, bool) { return "<Unit filename=\"" + name + "\" />"; }},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.file);
        const std::string text = textOf(main / listing.file);
        // Each pass goes right under its anchor: the stock objects' entries
        // stand above the other project's and the FFT object's.
        const std::vector<std::string> sources = {"Delay.cpp", "OnePoleLPF.cpp", "Other.cpp", "Util.cpp",
                                                  "FFT.cpp"};
        const std::vector<std::string> headers = {"Delay.h", "OnePoleLPF.h", "Other.h", "Util.h", "FFT.h",
                                                  "synthfunctions.h"};
        for (const auto& [names, bHeader] : {std::pair{sources, false}, std::pair{headers, true}}) {
            size_t at = text.find(bHeader ? listing.headerAnchor : listing.sourceAnchor);
            ASSERT_NE(at, std::string::npos);
            for (const std::string& name : names) {
                const size_t next = text.find(listing.entry(name, bHeader));
                EXPECT_GT(next, at) << name << "\n" << text;
                EXPECT_EQ(countOf(text, listing.entry(name, bHeader)), 1) << name;
                at = next;
            }
        }
        // The other project's SDK files are not added again.
        for (const char* name : {"VelkariDLL.cpp\"", "plugin.h\"", "plugin_types.h\""})
            EXPECT_EQ(countOf(text, std::string("\"") + name), 1) << name;
    }
    // The ".\" form names the file already.
    std::string vcproj = textOf(main / "Main.vcproj");
    EXPECT_EQ(countOf(vcproj, "Util.cpp"), 1);
}

TEST_F(ProjectSources, RemovingStockObjectsAndTheFFTClearsThemFromEveryFile)
{
    addAll(true, false);
    const fs::path main = folderOf("Main");
    EXPECT_TRUE(m_services.includesStockObjects(main.string().c_str(), "Main", "Main.h"));
    EXPECT_TRUE(m_services.includesFFT(main.string().c_str(), "Main", "Main.h"));

    EXPECT_FALSE(m_services.removeStockObjectsFromProject(m_projects.string().c_str(), "Main", "Main.h", false, false));
    EXPECT_TRUE(m_services.removeStockObjectsFromProject(m_projects.string().c_str(), "Main", "Main.h", true, true));
    EXPECT_FALSE(m_services.includesStockObjects(main.string().c_str(), "Main", "Main.h"));
    EXPECT_FALSE(m_services.includesFFT(main.string().c_str(), "Main", "Main.h"));
    for (const char* file : {"Main.h", "Main.vcproj", "Main.vcxproj", "Main.cbp"}) {
        const std::string text = textOf(main / file);
        for (const char* name : {"Delay.", "OnePoleLPF.", "FFT."})
            EXPECT_EQ(text.find(name), std::string::npos) << file << ": " << name;
        // The other project's files stay.
        EXPECT_NE(text.find(std::string(file) == "Main.h" ? "Other.h" : "Util.h"), std::string::npos) << file;
    }
    // The files themselves stay in the folder.
    EXPECT_TRUE(fs::exists(main / "Delay.cpp"));

    // A project without a Code::Blocks file gets none made by the removal.
    fs::remove(main / "Main.cbp");
    m_services.removeStockObjectsFromProject(m_projects.string().c_str(), "Main", "Main.h", true, true);
    EXPECT_FALSE(fs::exists(main / "Main.cbp"));
}

TEST_F(ProjectSources, CopiesKeepTheProjectsOwnFiles)
{
    writeBytes(folderOf("Main") / "Delay.cpp", "mine\n");
    writeBytes(folderOf("Main") / "Util.h", "mine too\n");
    addAll(false, false);
    EXPECT_EQ(readBytes(folderOf("Main") / "Delay.cpp"), "mine\n");
    EXPECT_EQ(readBytes(folderOf("Main") / "Util.h"), "mine too\n");
    // ... and they still get their entries.
    EXPECT_NE(textOf(folderOf("Main") / "Main.vcxproj").find("<ClInclude Include=\"Util.h\" />"), std::string::npos);
}

TEST_F(ProjectSources, FlagLinesProbesAndVendorFollowTheOptions)
{
    const fs::path main = folderOf("Main");
    const CString folder = main.string().c_str();
    const CString location = m_projects.string().c_str();

    m_services.setOutputOnlyFlag(location, "Main", "Main", "Main.cpp", true);
    EXPECT_NE(textOf(main / "Main.cpp").find("m_bOutputOnlyPlugIn = true;"), std::string::npos);
    m_services.setOutputOnlyFlag(location, "Main", "Main", "Main.cpp", false);
    EXPECT_NE(textOf(main / "Main.cpp").find("m_bOutputOnlyPlugIn = false;"), std::string::npos);

    struct Case {
        bool bCustom, bOwn;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        m_services.setCustomGUIFlags(location, "Main", "Main", "Main.cpp", true, c.bCustom, c.bOwn);
        EXPECT_EQ(m_services.usesCustomVSTGUI(folder, "Main.cpp"), c.bCustom);
        EXPECT_EQ(m_services.usesOwnGUI(folder, "Main.cpp"), c.bOwn);
    }
    // A source without the own-GUI line gets it under the VSTGUI line.
    CString source = textOf(main / "Main.cpp").c_str();
    source.Replace("\tm_bUserCustomGUI = false;\n", "");
    writeBytes(main / "Main.cpp", source.str());
    m_services.setCustomGUIFlags(location, "Main", "Main", "Main.cpp", true, true, true);
    EXPECT_NE(textOf(main / "Main.cpp").find("m_bUseCustomVSTGUI = true;\n\n\tm_bUserCustomGUI = true;"),
              std::string::npos);

    EXPECT_TRUE(m_services.isVSTCompatibilityEnabled(folder, "Main.cpp"));
    EXPECT_FALSE(m_services.usesOwnGUI((m_projects / "Nowhere").string().c_str(), "Main.cpp"));
    EXPECT_FALSE(fs::exists(m_projects / "Nowhere"));

    // The vendor changes above the module information, as a literal.
    std::string dll = textOf(main / "VelkariDLL.cpp");
    writeBytes(main / "VelkariDLL.cpp", dll + "// \"Velkari User\" below stays\n");
    m_services.updateDLLModuleInfo(location, "Main", "Main", "Velkari User", "Rooms \"R\" Us");
    dll = textOf(main / "VelkariDLL.cpp");
    EXPECT_NE(dll.find("const char* g_pPlugInVendor = \"Rooms \\\"R\\\" Us\";"), std::string::npos);
    EXPECT_NE(dll.find("// \"Velkari User\" below stays"), std::string::npos);
}

TEST_F(ProjectSources, RenamingAVariableChangesWholeIdentifiersOnly)
{
    const fs::path source = folderOf("Main") / "Main.cpp";
    writeBytes(source,
               "float m_fGain = 1.0f;\nfloat m_fGainDB = 0.0f; // m_fGain in dB\n"
               "const char* p = \"m_fGain\";\nvoid f() { m_fGain *= 2.0f; x_m_fGain = m_fGain; }\n");
    CDSPProject project;
    project.m_sProjectFolder = folderOf("Main").string().c_str();
    project.m_sSourceFile = "Main.cpp";
    EXPECT_TRUE(m_services.replaceInPlugInSource(&project, "m_fGain", "m_fVolume"));
    EXPECT_EQ(textOf(source),
              "float m_fVolume = 1.0f;\nfloat m_fGainDB = 0.0f; // m_fGain in dB\n"
              "const char* p = \"m_fGain\";\nvoid f() { m_fVolume *= 2.0f; x_m_fGain = m_fVolume; }\n");
    // A name that is no identifier changes nothing.
    EXPECT_FALSE(m_services.replaceInPlugInSource(&project, "m_fVolume", "bad name"));
    EXPECT_NE(textOf(source).find("m_fVolume"), std::string::npos);
}

}  // namespace
