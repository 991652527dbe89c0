// A plug-in module's own resources (its GUI description and pictures),
// handed to the platform layer while the module is loaded. A module without
// the getPlugInResource export has none.
#pragma once

#include "platform/types.h"

// Registers the module's resource export (when it has one) for the module's
// handle; true when it has one. Every successful registration is undone by
// one releasePlugInResources (releasePlugInModule does it).
bool registerPlugInResources(HMODULE hModule);
// Undoes one registration; the layer's copies of the module's resources go
// with the last one.
void releasePlugInResources(HMODULE hModule);
