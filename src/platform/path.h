// Paths. The system writes folder and file names with backslashes
// ("VST Templates\\VST3", data folder + "\\zuvovu.log"); every file and folder
// function of the layer takes such names and turns them into native paths.
#pragma once

#include "cstring.h"

#include <string>

inline constexpr char kPathSeparator = '/';

// Backslashes become the native separator; nothing else changes.
CString toNativePath(const CString& path);
std::string toNativePath(const char* path);

// folder + separator + name, without doubling a separator that is already there.
// Either part may use backslashes.
CString joinPath(const CString& folder, const CString& name);

// The last component ("a/b/c.txt" gives "c.txt"); the path itself when it has no separator.
CString pathFileName(const CString& path);
// Everything before the last separator ("a/b/c.txt" gives "a/b"); empty without a separator.
CString pathFolder(const CString& path);

// Whether the path ends in the suffix (".wav", ".so"), in any case, with
// something before it: "Tone.WAV" yes, "a.wav.txt" and ".wav" no.
bool hasFileSuffix(const CString& path, const char* suffix);

// A name made from a text (a module's, a project's) that can serve as one file
// name in a folder: slashes, backslashes and control characters become "_",
// and a name of dots only ("." or "..", which name folders) or an empty one
// gets its dots replaced or becomes "_".
CString fileBaseNameOf(const CString& text);
