#include "platform/ui/window_props.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

std::mutex g_lock;

std::map<std::pair<HWND, std::string>, HANDLE>& props()
{
    static std::map<std::pair<HWND, std::string>, HANDLE> map;
    return map;
}

}  // namespace

BOOL SetProp(HWND hWnd, LPCTSTR lpString, HANDLE hData)
{
    if (!hWnd || !lpString)
        return FALSE;
    std::lock_guard<std::mutex> guard(g_lock);
    props()[{hWnd, lpString}] = hData;
    return TRUE;
}

HANDLE GetProp(HWND hWnd, LPCTSTR lpString)
{
    if (!hWnd || !lpString)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = props().find({hWnd, lpString});
    return it == props().end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hWnd, LPCTSTR lpString)
{
    if (!hWnd || !lpString)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = props().find({hWnd, lpString});
    if (it == props().end())
        return nullptr;
    HANDLE h = it->second;
    props().erase(it);
    return h;
}
