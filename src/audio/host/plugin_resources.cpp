#include "audio/host/plugin_resources.h"

#include "audio/host/plugin_guard.h"
#include "audio/host/plugin_limits.h"
#include "audio/host/plugin_memory.h"
#include "audio/plugin/plugin.h"
#include "platform/module.h"
#include "platform/module_resources.h"

#include <map>
#include <mutex>
#include <set>

namespace {

// The modules registered here, so that a release undoes only what a load did.
std::multiset<HMODULE>& registeredModules()
{
    static std::multiset<HMODULE> modules;
    return modules;
}

// The first refusal of each module not yet taken. The layer may ask for
// resources on any thread.
std::mutex g_refusalLock;

std::map<HMODULE, PlugInResourceRefusal>& refusals()
{
    static std::map<HMODULE, PlugInResourceRefusal> map;
    return map;
}

void noteRefusal(HMODULE hModule, PlugInResourceRefusal refusal)
{
    std::lock_guard<std::mutex> guard(g_refusalLock);
    refusals().emplace(hModule, std::move(refusal));
}

void forgetRefusals(HMODULE hModule)
{
    std::lock_guard<std::mutex> guard(g_refusalLock);
    refusals().erase(hModule);
}

// The export's answer for (type, name), checked and copied.
std::optional<std::vector<char>> askResource(HMODULE hModule, GET_PLUGIN_RESOURCE_PROC pfn, const std::string& type,
                                             const std::string& name)
{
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
    PlugInResourceRefusal refusal{name.empty() ? type + " names" : name, uSize, false};
    if (!isAcceptableResourceSize(uSize)) {
        noteRefusal(hModule, std::move(refusal));
        return std::nullopt;
    }
    std::vector<char> bytes(uSize);
    if (!copyPlugInBytes(pData, uSize, bytes.data())) {
        refusal.bUnreadable = true;
        noteRefusal(hModule, std::move(refusal));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

CString PlugInResourceRefusal::describe(const char* pszPlugIn) const
{
    return bUnreadable ? getUnreadableResourceText(pszPlugIn, resource.c_str(), uSize)
                       : getResourceSizeText(pszPlugIn, resource.c_str(), uSize);
}

bool registerPlugInResources(HMODULE hModule)
{
    if (!hModule)
        return false;
    auto pfn = reinterpret_cast<GET_PLUGIN_RESOURCE_PROC>(GetProcAddress(hModule, "getPlugInResource"));
    if (!pfn)
        return false;
    velkari::registerModuleResources(hModule, [hModule, pfn](const std::string& type, const std::string& name) {
        return askResource(hModule, pfn, type, name);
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
    if (modules.count(hModule) == 0)
        forgetRefusals(hModule);
    velkari::unregisterModuleResources(hModule);
}

std::optional<PlugInResourceRefusal> takePlugInResourceRefusal(HMODULE hModule)
{
    std::lock_guard<std::mutex> guard(g_refusalLock);
    auto it = refusals().find(hModule);
    if (it == refusals().end())
        return std::nullopt;
    PlugInResourceRefusal refusal = std::move(it->second);
    refusals().erase(it);
    return refusal;
}
