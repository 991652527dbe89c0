// CColorValue: a colour held as red-green-blue bytes and as hue (degrees
// 0-360), luminance and saturation (0-1), either of which may be stale: every
// getter first brings its own representation up to date from the other, and
// every setter marks the other one stale. Also the table of the 140 named
// colours (the CSS colour keywords, as this program names them) and the
// colour's name or "#RRGGBB" text.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CColorValue {
public:
    static constexpr int kNamedColorCount = 140;

    CColorValue() : CColorValue(COLORREF(0)) {}
    CColorValue(COLORREF color);
    // All four bytes (red, green, blue, and the fourth that a COLORREF
    // carries in its top byte).
    operator COLORREF() const;

    BYTE getRed() const;
    BYTE getGreen() const;
    BYTE getBlue() const;
    void setRed(BYTE red);
    void setGreen(BYTE green);
    void setBlue(BYTE blue);
    void setRGB(BYTE red, BYTE green, BYTE blue);

    float getHue() const;
    float getSaturation() const;
    float getLuminance() const;
    void setHue(float hue);
    void setSaturation(float saturation);
    void setLuminance(float luminance);
    void setHLS(float hue, float luminance, float saturation);

    // Six upper-case hex digits, red, green, blue ("FF8000").
    CString toHexString() const;
    // Reads three two-digit hex numbers; with fewer the colour becomes black
    // and the answer is false.
    bool fromHexString(const CString& text);
    // The name of the last named colour equal to this one, else "#" and the
    // hex digits.
    CString toString() const;

    // Entry 0-139 of the named colours (alphabetical); "" and black outside.
    static CString getNamedColorName(int index);
    static COLORREF getNamedColor(int index);

private:
    void toHLS() const;
    void toRGB() const;

    mutable BYTE m_red = 0;
    mutable BYTE m_green = 0;
    mutable BYTE m_blue = 0;
    mutable BYTE m_fourth = 0;
    mutable float m_hue = 0;
    mutable float m_saturation = 0;
    mutable float m_luminance = 0;
    mutable bool m_bRGBCurrent = true;
    mutable bool m_bHLSCurrent = false;
};
