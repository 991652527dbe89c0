#include "module_resources.h"

#include <map>
#include <mutex>

namespace velkari {
namespace {

struct Registration {
    ResourceProvider provider;
    int count = 0;
};

std::mutex g_lock;

std::map<HMODULE, Registration>& registrations()
{
    static std::map<HMODULE, Registration> map;
    return map;
}

std::vector<std::function<void(HMODULE)>>& releasedHooks()
{
    static std::vector<std::function<void(HMODULE)>> hooks;
    return hooks;
}

ResourceProvider providerOf(HMODULE module)
{
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = registrations().find(module);
    return it == registrations().end() ? ResourceProvider() : it->second.provider;
}

}  // namespace

void registerModuleResources(HMODULE module, ResourceProvider provider)
{
    if (!module || !provider)
        return;
    std::lock_guard<std::mutex> guard(g_lock);
    Registration& r = registrations()[module];
    r.provider = std::move(provider);
    ++r.count;
}

void unregisterModuleResources(HMODULE module)
{
    std::vector<std::function<void(HMODULE)>> hooks;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = registrations().find(module);
        if (it == registrations().end() || --it->second.count > 0)
            return;
        registrations().erase(it);
        hooks = releasedHooks();
    }
    for (const auto& hook : hooks)
        hook(module);
}

bool hasModuleResources(HMODULE module)
{
    std::lock_guard<std::mutex> guard(g_lock);
    return registrations().count(module) != 0;
}

std::optional<std::vector<char>> moduleResourceBytes(HMODULE module, const std::string& type, const std::string& name)
{
    const ResourceProvider provider = providerOf(module);
    if (!provider)
        return std::nullopt;
    return provider(type, name);
}

std::vector<std::string> moduleResourceNames(HMODULE module, const std::string& type)
{
    std::vector<std::string> names;
    const auto list = moduleResourceBytes(module, type, std::string());
    if (!list)
        return names;
    std::string line;
    auto finish = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            names.push_back(line);
        line.clear();
    };
    for (char c : *list) {
        if (c == '\n')
            finish();
        else if (c != '\0')
            line += c;
    }
    finish();
    return names;
}

void addModuleResourcesReleasedHook(std::function<void(HMODULE)> hook)
{
    std::lock_guard<std::mutex> guard(g_lock);
    releasedHooks().push_back(std::move(hook));
}

}  // namespace velkari
