// Plug-in modules: the file test, the export and version checks and the
// release of a module, with the texts the user sees. The document's plug-in
// operations (load, choose, unload) are built on these.
#pragma once

#include "audio/host/plugin_guard.h"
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

// The most control records a plug-in may declare. The rack shows 40
// sliders, ten radio banks, switches and meters, and a user variable is one
// record too: 1024 leaves room for every real plug-in, while a host walk over
// the list stays quick. A longer list is refused (a hostile or broken
// plug-in, or one whose list loops), with getTooManyControlsText.
inline constexpr int kMaxPlugInControls = 1024;

// The two exports of a loaded module; either may be NULL. Both are called
// under guard: an exception they let out is described in the fault given.
struct PlugInExports {
    CREATE_OBJECT_PROC pfnCreateObject = nullptr;
    GET_API_VERSION_PROC pfnGetAPIVersion = nullptr;

    bool hasAny() const { return pfnCreateObject || pfnGetAPIVersion; }
    // getAPIVersion exists and answers the host's version; false when it
    // throws (described in *pFault when given).
    bool hasCurrentVersion(CPlugInFault* pFault = nullptr) const;
    // createObject's object; NULL when there is no createObject, when it
    // answers NULL or when it throws (described in fault).
    CPlugIn* createObject(CPlugInFault& fault) const;
};
PlugInExports getPlugInExports(HMODULE hModule);

// The plug-in's control records, counted up to nLimit + 1 at most (so a list
// that loops ends the count too).
int countPlugInControls(const CPlugIn* pPlugIn, int nLimit = kMaxPlugInControls);
// Whether the plug-in declares no more controls than a plug-in may.
inline bool hasAcceptableControlCount(const CPlugIn* pPlugIn)
{
    return countPlugInControls(pPlugIn) <= kMaxPlugInControls;
}
// "This Plug-In declares more than 1024 controls; Velkari accepts at most
// 1024 controls per Plug-In."
CString getTooManyControlsText();

// The load message of a plug-in that could not be brought up, with the
// reason after a blank line: "Could not create the Plug In object.\n\n" and
// the fault's description.
CString getPlugInFaultLoadText(const CPlugInFault& fault);

// "Error loading DLL" followed by the path, a blank and the loader's reason.
CString getLoadErrorText(const CString& path, const CString& reason);

// "Couldn't FreeLibrary! Error Code: " and the code in upper-case
// hexadecimal of at least two digits, then a line break.
CString getFreeLibraryErrorText(DWORD dwErrorCode);

// Frees a module; a failure is shown with getFreeLibraryErrorText unless
// bQuiet. False on failure (and for NULL).
bool releasePlugInModule(HMODULE hModule, bool bQuiet = false);
