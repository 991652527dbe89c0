// The Audio Unit template trees that "Make AU" copies, as the program
// installs them in its "BaseClassFiles\AUFiles": one Xcode tree per OS
// version ("OS10.6\VelkariResonantLPF_GUI", "OS10.7\VelkariResonantLPF_GUI"),
// the 10.6 synthesiser source and resource beside the 10.6 tree, and the
// four lists of Xcode lines (headers, sources, images) in "BaseClassFiles".
//
// Names inside a tree are relative, written with backslashes; the file
// functions take them as they are.
#pragma once

#include "platform/cstring.h"

#include <vector>

// "10.6" or "10.7".
CString auTemplateFolder(const CString& baseClassFolder, const CString& osVersion);

// The 10.6 synthesiser files, under baseClassFolder.
CString auSynthSourceFile(const CString& baseClassFolder);
CString auSynthResourceFile(const CString& baseClassFolder);

// Every file of the version's tree that the export moves or rewrites,
// relative to the tree's root, in the order the export handles them.
std::vector<CString> auTemplateFiles(const CString& osVersion);

// What the installed templates lack for one export: each file of both
// trees that is missing, the 10.6 synthesiser files when bSynth, and each of
// the twelve lists Extra_<n>_H/CPP/PNG.txt (n = 1..4) missing from
// baseClassFolder; full paths. Empty when everything is there.
std::vector<CString> missingAUTemplateFiles(const CString& baseClassFolder, bool bSynth);

// The message that names the missing files.
CString missingAUTemplateFilesMessage(const std::vector<CString>& missing);
