// CParamDisplay: a control that shows text: its value as a number by
// default (with the precision's number of decimals).
//
// Looks, drawn in this order: unless transparent, the background bitmap or
// the back colour (a round rectangle of the round-rect radius with
// kRoundRectStyle); the frame in the frame colour and width unless
// kNoFrame (k3DIn / k3DOut draw it as a sunken or raised bevel); then the
// text in the font and font colour, aligned horizontally, centred
// vertically, inside the rectangle made smaller by the text inset, with a
// shadow in the shadow colour one pixel down and right under kShadowText.
// kNoTextStyle leaves the text out; kNoDrawStyle draws nothing at all.
#pragma once

#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cfont.h"

#include <string>

namespace VSTGUI {

class CParamDisplay : public CControl {
public:
    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32 style = 0);
    CParamDisplay(const CParamDisplay& other);
    ~CParamDisplay() override;

    // The display keeps a reference to its font.
    virtual void setFont(CFontRef font);
    CFontRef getFont() const { return m_font; }
    void setFontColor(const CColor& color);
    const CColor& getFontColor() const { return m_fontColor; }
    void setBackColor(const CColor& color);
    const CColor& getBackColor() const { return m_backColor; }
    void setFrameColor(const CColor& color);
    const CColor& getFrameColor() const { return m_frameColor; }
    void setShadowColor(const CColor& color);
    const CColor& getShadowColor() const { return m_shadowColor; }
    void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return m_horiAlign; }
    void setTextInset(const CPoint& inset);
    const CPoint& getTextInset() const { return m_textInset; }
    virtual void setStyle(int32 style);
    int32 getStyle() const { return m_style; }
    void setFrameWidth(CCoord width);
    CCoord getFrameWidth() const { return m_frameWidth; }
    void setRoundRectRadius(CCoord radius);
    CCoord getRoundRectRadius() const { return m_roundRectRadius; }
    void setAntialias(bool on) { m_antialias = on; }
    bool getAntialias() const { return m_antialias; }
    void setPrecision(uint8 decimals) { m_precision = decimals; }
    uint8 getPrecision() const { return m_precision; }

    // The text shown for the value.
    virtual std::string valueText() const;

    void draw(CDrawContext* context) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CParamDisplay(*this); }

protected:
    void drawBack(CDrawContext* context);
    void drawText(CDrawContext* context, const std::string& text);

    CFontRef m_font = nullptr;
    CColor m_fontColor = kWhiteCColor;
    CColor m_backColor = kBlackCColor;
    CColor m_frameColor = kBlackCColor;
    CColor m_shadowColor = kRedCColor;
    CHoriTxtAlign m_horiAlign = kCenterText;
    CPoint m_textInset;
    int32 m_style;
    CCoord m_frameWidth = 1;
    CCoord m_roundRectRadius = 6;
    bool m_antialias = true;
    uint8 m_precision = 2;
};

}  // namespace VSTGUI
