#include "audio/host/plugin_limits.h"

#include <string>

namespace {

CString plugInNamed(const char* pszPlugIn)
{
    return CString("The Plug-In \"") + (pszPlugIn ? pszPlugIn : "") + "\"";
}

CString number(long long n)
{
    return CString(std::to_string(n));
}

CString resourceReported(const char* pszPlugIn, const char* pszResource, unsigned long long uSize)
{
    return plugInNamed(pszPlugIn) + " reports a resource \"" + (pszResource ? pszResource : "") + "\" of " +
           CString(std::to_string(uSize)) + " bytes";
}

}  // namespace

CString getUserVariableCountText(const char* pszPlugIn, int nCount)
{
    return plugInNamed(pszPlugIn) + " reports " + number(nCount) + " user variables; Velkari accepts 0 to " +
           number(kMaxPlugInUserVariables) + ".";
}

CString getGUISizeText(const char* pszPlugIn, int nWidth, int nHeight)
{
    return plugInNamed(pszPlugIn) + " reports a GUI of " + number(nWidth) + " x " + number(nHeight) +
           " pixels; Velkari shows GUIs of 1 to " + number(kMaxPlugInGUIExtent) + " pixels each way.";
}

CString getResourceSizeText(const char* pszPlugIn, const char* pszResource, unsigned long long uSize)
{
    return resourceReported(pszPlugIn, pszResource, uSize) + "; Velkari accepts resources of up to " +
           CString(std::to_string(kMaxPlugInResourceSize)) + " bytes.";
}

CString getUnreadableResourceText(const char* pszPlugIn, const char* pszResource, unsigned long long uSize)
{
    return resourceReported(pszPlugIn, pszResource, uSize) + " that cannot be read; Velkari does without it.";
}
