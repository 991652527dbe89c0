// Keeping the user's keys at the program's window for a moment, wherever
// the window manager puts the focus meanwhile: another program that asks
// for the front by itself while the user types here gets none of the keys.
#pragma once

#include "platform/types.h"

// Holds the keyboard for the program's window that has the focus (else its
// main window), or lets it go again; TRUE when it is held (or let go). Keys
// typed while it is held go to the program's focused control as before. A
// program's window that is not shown, or a keyboard held by another
// program (an open menu elsewhere), holds nothing: FALSE.
BOOL AfxHoldKeyboard(BOOL hold);
