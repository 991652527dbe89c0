// Live frames into plot windows: two windows fed one scope frame each, in
// the order their trigger link needs, and one frame shown as a spectrum.
#pragma once

class CFrequencyGraph;

namespace velkari::analyzer {

// Each window gets 25 divisions, the range 0..nYMax and its n samples. When
// exactly one window follows the other's trigger position
// (m_bExternalTrigger), the other is fed first and the follower takes its
// trigger index before it is fed; otherwise the upper window goes first.
void feedScopePair(CFrequencyGraph& upper, const double* upperFrame, CFrequencyGraph& lower,
                   const double* lowerFrame, int n, int nYMax, bool bOnsetTrigger);

// The frame's peak-normalised dB spectrum (frameToDBSpectrum: re and im take
// n values, spectrum n/2) shown with 25 divisions, the range 0..nYMax and
// the dB range -60 to +12. A window without its window, a held one (bHold)
// or a frame whose bins were all silent keeps what it showed.
void showFrameSpectrum(CFrequencyGraph& graph, const double* frame, unsigned n, double* re, double* im,
                       double* spectrum, int nYMax, bool bHold);

}  // namespace velkari::analyzer
