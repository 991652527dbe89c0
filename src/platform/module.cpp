#include "module.h"

#include "path.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>

namespace {

thread_local std::string t_loaderError;

void keepLoaderError(const char* fallback)
{
    const char* text = ::dlerror();
    t_loaderError = text ? text : fallback;
}

}  // namespace

HMODULE LoadLibrary(const char* lpLibFileName)
{
    const std::string path = toNativePath(lpLibFileName);
    if (path.empty()) {
        t_loaderError = "no library name given";
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ::dlerror();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        keepLoaderError("the library could not be loaded");
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    t_loaderError.clear();
    return handle;
}

HMODULE LoadLibraryA(const char* lpLibFileName)
{
    return LoadLibrary(lpLibFileName);
}

FARPROC GetProcAddress(HMODULE hModule, const char* lpProcName)
{
    if (!hModule || !lpProcName) {
        t_loaderError = "no module or no symbol name given";
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ::dlerror();
    void* symbol = ::dlsym(hModule, lpProcName);
    if (!symbol) {
        keepLoaderError("the symbol was not found");
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    t_loaderError.clear();
    FARPROC proc = nullptr;
    static_assert(sizeof proc == sizeof symbol);
    std::memcpy(&proc, &symbol, sizeof proc);
    return proc;
}

BOOL FreeLibrary(HMODULE hModule)
{
    if (!hModule) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (::dlclose(hModule) != 0) {
        keepLoaderError("the library could not be unloaded");
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

CString GetLoaderErrorText()
{
    return CString(t_loaderError);
}

CString GetProgramPath()
{
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return CString();
    buffer.resize(static_cast<size_t>(n));
    return CString(buffer);
}

DWORD GetModuleFileName(HMODULE hModule, char* lpFilename, DWORD nSize)
{
    std::string path;
    if (!hModule) {
        path = GetProgramPath().str();
    } else {
        link_map* map = nullptr;
        if (::dlinfo(hModule, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
            path = map->l_name;
        if (path.empty())
            path = GetProgramPath().str();  // the main program's own handle
    }
    if (path.empty()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!lpFilename || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() + 1 > nSize) {
        std::memcpy(lpFilename, path.c_str(), nSize - 1);
        lpFilename[nSize - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
}
