// Measuring text in a font without a window: the width and height a line of
// text takes when it is drawn in a font, as a device context's
// GetTextExtent reports it. Code that lays out text it never draws (a
// description writer sizing its labels) measures here; a window measures
// its own text the same way, so both agree to the pixel.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/gdi_types.h"

// The tallest font a label takes from a file or a plug-in, in pixels: more
// than a screen shows of a label.
inline constexpr int kLargestLabelHeight = 1000;

// A label's font height as a file or a plug-in gives it (a LOGFONT height:
// negative for the character height, positive for the cell height, 0 for the
// default), held within what a screen can show: at most kLargestLabelHeight
// either way.
int screenLabelHeight(long long nHeight);

// The font of a text label: the face (cut to LF_FACESIZE - 1 characters),
// the height (a LOGFONT height: negative for the character height, positive
// for the cell height, 0 for the default), the weight (400 normal, 700
// bold; 0 normal) and the default character set.
LOGFONT makeLabelLogFont(const char* face, int height, int weight);

// The extent of the text in the font: the advance width of the whole line
// and the font's height (the cell height given as a positive LOGFONT
// height, else the font's line height). (0, 0) when the font cannot be
// made or the window layer's application does not exist yet. Needs no window.
CSize measureTextExtent(const LOGFONT& font, const CString& text);
CSize measureTextExtent(const char* face, int height, int weight, const CString& text);

// For a one-line text that may be drawn smaller where it does not fit: the
// largest positive height from the font's own down to two thirds of it at
// which the text is at most the width wide; 0 when it is wider even then
// (or the font's height is not a positive one).
int fittingFontHeight(LOGFONT font, const CString& text, int width);
