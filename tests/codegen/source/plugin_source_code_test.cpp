// The texts of the three generated regions, built from projects.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/plugin_resources_source.h"

#include "codegen_test_support.h"
#include "finishes_within.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <map>

using namespace codegen_test;

namespace {

CString declarationsOf(std::vector<CUICtrl> controls)
{
    CDSPProject project;
    for (const CUICtrl& c : controls)
        project.m_UIControlList.append(c);
    return buildDeclarationBlock(project);
}

// The project alone in a folder of its own (so that no preset file is found
// unless a test writes one).
struct ProjectInFolder {
    CDSPProject project;
    explicit ProjectInFolder(const std::string& name) { project.m_sProjectFolder = testFolder(name).c_str(); }
    void add(const CUICtrl& c) { project.m_UIControlList.append(c); }
};

// What each line of a control block sets: "ui0->uControlId = 0;" gives
// "uControlId", an array line "dPresetData[]", other lines themselves.
std::vector<std::string> rowsOf(const std::string& block)
{
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(block)) {
        const size_t arrow = line.find("->");
        if (arrow == std::string::npos) {
            rows.push_back(line);
            continue;
        }
        const size_t end = line.find_first_of(" [", arrow);
        std::string field = line.substr(arrow + 2, end - arrow - 2);
        if (line[end] == '[')
            field += "[]";
        rows.push_back(field);
    }
    return rows;
}

// The items with the ending after each, the line without a blank at its end.
std::string arrayLine(const std::string& name, const char* field, int count, const char* ending,
                      const std::function<std::string(int)>& value)
{
    std::string line = "\t";
    for (int k = 0; k < count; ++k)
        line += name + "->" + field + "[" + std::to_string(k) + "] = " + value(k) + ending;
    while (line.back() == ' ')
        line.pop_back();
    return line;
}

const std::vector<std::string> kHead = {"\tCUICtrl* ui0 = new CUICtrl;", "uControlType", "uControlId", "bLogSlider",
                                        "bExpSlider"};
const std::vector<std::string> kValues = {"fUserDisplayDataLoLimit", "fUserDisplayDataHiLimit", "uUserDataType",
                                          "fInitUserIntValue", "fInitUserFloatValue", "fInitUserDoubleValue",
                                          "fInitUserUINTValue"};
const std::vector<std::string> kPointers = {"m_pUserCookedIntData", "m_pUserCookedFloatData",
                                            "m_pUserCookedDoubleData", "m_pUserCookedUINTData"};
const std::vector<std::string> kTexts = {"cControlUnits", "cVariableName", "cEnumeratedList"};
const std::vector<std::string> kMiddle = {"dPresetData[]", "cControlName", "bOwnerControl", "bMIDIControl",
                                          "uMIDIControlCommand", "uMIDIControlName", "uMIDIControlChannel"};
const std::vector<std::string> kMeterRows = {"bUseMeter", "bUpsideDownMeter", "bLogMeter", "uDetectorMode",
                                             "uMeterColorScheme", "fMeterAttack_ms", "fMeterRelease_ms"};
const std::vector<std::string> kTail = {"nGUIRow", "nGUIColumn", "uControlTheme[]", "uFluxCapControl[]",
                                        "fFluxCapData[]", "\tm_UIControlList.append(*ui0);", "\tdelete ui0;", "",
                                        ""};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

TEST(PlugInSourceCodeTest, DeclarationsByKindAndDataType)
{
    CUICtrl gain = control(100, 0, floatData, "Gain", "m_fGain");
    setMeter(gain, "m_fGainMeter");
    CUICtrl mode = control(102, 41, UINTData, "Mode", "m_uMode");
    setEnumeration(mode, "LOW,HIGH");
    const CUICtrl count = control(105, 200, intData, "Count", "m_nCount");
    CUICtrl shape = control(104, 70, UINTData, "Shape", "m_uShape");
    setEnumeration(shape, "LOW,HIGH");
    CUICtrl other = control(104, 71, UINTData, "Other", "m_uOther");
    setEnumeration(other, "ONE,TWO");
    const CUICtrl empty = control(105, 202, UINTData, "Empty", "m_uEmpty");
    CUICtrl meter = control(103, 50, nonData, "Out", "");
    setMeter(meter, "m_fOut");
    CUICtrl sharedMeter = control(103, 52, nonData, "Shared", "");
    setMeter(sharedMeter, "m_fGainMeter");
    CUICtrl quietMeter = control(103, 51, nonData, "Quiet", "");
    quietMeter.cMeterVariableName = quietMeter.m_cMeterVariableNameText;
    CUICtrl hidden = control(100, 3, floatData, "Hidden", "m_fHidden");
    setMeter(hidden, "m_fHiddenMeter");
    hideFromCode(hidden);
    const CUICtrl untyped = control(100, 4, nonData, "None", "m_None");

    struct Case {
        const char* what;
        std::vector<CUICtrl> controls;
        const char* block;
    } cases[] = {
        {"the worked example", {gain, mode, count},
         "\tfloat m_fGain;\n\tfloat m_fGainMeter;\n\tUINT m_uMode;\n\tenum{LOW,HIGH};\n"
         "\tint m_nCount;// *** user-Variable\n"},
        {"a shared list is declared once, at its first use", {mode, shape, other},
         "\tUINT m_uMode;\n\tenum{LOW,HIGH};\n\tUINT m_uShape;\n\tUINT m_uOther;\n\tenum{ONE,TWO};\n"},
        {"a UINT user variable with an empty list", {empty}, "\tUINT m_uEmpty;// *** user-Variable\n\tenum{};\n"},
        {"meters", {meter, quietMeter}, "\tfloat m_fOut;\n"},
        // An LED meter may show the level a slider's meter shows: both
        // read one variable, which the class declares once.
        {"a shared meter variable is declared once, at its first use", {gain, sharedMeter, meter},
         "\tfloat m_fGain;\n\tfloat m_fGainMeter;\n\tfloat m_fOut;\n"},
        {"hidden from code, meter and all", {hidden}, ""},
        {"no data type", {untyped}, ""},
        {"double and the VSTGUI user variable",
         {control(101, 60, doubleData, "D", "m_dValue"), control(106, 201, floatData, "V", "m_fV")},
         "\tdouble m_dValue;\n\tfloat m_fV;// *** user-Variable\n"},
        {"nothing", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declarationsOf(c.controls), c.block) << c.what;
}

TEST(PlugInSourceCodeTest, FloatSliderBlockWholeAsTheWorkedExample)
{
    ProjectInFolder p("slider");
    CUICtrl gain = control(100, 0, floatData, "Gain", "m_fGain");
    setUnits(gain, "dB");
    gain.fUserDisplayDataHiLimit = 1.0f;
    gain.fInitUserFloatValue = 0.5f;
    p.add(gain);

    const std::string n = "ui0";
    std::vector<std::string> expected = {
        "\tm_fGain = 0.500000;",
        "\tCUICtrl* ui0 = new CUICtrl;",
        "\tui0->uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;",
        "\tui0->uControlId = 0;",
        "\tui0->bLogSlider = false;",
        "\tui0->bExpSlider = false;",
        "\tui0->fUserDisplayDataLoLimit = 0.000000;",
        "\tui0->fUserDisplayDataHiLimit = 1.000000;",
        "\tui0->uUserDataType = floatData;",
        "\tui0->fInitUserIntValue = 0;",
        "\tui0->fInitUserFloatValue = 0.500000;",
        "\tui0->fInitUserDoubleValue = 0;",
        "\tui0->fInitUserUINTValue = 0;",
        "\tui0->m_pUserCookedIntData = NULL;",
        "\tui0->m_pUserCookedFloatData = &m_fGain;",
        "\tui0->m_pUserCookedDoubleData = NULL;",
        "\tui0->m_pUserCookedUINTData = NULL;",
        "\tui0->cControlUnits = \"dB\";",
        "\tui0->cVariableName = \"m_fGain\";",
        "\tui0->cEnumeratedList = \"\";",
        arrayLine(n, "dPresetData", 16, ";", [](int) { return std::string("0.000000"); }),
        "\tui0->cControlName = \"Gain\";",
        "\tui0->bOwnerControl = false;",
        "\tui0->bMIDIControl = false;",
        "\tui0->uMIDIControlCommand = 176;",
        "\tui0->uMIDIControlName = 3;",
        "\tui0->uMIDIControlChannel = 0;",
        "\tui0->nGUIRow = -1;",
        "\tui0->nGUIColumn = -1;",
        arrayLine(n, "uControlTheme", 32, "; ", [](int) { return std::string("0"); }),
        arrayLine(n, "uFluxCapControl", 64, "; ", [](int) { return std::string("0"); }),
        arrayLine(n, "fFluxCapData", 64, "; ", [](int) { return std::string("0.000000"); }),
        "\tm_UIControlList.append(*ui0);",
        "\tdelete ui0;",
        "",
        "",
    };
    const std::string block = buildControlBlocks(p.project).str();
    EXPECT_EQ(linesOf(block), expected);
    EXPECT_EQ(block.back(), '\n');
}

TEST(PlugInSourceCodeTest, RowsOfEveryControlKind)
{
    CUICtrl meter = control(103, 50, nonData, "Out", "");
    setMeter(meter, "m_fOut");
    CUICtrl meterWithoutVariable = control(103, 51, nonData, "Quiet", "");
    CUICtrl sliderWithMeter = control(100, 1, floatData, "Level", "m_fLevel");
    setMeter(sliderWithMeter, "m_fLevelMeter");
    CUICtrl hidden = control(100, 3, floatData, "Hidden", "m_fHidden");
    hideFromCode(hidden);
    setMeter(hidden, "m_fHiddenMeter");

    struct Case {
        const char* what;
        CUICtrl ctrl;
        std::vector<std::string> rows;
    } cases[] = {
        {"slider with a meter variable", sliderWithMeter,
         join({{"\tm_fLevel = 0.000000;", "\tm_fLevelMeter = 0.0;"}, kHead, kValues, kPointers, kTexts, kMiddle,
               kTail})},
        {"direct data entry", control(101, 60, doubleData, "Entry", "m_dEntry"),
         join({{"\tm_dEntry = 0.000000;"}, kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
        {"radio switch", control(102, 41, UINTData, "Mode", "m_uMode"),
         join({{"\tm_uMode = 0;"}, kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
        {"meter", meter,
         join({{"\tm_fOut = 0.0;"}, kHead, kMiddle, kMeterRows, {"cMeterVariableName", "m_pCurrentMeterValue"},
               kTail})},
        {"meter without a variable", meterWithoutVariable, join({kHead, kMiddle, kMeterRows, kTail})},
        {"combo", control(104, 70, UINTData, "Shape", "m_uShape"),
         join({{"\tm_uShape = 0;"}, kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
        {"user variable", control(105, 200, intData, "Count", "m_nCount"),
         join({{"\tm_nCount = 0;"}, kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
        {"VSTGUI user variable", control(106, 201, floatData, "V", "m_fV"),
         join({{"\tm_fV = 0.000000;"}, kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
        {"hidden from code", hidden, join({kHead, kValues, kTexts, kMiddle, kTail})},
        {"no data type", control(100, 4, nonData, "None", "m_fNone"),
         join({kHead, kValues, kPointers, kTexts, kMiddle, kTail})},
    };
    for (const Case& c : cases) {
        ProjectInFolder p("rows");
        p.add(c.ctrl);
        EXPECT_EQ(rowsOf(buildControlBlocks(p.project).str()), c.rows) << c.what;
    }
}

TEST(PlugInSourceCodeTest, ValuesWrittenForEachKind)
{
    CUICtrl meter = control(103, 50, nonData, "Out", "");
    setMeter(meter, "m_fOut");
    meter.fMeterAttack_ms = 10.5f;
    CUICtrl taps = control(100, 1, intData, "Taps", "m_nTaps");
    taps.fInitUserIntValue = -2.7f;
    CUICtrl mode = control(102, 41, UINTData, "Mode", "m_uMode");
    mode.fInitUserUINTValue = 3.9f;
    CUICtrl negative = control(104, 70, UINTData, "Neg", "m_uNeg");
    negative.fInitUserUINTValue = -5.0f;
    CUICtrl huge = control(100, 2, intData, "Huge", "m_nHuge");
    huge.fInitUserIntValue = 1e20f;
    CUICtrl rate = control(100, 5, doubleData, "Rate", "m_dRate");
    rate.fInitUserDoubleValue = 2.25f;
    CUICtrl none = control(100, 6, nonData, "None", "m_fNone");
    none.fInitUserFloatValue = 1.5f;
    CUICtrl negativeId = control(100, static_cast<UINT>(-7), floatData, "Odd", "m_fOdd");

    struct Case {
        const char* what;
        CUICtrl ctrl;
        std::vector<std::string> lines;  // each must occur as a whole line
    } cases[] = {
        {"int cut toward zero", taps,
         {"\tm_nTaps = -2;", "\tui0->fInitUserIntValue = -2.700000;", "\tui0->uUserDataType = intData;",
          "\tui0->m_pUserCookedIntData = &m_nTaps;", "\tui0->m_pUserCookedFloatData = NULL;"}},
        {"UINT cut toward zero", mode,
         {"\tm_uMode = 3;", "\tui0->fInitUserUINTValue = 3.900000;", "\tui0->uUserDataType = UINTData;",
          "\tui0->fInitUserFloatValue = 0;", "\tui0->m_pUserCookedUINTData = &m_uMode;"}},
        {"negative UINT held at zero", negative, {"\tm_uNeg = 0;", "\tui0->fInitUserUINTValue = -5.000000;"}},
        {"int held in its range", huge, {"\tm_nHuge = 2147483647;"}},
        {"double", rate,
         {"\tm_dRate = 2.250000;", "\tui0->fInitUserDoubleValue = 2.250000;", "\tui0->uUserDataType = doubleData;",
          "\tui0->m_pUserCookedDoubleData = &m_dRate;"}},
        {"another data type is written as float", none,
         {"\tui0->uUserDataType = floatData;", "\tui0->fInitUserFloatValue = 1.500000;",
          "\tui0->m_pUserCookedFloatData = &m_fNone;"}},
        {"meter", meter,
         {"\tui0->uControlType = FILTER_CONTROL_LED_METER;", "\tui0->bUseMeter = true;",
          "\tui0->fMeterAttack_ms = 10.500000;", "\tui0->cMeterVariableName = \"m_fOut\";",
          "\tui0->m_pCurrentMeterValue = &m_fOut;"}},
        {"user variable kinds by number", control(105, 200, intData, "C", "m_nC"),
         {"\tui0->uControlType = 105;"}},
        {"VSTGUI user variable", control(106, 201, intData, "C", "m_nC"), {"\tui0->uControlType = 106;"}},
        {"unknown kind", control(99, 9, floatData, "C", "m_fC"),
         {"\tui0->uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;"}},
        {"id as unsigned", negativeId, {"\tui0->uControlId = 4294967289;"}},
    };
    for (const Case& c : cases) {
        ProjectInFolder p("values");
        p.add(c.ctrl);
        const std::vector<std::string> lines = linesOf(buildControlBlocks(p.project).str());
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.what << ": " << line;
    }
}

TEST(PlugInSourceCodeTest, ControlsAreNumberedInListOrderWithTheirPresetValues)
{
    ProjectInFolder p("presets");
    p.add(control(100, 0, floatData, "Gain", "m_fGain"));
    p.add(control(102, 41, UINTData, "Mode", "m_uMode"));
    PresetFile first;
    first.name = "First";
    first.values = {{41, 1.0}, {0, 0.75}};
    writePreset(p.project, 0, first);
    PresetFile last;
    last.name = "Last";
    last.values = {{0, -0.5}};
    writePreset(p.project, 15, last);
    PresetFile beyond;
    beyond.values = {{0, 9.0}};
    writePreset(p.project, 16, beyond);

    const std::vector<std::string> lines = linesOf(buildControlBlocks(p.project).str());
    const auto presetLine = [&](const std::string& name, const std::function<std::string(int)>& value) {
        return arrayLine(name, "dPresetData", 16, ";", value);
    };
    EXPECT_NE(std::find(lines.begin(), lines.end(), presetLine("ui0", [](int k) {
                  return std::string(k == 0 ? "0.750000" : k == 15 ? "-0.500000" : "0.000000");
              })),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), presetLine("ui1", [](int k) {
                  return std::string(k == 0 ? "1.000000" : "0.000000");
              })),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\tdelete ui1;"), lines.end());
}

TEST(PlugInSourceCodeTest, SettingsWithoutPresets)
{
    ProjectInFolder p("settings");
    fillPlugInSettings(p.project);
    const std::string text = buildPlugInSettingsCode(p.project).str();
    const std::vector<std::string> lines = linesOf(text);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };

    const std::vector<std::string> head(lines.begin(), lines.begin() + 15);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "\tm_uX_TrackPadIndex = 0;", "\tm_uY_TrackPadIndex = -1;", "",
                        "\tm_AssignButton1Name = \"B1\";", "\tm_AssignButton2Name = \"Bypass\";",
                        "\tm_AssignButton3Name = \"Hold\";", "", "\tm_bLatchingAssignButton1 = false;",
                        "\tm_bLatchingAssignButton2 = true;", "\tm_bLatchingAssignButton3 = false;", "",
                        "\tm_nGUIType = 2;", "\tm_nGUIThemeID = 5;", "\tm_bUseCustomVSTGUI = false;", ""}));
    const auto items = [](const char* member, const std::function<std::string(int)>& value) {
        std::string line = "\t";
        for (int k = 0; k < 64; ++k)
            line += std::string(member) + "[" + std::to_string(k) + "] = " + value(k) + (k < 63 ? "; " : ";");
        return line;
    };
    EXPECT_TRUE(has(items("m_uControlTheme", [](int k) { return std::to_string(500 + k); })));
    EXPECT_TRUE(has(items("m_fPlugInEx", [](int k) {
        char text[32];
        std::snprintf(text, sizeof text, "%f", 0.25 * k);
        return std::string(text);
    })));
    EXPECT_TRUE(has(items("m_TextLabels", [](int k) {
        return std::string(k == 0 ? "\"Input\"" : k == 5 ? "\"Feedback\"" : "\"\"");
    })));
    EXPECT_TRUE(has(items("m_uLabelCY", [](int k) { return std::to_string(800 + k); })));
    EXPECT_NE(text.find(items("m_uPlugInEx", [](int k) { return std::to_string(600 + k); }) + "\n" +
                        items("m_fPlugInEx", [](int k) {
                            char t[32];
                            std::snprintf(t, sizeof t, "%f", 0.25 * k);
                            return std::string(t);
                        })),
              std::string::npos)
        << "m_uPlugInEx ends in one line feed only";

    // Step 3, value 2 is the project's element 2 x 16 + 3, in four decimals.
    EXPECT_TRUE(has("\tm_pVectorJSProgram[JS_PROG_INDEX(3,2)] = 3.2500;"));
    EXPECT_TRUE(has("\tm_pVectorJSProgram[JS_PROG_INDEX(15,6)] = 15.7500;"));
    EXPECT_TRUE(has("\tm_JS_XCtrl.cControlName = \"MIDI JS X\";"));
    EXPECT_TRUE(has("\tm_JS_XCtrl.uMIDIControlCommand = 177;"));
    EXPECT_TRUE(has("\tm_JS_XCtrl.bMIDIControl = true;"));
    EXPECT_TRUE(has("\tm_JS_YCtrl.uMIDIControlName = 31;"));
    EXPECT_TRUE(has("\tfloat* pJSProg = NULL;"));
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(has("\tm_PresetNames[" + std::to_string(k) + "] = \"\";")) << k;
    std::string zeros = "\t";
    for (int s = 0; s < 16; ++s)
        for (int v = 0; v < 7; ++v)
            zeros += "pJSProg[JS_PROG_INDEX(" + std::to_string(s) + "," + std::to_string(v) + ")] = 0.000000;";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), zeros), 16);
    EXPECT_EQ(text.find("pPreset"), std::string::npos);
    const std::string ending = "\tfloat* pJSProg = NULL;";
    EXPECT_TRUE(has(ending));
    const std::string tail = "\n\t// Additional Preset Support (avanced)\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(PlugInSourceCodeTest, PresetNamesProgramsAndUserValues)
{
    ProjectInFolder p("presetsettings");
    writeProjectPresets(p.project);
    const std::string text = buildPlugInSettingsCode(p.project).str();
    const std::vector<std::string> lines = linesOf(text);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };

    EXPECT_TRUE(has("\tm_PresetNames[0] = \"Warm\";"));
    EXPECT_TRUE(has("\tm_PresetNames[1] = \"Bright\";"));
    EXPECT_TRUE(has("\tm_PresetNames[2] = \"\";"));
    // Preset 0's program: value v of step s is 0.5 v + s, from the file in six decimals.
    std::string program = "\t";
    for (int s = 0; s < 16; ++s)
        for (int v = 0; v < 7; ++v) {
            char value[32];
            std::snprintf(value, sizeof value, "%f", 0.5 * v + s);
            program += "pJSProg[JS_PROG_INDEX(" + std::to_string(s) + "," + std::to_string(v) + ")] = " + value + ";";
        }
    const auto at = std::find(lines.begin(), lines.end(), program);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "\tpJSProg = new float[MAX_JS_PROGRAM_STEPS*MAX_JS_PROGRAM_STEP_VARS];");
    EXPECT_EQ(*(at - 2), "\tm_PresetNames[0] = \"Warm\";");
    EXPECT_EQ(*(at + 1), "\tm_PresetJSPrograms[0] = pJSProg;");
    EXPECT_EQ(*(at + 2), "");

    // User values 0, 1 and 3: counting stops at the missing 2.
    EXPECT_NE(text.find("\t// Additional Preset Support (avanced)\n"
                        "\tfloat* pPreset1 = new float[2];\n"
                        "\tpPreset1[0] = 1.500000; pPreset1[1] = -2.250000;\n"
                        "\tm_AddlPresetValues[1] = pPreset1;\n\n\n"),
              std::string::npos);
    EXPECT_EQ(text.find("pPreset0"), std::string::npos);
}

namespace {

// A preset with the controls' values and user variables 0 .. n-1 (value i / 4).
PresetFile presetWithUserVariables(const std::string& name, int nUserVariables)
{
    PresetFile preset;
    preset.name = name;
    preset.values = {{0, 0.5}, {41, 1.0}};
    for (int i = 0; i < nUserVariables; ++i)
        preset.userValues.emplace_back(i, 0.25 * i);
    return preset;
}

// How often each file of a folder is opened while the work runs (inotify's
// open events, queued as the opens happen); empty with a note when the
// folder cannot be watched.
std::map<std::string, int> opensDuring(const fs::path& folder, const std::function<void()>& work)
{
    std::map<std::string, int> opens;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, folder.c_str(), IN_OPEN) < 0) {
        ADD_FAILURE() << "cannot watch " << folder;
        if (fd >= 0)
            close(fd);
        return opens;
    }
    work();
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW)
                ++opens["(more opens than the queue holds)"];
            else if (event->len > 0)
                ++opens[event->name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(fd);
    return opens;
}

}  // namespace

// The synchronisation asks each preset for every control's value, every
// program value and every user variable: it reads each file once for all of
// them, whatever their number.
TEST(PlugInSourceCodeTest, EachPresetFileIsReadOncePerSynchronisation)
{
    ProjectInFolder p("readonce");
    p.add(control(100, 0, floatData, "Gain", "m_fGain"));
    p.add(control(102, 41, UINTData, "Mode", "m_uMode"));
    p.add(control(100, 2, floatData, "Mix", "m_fMix"));
    std::map<std::string, int> expected;
    for (int k = 0; k < 16; ++k) {
        writePreset(p.project, k, presetWithUserVariables("P" + std::to_string(k), 300));
        expected[std::to_string(k) + ".spf"] = 1;
    }
    const fs::path folder = fs::path(p.project.m_sProjectFolder.GetString()) / "Presets";

    std::string block;
    EXPECT_EQ(opensDuring(folder, [&] { block = buildControlCreationBlock(p.project).str(); }), expected);
    EXPECT_NE(block.find("\tm_PresetNames[15] = \"P15\";\n"), std::string::npos);
    EXPECT_NE(block.find("pPreset15[299] = 74.750000;\n"), std::string::npos);
    EXPECT_NE(block.find("ui1->dPresetData[15] = 1.000000;"), std::string::npos);
}

// The largest count of user variables a plug-in may have, in two presets:
// the source is made in a bounded time (it once took minutes per preset),
// with every value in it.
TEST(PlugInSourceCodeTest, PresetsWithTheLargestUserVariableCountWithinABoundedWait)
{
    constexpr int kUserVariables = 65536;
    ProjectInFolder p("manyuservariables");
    p.add(control(100, 0, floatData, "Gain", "m_fGain"));
    writePreset(p.project, 0, presetWithUserVariables("Huge", kUserVariables));
    writePreset(p.project, 9, presetWithUserVariables("Also huge", kUserVariables));
    const auto make = [&] { return buildControlCreationBlock(p.project).str(); };
    ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), [&] { return !make().empty(); }))
        << "the synchronisation's source did not come within a minute";

    const std::string block = make();
    for (const char* preset : {"pPreset0", "pPreset9"}) {
        const std::string name(preset);
        EXPECT_NE(block.find("\tfloat* " + name + " = new float[65536];\n"), std::string::npos) << name;
        EXPECT_NE(block.find(name + "[65535] = 16383.750000;\n"), std::string::npos) << name;
    }
}

TEST(PlugInSourceCodeTest, VariableIndexTable)
{
    ProjectInFolder p("table");
    EXPECT_EQ(buildVariableIndexTable(p.project),
              "\tVariable Name                    Index\n"
              "-----------------------------------------------\n"
              "\n"
              "\tAssignable Buttons               Index\n"
              "-----------------------------------------------\n"
              "\tB1                                50\n"
              "\tB2                                51\n"
              "\tB3                                52\n"
              "\n-----------------------------------------------\n"
              "Joystick Drop List Boxes          Index\n"
              "-----------------------------------------------\n"
              "\t Drop List A                     60\n"
              "\t Drop List B                     61\n"
              "\t Drop List C                     62\n"
              "\t Drop List D                     63\n"
              "\n-----------------------------------------------\n");

    p.add(control(100, 0, floatData, "Gain", "m_fGain"));
    p.add(control(100, 1, floatData, "Long", std::string(33, 'v')));
    CUICtrl meter = control(103, static_cast<UINT>(-4), nonData, "Meter", "");
    p.add(meter);
    CUICtrl hidden = control(100, 3, floatData, "Hidden", "m_fHidden");
    hideFromCode(hidden);
    p.add(hidden);
    p.project.m_AssignButton2Name = "end */ of**--0xFFDD--**";
    const std::vector<std::string> lines = linesOf(buildVariableIndexTable(p.project).str());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[2], "\tm_fGain" + std::string(26, ' ') + " 0");
    EXPECT_EQ(lines[3], "\t" + std::string(33, 'v') + " 1");
    EXPECT_EQ(lines[4], "\t" + std::string(33, ' ') + " -4");
    EXPECT_EQ(lines[5], "\tm_fHidden" + std::string(24, ' ') + " 3");
    EXPECT_EQ(lines[10], "\tend * / of* *--0xFFDD--* *" + std::string(7, ' ') + " 51");
}

// The IDE strips the blanks and tabs at the ends of lines when it saves a
// file: a generated line that ended in one would never be what the IDE
// keeps, and every synchronisation would find the file changed and rewrite
// it. No line of any generated text ends so, the resource source's
// included.
TEST(PlugInSourceCodeTest, NoGeneratedLineEndsInABlankOrATab)
{
    ProjectInFolder p("noTrailingBlanks");
    addEveryControlKind(p.project);
    fillPlugInSettings(p.project);
    writeProjectPresets(p.project);
    // A broken description is named in the resource source's comment.
    writeBytes(fs::path(p.project.m_sProjectFolder.str()) / kPlugInDescriptionFile, "<vstgui-ui-description ");
    const std::pair<const char*, std::string> texts[] = {
        {"declarations", buildDeclarationBlock(p.project).str()},
        {"control creation", buildControlCreationBlock(p.project).str()},
        {"index table", buildVariableIndexTable(p.project).str()},
        {"resources", plugInResourceSourceText(collectPlugInResources(p.project.m_sProjectFolder)).str()},
    };
    for (const auto& [what, text] : texts) {
        ASSERT_FALSE(text.empty()) << what;
        if (std::string(what) == "control creation") {
            ASSERT_NE(text.find("pPreset1[1] = -2.250000;"), std::string::npos) << "the presets' user values are written";
        }
        int line = 0;
        for (const std::string& row : linesOf(text)) {
            ++line;
            EXPECT_TRUE(row.empty() || (row.back() != ' ' && row.back() != '\t'))
                << what << " line " << line << " ends in a blank: \"" << row.substr(row.size() > 60 ? row.size() - 60 : 0)
                << "\"";
        }
    }
}
