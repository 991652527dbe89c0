// A plug-in module's own resources (its GUI description and pictures),
// handed to the platform layer while the module is loaded. A module without
// the getPlugInResource export has none.
//
// The export's answer is not trusted: a size above kMaxPlugInResourceSize is
// refused, and the bytes are copied by the kernel, so that a pointer to
// memory that is not there (or ends before the size it claims) loses the
// resource instead of the program. Each refusal is noted for the module;
// the window that asked tells the user, naming the plug-in.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <optional>
#include <string>

// Registers the module's resource export (when it has one) for the module's
// handle; true when it has one. Every successful registration is undone by
// one releasePlugInResources (releasePlugInModule does it).
bool registerPlugInResources(HMODULE hModule);
// Undoes one registration; the layer's copies of the module's resources go
// with the last one.
void releasePlugInResources(HMODULE hModule);

// A resource the export answered and the host refused.
struct PlugInResourceRefusal {
    std::string resource;          // its name, or "<type> names" for the list of a type's names
    unsigned long long uSize = 0;  // the size the export claimed
    bool bUnreadable = false;      // the size was acceptable, the bytes could not be read

    // The message for the user (getResourceSizeText / getUnreadableResourceText).
    CString describe(const char* pszPlugIn) const;
};

// The first refusal of the module's resources since the last call, which
// forgets them all; nothing when there was none. Any thread.
std::optional<PlugInResourceRefusal> takePlugInResourceRefusal(HMODULE hModule);
