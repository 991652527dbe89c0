// CFontDesc: a font by face name, size (pixels) and face bits, and the
// library's eight built-in fonts.
#pragma once

#include "vstgui/base_object.h"

#include <string>

namespace VSTGUI {

enum CTxtFace : int32 {
    kNormalFace = 0,
    kBoldFace = 1 << 1,
    kItalicFace = 1 << 2,
    kUnderlineFace = 1 << 3,
    kStrikethroughFace = 1 << 4,
};

class CFontDesc : public CBaseObject {
public:
    explicit CFontDesc(UTF8StringPtr name = nullptr, CCoord size = 0, int32 style = kNormalFace);
    CFontDesc(const CFontDesc& other);

    const std::string& getName() const { return m_name; }
    void setName(UTF8StringPtr name) { m_name = name ? name : ""; }
    CCoord getSize() const { return m_size; }
    void setSize(CCoord size) { m_size = size; }
    int32 getStyle() const { return m_style; }
    void setStyle(int32 style) { m_style = style; }

    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CFontDesc(*this); }
    friend bool operator==(const CFontDesc& a, const CFontDesc& b)
    {
        return a.m_name == b.m_name && a.m_size == b.m_size && a.m_style == b.m_style;
    }

private:
    std::string m_name;
    CCoord m_size;
    int32 m_style;
};

using CFontRef = CFontDesc*;

// The built-in fonts, shared by everyone: they are never deleted (forgetting
// one never drops its last reference). Faces and sizes:
//   kSystemFont          "Arial" 12
//   kNormalFontVeryBig   "Arial" 18
//   kNormalFontBig       "Arial" 14
//   kNormalFont          "Arial" 12
//   kNormalFontSmall     "Arial" 11
//   kNormalFontSmaller   "Arial" 10
//   kNormalFontVerySmall "Arial" 9
//   kSymbolFont          "Symbol" 13
// A face the machine lacks is drawn in the nearest face it has.
extern const CFontRef kSystemFont;
extern const CFontRef kNormalFontVeryBig;
extern const CFontRef kNormalFontBig;
extern const CFontRef kNormalFont;
extern const CFontRef kNormalFontSmall;
extern const CFontRef kNormalFontSmaller;
extern const CFontRef kNormalFontVerySmall;
extern const CFontRef kSymbolFont;

}  // namespace VSTGUI
