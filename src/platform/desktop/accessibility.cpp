#include "accessibility.h"

#include "atspi_accessibility.h"

#include <memory>
#include <mutex>

namespace {

// No accessibility bus: no program is ever found and nothing is done.
class CEmptyAccessibility : public IAccessibility {
public:
    bool available() override { return false; }
    std::vector<AccessibleFrame> frames(DWORD) override { return {}; }
    AccessibleElement findMenuItem(AccessibleElement, const std::vector<CString>&) override { return 0; }
    std::vector<CString> labels(AccessibleElement) override { return {}; }
    AccessibleElement findButton(AccessibleElement, const CString&) override { return 0; }
    bool doAction(AccessibleElement, const CString&) override { return false; }
    bool exists(AccessibleElement) override { return false; }
};

std::mutex g_accessibilityMutex;
IAccessibility* g_pInstalledAccessibility = nullptr;

IAccessibility& defaultAccessibility()
{
    static IAccessibility* pDefault = [] () -> IAccessibility* {
        if (CAtspiAccessibility::sessionHasBus()) {
            auto atspi = std::make_unique<CAtspiAccessibility>();
            if (atspi->available())
                return atspi.release();
        }
        return new CEmptyAccessibility;
    }();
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
