#include "controls/color_value.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr COLORREF rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

struct NamedColor {
    COLORREF color;
    const char* name;
};

// The CSS colour keywords, alphabetical, as this program names them:
// "cornflower", "lightgrey" as the only grey spelling, and its own
// darkseagreen.
constexpr NamedColor kNamedColors[] = {
    {rgb(240, 248, 255), "aliceblue"},       {rgb(250, 235, 215), "antiquewhite"},
    {rgb(0, 255, 255), "aqua"},              {rgb(127, 255, 212), "aquamarine"},
    {rgb(240, 255, 255), "azure"},           {rgb(245, 245, 220), "beige"},
    {rgb(255, 228, 196), "bisque"},          {rgb(0, 0, 0), "black"},
    {rgb(255, 235, 205), "blanchedalmond"},  {rgb(0, 0, 255), "blue"},
    {rgb(138, 43, 226), "blueviolet"},       {rgb(165, 42, 42), "brown"},
    {rgb(222, 184, 135), "burlywood"},       {rgb(95, 158, 160), "cadetblue"},
    {rgb(127, 255, 0), "chartreuse"},        {rgb(210, 105, 30), "chocolate"},
    {rgb(255, 127, 80), "coral"},            {rgb(100, 149, 237), "cornflower"},
    {rgb(255, 248, 220), "cornsilk"},        {rgb(220, 20, 60), "crimson"},
    {rgb(0, 255, 255), "cyan"},              {rgb(0, 0, 139), "darkblue"},
    {rgb(0, 139, 139), "darkcyan"},          {rgb(184, 134, 11), "darkgoldenrod"},
    {rgb(169, 169, 169), "darkgray"},        {rgb(0, 100, 0), "darkgreen"},
    {rgb(189, 183, 107), "darkkhaki"},       {rgb(139, 0, 139), "darkmagenta"},
    {rgb(85, 107, 47), "darkolivegreen"},    {rgb(255, 140, 0), "darkorange"},
    {rgb(153, 50, 204), "darkorchid"},       {rgb(139, 0, 0), "darkred"},
    {rgb(233, 150, 122), "darksalmon"},      {rgb(143, 188, 139), "darkseagreen"},
    {rgb(72, 61, 139), "darkslateblue"},     {rgb(47, 79, 79), "darkslategray"},
    {rgb(0, 206, 209), "darkturquoise"},     {rgb(148, 0, 211), "darkviolet"},
    {rgb(255, 20, 147), "deeppink"},         {rgb(0, 191, 255), "deepskyblue"},
    {rgb(105, 105, 105), "dimgray"},         {rgb(30, 144, 255), "dodgerblue"},
    {rgb(178, 34, 34), "firebrick"},         {rgb(255, 250, 240), "floralwhite"},
    {rgb(34, 139, 34), "forestgreen"},       {rgb(255, 0, 255), "fuchsia"},
    {rgb(220, 220, 220), "gainsboro"},       {rgb(248, 248, 255), "ghostwhite"},
    {rgb(255, 215, 0), "gold"},              {rgb(218, 165, 32), "goldenrod"},
    {rgb(128, 128, 128), "gray"},            {rgb(0, 128, 0), "green"},
    {rgb(173, 255, 47), "greenyellow"},      {rgb(240, 255, 240), "honeydew"},
    {rgb(255, 105, 180), "hotpink"},         {rgb(205, 92, 92), "indianred"},
    {rgb(75, 0, 130), "indigo"},             {rgb(255, 255, 240), "ivory"},
    {rgb(240, 230, 140), "khaki"},           {rgb(230, 230, 250), "lavender"},
    {rgb(255, 240, 245), "lavenderblush"},   {rgb(124, 252, 0), "lawngreen"},
    {rgb(255, 250, 205), "lemonchiffon"},    {rgb(173, 216, 230), "lightblue"},
    {rgb(240, 128, 128), "lightcoral"},      {rgb(224, 255, 255), "lightcyan"},
    {rgb(250, 250, 210), "lightgoldenrodyellow"}, {rgb(144, 238, 144), "lightgreen"},
    {rgb(211, 211, 211), "lightgrey"},       {rgb(255, 182, 193), "lightpink"},
    {rgb(255, 160, 122), "lightsalmon"},     {rgb(32, 178, 170), "lightseagreen"},
    {rgb(135, 206, 250), "lightskyblue"},    {rgb(119, 136, 153), "lightslategray"},
    {rgb(176, 196, 222), "lightsteelblue"},  {rgb(255, 255, 224), "lightyellow"},
    {rgb(0, 255, 0), "lime"},                {rgb(50, 205, 50), "limegreen"},
    {rgb(250, 240, 230), "linen"},           {rgb(255, 0, 255), "magenta"},
    {rgb(128, 0, 0), "maroon"},              {rgb(102, 205, 170), "mediumaquamarine"},
    {rgb(0, 0, 205), "mediumblue"},          {rgb(186, 85, 211), "mediumorchid"},
    {rgb(147, 112, 219), "mediumpurple"},    {rgb(60, 179, 113), "mediumseagreen"},
    {rgb(123, 104, 238), "mediumslateblue"}, {rgb(0, 250, 154), "mediumspringgreen"},
    {rgb(72, 209, 204), "mediumturquoise"},  {rgb(199, 21, 133), "mediumvioletred"},
    {rgb(25, 25, 112), "midnightblue"},      {rgb(245, 255, 250), "mintcream"},
    {rgb(255, 228, 225), "mistyrose"},       {rgb(255, 228, 181), "moccasin"},
    {rgb(255, 222, 173), "navajowhite"},     {rgb(0, 0, 128), "navy"},
    {rgb(253, 245, 230), "oldlace"},         {rgb(128, 128, 0), "olive"},
    {rgb(107, 142, 35), "olivedrab"},        {rgb(255, 165, 0), "orange"},
    {rgb(255, 69, 0), "orangered"},          {rgb(218, 112, 214), "orchid"},
    {rgb(238, 232, 170), "palegoldenrod"},   {rgb(152, 251, 152), "palegreen"},
    {rgb(175, 238, 238), "paleturquoise"},   {rgb(219, 112, 147), "palevioletred"},
    {rgb(255, 239, 213), "papayawhip"},      {rgb(255, 218, 185), "peachpuff"},
    {rgb(205, 133, 63), "peru"},             {rgb(255, 192, 203), "pink"},
    {rgb(221, 160, 221), "plum"},            {rgb(176, 224, 230), "powderblue"},
    {rgb(128, 0, 128), "purple"},            {rgb(255, 0, 0), "red"},
    {rgb(188, 143, 143), "rosybrown"},       {rgb(65, 105, 225), "royalblue"},
    {rgb(139, 69, 19), "saddlebrown"},       {rgb(250, 128, 114), "salmon"},
    {rgb(244, 164, 96), "sandybrown"},       {rgb(46, 139, 87), "seagreen"},
    {rgb(255, 245, 238), "seashell"},        {rgb(160, 82, 45), "sienna"},
    {rgb(192, 192, 192), "silver"},          {rgb(135, 206, 235), "skyblue"},
    {rgb(106, 90, 205), "slateblue"},        {rgb(112, 128, 144), "slategray"},
    {rgb(255, 250, 250), "snow"},            {rgb(0, 255, 127), "springgreen"},
    {rgb(70, 130, 180), "steelblue"},        {rgb(210, 180, 140), "tan"},
    {rgb(0, 128, 128), "teal"},              {rgb(216, 191, 216), "thistle"},
    {rgb(255, 99, 71), "tomato"},            {rgb(64, 224, 208), "turquoise"},
    {rgb(238, 130, 238), "violet"},          {rgb(245, 222, 179), "wheat"},
    {rgb(255, 255, 255), "white"},           {rgb(245, 245, 245), "whitesmoke"},
    {rgb(255, 255, 0), "yellow"},            {rgb(154, 205, 50), "yellowgreen"},
};
static_assert(std::size(kNamedColors) == CColorValue::kNamedColorCount);

// One component from hue-luminance-saturation: h brought into 0-360 once.
BYTE component(float m1, float m2, float h)
{
    if (h > 360.0f)
        h -= 360.0f;
    else if (h < 0.0f)
        h += 360.0f;
    float v;
    if (h < 60.0f)
        v = m1 + (m2 - m1) * h / 60.0f;
    else if (h < 180.0f)
        v = m2;
    else if (h < 240.0f)
        v = m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    else
        v = m1;
    return static_cast<BYTE>(v * 255.0f);
}

}  // namespace

CColorValue::CColorValue(COLORREF color)
    : m_red(static_cast<BYTE>(color & 0xFF)), m_green(static_cast<BYTE>((color >> 8) & 0xFF)),
      m_blue(static_cast<BYTE>((color >> 16) & 0xFF)), m_fourth(static_cast<BYTE>((color >> 24) & 0xFF))
{
}

CColorValue::operator COLORREF() const
{
    toRGB();
    return static_cast<COLORREF>(m_red) | (static_cast<COLORREF>(m_green) << 8) |
           (static_cast<COLORREF>(m_blue) << 16) | (static_cast<COLORREF>(m_fourth) << 24);
}

void CColorValue::toHLS() const
{
    if (m_bHLSCurrent)
        return;
    const float r = m_red, g = m_green, b = m_blue;
    const float max = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float min = r < g ? (r < b ? r : b) : (g < b ? g : b);
    m_luminance = (max + min) / 510.0f;
    if (max == min) {
        m_saturation = 0.0f;
        m_hue = 0.0f;
    } else {
        const float delta = max - min;
        m_saturation = m_luminance <= 0.5f ? delta / (max + min) : delta / (510.0f - max - min);
        const float dr = (max - r) / delta, dg = (max - g) / delta, db = (max - b) / delta;
        if (r == max)
            m_hue = (6.0f + db - dg) * 60.0f;
        if (g == max)
            m_hue = (2.0f + dr - db) * 60.0f;
        if (b == max)
            m_hue = (4.0f + dg - dr) * 60.0f;
        if (m_hue > 360.0f)
            m_hue -= 360.0f;
    }
    m_bHLSCurrent = true;
}

void CColorValue::toRGB() const
{
    if (m_bRGBCurrent)
        return;
    if (m_saturation == 0.0f) {
        m_red = m_green = m_blue = static_cast<BYTE>(m_luminance * 255.0f);
    } else {
        const float m2 = m_luminance <= 0.5f ? m_luminance * (1.0f + m_saturation)
                                              : m_luminance + m_saturation - m_luminance * m_saturation;
        const float m1 = 2.0f * m_luminance - m2;
        m_red = component(m1, m2, m_hue + 120.0f);
        m_green = component(m1, m2, m_hue);
        m_blue = component(m1, m2, m_hue - 120.0f);
    }
    m_bRGBCurrent = true;
}

BYTE CColorValue::getRed() const { return toRGB(), m_red; }
BYTE CColorValue::getGreen() const { return toRGB(), m_green; }
BYTE CColorValue::getBlue() const { return toRGB(), m_blue; }

void CColorValue::setRed(BYTE red)
{
    toRGB();
    m_red = red;
    m_bHLSCurrent = false;
}

void CColorValue::setGreen(BYTE green)
{
    toRGB();
    m_green = green;
    m_bHLSCurrent = false;
}

void CColorValue::setBlue(BYTE blue)
{
    toRGB();
    m_blue = blue;
    m_bHLSCurrent = false;
}

void CColorValue::setRGB(BYTE red, BYTE green, BYTE blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_bRGBCurrent = true;
    m_bHLSCurrent = false;
}

float CColorValue::getHue() const { return toHLS(), m_hue; }
float CColorValue::getSaturation() const { return toHLS(), m_saturation; }
float CColorValue::getLuminance() const { return toHLS(), m_luminance; }

void CColorValue::setHue(float hue)
{
    toHLS();
    m_hue = hue;
    m_bRGBCurrent = false;
}

void CColorValue::setSaturation(float saturation)
{
    toHLS();
    m_saturation = saturation;
    m_bRGBCurrent = false;
}

void CColorValue::setLuminance(float luminance)
{
    toHLS();
    m_luminance = luminance;
    m_bRGBCurrent = false;
}

void CColorValue::setHLS(float hue, float luminance, float saturation)
{
    m_hue = hue;
    m_luminance = luminance;
    m_saturation = saturation;
    m_bHLSCurrent = true;
    m_bRGBCurrent = false;
}

CString CColorValue::toHexString() const
{
    CString text;
    text.Format("%02X%02X%02X", getRed(), getGreen(), getBlue());
    return text;
}

bool CColorValue::fromHexString(const CString& text)
{
    unsigned int r = 0, g = 0, b = 0;
    if (std::sscanf(text.GetString(), "%2x%2x%2x", &r, &g, &b) < 3) {
        *this = CColorValue(COLORREF(0));
        return false;
    }
    setRGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
    return true;
}

CString CColorValue::toString() const
{
    const COLORREF color = *this;
    for (int i = kNamedColorCount - 1; i >= 0; --i)
        if (kNamedColors[i].color == color)
            return kNamedColors[i].name;
    return CString("#") + toHexString();
}

CString CColorValue::getNamedColorName(int index)
{
    return index >= 0 && index < kNamedColorCount ? CString(kNamedColors[index].name) : CString();
}

COLORREF CColorValue::getNamedColor(int index)
{
    return index >= 0 && index < kNamedColorCount ? kNamedColors[index].color : COLORREF(0);
}
