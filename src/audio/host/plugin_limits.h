// The counts and sizes a plug-in reports, and the limits the host holds them
// to. A plug-in is code built elsewhere: a count it answers drives a loop of
// the host, a size it answers a window. A value outside its limit is refused
// with the text below, and the host does without it.
#pragma once

#include "audio/plugin/plugin.h"
#include "platform/cstring.h"

// getUserVariableCount: each user variable is one preset line.
inline constexpr int kMaxPlugInUserVariables = 65536;
// The width and the height of a GUI the plug-in opens, in pixels.
inline constexpr int kMaxPlugInGUIExtent = 16384;
// The bytes of one resource the module's resource export answers (its GUI
// description, a picture, a list of names).
inline constexpr unsigned long long kMaxPlugInResourceSize = PLUGIN_RESOURCE_MAX_SIZE;

inline bool isAcceptableUserVariableCount(int nCount)
{
    return nCount >= 0 && nCount <= kMaxPlugInUserVariables;
}
inline bool isAcceptableGUISize(int nWidth, int nHeight)
{
    return nWidth > 0 && nHeight > 0 && nWidth <= kMaxPlugInGUIExtent && nHeight <= kMaxPlugInGUIExtent;
}
inline bool isAcceptableResourceSize(unsigned long long uSize)
{
    return uSize <= kMaxPlugInResourceSize;
}

// "The Plug-In "<name>" reports <n> user variables; Velkari accepts 0 to 65536."
CString getUserVariableCountText(const char* pszPlugIn, int nCount);
// "The Plug-In "<name>" reports a GUI of <w> x <h> pixels; Velkari shows GUIs
// of 1 to 16384 pixels each way."
CString getGUISizeText(const char* pszPlugIn, int nWidth, int nHeight);
// "The Plug-In "<name>" reports a resource "<resource>" of <n> bytes;
// Velkari accepts resources of up to 33554432 bytes."
CString getResourceSizeText(const char* pszPlugIn, const char* pszResource, unsigned long long uSize);
// "The Plug-In "<name>" reports a resource "<resource>" of <n> bytes that
// cannot be read; Velkari does without it."
CString getUnreadableResourceText(const char* pszPlugIn, const char* pszResource, unsigned long long uSize);
