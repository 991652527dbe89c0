// The pixel size (em) of a font asked for by its cell height, the LOGFONT's
// positive height: the largest em whose cell (ascent plus descent, in whole
// pixels) is not taller than the height, so that text laid out for the
// height never grows past it. Without Qt: the font's cells come from the
// caller.
#pragma once

#include <functional>

// The largest pixel size the window layer gives a font. Heights beyond it
// (from a file or a plug-in) get a font of this size.
inline constexpr int kLargestFontPixelSize = 16384;

// The em for a cell height, from 1 to kLargestFontPixelSize (1 when even that
// cell is taller). cellAt gives the cell of an em; cells grow with the em or
// stay (a font's cells stop growing past its largest size). The search walks
// a few ems from the guess (the proportion of one measured size, which a
// normal height needs at most a step or two from) and halves the remaining
// range beyond that, so it ends after a bounded number of measures for every
// height.
int emForCellHeight(int nHeight, int nGuess, const std::function<int(int)>& cellAt);
