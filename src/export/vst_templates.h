// The VST2/VST3 wrapper template tree that "Make VST" copies, as the
// program installs it in its "BaseClassFiles": one tree per VST3 SDK layout
// (the Mac project in the tree's "mac" folder for SDK 3.6.0, in the tree's
// root for SDK 3.6.5), the wrapper sources in "source", and the five lists of
// Xcode lines for the images a project adds.
//
// Names inside a tree are relative, written with backslashes as the export
// writes them into Windows files; the file functions take them as they are.
#pragma once

#include "platform/cstring.h"

#include <vector>

// The tree of a layout under the program's template folder (the program's
// "BaseClassFiles"): "VST Files\VST3\MultiFilterSynthWrap SDK 3.6.5" or
// "VST Files\VST3\MultiFilterSynthWrap".
CString vstWrapperTemplateFolder(const CString& baseClassFolder, bool bSDK365);

// The folder that holds the Mac files inside a tree or an export folder
// (the root itself for SDK 3.6.5, its "mac" folder otherwise).
CString vstMacFolder(const CString& root, bool bSDK365);
// The same as a relative prefix: "" or "mac\".
CString vstMacPrefix(bool bSDK365);

// Every file of a tree that the export moves or rewrites, relative to the
// tree's root, in the order the export handles them.
std::vector<CString> vstWrapperTemplateFiles(bool bSDK365);

// What a tree lacks: each file of vstWrapperTemplateFiles that is missing
// under templateFolder, its "resources" folder when that is missing, and
// each of the five image lists Extra_<n>VST_PNG.txt missing from listFolder
// (the program's "BaseClassFiles"); full paths. Empty when the tree is whole.
std::vector<CString> missingVSTTemplateFiles(const CString& templateFolder, const CString& listFolder, bool bSDK365);

// The message that names the missing parts of a tree.
CString missingVSTTemplateFilesMessage(const CString& templateFolder, const std::vector<CString>& missing);
