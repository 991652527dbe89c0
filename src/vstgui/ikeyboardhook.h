// IKeyboardHook: sees every key a frame receives before the focus view does.
// onKeyDown and onKeyUp answer -1 to let the frame handle the key as usual,
// anything else to swallow it.
#pragma once

#include "vstgui/vstgui_types.h"

namespace VSTGUI {

class CFrame;

class IKeyboardHook {
public:
    virtual ~IKeyboardHook() = default;
    virtual int32 onKeyDown(const VstKeyCode& code, CFrame* frame) = 0;
    virtual int32 onKeyUp(const VstKeyCode& code, CFrame* frame) = 0;
};

}  // namespace VSTGUI
