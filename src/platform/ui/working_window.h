// The program's window the user works in, for handing the keyboard back to
// it after another program (the IDE the program drives) took it.
#pragma once

#include "platform/cstring.h"

class CWnd;

// Makes the program's window the user works in the foreground window: the
// modal dialog that is up, else the program's active window, else the main
// window given. Returns its title (empty when there is no such window).
CString AfxActivateWorkingWindow(CWnd* pMainWnd);
