// Window properties: named handles attached to a window (SetProp, GetProp,
// RemoveProp). A property of a destroyed window is never found again
// (window handles are not reused).
#pragma once

#include "platform/types.h"

// FALSE for a NULL window or name.
BOOL SetProp(HWND hWnd, LPCTSTR lpString, HANDLE hData);
// NULL when the window has no such property.
HANDLE GetProp(HWND hWnd, LPCTSTR lpString);
// The handle the property held (NULL when it had none); the property is gone.
HANDLE RemoveProp(HWND hWnd, LPCTSTR lpString);
