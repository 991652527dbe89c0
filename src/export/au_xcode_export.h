// The last stage of "Make AU": each Audio Unit tree R = A\version\N that the
// template copy made is filled with the plug-in's own code and data. The
// plug-in's header (with an include guard) and source are made to build on
// the Mac; the Cocoa view gets the enumeration of parameter indexes and the
// wrapper source the factory preset table, between their marker comments;
// the Xcode project loses its placeholder entries; the 10.7 tree gets the
// GUI description and the images of the project's resource script; every
// further header and source of the plug-in's Visual Studio project is
// copied in and gets its Xcode entries.
//
// Window-free: messages go through the prompt seam; files are read whole
// (never created by reading) and written whole through a temporary file,
// only inside the tree.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CCodeCentralServices;
class CDSPProject;

// "developer.audiounit." + N.
CString auBundleIdentifier(const CString& auName);

// The Mac rewrites of an exported plug-in header or source: the calls of the
// development host's window commented out, the plug-in folder look-up given
// the bundle identifier, the trace include removed and TRACE( made printf(.
void applyAUMacRewrites(CString& text, const CString& auName);

// The Cocoa view's parameter enumeration, one entry "k" + name + "Index" per
// variable name, between the markers "//  **--0xABCD--**" and
// "//  **--0xDCBA--**". False (text unchanged) when there are no names, a
// marker is missing or starts the text, or the end marker comes first.
bool fillAUParameterEnum(CString& text, const std::vector<CString>& variableNames);

// The variable names the enumeration gets: those of the project's controls
// of kinds 100 (continuous) and 102 (radio switch), in list order.
std::vector<CString> auParameterNames(const CDSPProject& project);

// The factory preset table between "-- 0xA983 --" and "-- 0xAF66 --", one
// entry per name (numbered from 0, the names escaped for a C string).
// Nothing to do (true, text unchanged) without names; false (text
// unchanged) when a marker is missing or the end marker comes first.
bool fillAUPresetTable(CString& text, const std::vector<CString>& presetNames);

// The names of the preset files P\Presets\0.spf .. 15.spf that exist, in
// index order (a file that cannot be read is noted and gives an empty name).
std::vector<CString> auPresetNames(const CString& projectFolder);

// One tree ("10.6" or "10.7"): false when no project is open or the tree
// holds no copy of the plug-in header (nothing touched), false after
// "ERROR 001 while parsing AU File" on a preset marker fault, false after
// its message when a file the Visual Studio project lists cannot be found,
// false after a message that lists them when a file could not be read,
// written or copied. True otherwise.
bool exportAUXcodeProject(CCodeCentralServices& services, const CDSPProject* pProject, const CString& osVersion,
                          bool includeGUI, const CString& auName, const CString& exportRoot);

// Both trees, 10.6 first; the 10.7 tree also when the 10.6 one failed. True
// when both succeeded.
bool exportAUXcodeProjects(CCodeCentralServices& services, const CDSPProject* pProject, const CString& auName,
                           const CString& exportRoot);
