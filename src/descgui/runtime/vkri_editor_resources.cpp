// Colours, fonts and bitmaps from their references in the description.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include "app/quovin_doc.h"
#include "platform/ui/resources.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cfont.h"
#include "vstgui/cframe.h"
#include "vstgui/cview.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>


// ---------------------------------------------------------------------------
// Colours

namespace {

struct NamedColor {
    const char* name;
    VSTGUI::CColor color;
};

constexpr NamedColor kStandardColors[] = {
    {"~ TransparentCColor", VSTGUI::kTransparentCColor}, {"~ BlackCColor", VSTGUI::kBlackCColor}, {"~ WhiteCColor", VSTGUI::kWhiteCColor},
    {"~ GreyCColor", VSTGUI::kGreyCColor},               {"~ RedCColor", VSTGUI::kRedCColor},     {"~ GreenCColor", VSTGUI::kGreenCColor},
    {"~ BlueCColor", VSTGUI::kBlueCColor},               {"~ YellowCColor", VSTGUI::kYellowCColor},
    {"~ CyanCColor", VSTGUI::kCyanCColor},               {"~ MagentaCColor", VSTGUI::kMagentaCColor},
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int hexPair(const char* text) { return hexDigit(text[0]) * 16 + hexDigit(text[1]); }

}  // namespace

bool CVkriVSTEditor::lookupStandardColor(const char* text, VSTGUI::CColor& color)
{
    if (!text || text[0] != '~')
        return false;
    for (const NamedColor& c : kStandardColors)
        if (std::strcmp(text, c.name) == 0) {
            color = c.color;
            return true;
        }
    return false;
}

bool CVkriVSTEditor::parseHexColor(const char* text, int& red, int& green, int& blue, int& alpha)
{
    if (!text)
        return false;
    const size_t length = std::strlen(text);
    if (length != 7 && length != 9)
        return false;
    for (size_t i = 1; i < length; ++i)
        if (hexDigit(text[i]) < 0)
            return false;
    red = hexPair(text + 1);
    green = hexPair(text + 3);
    blue = hexPair(text + 5);
    if (length == 9)
        alpha = hexPair(text + 7);
    return true;
}

VSTGUI::CColor CVkriVSTEditor::resolveColor(const char* reference) const
{
    if (!reference || !*reference)
        return VSTGUI::CColor(0, 0, 0, 1);
    VSTGUI::CColor color;
    if (lookupStandardColor(reference, color))
        return color;
    if (m_Document.hasColor(reference)) {
        int r = 0, g = 0, b = 0, a = 255;
        if (parseHexColor(m_Document.getColorAttribute(reference, "rgba"), r, g, b, a))
            return VSTGUI::CColor(static_cast<VSTGUI::uint8>(r), static_cast<VSTGUI::uint8>(g), static_cast<VSTGUI::uint8>(b),
                          static_cast<VSTGUI::uint8>(a));
    }
    return VSTGUI::kWhiteCColor;
}

std::string CVkriVSTEditor::colorRefToHex(std::uint32_t colorRef)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02Xff", static_cast<unsigned>(colorRef & 0xFF),
                  static_cast<unsigned>((colorRef >> 8) & 0xFF), static_cast<unsigned>((colorRef >> 16) & 0xFF));
    return text;
}

std::uint32_t CVkriVSTEditor::colorRefOf(const VSTGUI::CColor& color)
{
    return static_cast<std::uint32_t>(color.red) | (static_cast<std::uint32_t>(color.green) << 8) |
           (static_cast<std::uint32_t>(color.blue) << 16);
}

bool CVkriVSTEditor::ensureColor(const char* name, std::uint32_t colorRef)
{
    if (!name || !*name)
        return false;
    VSTGUI::CColor builtIn;
    if (m_Document.hasColor(name) || lookupStandardColor(name, builtIn))
        return true;
    return m_Document.addColor(name, colorRefToHex(colorRef).c_str());
}

// ---------------------------------------------------------------------------
// Fonts

VSTGUI::CFontDesc* CVkriVSTEditor::findStandardFont(const char* name)
{
    if (!name || name[0] != '~')
        return nullptr;
    static const struct {
        const char* name;
        VSTGUI::CFontRef font;
    } kFonts[] = {
        {"~ SystemFont", VSTGUI::kSystemFont},           {"~ NormalFontVeryBig", VSTGUI::kNormalFontVeryBig},
        {"~ NormalFontBig", VSTGUI::kNormalFontBig},     {"~ NormalFont", VSTGUI::kNormalFont},
        {"~ NormalFontSmall", VSTGUI::kNormalFontSmall}, {"~ NormalFontSmaller", VSTGUI::kNormalFontSmaller},
        {"~ NormalFontVerySmall", VSTGUI::kNormalFontVerySmall}, {"~ SymbolFont", VSTGUI::kSymbolFont},
    };
    for (const auto& f : kFonts)
        if (std::strcmp(name, f.name) == 0)
            return f.font;
    return nullptr;
}

VSTGUI::CFontDesc* CVkriVSTEditor::createFontDesc(const char* reference, int size, bool bold, bool italic, bool strikeOut,
                                          bool underline) const
{
    if (!reference)
        return nullptr;
    VSTGUI::CFontDesc* font = nullptr;
    const char* face = m_Document.getFontAttribute(reference, "font-name");
    if (m_Document.findFont(reference) && *face)
        font = new VSTGUI::CFontDesc(face);
    else if (VSTGUI::CFontDesc* builtIn = findStandardFont(reference))
        font = new VSTGUI::CFontDesc(*builtIn);
    if (!font)
        return nullptr;
    font->setSize(size);
    VSTGUI::int32 style = bold ? VSTGUI::kBoldFace : VSTGUI::kNormalFace;
    if (italic)
        style |= VSTGUI::kItalicFace;
    if (strikeOut)
        style |= VSTGUI::kStrikethroughFace;
    if (underline)
        style |= VSTGUI::kUnderlineFace;
    font->setStyle(style);
    return font;
}

VSTGUI::CFontDesc* CVkriVSTEditor::createFontFromElement(pugi::xml_node fontElement) const
{
    const char* name = CUidescDocument::getAttribute(fontElement, "name");
    const char* face = CUidescDocument::getAttribute(fontElement, "font-name");
    VSTGUI::CFontDesc* builtIn = !*name ? VSTGUI::kNormalFont : !*face ? findStandardFont(name) : nullptr;
    if (builtIn) {
        builtIn->remember();
        return builtIn;
    }
    auto* font = new VSTGUI::CFontDesc(face, 0, VSTGUI::kNormalFace);
    if (const char* size = CUidescDocument::getAttribute(fontElement, "size"); *size)
        font->setSize(descgui::floatNumber(size));
    static const struct {
        const char* attribute;
        VSTGUI::int32 bit;
    } kStyles[] = {{"bold", VSTGUI::kBoldFace}, {"italic", VSTGUI::kItalicFace}, {"strike-through", VSTGUI::kStrikethroughFace},
                   {"underline", VSTGUI::kUnderlineFace}};
    VSTGUI::int32 style = VSTGUI::kNormalFace;
    for (const auto& s : kStyles) {
        const char* text = CUidescDocument::getAttribute(fontElement, s.attribute);
        if (*text && std::strcmp(text, "true") == 0)
            style |= s.bit;
    }
    font->setStyle(style);
    return font;
}

// ---------------------------------------------------------------------------
// Bitmaps

namespace {

// The bytes of a "PNG" resource: the program's first, then the plug-in's.
std::optional<std::vector<char>> pngBytes(const char* path)
{
    if (!path || !*path)
        return std::nullopt;
    if (auto bytes = velkari::ui::resourceBytes(nullptr, "PNG", path))
        return bytes;
    if (g_hCurrentPlugInModule)
        return velkari::ui::resourceBytes(g_hCurrentPlugInModule, "PNG", path);
    return std::nullopt;
}

VSTGUI::CBitmap* loadedOrNone(VSTGUI::CBitmap* bitmap)
{
    if (bitmap->isLoaded())
        return bitmap;
    bitmap->forget();
    return nullptr;
}

}  // namespace

bool CVkriVSTEditor::findPngResource(const char* name) { return pngBytes(name).has_value(); }

VSTGUI::CBitmap* CVkriVSTEditor::loadBitmap(const char* path) const
{
    const auto bytes = pngBytes(path);
    if (!bytes)
        return nullptr;
    return loadedOrNone(new VSTGUI::CBitmap(bytes->data(), bytes->size()));
}

VSTGUI::CBitmap* CVkriVSTEditor::loadNinePartBitmap(const char* path, double left, double top, double right,
                                            double bottom) const
{
    const auto bytes = pngBytes(path);
    if (!bytes)
        return nullptr;
    VSTGUI::CNinePartTiledBitmap::PartOffsets offsets;
    offsets.left = left;
    offsets.top = top;
    offsets.right = right;
    offsets.bottom = bottom;
    return loadedOrNone(new VSTGUI::CNinePartTiledBitmap(bytes->data(), bytes->size(), offsets));
}

bool CVkriVSTEditor::parseNinePartOffsets(const char* text, double& left, double& top, double& right,
                                          double& bottom)
{
    left = top = right = bottom = 0;
    if (!text || !*text)
        return false;
    std::string parts[4];
    const char* rest = text;
    for (int i = 0; i < 3; ++i) {
        const char* comma = std::strchr(rest, ',');
        if (!comma || comma == rest)
            return false;
        parts[i].assign(rest, comma);
        rest = comma + 1;
    }
    parts[3] = rest;
    left = descgui::floatNumber(parts[0].c_str());
    top = descgui::floatNumber(parts[1].c_str());
    right = descgui::floatNumber(parts[2].c_str());
    bottom = descgui::floatNumber(parts[3].c_str());
    return true;
}

VSTGUI::CBitmap* CVkriVSTEditor::loadNamedBitmap(const char* bitmapName) const
{
    if (!bitmapName || !m_Document.hasBitmap(bitmapName))
        return nullptr;
    const char* path = m_Document.getBitmapAttribute(bitmapName, "path");
    if (m_Document.isNinePartBitmap(bitmapName)) {
        double l, t, r, b;
        parseNinePartOffsets(m_Document.getBitmapAttribute(bitmapName, "nineparttiled-offsets"), l, t, r, b);
        return loadNinePartBitmap(path, l, t, r, b);
    }
    return loadBitmap(path);
}

VSTGUI::CBitmap* CVkriVSTEditor::loadBitmapForAttribute(pugi::xml_node element, const char* attribute) const
{
    return loadNamedBitmap(CUidescDocument::getAttribute(element, attribute));
}

bool CVkriVSTEditor::setBackgroundBitmap(const char* bitmapName, VSTGUI::CView* view)
{
    if (!view)
        view = frame;
    if (!view || !bitmapName)
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (std::strcmp(bitmapName, "none") == 0) {
        view->setBackground(nullptr);
        view->invalid();
        setNodeAttribute(element, "bitmap", "");
        return true;
    }
    if (!m_Document.hasBitmap(bitmapName))
        return false;
    if (VSTGUI::CBitmap* bitmap = loadNamedBitmap(bitmapName)) {
        view->setBackground(bitmap);
        bitmap->forget();
    }
    setNodeAttribute(element, "bitmap", bitmapName);
    return true;
}
