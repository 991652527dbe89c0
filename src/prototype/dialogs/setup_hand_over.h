// How a modeless set-up dialog (Slider Properties, the joystick's MIDI
// set-up, the joystick program) hands what it holds to the window that
// stores it. That window may wait before it returns: the synchronisation of
// the plug-in's source waits for the IDE while the window's events run. So
// the dialog is disabled and hidden before it hands anything over: nothing
// typed or clicked after the OK reaches it, and what is stored is what the
// dialog showed at the click, whatever the owner does meanwhile. Once the
// owner is done, the dialog takes input again (still hidden, until it is
// shown for the next control; shown again meanwhile, it takes none until
// then).
#pragma once

#include <functional>

class CWnd;

void handOverSetup(CWnd& dialog, const std::function<void()>& hand);
