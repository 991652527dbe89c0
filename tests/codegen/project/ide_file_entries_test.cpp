// The entries of the IDE projects' file lists: the names their entries
// list (not the other quoted texts), entries taken out whole with their
// lines, and attribute texts read back to the names they stand for.
#include "codegen/project/ide_file_entries.h"
#include "finishes_within.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Names = std::vector<std::string_view>;

// A Code::Blocks project with entries in XML comments, which name nothing:
// "Echo.cpp", "Live.h" and (after a "<!--" that nothing closes) "Open.cpp"
// are listed, "Old.cpp" and "Gone.h" are not.
const char* const kCommentedCodeBlocks =
    "<Unit filename=\"Echo.cpp\" />\n<!-- <Unit filename=\"Old.cpp\" /> -->\n"
    "\t\t<!--\n\t\t<Unit filename=\"Gone.h\" />\n\t\t-->\n<Unit filename=\"Live.h\" />\n"
    "<!-- <Unit filename=\"Open.cpp\" />\n";

// The entries of each kind list their files; options, folders and other
// attributes that quote a header or source name are no entries, nor is an
// entry in an XML comment.
TEST(IDEFileEntries, ListedNamesAreTheFileAttributesOfEntries)
{
    struct Case {
        const char* what;
        FileListKind kind;
        std::string text;
        Names headers, sources;
    };
    const Case cases[] = {
        {"Visual Studio 2008", FileListKind::VS2008,
         "<Tool Name=\"VCCLCompilerTool\" ForcedIncludeFiles=\"stdafx.h\" PrecompiledHeaderThrough=\"stdafx.h\"/>\n"
         "<File RelativePath=\".\\my.helpers.h\"></File>\n<File RelativePath=\"dsp\\Filter.cpp\">\n"
         "\t<FileConfiguration Name=\"Debug|Win32\"><Tool Name=\"VCCLCompilerTool\"/></FileConfiguration>\n</File>\n"
         "<File RelativePath=\"Echo.rc\"></File>\n",
         {".\\my.helpers.h"},
         {"dsp\\Filter.cpp"}},
        {"Visual Studio 2010", FileListKind::VS2010,
         "<ClInclude Include=\"a.cpp.h\" />\n<ClInclude Include=\"Util.hpp\" />\n<ClCompile Include=\"x.h.cpp\" />\n"
         "<None Include=\"notes.h\" />\n<Import Project=\"x.h\" />\n<ResourceCompile Include=\"Echo.rc\" />\n",
         {"a.cpp.h", "Util.hpp", "notes.h"},
         {"x.h.cpp"}},
        {"Code::Blocks", FileListKind::CodeBlocks,
         "<Add option=\"-include config.h\" />\n<Add directory=\"llama.cpp\" />\n<Unit filename=\"Miil.cpper.h\" />\n"
         "<Unit filename=\"dsp/Filter.cpp\">\n\t<Option compilerVar=\"CPP\" />\n</Unit>\n",
         {"Miil.cpper.h"},
         {"dsp/Filter.cpp"}},
        {"Code::Blocks, entries in XML comments", FileListKind::CodeBlocks, kCommentedCodeBlocks, {"Live.h"},
         {"Echo.cpp", "Open.cpp"}},
        {"plug-in header", FileListKind::PlugInHeader,
         "#include \"plugin.h\"\n#include \"v1.hints.h\"\nconst char* p = \"not.h\";\n", {"plugin.h", "v1.hints.h"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listedFileNames(c.text, c.kind, true), c.headers);
        EXPECT_EQ(listedFileNames(c.text, c.kind, false), c.sources);
    }
}

// An entry taken out goes whole (up to its "/>" or its closing tag) with
// its line when it stands alone on it; the other entries and the text
// around stay byte for byte.
TEST(IDEFileEntries, EntriesTakenOutGoWholeWithTheirLines)
{
    struct Case {
        const char* what;
        FileListKind kind;
        std::string text;
        std::set<std::string_view> gone;
        std::string after;
        int removed;
    };
    const Case cases[] = {
        {"Code::Blocks, line ends CR LF", FileListKind::CodeBlocks,
         "\t\t<Unit filename=\"Echo.cpp\" />\r\n\t\t<Unit filename=\"dsp/Gone.h\" />\r\n"
         "\t\t<Unit filename=\"Kept.h\" />\r\n",
         {"dsp/Gone.h"},
         "\t\t<Unit filename=\"Echo.cpp\" />\r\n\t\t<Unit filename=\"Kept.h\" />\r\n",
         1},
        {"Code::Blocks unit with options", FileListKind::CodeBlocks,
         "<Unit filename=\"Gone.cpp\">\n\t<Option compilerVar=\"CPP\" />\n</Unit>\n<Unit filename=\"Kept.cpp\" />\n",
         {"Gone.cpp"},
         "<Unit filename=\"Kept.cpp\" />\n",
         1},
        {"Visual Studio 2008 file with configurations, last line", FileListKind::VS2008,
         "<Files>\n\t<File RelativePath=\".\\resource.h\">\n\t\t<FileConfiguration Name=\"a\"></FileConfiguration>\n"
         "\t</File>\n\t<File RelativePath=\"b.h\"></File>",
         {".\\resource.h", "b.h"},
         "<Files>\n",
         2},
        {"Visual Studio 2010 entries on one line", FileListKind::VS2010,
         "<ItemGroup><ClInclude Include=\"a.h\" /><ClCompile Include=\"b.cpp\"></ClCompile></ItemGroup>\n",
         {"a.h", "b.cpp"},
         "<ItemGroup></ItemGroup>\n",
         2},
        {"an element whose end is missing stays", FileListKind::VS2010,
         "<ClInclude Include=\"a.h\">\n<ClInclude Include=\"b.h\" />\n", {"a.h", "b.h"}, "<ClInclude Include=\"a.h\">\n",
         1},
        {"a name that is no entry stays", FileListKind::VS2008,
         "<Tool ForcedIncludeFiles=\"a.h\"/>\n<File RelativePath=\"a.h\"></File>\n", {"a.h"},
         "<Tool ForcedIncludeFiles=\"a.h\"/>\n", 1},
        {"plug-in header include line", FileListKind::PlugInHeader, "#include \"plugin.h\"\n#include \"gone.h\"\nint x;\n",
         {"gone.h"}, "#include \"plugin.h\"\nint x;\n", 1},
        {"nothing gone", FileListKind::CodeBlocks, "<Unit filename=\"a.h\" />\n", {}, "<Unit filename=\"a.h\" />\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text(c.text);
        std::vector<std::string> asked;
        EXPECT_EQ(removeFileListEntries(text, c.kind,
                                        [&](std::string_view name) {
                                            asked.emplace_back(name);
                                            return c.gone.count(name) > 0;
                                        }),
                  c.removed);
        EXPECT_EQ(text.str(), c.after);
        for (const std::string_view name : c.gone)
            EXPECT_NE(std::find(asked.begin(), asked.end(), std::string(name)), asked.end()) << name;
    }
}

// A crafted list of many entries, every other one left open (its closing
// tag stands after the next entry, so it ends nowhere and stays): the
// entries are taken out in one pass over the text, not one per entry.
TEST(IDEFileEntries, ManyEntriesAreTakenOutInOnePass)
{
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        text += "<Unit filename=\"f" + std::to_string(i) + ".h\">\n";
        if (i % 2 == 0)
            text += "</Unit>\n";
    }
    const auto removeAll = [&](CString& crafted) {
        return removeFileListEntries(crafted, FileListKind::CodeBlocks, [](std::string_view) { return true; });
    };
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), [&] {
        CString crafted(text);
        return removeAll(crafted) == 20000;
    })) << "did not end within a minute";
    CString crafted(text);
    EXPECT_EQ(removeAll(crafted), 20000);
    EXPECT_EQ(crafted.str().find("\"f0.h\""), std::string::npos);
    EXPECT_NE(crafted.str().find("<Unit filename=\"f1.h\">\n<Unit filename=\"f3.h\">\n"), std::string::npos);
}

// A list looked up by name answers as a search of its text: a name listed
// as it stands or (in a project file) with a ".\" or "./" prefix, in the
// list asked for, whole, outside the XML comments; a name added counts from
// then on.
TEST(IDEFileEntries, AListLookedUpByNameAnswersAsItsTextIsSearched)
{
    const std::string vcxproj = "<ClCompile Include=\"Echo.cpp\" />\n<ClCompile Include=\".\\Delay.cpp\" />\n"
                                "<ClInclude Include=\"./Util.h\" />\n<ClCompile Include=\"Long.cpp.bak\" />\n"
                                "<ClCompile Include=\"Open.cpp";
    const std::string header = "#include \"plugin.h\"\n#include \"Tone.h\"\n  #include \"Indented.h\"\n";
    // In a project file an entry in an XML comment is none; a "<!--" that
    // nothing closes comments out nothing, and C++ has no XML comments.
    const std::string cbp = kCommentedCodeBlocks;
    const std::string vcxprojComment = "<!--<ClCompile Include=\"A.cpp\" />--><ClCompile Include=\"B.cpp\" />\n";
    const std::string headerComment = "#include \"plugin.h\"\n// <!--\n#include \"Tone.h\"\n// -->\n";
    struct Case {
        const char* what;
        const std::string* text;
        FileListKind kind;
        bool header;
        const char* name;
        bool listed;
    };
    const Case cases[] = {
        {"as it stands", &vcxproj, FileListKind::VS2010, false, "Echo.cpp", true},
        {"with a .\\ prefix", &vcxproj, FileListKind::VS2010, false, "Delay.cpp", true},
        {"with a ./ prefix", &vcxproj, FileListKind::VS2010, true, "Util.h", true},
        {"asked with its prefix", &vcxproj, FileListKind::VS2010, false, ".\\Delay.cpp", true},
        {"in the other list", &vcxproj, FileListKind::VS2010, true, "Echo.cpp", false},
        {"part of a longer name", &vcxproj, FileListKind::VS2010, false, "Long.cpp", false},
        {"the end of a longer name", &vcxproj, FileListKind::VS2010, false, "cho.cpp", false},
        {"a quote that is never closed", &vcxproj, FileListKind::VS2010, false, "Open.cpp", false},
        {"a name that holds the quote after it", &vcxproj, FileListKind::VS2010, false,
         "Echo.cpp\" />\n<ClCompile Include=\".\\Delay.cpp", true},
        {"not listed", &vcxproj, FileListKind::VS2010, false, "Reverb.cpp", false},
        {"an include of the plug-in header", &header, FileListKind::PlugInHeader, true, "Tone.h", true},
        {"an include not at a line's start", &header, FileListKind::PlugInHeader, true, "Indented.h", false},
        {"no prefix in the plug-in header", &header, FileListKind::PlugInHeader, true, ".\\Tone.h", false},
        {"before the comments", &cbp, FileListKind::CodeBlocks, false, "Echo.cpp", true},
        {"in a comment", &cbp, FileListKind::CodeBlocks, false, "Old.cpp", false},
        {"in a comment over lines", &cbp, FileListKind::CodeBlocks, true, "Gone.h", false},
        {"between the comments", &cbp, FileListKind::CodeBlocks, true, "Live.h", true},
        {"after a \"<!--\" never closed", &cbp, FileListKind::CodeBlocks, false, "Open.cpp", true},
        {"in a comment right before a listed one", &vcxprojComment, FileListKind::VS2010, false, "A.cpp", false},
        {"right after a comment", &vcxprojComment, FileListKind::VS2010, false, "B.cpp", true},
        {"between the plug-in header's comment marks", &headerComment, FileListKind::PlugInHeader, true, "Tone.h",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CFileListEntries listed(*c.text, c.kind, c.header);
        EXPECT_EQ(listed.has(c.name), c.listed);
        EXPECT_EQ(hasFileListEntry(CString(*c.text), c.kind, c.header, c.name), c.listed);
    }

    CFileListEntries listed(vcxproj, FileListKind::CodeBlocks, false);
    EXPECT_FALSE(listed.has("New.cpp"));
    listed.add(".\\New.cpp");
    EXPECT_TRUE(listed.has("New.cpp"));
    EXPECT_FALSE(listed.has("New.c"));
}

// Edit Project's entries go under an anchor outside the comments: a name
// that only a comment names is added, and an anchor in a comment is none.
// The one change the insertion makes is recorded: outside it the text is
// the text as it was.
TEST(IDEFileEntries, EntriesGoInOutsideTheXMLComments)
{
    struct Case {
        const char* what;
        FileListKind kind;
        const char* anchor;
        std::string text;
        bool anchored;
        std::string after;
    };
    const Case cases[] = {
        {"a unit commented out is added", FileListKind::CodeBlocks, "Echo.cpp",
         "<Unit filename=\"Echo.cpp\" />\n<!-- <Unit filename=\"New.cpp\" /> -->\n", true,
         "<Unit filename=\"Echo.cpp\" />\n\t\t<Unit filename=\"New.cpp\" />\n<!-- <Unit filename=\"New.cpp\" /> -->\n"},
        {"the anchor only in a comment", FileListKind::CodeBlocks, "Echo.cpp",
         "<!-- <Unit filename=\"Echo.cpp\" /> -->\n", false, "<!-- <Unit filename=\"Echo.cpp\" /> -->\n"},
        {"the anchor in a comment and after it", FileListKind::CodeBlocks, "Echo.cpp",
         "<!-- <Unit filename=\"Echo.cpp\" /> -->\n<Unit filename=\"Echo.cpp\" />\n", true,
         "<!-- <Unit filename=\"Echo.cpp\" /> -->\n<Unit filename=\"Echo.cpp\" />\n\t\t<Unit filename=\"New.cpp\" />\n"},
        {"a Visual Studio 2008 anchor in a comment and after it", FileListKind::VS2008, "plugin.cpp",
         "<!-- <File RelativePath=\"plugin.cpp\"></File> -->\n<File RelativePath=\"plugin.cpp\"></File>\n", true,
         "<!-- <File RelativePath=\"plugin.cpp\"></File> -->\n<File RelativePath=\"plugin.cpp\"></File>\n\t\t\t"
         "<File RelativePath=\"New.cpp\"></File>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text(c.text);
        CTextChanges changes;
        EXPECT_EQ(insertFileListEntries(text, c.kind, false, c.anchor, {"New.cpp"}, &changes), c.anchored);
        EXPECT_EQ(text.str(), c.after);
        EXPECT_EQ(hasFileListEntry(text, c.kind, false, "New.cpp"), c.anchored);
        ASSERT_EQ(changes.changes().size(), c.anchored ? 1u : 0u);
        for (const TextChange& change : changes.changes()) {
            EXPECT_EQ(text.str().substr(0, change.newBegin), c.text.substr(0, change.readBegin));
            EXPECT_EQ(text.str().substr(change.newEnd), c.text.substr(change.readEnd));
        }
    }
}

TEST(IDEFileEntries, AttributeTextsReadBackToTheNamesTheyStandFor)
{
    struct Case {
        std::string_view text;
        const char* value;
    };
    const Case cases[] = {
        {"R&amp;D\\Tom&apos;s &quot;best&quot; &lt;1&gt;.h", "R&D\\Tom's \"best\" <1>.h"},
        {"a&#38;b&#x26;c&#X26;.h", "a&b&c&#X26;.h"},
        {"caf&#233;&#x1F3B8;.h", "caf\xC3\xA9\xF0\x9F\x8E\xB8.h"},
        {"&#0;&#xD800;&#x110000;&#;&#x;&amp&unknown;", "&#0;&#xD800;&#x110000;&#;&#x;&amp&unknown;"},
        {"&#99999999;", "&#99999999;"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlAttributeValue(c.text), CString(c.value)) << c.text;
    for (const char* name : {"R&D's \"x\" <y>.h", "plain.h", "caf\xC3\xA9.h"})
        EXPECT_EQ(xmlAttributeValue(xmlAttributeText(name).str()), CString(name)) << name;
}

}  // namespace
