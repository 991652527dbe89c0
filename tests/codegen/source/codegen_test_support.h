// What the code generation tests share: control records of every kind, a
// project that uses all of them with user variables, joystick programs,
// labels and presets, preset files written by hand in their file format, a
// plug-in project folder made from the installed templates, and files read
// and written as raw bytes.
#pragma once

#include "codegen/source/code_sync_ide_link.h"
#include "platform/path.h"
#include "project/dsp_project.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace codegen_test {

namespace fs = std::filesystem;

using velkari::test::readBytes;
using velkari::test::writeBytes;

inline fs::path testFolder(const std::string& name)
{
    const fs::path folder = fs::path(velkari::test::testRoot()) / "work" / name;
    fs::create_directories(folder);
    return folder;
}

inline void setText(char*& pText, char* pBuffer, const std::string& text)
{
    std::strncpy(pBuffer, text.c_str(), UI_CTRL_TEXT_SIZE - 1);
    pBuffer[UI_CTRL_TEXT_SIZE - 1] = '\0';
    pText = pBuffer;
}

// A record of a kind, an id and a data type, with its texts.
inline CUICtrl control(UINT uType, UINT uId, UINT uDataType, const std::string& name, const std::string& variable)
{
    CUICtrl c;
    c.uControlType = uType;
    c.uControlId = uId;
    c.uUserDataType = uDataType;
    c.nGUIRow = -1;
    c.nGUIColumn = -1;
    setText(c.cControlName, c.m_cControlNameText, name);
    setText(c.cVariableName, c.m_cVariableNameText, variable);
    return c;
}

inline void setUnits(CUICtrl& c, const std::string& units) { setText(c.cControlUnits, c.m_cControlUnitsText, units); }
inline void setEnumeration(CUICtrl& c, const std::string& list)
{
    setText(c.cEnumeratedList, c.m_cEnumeratedListText, list);
}
inline void setMeter(CUICtrl& c, const std::string& variable)
{
    c.bUseMeter = true;
    setText(c.cMeterVariableName, c.m_cMeterVariableNameText, variable);
}
inline void hideFromCode(CUICtrl& c) { c.uControlTheme[28] = 1; }

// Control ids of the full project, by kind.
enum : UINT {
    kGainId = 0,      // float slider with a meter variable
    kTapsId = 1,      // int slider, initial value -2.7
    kRateId = 2,      // double slider
    kHiddenId = 3,    // float slider hidden from code, with a meter
    kModeId = 41,     // UINT radio switch LOW,HIGH
    kOutMeterId = 50, // LED meter
    kThresholdId = 60,// float direct data entry
    kShapeId = 70,    // UINT combo sharing the list LOW,HIGH
    kCountId = 200,   // int user variable
    kVstguiId = 201,  // float VSTGUI user variable
    kEmptyListId = 202// UINT user variable with an empty enumeration
};

// Every control kind with user variables, placed so that sorting has work
// to do, with values that print exactly in six decimals.
inline void addEveryControlKind(CDSPProject& p)
{
    CUICtrl variable = control(FILTER_CONTROL_USER_VARIABLE, kCountId, intData, "Count", "m_nCount");
    variable.fInitUserIntValue = 7.0f;
    p.m_UIControlList.append(variable);

    CUICtrl shape = control(FILTER_CONTROL_COMBO_VARIABLE, kShapeId, UINTData, "Shape", "m_uShape");
    setEnumeration(shape, "LOW,HIGH");
    shape.fUserDisplayDataHiLimit = 1.0f;
    shape.fInitUserUINTValue = 1.9f;
    p.m_UIControlList.append(shape);

    CUICtrl meter = control(FILTER_CONTROL_LED_METER, kOutMeterId, nonData, "Out", "");
    setMeter(meter, "m_fOutMeter");
    meter.bUpsideDownMeter = true;
    meter.bLogMeter = true;
    meter.uDetectorMode = 2;
    meter.uMeterColorScheme = 3;
    meter.fMeterAttack_ms = 10.5f;
    meter.fMeterRelease_ms = 250.25f;
    p.m_UIControlList.append(meter);

    CUICtrl rate = control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, kRateId, doubleData, "Rate", "m_dRate");
    setUnits(rate, "Hz");
    rate.fUserDisplayDataLoLimit = 0.125f;
    rate.fUserDisplayDataHiLimit = 20.0f;
    rate.fInitUserDoubleValue = 2.25f;
    rate.bLogSlider = true;
    p.m_UIControlList.append(rate);

    CUICtrl gain = control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, kGainId, floatData, "Gain", "m_fGain");
    setUnits(gain, "dB");
    gain.fUserDisplayDataLoLimit = 0.0f;
    gain.fUserDisplayDataHiLimit = 1.0f;
    gain.fInitUserFloatValue = 0.5f;
    setMeter(gain, "m_fGainMeter");
    gain.bMIDIControl = true;
    gain.uMIDIControlCommand = 0xB0;
    gain.uMIDIControlName = 7;
    gain.uMIDIControlChannel = 2;
    for (UINT k = 0; k < 64; ++k) {
        gain.uFluxCapControl[k] = 100u + k;
        gain.fFluxCapData[k] = 0.5f * static_cast<float>(k);
    }
    p.m_UIControlList.append(gain);

    CUICtrl entry = control(FILTER_CONTROL_DIRECT_DATA_ENTRY, kThresholdId, floatData, "Threshold", "m_fThreshold");
    entry.fUserDisplayDataLoLimit = -60.0f;
    entry.fInitUserFloatValue = -12.0f;
    p.m_UIControlList.append(entry);

    CUICtrl mode = control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, kModeId, UINTData, "Mode", "m_uMode");
    setEnumeration(mode, "LOW,HIGH");
    mode.fUserDisplayDataHiLimit = 1.0f;
    mode.fInitUserUINTValue = 1.0f;
    mode.bOwnerControl = true;
    p.m_UIControlList.append(mode);

    CUICtrl taps = control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, kTapsId, intData, "Taps", "m_nTaps");
    taps.fUserDisplayDataLoLimit = -10.0f;
    taps.fUserDisplayDataHiLimit = 10.0f;
    taps.fInitUserIntValue = -2.7f;
    taps.bExpSlider = true;
    taps.nGUIRow = 2;
    taps.nGUIColumn = 1;
    for (UINT k = 0; k < 28; ++k)
        taps.uControlTheme[k] = 10u + k;
    p.m_UIControlList.append(taps);

    CUICtrl hidden = control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, kHiddenId, floatData, "Hidden", "m_fHidden");
    hideFromCode(hidden);
    setMeter(hidden, "m_fHiddenMeter");
    hidden.fInitUserFloatValue = 0.75f;
    p.m_UIControlList.append(hidden);

    CUICtrl vstgui = control(FILTER_CONTROL_USER_VSTGUI_VARIABLE, kVstguiId, floatData, "Vstgui", "m_fVstguiVar");
    vstgui.fInitUserFloatValue = 1.5f;
    p.m_UIControlList.append(vstgui);

    CUICtrl empty = control(FILTER_CONTROL_USER_VARIABLE, kEmptyListId, UINTData, "Empty", "m_uEmptyList");
    empty.fInitUserUINTValue = 2.0f;
    p.m_UIControlList.append(empty);
}

// The ids in the order the generated code lists them (the project's
// standard order).
inline std::vector<UINT> sortedIds()
{
    return {kTapsId, kGainId, kRateId, kHiddenId, kModeId, kOutMeterId, kShapeId, kThresholdId,
            kCountId, kVstguiId, kEmptyListId};
}

inline void fillPlugInSettings(CDSPProject& p)
{
    p.m_uX_TrackPadIndex = 0;
    p.m_uY_TrackPadIndex = -1;
    p.m_AssignButton1Name = "B1";
    p.m_AssignButton2Name = "Bypass";
    p.m_AssignButton3Name = "Hold";
    p.m_bLatchingAssignButton2 = true;
    p.m_nGUIType = 2;
    p.m_nGUIThemeID = 5;
    p.m_bUseCustomVSTGUI = false;
    for (UINT k = 0; k < 64; ++k) {
        p.m_uControlTheme[k] = 500u + k;
        p.m_uPlugInEx[k] = 600u + k;
        p.m_fPlugInEx[k] = 0.25f * static_cast<float>(k);
        p.m_uLabelCX[k] = 700u + k;
        p.m_uLabelCY[k] = 800u + k;
    }
    p.setTextLabel(0, "Input");
    p.setTextLabel(5, "Feedback");
    for (int s = 0; s < MAX_JS_PROGRAM_STEPS; ++s)
        for (int v = 0; v < MAX_JS_PROGRAM_STEP_VARS; ++v)
            p.m_pVectorJSProgram[JS_PROG_INDEX(s, v)] = static_cast<float>(s) + 0.125f * static_cast<float>(v);
    p.m_JS_XCtrl.bMIDIControl = true;
    p.m_JS_XCtrl.uMIDIControlCommand = 0xB1;
    p.m_JS_XCtrl.uMIDIControlName = 30;
    p.m_JS_XCtrl.uMIDIControlChannel = 1;
    p.m_JS_YCtrl.uMIDIControlName = 31;
}

// One preset file in the preset file format: name, the control values by
// id, the track pad, the 16 x 7 program values step by step, the user values.
struct PresetFile {
    std::string name;
    std::vector<std::pair<UINT, double>> values;
    float program[MAX_JS_PROGRAM_STEPS][MAX_JS_PROGRAM_STEP_VARS] = {};
    std::vector<std::pair<int, double>> userValues;

    std::string text() const
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << name << "\n" << values.size() << "\n";
        for (const auto& [id, value] : values)
            out << id << ":" << std::fixed << value << "\n";
        out << "-1\n-1\n" << MAX_JS_PROGRAM_STEPS << "\n";
        for (const auto& step : program)
            for (float value : step)
                out << std::fixed << value << "\n";
        for (const auto& [index, value] : userValues)
            out << index << ":" << std::fixed << value << "\n";
        return out.str();
    }
};

inline void writePreset(const CDSPProject& p, int nSlot, const PresetFile& preset)
{
    const fs::path folder = fs::path(p.m_sProjectFolder.GetString()) / "Presets";
    fs::create_directories(folder);
    writeBytes(folder / (std::to_string(nSlot) + ".spf"), preset.text());
}

// Presets 0 and 1 (with user values 0, 1 and 3: the first two reach the
// code); the other slots have no file.
inline void writeProjectPresets(const CDSPProject& p, const std::string& firstName = "Warm",
                                const std::string& secondName = "Bright")
{
    PresetFile warm;
    warm.name = firstName;
    warm.values = {{kGainId, 0.75}, {kModeId, 1.0}, {kTapsId, -3.0}, {kRateId, 4.5}};
    for (int s = 0; s < MAX_JS_PROGRAM_STEPS; ++s)
        for (int v = 0; v < MAX_JS_PROGRAM_STEP_VARS; ++v)
            warm.program[s][v] = 0.5f * static_cast<float>(v) + static_cast<float>(s);
    writePreset(p, 0, warm);

    PresetFile bright;
    bright.name = secondName;
    bright.values = {{kGainId, 0.25}, {kShapeId, 1.0}};
    bright.userValues = {{0, 1.5}, {1, -2.25}, {3, 9.0}};
    writePreset(p, 1, bright);
}

// A project folder with the plug-in made from the installed templates, as a
// new project gets it (class "C" + name, the project's names in the files),
// and the SDK files beside it.
inline fs::path installedFolder(const char* pName)
{
    return fs::path(VELKARI_PROGRAM_DIR) / pName;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline void makePlugInFolder(CDSPProject& p, const fs::path& folder, const std::string& name)
{
    fs::create_directories(folder);
    const fs::path templates = installedFolder("BaseClassFiles");
    for (const char* pFile : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp", "plugin_types.h"})
        fs::copy_file(templates / pFile, folder / pFile, fs::copy_options::overwrite_existing);
    const std::string className = "C" + name;
    std::string header = replaced(readBytes(templates / "TemplatePlugIn.h"), "CVolumePlugIn", className);
    std::string source = readBytes(templates / "TemplatePlugIn.cpp");
    source = replaced(replaced(source, "CVolumePlugIn", className), "cvolumeplugin", className);
    source = replaced(replaced(source, "VolumePlugIn", name), "volumeplugin", name);
    writeBytes(folder / (name + ".h"), header);
    writeBytes(folder / (name + ".cpp"), source);
    writeBytes(folder / "VelkariDLL.h", replaced(readBytes(templates / "VelkariDLL.h"), "volumeplugin", name));
    writeBytes(folder / "VelkariDLL.cpp",
               replaced(replaced(readBytes(templates / "VelkariDLL.cpp"), "CVolumePlugIn", className), "Velkari User",
                        "Test Vendor"));
    p.m_sProjectName = name.c_str();
    p.m_sProjectFolder = folder.c_str();
    p.m_sHeaderFile = (name + ".h").c_str();
    p.m_sSourceFile = (name + ".cpp").c_str();
}

// An IDE link that records what it was asked, in order.
class RecordingIDELink : public ICodeSyncIDELink {
public:
    bool bWindowOpen = false;
    bool bLaunched = false;
    bool bLaunchSucceeds = true;
    std::string programName = "codeblocks";
    std::vector<std::string> calls;

    bool isIDEWindowOpen(const CString& name) override
    {
        calls.push_back("isIDEWindowOpen " + name.str());
        return bWindowOpen;
    }
    void resetCompiler() override
    {
        calls.push_back("resetCompiler");
        bLaunched = false;
    }
    bool isCompilerLaunched() override
    {
        calls.push_back("isCompilerLaunched");
        return bLaunched;
    }
    bool launchCompiler() override
    {
        calls.push_back("launchCompiler");
        bLaunched = bLaunchSucceeds;
        return bLaunchSucceeds;
    }
    CString ideProgramName() const override { return programName; }
    bool saveAll(const CString& name, CString&) override
    {
        calls.push_back("saveAll " + name.str());
        return true;
    }
    void reportNotSynchronized(const CString& reason) override { calls.push_back("not synchronized " + reason.str()); }
    void sourcesRewritten(const CString& name) override { calls.push_back("sourcesRewritten " + name.str()); }
};

// What Code::Blocks 20.03 does to a file that it saves (seen on the real IDE;
// its test checks this model): the blanks and tabs at the ends of lines go
// (a line of blanks alone becomes empty), a last line without a line end gets
// a line feed, and every other line end (CR LF or LF) stays as it was.
inline std::string savedByCodeBlocks(const std::string& bytes)
{
    std::string out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const bool bReturn = end < bytes.size() && end > start && bytes[end - 1] == '\r';
        std::string line = bytes.substr(start, end - start - (bReturn ? 1 : 0));
        line.erase(line.find_last_not_of(" \t") + 1);
        out += line + (bReturn ? "\r\n" : "\n");
        start = end + 1;
    }
    return out;
}

// The text between the first occurrences of two markers (markers excluded).
inline std::string between(const std::string& text, const std::string& start, const std::string& end)
{
    const size_t a = text.find(start);
    const size_t b = text.find(end);
    if (a == std::string::npos || b == std::string::npos || b < a)
        return std::string();
    return text.substr(a + start.size(), b - a - start.size());
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace codegen_test
