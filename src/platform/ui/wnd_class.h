// Window classes of own windows. A registered class is a name with its class
// style, cursor, background brush and icon; an object of an own CWnd class
// makes its own widget whatever class name it is created with, so the name
// only has to stay valid and tell the registration apart.
#pragma once

#include "platform/types.h"
#include "platform/ui/handles.h"

// Class styles
#define CS_VREDRAW 0x0001u
#define CS_HREDRAW 0x0002u
#define CS_DBLCLKS 0x0008u
#define CS_OWNDC 0x0020u
#define CS_CLASSDC 0x0040u
#define CS_PARENTDC 0x0080u
#define CS_NOCLOSE 0x0200u
#define CS_SAVEBITS 0x0800u
#define CS_BYTEALIGNCLIENT 0x1000u
#define CS_BYTEALIGNWINDOW 0x2000u
#define CS_GLOBALCLASS 0x4000u
#define CS_DROPSHADOW 0x00020000u

// The name of a class of these attributes (the same name for the same
// attributes); it stays valid while the program runs.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// The class style a registered name was made with; 0 for any other name.
UINT AfxGetWndClassStyle(LPCTSTR lpszClassName);
