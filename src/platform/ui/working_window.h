// The program's window the user works in, for handing the keyboard back to
// it after another program (the IDE the program drives) took it.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CWnd;

// The titles of the program's windows the user works in, bottom first: the
// main window given, then the window over it that has the user (the modal
// dialog that is up, else the program's shown top-level window of the
// title `preferred` (the one that had the keyboard before another program
// took it, which the toolkit no longer counts as active), else the
// program's active window) when that is another. Empty when there is no
// such window.
std::vector<CString> AfxWorkingWindowTitles(CWnd* pMainWnd, const CString& preferred = CString());

// Makes the program's window the user works in (the last of
// AfxWorkingWindowTitles) the foreground window, and returns those titles.
std::vector<CString> AfxActivateWorkingWindow(CWnd* pMainWnd, const CString& preferred = CString());
