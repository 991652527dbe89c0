// The VST3 class identifiers of a plug-in module: two GUIDs (the processor's
// and the controller's) written into the product's DLL main file as eight
// unsigned words after the line "static float g_fMUResult;", followed by the
// line that marks the module VST-compatible.
#pragma once

#include "platform/cstring.h"
#include "platform/guid.h"

#include <array>
#include <cstdint>

// The line the block follows.
inline constexpr const char* kClassIdAnchorLine = "static float g_fMUResult;";
inline constexpr const char* kVSTCompatibleLine = "// --- VSTCompatibility: ENABLED --- //";

// The GUID as four 32-bit words: Data1; Data2 over Data3; Data4's bytes 0-3
// and 4-7, the first byte most significant, every byte taken as 0-255.
std::array<std::uint32_t, 4> guidWords(const GUID& guid);

// The nine lines of the block, each ended by a line feed: uPCID1-4 with the
// processor's words, uCCID1-4 with the controller's, each in unsigned
// decimal, then the VST-compatibility line.
CString vst3ClassIdBlock(const GUID& processor, const GUID& controller);

// Puts a block made from two new GUIDs after the anchor line of the DLL main
// file's text. False, with the text unchanged, when no GUID can be made or
// the text has no anchor line.
bool insertVST3ClassIds(CString& text);

// The product's DLL main files made from the templates' texts: the header
// includes the plug-in's header (baseName + ".h"); the source creates the
// plug-in class, names the vendor and carries new class identifiers (none
// when no GUID can be made).
CString dllMainHeaderText(const CString& templateText, const CString& baseName);
CString dllMainSourceText(const CString& templateText, const CString& className, const CString& companyName);
