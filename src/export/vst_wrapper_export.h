// "Make VST": the open plug-in project turned into a stand-alone VST2/VST3
// project for Visual Studio and Xcode. The wrapper template tree of the
// chosen VST3 SDK layout is copied into the export folder D = O\N (O the
// output folder, N the export name), its files get N's names, their
// placeholder words are replaced, the plug-in's files join the wrapper
// sources, the processor gets a new class identifier and the project's PNG
// resources are merged into the resource script and the Xcode project.
// A second stage then carries the project's further source files in.
//
// Window-free: messages go through the prompt seam, files through the
// project-file helpers (read whole, never created by reading, written whole
// through a temporary file, CR LF line ends). Every copy, move, read or write
// that fails is reported at the end, and the export then reports failure.
#pragma once

#include "platform/cstring.h"
#include "platform/guid.h"

#include <functional>

class CCodeCentralServices;
class CDSPProject;
class CSettingsFile;

// The class identifier the template's processor source carries.
inline constexpr const char* kTemplateProcessorClassId = "0xD57A3323, 0x18A13663, 0xB763124B, 0x38337056";
// The template processor header's latency line.
inline constexpr const char* kTemplateLatencyLine = "virtual uint32 PLUGIN_API getLatencySamples(){return 0;}";

// The identifier as the processor source writes it: the GUID's four 32-bit
// words (Data1; Data2 over Data3; Data4's bytes 0-3; Data4's bytes 4-7, the
// first byte most significant) in unsigned decimal, joined by ", ".
CString processorClassIdText(const GUID& guid);

// The latency line with the project's latency in whole samples (rounded).
CString latencyLineText(float fLatencySamples);

// The folder the export folder goes in: the custom folder of the settings
// when one is chosen and present; when it is chosen but missing, the default
// after a message that says so; the default is the project folder's
// "VST Files\VST3".
CString vstExportOutputFolder(const CSettingsFile* pSettings, const CString& projectFolder);

// Creates exportFolder (= outputFolder\name) and fills it from the template
// tree at templateFolder (the settings of services give the VST3 SDK layout
// and the Hungarian-names preference). False after a message, with nothing
// written, when the name is no identifier, the export folder exists already
// or the template tree is incomplete; false after a message when a folder
// cannot be made; false after a message that lists them when any file could
// not be copied, moved, read or written (the rest is done).
bool writeVSTWrapperProjects(CCodeCentralServices& services, CDSPProject& project, const CString& templateFolder,
                             const CString& exportFolder, const CString& name, const CString& outputFolder,
                             bool bOutputOnly);

// The second stage: the project's further files carried into the export
// folder outputFolder\name; false when it failed (after its own message).
using VSTProjectFilesStage = std::function<bool(const CString& name, const CString& outputFolder)>;

// "Make VST" once the export dialog has given the name and the plug-in code:
// the IDE saves every open file; a code that is not empty becomes the
// project's plug-in code (an empty one keeps the stored code); the wrapper
// tree is written and, when that succeeds, the second stage runs. Ends with
// the success message naming the export folder, or "Failed to create VST3
// Project.". True on success.
bool makeVSTProject(CCodeCentralServices& services, CDSPProject& project, const CString& name,
                    const CString& plugInCode, const VSTProjectFilesStage& projectFiles);
