#include "vstgui/cfont.h"

#include <cstring>

namespace VSTGUI {

CFontDesc::CFontDesc(UTF8StringPtr name, CCoord size, int32 style)
    : m_name(name ? name : ""), m_size(size), m_style(style)
{
}

CFontDesc::CFontDesc(const CFontDesc& other)
    : CBaseObject(other), m_name(other.m_name), m_size(other.m_size), m_style(other.m_style)
{
}

bool CFontDesc::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CFontDesc") == 0 || CBaseObject::isTypeOf(type);
}

namespace {

// A built-in font holds one reference that nobody gives back.
CFontRef builtIn(const char* face, CCoord size)
{
    auto* font = new CFontDesc(face, size, kNormalFace);
    font->remember();
    return font;
}

}  // namespace

const CFontRef kSystemFont = builtIn("Arial", 12);
const CFontRef kNormalFontVeryBig = builtIn("Arial", 18);
const CFontRef kNormalFontBig = builtIn("Arial", 14);
const CFontRef kNormalFont = builtIn("Arial", 12);
const CFontRef kNormalFontSmall = builtIn("Arial", 11);
const CFontRef kNormalFontSmaller = builtIn("Arial", 10);
const CFontRef kNormalFontVerySmall = builtIn("Arial", 9);
const CFontRef kSymbolFont = builtIn("Symbol", 13);

}  // namespace VSTGUI
