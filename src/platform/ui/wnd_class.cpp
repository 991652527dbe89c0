#include "platform/ui/wnd_class.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, UINT> styles;  // name -> class style; nodes never move
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    char name[96];
    std::snprintf(name, sizeof(name), "Afx:%x:%llx:%llx:%llx", nClassStyle,
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hCursor)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hbrBackground)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hIcon)));
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const auto it = r.styles.emplace(name, nClassStyle).first;
    return it->first.c_str();
}

UINT AfxGetWndClassStyle(LPCTSTR lpszClassName)
{
    if (!lpszClassName)
        return 0;
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const auto it = r.styles.find(lpszClassName);
    return it == r.styles.end() ? 0 : it->second;
}
