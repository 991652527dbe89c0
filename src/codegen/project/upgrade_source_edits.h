// The edits an older project's own source and GUI description get when it
// is upgraded. Each changes the text at the place it finds and nowhere
// else, and leaves a text that already holds its result as it is, so the
// user's other lines stay untouched and a second run changes nothing.
#pragma once

#include "platform/cstring.h"

// Adds the VU-meter, filter-switch and synth-switch bitmaps to a GUI
// description, before its first closing "</bitmaps>". Nothing changes when
// the description lists them already or has no bitmap list. True when the
// text changed.
bool addDescriptionBitmaps(CString& text);

// Brings a product DLL main source of an older VSTGUI 4 level to the
// current one: the plug-in object is made through createObject, and the
// vendor name is defined and passed to the GUI description. True when the
// text changed.
bool updateDLLMainForVSTGUI4(CString& text, const CString& companyName);
