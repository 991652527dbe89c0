// Synchronising a plug-in project's header and source with the project.
#include "codegen/source/code_synchronizer.h"

#include "codegen/source/plugin_source_code.h"
#include "codegen/source/text_file.h"
#include "codegen_test_support.h"
#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <map>

using namespace codegen_test;

namespace {

ino_t inodeOf(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string withoutReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The text with every line feed as CR LF.
std::string dosText(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

std::vector<std::string> promptTexts(const ScopedPromptResponder& prompts)
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& request : prompts.prompts())
        texts.push_back(request.text.str());
    return texts;
}

// Each file of the folder, with its write time and its node.
std::map<std::string, std::pair<fs::file_time_type, ino_t>> folderState(const fs::path& folder)
{
    std::map<std::string, std::pair<fs::file_time_type, ino_t>> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            state[entry.path().string()] = {entry.last_write_time(), inodeOf(entry.path())};
    return state;
}

class CodeSynchronizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testFolder("SyncTest");
        makePlugInFolder(project, folder, "SyncTest");
        addEveryControlKind(project);
        fillPlugInSettings(project);
        writeProjectPresets(project);
        header = folder / "SyncTest.h";
        source = folder / "SyncTest.cpp";
    }

    // Both files as they are now.
    std::pair<std::string, std::string> files() const { return {readBytes(header), readBytes(source)}; }

    CDSPProject project;
    fs::path folder, header, source;
};

const char* const kDeclarations =
    "\tint m_nTaps;\n"
    "\tfloat m_fGain;\n"
    "\tfloat m_fGainMeter;\n"
    "\tdouble m_dRate;\n"
    "\tUINT m_uMode;\n"
    "\tenum{LOW,HIGH};\n"
    "\tfloat m_fOutMeter;\n"
    "\tUINT m_uShape;\n"
    "\tfloat m_fThreshold;\n"
    "\tint m_nCount;// *** user-Variable\n"
    "\tfloat m_fVstguiVar;// *** user-Variable\n"
    "\tUINT m_uEmptyList;// *** user-Variable\n"
    "\tenum{};\n";

}  // namespace

TEST_F(CodeSynchronizerTest, RegionsHoldTheProjectsCodeAndTheRestIsKept)
{
    const std::string headerBefore = readBytes(header);
    const std::string sourceBefore = readBytes(source);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_TRUE(prompts.prompts().empty()) << promptTexts(prompts).front();

    // The header: the template's text with its region filled in, its bare
    // line feeds kept.
    const std::string headerAfter = readBytes(header);
    EXPECT_EQ(withoutReturns(headerAfter), headerAfter) << "the file's line ends are kept";
    EXPECT_EQ(withoutReturns(headerAfter),
              replaced(headerBefore, "\t// **--0x07FD--**\n\n\t// **--0x1A7F--**",
                       std::string("\t// **--0x07FD--**\n\n") + kDeclarations + "\n\t// **--0x1A7F--**"));

    // The source: the creation block and the index table in their regions.
    const std::string sourceAfter = withoutReturns(readBytes(source));
    std::string expected = sourceBefore;
    expected = replaced(expected, "\t// **--0xDEA7--**\n\n\t// **--0xEDA5--**",
                        "\t// **--0xDEA7--**\n\n" + buildControlCreationBlock(project).str() + "\n\t// **--0xEDA5--**");
    expected = replaced(expected, "\t**--0x2983--**\n\n\t**--0xFFDD--**",
                        "\t**--0x2983--**\n\n" + buildVariableIndexTable(project).str() + "\n\t**--0xFFDD--**");
    EXPECT_EQ(sourceAfter, expected);

    // Worked examples in place: the ui numbers follow the sorted list.
    const std::vector<std::string> lines = linesOf(sourceAfter);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("\tm_nTaps = -2;"));
    EXPECT_TRUE(has("\tm_fGain = 0.500000;"));
    EXPECT_TRUE(has("\tui1->uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;"));
    EXPECT_TRUE(has("\tui1->m_pUserCookedFloatData = &m_fGain;"));
    EXPECT_TRUE(has("\tui5->m_pCurrentMeterValue = &m_fOutMeter;"));
    EXPECT_TRUE(has("\tui8->uControlType = 105;"));
    EXPECT_TRUE(has("\tm_PresetNames[0] = \"Warm\";"));
    EXPECT_TRUE(has("\tm_AddlPresetValues[1] = pPreset1;"));
    EXPECT_TRUE(has("\tm_fVstguiVar" + std::string(21, ' ') + " 201"));

    // The project's list now stands in the generated order.
    std::vector<UINT> ids;
    for (int i = 0; const CUICtrl* c = project.m_UIControlList.getAt(i); ++i)
        ids.push_back(c->uControlId);
    EXPECT_EQ(ids, sortedIds());
}

TEST_F(CodeSynchronizerTest, SecondRunChangesNoByte)
{
    ASSERT_TRUE(synchronizeCode(&project));
    const auto once = files();
    const ino_t headerNode = inodeOf(header), sourceNode = inodeOf(source);
    ASSERT_TRUE(synchronizeCode(&project));
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_EQ(files(), once);
    EXPECT_EQ(inodeOf(header), headerNode) << "an unchanged file is not rewritten";
    EXPECT_EQ(inodeOf(source), sourceNode);

    // A change reaches the file, and taking it back restores the bytes.
    project.m_AssignButton1Name = "Tap";
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_NE(readBytes(source), once.second);
    EXPECT_EQ(readBytes(header), once.first);
    project.m_AssignButton1Name = "B1";
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_EQ(files(), once);
}

// No generated line ends in a blank or a tab: what the IDE keeps when it
// saves the synchronised files is what was generated, so a synchronisation
// of the unchanged project after the IDE's save writes no file at all (none
// rewritten, none touched).
TEST_F(CodeSynchronizerTest, AfterTheIDEsSaveAnUnchangedProjectWritesNoFile)
{
    ASSERT_TRUE(synchronizeCode(&project));
    for (const fs::path& file : {header, source}) {
        const std::string generated = readBytes(file);
        EXPECT_EQ(savedByCodeBlocks(generated), generated) << file << ": the IDE would change what was generated";
        writeBytes(file, savedByCodeBlocks(generated));
    }
    // The IDE saved a while ago.
    for (const fs::path& file : {header, source})
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(5));
    const auto saved = folderState(folder);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_EQ(folderState(folder), saved) << "the second synchronisation wrote a file";
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(CodeSynchronizerTest, EmptyControlListStillRewritesEveryRegion)
{
    project.m_UIControlList.removeAll();
    ASSERT_TRUE(synchronizeCode(&project));
    const std::string headerText = withoutReturns(readBytes(header));
    EXPECT_NE(headerText.find("\t// **--0x07FD--**\n\n\n\t// **--0x1A7F--**\n"), std::string::npos);
    const std::string sourceText = withoutReturns(readBytes(source));
    EXPECT_NE(sourceText.find("\t// **--0xDEA7--**\n\n\tm_uX_TrackPadIndex = 0;\n"), std::string::npos);
    EXPECT_NE(sourceText.find("\t**--0x2983--**\n\n\tVariable Name                    Index\n"
                              "-----------------------------------------------\n\n\tAssignable Buttons"),
              std::string::npos);
}

TEST_F(CodeSynchronizerTest, AsksTheIDEInItsOrder)
{
    struct Case {
        bool bWindowOpen, bLaunched, bLaunchSucceeds, bResult;
        std::vector<std::string> calls;
    } cases[] = {
        {false, true, true, true,
         {"isIDEWindowOpen SyncTest", "resetCompiler", "isCompilerLaunched", "launchCompiler", "saveAll SyncTest",
          "sourcesRewritten SyncTest"}},
        {true, true, true, true,
         {"isIDEWindowOpen SyncTest", "isCompilerLaunched", "saveAll SyncTest", "sourcesRewritten SyncTest"}},
        {true, false, true, true,
         {"isIDEWindowOpen SyncTest", "isCompilerLaunched", "launchCompiler", "saveAll SyncTest",
          "sourcesRewritten SyncTest"}},
        {false, false, false, false, {"isIDEWindowOpen SyncTest", "resetCompiler", "isCompilerLaunched", "launchCompiler"}},
    };
    for (const Case& c : cases) {
        RecordingIDELink ide;
        ide.bWindowOpen = c.bWindowOpen;
        ide.bLaunched = c.bLaunched;
        ide.bLaunchSucceeds = c.bLaunchSucceeds;
        const auto before = files();
        ScopedPromptResponder prompts;
        EXPECT_EQ(synchronizeCode(&project, ide), c.bResult);
        EXPECT_EQ(ide.calls, c.calls);
        if (!c.bResult) {
            // The message names the program of the IDE in use.
            EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{
                                                "Could not create process for codeblocks - Make sure it is "
                                                "installed on this computer!"});
            EXPECT_EQ(files(), before);
        }
    }
}

TEST_F(CodeSynchronizerTest, MarkersOutOfPlaceLeaveBothFilesByteIdentical)
{
    const std::string headerTemplate = readBytes(header);
    const std::string sourceTemplate = readBytes(source);
    const std::string h = ".h", cpp = ".cpp";
    const auto message = [&](const char* error, const std::string& problem, bool bHeader) {
        return std::string(error) + "\n\n" + problem + "\nFile: " + (bHeader ? header : source).string() +
               "\n\nNothing was written: the plug-in code is not synchronized.";
    };
    const std::string twice = " occurs 2 times; it must occur exactly once (a comment that holds the marker text "
                              "counts too).";
    const std::string constructorLine = "CSyncTest::CSyncTest()";
    struct Case {
        const char* what;
        bool bInHeader;
        std::string from, to;
        std::string message;
    } cases[] = {
        {"header start missing", true, "**--0x07FD--**", "",
         message("ERROR 001 while parsing .h file", "The marker **--0x07FD--** is missing.", true)},
        {"header end missing", true, "**--0x1A7F--**", "",
         message("ERROR 001 while parsing .h file", "The marker **--0x1A7F--** is missing.", true)},
        {"header end before start", true, "// **--0x07FD--**\n\n\t// **--0x1A7F--**",
         "// **--0x1A7F--**\n\n\t// **--0x07FD--**",
         message("ERROR 001 while parsing .h file", "The marker **--0x1A7F--** stands before the marker **--0x07FD--**.",
                 true)},
        {"header end marker twice", true, "\t// **--0x1A7F--**", "\t// **--0x1A7F--**\n\t// old **--0x1A7F--**",
         message("ERROR 001 while parsing .h file", "The marker **--0x1A7F--**" + twice, true)},
        {"start marker quoted in a comment above the constructor", false, constructorLine,
         "// the controls are made below **--0xDEA7--**\n" + constructorLine,
         message("ERROR 001 while parsing .cpp file", "The marker **--0xDEA7--**" + twice, false)},
        {"end marker quoted in a comment above the constructor", false, constructorLine,
         "// up to **--0xEDA5--**\n" + constructorLine,
         message("ERROR 001 while parsing .cpp file", "The marker **--0xEDA5--**" + twice, false)},
        {"creation start missing", false, "**--0xDEA7--**", "",
         message("ERROR 001 while parsing .cpp file", "The marker **--0xDEA7--** is missing.", false)},
        {"creation end before start", false, "// **--0xDEA7--**\n\n\t// **--0xEDA5--**",
         "// **--0xEDA5--**\n\n\t// **--0xDEA7--**",
         message("ERROR 001 while parsing .cpp file",
                 "The marker **--0xEDA5--** stands before the marker **--0xDEA7--**.", false)},
        {"table start missing", false, "**--0x2983--**", "",
         message("ERROR 002 while parsing .cpp file", "The marker **--0x2983--** is missing.", false)},
        {"table end missing", false, "**--0xFFDD--**", "",
         message("ERROR 002 while parsing .cpp file", "The marker **--0xFFDD--** is missing.", false)},
        {"table end twice", false, "\t**--0xFFDD--**", "\t**--0xFFDD--**\n\t**--0xFFDD--**",
         message("ERROR 002 while parsing .cpp file", "The marker **--0xFFDD--**" + twice, false)},
        {"table end before start", false, "**--0x2983--**\n\n\t**--0xFFDD--**", "**--0xFFDD--**\n\n\t**--0x2983--**",
         message("ERROR 002 while parsing .cpp file",
                 "The marker **--0xFFDD--** stands before the marker **--0x2983--**.", false)},
        {"table inside the creation region", false, "\t// **--0xEDA5--**\n",
         "\t// **--0x2983--**\n\t// **--0xFFDD--**\n\t// **--0xEDA5--**\n",
         message("ERROR 002 while parsing .cpp file",
                 "The marker **--0x2983--** stands between the markers **--0xDEA7--** and **--0xEDA5--**.", false)},
    };
    for (Case& c : cases) {
        std::string original = c.bInHeader ? headerTemplate : sourceTemplate;
        ASSERT_NE(original.find(c.from), std::string::npos) << c.what;
        if (std::string(c.what) == "table inside the creation region") {
            // The table's own markers leave their place for the creation region.
            original = replaced(replaced(original, "**--0x2983--**", "(table)"), "**--0xFFDD--**", "(end)");
        }
        writeBytes(header, c.bInHeader ? replaced(original, c.from, c.to) : headerTemplate);
        writeBytes(source, c.bInHeader ? sourceTemplate : replaced(original, c.from, c.to));
        const auto before = files();
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project)) << c.what;
        EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(files(), before) << c.what;
    }
}

TEST_F(CodeSynchronizerTest, AProjectTextHoldingAMarkerNeverRepeatsItInTheFiles)
{
    // The generated texts spell a marker's "**" otherwise, so the markers
    // stay unique and the next synchronisation works as well.
    project.m_AssignButton1Name = "**--0xFFDD--**";
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project));
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_EQ(countOf(readBytes(source), "**--0xFFDD--**"), 1);
}

TEST_F(CodeSynchronizerTest, RewrittenFilesKeepTheirLineEnds)
{
    const std::string headerTemplate = withoutReturns(readBytes(header));
    const std::string sourceTemplate = withoutReturns(readBytes(source));
    for (const bool bCarriageReturns : {false, true}) {
        // The files as a user's editor saved them: bare line feeds, or CR LF.
        const auto form = [&](const std::string& text) { return bCarriageReturns ? dosText(text) : text; };
        writeBytes(header, form(headerTemplate));
        writeBytes(source, form(sourceTemplate));
        ASSERT_TRUE(synchronizeCode(&project));
        const auto [headerText, sourceText] = files();
        EXPECT_EQ(headerText, form(withoutReturns(headerText))) << bCarriageReturns;
        EXPECT_EQ(sourceText, form(withoutReturns(sourceText))) << bCarriageReturns;
        EXPECT_NE(headerText.find(form("\tfloat m_fGain;\n")), std::string::npos);
        EXPECT_NE(sourceText.find(form("\tm_fGain = 0.500000;\n")), std::string::npos);
    }
}

// The end of each line of the bytes ("\r\n", "\n", or "" for a last line
// without one).
std::vector<std::string> lineEndsOf(const std::string& bytes)
{
    std::vector<std::string> ends;
    for (size_t start = 0; start < bytes.size();) {
        const size_t feed = bytes.find('\n', start);
        if (feed == std::string::npos) {
            ends.emplace_back();
            break;
        }
        ends.push_back(feed > start && bytes[feed - 1] == '\r' ? "\r\n" : "\n");
        start = feed + 1;
    }
    return ends;
}

// A plug-in project's header and source as the user's files hold them: CR LF
// as New Project writes them, or the bare line feeds of a user's editor; and
// each also with only its first line ended the other way (an editor set to
// that end puts it after a line the user adds a line below). Two rewrites
// that each add controls: every line but the first ends as most of the
// file's lines did, the lines the program inserted too; the first keeps its
// own end.
TEST_F(CodeSynchronizerTest, InsertedLinesTakeTheLineEndOfMostOfTheFile)
{
    const std::string headerTemplate = withoutReturns(readBytes(header));
    const std::string sourceTemplate = withoutReturns(readBytes(source));
    const CUIControlList every = project.m_UIControlList;
    struct Case {
        const char* what;
        const char* firstEnd;
        const char* end;
    } cases[] = {
        {"CR LF", "\r\n", "\r\n"},
        {"CR LF, the first line LF", "\n", "\r\n"},
        {"LF", "\n", "\n"},
        {"LF, the first line CR LF", "\r\n", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto form = [&](const std::string& text) {
            const std::string rest = c.end == std::string("\n") ? text : dosText(text);
            const size_t feed = text.find('\n');
            return text.substr(0, feed) + c.firstEnd + rest.substr(rest.find('\n') + 1);
        };
        writeBytes(header, form(headerTemplate));
        writeBytes(source, form(sourceTemplate));
        project.m_UIControlList = CUIControlList();
        // The first rewrite adds the first half of the controls, the second the rest.
        const int half = every.count() / 2;
        for (const int upTo : {half, every.count()}) {
            for (int i = project.m_UIControlList.count(); i < upTo; ++i)
                project.m_UIControlList.append(*every.getAt(i));
            const auto before = files();
            ScopedPromptResponder prompts;
            ASSERT_TRUE(synchronizeCode(&project));
            EXPECT_TRUE(prompts.prompts().empty());
            const auto [headerText, sourceText] = files();
            EXPECT_GT(lineEndsOf(headerText).size(), lineEndsOf(before.first).size()) << "lines were inserted";
            EXPECT_GT(lineEndsOf(sourceText).size(), lineEndsOf(before.second).size()) << "lines were inserted";
            for (const std::string* pText : {&headerText, &sourceText}) {
                const std::vector<std::string> ends = lineEndsOf(*pText);
                ASSERT_FALSE(ends.empty());
                EXPECT_EQ(ends.front(), c.firstEnd);
                const std::vector<std::string> rest(ends.begin() + 1, ends.end());
                EXPECT_EQ(std::count(rest.begin(), rest.end(), std::string(c.end)),
                          static_cast<std::ptrdiff_t>(rest.size()))
                    << "after " << project.m_UIControlList.count() << " controls";
            }
        }
        EXPECT_NE(files().first.find(std::string("\tfloat m_fGain;") + c.end), std::string::npos);
    }
}

// The file's bytes outside its regions: everything through each start
// marker, between the regions, and from the last end marker on.
std::vector<std::string> outsideRegions(const std::string& bytes,
                                        const std::vector<std::pair<const char*, const char*>>& regions)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (const auto& [start, end] : regions) {
        const size_t startAt = bytes.find(start, from);
        const size_t endAt = bytes.find(end, from);
        if (startAt == std::string::npos || endAt == std::string::npos)
            return {};
        parts.push_back(bytes.substr(from, startAt + std::string(start).size() - from));
        from = endAt;
    }
    parts.push_back(bytes.substr(from));
    return parts;
}

// The text with each line ended as the pattern says, line by line in turn
// (the last line without an end when bLastEnd is false).
std::string withLineEnds(const std::string& text, const std::vector<std::string>& ends, bool bLastEnd = true)
{
    std::string out;
    size_t line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (bLastEnd || i + 1 < text.size())
            out += ends[line++ % ends.size()];
    }
    return out;
}

TEST_F(CodeSynchronizerTest, EveryByteOutsideTheRegionsIsKeptWhateverItsLineEnds)
{
    const std::string headerTemplate = withoutReturns(readBytes(header));
    const std::string sourceTemplate = withoutReturns(readBytes(source));
    const std::vector<std::pair<const char*, const char*>> headerRegions = {
        {kDeclarationsStartMarker, kDeclarationsEndMarker}};
    const std::vector<std::pair<const char*, const char*>> sourceRegions = {
        {kControlCreationStartMarker, kControlCreationEndMarker}, {kIndexTableStartMarker, kIndexTableEndMarker}};
    struct Case {
        const char* what;
        std::vector<std::string> ends;
        bool bLastEnd;
        // What the new lines end in: what most lines end in (a CR before
        // CR LF does not count), the first line's end between as many.
        const char* generatedEnd;
    } cases[] = {
        {"LF", {"\n"}, true, "\n"},
        {"CR LF", {"\r\n"}, true, "\r\n"},
        {"CR CR LF", {"\r\r\n"}, true, "\r\n"},
        {"CR LF and LF in turn", {"\r\n", "\n"}, true, "\r\n"},
        {"LF and CR LF in turn", {"\n", "\r\n"}, true, "\n"},
        {"LF, CR LF and CR CR LF", {"\n", "\r\n", "\r\r\n", "\r\n"}, true, "\r\n"},
        {"mixed, no last line end", {"\r\n", "\n", "\r\r\n"}, false, "\r\n"},
    };
    for (const Case& c : cases) {
        // Text of the user's after the end markers, on their lines; before
        // the header's end marker, text that belongs to its region.
        const std::string headerBefore = withLineEnds(
            replaced(headerTemplate, "\t// **--0x1A7F--**", "\t//x **--0x1A7F--** mine\r"), c.ends, c.bLastEnd);
        const std::string sourceBefore =
            withLineEnds(replaced(sourceTemplate, "**--0xEDA5--**", "**--0xEDA5--**\r"), c.ends, c.bLastEnd);
        writeBytes(header, headerBefore);
        writeBytes(source, sourceBefore);
        ScopedPromptResponder prompts;
        ASSERT_TRUE(synchronizeCode(&project)) << c.what;
        EXPECT_TRUE(prompts.prompts().empty()) << c.what;

        const auto [headerAfter, sourceAfter] = files();
        ASSERT_NE(headerAfter, headerBefore) << c.what << ": the regions were filled in";
        EXPECT_EQ(outsideRegions(headerAfter, headerRegions), outsideRegions(headerBefore, headerRegions)) << c.what;
        EXPECT_EQ(outsideRegions(sourceAfter, sourceRegions), outsideRegions(sourceBefore, sourceRegions)) << c.what;
        EXPECT_NE(headerAfter.find("\n\tfloat m_fGain;" + std::string(c.generatedEnd) + "\tfloat m_fGainMeter;"),
                  std::string::npos)
            << c.what << ": the generated lines end as most of the file's lines";
        EXPECT_NE(sourceAfter.find("\n\tm_fGain = 0.500000;" + std::string(c.generatedEnd) + "\t"), std::string::npos)
            << c.what;

        // Once more without a change: not a byte, and no file, is written.
        const ino_t headerNode = inodeOf(header), sourceNode = inodeOf(source);
        ASSERT_TRUE(synchronizeCode(&project)) << c.what;
        EXPECT_EQ(files(), std::make_pair(headerAfter, sourceAfter)) << c.what;
        EXPECT_EQ(inodeOf(header), headerNode) << c.what;
        EXPECT_EQ(inodeOf(source), sourceNode) << c.what;
    }
}

// A source whose regions stand close together, the user's few lines between
// them ("}", an empty line, "}"; one of them ends in CR LF in a file of LF
// lines), and a line in the old index table that the control-creation region
// will hold too: the user's lines keep their bytes, however alike the
// regions' old and new lines are.
TEST_F(CodeSynchronizerTest, TheUsersLinesBetweenCloseRegionsKeepTheirBytes)
{
    const std::string sourceBefore = "#include \"SyncTest.h\"\n\nCSyncTest::CSyncTest()\n{\n\t// **--0xDEA7--**\n"
                                     "// **--0xEDA5--** mine\r\n}\r\n\n}\n\n/*\t**--0x2983--** the old table\n"
                                     "\tdelete ui0;\n\t**--0xFFDD--**\n*/\n";
    writeBytes(source, sourceBefore);
    ASSERT_TRUE(synchronizeCode(&project));
    const std::string sourceAfter = readBytes(source);
    ASSERT_EQ(countOf(sourceAfter, "\tdelete ui0;\n"), 1);
    ASSERT_LT(sourceAfter.find("\tdelete ui0;\n"), sourceAfter.find(kControlCreationEndMarker))
        << "the line stands in the new control creation, no longer in the table";
    const std::vector<std::pair<const char*, const char*>> regions = {
        {kControlCreationStartMarker, kControlCreationEndMarker}, {kIndexTableStartMarker, kIndexTableEndMarker}};
    EXPECT_EQ(outsideRegions(sourceAfter, regions), outsideRegions(sourceBefore, regions));
    EXPECT_NE(sourceAfter.find("\t// **--0xEDA5--** mine\r\n}\r\n\n}\n\n"), std::string::npos)
        << "the end marker's line and the user's lines end as they did";
}

TEST_F(CodeSynchronizerTest, FilesThatCannotBeReadStopItWithNothingWritten)
{
    const std::string headerPath = header.string();
    // A source that cannot be read is named as itself.
    const std::string sourceMessage = "Error: 009 " + (folder / "SyncTest.cpp").string() +
                                      " is empty, most likely because the compiler is not ready or busy. Please make "
                                      "sure the compiler is not busy and try again.";
    const std::string headerMessage = "Critical error: 009 - alert JonV; sFileString.IsEmpty() " + headerPath;
    int nPauses = 0;
    ScopedTextFileRetryPause pause([&](int) { ++nPauses; });
    const std::string headerTemplate = readBytes(header);
    const std::string sourceTemplate = readBytes(source);

    enum Damage { missing, empty, unreadable };
    struct Case {
        const char* what;
        bool bHeader;
        Damage damage;
        std::string message;
        int nPauses;
    } cases[] = {
        {"header missing", true, missing, headerMessage, 0},
        {"header empty", true, empty, headerMessage, 0},
        {"header held", true, unreadable, headerMessage, 20},
        {"source missing", false, missing, sourceMessage, 0},
        {"source empty", false, empty, sourceMessage, 0},
        {"source held", false, unreadable, sourceMessage, 20},
    };
    for (const Case& c : cases) {
        fs::remove_all(header);
        fs::remove_all(source);
        writeBytes(header, headerTemplate);
        writeBytes(source, sourceTemplate);
        const fs::path damaged = c.bHeader ? header : source;
        fs::remove(damaged);
        if (c.damage == empty)
            writeBytes(damaged, "");
        if (c.damage == unreadable)
            fs::create_directories(damaged);
        const fs::path other = c.bHeader ? source : header;
        const std::string otherBefore = readBytes(other);

        nPauses = 0;
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project)) << c.what;
        EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(nPauses, c.nPauses) << c.what;
        EXPECT_EQ(readBytes(other), otherBefore) << c.what << ": nothing is written";
        EXPECT_EQ(fs::exists(damaged), c.damage != missing) << c.what << ": no file is created";
        if (c.damage == empty) {
            EXPECT_EQ(fs::file_size(damaged), 0u);
        }
    }
}

// An IDE that saves the source once more between the read and the write:
// the header is written, the source is read anew as the IDE left it.
class SourceChangedBeforeItsWrite : public CNoIDELink {
public:
    explicit SourceChangedBeforeItsWrite(std::function<void()> change) : m_change(std::move(change)) {}
    void beforeRewrite(const CString&) override
    {
        if (m_change)
            std::exchange(m_change, nullptr)();
    }

private:
    std::function<void()> m_change;
};

TEST_F(CodeSynchronizerTest, AStopAfterTheHeaderWasWrittenSaysSo)
{
    const std::string sourcePath = source.string();
    const std::string written =
        "\n\nThe plug-in code is not fully synchronized. Written: " + header.string() + ".";
    struct Case {
        const char* what;
        std::string sourceLeft;  // what the IDE leaves in the source
        std::string message;     // the stop's own text
    } cases[] = {
        {"empty", "",
         "Error: 009 " + sourcePath +
             " is empty, most likely because the compiler is not ready or busy. Please make sure the compiler is "
             "not busy and try again."},
        {"without markers", "int main() {}\n",
         "ERROR 001 while parsing .cpp file\n\nThe marker **--0xDEA7--** is missing.\nFile: " + sourcePath},
    };
    const std::string headerTemplate = readBytes(header);
    const std::string sourceTemplate = readBytes(source);
    for (const Case& c : cases) {
        writeBytes(header, headerTemplate);
        writeBytes(source, sourceTemplate);
        SourceChangedBeforeItsWrite ide([&] { writeBytes(source, c.sourceLeft); });
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project, ide)) << c.what;
        EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{c.message + written}) << c.what;
        EXPECT_NE(readBytes(header).find("\tfloat m_fGain;"), std::string::npos) << c.what << ": the header is new";
        EXPECT_EQ(readBytes(source), c.sourceLeft) << c.what;
    }
}

TEST_F(CodeSynchronizerTest, FailedWriteIsReported)
{
    const std::string longName(250, 'H');
    fs::rename(header, folder / (longName + ".h"));
    project.m_sHeaderFile = (longName + ".h").c_str();
    const auto before = std::make_pair(readBytes(folder / (longName + ".h")), readBytes(source));
    ScopedPromptResponder prompts;
    EXPECT_FALSE(synchronizeCode(&project));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    const std::string message = prompts.prompts()[0].text.str();
    EXPECT_EQ(message.rfind("Could not write the file " + (folder / (longName + ".h")).string(), 0), 0u) << message;
    EXPECT_EQ(std::make_pair(readBytes(folder / (longName + ".h")), readBytes(source)), before);
}

TEST_F(CodeSynchronizerTest, NamesThatAreNoIdentifiersStopIt)
{
    const auto setVariable = [](const std::string& name) {
        return [name](CUICtrl& c) { setText(c.cVariableName, c.m_cVariableNameText, name); };
    };
    struct Case {
        const char* what;
        UINT uId;
        std::function<void(CUICtrl&)> change;
        const char* message;  // empty: accepted
    } cases[] = {
        {"blank in a variable", kGainId, setVariable("m_f Gain"),
         "The variable name \"m_f Gain\" of the control \"Gain\" is not a valid C++ name."},
        {"code in a variable", kTapsId, setVariable("x; system(\"sh\"); int y"),
         "The variable name \"x; system(\"sh\"); int y\" of the control \"Taps\" is not a valid C++ name."},
        {"keyword", kCountId, setVariable("delete"),
         "The variable name \"delete\" of the control \"Count\" is not a valid C++ name."},
        {"empty variable", kThresholdId, setVariable(""),
         "The variable name \"\" of the control \"Threshold\" is not a valid C++ name."},
        {"meter variable", kGainId, [](CUICtrl& c) { setMeter(c, "m_fGain Meter"); },
         "The meter variable name \"m_fGain Meter\" of the control \"Gain\" is not a valid C++ name."},
        {"meter's own variable", kOutMeterId, [](CUICtrl& c) { setMeter(c, "*/"); },
         "The meter variable name \"*/\" of the control \"Out\" is not a valid C++ name."},
        {"enumeration", kModeId, [](CUICtrl& c) { setEnumeration(c, "A};int x;enum{B"); },
         "The enumeration list \"A};int x;enum{B\" of the control \"Mode\" is not a list of valid C++ names "
         "separated by commas."},
        {"hidden record: its names are only texts", kHiddenId, setVariable("any \"text\""), ""},
        {"a meter's variable is only a text", kOutMeterId, setVariable("any text"), ""},
        {"a list that no UINT declares is only a text", kGainId, [](CUICtrl& c) { setEnumeration(c, "a b"); }, ""},
    };
    const std::string tail =
        "\n\nThe plug-in code was not synchronized. A name in the code must start with a letter or an underscore, "
        "hold only letters, digits and underscores, and not be a C++ keyword.";
    for (const Case& c : cases) {
        CDSPProject changed;
        makePlugInFolder(changed, folder, "SyncTest");
        changed.copyControlsFrom(project.m_UIControlList);
        c.change(*changed.getControlById(static_cast<int>(c.uId)));
        const auto before = files();
        ScopedPromptResponder prompts;
        const bool bAccepted = std::string(c.message).empty();
        EXPECT_EQ(synchronizeCode(&changed), bAccepted) << c.what;
        if (bAccepted) {
            EXPECT_TRUE(prompts.prompts().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{c.message + tail}) << c.what;
        EXPECT_EQ(files(), before) << c.what;
    }
}

TEST_F(CodeSynchronizerTest, FileNamesMustStayInTheProjectFolder)
{
    for (const char* name : {"../Other.h", "sub/SyncTest.h", "..", ""}) {
        project.m_sHeaderFile = name;
        RecordingIDELink ide;
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project, ide)) << name;
        EXPECT_EQ(promptTexts(prompts),
                  std::vector<std::string>{std::string("The plug-in file name \"") + name +
                                           "\" is not a plain file name in the project folder.\n\nThe plug-in code "
                                           "was not synchronized."});
        EXPECT_TRUE(ide.calls.empty()) << "nothing is asked of the IDE";
    }
}

TEST_F(CodeSynchronizerTest, LongFolderPathsAreNoProblem)
{
    fs::path deep = folder;
    for (int i = 0; i < 6; ++i)
        deep /= std::string(60, static_cast<char>('a' + i));
    ASSERT_GT(deep.string().size(), 360u);
    CDSPProject deepProject;
    makePlugInFolder(deepProject, deep, "Deep");
    deepProject.copyControlsFrom(project.m_UIControlList);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&deepProject));
    EXPECT_NE(withoutReturns(readBytes(deep / "Deep.h")).find(kDeclarations), std::string::npos);
}

TEST_F(CodeSynchronizerTest, NoProjectNoWork)
{
    RecordingIDELink ide;
    ScopedPromptResponder prompts;
    EXPECT_FALSE(synchronizeCode(nullptr, ide));
    EXPECT_TRUE(ide.calls.empty());
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(CodeSynchronizerTest, TextsCannotBreakOutOfTheirLiteralsOrComments)
{
    CUICtrl* pGain = project.getControlById(kGainId);
    setText(pGain->cControlName, pGain->m_cControlNameText, "Gain\"; system(\"rm -rf ~\"); //");
    setUnits(*pGain, "C:\\dir\\");
    setEnumeration(*pGain, "one\ntwo\r\n**--0xEDA5--**");
    project.m_AssignButton2Name = "*/ int evil; /*";
    project.setTextLabel(3, "a\\");
    writeProjectPresets(project, "Warm \"Tube\"\\", "line\nbreak */");

    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project));
    const std::string text = withoutReturns(readBytes(source));
    const std::vector<std::string> lines = linesOf(text);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("\tui1->cControlName = \"Gain\\\"; system(\\\"rm -rf ~\\\"); //\";"));
    EXPECT_TRUE(has("\tui1->cControlUnits = \"C:\\\\dir\\\\\";"));
    EXPECT_TRUE(has("\tui1->cEnumeratedList = \"one\\ntwo\\r\\n*\\052--0xEDA5--*\\052\";"));
    EXPECT_TRUE(has("\tm_AssignButton2Name = \"*/ int evil; /*\";"));
    EXPECT_TRUE(has("\t* / int evil; / *                 51"));
    EXPECT_TRUE(has("\tm_PresetNames[0] = \"Warm \\\"Tube\\\"\\\\\";"));
    // A preset name is its file's first line: the rest of it is no name.
    EXPECT_TRUE(has("\tm_PresetNames[1] = \"line\";"));
    EXPECT_NE(text.find("m_TextLabels[3] = \"a\\\\\"; "), std::string::npos);
    // Each marker still occurs once, so the next run finds the same regions.
    for (const char* marker : {"**--0xDEA7--**", "**--0xEDA5--**", "**--0x2983--**", "**--0xFFDD--**"}) {
        const size_t first = text.find(marker);
        ASSERT_NE(first, std::string::npos) << marker;
        EXPECT_EQ(text.find(marker, first + 1), std::string::npos) << marker;
    }
    const std::string once = readBytes(source);
    ASSERT_TRUE(synchronizeCode(&project));
    EXPECT_EQ(readBytes(source), once);
}
