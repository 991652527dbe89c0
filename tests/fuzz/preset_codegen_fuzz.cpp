// Any bytes as the preset files of a project whose controls differ from the
// ones the presets were saved with, followed by code generation. The first
// byte gives the number of the project's controls (up to twelve), four bytes
// each then their kind, id, data type and place; the rest, split at NUL
// bytes, are the preset files 0.spf, 1.spf ... of the project. Each preset
// is applied to a bare copy of the project's control list (as the rack
// does), then the plug-in's header and source of a new project are
// synchronised with the project: what the synchronisation writes must still
// read as C++ (every literal and comment closed, the braces balanced).
#include "fuzz_support.h"

#include "codegen/source/code_synchronizer.h"
#include "codegen/source/text_file.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The header and the source of a new plug-in project (split at the NUL).
const std::string& newPlugInFiles()
{
    static const std::string files = [] {
        std::ifstream in(VELKARI_FUZZ_NEW_PLUGIN_FILES, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        require(text.find('\0') != std::string::npos);
        return text;
    }();
    return files;
}

void setText(char* buffer, const std::string& text)
{
    std::snprintf(buffer, UI_CTRL_TEXT_SIZE, "%s", text.c_str());
}

// One control of the project from four bytes.
void addControl(CDSPProject& project, int index, const std::uint8_t* bytes)
{
    static const UINT kKinds[] = {FILTER_CONTROL_CONTINUOUSLY_VARIABLE, FILTER_CONTROL_DIRECT_DATA_ENTRY,
                                  FILTER_CONTROL_RADIO_SWITCH_VARIABLE, FILTER_CONTROL_LED_METER,
                                  FILTER_CONTROL_COMBO_VARIABLE,        FILTER_CONTROL_USER_VARIABLE};
    CUICtrl control;
    control.uControlType = kKinds[bytes[0] % std::size(kKinds)];
    control.uControlId = control.uControlType == FILTER_CONTROL_USER_VARIABLE
                             ? CDSPProject::kFirstUserVariableId + bytes[1] % 8
                             : bytes[1];
    control.uUserDataType = bytes[2] % 5;
    control.nGUIRow = bytes[3] & 0x80 ? -1 : bytes[3] % 4;
    control.nGUIColumn = bytes[3] & 0x80 ? -1 : (bytes[3] >> 2) % 8;
    const std::string n = std::to_string(index);
    setText(control.m_cControlNameText, "Control " + n);
    setText(control.m_cVariableNameText, "m_v" + n);
    if (control.uControlType == FILTER_CONTROL_RADIO_SWITCH_VARIABLE ||
        control.uControlType == FILTER_CONTROL_COMBO_VARIABLE) {
        control.uUserDataType = UINTData;
        setText(control.m_cEnumeratedListText, "ONE" + n + ",TWO" + n + ",THREE" + n);
    }
    if (control.uControlType == FILTER_CONTROL_LED_METER) {
        control.bUseMeter = true;
        setText(control.m_cMeterVariableNameText, "m_fMeter" + n);
    }
    control.cControlName = control.m_cControlNameText;
    control.cVariableName = control.m_cVariableNameText;
    control.cEnumeratedList = control.m_cEnumeratedListText;
    control.cMeterVariableName = control.m_cMeterVariableNameText;
    project.m_UIControlList.append(control);
}

// Whether the text reads as C++ to a lexer: string and character literals
// end on their line, block comments end, and the braces outside them pair.
bool lexesAsCpp(const std::string& text)
{
    enum class State { Code, String, Char, LineComment, BlockComment } state = State::Code;
    long depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case State::Code:
            if (c == '"')
                state = State::String;
            else if (c == '\'')
                state = State::Char;
            else if (c == '/' && next == '/')
                state = State::LineComment, ++i;
            else if (c == '/' && next == '*')
                state = State::BlockComment, ++i;
            else if (c == '{')
                ++depth;
            else if (c == '}' && --depth < 0)
                return false;
            break;
        case State::String:
        case State::Char:
            if (c == '\n' || c == '\r')
                return false;
            if (c == '\\')
                ++i;
            else if (c == (state == State::String ? '"' : '\''))
                state = State::Code;
            break;
        case State::LineComment:
            if (c == '\n')
                state = State::Code;
            break;
        case State::BlockComment:
            if (c == '*' && next == '/')
                state = State::Code, ++i;
            break;
        }
    }
    return depth == 0 && (state == State::Code || state == State::LineComment);
}

std::string readBack(const std::string& path)
{
    CString text;
    require(readTextFile(path.c_str(), text, false, 0));
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    const std::string folder = velkari::fuzz::scratchFolder() + "/codegen";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder + "/Presets", ignored);

    CDSPProject project;
    project.m_sProjectName = "Volume";
    project.m_sProjectFolder = folder.c_str();
    project.m_sHeaderFile = "Volume.h";
    project.m_sSourceFile = "Volume.cpp";
    std::size_t at = 0;
    const int controls = size > 0 ? data[at++] % 13 : 0;
    for (int i = 0; i < controls && at + 4 <= size; ++i, at += 4)
        addControl(project, i, data + at);

    // The preset files, each applied to a bare copy of the controls.
    for (int slot = 0; slot < PLUGIN_PRESET_COUNT && at < size; ++slot) {
        std::size_t end = at;
        while (end < size && data[end] != 0)
            ++end;
        const std::string path = velkari::fuzz::writeScratchFile(
            ("codegen/Presets/" + std::to_string(slot) + ".spf").c_str(), data + at, end - at);
        CUIControlList list;
        for (int i = 0; const CUICtrl* pControl = project.m_UIControlList.getAt(i); ++i)
            list.append(*pControl);
        float program[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS] = {};
        applyPresetToControlList(list, program, path.c_str());
        at = end + 1;
    }

    const std::string& files = newPlugInFiles();
    const std::size_t split = files.find('\0');
    velkari::fuzz::writeScratchFile("codegen/Volume.h", reinterpret_cast<const std::uint8_t*>(files.data()), split);
    velkari::fuzz::writeScratchFile("codegen/Volume.cpp",
                                    reinterpret_cast<const std::uint8_t*>(files.data()) + split + 1,
                                    files.size() - split - 1);
    // Every name the controls give is an identifier: the code is written.
    require(synchronizeCode(&project));
    require(lexesAsCpp(readBack(folder + "/Volume.h")));
    require(lexesAsCpp(readBack(folder + "/Volume.cpp")));
    return 0;
}
