#include "audio/host/plugin_resources.h"

#include "audio/host/plugin_guard.h"
#include "audio/plugin/plugin.h"
#include "platform/module.h"
#include "platform/module_resources.h"

#include <set>

namespace {

// The modules registered here, so that a release undoes only what a load did.
std::multiset<HMODULE>& registeredModules()
{
    static std::multiset<HMODULE> modules;
    return modules;
}

}  // namespace

bool registerPlugInResources(HMODULE hModule)
{
    if (!hModule)
        return false;
    auto pfn = reinterpret_cast<GET_PLUGIN_RESOURCE_PROC>(GetProcAddress(hModule, "getPlugInResource"));
    if (!pfn)
        return false;
    velkari::registerModuleResources(
        hModule, [pfn](const std::string& type, const std::string& name) -> std::optional<std::vector<char>> {
            const void* pData = nullptr;
            UINT uSize = 0;
            CPlugInFault fault;
            // A plug-in that throws here has no such resource.
            if (!runPlugInCall("", "getPlugInResource", fault, [&] {
                    pData = pfn(type.c_str(), name.empty() ? nullptr : name.c_str(), &uSize);
                }))
                return std::nullopt;
            if (!pData)
                return std::nullopt;
            const char* p = static_cast<const char*>(pData);
            return std::vector<char>(p, p + uSize);
        });
    registeredModules().insert(hModule);
    return true;
}

void releasePlugInResources(HMODULE hModule)
{
    auto& modules = registeredModules();
    auto it = modules.find(hModule);
    if (it == modules.end())
        return;
    modules.erase(it);
    velkari::unregisterModuleResources(hModule);
}
