// The second stage of "Make VST": once the wrapper tree has been copied into
// the export folder and renamed, the plug-in project's own further header
// and source files are carried into it. They are listed in the exported
// Visual Studio projects (".vcproj", ".vcxproj" and its filters), copied
// into the export's "source" folder with their VSTGUI include paths made
// local, and listed in the exported Xcode project; in the plug-in's main
// header and source the calls that only the development host understands
// are commented out.
//
// Window-free: messages go through the prompt seam, files through the
// project-file helpers (read whole, never created by reading, written whole
// through a temporary file). Paths written into the exported projects keep
// their backslashes.
#pragma once

#include "platform/cstring.h"

class CCodeCentralServices;
class CDSPProject;

// Carries the project's further source files into the export folder
// exportBaseFolder\plugInName, which writeVSTWrapperProjects has filled.
// services gives the file-list and Xcode helpers and the VST3 SDK setting
// (with the "SDK 3.6.5" layout the Xcode project lies at the top of the
// export folder, else under "mac"); pProject is the open project (null: no
// project). With intoSourceFolder the files go into the export's "source"
// folder and the project entries name them there ("source\" + name), else
// they go into the export folder itself under their bare names.
//
// False when no project is open or the name is no plain name (empty, or
// with a dot or a separator), nothing done; false, after the message that names it,
// when a file the project lists cannot be found (the passes after it do not
// run and the project file it was found for is not written); false when a
// file could not be read, written or copied, or a file could not be listed
// in the Xcode project (each is passed over, the rest is done, and the
// failure is noted in the living ScopedProjectFileFailures). True otherwise.
bool exportVSTProjectFiles(CCodeCentralServices& services, const CDSPProject* pProject, const CString& plugInName,
                           const CString& exportBaseFolder, bool intoSourceFolder);

// The calls of the development host's window (status text, slider update,
// assignable-button click) commented out in a plug-in source: every
// occurrence of the three names gets "//" before it, and a call made through
// "this->" one more before "this->"; text already commented is commented
// again. A call whose statement runs over several lines has every further
// line up to the one with its ";" commented too (before the line's first
// character that is not blank). The number of occurrences.
int commentOutHostCalls(CString& text);

// The most further files that get entries in the exported Xcode project
// (the extra-file lists hold that many placeholders).
inline constexpr int kMaxXcodeExtraFiles = 64;

// The message that more further files were found than get Xcode entries.
CString tooManyXcodeFilesMessage();
