// The export helpers' edge cases as tables: text surgery on exported
// sources, the file lists of project files, base-file names, paths resolved
// without a change of the current directory, the extra-file lists with
// their placeholders, Xcode entries after one or several anchors, and the
// look-ups of a module's plug-in controls.
#include "project_test_support.h"

#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "codegen/project/ide_file_entries.h"
#include "platform/folder.h"

using namespace project_test;

namespace {

std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::vector<CString> namesOf(const CStringArray& array)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        names.push_back(array.GetAt(i));
    return names;
}

TEST_F(ServicesFixture, RemovingAKeysLine)
{
    struct Case {
        const char* text;
        const char* key;
        const char* result;
    };
    const Case cases[] = {
        {"a\n\t\tKEY more words\nb\n", "KEY", "a\nb\n"},
        {"a\nx = 1;  KEY rest\nb\n", "KEY", "a\nx = 1;\nb\n"},
        {"  \n KEY\nb\n", "KEY", "\nb\n"},
        {"a\nb\n", "KEY", ""},
        {"a\nKEY\n", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_services.removeKeyToLineEnd(c.text, c.key), CString(c.result)) << c.text;
}

TEST_F(ServicesFixture, IncludeGuardsAndVSTGUIPaths)
{
    const fs::path folder = m_projects / "Export";
    struct Case {
        const char* fileName;
        const char* text;
        bool bAdded;
        const char* result;
    };
    const Case cases[] = {
        {"plugin.h", "#pragma once\nint a;\n#pragma once\n", true,
         "#pragma once\n#ifndef __PLUGIN_H\n#define __PLUGIN_H\n\nint a;\n#pragma once\n#ifndef __PLUGIN_H\n"
         "#define __PLUGIN_H\n\n#endif\n"},
        // Characters a macro name cannot hold become "_".
        {"my-filter.h", "#pragma once\n", true, "#pragma once\n#ifndef __MY_FILTER_H\n#define __MY_FILTER_H\n\n#endif\n"},
        {"my filter+2.h", "#pragma once\n", true,
         "#pragma once\n#ifndef __MY_FILTER_2_H\n#define __MY_FILTER_2_H\n\n#endif\n"},
        {"plugin.h", "#pragma once\n#ifndef __PLUGIN_H\n", false, nullptr},
        {"plain.h", "int a;\n", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeBytes(folder / "in.h", c.text);
        fs::remove(folder / "out.h");
        EXPECT_EQ(m_services.addIncludeGuard(c.fileName, (folder / "in.h").string().c_str(),
                                             (folder / "out.h").string().c_str()),
                  c.bAdded);
        EXPECT_EQ(readBytes(folder / "in.h"), c.text);
        if (c.bAdded)
            EXPECT_EQ(textOf(folder / "out.h"), c.result);
        else
            EXPECT_FALSE(fs::exists(folder / "out.h"));
    }
    // Reading a missing header makes none.
    EXPECT_FALSE(m_services.addIncludeGuard("x.h", (folder / "missing.h").string().c_str(),
                                            (folder / "out.h").string().c_str()));
    EXPECT_FALSE(fs::exists(folder / "missing.h"));

    CString text = "#include \"../vstgui4/vstgui/vstgui.h\"\n#include <../vstgui4/vstgui/x.h>\n";
    EXPECT_TRUE(m_services.fixVSTGUIIncludePaths(text));
    EXPECT_EQ(text, CString("#include \"vstgui4/vstgui/vstgui.h\"\n#include <../vstgui4/vstgui/x.h>\n"));
    EXPECT_FALSE(m_services.fixVSTGUIIncludePaths(text));
}

// A name runs from its quote to the next one, whole: dots and the other
// suffix may stand anywhere in it; text outside two quotes, across markup
// or longer than any path names nothing. The collector's ".h" takes the
// ".hpp" headers too.
TEST_F(ServicesFixture, QuotedFileNamesAndBaseFiles)
{
    struct Case {
        const char* text;
        const char* suffix;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {"<File RelativePath=\".\\a.h\"></File><File RelativePath=\"b.cpp\"></File>", ".h", {".\\a.h"}},
        {"<File RelativePath=\".\\a.h\"></File><File RelativePath=\"b.cpp\"></File>", ".cpp", {"b.cpp"}},
        {"<ClInclude Include=\"a.hpp\" />", ".h", {"a.hpp"}},
        {"<ClInclude Include=\"a.hpp\" />", ".cpp", {}},
        {"x.h then \"b.h\"", ".h", {}},
        {"\"c.h\" \"c.h\"", ".h", {"c.h", "c.h"}},
        {"nothing here", ".h", {}},
        // Dots in the name, and the other suffix inside it.
        {"<Unit filename=\"my.helpers.h\" /><Unit filename=\"dsp.highpass.h\" /><Unit filename=\"v1.hints.h\" />",
         ".h", {"my.helpers.h", "dsp.highpass.h", "v1.hints.h"}},
        {"<Unit filename=\"my.helpers.h\" /><Unit filename=\"dsp.highpass.h\" />", ".cpp", {}},
        {"\"Miil.cpper.h\" \"a.cpp.h\" \"x.h.cpp\" \"a.h.h\" \"b.hpp.h\"", ".h",
         {"Miil.cpper.h", "a.cpp.h", "a.h.h", "b.hpp.h"}},
        {"\"Miil.cpper.h\" \"a.cpp.h\" \"x.h.cpp\" \"y.cpp.cpp\" \"z.hpp.cpp\"", ".cpp",
         {"x.h.cpp", "y.cpp.cpp", "z.hpp.cpp"}},
        // Folders with dots.
        {"<ClInclude Include=\"llama.cpp\\x.h\" /><ClCompile Include=\"..\\my.h.files\\y.cpp\" />", ".h",
         {"llama.cpp\\x.h"}},
        {"<ClInclude Include=\"llama.cpp\\x.h\" /><ClCompile Include=\"..\\my.h.files\\y.cpp\" />", ".cpp",
         {"..\\my.h.files\\y.cpp"}},
        // A bare suffix names no file; nor does text after the last quote.
        {"\".h\".h", ".h", {}},
        {"\"x\" y.h", ".h", {}},
        {"\"\"\"\"a.cpp", ".cpp", {}},
        {"a.cpp", ".cpp", {}},
        // A quote that an element's text leaves open hides no later entry,
        // and the stretch that runs across markup or lines is no name.
        {"<Command>echo \"x</Command>\n<ClInclude Include=\"a.h\" />", ".h", {"a.h"}},
        {"<A b=\"1\">t.h\"</A>", ".h", {}},
        {"\"one\ntwo.h\"", ".h", {}},
        // A suffix with a quote ends no quoted text.
        {"\"a.h\" \"b.h\"", ".h\"", {}},
        {"\"a.h\"", "", {}},
    };
    for (const Case& c : cases) {
        CStringArray names;
        names.Add("stale");
        EXPECT_TRUE(m_services.collectQuotedFileNames(names, c.text, 0, c.suffix));
        EXPECT_EQ(namesOf(names), c.names) << c.text << " " << c.suffix;
    }

    struct Base {
        const char* name;
        bool bBase;
    };
    for (const Base& b : {Base{"MyPlugin.h", true}, Base{".\\pluginconstants.h", true}, Base{"filter.h", false},
                          Base{"VelkariDLL.cpp", true}, Base{"ZuvovuDLL.h", true}, Base{"plugin_types.h", true},
                          Base{"superpluginobjects.cpp", true}, Base{"Echo.cpp", false}})
        EXPECT_EQ(CCodeCentralServices::isBaseClassFile(b.name), b.bBase) << b.name;
}

// A crafted project file of many entries: the names are collected in one
// pass over the text (the text before each name is never copied), so a
// project file of megabytes opens at once.
TEST_F(ServicesFixture, QuotedFileNamesOfAHugeProjectFile)
{
    struct Case {
        std::string entry;
        const char* suffix;
        size_t repeats;
        CString name;
    };
    const Case cases[] = {
        {"<ClInclude Include=\"a.h\" />\r\n", ".h", 80000, "a.h"},
        {"\"x.h\"", ".h", 50000, "x.h"},
        {"<ClCompile Include=\"src\\b.cpp\" />", ".cpp", 60000, "src\\b.cpp"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (size_t i = 0; i < c.repeats; ++i)
            text += c.entry;
        CStringArray names;
        EXPECT_TRUE(m_services.collectQuotedFileNames(names, CString(text), 0, c.suffix));
        const std::vector<CString> found = namesOf(names);
        EXPECT_EQ(found.size(), c.repeats) << c.entry;
        EXPECT_EQ(std::count(found.begin(), found.end(), c.name), static_cast<long>(c.repeats)) << c.entry;
    }
}

// Project files as Visual Studio writes them and crafted ones: each name is
// the whole quoted path that ends with the suffix, a span of the text; a
// quoted text longer than any path names nothing, however many suffixes it
// holds. The collector copies what quotedFileNames finds (for ".h" what
// quotedHeaderNames finds: ".hpp" headers too).
TEST_F(ServicesFixture, QuotedFileNamesRunToTheirClosingQuoteOnRealAndCraftedTexts)
{
    const auto repeated = [](const std::string& head, const std::string& piece, size_t bytes) {
        std::string text = head;
        while (text.size() < bytes)
            text += piece;
        return text;
    };
    const std::string vcxproj = "<ItemGroup>\r\n"
                                "    <ClInclude Include=\"Echo.h\" />\r\n"
                                "    <ClInclude Include=\"..\\my.headers\\Tables.h\" />\r\n"
                                "    <ClInclude Include=\"Util.hpp\" />\r\n"
                                "    <ClInclude Include=\"my.helpers.h\" />\r\n"
                                "    <ClCompile Include=\"Echo.cpp\" />\r\n"
                                "    <ClCompile Include=\"..\\llama.cpp\\src\\llama.cpp\" />\r\n"
                                "    <ClCompile Include=\"dsp.highpass.cpp\" />\r\n"
                                "  </ItemGroup>\r\n";
    const std::string vcproj = "<Tool Name=\"VCCLCompilerTool\" ForcedIncludeFiles=\"stdafx.h;Echo.h\"/>\r\n"
                               "<File RelativePath=\".\\Echo.h\"></File>\r\n"
                               "<File RelativePath=\".\\Echo.cpp\"></File>\r\n";
    // Crafted tails: one quote, then a suffix over and over (400 kB), left
    // open or closed.
    const std::string craftedSources = repeated(vcxproj + "\"", ".cpp", 400000);
    const std::string craftedHeaders = repeated(vcxproj + "\"x", ".hpp", 400000);
    const std::string craftedClosed = repeated(vcxproj + "\"x", ".h", 400000) + "\" />";
    // Every suffix but the last inside a folder's name: the one quoted path
    // is longer than any path.
    const std::string craftedFolders = repeated("\"", "\\.h", 400000) + "\\x.h\"";
    // The longest path, and one byte more.
    const std::string longest = "\"" + std::string(4093, 'a') + ".h\" \"" + std::string(4094, 'b') + ".h\"";
    const std::vector<std::string_view> vcxprojHeaders = {"Echo.h", "..\\my.headers\\Tables.h", "my.helpers.h"};
    const std::vector<std::string_view> vcxprojAllHeaders = {"Echo.h", "..\\my.headers\\Tables.h", "Util.hpp",
                                                             "my.helpers.h"};
    const std::vector<std::string_view> vcxprojSources = {"Echo.cpp", "..\\llama.cpp\\src\\llama.cpp",
                                                          "dsp.highpass.cpp"};
    struct Case {
        const std::string* text;
        const char* suffix;
        std::vector<std::string_view> names;
        std::vector<std::string_view> headers;  // quotedHeaderNames, for ".h"
    };
    const Case cases[] = {
        {&vcxproj, ".h", vcxprojHeaders, vcxprojAllHeaders},
        {&vcxproj, ".cpp", vcxprojSources, {}},
        {&vcproj, ".h", {"stdafx.h;Echo.h", ".\\Echo.h"}, {"stdafx.h;Echo.h", ".\\Echo.h"}},
        {&vcproj, ".cpp", {".\\Echo.cpp"}, {}},
        {&craftedSources, ".cpp", vcxprojSources, {}},
        {&craftedSources, ".h", vcxprojHeaders, vcxprojAllHeaders},
        {&craftedHeaders, ".h", vcxprojHeaders, vcxprojAllHeaders},
        {&craftedClosed, ".h", vcxprojHeaders, vcxprojAllHeaders},
        {&craftedFolders, ".h", {}, {}},
        {&longest, ".h", {std::string_view(longest).substr(1, 4095)}, {std::string_view(longest).substr(1, 4095)}},
    };
    for (const Case& c : cases) {
        const std::string& text = *c.text;
        SCOPED_TRACE(text.substr(0, 80) + " " + c.suffix);
        const std::vector<std::string_view> names = quotedFileNames(text, c.suffix);
        EXPECT_EQ(names, c.names);
        for (const std::string_view name : names)
            EXPECT_TRUE(name.data() > text.data() && name.data() + name.size() <= text.data() + text.size())
                << "a span of the text: " << name;
        CStringArray collected;
        EXPECT_TRUE(m_services.collectQuotedFileNames(collected, CString(text), 1, c.suffix));
        const bool bHeaders = std::string(c.suffix) == ".h";
        std::vector<CString> expected;
        for (const std::string_view name : bHeaders ? c.headers : c.names)
            expected.emplace_back(std::string(name));
        EXPECT_EQ(namesOf(collected), expected);
        if (bHeaders) {
            const std::vector<std::string_view> headers = quotedHeaderNames(text);
            EXPECT_EQ(headers, c.headers);
            for (const std::string_view name : headers)
                EXPECT_TRUE(name.data() > text.data() && name.data() + name.size() <= text.data() + text.size())
                    << "a span of the text: " << name;
        }
    }
    const std::string normal = "<ClCompile Include=\"a.cpp\" /><ClCompile Include=\".\\b.cpp\" />";
    EXPECT_EQ(quotedFileNames(normal, ".cpp"), (std::vector<std::string_view>{"a.cpp", ".\\b.cpp"}));
    EXPECT_TRUE(quotedFileNames(normal, "").empty());
}

TEST_F(ServicesFixture, FullPathsResolveWithoutChangingTheCurrentDirectory)
{
    const CString before = GetCurrentDirectoryString();
    struct Case {
        CString base, relative, full, fileName;
    };
    const std::string cwd = fs::current_path().string();
    const Case cases[] = {
        {"/work/Proj", "..\\Common\\util.h", "/work/Common/util.h", "util.h"},
        {"/work/Proj", "./src/../a.cpp", "/work/Proj/a.cpp", "a.cpp"},
        {"/work/Proj", "/abs/x.h", "/abs/x.h", "x.h"},
        {"Proj", "b.h", CString((cwd + "/Proj/b.h").c_str()), "b.h"},
    };
    for (const Case& c : cases) {
        CString fileName = "unchanged";
        EXPECT_EQ(m_services.getFullPath(c.base, c.relative, fileName), c.full) << c.relative;
        EXPECT_EQ(fileName, c.fileName);
        EXPECT_EQ(GetCurrentDirectoryString(), before);
    }
    CString fileName = "unchanged";
    EXPECT_EQ(m_services.getFullPath("/work", "", fileName), CString());
    EXPECT_EQ(fileName, CString("unchanged"));
}

// Extra-file lists in a template folder of the test's own (the installed
// lists, the VST ones among them, are left alone).
class ExtraLists : public ServicesFixture {
protected:
    void writeList(const std::string& name, const std::string& text)
    {
        const fs::path path = fs::path(CCodeCentralServices::templateFolder().str()) / name;
        ASSERT_EQ(path.parent_path(), m_templates);
        writeBytes(path, text);
    }
    const fs::path m_templates = m_projects.parent_path() / "Templates";
    ScopedTemplateFolder m_templateFolder{m_templates.string().c_str()};
};

TEST_F(ExtraLists, EntriesTakeTheirPlaceholdersFromTheEnd)
{
    std::string sources, keys;
    for (int k = 0; k < 64; ++k) {
        sources += "entry vkri" + std::to_string(k) + ".h line " + std::to_string(k) + "\n";
        keys += "KEY" + std::to_string(k) + " rest of line\n";
    }
    writeList("Extra_91_H.txt", sources);
    writeList("Extra_92_CPP.txt", keys);
    writeList("Extra_91_PNG.txt", "vkri1.png at the start\n  entry vkri1.png here\n  entry vkri2.png\n");
    std::string vst, vstFirst;
    for (int k = 0; k < 64; ++k) {
        vst += "vst vkri" + std::to_string(k) + ".h\n";
        vstFirst += "first vkri" + std::to_string(k) + ".h\nsecond vkri" + std::to_string(k) + ".h\n";
    }
    writeList("Extra_93VST_H.txt", vst);
    writeList("Extra_1VST_H.txt", vstFirst);

    struct Case {
        int list, index;
        const char* kind;
        bool vst;
        CString result;
    };
    const Case cases[] = {
        {91, 0, "H", false, "entry mine.h line 63"},
        {91, 63, "H", false, "entry mine.h line 0"},
        {91, 1, "CPP", false, ""},  // no such list
        {93, 0, "H", true, "vst mine.h"},
        {93, 0, "H", false, ""},  // the Audio Unit list of that number is missing
        // VST list 1 holds two lines per file: lines 126 and 127 for the first.
        {1, 0, "H", true, "first mine.h\nsecond mine.h"},
        {1, 63, "H", true, "first mine.h\nsecond mine.h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_services.readExtraSourceList(c.list, c.index, c.kind, "mine.h", c.vst), c.result) << c.index;

    EXPECT_EQ(m_services.readExtraListKey(5, 92, "CPP"), CString("KEY5"));
    EXPECT_EQ(m_services.readExtraListKey(70, 92, "CPP"), CString());
    EXPECT_EQ(m_services.readExtraPNGList(91, 1, "knob.png", false), CString("  entry knob.png here"));
    EXPECT_EQ(m_services.readExtraPNGList(91, 7, "knob.png", false), CString());
    EXPECT_EQ(m_services.readExtraPNGList(94, 1, "knob.png", false), CString());
}

TEST_F(ServicesFixture, XcodeEntriesGoUnderTheAnchorLines)
{
    const fs::path project = m_projects / "project.pbxproj";
    const std::string three = "head\n\tA anchor.h one\n\tB anchor.h two\n\tC anchor.h three\ntail\n";
    writeBytes(project, three);
    EXPECT_TRUE(m_services.addXcodeFileEntries(project.string().c_str(), "anchor.h", "e1", "e2", "e3", "e4", "", 0));
    EXPECT_EQ(textOf(project), "head\n\tA anchor.h one\ne1\n\tB anchor.h two\ne2\n\tC anchor.h three\ne3\ntail\n");

    const std::string once = "head\n\tA anchor.h one\ntail\n";
    writeBytes(project, once);
    EXPECT_FALSE(m_services.addXcodeFileEntries(project.string().c_str(), "anchor.h", "e1", "e2", "e3", "e4", "", 0));
    EXPECT_EQ(readBytes(project), once);
    EXPECT_FALSE(m_services.addXcodeFileEntries((m_projects / "none.pbxproj").string().c_str(), "a", "", "", "", "",
                                                "", 0));
    EXPECT_FALSE(fs::exists(m_projects / "none.pbxproj"));

    // The project-folder layout: resources come one folder up no more.
    m_settings.m_nVST3SDK = 1;
    writeBytes(project, "x\n1 ANCHOR\n2 ANCHOR\n3 ANCHOR\n");
    EXPECT_TRUE(m_services.fixXcodeResourcePaths(project.string().c_str(), "ANCHOR", "e1",
                                                 "path ../resources/knob.png ../resources/other.png", "e3", "e4",
                                                 "e5", "knob.png", false, true));
    EXPECT_EQ(textOf(project),
              "x\n1 ANCHOR\ne1\n2 ANCHOR\n3 ANCHOR\npath resources/knob.png ../resources/other.png\n");
    // Without its third anchor line nothing is written.
    writeBytes(project, "x\n1 ANCHOR\n2 ANCHOR\n");
    EXPECT_FALSE(m_services.fixXcodeResourcePaths(project.string().c_str(), "ANCHOR", "e1", "e2", "e3", "e4", "e5",
                                                  "knob.png", false, true));
    EXPECT_EQ(readBytes(project), "x\n1 ANCHOR\n2 ANCHOR\n");
}

// A file whose name holds the anchor's ("MyEcho.h", "Echo.hpp" beside
// "Echo.h") is no anchor line: neither in the project nor in the entries
// just inserted, nor in those of a file added before.
TEST_F(ServicesFixture, XcodeEntriesGoUnderTheAnchorFileNotUnderNamesThatHoldIt)
{
    const fs::path project = m_projects / "project.pbxproj";
    const std::string sections = "head\n"
                                 "\t1 /* Echo.hpp in Headers */\n\t1 /* Echo.h in Headers */\n"
                                 "\t2 /* Echo.h */ name = Echo.h;\n"
                                 "\t3 /* Echo.h */,\n"
                                 "\t4 /* Echo.h in Headers */,\n"
                                 "tail\n";
    writeBytes(project, sections);
    const auto entries = [](const std::string& file) {
        std::vector<CString> lines;
        for (const char* place : {"1 /* X in Headers */", "2 /* X */ name = X;", "3 /* X */,", "4 /* X in Headers */,"}) {
            CString line = place;
            line.Replace("X", file.c_str());
            lines.push_back(line);
        }
        return lines;
    };
    for (const char* file : {"MyEcho.h", "Other.h"}) {
        const std::vector<CString> e = entries(file);
        EXPECT_TRUE(m_services.addXcodeFileEntries(project.string().c_str(), "Echo.h", e[0], e[1], e[2], e[3], file, 0))
            << file;
    }
    EXPECT_EQ(textOf(project), "head\n"
                               "\t1 /* Echo.hpp in Headers */\n\t1 /* Echo.h in Headers */\n"
                               "1 /* Other.h in Headers */\n1 /* MyEcho.h in Headers */\n"
                               "\t2 /* Echo.h */ name = Echo.h;\n"
                               "2 /* Other.h */ name = Other.h;\n2 /* MyEcho.h */ name = MyEcho.h;\n"
                               "\t3 /* Echo.h */,\n"
                               "3 /* Other.h */,\n3 /* MyEcho.h */,\n"
                               "\t4 /* Echo.h in Headers */,\n"
                               "4 /* Other.h in Headers */,\n4 /* MyEcho.h in Headers */,\n"
                               "tail\n");

    // The VST form the same way: the second anchor line gets nothing.
    writeBytes(project, sections);
    EXPECT_TRUE(m_services.fixXcodeResourcePaths(project.string().c_str(), "Echo.h", "1 MyEcho.h", "3 MyEcho.h",
                                                 "4 MyEcho.h", "", "", "MyEcho.h", false, false));
    EXPECT_EQ(textOf(project), "head\n"
                               "\t1 /* Echo.hpp in Headers */\n\t1 /* Echo.h in Headers */\n1 MyEcho.h\n"
                               "\t2 /* Echo.h */ name = Echo.h;\n"
                               "\t3 /* Echo.h */,\n3 MyEcho.h\n"
                               "\t4 /* Echo.h in Headers */,\n4 MyEcho.h\n"
                               "tail\n");
}

TEST_F(ServicesFixture, PlaceholderFilesAndTheControlLookUps)
{
    const fs::path folder = m_projects / "Placeholders";
    m_services.createPlaceholderSourceFiles(folder.string().c_str());
    EXPECT_EQ(treeOf(folder).size(), 128u);
    EXPECT_TRUE(fs::exists(folder / "vkri0.h"));
    EXPECT_TRUE(fs::exists(folder / "vkri63.cpp"));

    CUserDSPFilter module;
    EXPECT_EQ(CCodeCentralServices::countAlphaWheelControls(&module), 0);
    auto* pPlugIn = new CPlugIn;
    for (UINT id : {3u, 7u, 9u}) {
        CUICtrl ctrl;
        ctrl.uControlId = id;
        ctrl.uFluxCapControl[0] = id == 3 ? 0 : 1;
        ctrl.uFluxCapControl[1] = id == 7 ? 2 : 0;
        pPlugIn->m_UIControlList.append(ctrl);
    }
    module.setPlugIn(pPlugIn);
    EXPECT_EQ(CCodeCentralServices::findModuleControlById(&module, 7)->uControlId, 7u);
    EXPECT_EQ(CCodeCentralServices::findModuleControlById(&module, 8), nullptr);
    EXPECT_EQ(CCodeCentralServices::countAlphaWheelControls(&module), 2);
    EXPECT_EQ(CCodeCentralServices::findAlphaWheelControlIndex(&module, 2), 1);
    EXPECT_EQ(CCodeCentralServices::findAlphaWheelControl(&module, 0)->uControlId, 9u);
    EXPECT_EQ(CCodeCentralServices::findAlphaWheelControlIndex(&module, 5), -1);
    EXPECT_EQ(CCodeCentralServices::findAlphaWheelControl(nullptr, 0), nullptr);
    module.deletePlugIn();
}

}  // namespace
