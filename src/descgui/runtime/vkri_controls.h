// The system's own controls of a description GUI, as the editor builds and
// sets them.
//   CVKRIKnob        film-strip knob; as a switch knob (switch-view flag) it
//                    shows an enumerated control in steps: the value is
//                    quantised to whole steps of 1 / step count when drawn.
//   CVerticalVKRISlider, CHorizontalVKRISlider
//                    sliders; with the switch-view flag and a handle bitmap
//                    the handle moves in whole steps as the knob's value.
//   CVKRIKickButton  momentary button; notify mode 0 tells the listener at
//                    press (1.0) and release (the minimum), 1 at release
//                    only, 2 at press only; a release away from the button
//                    still counts.
//   CVKRIVuMeter     meter: an LED bar (plain or inverted) whose value goes
//                    through a meter envelope detector, or an analog needle
//                    meter drawn from a film strip (plain or inverted).
//   CVKRIXYPad       pad: a track pad driving two controls, or the vector
//                    joystick, drawn as a diamond its handle cannot leave.
//   CVKRICView       a plain user view: its bitmap, or a black box.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "vstgui/cbuttons.h"
#include "vstgui/cknob.h"
#include "vstgui/cslider.h"
#include "vstgui/cvumeter.h"
#include "vstgui/cxypad.h"

// The value of a switch knob or slider: down to a whole number of steps.
float quantiseToSteps(float value, float steps);

class CVKRIKnob : public VSTGUI::CAnimKnob {
public:
    CVKRIKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
              VSTGUI::int32 subPixmaps, VSTGUI::CCoord heightOfOneImage, VSTGUI::CBitmap* background,
              const VSTGUI::CPoint& offset, bool switchView);

    // Steps of an enumerated control (its entries - 1); 1 at first.
    void setSwitchSteps(float steps) { m_switchSteps = steps; }
    float getSwitchSteps() const { return m_switchSteps; }
    bool isSwitchView() const { return m_switchView; }
    // The top of the strip frame the knob shows for its value.
    VSTGUI::CCoord stripOffset() const;

    // Draws the frame of the (quantised) value from the background bitmap.
    void draw(VSTGUI::CDrawContext* context) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIKnob(*this); }

private:
    bool m_switchView;
    float m_switchSteps = 1.f;
};

// The switch-view flag and step count that both of the system's sliders carry.
class CVKRISliderSteps {
public:
    // The slider steps like a switch (custom view name "SliderSwitchView").
    void setSwitchView(bool on) { m_switchView = on; }
    bool isSwitchView() const { return m_switchView; }
    void setSwitchSteps(float steps) { m_switchSteps = steps; }
    float getSwitchSteps() const { return m_switchSteps; }


private:
    bool m_switchView = false;
    float m_switchSteps = 1.f;
};

class CVerticalVKRISlider : public VSTGUI::CVerticalSlider, public CVKRISliderSteps {
public:
    CVerticalVKRISlider(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
                        VSTGUI::int32 iMinPos, VSTGUI::int32 iMaxPos, VSTGUI::CBitmap* handle,
                        VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                        VSTGUI::int32 style = VSTGUI::kBottom);
    // A switch slider with a handle bitmap first takes its value down to
    // whole steps and places the handle there; the value bar shows the
    // value before.
    void draw(VSTGUI::CDrawContext* context) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVerticalVKRISlider(*this); }
};

class CHorizontalVKRISlider : public VSTGUI::CHorizontalSlider, public CVKRISliderSteps {
public:
    CHorizontalVKRISlider(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
                          VSTGUI::int32 iMinPos, VSTGUI::int32 iMaxPos, VSTGUI::CBitmap* handle,
                          VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                          VSTGUI::int32 style = VSTGUI::kLeft);
    void draw(VSTGUI::CDrawContext* context) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CHorizontalVKRISlider(*this); }
};

class CVKRIKickButton : public VSTGUI::CKickButton {
public:
    enum NotifyMode { kNotifyPressAndRelease = 0, kNotifyRelease = 1, kNotifyPress = 2 };

    CVKRIKickButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
                    VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset);

    void setNotifyMode(int mode) { m_notifyMode = mode; }
    int getNotifyMode() const { return m_notifyMode; }

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIKickButton(*this); }

private:
    int m_notifyMode = kNotifyPressAndRelease;
    float m_entryState = 0.f;
};

class CVKRIVuMeter : public VSTGUI::CVuMeter {
public:
    CVKRIVuMeter(const VSTGUI::CRect& size, VSTGUI::CBitmap* onBitmap, VSTGUI::CBitmap* offBitmap,
                 VSTGUI::int32 nbLed, bool inverted, bool analog, VSTGUI::int32 style);

    bool isInverted() const { return m_inverted; }
    bool isAnalog() const { return m_analog; }
    // The analog film strip: its frames, their height and the frames the
    // inverted meter uses from the top.
    void setFrameCount(double count) { m_frameCount = count; }
    double getFrameCount() const { return m_frameCount; }
    void setFrameHeight(double height) { m_frameHeight = height; }
    double getFrameHeight() const { return m_frameHeight; }
    void setZeroFrame(double frame) { m_zeroFrame = frame; }
    double getZeroFrame() const { return m_zeroFrame; }
    // The detector's set-up; an analog meter always reads logarithmically.
    void initDetector(float sampleRate, float attackMs, float releaseMs, bool analogTimeConstant, UINT detectMode,
                      bool logOutput);
    CMeterEnvelopeDetector& detector() { return m_detector; }
    // Where the bitmaps go (for the LED looks).
    const VSTGUI::CRect& getOnRect() const { return m_rectOn; }
    const VSTGUI::CRect& getOffRect() const { return m_rectOff; }
    // The strip offset the analog looks show for a value.
    VSTGUI::CCoord analogOffset(float value) const;

    void draw(VSTGUI::CDrawContext* context) override;
    void setViewSize(const VSTGUI::CRect& rect, bool invalid = true) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    // A copy is a plain meter.
    VSTGUI::CBaseObject* newCopy() const override { return new VSTGUI::CVuMeter(*this); }

private:
    void drawLeds(VSTGUI::CDrawContext* context);

    bool m_inverted;
    bool m_analog;
    double m_zeroFrame = 52.0;
    double m_frameHeight = 65.0;
    double m_frameCount = 80.0;
    CMeterEnvelopeDetector m_detector;
};

class CVKRIXYPad : public VSTGUI::CXYPad {
public:
    explicit CVKRIXYPad(const VSTGUI::CRect& size);

    // An axis whose control-tag names no control is unbound: it carries the
    // tag 16 (x) or 17 (y) and a mark beside it, and drives nothing (a pad
    // bound to controls 16 or 17 carries the same tags, bound).
    static constexpr VSTGUI::int32 kUnboundTagX = 16;
    static constexpr VSTGUI::int32 kUnboundTagY = 17;
    // The axes' tags; a negative tag leaves that axis unbound.
    void setAxisTags(VSTGUI::int32 tagX, VSTGUI::int32 tagY);
    void setTagX(VSTGUI::int32 tag) { setAxisTags(tag, m_boundY ? m_tagY : -1); }
    VSTGUI::int32 getTagX() const { return m_tagX; }
    void setTagY(VSTGUI::int32 tag) { setAxisTags(m_boundX ? m_tagX : -1, tag); }
    VSTGUI::int32 getTagY() const { return m_tagY; }
    bool isXBound() const { return m_boundX; }
    bool isYBound() const { return m_boundY; }
    // A bound axis of the tag: 0 x, 1 y, -1 none.
    int axisOfTag(VSTGUI::int32 tag) const;
    void setJoystick(bool on) { m_joystick = on; }
    bool isJoystick() const { return m_joystick; }
    bool isTracking() const { return m_tracking; }

    // Even-odd test of the point against the polygon of count corners.
    static bool pointInPolygon(int count, const float* xs, const float* ys, float x, float y);
    // Whether the pad point (0..1 each, y down) lies inside the diamond.
    bool insideDiamond(float x, float y) const;

    // A value from outside has its y growing upwards: it is flipped, kept
    // inside the pad (track pad) or refused outside the diamond (joystick).
    void setValue(float value) override;
    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIXYPad(*this); }

private:
    VSTGUI::int32 m_tagX = kUnboundTagX;
    VSTGUI::int32 m_tagY = kUnboundTagY;
    bool m_boundX = false;
    bool m_boundY = false;
    bool m_tracking = false;
    bool m_joystick = false;
    float m_diamondX[4] = {0.f, 0.5f, 1.f, 0.5f};
    float m_diamondY[4] = {0.5f, 0.f, 0.5f, 1.f};
    float m_lastX = 0.f;
    float m_lastY = 0.f;
    VSTGUI::CPoint m_mouseStart;
};

class CVKRICView : public VSTGUI::CView {
public:
    explicit CVKRICView(const VSTGUI::CRect& size) : CView(size) {}
    void draw(VSTGUI::CDrawContext* context) override;
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRICView(*this); }
};
