#include "platform/ui/control_registry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>

namespace {

std::string folded(const char* s)
{
    std::string out(s ? s : "");
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::map<std::string, ControlFactory>& registry()
{
    static std::map<std::string, ControlFactory> r;
    return r;
}

std::mutex& registryLock()
{
    static std::mutex m;
    return m;
}

}  // namespace

void AfxRegisterControlClass(const char* lpszClassName, ControlFactory factory)
{
    std::lock_guard<std::mutex> guard(registryLock());
    registry()[folded(lpszClassName)] = factory;
}

ControlFactory AfxFindControlClass(const char* lpszClassName)
{
    std::lock_guard<std::mutex> guard(registryLock());
    auto it = registry().find(folded(lpszClassName));
    return it == registry().end() ? nullptr : it->second;
}

CWnd* AfxCreateControlObject(const char* lpszClassName)
{
    ControlFactory f = AfxFindControlClass(lpszClassName);
    return f ? f() : nullptr;
}
