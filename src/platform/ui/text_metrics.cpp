#include "platform/ui/text_metrics.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_objects.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

LOGFONT makeLabelLogFont(const char* face, int height, int weight)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = 0;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::strncpy(lf.lfFaceName, face ? face : "", LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
}

CSize measureTextExtent(const LOGFONT& font, const CString& text)
{
    // Fonts need the window layer's application; without it nothing is measured.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return CSize(0, 0);
    // A memory DC stands in for a window's: the same font mapping and the
    // same measuring.
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return CSize(0, 0);
    CFont f;
    if (!f.CreateFontIndirect(&font))
        return CSize(0, 0);
    CFont* old = dc.SelectObject(&f);
    const CSize size = dc.GetTextExtent(text);
    dc.SelectObject(old);
    return size;
}

CSize measureTextExtent(const char* face, int height, int weight, const CString& text)
{
    return measureTextExtent(makeLabelLogFont(face, height, weight), text);
}

int screenLabelHeight(long long nHeight)
{
    return static_cast<int>(std::clamp<long long>(nHeight, -kLargestLabelHeight, kLargestLabelHeight));
}

int fittingFontHeight(LOGFONT font, const CString& text, int width)
{
    const int full = font.lfHeight;
    if (full <= 0)
        return 0;
    const int smallest = static_cast<int>((full * 2LL + 2) / 3);
    for (font.lfHeight = full; font.lfHeight >= smallest; --font.lfHeight)
        if (measureTextExtent(font, text).cx <= width)
            return font.lfHeight;
    return 0;
}
