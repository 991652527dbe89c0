// The modules documents keep loaded until they end.
#include "app/kept_modules.h"

#include <algorithm>
#include <map>

namespace {

std::map<const CQuovinDoc*, std::vector<CDSPFilter*>>& keptModules()
{
    static std::map<const CQuovinDoc*, std::vector<CDSPFilter*>> kept;
    return kept;
}

}  // namespace

void keepModuleUntilClose(const CQuovinDoc* pDoc, CDSPFilter* pModule)
{
    std::vector<CDSPFilter*>& modules = keptModules()[pDoc];
    if (pModule && std::find(modules.begin(), modules.end(), pModule) == modules.end())
        modules.push_back(pModule);
}

std::vector<CDSPFilter*> takeKeptModules(const CQuovinDoc* pDoc)
{
    std::vector<CDSPFilter*> modules;
    if (auto it = keptModules().find(pDoc); it != keptModules().end()) {
        modules.swap(it->second);
        keptModules().erase(it);
    }
    return modules;
}
