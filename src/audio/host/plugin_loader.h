// Plug-in modules: the file test, the export and version checks and the
// release of a module, with the texts the user sees. The document's plug-in
// operations (load, choose, unload) are built on these.
#pragma once

#include "audio/plugin/plugin.h"
#include "platform/cstring.h"
#include "platform/types.h"

// The plug-in file suffix on this platform.
inline constexpr const char* kPlugInFileSuffix = ".so";
inline constexpr int kPlugInAPIVersion = CURRENT_PLUGIN_API;

inline constexpr const char* kErrorLoadingDLL = "Error loading DLL";
inline constexpr const char* kErrorGettingFunctionPointer = "Error getting DLL function pointer";
inline constexpr const char* kCouldNotCreatePlugIn = "Could not create the Plug In object.";
inline constexpr const char* kPathNotFoundForDLL = "Path not found for the DLL: ";
inline constexpr const char* kNotADLLFile = "Not a .DLL file.";
inline constexpr const char* kContractVersionQuestion =
    "This Plug-In is not compatible with the current Contract Version.\n\nYou can not load this Plug-In until you "
    "sucessfully rebuild with the new files.\n\nWould you like Velkari to copy the new Base Class Files and "
    "initiate a Rebuild?\n\nIf you choose <No> you must manually copy and rebuild the project.";

// True when the name ends in ".so", in any case ("X.SO" yes, "a.so.txt" no),
// with something before the suffix.
bool isPlugInFileName(const CString& fileName);

// The check of the remote-load command: a plug-in file, else "Not a .DLL file."
// is shown and false returned.
bool checkRemotePlugInPath(const CString& path);

// The two exports of a loaded module; either may be NULL.
struct PlugInExports {
    CREATE_OBJECT_PROC pfnCreateObject = nullptr;
    GET_API_VERSION_PROC pfnGetAPIVersion = nullptr;

    // getAPIVersion exists and answers the host's version.
    bool hasCurrentVersion() const { return pfnGetAPIVersion && pfnGetAPIVersion() == kPlugInAPIVersion; }
};
PlugInExports getPlugInExports(HMODULE hModule);

// "Couldn't FreeLibrary! Error Code: " and the code in upper-case
// hexadecimal of at least two digits, then a line break.
CString getFreeLibraryErrorText(DWORD dwErrorCode);

// Frees a module; a failure is shown with getFreeLibraryErrorText unless
// bQuiet. False on failure (and for NULL).
bool releasePlugInModule(HMODULE hModule, bool bQuiet = false);
