#include "audio/host/plugin_loader.h"

#include "platform/module.h"
#include "platform/path.h"
#include "platform/prompt.h"

bool isPlugInFileName(const CString& fileName)
{
    return hasFileSuffix(fileName, kPlugInFileSuffix);
}

bool checkRemotePlugInPath(const CString& path)
{
    if (isPlugInFileName(path))
        return true;
    AfxMessageBox(kNotADLLFile, MB_OK);
    return false;
}

PlugInExports getPlugInExports(HMODULE hModule)
{
    PlugInExports exports;
    if (!hModule)
        return exports;
    exports.pfnCreateObject = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(hModule, "createObject"));
    exports.pfnGetAPIVersion = reinterpret_cast<GET_API_VERSION_PROC>(GetProcAddress(hModule, "getAPIVersion"));
    return exports;
}

CString getFreeLibraryErrorText(DWORD dwErrorCode)
{
    CString text;
    text.Format("Couldn't FreeLibrary! Error Code: %02X\n", static_cast<unsigned>(dwErrorCode));
    return text;
}

bool releasePlugInModule(HMODULE hModule, bool bQuiet)
{
    if (!hModule)
        return false;
    if (FreeLibrary(hModule))
        return true;
    if (!bQuiet)
        AfxMessageBox(getFreeLibraryErrorText(GetLastError()), MB_OK);
    return false;
}
