// Fuzz entry points of the project model (no window code).
//
// fuzzProjectArchive: the bytes as a project file. A refused file must leave
// the project that read it untouched; an accepted one must save and load
// again to the same bytes.
//
// fuzzPresetReader: the bytes as a preset file, applied to a plug-in with a
// control of every data type and three user variables, to a bare control
// list, and asked for its single items.
#include "project_fuzz_targets.h"

#include "project/dsp_project.h"
#include "project/preset_file.h"

#include "../project/preset_test_plugin.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

int fuzzProjectArchive(const uint8_t* data, size_t size)
{
    CDSPProject project;
    project.m_sProjectName = "Before";
    const std::vector<BYTE> before = project.saveProjectBytes();
    CString reason;
    if (!project.loadProjectBytes(data, size, &reason)) {
        require(!reason.IsEmpty());
        require(project.saveProjectBytes() == before);
        return 0;
    }
    const std::vector<BYTE> once = project.saveProjectBytes();
    CDSPProject again;
    require(again.loadProjectBytes(once.data(), once.size()));
    require(again.saveProjectBytes() == once);
    return 0;
}

int fuzzPresetReader(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = presetTextOfBytes(bytes);

    preset_test::CPresetTestPlugIn plugIn;
    applyPresetText(&plugIn, text);

    preset_test::CPresetTestPlugIn listOwner;
    float program[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS] = {};
    applyPresetTextToControlList(listOwner.m_UIControlList, program, text);

    presetNameOfText(text);
    for (int id : {-1, 0, 3, 12, 20})
        presetControlValueOfText(id, text);
    for (int step : {0, 15, 16})
        for (int value : {0, 6, 7})
            presetJoystickValueOfText(step, value, text);
    double dValue = 0.0;
    for (int index : {-1, 0, 2, 3})
        presetUserVariableOfText(index, dValue, text);
    return 0;
}
