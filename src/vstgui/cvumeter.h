// CVuMeter: a bar of LEDs. The off bitmap shows the whole bar dark; the on
// bitmap (the background) shows it lit, and the part of it that the value
// lights is drawn over the dark bar: from the bottom up (kVertical) or from
// the left (kHorizontal), in whole LEDs (the value times the LED count,
// rounded). A falling value falls at most the decrease step per drawing,
// so the bar sinks back smoothly; the meter stays dirty until it has.
#pragma once

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CVuMeter : public CControl {
public:
    CVuMeter(const CRect& size, CBitmap* onBitmap, CBitmap* offBitmap, int32 nbLed, int32 style = kVertical);
    CVuMeter(const CVuMeter& other);
    ~CVuMeter() override;

    void setDecreaseStepValue(float value) { m_decreaseStepValue = value; }
    float getDecreaseStepValue() const { return m_decreaseStepValue; }
    void setNbLed(int32 count);
    int32 getNbLed() const { return m_nbLed; }
    int32 getStyle() const { return m_style; }
    void setOnBitmap(CBitmap* bitmap) { setBackground(bitmap); }
    CBitmap* getOnBitmap() const { return getBackground(); }
    void setOffBitmap(CBitmap* bitmap);
    CBitmap* getOffBitmap() const { return m_offBitmap; }
    // The value the bar showed last (after the fall of the decrease step).
    float getShownValue() const { return m_oldValue; }

    void draw(CDrawContext* context) override;
    void setViewSize(const CRect& rect, bool invalid = true) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CVuMeter(*this); }

protected:
    CBitmap* m_offBitmap = nullptr;
    int32 m_nbLed;
    int32 m_style;
    float m_decreaseStepValue = 0.1f;
    float m_oldValue = 0.f;
    // Where the on and off bitmaps are drawn.
    CRect m_rectOn;
    CRect m_rectOff;
};

}  // namespace VSTGUI
