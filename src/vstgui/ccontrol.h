// CControl: a view with a value (a float between its minimum and maximum)
// and a tag, which tells its listener about every change the user makes.
//
// Common behaviour of the controls:
// - A press with the control key (or command) held sets the default value
//   (checkDefaultValue), unless the listener's controlModifierClicked
//   answers non-zero for a press with modifiers, which then ends the press.
// - The wheel moves the value by the wheel increment per step (scaled to
//   the range) and tells the listener.
// - setValue marks the control dirty when the value changes; it does not
//   tell the listener. valueChanged() tells the listener.
// - beginEdit / endEdit bracket a drag (the listener's controlBeginEdit and
//   controlEndEdit); they nest.
#pragma once

#include "vstgui/cview.h"

namespace VSTGUI {

class CControl;

class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CControl* control) = 0;
    // Non-zero: the listener took the press and the control ignores it.
    virtual int32 controlModifierClicked(CControl* /*control*/, CButtonState /*buttons*/) { return 0; }
    virtual void controlBeginEdit(CControl* /*control*/) {}
    virtual void controlEndEdit(CControl* /*control*/) {}
    virtual void controlTagWillChange(CControl* /*control*/) {}
    virtual void controlTagDidChange(CControl* /*control*/) {}
};

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32 tag = 0, CBitmap* background = nullptr);
    CControl(const CControl& other);

    virtual void setValue(float value);
    float getValue() const { return m_value; }
    // The value as a fraction of the range (0 to 1), and the reverse.
    void setValueNormalized(float fraction);
    float getValueNormalized() const;
    virtual void setMin(float value) { m_min = value; }
    float getMin() const { return m_min; }
    virtual void setMax(float value) { m_max = value; }
    float getMax() const { return m_max; }
    float getRange() const { return m_max - m_min; }
    void setDefaultValue(float value) { m_default = value; }
    float getDefaultValue() const { return m_default; }
    void setWheelInc(float value) { m_wheelInc = value; }
    float getWheelInc() const { return m_wheelInc; }
    // Keeps the value inside the range.
    void bounceValue();

    virtual void setTag(int32 tag);
    int32 getTag() const { return m_tag; }
    void setListener(CControlListener* listener) { m_listener = listener; }
    CControlListener* getListener() const { return m_listener; }

    // Tells the listener that the user changed the value.
    virtual void valueChanged();
    virtual void beginEdit();
    virtual void endEdit();
    bool isEditing() const { return m_editing > 0; }

    // Where drawing starts in the background bitmap.
    void setBackOffset(const CPoint& offset) { m_backOffset = offset; }
    const CPoint& getBackOffset() const { return m_backOffset; }

    // Sets the default value for a control-key press; true when it did.
    virtual bool checkDefaultValue(CButtonState buttons);

    bool onWheel(const CPoint& where, float distance, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;

protected:
    // The listener's say on a press with modifiers (true: leave the press).
    bool listenerTookPress(const CButtonState& buttons);

    float m_value = 0.f;
    float m_min = 0.f;
    float m_max = 1.f;
    float m_default = 0.5f;
    float m_wheelInc = 0.1f;
    int32 m_tag;
    CControlListener* m_listener;
    CPoint m_backOffset;
    int32 m_editing = 0;
};

// Controls drawn from a film strip: frames of heightOfOneImage pixels
// stacked from the top of the bitmap, subPixmaps of them.
class IMultiBitmapControl {
public:
    virtual ~IMultiBitmapControl() = default;
    virtual void setHeightOfOneImage(const CCoord& height) { m_heightOfOneImage = height; }
    CCoord getHeightOfOneImage() const { return m_heightOfOneImage; }
    virtual void setNumSubPixmaps(int32 count) { m_subPixmaps = count; }
    int32 getNumSubPixmaps() const { return m_subPixmaps; }

protected:
    CCoord m_heightOfOneImage = 0;
    int32 m_subPixmaps = 0;
};

}  // namespace VSTGUI
