// What the builders of the generated plug-in source share: the records and
// values they read from a project, in the forms the generated text needs.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "project/preset_items.h"

#include <array>
#include <string>

class CDSPProject;

namespace velkari::codegen {

// uControlTheme element that marks a record hidden from code (value 1): no
// declaration, initial value or data pointers in the generated source.
inline constexpr int kHiddenFromCodeTheme = 28;

// Preset slots that reach the generated source: files 0.spf to 15.spf.
inline constexpr int kSourcePresetCount = PLUGIN_PRESET_COUNT;

inline bool isHiddenFromCode(const CUICtrl& ctrl)
{
    return ctrl.uControlTheme[kHiddenFromCodeTheme] == 1;
}

inline bool isMeter(const CUICtrl& ctrl)
{
    return ctrl.uControlType == FILTER_CONTROL_LED_METER;
}

// A record's text; empty for none.
inline CString textOf(const char* pText)
{
    return CString(pText ? pText : "");
}

// Cut toward zero and held inside the type's range; not-a-number gives 0.
int truncatedInt(float value);
UINT truncatedUInt(float value);

// "%d" and "%u".
CString intText(int value);
CString uintText(UINT value);

// Ends the line being built: blanks and tabs at its end go, then a line
// feed. The IDE strips them when it saves a file, so a generated line that
// ended in one would make the file on disk differ from the generated text at
// every synchronisation, and every synchronisation would rewrite it.
void endLine(std::string& text);

// The project's preset file of a slot: folder + "\Presets\" + slot + ".spf".
CString presetSlotPath(const CDSPProject& project, int nSlot);

// The items of the project's preset files 0-15, each file read once (a
// slot without a readable file has no items).
using SourcePresets = std::array<CPresetItems, kSourcePresetCount>;
SourcePresets readSourcePresets(const CDSPProject& project);

}  // namespace velkari::codegen
