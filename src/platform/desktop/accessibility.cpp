#include "accessibility.h"

#include "atspi_accessibility.h"

#include <mutex>

namespace {

std::mutex g_accessibilityMutex;
IAccessibility* g_pInstalledAccessibility = nullptr;

// The session's accessibility bus. One that does not answer at the first
// use (a desktop just started, or a busy one) is asked again at later
// uses; without one nothing is ever found and nothing is done.
IAccessibility& defaultAccessibility()
{
    static CAtspiAccessibility* pDefault = new CAtspiAccessibility;
    return *pDefault;
}

}  // namespace

IAccessibility& GetAccessibility()
{
    std::lock_guard<std::mutex> lock(g_accessibilityMutex);
    return g_pInstalledAccessibility ? *g_pInstalledAccessibility : defaultAccessibility();
}

IAccessibility* SetAccessibility(IAccessibility* pAccessibility)
{
    std::lock_guard<std::mutex> lock(g_accessibilityMutex);
    IAccessibility* pPrevious = g_pInstalledAccessibility;
    g_pInstalledAccessibility = pAccessibility;
    return pPrevious;
}
