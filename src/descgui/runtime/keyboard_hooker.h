// KeyboardHooker: the key hook the description GUI's editor registers with
// its frame. It lets every key through (-1), so text edits and the other
// views get their keys as usual; the designer's ESC and arrow keys reach the
// editor through the designer's own key handling instead.
#pragma once

#include "vstgui/ikeyboardhook.h"

class KeyboardHooker : public VSTGUI::IKeyboardHook {
public:
    VSTGUI::int32 onKeyDown(const VSTGUI::VstKeyCode&, VSTGUI::CFrame*) override { return -1; }
    VSTGUI::int32 onKeyUp(const VSTGUI::VstKeyCode&, VSTGUI::CFrame*) override { return -1; }
};
