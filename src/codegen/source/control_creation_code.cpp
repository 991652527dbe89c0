// The control blocks of the plug-in source's creation region: one per
// record of the sorted control list.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/cpp_text.h"
#include "codegen/source/source_code_support.h"
#include "codegen/source/source_values.h"
#include "project/dsp_project.h"

#include <string>

using namespace velkari::codegen;

namespace {

const char* controlKindName(UINT uControlType)
{
    switch (uControlType) {
    case FILTER_CONTROL_CONTINUOUSLY_VARIABLE: return "FILTER_CONTROL_CONTINUOUSLY_VARIABLE";
    case FILTER_CONTROL_DIRECT_DATA_ENTRY: return "FILTER_CONTROL_DIRECT_DATA_ENTRY";
    case FILTER_CONTROL_RADIO_SWITCH_VARIABLE: return "FILTER_CONTROL_RADIO_SWITCH_VARIABLE";
    case FILTER_CONTROL_LED_METER: return "FILTER_CONTROL_LED_METER";
    case FILTER_CONTROL_COMBO_VARIABLE: return "FILTER_CONTROL_COMBO_VARIABLE";
    case FILTER_CONTROL_USER_VARIABLE: return "105";
    case FILTER_CONTROL_USER_VSTGUI_VARIABLE: return "106";
    default: return "FILTER_CONTROL_CONTINUOUSLY_VARIABLE";
    }
}

// A data type outside 0-3 is written as a float record throughout.
UINT writtenDataType(UINT uDataType)
{
    return uDataType <= UINTData ? uDataType : static_cast<UINT>(floatData);
}

const char* dataTypeName(UINT uDataType)
{
    switch (writtenDataType(uDataType)) {
    case intData: return "intData";
    case doubleData: return "doubleData";
    case UINTData: return "UINTData";
    default: return "floatData";
    }
}

// The lines of one record's block.
class ControlBlockWriter {
public:
    ControlBlockWriter(std::string& text, const CString& name) : m_text(text), m_name(name.str()) {}

    // "\t" + name + "->" + field + " = " + value + ";\n"
    void row(const char* pField, const CString& value)
    {
        m_text += "\t" + m_name + "->" + pField + " = " + value.str() + ";\n";
    }
    void textRow(const char* pField, const char* pText) { row(pField, cppStringLiteral(textOf(pText))); }
    void boolRow(const char* pField, bool value) { row(pField, boolToString(value)); }
    void uintRow(const char* pField, UINT value) { row(pField, uintText(value)); }
    void intRow(const char* pField, int value) { row(pField, intText(value)); }
    void realRow(const char* pField, float value) { row(pField, floatToString(value)); }

    // One line of items name->field[k] = value + ending, k = 0..count-1.
    template <typename ValueText>
    void arrayLine(const char* pField, int nCount, const char* pEnding, ValueText valueText)
    {
        m_text += "\t";
        for (int k = 0; k < nCount; ++k)
            m_text += m_name + "->" + pField + "[" + intText(k).str() + "] = " + valueText(k).str() + pEnding;
        endLine(m_text);
    }

private:
    std::string& m_text;
    std::string m_name;
};

void writeInitialValues(std::string& text, const CUICtrl& ctrl)
{
    if (isHiddenFromCode(ctrl))
        return;
    if (!isMeter(ctrl)) {
        CString value;
        bool bWrite = true;
        switch (ctrl.uUserDataType) {
        case intData: value = intText(truncatedInt(ctrl.fInitUserIntValue)); break;
        case floatData: value = floatToString(ctrl.fInitUserFloatValue); break;
        case doubleData: value = floatToString(ctrl.fInitUserDoubleValue); break;
        case UINTData: value = uintText(truncatedUInt(ctrl.fInitUserUINTValue)); break;
        default: bWrite = false; break;
        }
        if (bWrite)
            text += "\t" + textOf(ctrl.cVariableName).str() + " = " + value.str() + ";\n";
    }
    if (ctrl.bUseMeter)
        text += "\t" + textOf(ctrl.cMeterVariableName).str() + " = 0.0;\n";
}

void writeValueRows(ControlBlockWriter& out, const CUICtrl& ctrl)
{
    const UINT uType = writtenDataType(ctrl.uUserDataType);
    const auto initial = [&](UINT uOwnType, float value) {
        return uType == uOwnType ? floatToString(value) : CString("0");
    };
    out.realRow("fUserDisplayDataLoLimit", ctrl.fUserDisplayDataLoLimit);
    out.realRow("fUserDisplayDataHiLimit", ctrl.fUserDisplayDataHiLimit);
    out.row("uUserDataType", dataTypeName(ctrl.uUserDataType));
    out.row("fInitUserIntValue", initial(intData, ctrl.fInitUserIntValue));
    out.row("fInitUserFloatValue", initial(floatData, ctrl.fInitUserFloatValue));
    out.row("fInitUserDoubleValue", initial(doubleData, ctrl.fInitUserDoubleValue));
    out.row("fInitUserUINTValue", initial(UINTData, ctrl.fInitUserUINTValue));
    if (!isHiddenFromCode(ctrl)) {
        const CString address = "&" + textOf(ctrl.cVariableName);
        const auto pointer = [&](UINT uOwnType) { return uType == uOwnType ? address : CString("NULL"); };
        out.row("m_pUserCookedIntData", pointer(intData));
        out.row("m_pUserCookedFloatData", pointer(floatData));
        out.row("m_pUserCookedDoubleData", pointer(doubleData));
        out.row("m_pUserCookedUINTData", pointer(UINTData));
    }
    out.textRow("cControlUnits", ctrl.cControlUnits);
    out.textRow("cVariableName", ctrl.cVariableName);
    out.textRow("cEnumeratedList", ctrl.cEnumeratedList);
}

void writeMeterRows(ControlBlockWriter& out, const CUICtrl& ctrl)
{
    out.boolRow("bUseMeter", ctrl.bUseMeter);
    out.boolRow("bUpsideDownMeter", ctrl.bUpsideDownMeter);
    out.boolRow("bLogMeter", ctrl.bLogMeter);
    out.uintRow("uDetectorMode", ctrl.uDetectorMode);
    out.uintRow("uMeterColorScheme", ctrl.uMeterColorScheme);
    out.realRow("fMeterAttack_ms", ctrl.fMeterAttack_ms);
    out.realRow("fMeterRelease_ms", ctrl.fMeterRelease_ms);
    if (ctrl.bUseMeter) {
        out.textRow("cMeterVariableName", ctrl.cMeterVariableName);
        out.row("m_pCurrentMeterValue", "&" + textOf(ctrl.cMeterVariableName));
    }
}

void writeControlBlock(std::string& text, const CUICtrl& ctrl, int nIndex, const SourcePresets& presets)
{
    writeInitialValues(text, ctrl);

    const CString name = "ui" + intText(nIndex);
    ControlBlockWriter out(text, name);
    text += "\tCUICtrl* " + name.str() + " = new CUICtrl;\n";
    out.row("uControlType", controlKindName(ctrl.uControlType));
    out.uintRow("uControlId", ctrl.uControlId);
    out.boolRow("bLogSlider", ctrl.bLogSlider);
    out.boolRow("bExpSlider", ctrl.bExpSlider);
    if (!isMeter(ctrl))
        writeValueRows(out, ctrl);
    out.arrayLine("dPresetData", kSourcePresetCount, ";", [&](int k) {
        return doubleToString(presets[k].controlValue(static_cast<int>(ctrl.uControlId)));
    });
    out.textRow("cControlName", ctrl.cControlName);
    out.boolRow("bOwnerControl", ctrl.bOwnerControl);
    out.boolRow("bMIDIControl", ctrl.bMIDIControl);
    out.uintRow("uMIDIControlCommand", ctrl.uMIDIControlCommand);
    out.uintRow("uMIDIControlName", ctrl.uMIDIControlName);
    out.uintRow("uMIDIControlChannel", ctrl.uMIDIControlChannel);
    if (isMeter(ctrl))
        writeMeterRows(out, ctrl);
    out.intRow("nGUIRow", ctrl.nGUIRow);
    out.intRow("nGUIColumn", ctrl.nGUIColumn);
    out.arrayLine("uControlTheme", 32, "; ", [&](int k) { return uintText(ctrl.uControlTheme[k]); });
    out.arrayLine("uFluxCapControl", 64, "; ", [&](int k) { return uintText(ctrl.uFluxCapControl[k]); });
    out.arrayLine("fFluxCapData", 64, "; ", [&](int k) { return floatToString(ctrl.fFluxCapData[k]); });
    text += "\tm_UIControlList.append(*" + name.str() + ");\n";
    text += "\tdelete " + name.str() + ";\n";
    text += "\n\n";
}

}  // namespace

CString buildControlBlocks(const CDSPProject& project)
{
    return buildControlBlocks(project, readSourcePresets(project));
}

CString buildControlBlocks(const CDSPProject& project, const SourcePresets& presets)
{
    std::string text;
    for (int i = 0; const CUICtrl* pCtrl = project.m_UIControlList.getAt(i); ++i)
        writeControlBlock(text, *pCtrl, i, presets);
    return CString(text);
}

CString buildControlCreationBlock(const CDSPProject& project)
{
    // Each preset file is read once for both halves.
    const SourcePresets presets = readSourcePresets(project);
    return buildControlBlocks(project, presets) + buildPlugInSettingsCode(project, presets);
}
