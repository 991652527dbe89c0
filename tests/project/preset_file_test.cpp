// Preset files: the lines the writer gives, a file read back into a plug-in
// (its types, its order of notifications, what an early end leaves), the
// single-item readers, failures with their messages, and the C locale.
#include "project/preset_file.h"

#include "platform/prompt.h"
#include "preset_test_plugin.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using preset_test::CBarePlugIn;
using preset_test::CPresetTestPlugIn;

std::string fileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Program values that tell step and value apart: step s, value v is s + v/10.
void fillProgram(CPlugIn& plugIn)
{
    for (int s = 0; s < 16; ++s)
        for (int v = 0; v < 7; ++v)
            plugIn.m_pVectorJSProgram[JS_PROG_INDEX(s, v)] = static_cast<float>(s) + static_cast<float>(v) / 10.0f;
}

void setSample(CPresetTestPlugIn& p)
{
    p.m_nSteps = -4;
    p.m_fCutoff = 0.5f;
    p.m_dGain = 1234.5678901;
    p.m_uMode = 3000000000u;
    p.m_uX_TrackPadIndex = 7;
    p.m_uY_TrackPadIndex = 0xFFFFFFFFu;
    fillProgram(p);
    p.m_fUser[0] = 1.5f;
    p.m_fUser[1] = -0.25f;
    p.m_fUser[2] = 100.0f;
}

// The file of the sample plug-in, line by line.
std::string sampleText(const std::string& name)
{
    std::string text = name + "\n5\n3:-4\n7:0.500000\n9:1234.567890\n12:3000000000\n20:0\n7\n-1\n16\n";
    for (int s = 0; s < 16; ++s)
        for (int v = 0; v < 7; ++v) {
            char value[32];
            std::snprintf(value, sizeof value, "%.6f", static_cast<double>(static_cast<float>(s) + static_cast<float>(v) / 10.0f));
            text += std::string(value) + "\n";
        }
    return text + "0:1.500000\n1:-0.250000\n2:100.000000\n";
}

TEST(PresetFile, WritesTheLinesOfTheFormat)
{
    CPresetTestPlugIn p;
    setSample(p);
    ASSERT_TRUE(writePresetFile(&p, "Warm Pad", "1.spf"));
    const std::string text = fileText("1.spf");
    EXPECT_EQ(text, sampleText("Warm Pad"));
    EXPECT_EQ(linesOf(text).size(), 1u + 1 + 5 + 2 + 1 + 112 + 3);
    EXPECT_EQ(text.find('\r'), std::string::npos) << "line feeds only";
    EXPECT_TRUE(p.m_changes.empty()) << "writing tells the plug-in nothing";
}

TEST(PresetFile, APlugInWithoutControlsGives117Lines)
{
    CBarePlugIn p;
    ASSERT_TRUE(writePresetFile(&p, "Empty", "0.spf"));
    const std::vector<std::string> lines = linesOf(fileText("0.spf"));
    ASSERT_EQ(lines.size(), 117u);
    EXPECT_EQ(lines[0], "Empty");
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[2], "-1") << "no control on the track pad's X axis";
    EXPECT_EQ(lines[3], "-1");
    EXPECT_EQ(lines[4], "16");
    for (size_t i = 5; i < 117; ++i)
        EXPECT_EQ(lines[i], "0.000000") << i;
}

TEST(PresetFile, AFileReadBackGivesEveryValueAndItsName)
{
    CPresetTestPlugIn written;
    setSample(written);
    ASSERT_TRUE(writePresetFile(&written, "Warm Pad", "1.spf"));

    CPresetTestPlugIn p;
    const std::optional<CString> name = readPresetFile(&p, "1.spf");
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "Warm Pad");
    EXPECT_EQ(p.m_nSteps, -4);
    EXPECT_EQ(p.m_fCutoff, 0.5f);
    EXPECT_EQ(p.m_dGain, 1234.56789);
    EXPECT_EQ(p.m_uMode, 3000000000u);
    EXPECT_EQ(p.m_uX_TrackPadIndex, 7u);
    EXPECT_EQ(p.m_uY_TrackPadIndex, 0xFFFFFFFFu);
    EXPECT_EQ(std::memcmp(p.m_pVectorJSProgram, written.m_pVectorJSProgram, 112 * sizeof(float)), 0);
    EXPECT_EQ(p.m_fUser[0], 1.5f);
    EXPECT_EQ(p.m_fUser[1], -0.25f);
    EXPECT_EQ(p.m_fUser[2], 100.0f);
    // Each control (data type 4 too), then -1 after the controls, the program and the user variables.
    EXPECT_EQ(p.m_changes, (std::vector<int>{3, 7, 9, 12, 20, -1, -1, -1}));
    EXPECT_EQ(p.m_setUserVariables, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(p.m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u) << "the GUI is asked to update";
}

TEST(PresetFile, ValuesAreConvertedToTheVariablesTypes)
{
    struct Case {
        const char* line;
        int steps;
        float cutoff;
        double gain;
        UINT mode;
    };
    const Case cases[] = {
        {"12:3.9", 0, 0, 0, 3},          {"3:-2.7", -2, 0, 0, 0},           {"12:-1", 0, 0, 0, 0xFFFFFFFFu},
        {"12:4294967298.5", 0, 0, 0, 2}, {"3:1e20", INT_MAX, 0, 0, 0},     {"3:-1e20", INT_MIN, 0, 0, 0},
        {"7:0.1", 0, 0.1f, 0, 0},        {"9:0.1", 0, 0, 0.1, 0},          {"3:nan", 0, 0, 0, 0},
        {"20:5", 0, 0, 0, 0},            {"99:5", 0, 0, 0, 0},             {"nonsense", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        writeFile("c.spf", std::string("n\n1\n") + c.line + "\n-1\n-1\n0\n0:0\n1:0\n2:0\n");
        CPresetTestPlugIn p;
        ASSERT_TRUE(readPresetFile(&p, "c.spf").has_value()) << c.line;
        EXPECT_EQ(p.m_nSteps, c.steps) << c.line;
        EXPECT_EQ(p.m_fCutoff, c.cutoff) << c.line;
        EXPECT_EQ(p.m_dGain, c.gain) << c.line;
        EXPECT_EQ(p.m_uMode, c.mode) << c.line;
    }
}

TEST(PresetFile, AnUnknownIdIsSkippedAndTheLinesAfterItApply)
{
    writeFile("u.spf", "n\n3\n3:5\n77:1\n7:2.5\n-1\n-1\n0\n0:1\n1:2\n2:3\n");
    CPresetTestPlugIn p;
    ASSERT_TRUE(readPresetFile(&p, "u.spf").has_value());
    EXPECT_EQ(p.m_nSteps, 5);
    EXPECT_EQ(p.m_fCutoff, 2.5f);
    EXPECT_EQ(p.m_changes, (std::vector<int>{3, 7, -1, -1, -1}));
    EXPECT_EQ(p.m_fUser[2], 3.0f) << "the last line, its final line feed the dropped byte";
}

TEST(PresetFile, AFileThatEndsEarlyKeepsWhatItAppliedAndGivesNoName)
{
    CPresetTestPlugIn written;
    setSample(written);
    ASSERT_TRUE(writePresetFile(&written, "Warm Pad", "full.spf"));
    const std::string full = fileText("full.spf");

    // Cut right after the control lines.
    const std::string controls = "Warm Pad\n5\n3:-4\n7:0.500000\n9:1234.567890\n12:3000000000\n20:0\n";
    ASSERT_EQ(full.compare(0, controls.size(), controls), 0);
    writeFile("cut.spf", controls);
    ScopedPromptResponder prompts;
    CPresetTestPlugIn p;
    p.m_uX_TrackPadIndex = 5;
    EXPECT_FALSE(readPresetFile(&p, "cut.spf").has_value());
    EXPECT_EQ(p.m_nSteps, -4);
    EXPECT_EQ(p.m_uMode, 3000000000u);
    EXPECT_EQ(p.m_changes, (std::vector<int>{3, 7, 9, 12, 20, -1}));
    EXPECT_EQ(p.m_uX_TrackPadIndex, 5u);
    EXPECT_EQ(p.m_pVectorJSProgram[1], 0.0f);
    EXPECT_EQ(p.m_fUser[0], 0.0f);
    EXPECT_TRUE(prompts.prompts().empty()) << "an early end shows no message";

    // Every cut before the last line gives no name; none reads past its text.
    const size_t lastLine = full.rfind('\n', full.size() - 2) + 1;
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        CPresetTestPlugIn q;
        EXPECT_EQ(applyPresetText(&q, presetTextOfBytes(full.substr(0, cut))).has_value(), cut > lastLine + 1) << cut;
    }
    // A file of zero bytes applies nothing.
    writeFile("zero.spf", "");
    CPresetTestPlugIn z;
    EXPECT_FALSE(readPresetFile(&z, "zero.spf").has_value());
    EXPECT_TRUE(z.m_changes.empty());
}

TEST(PresetFile, TheLastLineWithoutItsLineFeedLosesItsLastCharacter)
{
    writeFile("n.spf", "n\n0\n-1\n-1\n0\n0:1\n1:2\n2:0.5");
    CPresetTestPlugIn p;
    ASSERT_TRUE(readPresetFile(&p, "n.spf").has_value());
    EXPECT_EQ(p.m_fUser[1], 2.0f);
    EXPECT_EQ(p.m_fUser[2], 0.0f) << "\"2:0.\" is what is left of the last line";
}

TEST(PresetFile, ProgramStepsBeyondTheTableAndUserVariablesByTheirLinesIndex)
{
    std::string text = "n\n0\n-1\n-1\n17\n";
    for (int s = 0; s < 17; ++s)
        for (int v = 0; v < 7; ++v)
            text += std::to_string(s * 10 + v) + "\n";
    text += "2:7\n9:8\n-1:9\n";  // out-of-range indexes are not passed on
    writeFile("r.spf", text);
    CPresetTestPlugIn p;
    ASSERT_TRUE(readPresetFile(&p, "r.spf").has_value());
    EXPECT_EQ(p.m_pVectorJSProgram[JS_PROG_INDEX(15, 6)], 156.0f);
    EXPECT_EQ(p.m_pVectorJSProgram[JS_PROG_INDEX(0, 1)], 1.0f);
    EXPECT_EQ(p.m_fUser[2], 7.0f);
    EXPECT_EQ(p.m_setUserVariables, (std::vector<int>{2}));
    EXPECT_EQ(readPresetJoystickValue(16, 3, "r.spf"), 163.0) << "the single-item reader walks the file as it is";
}

TEST(PresetFile, WritingOverAPresetReplacesItWhole)
{
    CPresetTestPlugIn p;
    setSample(p);
    ASSERT_TRUE(writePresetFile(&p, "Long", "1.spf"));
    CBarePlugIn bare;
    ASSERT_TRUE(writePresetFile(&bare, "Short", "1.spf"));
    EXPECT_EQ(linesOf(fileText("1.spf")).size(), 117u);
    EXPECT_EQ(linesOf(fileText("1.spf"))[0], "Short");
    // A name is one line of the file, under the one name rule (line breaks
    // as blanks, surrounding blanks trimmed).
    ASSERT_TRUE(writePresetFile(&bare, "Two\nLines\r", "1.spf"));
    EXPECT_EQ(linesOf(fileText("1.spf"))[0], "Two Lines");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"1.spf"});
}

TEST(PresetFile, FailuresShowTheirMessages)
{
    ScopedPromptResponder prompts;
    CPresetTestPlugIn p;
    writeFile("old.spf", "old contents");
    struct Case {
        const char* path;
        std::string message;
    };
    const Case writes[] = {
        {"nofolder\\1.spf", "nofolder\\1.spf could not be opened for saving!"},
        {"/dev/full", "Error while writing preset file; WriteFile() failed."},
    };
    for (const Case& c : writes) {
        prompts.clear();
        EXPECT_FALSE(writePresetFile(&p, "x", c.path));
        ASSERT_EQ(prompts.prompts().size(), 1u) << c.path;
        EXPECT_EQ(prompts.prompts()[0].text, c.message);
        EXPECT_EQ(prompts.prompts()[0].caption, "Error");
        EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
    }
    prompts.clear();
    EXPECT_FALSE(readPresetFile(&p, "missing.spf").has_value());
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "missing.spf could not be opened for reading!");
    EXPECT_EQ(prompts.prompts()[0].caption, "Error");
    EXPECT_TRUE(p.m_changes.empty());

    // The single-item readers say nothing.
    prompts.clear();
    double value = 5.0;
    EXPECT_FALSE(readPresetName("missing.spf").has_value());
    EXPECT_EQ(readPresetControlValue(3, "missing.spf"), 0.0);
    EXPECT_EQ(readPresetJoystickValue(0, 0, "missing.spf"), 0.0);
    EXPECT_FALSE(readPresetUserVariable(0, value, "missing.spf"));
    EXPECT_EQ(value, 5.0);
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_EQ(fileText("old.spf"), "old contents");
}

TEST(PresetFile, SingleItems)
{
    CPresetTestPlugIn p;
    setSample(p);
    ASSERT_TRUE(writePresetFile(&p, "Warm Pad", "1.spf"));
    EXPECT_EQ(readPresetName("1.spf")->str(), "Warm Pad");
    EXPECT_EQ(readPresetControlValue(9, "1.spf"), 1234.56789);
    EXPECT_EQ(readPresetControlValue(12, "1.spf"), 3000000000.0);
    EXPECT_EQ(readPresetControlValue(20, "1.spf"), 0.0);
    EXPECT_EQ(readPresetControlValue(77, "1.spf"), 0.0) << "no such id";
    EXPECT_FLOAT_EQ(static_cast<float>(readPresetJoystickValue(3, 4, "1.spf")), 3.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(readPresetJoystickValue(15, 6, "1.spf")), 15.6f);
    EXPECT_EQ(readPresetJoystickValue(16, 0, "1.spf"), 0.0) << "no step 16";
    EXPECT_EQ(readPresetJoystickValue(0, 7, "1.spf"), 0.0) << "no value 7";
    EXPECT_EQ(readPresetJoystickValue(-1, 0, "1.spf"), 0.0);
    double value = 0.0;
    EXPECT_TRUE(readPresetUserVariable(1, value, "1.spf"));
    EXPECT_EQ(value, -0.25);
    EXPECT_TRUE(readPresetUserVariable(2, value, "1.spf"));
    EXPECT_EQ(value, 100.0);
    EXPECT_FALSE(readPresetUserVariable(3, value, "1.spf")) << "read to the end of the file";
    EXPECT_EQ(value, 100.0);

    writeFile("name.spf", "Just a name\n");
    EXPECT_EQ(readPresetName("name.spf")->str(), "Just a name");
    writeFile("name.spf", "Just a name");
    EXPECT_EQ(readPresetName("name.spf")->str(), "Just a nam");
    writeFile("name.spf", "");
    EXPECT_FALSE(readPresetName("name.spf").has_value());
}

TEST(PresetFile, ABareControlListTakesTheControlLinesAndTheProgram)
{
    CPresetTestPlugIn written;
    setSample(written);
    ASSERT_TRUE(writePresetFile(&written, "Warm Pad", "1.spf"));
    CPresetTestPlugIn p;
    float program[112] = {};
    const std::optional<CString> name = applyPresetToControlList(p.m_UIControlList, program, "1.spf");
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "Warm Pad");
    EXPECT_EQ(p.m_nSteps, -4);
    EXPECT_EQ(p.m_uMode, 3000000000u);
    EXPECT_EQ(std::memcmp(program, written.m_pVectorJSProgram, sizeof program), 0);
    EXPECT_EQ(p.m_uX_TrackPadIndex, 0xFFFFFFFFu) << "the track-pad lines are skipped";
    EXPECT_TRUE(p.m_changes.empty()) << "nobody is told";
    EXPECT_TRUE(p.m_setUserVariables.empty());
}

TEST(PresetFile, ACommaDecimalLocaleStillWritesAndReadsPoints)
{
    const char* had = std::setlocale(LC_ALL, nullptr);
    const std::string saved = had ? had : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test needs a locale with a decimal comma";
    CPresetTestPlugIn p;
    setSample(p);
    const bool written = writePresetFile(&p, "Warm Pad", "1.spf");
    CPresetTestPlugIn q;
    const std::optional<CString> name = readPresetFile(&q, "1.spf");
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(written);
    EXPECT_EQ(fileText("1.spf"), sampleText("Warm Pad"));
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(q.m_fCutoff, 0.5f);
    EXPECT_EQ(q.m_dGain, 1234.56789);
}

}  // namespace
