#include "codegen/source/source_code_support.h"

#include "platform/path.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "project/preset_text.h"

#include <climits>

namespace velkari::codegen {

int truncatedInt(float value)
{
    if (value != value)
        return 0;
    if (value <= static_cast<float>(INT_MIN))
        return INT_MIN;
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

UINT truncatedUInt(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= static_cast<float>(UINT_MAX))
        return UINT_MAX;
    return static_cast<UINT>(value);
}

CString intText(int value)
{
    return intToNewString(value);
}

CString uintText(UINT value)
{
    return uintToNewString(value);
}

void endLine(std::string& text)
{
    const size_t end = text.find_last_not_of(" \t");
    // A line of blanks alone stays an empty line (the text before it ends in
    // a line feed or is empty).
    text.erase(end == std::string::npos ? 0 : end + 1);
    text += '\n';
}

CString presetSlotPath(const CDSPProject& project, int nSlot)
{
    return toNativePath(joinPath(project.m_sProjectFolder, "Presets\\" + intText(nSlot) + ".spf"));
}

SourcePresets readSourcePresets(const CDSPProject& project)
{
    SourcePresets presets;
    for (int k = 0; k < kSourcePresetCount; ++k)
        presets[k] = readPresetItems(presetSlotPath(project, k));
    return presets;
}

}  // namespace velkari::codegen
