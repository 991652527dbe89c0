// The sample loop of one biquad section of the module family over a block:
// the loop every section runs when nothing traces it.
#pragma once

#include "modules/biquad_design.h"
#include "platform/types.h"

// Delay state of one channel of a section.
struct SBiquadState {
    float x1 = 0.0f;
    float x2 = 0.0f;
    float y1 = 0.0f;
    float y2 = 0.0f;
};

// How a section's results reach the output buffer: written, added to it, or
// written with the section's input added (the dry signal).
enum class EBlockPut { replace, accumulate, addDry };

// Runs a section over uFrames frames of nChannels (1 or 2) interleaved
// samples: x = input * inScale, y = a0 x + a1 x1 + a2 x2 - b1 y1 - b2 y2,
// result = (d0 x + c0 y) n, negated when bInvert, times outScale; the states
// (one per channel) move on. The same operations in the same order as a
// section's per-sample routine, so the same bits; c.m must be 1 (y times 1 is
// y, so the loop leaves that multiplication out). pIn and pOut may be the
// same buffer.
//
// With bNoteOverflow (replacing only) the answer says whether any result
// written is a finite value of magnitude 2^113 or more, or infinite: a value
// that times 32768 would not stay finite. Otherwise the answer is false.
bool runBiquadBlock(const SBiquadCoefficients& c, SBiquadState* const* ppStates, int nChannels, const float* pIn,
                    float* pOut, UINT uFrames, float inScale, float outScale, bool bInvert, EBlockPut put,
                    bool bNoteOverflow);

// Two sections in series over a stereo block in place, both replacing, with
// input and output scales of 1 and m = n = 1 for both: what runBiquadBlock
// does for the first section and then for the second, to the bit, in one
// loop that runs the second section one frame behind the first (so the two
// sections' recursions overlap). The answer says whether any result of
// either section would overflow times 32768 (as with bNoteOverflow).
bool runBiquadPairBlock(const SBiquadCoefficients& first, SBiquadState* const* ppFirstStates,
                        const SBiquadCoefficients& second, SBiquadState* const* ppSecondStates, float* pBuffer,
                        UINT uFrames, bool bInvertFirst, bool bInvertSecond);
