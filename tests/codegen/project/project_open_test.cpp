// What opening a project does to its files: the output folders, output
// files and debugger programs of every IDE project file aimed at this
// installation (per IDE kind, each group skipped when its first element is
// missing, nothing written when nothing changes); the source lists of the
// Visual Studio projects and the Code::Blocks project brought in step both
// ways; the default solution per kind and a chosen solution joined; the
// stock SDK files of a project without lookup tables.
#include "project_test_support.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/source/file_support.h"
#include "finishes_within.h"
#include "platform/path.h"

#include <chrono>

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class ProjectOpenFiles : public ServicesFixture {
protected:
    // Texts with the installation's places in them: "@P" the plug-ins
    // folder, "@X" this program.
    std::string here(const std::string& text) const
    {
        return replaced(replaced(text, "@P", xmlAttributeText(CCodeCentralServices::plugInsFolder()).str()), "@X",
                        xmlAttributeText(getModulePath()).str());
    }
    fs::path m_folder = m_projects / "Echo";
};

const std::string kDebugDir = "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">";
const std::string kReleaseDir = "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">";

TEST_F(ProjectOpenFiles, EachIDEFileBuildsIntoThePlugInsFolderAndDebugsWithThisProgram)
{
    struct Case {
        const char* what;
        int kind;
        const char* extension;
        std::string before;
        std::string after;  // empty: the file is not written
    };
    const std::string stale = "<OutputFile>C:\\Old\\$(ProjectName).dll</OutputFile>";
    const std::string fresh = "<OutputFile>@P/$(ProjectName).dll</OutputFile>";
    const std::string vcxproj = kDebugDir + "C:\\Old\\</OutDir>\n" + kReleaseDir + "D:\\Rel\\</OutDir>\n" + stale +
                                "\n<OutDir>C:\\A\\</OutDir>\n<OutDir>C:\\B\\</OutDir>\n" + stale + "\n";
    const std::string vcxprojAimed = kDebugDir + "@P\\</OutDir>\n" + kReleaseDir + "@P\\</OutDir>\n" + fresh +
                                     "\n<OutDir>C:\\A\\</OutDir>\n<OutDir>C:\\B\\</OutDir>\n" + fresh + "\n";
    const Case cases[] = {
        {"2008 project: every output file of the found folder", kCompilerCodeBlocks, ".vcproj",
         "OutputFile=\"C:\\Old\\$(ProjectName).dll\"\nOutputFile=\"C:\\Old\\$(ProjectName).dll\"\n",
         "OutputFile=\"@P/$(ProjectName).dll\"\nOutputFile=\"@P/$(ProjectName).dll\"\n"},
        {"2008 project without an output file", kCompilerCodeBlocks, ".vcproj", "<Tool Name=\"Linker\"/>\n", ""},
        {"2008 user file: the first command after Debug only", kCompilerCodeBlocks, ".vcproj.user",
         "Name=\"Release|Win32\"\nCommand=\"C:\\rel.exe\"\nName=\"Debug|Win32\"\nCommand=\"C:\\dbg.exe\"\n",
         "Name=\"Release|Win32\"\nCommand=\"C:\\rel.exe\"\nName=\"Debug|Win32\"\nCommand=\"@X\"\n"},
        {"2008 user file without a Debug configuration", kCompilerCodeBlocks, ".vcproj.user",
         "Command=\"C:\\rel.exe\"\n", ""},
        {"2010 project, Code::Blocks kind: plain folders kept", kCompilerCodeBlocks, ".vcxproj", vcxproj,
         vcxprojAimed},
        {"2010 project, 2010 kind: plain folders kept", kCompilerVC2010Express, ".vcxproj", vcxproj, vcxprojAimed},
        {"2010 project, 2012 kind: the first two plain folders too", kCompilerVC2012Express, ".vcxproj", vcxproj,
         replaced(replaced(vcxprojAimed, "<OutDir>C:\\A\\", "<OutDir>@P\\"), "<OutDir>C:\\B\\", "<OutDir>@P\\")},
        {"2010 project, 2015 kind: the first two plain folders too", kCompilerVC2015Professional, ".vcxproj",
         vcxproj,
         replaced(replaced(vcxprojAimed, "<OutDir>C:\\A\\", "<OutDir>@P\\"), "<OutDir>C:\\B\\", "<OutDir>@P\\")},
        {"2010 project without the Debug folder: Release folder and output file kept", kCompilerCodeBlocks,
         ".vcxproj", kReleaseDir + "D:\\Rel\\</OutDir>\n" + stale + "\n", ""},
        {"2010 project, 2013 kind, no plain folder: the output file stays with its group",
         kCompilerVC2013Express, ".vcxproj", kReleaseDir + "D:\\Rel\\</OutDir>\n" + stale + "\n", ""},
        {"2010 project already aimed here", kCompilerVC2012Professional, ".vcxproj",
         kDebugDir + "@P\\</OutDir>\n" + kReleaseDir + "@P\\</OutDir>\n" + fresh + "\n<OutDir>@P\\</OutDir>\n", ""},
        {"2010 user file: both configurations' debugger", kCompilerCodeBlocks, ".vcxproj.user",
         "<LocalDebuggerCommand>C:\\v.exe</LocalDebuggerCommand>\n<LocalDebuggerCommand>C:\\v.exe</"
         "LocalDebuggerCommand>\n",
         "<LocalDebuggerCommand>@X</LocalDebuggerCommand>\n<LocalDebuggerCommand>@X</LocalDebuggerCommand>\n"},
        {"Code::Blocks project: both targets' object and host", kCompilerCodeBlocks, ".cbp",
         "<Option output=\"/old/PlugIns/Echo.so\" prefix_auto=\"0\" />\n<Option host_application=\"/old/velkari\" "
         "/>\n<Option output=\"/old/PlugIns/Echo.so\" prefix_auto=\"0\" />\n",
         "<Option output=\"@P/Echo.so\" prefix_auto=\"0\" />\n<Option host_application=\"@X\" />\n<Option "
         "output=\"@P/Echo.so\" prefix_auto=\"0\" />\n"},
        {"Code::Blocks project whose object the user renamed", kCompilerCodeBlocks, ".cbp",
         "<Option output=\"bin/Other.so\" />\n<Option host_application=\"@X\" />\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        m_settings.m_nCompiler = c.kind;
        const fs::path file = m_folder / (std::string("Echo") + c.extension);
        // Line feeds only: a file that is written gets the program's CR LF.
        const std::string before = here(c.before);
        writeBytes(file, before);
        const int written = m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo");
        if (c.after.empty()) {
            EXPECT_EQ(written, 0);
            EXPECT_EQ(readBytes(file), before);
        } else {
            EXPECT_EQ(written, 1);
            EXPECT_EQ(textOf(file), here(c.after));
        }
        // A second run finds everything aimed here.
        EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo"), 0);
        // Missing files stay missing.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
    }
}

TEST_F(ProjectOpenFiles, ANewProjectIsAlreadyAimedHereAndAMovedOneFollows)
{
    for (const int kind : {kCompilerCodeBlocks, kCompilerVC2012Express}) {
        SCOPED_TRACE(kind);
        fs::remove_all(m_folder);
        m_settings.m_nCompiler = kind;
        CString solution;
        ASSERT_TRUE(createProject("Echo", solution));
        EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo"), 0);
        EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp"), 0);

        // Made by another installation: every IDE file is aimed here again.
        const std::string plugIns = xmlAttributeText(CCodeCentralServices::plugInsFolder()).str();
        const std::string program = xmlAttributeText(getModulePath()).str();
        for (const char* extension : {".vcproj", ".vcproj.user", ".vcxproj", ".vcxproj.user", ".cbp"}) {
            const fs::path file = m_folder / (std::string("Echo") + extension);
            writeBytes(file, replaced(replaced(readBytes(file), plugIns, "/elsewhere/PlugIns"), program,
                                      "/elsewhere/velkari"));
        }
        EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo"), 5);
        for (const char* extension : {".vcproj", ".vcproj.user", ".vcxproj", ".vcxproj.user", ".cbp"}) {
            const std::string text = readBytes(m_folder / (std::string("Echo") + extension));
            EXPECT_EQ(text.find("/elsewhere/"), std::string::npos) << extension;
        }
        EXPECT_EQ(countOf(textOf(m_folder / "Echo.cbp"), "<Option output=\"" + plugIns + "/Echo.so\""), 2);
        EXPECT_EQ(countOf(textOf(m_folder / "Echo.cbp"), "<Option host_application=\"" + program + "\""), 2);
    }
}

// A project's three IDE projects with their own and stock entries, and
// files of its own in some of them.
struct ListFixture {
    std::vector<std::string> vcprojExtra, vcxprojExtra, cbpExtra;  // .h and .cpp names
    std::string solutionFormat;                                    // "" for none
};

std::string vcprojWith(const std::vector<std::string>& extra)
{
    std::string text = "<Files>\n\t\t\t<File RelativePath=\"Echo.cpp\"></File>\n\t\t\t<File "
                       "RelativePath=\"plugin.cpp\"></File>\n\t\t\t<File RelativePath=\"Echo.h\"></File>\n\t\t\t<File "
                       "RelativePath=\"plugin.h\"></File>\n";
    for (const std::string& name : extra)
        text += "\t\t\t<File RelativePath=\"" + name + "\"></File>\n";
    return text + "</Files>\n";
}

// A header's name ends with ".h" or ".hpp", whatever dots stand before.
bool isHeader(const std::string& name)
{
    return name.ends_with(".h") || name.ends_with(".hpp");
}

std::string vcxprojWith(const std::vector<std::string>& extra)
{
    std::string text = "  <ItemGroup>\n    <ClCompile Include=\"Echo.cpp\" />\n    <ClCompile Include=\"plugin.cpp\" "
                       "/>\n  </ItemGroup>\n  <ItemGroup>\n    <ClInclude Include=\"Echo.h\" />\n    <ClInclude "
                       "Include=\"plugin.h\" />\n";
    for (const std::string& name : extra)
        text += isHeader(name) ? "    <ClInclude Include=\"" + name + "\" />\n"
                               : "    <ClCompile Include=\"" + name + "\" />\n";
    return text + "  </ItemGroup>\n";
}

std::string cbpWith(const std::vector<std::string>& extra)
{
    std::string text = "\t\t<Unit filename=\"Echo.cpp\" />\n\t\t<Unit filename=\"Echo.h\" />\n\t\t<Unit "
                       "filename=\"plugin.cpp\" />\n\t\t<Unit filename=\"plugin.h\" />\n";
    for (const std::string& name : extra)
        text += "\t\t<Unit filename=\"" + name + "\" />\n";
    return text;
}

TEST_F(ProjectOpenFiles, SourceListsAreBroughtInStepFromTheMasterAndFromCodeBlocks)
{
    struct Case {
        const char* what;
        const char* solution;
        std::vector<std::string> vcproj, vcxproj, cbp;
        // Names each file must list afterwards, and must not.
        std::vector<std::string> inVcproj, inVcxproj, inCbp, notInVcproj;
        int written;
    };
    const Case cases[] = {
        {"2008 solution: the .vcproj's files reach the others, prefix kept",
         "Microsoft Visual Studio Solution File, Format Version 10.00\n",
         {".\\Tone.h", "Tone.cpp"},
         {},
         {},
         {},
         {".\\Tone.h", "Tone.cpp"},
         {"Tone.h", "Tone.cpp"},
         {},
         2},
        {"2008 solution: the .vcxproj's own files do not reach the .vcproj",
         "Microsoft Visual Studio Solution File, Format Version 10.00\n",
         {},
         {"Only.cpp"},
         {},
         {},
         {},
         {},
         {"Only.cpp"},
         0},
        {"later solution: the .vcxproj is the master", "Microsoft Visual Studio Solution File, Format Version 11.00\n",
         {"Old.h"},
         {"Delay.h", "Delay.cpp"},
         {},
         {"Delay.h", "Delay.cpp"},
         {},
         {"Delay.h", "Delay.cpp"},
         {},
         2},
        {"no solution: the .vcxproj is the master", nullptr, {}, {"Delay.cpp"}, {}, {"Delay.cpp"}, {}, {"Delay.cpp"}, {}, 2},
        {"a file added in Code::Blocks reaches both Visual Studio projects", nullptr,
         {},
         {},
         {"Reverb.h", "Reverb.cpp"},
         {"Reverb.h", "Reverb.cpp"},
         {"Reverb.h", "Reverb.cpp"},
         {},
         {},
         2},
        // Names with dots, and with the other suffix inside, go whole; a
        // ".hpp" header is a header.
        {"later solution: names with dots reach the .vcproj and Code::Blocks whole",
         "Microsoft Visual Studio Solution File, Format Version 12.00\n",
         {},
         {"my.helpers.h", "dsp.highpass.h", "v1.hints.h", "Miil.cpper.h", "a.cpp.h", "x.h.cpp", "Util.hpp"},
         {},
         {"my.helpers.h", "dsp.highpass.h", "v1.hints.h", "Miil.cpper.h", "a.cpp.h", "x.h.cpp", "Util.hpp"},
         {},
         {"my.helpers.h", "dsp.highpass.h", "v1.hints.h", "Miil.cpper.h", "a.cpp.h", "x.h.cpp", "Util.hpp"},
         {"\"my.h\"", "\"dsp.h\"", "\"v1.h\"", "\"Miil.cpp\"", "\"a.cpp\"", "\"x.h\"", "\"Util.h\""},
         2},
        {"Code::Blocks: names with dots reach both Visual Studio projects whole", nullptr,
         {},
         {},
         {"my.helpers.h", "x.h.cpp"},
         {"my.helpers.h", "x.h.cpp"},
         {"my.helpers.h", "x.h.cpp"},
         {},
         {"\"my.h\"", "\"x.h\""},
         2},
        {"the same files everywhere: nothing written", nullptr,
         {"Delay.cpp"},
         {".\\Delay.cpp"},
         {"Delay.cpp"},
         {"Delay.cpp"},
         {".\\Delay.cpp"},
         {"Delay.cpp"},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        if (c.solution)
            writeBytes(m_folder / "Echo.sln", c.solution);
        writeBytes(m_folder / "Echo.vcproj", vcprojWith(c.vcproj));
        writeBytes(m_folder / "Echo.vcxproj", vcxprojWith(c.vcxproj));
        writeBytes(m_folder / "Echo.cbp", cbpWith(c.cbp));
        // The listed files are there, as in a user's project.
        for (const auto* pList : {&c.vcproj, &c.vcxproj, &c.cbp})
            for (std::string name : *pList)
                writeBytes(m_folder / (name.rfind(".\\", 0) == 0 ? name.substr(2) : name), "// file\n");
        EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp"), c.written);
        const std::string vcproj = textOf(m_folder / "Echo.vcproj");
        const std::string vcxproj = textOf(m_folder / "Echo.vcxproj");
        const std::string cbp = textOf(m_folder / "Echo.cbp");
        for (const std::string& name : c.inVcproj)
            EXPECT_EQ(countOf(vcproj, "RelativePath=\"" + name + "\""), 1) << name;
        for (const std::string& name : c.notInVcproj)
            EXPECT_EQ(vcproj.find(name), std::string::npos) << name;
        for (const std::string& name : c.inVcxproj)
            EXPECT_EQ(countOf(vcxproj, (isHeader(name) ? "<ClInclude Include=\"" : "<ClCompile Include=\"") + name +
                                           "\" />"),
                      1)
                << name;
        for (const std::string& name : c.inCbp)
            EXPECT_EQ(countOf(cbp, "<Unit filename=\"" + name + "\" />"), 1) << name;
        // A second run has nothing left to add.
        EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp"), 0);
    }

    // A file the folder lacks (the Windows resource header) reaches the
    // other Visual Studio project but is not built by Code::Blocks.
    fs::remove_all(m_folder);
    writeBytes(m_folder / "Echo.vcproj", vcprojWith({}));
    writeBytes(m_folder / "Echo.vcxproj", vcxprojWith({"resource.h"}));
    writeBytes(m_folder / "Echo.cbp", cbpWith({}));
    EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp"), 1);
    EXPECT_EQ(countOf(textOf(m_folder / "Echo.vcproj"), "RelativePath=\"resource.h\""), 1);
    EXPECT_EQ(textOf(m_folder / "Echo.cbp").find("resource.h"), std::string::npos);

    // The added entries stand behind the anchors the lists keep.
    const std::string vcxproj = textOf(m_folder / "Echo.vcxproj");
    EXPECT_NE(vcxproj.find("<ClCompile Include=\"Echo.cpp\" />\n"), std::string::npos);
}

// The IDE files the program rewrites keep the line ends they have: a
// project Code::Blocks saved (line feeds) is not turned into carriage
// returns and line feeds, nor the other way round, when the program aims it
// here again or adds the entries another project lists.
TEST_F(ProjectOpenFiles, EachIDEFileKeepsItsOwnLineEnds)
{
    const auto lineFeedsOnly = [](const std::string& text) { return text.find('\r') == std::string::npos; };
    const auto everyLineEndsInCRLF = [](const std::string& text) {
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            if (at == 0 || text[at - 1] != '\r')
                return false;
        return text.find('\n') != std::string::npos;
    };
    m_settings.m_nCompiler = kCompilerCodeBlocks;
    CString solution;
    ASSERT_TRUE(createProject("Echo", solution));
    // Saved by Code::Blocks: line feeds, and aimed at another installation.
    // The Visual Studio project (the master, without a solution) keeps
    // carriage returns and lists one more file.
    fs::remove(m_folder / "Echo.sln");
    const std::string plugIns = xmlAttributeText(CCodeCentralServices::plugInsFolder()).str();
    const fs::path cbp = m_folder / "Echo.cbp", vcxproj = m_folder / "Echo.vcxproj";
    writeBytes(cbp, replaced(textOf(cbp), plugIns, "/elsewhere/PlugIns"));
    std::string master = textOf(vcxproj);
    const size_t group = master.find("<ClCompile Include=");
    ASSERT_NE(group, std::string::npos);
    master.insert(group, "<ClCompile Include=\"Delay.cpp\" />\n    ");
    writeBytes(vcxproj, replaced(master, "\n", "\r\n"));
    writeBytes(m_folder / "Delay.cpp", "// file\n");

    EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo"), 1);
    // The other Visual Studio project and the Code::Blocks one.
    EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp"), 2);
    const std::string cbpBytes = readBytes(cbp);
    EXPECT_EQ(countOf(cbpBytes, "<Unit filename=\"Delay.cpp\" />"), 1);
    EXPECT_EQ(cbpBytes.find("/elsewhere/"), std::string::npos);
    EXPECT_TRUE(lineFeedsOnly(cbpBytes)) << "the Code::Blocks project was given carriage returns";
    EXPECT_TRUE(everyLineEndsInCRLF(readBytes(vcxproj)));
    EXPECT_TRUE(everyLineEndsInCRLF(readBytes(m_folder / "Echo.vcproj")));
}

// An IDE file whose lines end in both ways (a user's editor wrote some with
// line feeds, the program others with carriage returns and line feeds)
// keeps each line's own end when the program aims it here, the rewritten
// lines' too: they stand together, and a comparison of the lines alone gave
// the first of them the end of the file's first line.
TEST_F(ProjectOpenFiles, EachLineOfAnIDEFileWithMixedLineEndsKeepsItsOwn)
{
    struct Case {
        const char* what;
        const char* extension;
        std::string before, after;
    };
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";
    const Case cases[] = {
        {"Code::Blocks project, its targets' lines with line feeds", ".cbp",
         xml + "\r\n<Option output=\"/old/Echo.so\" />\n<Option host_application=\"/old/velkari\" />\n"
               "<Option output=\"/old/Echo.so\" />\n</CodeBlocks_project_file>\r\n",
         xml + "\r\n<Option output=\"@P/Echo.so\" />\n<Option host_application=\"@X\" />\n"
               "<Option output=\"@P/Echo.so\" />\n</CodeBlocks_project_file>\r\n"},
        {"Code::Blocks project, its targets' lines with carriage returns", ".cbp",
         xml + "\n<Option output=\"/old/Echo.so\" />\r\n<Option host_application=\"/old/velkari\" />\r\n"
               "</CodeBlocks_project_file>\n",
         xml + "\n<Option output=\"@P/Echo.so\" />\r\n<Option host_application=\"@X\" />\r\n"
               "</CodeBlocks_project_file>\n"},
        {"Visual Studio user file, its debuggers with line feeds", ".vcxproj.user",
         xml + "\r\n<LocalDebuggerCommand>C:\\v.exe</LocalDebuggerCommand>\n"
               "<LocalDebuggerCommand>C:\\v.exe</LocalDebuggerCommand>\n</Project>\r\n",
         xml + "\r\n<LocalDebuggerCommand>@X</LocalDebuggerCommand>\n<LocalDebuggerCommand>@X</LocalDebuggerCommand>\n"
               "</Project>\r\n"},
    };
    m_settings.m_nCompiler = kCompilerCodeBlocks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        const fs::path file = m_folder / (std::string("Echo") + c.extension);
        writeBytes(file, c.before);
        EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "Echo"), 1);
        EXPECT_EQ(readBytes(file), here(c.after));
    }
}

// A crafted Visual Studio project of one quote before 100000 ".cpp" (400 kB)
// once made opening the project take hours and tens of gigabytes: a name
// from the quote to every suffix, each copied and checked. Now the names are
// spans of the text and none of them is a plain file name: the lists come
// back at once, unchanged.
TEST_F(ProjectOpenFiles, ACraftedProjectFileOfOneQuoteAndManySuffixesOpensAtOnce)
{
    std::string crafted = "\"";
    for (int i = 0; i < 100000; ++i)
        crafted += ".cpp";
    writeBytes(m_folder / "Echo.vcxproj", crafted);
    writeBytes(m_folder / "Echo.vcproj", vcprojWith({}));
    writeBytes(m_folder / "Echo.cbp", cbpWith({}) + crafted);
    const auto sync = [&] {
        return m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp");
    };
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), [&] { return sync() == 0; }))
        << "opening did not end within a minute, or wrote a list";
    EXPECT_EQ(sync(), 0);
    EXPECT_EQ(readBytes(m_folder / "Echo.vcxproj"), crafted);
    EXPECT_EQ(readBytes(m_folder / "Echo.vcproj"), vcprojWith({}));
}

// A Code::Blocks project of 25000 headers and 25000 sources (1.6 MB) that
// neither Visual Studio project lists: each name reaches both once, in the
// Code::Blocks project's order, behind the anchors, and a name the master
// lists with a ".\" prefix is not added again. Each name is looked up in a
// list once, not searched for in the whole text (that took minutes).
TEST_F(ProjectOpenFiles, AProjectOfManyFilesGetsEachListedOnceAndOpensAtOnce)
{
    constexpr int kFiles = 25000;
    std::string cbp = cbpWith({});
    std::vector<std::string> headers, sources;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "part" + std::to_string(i);
        cbp += "\t\t<Unit filename=\"" + name + ".h\" />\n\t\t<Unit filename=\"" + name + ".cpp\" />\n";
        headers.push_back(name + ".h");
        if (i != 1)
            sources.push_back(name + ".cpp");
    }
    const auto writeProject = [&] {
        writeBytes(m_folder / "Echo.cbp", cbp);
        writeBytes(m_folder / "Echo.vcxproj", vcxprojWith({".\\part1.cpp"}));
        writeBytes(m_folder / "Echo.vcproj", vcprojWith({}));
    };
    const auto sync = [&] {
        return m_services.syncIDEFileLists(m_folder.string().c_str(), "Echo", "Echo.h", "Echo.cpp");
    };
    writeProject();
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), [&] { return sync() == 2; }))
        << "opening did not end within a minute, or did not write both Visual Studio projects";
    writeProject();
    EXPECT_EQ(sync(), 2);

    const auto names = [](const std::string& text, FileListKind kind, bool header) {
        std::vector<std::string> found;
        for (std::string_view name : listedFileNames(text, kind, header))
            found.emplace_back(name);
        return found;
    };
    const auto joined = [](std::vector<std::string> first, const std::vector<std::string>& rest,
                           std::vector<std::string> last) {
        first.insert(first.end(), rest.begin(), rest.end());
        first.insert(first.end(), last.begin(), last.end());
        return first;
    };
    const std::string vcxproj = textOf(m_folder / "Echo.vcxproj");
    EXPECT_EQ(names(vcxproj, FileListKind::VS2010, true), joined({"Echo.h"}, headers, {"plugin.h"}));
    EXPECT_EQ(names(vcxproj, FileListKind::VS2010, false),
              joined({"Echo.cpp"}, sources, {"plugin.cpp", ".\\part1.cpp"}));
    const std::string vcproj = textOf(m_folder / "Echo.vcproj");
    // The .vcproj takes the master's names in the master's order.
    EXPECT_EQ(names(vcproj, FileListKind::VS2008, false),
              joined({"Echo.cpp", "plugin.cpp"}, sources, {".\\part1.cpp"}));
    EXPECT_EQ(names(vcproj, FileListKind::VS2008, true), joined({"Echo.h", "plugin.h"}, headers, {}));
    EXPECT_EQ(readBytes(m_folder / "Echo.cbp"), cbp);
    EXPECT_EQ(sync(), 0) << "a second run has nothing left to add";
}

TEST_F(ProjectOpenFiles, TheDefaultSolutionFollowsTheKind)
{
    struct Case {
        int kind;
        const char* format;
        const char* product;
        const char* projectFile;
    };
    const Case cases[] = {
        {kCompilerCodeBlocks, "Format Version 10.00", "# Visual C++ Express 2008", "\"Echo.vcproj\""},
        {kCompilerVC2008Professional, "Format Version 10.00", "# Visual C++ Express 2008", "\"Echo.vcproj\""},
        {kCompilerVC2010Express, "Format Version 11.00", "# Visual C++ Express 2010", "\"Echo.vcxproj\""},
        {kCompilerVC2010Professional, "Format Version 11.00", "# Visual C++ Express 2010", "\"Echo.vcxproj\""},
        {kCompilerVC2012Professional, "Format Version 12.00", "# Visual C++ Express 2012", "\"Echo.vcxproj\""},
        {kCompilerVC2013Express, "Format Version 12.00", "# Visual Studio 2013", "\"Echo.vcxproj\""},
        {kCompilerVC2015Professional, "Format Version 12.00", "# Visual Studio 14", "\"Echo.vcxproj\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_settings.m_nCompiler = c.kind;
        CString path;
        ASSERT_TRUE(m_services.writeDefaultSolution(m_folder.string().c_str(), "Echo", path));
        EXPECT_EQ(path, CString((m_folder / "Echo.sln").string().c_str()));
        const std::string text = textOf(m_folder / "Echo.sln");
        EXPECT_NE(text.find(std::string("Microsoft Visual Studio Solution File, ") + c.format + "\n"), std::string::npos);
        EXPECT_NE(text.find(std::string(c.product) + "\n"), std::string::npos);
        EXPECT_NE(text.find(std::string("= \"Echo\", ") + c.projectFile), std::string::npos);
        EXPECT_EQ(text.find("VolumePlugIn"), std::string::npos);
        EXPECT_EQ(text.find("***GUID_"), std::string::npos);
        EXPECT_NE(text.find("EndGlobal"), std::string::npos);
    }
}

TEST_F(ProjectOpenFiles, AChosenSolutionIsJoinedOrRefusedUntouched)
{
    m_settings.m_nCompiler = kCompilerCodeBlocks;
    fs::create_directories(m_folder);
    const std::string typeGuid = "{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}";
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"a solution with a project lends its type",
         "Project(\"" + typeGuid + "\") = \"Other\", \"Other.vcproj\", \"{1}\"\nEndProject\nGlobal\nEndGlobal\n", true,
         nullptr},
        {"a solution without projects", "Microsoft Visual Studio Solution File\nGlobal\nEndGlobal\n", true, nullptr},
        {"no Global section", "Project(\"" + typeGuid + "\") = \"Other\"\nEndProject\n", false,
         "The solution file was not a valid .sln file: misssing Global and EndGlobal."},
        {"a project line without its type's end", "Project(\"{8BC9\nGlobal\nEndGlobal\n", false,
         "The solution file was not a valid .sln file: project GUID not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path chosen = m_projects / "Chosen.sln";
        writeBytes(chosen, c.text);
        const size_t promptsBefore = m_prompts.prompts().size();
        EXPECT_EQ(m_services.joinSolution(chosen.string().c_str(), m_folder.string().c_str(), "Echo"), c.accepted);
        const std::string text = textOf(chosen);
        if (!c.accepted) {
            EXPECT_EQ(readBytes(chosen), c.text) << "nothing is written";
            ASSERT_EQ(m_prompts.prompts().size(), promptsBefore + 1);
            EXPECT_EQ(m_prompts.prompts().back().text, CString(c.message));
            continue;
        }
        const size_t line = text.find("\") = \"Echo\", \"" + (m_folder / "Echo.vcproj").string() + "\", \"{");
        ASSERT_NE(line, std::string::npos);
        EXPECT_LT(line, text.find("Global\n"));
        if (c.text.find("Project(") != std::string::npos) {
            EXPECT_EQ(text.rfind("Project(\"" + typeGuid + "\") = \"Echo\"", line), line - 9 - typeGuid.size());
        }
    }
}

TEST_F(ProjectOpenFiles, AProjectWithoutLookupTablesGetsTheStockSDKFiles)
{
    const fs::path installed = m_projects / "installed";
    const char* const stock[] = {"pluginobjects.cpp", "pluginconstants.h", "synthfunctions.h", "lookuptables.h"};
    for (const char* file : stock)
        writeBytes(installed / file, std::string("// installed ") + file + "\n");
    fs::create_directories(m_folder);
    writeBytes(m_folder / "pluginobjects.cpp", "// an older one\n");
    EXPECT_EQ(CCodeCentralServices::restoreStockSDKFiles(m_folder.string().c_str(), installed.string().c_str()), 4);
    for (const char* file : stock)
        EXPECT_EQ(readBytes(m_folder / file), readBytes(installed / file)) << file;

    // With the lookup tables there, the user's files stay.
    fs::remove(m_folder / "pluginobjects.cpp");
    writeBytes(m_folder / "pluginobjects.cpp", "// the user's own\n");
    EXPECT_EQ(CCodeCentralServices::restoreStockSDKFiles(m_folder.string().c_str(), installed.string().c_str()), 0);
    EXPECT_EQ(readBytes(m_folder / "pluginobjects.cpp"), "// the user's own\n");

    // An installation without the lookup tables never overwrites a project's SDK files.
    fs::remove(m_folder / "lookuptables.h");
    fs::remove(installed / "lookuptables.h");
    EXPECT_EQ(CCodeCentralServices::restoreStockSDKFiles(m_folder.string().c_str(), installed.string().c_str()), 0);
    EXPECT_EQ(readBytes(m_folder / "pluginobjects.cpp"), "// the user's own\n");
}

TEST_F(ProjectOpenFiles, ANameThatLeavesTheFolderTouchesNothing)
{
    fs::create_directories(m_folder);
    const std::string outside = "OutputFile=\"C:\\Old\\$(ProjectName).dll\"\n";
    writeBytes(m_projects / "Evil.vcproj", outside);
    writeBytes(m_projects / "Evil.cbp", cbpWith({"Other.cpp"}));
    writeBytes(m_projects / "Evil.vcxproj", vcxprojWith({}));
    EXPECT_EQ(m_services.rewriteIDEOutputPaths(m_folder.string().c_str(), "../Evil"), 0);
    EXPECT_EQ(m_services.syncIDEFileLists(m_folder.string().c_str(), "../Evil", "Echo.h", "Echo.cpp"), 0);
    EXPECT_EQ(readBytes(m_projects / "Evil.vcproj"), outside);
    EXPECT_EQ(readBytes(m_projects / "Evil.vcxproj"), vcxprojWith({}));
    CString path;
    EXPECT_FALSE(m_services.writeDefaultSolution(m_folder.string().c_str(), "../Evil", path));
    EXPECT_FALSE(fs::exists(m_projects / "Evil.sln"));
    EXPECT_TRUE(path.IsEmpty());
    ASSERT_FALSE(m_prompts.prompts().empty());
    EXPECT_GE(m_prompts.prompts().back().text.Find("Invalid Project Name"), 0);
}

}  // namespace
