// The plug-in's own resources as C++ source: the project's GUI description
// ("Velkari.uidesc") and the PNG pictures its bitmaps name, held as byte
// arrays in a source file of the plug-in project that defines the module's
// getPlugInResource export. The description goes in as type "DATA", name
// "VKRI.UIDESC"; each picture as type "PNG" under the path its bitmap
// element names, which is the name the host asks for. A built plug-in thus
// carries the GUI as it was designed when the code was last synchronised.
//
// Nothing here fails a build: a missing description or picture is left out
// (the generated file says which and why) and the file still defines the
// export, answering "none" for what it does not hold.
#pragma once

#include "audio/plugin/plugin.h"
#include "platform/cstring.h"

#include <string>
#include <vector>

// The description in the project folder, and the generated source beside it.
inline constexpr const char* kPlugInDescriptionFile = "Velkari.uidesc";
inline constexpr const char* kPlugInResourcesSourceFile = "VelkariResources.cpp";
// The sub-folder of the project searched for pictures after the project folder.
inline constexpr const char* kPlugInPicturesFolder = "resources";
// Files larger than this are left out (their arrays would swamp the
// compiler); the host refuses larger resources from a plug-in alike.
inline constexpr unsigned long long kMaxEmbeddedFileSize = PLUGIN_RESOURCE_MAX_SIZE;

struct PlugInResource {
    CString type;       // "DATA" or "PNG"
    CString name;       // "VKRI.UIDESC", or the picture's path as the description names it
    std::string bytes;  // the file's bytes as they are on disk
};

struct PlugInResourceSet {
    // The description first (when there is one), then the pictures in the
    // order the description names them, each name once (names compare
    // without regard to case, as resource names do).
    std::vector<PlugInResource> resources;
    // What was left out and why, one line each.
    std::vector<CString> leftOut;
};

// Reads the project folder's description and the pictures its bitmap
// elements name. A picture name must be a plain file name (no folder part,
// no ".."); the file is looked for in the project folder, then in its
// "resources" folder. Pictures that are not there are left out: most of them
// are the program's own, which the host finds first anyway. A description
// that is not well-formed XML is still carried as it is, without pictures.
PlugInResourceSet collectPlugInResources(const CString& projectFolder);

// The C++ source that holds the set and defines getPlugInResource: types and
// names compare without regard to case; asked with a NULL name it answers
// the names of that type, one a line. Depends on the plug-in SDK header only.
CString plugInResourceSourceText(const PlugInResourceSet& set);

// The generated source for the project folder, written (through a temporary
// file) only when its bytes change. False with the reason in *pError when
// it cannot be written.
bool writePlugInResourceSource(const CString& projectFolder, CString* pError = nullptr);
