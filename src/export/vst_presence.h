// Whether the files the VST commands need are installed: the five VST2 SDK
// files that the user copies into the data folder's "VSTFiles" (the program
// may not ship them), and the VST(Win) wrapper templates beside the program.
// Both only look; neither changes the working directory.
#pragma once

#include "platform/cstring.h"

// The VST2 SDK files, in the order they are looked for.
inline constexpr const char* kVST2SDKFiles[] = {"aeffect.h", "aeffectx.h", "audioeffect.h", "audioeffectx.h",
                                                "vstplug.def"};

// True when dataFolder\VSTFiles is a folder that holds every one of
// kVST2SDKFiles as a file.
bool hasVST2SDKFiles(const CString& dataFolder);

// The VST(Win) wrapper template folder of a project: the synthesiser's for
// an output-only project.
CString vstWrapTemplatesFolder(const CString& appFolder, bool outputOnly);
// True when that folder exists.
bool hasVSTWrapTemplates(const CString& appFolder, bool outputOnly);
