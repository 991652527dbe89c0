// The system's own controls of a description GUI, as the editor builds and
// sets them. Here they carry their settings; they draw and follow the
// mouse as the library's classes they derive from do.
//   CVKRIKnob        film-strip knob; step count (float) for a knob that
//                    shows an enumerated control, switch-view flag.
//   CVerticalVKRISlider, CHorizontalVKRISlider
//                    sliders; step count and switch mode (the slider steps
//                    like a switch).
//   CVKRIKickButton  momentary button; notify mode 0 press and release,
//                    1 release, 2 press.
//   CVKRIVuMeter     meter; inverted and analog flags, and the analog film
//                    strip's frame count, frame height and zero frame.
//   CVKRIXYPad       pad; the tags of its two axes and the joystick flag.
//   CVKRICView       a plain user view.
#pragma once

#include "vstgui/cbuttons.h"
#include "vstgui/cknob.h"
#include "vstgui/cslider.h"
#include "vstgui/cvumeter.h"
#include "vstgui/cxypad.h"

class CVKRIKnob : public VSTGUI::CAnimKnob {
public:
    CVKRIKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
              VSTGUI::int32 subPixmaps, VSTGUI::CCoord heightOfOneImage, VSTGUI::CBitmap* background,
              const VSTGUI::CPoint& offset, bool switchView);

    // Number of steps of an enumerated control (entries - 1).
    void setStepCount(float steps) { m_stepCount = steps; }
    float getStepCount() const { return m_stepCount; }
    bool isSwitchView() const { return m_switchView; }

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIKnob(*this); }

private:
    bool m_switchView;
    float m_stepCount = 1.f;
};

// The step count and switch mode that both of the system's sliders carry.
class CVKRISliderSteps {
public:
    void setStepCount(float steps) { m_stepCount = steps; }
    float getStepCount() const { return m_stepCount; }
    // The slider steps like a switch (custom view name "SliderSwitchView").
    void setSwitchMode(bool on) { m_switchMode = on; }
    bool getSwitchMode() const { return m_switchMode; }

private:
    float m_stepCount = 1.f;
    bool m_switchMode = false;
};

class CVerticalVKRISlider : public VSTGUI::CVerticalSlider, public CVKRISliderSteps {
public:
    CVerticalVKRISlider(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
                        VSTGUI::int32 iMinPos, VSTGUI::int32 iMaxPos, VSTGUI::CBitmap* handle,
                        VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                        VSTGUI::int32 style = VSTGUI::kBottom);
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVerticalVKRISlider(*this); }
};

class CHorizontalVKRISlider : public VSTGUI::CHorizontalSlider, public CVKRISliderSteps {
public:
    CHorizontalVKRISlider(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, VSTGUI::int32 tag,
                          VSTGUI::int32 iMinPos, VSTGUI::int32 iMaxPos, VSTGUI::CBitmap* handle,
                          VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                          VSTGUI::int32 style = VSTGUI::kLeft);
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

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIKickButton(*this); }

private:
    int m_notifyMode = kNotifyPressAndRelease;
};

class CVKRIVuMeter : public VSTGUI::CVuMeter {
public:
    CVKRIVuMeter(const VSTGUI::CRect& size, VSTGUI::CBitmap* onBitmap, VSTGUI::CBitmap* offBitmap,
                 VSTGUI::int32 nbLed, bool inverted, bool analog, VSTGUI::int32 style);

    bool isInverted() const { return m_inverted; }
    bool isAnalog() const { return m_analog; }
    void setFrameCount(double count) { m_frameCount = count; }
    double getFrameCount() const { return m_frameCount; }
    void setFrameHeight(double height) { m_frameHeight = height; }
    double getFrameHeight() const { return m_frameHeight; }
    void setZeroFrame(double frame) { m_zeroFrame = frame; }
    double getZeroFrame() const { return m_zeroFrame; }

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIVuMeter(*this); }

private:
    bool m_inverted;
    bool m_analog;
    double m_zeroFrame = 52.0;
    double m_frameHeight = 65.0;
    double m_frameCount = 80.0;
};

class CVKRIXYPad : public VSTGUI::CXYPad {
public:
    explicit CVKRIXYPad(const VSTGUI::CRect& size);

    void setTagX(VSTGUI::int32 tag) { m_tagX = tag; }
    VSTGUI::int32 getTagX() const { return m_tagX; }
    void setTagY(VSTGUI::int32 tag) { m_tagY = tag; }
    VSTGUI::int32 getTagY() const { return m_tagY; }
    void setJoystick(bool on) { m_joystick = on; }
    bool isJoystick() const { return m_joystick; }

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRIXYPad(*this); }

private:
    VSTGUI::int32 m_tagX = -1;
    VSTGUI::int32 m_tagY = -1;
    bool m_joystick = false;
};

class CVKRICView : public VSTGUI::CView {
public:
    explicit CVKRICView(const VSTGUI::CRect& size) : CView(size) {}
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CBaseObject* newCopy() const override { return new CVKRICView(*this); }
};
