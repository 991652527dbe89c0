// VSTGUIEditorInterface: what a frame asks of the editor that made it.
#pragma once

#include "vstgui/vstgui_types.h"

namespace VSTGUI {

class CFrame;

class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;

    // The editor's periodic work; nothing by default.
    virtual void doIdleStuff() {}
    // How the frame's knobs follow the mouse (CKnobMode).
    virtual int32 getKnobMode() const { return kCircularMode; }
    // Around a user's edit of a parameter; nothing by default.
    virtual void beginEdit(int32 /*index*/) {}
    virtual void endEdit(int32 /*index*/) {}
    // Whether the frame may take the new size; true by default.
    virtual bool beforeSizeChange(const CRect& /*newSize*/, const CRect& /*oldSize*/) { return true; }
    virtual CFrame* getFrame() const { return frame; }

protected:
    CFrame* frame = nullptr;
};

}  // namespace VSTGUI
