// Resources that a loaded module gives. A shared object carries no resource
// section: a module that has resources hands them over through a provider
// registered for its handle, and the resource functions of the window layer
// (FindResource, LoadImage...) ask it. Registrations are counted, as loads of
// one library are: the provider goes with the last unregistration, and with
// it every copy the layer made of the module's bytes.
#pragma once

#include "types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkari {

// A module's own resources: the bytes of (type, name), or nothing. Types and
// names arrive as text ("PNG", "VKRI.UIDESC"); numeric ones as "#<number>".
// Asked with an empty name it answers the names it holds of that type, one a
// line (or nothing).
using ResourceProvider = std::function<std::optional<std::vector<char>>(const std::string& type, const std::string& name)>;

void registerModuleResources(HMODULE module, ResourceProvider provider);
void unregisterModuleResources(HMODULE module);
bool hasModuleResources(HMODULE module);

// What the module's provider answers; nothing without a provider. Any thread.
std::optional<std::vector<char>> moduleResourceBytes(HMODULE module, const std::string& type, const std::string& name);
// The names of the module's resources of a type, in the provider's order,
// empty lines and a final line break left out.
std::vector<std::string> moduleResourceNames(HMODULE module, const std::string& type);

// Called (outside the registry's lock) with the module whose provider has
// just gone, so that copies kept elsewhere go too.
void addModuleResourcesReleasedHook(std::function<void(HMODULE)> hook);

}  // namespace velkari
