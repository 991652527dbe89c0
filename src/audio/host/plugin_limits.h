// The counts and sizes a plug-in reports, and the limits the host holds them
// to. A plug-in is code built elsewhere: a count it answers drives a loop of
// the host, a size it answers a window. A value outside its limit is refused
// with the text below, and the host does without it.
#pragma once

#include "platform/cstring.h"

// getUserVariableCount: each user variable is one preset line.
inline constexpr int kMaxPlugInUserVariables = 65536;
// The width and the height of a GUI the plug-in opens, in pixels.
inline constexpr int kMaxPlugInGUIExtent = 16384;

inline bool isAcceptableUserVariableCount(int nCount)
{
    return nCount >= 0 && nCount <= kMaxPlugInUserVariables;
}
inline bool isAcceptableGUISize(int nWidth, int nHeight)
{
    return nWidth > 0 && nHeight > 0 && nWidth <= kMaxPlugInGUIExtent && nHeight <= kMaxPlugInGUIExtent;
}

// "The Plug-In "<name>" reports <n> user variables; Velkari accepts 0 to 65536."
CString getUserVariableCountText(const char* pszPlugIn, int nCount);
// "The Plug-In "<name>" reports a GUI of <w> x <h> pixels; Velkari shows GUIs
// of 1 to 16384 pixels each way."
CString getGUISizeText(const char* pszPlugIn, int nWidth, int nHeight);
