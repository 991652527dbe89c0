#include "modules/biquad_block.h"

#include <cstddef>
#include <cstdint>

namespace {

// How results are written, with the noting of overflow as its own mode.
enum class Put { replace, accumulate, addDry, replaceNoting };

// A section's results from 2^113 up would overflow times 32768.
constexpr float kOverflowFrom = 0x1p113f;

// A stereo frame's two channels go through one pair of vector lanes: each
// lane computes exactly what the scalar operations compute.
typedef float Lanes __attribute__((vector_size(16)));
typedef int LaneMask __attribute__((vector_size(16)));

inline Lanes loadFrame(const float* p)
{
    return Lanes{p[0], p[1], 0.0f, 0.0f};
}

inline void storeFrame(float* p, Lanes v)
{
    p[0] = v[0];
    p[1] = v[1];
}

inline Lanes splat(float f)
{
    return Lanes{f, f, f, f};
}

// a where it is larger (smaller) than b, else b: a NaN in a leaves b.
inline Lanes largerOf(Lanes a, Lanes b)
{
    return a > b ? a : b;
}

inline Lanes smallerOf(Lanes a, Lanes b)
{
    return a < b ? a : b;
}

// With bUnitN the multiplication by n = 1 (which changes nothing) is left out;
// with bScaled the input and output scales are applied (else both are 1).
template <Put put, bool bScaled, bool bUnitN>
bool runStereo(const SBiquadCoefficients& c, SBiquadState* const* ppStates, const float* pIn, float* pOut,
               UINT uFrames, float inScale, float outScale, bool bInvert)
{
    const Lanes a0 = splat(c.a0), a1 = splat(c.a1), a2 = splat(c.a2), b1 = splat(c.b1), b2 = splat(c.b2);
    const Lanes c0 = splat(c.c0), d0 = splat(c.d0), n = splat(c.n);
    const Lanes vIn = splat(inScale), vOut = splat(outScale);
    const SBiquadState& l = *ppStates[0];
    const SBiquadState& r = *ppStates[1];
    Lanes x1{l.x1, r.x1, 0.0f, 0.0f}, x2{l.x2, r.x2, 0.0f, 0.0f};
    Lanes y1{l.y1, r.y1, 0.0f, 0.0f}, y2{l.y2, r.y2, 0.0f, 0.0f};
    // The largest and smallest results (NaN passes by: a scaled NaN stays as it is).
    Lanes highest = splat(0.0f), lowest = splat(0.0f);
    for (UINT f = 0; f < uFrames; ++f) {
        const Lanes in = loadFrame(pIn + 2 * static_cast<size_t>(f));
        const Lanes x = bScaled ? in * vIn : in;
        const Lanes y = a0 * x + a1 * x1 + a2 * x2 - b1 * y1 - b2 * y2;
        Lanes out = d0 * x + c0 * y;
        if (!bUnitN)
            out *= n;
        if (bInvert)
            out = -out;
        if (bScaled)
            out *= vOut;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        float* pFrame = pOut + 2 * static_cast<size_t>(f);
        if (put == Put::addDry)
            storeFrame(pFrame, out + in);
        else if (put == Put::accumulate)
            storeFrame(pFrame, loadFrame(pFrame) + out);
        else
            storeFrame(pFrame, out);
        if (put == Put::replaceNoting) {
            highest = largerOf(out, highest);
            lowest = smallerOf(out, lowest);
        }
    }
    SBiquadState* const states[2] = {ppStates[0], ppStates[1]};
    for (int ch = 0; ch < 2; ++ch) {
        states[ch]->x1 = x1[ch];
        states[ch]->x2 = x2[ch];
        states[ch]->y1 = y1[ch];
        states[ch]->y2 = y2[ch];
    }
    return highest[0] >= kOverflowFrom || highest[1] >= kOverflowFrom || lowest[0] <= -kOverflowFrom ||
           lowest[1] <= -kOverflowFrom;
}

template <Put put, bool bScaled, bool bUnitN>
bool runMono(const SBiquadCoefficients& c, SBiquadState* const* ppStates, const float* pIn, float* pOut,
             UINT uFrames, float inScale, float outScale, bool bInvert)
{
    const float a0 = c.a0, a1 = c.a1, a2 = c.a2, b1 = c.b1, b2 = c.b2;
    const float c0 = c.c0, d0 = c.d0, n = c.n;
    SBiquadState& st = *ppStates[0];
    float x1 = st.x1, x2 = st.x2, y1 = st.y1, y2 = st.y2;
    float highest = 0.0f, lowest = 0.0f;
    for (UINT i = 0; i < uFrames; ++i) {
        const float in = pIn[i];
        const float x = bScaled ? in * inScale : in;
        const float y = a0 * x + a1 * x1 + a2 * x2 - b1 * y1 - b2 * y2;
        float out = d0 * x + c0 * y;
        if (!bUnitN)
            out *= n;
        if (bInvert)
            out = -out;
        if (bScaled)
            out *= outScale;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        if (put == Put::addDry)
            pOut[i] = out + in;
        else if (put == Put::accumulate)
            pOut[i] += out;
        else
            pOut[i] = out;
        if (put == Put::replaceNoting) {
            highest = out > highest ? out : highest;
            lowest = out < lowest ? out : lowest;
        }
    }
    st.x1 = x1;
    st.x2 = x2;
    st.y1 = y1;
    st.y2 = y2;
    return highest >= kOverflowFrom || lowest <= -kOverflowFrom;
}

template <Put put, bool bScaled, bool bUnitN>
bool runChannels(const SBiquadCoefficients& c, SBiquadState* const* ppStates, int nChannels, const float* pIn,
                 float* pOut, UINT uFrames, float inScale, float outScale, bool bInvert)
{
    if (nChannels == 2)
        return runStereo<put, bScaled, bUnitN>(c, ppStates, pIn, pOut, uFrames, inScale, outScale, bInvert);
    return runMono<put, bScaled, bUnitN>(c, ppStates, pIn, pOut, uFrames, inScale, outScale, bInvert);
}

template <Put put>
bool runPut(const SBiquadCoefficients& c, SBiquadState* const* ppStates, int nChannels, const float* pIn,
            float* pOut, UINT uFrames, float inScale, float outScale, bool bInvert)
{
    const bool bScaled = inScale != 1.0f || outScale != 1.0f;
    const bool bUnitN = c.n == 1.0f;
    if (bScaled)
        return bUnitN ? runChannels<put, true, true>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale,
                                                     bInvert)
                      : runChannels<put, true, false>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale,
                                                      outScale, bInvert);
    return bUnitN ? runChannels<put, false, true>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale,
                                                  bInvert)
                  : runChannels<put, false, false>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale,
                                                   bInvert);
}

}  // namespace

bool runBiquadBlock(const SBiquadCoefficients& c, SBiquadState* const* ppStates, int nChannels, const float* pIn,
                    float* pOut, UINT uFrames, float inScale, float outScale, bool bInvert, EBlockPut put,
                    bool bNoteOverflow)
{
    switch (put) {
    case EBlockPut::addDry:
        runPut<Put::addDry>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale, bInvert);
        return false;
    case EBlockPut::accumulate:
        runPut<Put::accumulate>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale, bInvert);
        return false;
    default:
        if (bNoteOverflow)
            return runPut<Put::replaceNoting>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale,
                                              bInvert);
        runPut<Put::replace>(c, ppStates, nChannels, pIn, pOut, uFrames, inScale, outScale, bInvert);
        return false;
    }
}

bool runBiquadPairBlock(const SBiquadCoefficients& first, SBiquadState* const* ppFirstStates,
                        const SBiquadCoefficients& second, SBiquadState* const* ppSecondStates, float* pBuffer,
                        UINT uFrames, bool bInvertFirst, bool bInvertSecond)
{
    // Lanes 0 and 1: the first section's left and right channel; lanes 2
    // and 3: the second section's, kLag frames behind, so that the first
    // section's result for a frame is in the buffer well before the second
    // takes it. Each section writes its result over its input, as it would
    // running alone.
    constexpr UINT kLag = 4;
    auto pair = [](float f, float s) { return Lanes{f, f, s, s}; };
    const Lanes a0 = pair(first.a0, second.a0), a1 = pair(first.a1, second.a1), a2 = pair(first.a2, second.a2);
    const Lanes b1 = pair(first.b1, second.b1), b2 = pair(first.b2, second.b2);
    const Lanes c0 = pair(first.c0, second.c0), d0 = pair(first.d0, second.d0);
    // Negation as a flip of the sign bit, lane by lane, as -x does.
    const LaneMask flip{bInvertFirst ? INT32_MIN : 0, bInvertFirst ? INT32_MIN : 0, bInvertSecond ? INT32_MIN : 0,
                        bInvertSecond ? INT32_MIN : 0};
    auto lanesOf = [&](float SBiquadState::*member) {
        return Lanes{ppFirstStates[0]->*member, ppFirstStates[1]->*member, ppSecondStates[0]->*member,
                     ppSecondStates[1]->*member};
    };
    Lanes x1 = lanesOf(&SBiquadState::x1), x2 = lanesOf(&SBiquadState::x2);
    Lanes y1 = lanesOf(&SBiquadState::y1), y2 = lanesOf(&SBiquadState::y2);
    Lanes highest = splat(0.0f), lowest = splat(0.0f);

    auto result = [&](Lanes x, Lanes y) {
        return reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(d0 * x + c0 * y) ^ flip);
    };
    const UINT steps = uFrames + kLag;
    for (UINT f = 0; f < steps; ++f) {
        const bool firstLive = f < uFrames;
        const bool secondLive = f >= kLag;
        float* pFirst = pBuffer + 2 * static_cast<size_t>(f);
        float* pSecond = pBuffer + 2 * static_cast<size_t>(f - kLag);
        if (firstLive && secondLive) {
            const Lanes x{pFirst[0], pFirst[1], pSecond[0], pSecond[1]};
            const Lanes y = a0 * x + a1 * x1 + a2 * x2 - b1 * y1 - b2 * y2;
            const Lanes out = result(x, y);
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            pFirst[0] = out[0];
            pFirst[1] = out[1];
            pSecond[0] = out[2];
            pSecond[1] = out[3];
            highest = largerOf(out, highest);
            lowest = smallerOf(out, lowest);
            continue;
        }
        // Only one of the sections has a frame here: the other keeps its state.
        const LaneMask live{firstLive ? -1 : 0, firstLive ? -1 : 0, secondLive ? -1 : 0, secondLive ? -1 : 0};
        const Lanes x{firstLive ? pFirst[0] : 0.0f, firstLive ? pFirst[1] : 0.0f, secondLive ? pSecond[0] : 0.0f,
                      secondLive ? pSecond[1] : 0.0f};
        const Lanes y = a0 * x + a1 * x1 + a2 * x2 - b1 * y1 - b2 * y2;
        const Lanes out = result(x, y);
        x2 = live ? x1 : x2;
        x1 = live ? x : x1;
        y2 = live ? y1 : y2;
        y1 = live ? y : y1;
        if (firstLive) {
            pFirst[0] = out[0];
            pFirst[1] = out[1];
        }
        if (secondLive) {
            pSecond[0] = out[2];
            pSecond[1] = out[3];
        }
        const Lanes noted = live ? out : splat(0.0f);
        highest = largerOf(noted, highest);
        lowest = smallerOf(noted, lowest);
    }

    SBiquadState* const states[4] = {ppFirstStates[0], ppFirstStates[1], ppSecondStates[0], ppSecondStates[1]};
    for (int k = 0; k < 4; ++k) {
        states[k]->x1 = x1[k];
        states[k]->x2 = x2[k];
        states[k]->y1 = y1[k];
        states[k]->y2 = y2[k];
    }
    for (int k = 0; k < 4; ++k)
        if (highest[k] >= kOverflowFrom || lowest[k] <= -kOverflowFrom)
            return true;
    return false;
}
