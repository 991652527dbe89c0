// Virtual keys and characters as X11 key symbols (the symbols of the US
// layout for the punctuation keys). Key symbols are plain numbers here so
// that no X11 header leaks out of the X11 desktop.
#pragma once

#include "platform/types.h"

// The key symbol a virtual key presses; 0 for an unknown key.
unsigned long keysymOfVirtualKey(UINT vk);
// The virtual key whose unshifted symbol this is; -1 when none.
int virtualKeyOfKeysym(unsigned long keysym);
// The key symbol that types a character.
unsigned long keysymOfCharacter(char32_t ch);
