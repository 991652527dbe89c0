#include "audio/host/plugin_loader.h"

#include "audio/host/plugin_resources.h"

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

bool PlugInExports::hasCurrentVersion(CPlugInFault* pFault) const
{
    if (!pfnGetAPIVersion)
        return false;
    int nVersion = 0;
    CPlugInFault fault;
    if (!runPlugInCall("", "getAPIVersion", fault, [&] { nVersion = pfnGetAPIVersion(); })) {
        if (pFault)
            *pFault = fault;
        return false;
    }
    return nVersion == kPlugInAPIVersion;
}

CPlugIn* PlugInExports::createObject(CPlugInFault& fault) const
{
    CPlugIn* pPlugIn = nullptr;
    if (pfnCreateObject)
        runPlugInCall("", "createObject", fault, [&] { pPlugIn = pfnCreateObject(); });
    return pPlugIn;
}

int countPlugInControls(const CPlugIn* pPlugIn, int nLimit)
{
    if (!pPlugIn)
        return 0;
    const CUIControlList& records = pPlugIn->m_UIControlList;
    int n = 0;
    for (const CUICtrl* pRecord = records.first(); pRecord && n <= nLimit; pRecord = records.next(pRecord))
        ++n;
    return n;
}

CString getTooManyControlsText()
{
    CString text;
    text.Format("This Plug-In declares more than %d controls; Velkari accepts at most %d controls per Plug-In.",
                kMaxPlugInControls, kMaxPlugInControls);
    return text;
}

CString getPlugInFaultLoadText(const CPlugInFault& fault)
{
    return CString(kCouldNotCreatePlugIn) + "\n\n" + fault.describe();
}

CString getLoadErrorText(const CString& path, const CString& reason)
{
    CString text = CString(kErrorLoadingDLL) + path;
    return reason.IsEmpty() ? text : text + " " + reason;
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
    // The layer lets go of the module's resources before its code goes.
    releasePlugInResources(hModule);
    if (FreeLibrary(hModule))
        return true;
    if (!bQuiet)
        AfxMessageBox(getFreeLibraryErrorText(GetLastError()), MB_OK);
    return false;
}
