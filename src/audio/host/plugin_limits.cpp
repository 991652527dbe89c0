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
