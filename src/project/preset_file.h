// Preset files (".spf"): a plain-text snapshot of a loaded plug-in's state,
// one preset per file: the value of every control's bound variable, the
// track-pad axes, the 16-step vector-joystick program and the user
// variables. Lines end with a single line feed; numbers are written in the C
// locale ("%d", "%u", "%.6f").
//
//   name
//   N                     number of control records
//   id:value              N lines, by the record's data type
//   X track-pad index     -1 for none
//   Y track-pad index
//   16                    number of program steps
//   value                 16 x 7 lines: step by step, values 0..6 of each
//   k:value               one line per user variable
//
// The writer replaces the file whole (a temporary file renamed over it).
// Readers store into the plug-in's variables with whole, untorn writes,
// since the audio thread may be reading them.
#pragma once

#include "audio/host/plugin_guard.h"
#include "audio/plugin/plugin.h"
#include "platform/cstring.h"
#include "project/preset_items.h"

#include <optional>
#include <string>

// --- Names ------------------------------------------------------------------------------

// The one rule for a preset's name, for writing, reading and comparing: a
// single line (line breaks become blanks) without surrounding white space.
// A name that is empty by this rule names no preset.
CString presetName(const CString& typed);

// --- Files (messages in a box captioned "Error") ---------------------------------------

// Every call into the plug-in runs through pCalls (the guard of the module
// that carries it); without one the functions guard the calls themselves and
// show the fault. A plug-in that throws, or that reports more user
// variables than a plug-in may (kMaxPlugInUserVariables, refused with a
// message), ends the function: nothing more is asked of it or applied to it.

// The preset a project's plug-in is in when its preset list is built: its
// name and its file in the project's "Presets" folder (the first of the
// presets compiled into the plug-in's source).
inline constexpr const char* kFactoryPresetName = "Factory Preset";
inline constexpr const char* kFactoryPresetFileName = "0.spf";

// Writes the whole file for the plug-in under the name; true on success. A
// failure leaves an existing file as it was; a link at the path is replaced,
// never written through.
bool writePresetFile(CPlugIn* pPlugIn, const CString& name, const CString& path, IPlugInCalls* pCalls = nullptr);
// Applies a file to the plug-in and gives back the preset's name; nothing
// when the file cannot be opened or read, or ends early (what was applied
// up to that line stays applied).
std::optional<CString> readPresetFile(CPlugIn* pPlugIn, const CString& path, IPlugInCalls* pCalls = nullptr);
// Applies the control lines to a bare control list (stored by data type,
// nobody told) and the program rows to the 112 floats of pProgram; the
// track-pad lines are skipped and user variables not read.
std::optional<CString> applyPresetToControlList(CUIControlList& list, float* pProgram, const CString& path);

// Single items, without messages: a file that cannot be read, or that does
// not hold the item, gives the neutral result (nothing, 0.0, false). A
// name is read by the name rule.
std::optional<CString> readPresetName(const CString& path);
double readPresetControlValue(int nId, const CString& path);
double readPresetJoystickValue(int nStep, int nValue, const CString& path);
bool readPresetUserVariable(int nIndex, double& dValue, const CString& path);
// Every item of the file, read once (no items when it cannot be read): for
// a caller that asks one file for many items.
CPresetItems readPresetItems(const CString& path);

// --- The same on a file's bytes in memory (no file, no message) ----------------------------

// The whole file's text for the plug-in; nothing when a call into it did not
// return or its user-variable count was refused.
std::optional<std::string> presetFileText(CPlugIn* pPlugIn, const CString& name, IPlugInCalls& calls);
// The text a reader works on: the file's bytes with the last byte (the final
// line feed) dropped, up to the first zero byte.
std::string presetTextOfBytes(std::string bytes);
std::optional<CString> applyPresetText(CPlugIn* pPlugIn, const std::string& text, IPlugInCalls* pCalls = nullptr);
std::optional<CString> applyPresetText(CPlugIn* pPlugIn, const std::string& text, IPlugInCalls& calls);
std::optional<CString> applyPresetTextToControlList(CUIControlList& list, float* pProgram, const std::string& text);
std::optional<CString> presetNameOfText(const std::string& text);
double presetControlValueOfText(int nId, const std::string& text);
double presetJoystickValueOfText(int nStep, int nValue, const std::string& text);
bool presetUserVariableOfText(int nIndex, double& dValue, const std::string& text);

// --- Bound variables ------------------------------------------------------------------------

// Stores a value into the control's bound variable by its data type: int
// and UINT cut toward zero (UINT through a 64-bit integer, its low 32 bits),
// float rounded, double as it is; other types store nothing. One whole write.
void storeControlValue(const CUICtrl& ctrl, double dValue);
// The control's value as its preset line writes it ("%d", "%.6f", "%u"),
// read whole; pNoValue for a control without a variable of its type.
CString controlValueText(const CUICtrl& ctrl, const char* pNoValue = "0");
