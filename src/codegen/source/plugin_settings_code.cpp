// The plug-in settings that follow the control blocks in the plug-in
// source's creation region: track pad, assignable buttons, custom GUI,
// labels, the vector-joystick program, the MIDI joystick axes and presets.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/cpp_text.h"
#include "codegen/source/source_code_support.h"
#include "codegen/source/source_values.h"
#include "project/dsp_project.h"

#include <optional>
#include <string>
#include <vector>

using namespace velkari::codegen;

namespace {

constexpr int kProgramSteps = MAX_JS_PROGRAM_STEPS;
constexpr int kStepValues = MAX_JS_PROGRAM_STEP_VARS;

std::string literal(const CString& text)
{
    return cppStringLiteral(text).str();
}

// "\t" + member + "[" + k + "] = " + value + ";" for k = 0..63, a blank
// between two items, then the line's end and, when asked, an empty line.
template <typename ValueText>
void arrayLine(std::string& text, const char* pMember, bool bEmptyLineAfter, ValueText valueText)
{
    text += "\t";
    for (int k = 0; k < 64; ++k)
        text += std::string(pMember) + "[" + intText(k).str() + "] = " + valueText(k) + "; ";
    endLine(text);
    if (bEmptyLineAfter)
        text += "\n";
}

void writeJoystickAxis(std::string& text, const char* pMember, const char* pCaption, const CUICtrl& axis)
{
    const std::string prefix = std::string("\t") + pMember + ".";
    text += prefix + "cControlName = " + literal(pCaption) + ";\n";
    text += prefix + "uControlId = 0;\n";
    text += prefix + "bMIDIControl = " + boolToString(axis.bMIDIControl).str() + ";\n";
    text += prefix + "uMIDIControlCommand = " + intText(static_cast<int>(axis.uMIDIControlCommand)).str() + ";\n";
    text += prefix + "uMIDIControlName = " + intText(static_cast<int>(axis.uMIDIControlName)).str() + ";\n";
    text += prefix + "uMIDIControlChannel = " + intText(static_cast<int>(axis.uMIDIControlChannel)).str() + ";\n";
    text += "\n\n";
}

void writePresetPrograms(std::string& text, const CPresetItems& preset, int k)
{
    const std::string slot = intText(k).str();
    text += "\tm_PresetNames[" + slot + "] = " + literal(preset.name().value_or(CString())) + ";\n";
    text += "\tpJSProg = new float[MAX_JS_PROGRAM_STEPS*MAX_JS_PROGRAM_STEP_VARS];\n";
    text += "\t";
    for (int s = 0; s < kProgramSteps; ++s)
        for (int v = 0; v < kStepValues; ++v)
            text += "pJSProg[JS_PROG_INDEX(" + intText(s).str() + "," + intText(v).str() + ")] = " +
                    doubleToString(preset.joystickValue(s, v)).str() + ";";
    text += "\n\tm_PresetJSPrograms[" + slot + "] = pJSProg;\n";
    text += "\n";
}

void writePresetUserValues(std::string& text, const CPresetItems& preset, int k)
{
    const std::vector<double> values = preset.leadingUserVariables();
    if (values.empty())
        return;
    const std::string name = "pPreset" + intText(k).str();
    text += "\tfloat* " + name + " = new float[" + intText(static_cast<int>(values.size())).str() + "];\n";
    text += "\t";
    for (size_t i = 0; i < values.size(); ++i)
        text += name + "[" + intText(static_cast<int>(i)).str() + "] = " + doubleToString(values[i]).str() + "; ";
    endLine(text);
    text += "\tm_AddlPresetValues[" + intText(k).str() + "] = " + name + ";\n";
    text += "\n";
}

}  // namespace

CString buildPlugInSettingsCode(const CDSPProject& project)
{
    return buildPlugInSettingsCode(project, readSourcePresets(project));
}

CString buildPlugInSettingsCode(const CDSPProject& project, const SourcePresets& presets)
{
    std::string text;
    text += "\tm_uX_TrackPadIndex = " + intText(project.m_uX_TrackPadIndex).str() + ";\n";
    text += "\tm_uY_TrackPadIndex = " + intText(project.m_uY_TrackPadIndex).str() + ";\n";
    text += "\n";

    text += "\tm_AssignButton1Name = " + literal(project.m_AssignButton1Name) + ";\n";
    text += "\tm_AssignButton2Name = " + literal(project.m_AssignButton2Name) + ";\n";
    text += "\tm_AssignButton3Name = " + literal(project.m_AssignButton3Name) + ";\n";
    text += "\n";
    text += "\tm_bLatchingAssignButton1 = " + boolToString(project.m_bLatchingAssignButton1).str() + ";\n";
    text += "\tm_bLatchingAssignButton2 = " + boolToString(project.m_bLatchingAssignButton2).str() + ";\n";
    text += "\tm_bLatchingAssignButton3 = " + boolToString(project.m_bLatchingAssignButton3).str() + ";\n";
    text += "\n";

    text += "\tm_nGUIType = " + intText(project.m_nGUIType).str() + ";\n";
    text += "\tm_nGUIThemeID = " + intText(project.m_nGUIThemeID).str() + ";\n";
    text += "\tm_bUseCustomVSTGUI = " + boolToString(project.m_bUseCustomVSTGUI).str() + ";\n";
    text += "\n";

    arrayLine(text, "m_uControlTheme", true, [&](int k) { return uintText(project.m_uControlTheme[k]).str(); });
    arrayLine(text, "m_uPlugInEx", false, [&](int k) { return uintText(project.m_uPlugInEx[k]).str(); });
    arrayLine(text, "m_fPlugInEx", true, [&](int k) { return floatToString(project.m_fPlugInEx[k]).str(); });
    arrayLine(text, "m_TextLabels", true, [&](int k) { return literal(textOf(project.m_TextLabels[k])); });
    arrayLine(text, "m_uLabelCX", false, [&](int k) { return uintText(project.m_uLabelCX[k]).str(); });
    arrayLine(text, "m_uLabelCY", true, [&](int k) { return uintText(project.m_uLabelCY[k]).str(); });

    for (int s = 0; s < kProgramSteps; ++s)
        for (int v = 0; v < kStepValues; ++v)
            text += "\tm_pVectorJSProgram[JS_PROG_INDEX(" + intText(s).str() + "," + intText(v).str() + ")] = " +
                    fixedToString(project.m_pVectorJSProgram[JS_PROG_INDEX(s, v)], 4).str() + ";\n";
    text += "\n\n";

    writeJoystickAxis(text, "m_JS_XCtrl", "MIDI JS X", project.m_JS_XCtrl);
    writeJoystickAxis(text, "m_JS_YCtrl", "MIDI JS Y", project.m_JS_YCtrl);

    text += "\tfloat* pJSProg = NULL;\n";
    for (int k = 0; k < kSourcePresetCount; ++k)
        writePresetPrograms(text, presets[k], k);

    text += "\t// Additional Preset Support (avanced)\n";
    for (int k = 0; k < kSourcePresetCount; ++k)
        writePresetUserValues(text, presets[k], k);
    text += "\n";
    return CString(text);
}
