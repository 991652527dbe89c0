// Plug-in SDK: the control record, the control list and the kit objects.
#include "pluginconstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace {

constexpr float kPi = 3.14159265358979f;

// Copies at most 1023 characters of pSource (NULL reads as empty) into a
// 1024-byte buffer and terminates it.
void copyText(char* pDestination, const char* pSource)
{
    if (!pSource) {
        pDestination[0] = '\0';
        return;
    }
    const size_t uLength = strnlen(pSource, UI_CTRL_TEXT_SIZE - 1);
    std::memmove(pDestination, pSource, uLength);
    pDestination[uLength] = '\0';
}

float flushDenormal(float x)
{
    return (x > 0.0f ? x : -x) < FLT_MIN_PLUS ? 0.0f : x;
}

float timeConstantCoefficient(float fTC, float fTime_ms, float fSampleRate)
{
    // A time of 0 gives exp(-inf) = 0: an instantaneous follower.
    return std::exp(fTC / (fTime_ms * fSampleRate * 0.001f));
}

// The attack or release coefficient of an envelope detector.
float detectorCoefficient(bool bAnalogTC, float fTime_ms, float fSampleRate)
{
    return timeConstantCoefficient(bAnalogTC ? ENVELOPE_ANALOG_TC : ENVELOPE_DIGITAL_TC, fTime_ms, fSampleRate);
}

// What the follower keeps of a new envelope value: magnitudes below the
// smallest normal float, negative values and NaN give 0, values above 1 give
// 1. (The same as flushing denormals, then clearing what is not >= 0, then
// clamping at 1.)
inline float limitEnvelope(float fEnvelope)
{
    return fEnvelope >= FLT_MIN_PLUS ? (fEnvelope > 1.0f ? 1.0f : fEnvelope) : 0.0f;
}

// The detector input: the rectified sample, squared for MS and RMS.
inline float detectorInput(float x, bool bSquare)
{
    const float fInput = std::fabs(x);
    return bSquare ? fInput * fInput : fInput;
}

inline bool squaresInput(int nDetectMode)
{
    return nDetectMode == DETECT_MODE_MS || nDetectMode == DETECT_MODE_RMS;
}

// One step of the envelope follower of both detectors: the detector input
// followed with the attack or the release coefficient, kept within 0..1.
inline float followEnvelope(float fInput, float fAttackCoeff, float fReleaseCoeff, float fEnvelopeState)
{
    const float fCoeff = fInput > fEnvelopeState ? fAttackCoeff : fReleaseCoeff;
    return limitEnvelope(fInput + fCoeff * (fEnvelopeState - fInput));
}

// The detected value of an envelope (its root for RMS).
inline float detectedValue(float fEnvelope, int nDetectMode)
{
    return nDetectMode == DETECT_MODE_RMS ? std::sqrt(fEnvelope) : fEnvelope;
}

// The meter's 0..1 reading of a detected value: -60 dB and below read 0.
float meterReading(float fValue, bool bLog)
{
    if (!bLog)
        return fValue;
    if (fValue <= 0.0f)
        return 0.0f;
    float fdB = 20.0f * std::log10(fValue);
    if (fdB < -60.0f)
        fdB = -60.0f;
    return (fdB + 60.0f) / 60.0f;
}

// The follower over a block for up to four meters at once, without the
// limit in the loop: values inside 0..1 (the usual case) need none, and the
// chain from one sample to the next is shorter without it. Whether the limit
// would have changed any value is noted on the side; then the block is not
// taken (false) and the state is left as it was, for the exact loop.
struct SBlockLane {
    const float* pSamples;
    int nStride;
    float fAttack, fRelease, fEnvelope;
    bool bSquare;
};

#if defined(__GNUC__)
// With GCC and Clang the (up to) four meters step together in the lanes of
// one vector: each lane computes exactly what the scalar code computes.
typedef float SMeterLanes __attribute__((vector_size(16)));
typedef int SMeterMask __attribute__((vector_size(16)));
typedef unsigned SMeterBits __attribute__((vector_size(16)));
typedef unsigned long long SMeterPairs __attribute__((vector_size(16)));

// a in the lanes where the mask is set, else b. GCC's own selection becomes
// one blend instruction where the processor has one; bit by bit otherwise,
// so that any compiler with these vector types takes it.
inline SMeterLanes selectLanes(SMeterMask mask, SMeterLanes a, SMeterLanes b)
{
#if !defined(__clang__)
    return mask ? a : b;
#else
    return reinterpret_cast<SMeterLanes>((mask & reinterpret_cast<SMeterMask>(a)) |
                                         (~mask & reinterpret_cast<SMeterMask>(b)));
#endif
}

// Eight lanes: the four meters in two parts of a block at once.
typedef float SMeterLanes8 __attribute__((vector_size(32)));
typedef int SMeterMask8 __attribute__((vector_size(32)));
typedef unsigned SMeterBits8 __attribute__((vector_size(32)));
typedef unsigned long long SMeterPairs8 __attribute__((vector_size(32)));

// out = a in the lanes where the mask is set, else b (as selectLanes); the
// wide vectors pass by reference, so no call hands them over in registers
// that a build without AVX lacks.
template <class Lanes, class Mask>
inline void selectInto(Lanes& out, const Mask& mask, const Lanes& a, const Lanes& b)
{
#if !defined(__clang__)
    out = mask ? a : b;
#else
    out = reinterpret_cast<Lanes>((mask & reinterpret_cast<Mask>(a)) | (~mask & reinterpret_cast<Mask>(b)));
#endif
}

// out = the four lanes of lo, then the four of hi; and the reverse. Lane by
// lane, which any compiler with these vector types takes and turns into
// moves between the halves of a register.
template <class Wide, class Narrow>
inline void joinLanes(Wide& out, const Narrow& lo, const Narrow& hi)
{
    out = Wide{lo[0], lo[1], lo[2], lo[3], hi[0], hi[1], hi[2], hi[3]};
}

template <class Narrow, class Wide>
inline void halfOfLanes(Narrow& out, const Wide& v, int nHalf)
{
    const int k = 4 * nHalf;
    out = Narrow{v[k], v[k + 1], v[k + 2], v[k + 3]};
}

// What one follower pass over up to four meters reads and keeps fixed.
struct SLaneSetup {
    SMeterLanes fAttack, fRelease;
    SMeterMask bSquare;
    const float* pSamples[4];
    int nStride[4];
    bool bPairs;      // lanes 0-1 and 2-3 are neighbours of two interleaved buffers
    bool bAnySquare;  // a lane squares its input
};

const SMeterMask kMagnitude = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};

// The four samples of sample frame i: with two pairs of neighbours (both
// channels of two interleaved buffers, as the engine meters them) in two
// loads, else one by one.
__attribute__((always_inline)) inline SMeterLanes laneSamples(const SLaneSetup& c, int i)
{
    if (c.bPairs) {
        unsigned long long uLow, uHigh;
        std::memcpy(&uLow, c.pSamples[0] + i * c.nStride[0], sizeof uLow);
        std::memcpy(&uHigh, c.pSamples[2] + i * c.nStride[2], sizeof uHigh);
        const SMeterPairs pairs = {uLow, uHigh};
        return reinterpret_cast<SMeterLanes>(pairs);
    }
    return SMeterLanes{c.pSamples[0][i * c.nStride[0]], c.pSamples[1][i * c.nStride[1]],
                       c.pSamples[2][i * c.nStride[2]], c.pSamples[3][i * c.nStride[3]]};
}

// Whether the limit would have changed a value, from the bits of the
// values (never -0: the input is not, and the sum takes its sign): 0 and
// the normal range up to 1 as unsigned integers lie at 0 and in
// [0x00800000, 0x3F800000]; above lie the values over 1, the negative ones
// and NaN, below those under the smallest normal (u - 1 < 0x007FFFFF).
// uHighest and uLowestLessOne keep the extremes met.
template <class Lanes, class Bits>
__attribute__((always_inline)) inline void noteLimits(const Lanes& fValue, Bits& uHighest, Bits& uLowestLessOne)
{
    const Bits u = reinterpret_cast<Bits>(fValue);
    uHighest = u > uHighest ? u : uHighest;
    uLowestLessOne = u - 1u < uLowestLessOne ? u - 1u : uLowestLessOne;
}

// One step of every lane at sample i from fFrom.
__attribute__((always_inline)) inline SMeterLanes followStep(const SLaneSetup& c, SMeterLanes fFrom, int i,
                                                             SMeterBits& uHighest, SMeterBits& uLowestLessOne)
{
    const SMeterLanes x = laneSamples(c, i);
    const SMeterLanes fAbs = reinterpret_cast<SMeterLanes>(reinterpret_cast<SMeterMask>(x) & kMagnitude);
    const SMeterLanes fInput = selectLanes(c.bSquare, fAbs * fAbs, fAbs);
    const SMeterLanes fCoeff = selectLanes(fInput > fFrom, c.fAttack, c.fRelease);
    const SMeterLanes fNext = fInput + fCoeff * (fFrom - fInput);
    noteLimits(fNext, uHighest, uLowestLessOne);
    return fNext;
}

__attribute__((always_inline)) inline bool sameLanes(SMeterLanes a, SMeterLanes b)
{
    const SMeterMask d = reinterpret_cast<SMeterMask>(a) ^ reinterpret_cast<SMeterMask>(b);
    unsigned long long parts[2];
    std::memcpy(parts, &d, sizeof parts);
    return (parts[0] | parts[1]) == 0;
}

// Each sample waits for the envelope of the one before (the choice of
// coefficient, the difference, the product, the sum), so the follower runs
// at the pace of that chain, not of the processor. Four parts of a long
// block therefore run at once, two in each of two eight-lane vectors: the
// first from the known envelope, the others from a guessed one (0). The
// guesses are then checked: each part is followed again from the true end
// of the part before only until it meets the guessed run, bit for bit, in
// every lane; from there on both give the same values, as the step depends
// on nothing but the envelope and the sample. (An attack that reaches its
// input at once, as the engine's meters' does, meets it at the first sample
// where both runs attack; a run that never meets is simply followed to its
// end.) The three checks run at once too, each from the guessed end of the
// part before; one is done again, from the true end, only where that guess
// was wrong. What is left of a block too short for four parts of kMinPart
// samples is followed sample by sample, and so are short blocks: they never
// enter the long blocks' function, whose frame holds the guessed runs.
//
// With GCC on x86-64 Linux the loops are also built for AVX2, which holds
// the eight lanes in one register and whose blend shortens the chain, the
// loader choosing what the processor runs. Neither build fuses a multiply
// and an add, so both give the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__) && \
    !defined(__SANITIZE_ADDRESS__)
#define VKRI_METER_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VKRI_METER_CLONES
#endif

constexpr int kParts = 4;
constexpr int kPart = 512;
constexpr int kMinPart = 256;

// The parts of a block of at least kParts * kMinPart samples from
// fEnvelope; the envelope at their end in fEnvelope. Answers how many
// samples the parts took (the rest is shorter than kParts * kMinPart).
VKRI_METER_CLONES __attribute__((noinline)) int followInParts(const SLaneSetup& c, SMeterLanes& fEnvelope,
                                                              SMeterBits& uHighest, SMeterBits& uLowestLessOne,
                                                              int nCount)
{
    const SMeterLanes fNought = {0.0f, 0.0f, 0.0f, 0.0f};
    // The same over eight lanes: the four of one sample, then the four of another.
    SMeterMask8 magnitude8, bSquare8;
    SMeterLanes8 fAttack8, fRelease8;
    SMeterBits8 uHighest8, uLowestLessOne8;
    joinLanes(magnitude8, kMagnitude, kMagnitude);
    joinLanes(bSquare8, c.bSquare, c.bSquare);
    joinLanes(fAttack8, c.fAttack, c.fAttack);
    joinLanes(fRelease8, c.fRelease, c.fRelease);
    joinLanes(uHighest8, uHighest, uHighest);
    joinLanes(uLowestLessOne8, uLowestLessOne, uLowestLessOne);
    // Both steps are inlined by force: left to itself GCC at -O2 calls them
    // once per sample, which costs more than the whole follower.
    auto samples8 = [&c](SMeterLanes8& x, int nFirst, int nSecond) __attribute__((always_inline)) {
        if (c.bPairs) {
            unsigned long long u[4];
            std::memcpy(&u[0], c.pSamples[0] + nFirst * c.nStride[0], sizeof u[0]);
            std::memcpy(&u[1], c.pSamples[2] + nFirst * c.nStride[2], sizeof u[1]);
            std::memcpy(&u[2], c.pSamples[0] + nSecond * c.nStride[0], sizeof u[2]);
            std::memcpy(&u[3], c.pSamples[2] + nSecond * c.nStride[2], sizeof u[3]);
            const SMeterPairs8 pairs = {u[0], u[1], u[2], u[3]};
            x = reinterpret_cast<SMeterLanes8>(pairs);
            return;
        }
        x = SMeterLanes8{c.pSamples[0][nFirst * c.nStride[0]],  c.pSamples[1][nFirst * c.nStride[1]],
                         c.pSamples[2][nFirst * c.nStride[2]],  c.pSamples[3][nFirst * c.nStride[3]],
                         c.pSamples[0][nSecond * c.nStride[0]], c.pSamples[1][nSecond * c.nStride[1]],
                         c.pSamples[2][nSecond * c.nStride[2]], c.pSamples[3][nSecond * c.nStride[3]]};
    };
    auto step8 = [&](SMeterLanes8& fEnv, int nFirst, int nSecond) __attribute__((always_inline)) {
        SMeterLanes8 x;
        samples8(x, nFirst, nSecond);
        SMeterLanes8 fInput = reinterpret_cast<SMeterLanes8>(reinterpret_cast<SMeterMask8>(x) & magnitude8);
        if (c.bAnySquare) {
            const SMeterLanes8 fSquared = fInput * fInput;
            selectInto(fInput, bSquare8, fSquared, fInput);
        }
        SMeterLanes8 fCoeff;
        selectInto(fCoeff, fInput > fEnv, fAttack8, fRelease8);
        fEnv = fInput + fCoeff * (fEnv - fInput);
        noteLimits(fEnv, uHighest8, uLowestLessOne8);
    };

    // The guessed runs' envelopes, kept to check them.
    struct SGuessed {
        SMeterLanes fPart[kParts - 1];
    };
    SGuessed guessed[kPart];
    int i = 0;
    while (nCount - i >= kParts * kMinPart) {
        const int nPart = std::min(kPart, (nCount - i) / kParts);
        SMeterLanes8 fFirstTwo, fLastTwo;
        joinLanes(fFirstTwo, fEnvelope, fNought);
        joinLanes(fLastTwo, fNought, fNought);
        for (int j = 0; j < nPart; ++j) {
            step8(fFirstTwo, i + j, i + nPart + j);
            step8(fLastTwo, i + 2 * nPart + j, i + 3 * nPart + j);
            halfOfLanes(guessed[j].fPart[0], fFirstTwo, 1);
            halfOfLanes(guessed[j].fPart[1], fLastTwo, 0);
            halfOfLanes(guessed[j].fPart[2], fLastTwo, 1);
        }
        // The checks of the three guesses at once, each part followed again
        // from the guessed end of the part before (the first from its true
        // end) until it meets its guessed run, so long as one has not.
        SMeterLanes fEnd, fGuessedEnd[kParts - 1];
        halfOfLanes(fEnd, fFirstTwo, 0);
        for (int p = 1; p < kParts; ++p)
            fGuessedEnd[p - 1] = guessed[nPart - 1].fPart[p - 1];
        SMeterLanes8 fAgainTwo;
        joinLanes(fAgainTwo, fEnd, fGuessedEnd[0]);
        SMeterLanes fAgainThird = fGuessedEnd[1];
        bool bMet[kParts - 1] = {false, false, false};
        for (int j = 0; j < nPart && !(bMet[0] && bMet[1] && bMet[2]); ++j) {
            step8(fAgainTwo, i + nPart + j, i + 2 * nPart + j);
            fAgainThird = followStep(c, fAgainThird, i + 3 * nPart + j, uHighest, uLowestLessOne);
            SMeterLanes fFirst, fSecond;
            halfOfLanes(fFirst, fAgainTwo, 0);
            halfOfLanes(fSecond, fAgainTwo, 1);
            bMet[0] = bMet[0] || sameLanes(fFirst, guessed[j].fPart[0]);
            bMet[1] = bMet[1] || sameLanes(fSecond, guessed[j].fPart[1]);
            bMet[2] = bMet[2] || sameLanes(fAgainThird, guessed[j].fPart[2]);
        }
        // A part that never met was followed to its end. A check that
        // started from a guessed end which was not the true one is done
        // again, from the true end, in turn.
        SMeterLanes fAgainEnd[kParts - 1];
        halfOfLanes(fAgainEnd[0], fAgainTwo, 0);
        halfOfLanes(fAgainEnd[1], fAgainTwo, 1);
        fAgainEnd[2] = fAgainThird;
        for (int p = 1; p < kParts; ++p) {
            const bool bRightStart = p == 1 || sameLanes(fEnd, fGuessedEnd[p - 2]);
            if (bRightStart) {
                fEnd = bMet[p - 1] ? fGuessedEnd[p - 1] : fAgainEnd[p - 1];
                continue;
            }
            const int nStart = i + p * nPart;
            SMeterLanes fTrue = fEnd;
            int j = 0;
            for (; j < nPart; ++j) {
                fTrue = followStep(c, fTrue, nStart + j, uHighest, uLowestLessOne);
                if (sameLanes(fTrue, guessed[j].fPart[p - 1]))
                    break;
            }
            fEnd = j < nPart ? fGuessedEnd[p - 1] : fTrue;
        }
        fEnvelope = fEnd;
        i += kParts * nPart;
    }
    for (int k = 0; k < 4; ++k) {
        uHighest[k] = std::max({uHighest[k], uHighest8[k], uHighest8[k + 4]});
        uLowestLessOne[k] = std::min({uLowestLessOne[k], uLowestLessOne8[k], uLowestLessOne8[k + 4]});
    }
    return i;
}

VKRI_METER_CLONES bool followBlockUnlimited(SBlockLane* pLanes, int nLanes, int nCount)
{
    SMeterLanes fEnvelope = {0.0f, 0.0f, 0.0f, 0.0f};
    SLaneSetup c{};
    // Lanes without a meter read a zero: their envelope stays 0, never limited.
    static const float fZero = 0.0f;
    for (int k = 0; k < 4; ++k) {
        c.pSamples[k] = &fZero;
        c.nStride[k] = 0;
    }
    for (int k = 0; k < nLanes; ++k) {
        fEnvelope[k] = pLanes[k].fEnvelope;
        c.fAttack[k] = pLanes[k].fAttack;
        c.fRelease[k] = pLanes[k].fRelease;
        c.bSquare[k] = pLanes[k].bSquare ? -1 : 0;
        c.pSamples[k] = pLanes[k].pSamples;
        c.nStride[k] = pLanes[k].nStride;
    }
    c.bAnySquare = c.bSquare[0] | c.bSquare[1] | c.bSquare[2] | c.bSquare[3];
    c.bPairs = nLanes == 4 && c.pSamples[1] == c.pSamples[0] + 1 && c.pSamples[3] == c.pSamples[2] + 1 &&
               c.nStride[0] == c.nStride[1] && c.nStride[2] == c.nStride[3];
    SMeterBits uHighest = {0u, 0u, 0u, 0u};
    SMeterBits uLowestLessOne = {~0u, ~0u, ~0u, ~0u};
    int i = nCount >= kParts * kMinPart ? followInParts(c, fEnvelope, uHighest, uLowestLessOne, nCount) : 0;
    for (; i < nCount; ++i)
        fEnvelope = followStep(c, fEnvelope, i, uHighest, uLowestLessOne);
    for (int k = 0; k < nLanes; ++k)
        if (uHighest[k] > 0x3F800000u || uLowestLessOne[k] < 0x007FFFFFu)
            return false;
    for (int k = 0; k < nLanes; ++k)
        pLanes[k].fEnvelope = fEnvelope[k];
    return true;
}
#else
template <int N>
bool followBlockUnlimited(SBlockLane* pLanes, int nCount)
{
    float fEnvelope[N], fAttack[N], fRelease[N];
    const float* pSamples[N];
    int nStride[N];
    bool bSquare[N];
    for (int k = 0; k < N; ++k) {
        fEnvelope[k] = pLanes[k].fEnvelope;
        fAttack[k] = pLanes[k].fAttack;
        fRelease[k] = pLanes[k].fRelease;
        pSamples[k] = pLanes[k].pSamples;
        nStride[k] = pLanes[k].nStride;
        bSquare[k] = pLanes[k].bSquare;
    }
    bool bLimited = false;
    for (int i = 0; i < nCount; ++i) {
        for (int k = 0; k < N; ++k) {
            const float fInput = detectorInput(pSamples[k][i * nStride[k]], bSquare[k]);
            const float fCoeff = fInput > fEnvelope[k] ? fAttack[k] : fRelease[k];
            const float fNext = fInput + fCoeff * (fEnvelope[k] - fInput);
            // Never -0 (the input is not): != sees every change the limit makes.
            bLimited |= limitEnvelope(fNext) != fNext;
            fEnvelope[k] = fNext;
        }
    }
    if (bLimited)
        return false;
    for (int k = 0; k < N; ++k)
        pLanes[k].fEnvelope = fEnvelope[k];
    return true;
}

bool followBlockUnlimited(SBlockLane* pLanes, int nLanes, int nCount)
{
    switch (nLanes) {
    case 1: return followBlockUnlimited<1>(pLanes, nCount);
    case 2: return followBlockUnlimited<2>(pLanes, nCount);
    case 3: return followBlockUnlimited<3>(pLanes, nCount);
    default: return followBlockUnlimited<4>(pLanes, nCount);
    }
}
#endif

} // namespace

// ---------------------------------------------------------------------------
// CUICtrl

CUICtrl::CUICtrl()
{
    uControlType = 0;
    uControlId = 0;
    uDetectorMode = DETECT_MODE_RMS;
    fUserDisplayDataLoLimit = 0.0f;
    fUserDisplayDataHiLimit = 0.0f;
    uUserDataType = nonData;
    fInitUserIntValue = 0.0f;
    fInitUserFloatValue = 0.0f;
    fInitUserDoubleValue = 0.0f;
    fInitUserUINTValue = 0.0f;
    for (float& f : fReserved)
        f = 0.0f;
    m_pUserCookedIntData = nullptr;
    m_pUserCookedFloatData = nullptr;
    m_pUserCookedDoubleData = nullptr;
    m_pUserCookedUINTData = nullptr;
    m_pCurrentMeterValue = nullptr;
    std::memset(m_cControlNameText, 0, sizeof m_cControlNameText);
    std::memset(m_cControlUnitsText, 0, sizeof m_cControlUnitsText);
    std::memset(m_cVariableNameText, 0, sizeof m_cVariableNameText);
    std::memset(m_cMeterVariableNameText, 0, sizeof m_cMeterVariableNameText);
    std::memset(m_cEnumeratedListText, 0, sizeof m_cEnumeratedListText);
    pointTextsAtOwnBuffers();
    bOwnerControl = false;
    bUseMeter = false;
    bUpsideDownMeter = false;
    bLogMeter = false;
    bLogSlider = false;
    bExpSlider = false;
    uMeterColorScheme = 0;
    fMeterAttack_ms = 10.0f;
    fMeterRelease_ms = 500.0f;
    bMIDIControl = false;
    uMIDIControlCommand = 176;
    uMIDIControlName = 3;
    uMIDIControlChannel = 0;
    nGUIRow = -1;
    nGUIColumn = -1;
    std::memset(uControlTheme, 0, sizeof uControlTheme);
    for (double& d : dPresetData)
        d = 0.0;
    std::memset(uFluxCapControl, 0, sizeof uFluxCapControl);
    for (float& f : fFluxCapData)
        f = 0.0f;
    nReserved = 0;
}

CUICtrl::CUICtrl(const CUICtrl& other)
{
    pointTextsAtOwnBuffers();
    *this = other;
}

CUICtrl& CUICtrl::operator=(const CUICtrl& other)
{
    // Take the texts first: the source may point into this record's buffers,
    // or be this record.
    char cTexts[5][UI_CTRL_TEXT_SIZE];
    copyText(cTexts[0], other.cControlName);
    copyText(cTexts[1], other.cControlUnits);
    copyText(cTexts[2], other.cVariableName);
    copyText(cTexts[3], other.cMeterVariableName);
    copyText(cTexts[4], other.cEnumeratedList);

    if (this != &other) {
        // Every member is a plain value; the text pointers are fixed below.
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(CUICtrl));
    }
    pointTextsAtOwnBuffers();
    std::memcpy(m_cControlNameText, cTexts[0], UI_CTRL_TEXT_SIZE);
    std::memcpy(m_cControlUnitsText, cTexts[1], UI_CTRL_TEXT_SIZE);
    std::memcpy(m_cVariableNameText, cTexts[2], UI_CTRL_TEXT_SIZE);
    std::memcpy(m_cMeterVariableNameText, cTexts[3], UI_CTRL_TEXT_SIZE);
    std::memcpy(m_cEnumeratedListText, cTexts[4], UI_CTRL_TEXT_SIZE);
    return *this;
}

void CUICtrl::pointTextsAtOwnBuffers()
{
    cControlName = m_cControlNameText;
    cControlUnits = m_cControlUnitsText;
    cVariableName = m_cVariableNameText;
    cMeterVariableName = m_cMeterVariableNameText;
    cEnumeratedList = m_cEnumeratedListText;
}

// ---------------------------------------------------------------------------
// CUIControlList

CUIControlList::CUIControlList(const CUIControlList& other)
{
    *this = other;
}

CUIControlList& CUIControlList::operator=(const CUIControlList& other)
{
    if (this == &other)
        return *this;
    removeAll();
    Node** ppLink = &m_pHead;
    for (const Node* pNode = other.m_pHead; pNode; pNode = pNode->pNext) {
        *ppLink = new Node{pNode->ctrl, nullptr};
        ppLink = &(*ppLink)->pNext;
    }
    return *this;
}

CUIControlList::~CUIControlList()
{
    removeAll();
}

void CUIControlList::removeAll()
{
    while (m_pHead) {
        Node* pNext = m_pHead->pNext;
        delete m_pHead;
        m_pHead = pNext;
    }
}

void CUIControlList::append(CUICtrl ctrl)
{
    Node** ppLink = &m_pHead;
    while (*ppLink)
        ppLink = &(*ppLink)->pNext;
    *ppLink = new Node{ctrl, nullptr};
}

void CUIControlList::prepend(CUICtrl ctrl)
{
    m_pHead = new Node{ctrl, m_pHead};
}

void CUIControlList::insertAt(int n, CUICtrl ctrl)
{
    if (n < 0)
        return;
    Node* pNode = m_pHead;
    for (int i = 0; pNode && i < n; ++i)
        pNode = pNode->pNext;
    if (!pNode)
        return;
    pNode->pNext = new Node{ctrl, pNode->pNext};
}

void CUIControlList::updateByID(CUICtrl ctrl)
{
    for (Node* pNode = m_pHead; pNode; pNode = pNode->pNext) {
        if (pNode->ctrl.uControlId == ctrl.uControlId) {
            pNode->ctrl = ctrl;
            return;
        }
    }
}

void CUIControlList::removeByID(CUICtrl ctrl)
{
    for (Node** ppLink = &m_pHead; *ppLink; ppLink = &(*ppLink)->pNext) {
        if ((*ppLink)->ctrl.uControlId == ctrl.uControlId) {
            Node* pGone = *ppLink;
            *ppLink = pGone->pNext;
            delete pGone;
            return;
        }
    }
}

bool CUIControlList::remove(const CUICtrl* pCtrl)
{
    for (Node** ppLink = &m_pHead; *ppLink; ppLink = &(*ppLink)->pNext) {
        if (&(*ppLink)->ctrl == pCtrl) {
            Node* pGone = *ppLink;
            *ppLink = pGone->pNext;
            delete pGone;
            return true;
        }
    }
    return false;
}

int CUIControlList::count() const
{
    int n = 0;
    for (const Node* pNode = m_pHead; pNode; pNode = pNode->pNext)
        ++n;
    return n;
}

CUICtrl* CUIControlList::getAt(int n) const
{
    if (n < 0)
        return nullptr;
    Node* pNode = m_pHead;
    for (int i = 0; pNode && i < n; ++i)
        pNode = pNode->pNext;
    return pNode ? &pNode->ctrl : nullptr;
}

int CUIControlList::countSliderAndRadioControls() const
{
    int n = 0;
    for (const Node* pNode = m_pHead; pNode; pNode = pNode->pNext) {
        if (pNode->ctrl.uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ||
            pNode->ctrl.uControlType == FILTER_CONTROL_RADIO_SWITCH_VARIABLE)
            ++n;
    }
    return n;
}

CUICtrl* CUIControlList::first() const
{
    return m_pHead ? &m_pHead->ctrl : nullptr;
}

CUICtrl* CUIControlList::next(const CUICtrl* pCtrl) const
{
    // A record is the first member of its node.
    static_assert(std::is_standard_layout<Node>::value, "a node starts with its record");
    if (!pCtrl)
        return nullptr;
    const Node* pNode = reinterpret_cast<const Node*>(pCtrl);
    return pNode->pNext ? &pNode->pNext->ctrl : nullptr;
}

// ---------------------------------------------------------------------------
// CBiQuad

CBiQuad::CBiQuad()
    : m_fXz_1(0.0f), m_fXz_2(0.0f), m_fYz_1(0.0f), m_fYz_2(0.0f), m_fa0(0.0f), m_fa1(0.0f), m_fa2(0.0f),
      m_fb1(0.0f), m_fb2(0.0f)
{
}

float CBiQuad::doBiQuad(float x)
{
    float y = m_fa0 * x + m_fa1 * m_fXz_1 + m_fa2 * m_fXz_2 - m_fb1 * m_fYz_1 - m_fb2 * m_fYz_2;
    y = flushDenormal(y);
    m_fXz_2 = m_fXz_1;
    m_fXz_1 = x;
    m_fYz_2 = m_fYz_1;
    m_fYz_1 = y;
    return y;
}

void CBiQuad::clearState()
{
    m_fXz_1 = m_fXz_2 = m_fYz_1 = m_fYz_2 = 0.0f;
}

// ---------------------------------------------------------------------------
// CMeterEnvelopeDetector

void CMeterEnvelopeDetector::init(float fSampleRate, float fAttack_ms, float fRelease_ms, bool bAnalogTC,
                                  UINT uDetectMode, bool bLogOutput)
{
    m_fSampleRate = fSampleRate;
    m_fAttackTime_ms = fAttack_ms;
    m_fReleaseTime_ms = fRelease_ms;
    m_bAnalogTC = bAnalogTC;
    m_nDetectMode = static_cast<int>(uDetectMode);
    m_bLogDetector = bLogOutput;
    m_fEnvelope = 0.0f;
    setAttackTime(fAttack_ms);
    setReleaseTime(fRelease_ms);
    m_PreFilter.clearState();
}

void CMeterEnvelopeDetector::setAttackTime(float fAttack_ms)
{
    m_fAttackTime_ms = fAttack_ms;
    m_fAttackCoeff = detectorCoefficient(m_bAnalogTC, fAttack_ms, m_fSampleRate);
}

void CMeterEnvelopeDetector::setReleaseTime(float fRelease_ms)
{
    m_fReleaseTime_ms = fRelease_ms;
    m_fReleaseCoeff = detectorCoefficient(m_bAnalogTC, fRelease_ms, m_fSampleRate);
}

void CMeterEnvelopeDetector::setTCModeAnalog(bool bAnalogTC)
{
    m_bAnalogTC = bAnalogTC;
    setAttackTime(m_fAttackTime_ms);
    setReleaseTime(m_fReleaseTime_ms);
}

void CMeterEnvelopeDetector::setPreFilter(float fc, float fQ)
{
    const float fTheta = 2.0f * kPi * fc / m_fSampleRate;
    const float fR = std::exp(-2.0f * kPi * (fc / fQ) / m_fSampleRate);
    m_PreFilter.m_fb2 = fR;
    m_PreFilter.m_fb1 = -4.0f * fR / (1.0f + fR) * std::cos(fTheta);
    m_PreFilter.m_fa0 = 1.0f - std::sqrt(fR);
    m_PreFilter.m_fa1 = 0.0f;
    m_PreFilter.m_fa2 = -m_PreFilter.m_fa0;
}

void CMeterEnvelopeDetector::reset()
{
    m_fEnvelope = 0.0f;
    m_nSample = 0;
}

float CMeterEnvelopeDetector::detect(float x)
{
    if (m_bUsePreFilter)
        x = m_PreFilter.doBiQuad(x);
    m_fEnvelope = followEnvelope(detectorInput(x, squaresInput(m_nDetectMode)), m_fAttackCoeff, m_fReleaseCoeff,
                                 m_fEnvelope);
    return getMeterValue();
}

float CMeterEnvelopeDetector::getMeterValue() const
{
    return meterReading(detectedValue(m_fEnvelope, m_nDetectMode), m_bLogDetector);
}

float CMeterEnvelopeDetector::detectBlock(const float* pSamples, int nCount, int nStride)
{
    CMeterEnvelopeDetector* pThis = this;
    float fValue = 0.0f;
    detectBlocks(&pThis, &pSamples, &nStride, &fValue, 1, nCount);
    return fValue;
}

void CMeterEnvelopeDetector::detectBlocks(CMeterEnvelopeDetector* const* ppDetectors, const float* const* ppSamples,
                                          const int* pStrides, float* pValues, int nDetectors, int nCount)
{
    constexpr int kMaxLanes = 4;
    SBlockLane lanes[kMaxLanes];
    CMeterEnvelopeDetector* pLaneDetectors[kMaxLanes];
    int nLanes = 0;
    // The exact loop, sample by sample, for one detector.
    auto followExactly = [nCount](CMeterEnvelopeDetector* pDetector, const float* pSamples, int nStride) {
        const bool bSquare = squaresInput(pDetector->m_nDetectMode);
        float fEnvelope = pDetector->m_fEnvelope;
        for (int i = 0; i < nCount; ++i) {
            float x = pSamples[i * nStride];
            if (pDetector->m_bUsePreFilter)
                x = pDetector->m_PreFilter.doBiQuad(x);
            fEnvelope = followEnvelope(detectorInput(x, bSquare), pDetector->m_fAttackCoeff,
                                       pDetector->m_fReleaseCoeff, fEnvelope);
        }
        pDetector->m_fEnvelope = fEnvelope;
    };
    auto runLanes = [&] {
        if (!followBlockUnlimited(lanes, nLanes, nCount))
            for (int k = 0; k < nLanes; ++k)
                followExactly(pLaneDetectors[k], lanes[k].pSamples, lanes[k].nStride);
        else
            for (int k = 0; k < nLanes; ++k)
                pLaneDetectors[k]->m_fEnvelope = lanes[k].fEnvelope;
        nLanes = 0;
    };
    for (int i = 0; i < nDetectors; ++i) {
        CMeterEnvelopeDetector* pDetector = ppDetectors[i];
        if (nCount <= 0)
            continue;
        if (pDetector->m_bUsePreFilter) {
            followExactly(pDetector, ppSamples[i], pStrides[i]);
            continue;
        }
        lanes[nLanes] = SBlockLane{ppSamples[i], pStrides[i], pDetector->m_fAttackCoeff, pDetector->m_fReleaseCoeff,
                                   pDetector->m_fEnvelope, squaresInput(pDetector->m_nDetectMode)};
        pLaneDetectors[nLanes++] = pDetector;
        if (nLanes == kMaxLanes)
            runLanes();
    }
    if (nLanes > 0)
        runLanes();
    for (int i = 0; i < nDetectors; ++i)
        pValues[i] = ppDetectors[i]->getMeterValue();
}

// ---------------------------------------------------------------------------
// CEnvelopeDetector

void CEnvelopeDetector::init(float fSampleRate, float fAttack_ms, float fRelease_ms, bool bAnalogTC,
                             UINT uDetectMode, bool bLogOutput)
{
    m_fSampleRate = fSampleRate;
    m_bAnalogTC = bAnalogTC;
    m_nDetectMode = static_cast<int>(uDetectMode);
    m_bLogDetector = bLogOutput;
    m_fEnvelope = 0.0f;
    setAttackTime(fAttack_ms);
    setReleaseTime(fRelease_ms);
}

void CEnvelopeDetector::setAttackTime(float fAttack_ms)
{
    m_fAttackTime_ms = fAttack_ms;
    m_fAttackCoeff = detectorCoefficient(m_bAnalogTC, fAttack_ms, m_fSampleRate);
}

void CEnvelopeDetector::setReleaseTime(float fRelease_ms)
{
    m_fReleaseTime_ms = fRelease_ms;
    m_fReleaseCoeff = detectorCoefficient(m_bAnalogTC, fRelease_ms, m_fSampleRate);
}

void CEnvelopeDetector::setTCModeAnalog(bool bAnalogTC)
{
    m_bAnalogTC = bAnalogTC;
    setAttackTime(m_fAttackTime_ms);
    setReleaseTime(m_fReleaseTime_ms);
}

float CEnvelopeDetector::detect(float x)
{
    m_fEnvelope = followEnvelope(detectorInput(x, squaresInput(m_nDetectMode)), m_fAttackCoeff, m_fReleaseCoeff,
                                 m_fEnvelope);
    const float fValue = detectedValue(m_fEnvelope, m_nDetectMode);

    if (!m_bLogDetector)
        return fValue;
    if (fValue <= 0.0f)
        return -96.0f;
    return 20.0f * std::log10(fValue);
}

// ---------------------------------------------------------------------------
// CWaveTable

namespace {

void normalizeTable(float* pTable, int nSize)
{
    float fMax = 0.0f;
    for (int i = 0; i < nSize; ++i)
        fMax = pTable[i] > fMax ? pTable[i] : fMax;
    if (fMax > 0.0f) {
        for (int i = 0; i < nSize; ++i)
            pTable[i] /= fMax;
    }
}

} // namespace

CWaveTable::CWaveTable()
{
    const int N = TABLE_SIZE;
    for (int i = 0; i < N; ++i) {
        const float fPhase = 2.0f * kPi * static_cast<float>(i) / N;
        m_SineTable[i] = std::sin(fPhase);
        m_SawTable[i] = i <= 511 ? static_cast<float>(i) / 512.0f : static_cast<float>(i - 511) / 512.0f - 1.0f;
        if (i <= 255)
            m_TriangleTable[i] = static_cast<float>(i) / 256.0f;
        else if (i <= 767)
            m_TriangleTable[i] = 1.0f - static_cast<float>(i - 256) / 256.0f;
        else
            m_TriangleTable[i] = static_cast<float>(i - 768) / 256.0f - 1.0f;
        m_SquareTable[i] = i < 512 ? 1.0f : -1.0f;

        float fSaw = 0.0f;
        for (int k = 1; k <= 6; ++k)
            fSaw += ((k % 2) ? 1.0f : -1.0f) * std::sin(fPhase * k) / k;
        m_SawTableBL[i] = fSaw;

        float fTri = 0.0f;
        for (int k = 0; k <= 3; ++k) {
            const int nHarmonic = 2 * k + 1;
            fTri += ((k % 2) ? -1.0f : 1.0f) * std::sin(fPhase * nHarmonic) / (nHarmonic * nHarmonic);
        }
        m_TriangleTableBL[i] = fTri;

        float fSquare = 0.0f;
        for (int k = 1; k <= 7; k += 2)
            fSquare += std::sin(fPhase * k) / k;
        m_SquareTableBL[i] = fSquare;
    }
    normalizeTable(m_SawTableBL, N);
    normalizeTable(m_TriangleTableBL, N);
    normalizeTable(m_SquareTableBL, N);
    cookFrequency();
}

void CWaveTable::setSampleRate(float fSampleRate)
{
    m_fSampleRate = fSampleRate;
    cookFrequency();
}

void CWaveTable::setFrequency(float fFrequency_Hz)
{
    m_fFrequency_Hz = fFrequency_Hz;
    cookFrequency();
}

void CWaveTable::reset()
{
    m_fReadIndex = 0.0f;
    m_fQuadReadIndex = TABLE_SIZE / 4.0f;
    cookFrequency();
}

void CWaveTable::cookFrequency()
{
    m_fIncrement = m_fSampleRate > 0.0f ? TABLE_SIZE * m_fFrequency_Hz / m_fSampleRate : 0.0f;
    if (!(m_fIncrement >= 0.0f) || m_fIncrement >= TABLE_SIZE)
        m_fIncrement = 0.0f;
}

const float* CWaveTable::currentTable() const
{
    switch (m_uWaveform) {
    case saw:
        return m_bBandLimited ? m_SawTableBL : m_SawTable;
    case tri:
        return m_bBandLimited ? m_TriangleTableBL : m_TriangleTable;
    case square:
        return m_bBandLimited ? m_SquareTableBL : m_SquareTable;
    default:
        return m_SineTable;
    }
}

float CWaveTable::readTable(const float* pTable, float fIndex) const
{
    const int nIndex = static_cast<int>(fIndex);
    const float fFraction = fIndex - static_cast<float>(nIndex);
    const int nNext = nIndex + 1 >= TABLE_SIZE ? 0 : nIndex + 1;
    return pTable[nIndex] + fFraction * (pTable[nNext] - pTable[nIndex]);
}

void CWaveTable::doOscillate(float* pNormal, float* pQuadrature)
{
    const float* pTable = currentTable();
    float fOut = readTable(pTable, m_fReadIndex);
    float fQuad = readTable(pTable, m_fQuadReadIndex);

    m_fReadIndex += m_fIncrement;
    if (m_fReadIndex >= TABLE_SIZE)
        m_fReadIndex -= TABLE_SIZE;
    m_fQuadReadIndex += m_fIncrement;
    if (m_fQuadReadIndex >= TABLE_SIZE)
        m_fQuadReadIndex -= TABLE_SIZE;

    if (m_bInvert) {
        fOut = -fOut;
        fQuad = -fQuad;
    }
    if (m_bUnipolar) {
        fOut = fOut / 2.0f + 0.5f;
        fQuad = fQuad / 2.0f + 0.5f;
    }
    if (pNormal)
        *pNormal = fOut;
    if (pQuadrature)
        *pQuadrature = fQuad;
}

// ---------------------------------------------------------------------------
// CJoystickProgramStepper

CJoystickProgramStepper::CJoystickProgramStepper()
{
    reset();
}

void CJoystickProgramStepper::reset()
{
    m_bRunning = false;
    m_bForward = true;
    m_uSampleCounter = 0;
    m_nTargetIndex = 0;
    for (int i = 0; i < VALUE_COUNT; ++i) {
        m_fStart[i] = 0.0f;
        m_fTarget[i] = 0.0f;
        m_fCurrent[i] = i < 4 ? 0.25f : 0.0f;
    }
}

float CJoystickProgramStepper::stepValue(int nStep, int nValue) const
{
    // Values 0-5 of a stepper are program vars 0, 1, 2, 3, 5 and 6 (var 4 is the time).
    const int nVar = nValue < 4 ? nValue : nValue + 1;
    return m_pProgram[JS_PROG_INDEX(nStep, nVar)];
}

void CJoystickProgramStepper::start()
{
    if (!m_pProgram)
        return;
    int nLast = 0;
    for (int nStep = 1; nStep < MAX_JS_PROGRAM_STEPS; ++nStep) {
        if (m_pProgram[JS_PROG_INDEX(nStep, 4)] > 0.0f)
            ++nLast;
    }
    if (nLast == 0)
        return;
    m_nLastIndex = nLast;
    for (int i = 0; i < VALUE_COUNT; ++i) {
        m_fStart[i] = stepValue(0, i);
        m_fTarget[i] = stepValue(1, i);
        m_fCurrent[i] = m_fStart[i];
    }
    m_fStepTime_ms = m_pProgram[JS_PROG_INDEX(0, 4)];
    m_uStepSamples = static_cast<UINT>(m_fStepTime_ms / 1000.0f * m_fSampleRate);
    m_uSampleCounter = 0;
    m_bForward = true;
    m_bRunning = true;
    m_nTargetIndex = 1;
}

void CJoystickProgramStepper::loadStep(int nNewTarget, bool bForwardTime)
{
    m_uSampleCounter = 0;
    for (int i = 0; i < VALUE_COUNT; ++i) {
        m_fStart[i] = m_fTarget[i];
        m_fTarget[i] = stepValue(nNewTarget, i);
    }
    if (bForwardTime) {
        // Going forward the time is that of the step just left; wrapping to
        // step 0 it is the last step's time.
        const int nLeft = nNewTarget == 0 ? m_nLastIndex : nNewTarget - 1;
        m_fStepTime_ms = m_pProgram[JS_PROG_INDEX(nLeft, 4)];
    } else {
        m_fStepTime_ms = m_pProgram[JS_PROG_INDEX(nNewTarget, 4)];
    }
    if (!(m_fStepTime_ms > 0.0f))
        m_fStepTime_ms = 0.0f;
    m_uStepSamples = static_cast<UINT>(m_fStepTime_ms / 1000.0f * m_fSampleRate);
    m_nTargetIndex = nNewTarget;
}

void CJoystickProgramStepper::tick()
{
    if (!m_bRunning || !m_pProgram)
        return;

    ++m_uSampleCounter;
    for (int i = 0; i < VALUE_COUNT; ++i) {
        if (m_uStepSamples == 0)
            m_fCurrent[i] = m_fTarget[i];
        else
            m_fCurrent[i] = m_fStart[i] + static_cast<float>(m_uSampleCounter) * (m_fTarget[i] - m_fStart[i]) /
                                              static_cast<float>(m_uStepSamples);
    }
    if (m_uSampleCounter <= m_uStepSamples)
        return;

    int nNext = m_bForward ? m_nTargetIndex + 1 : m_nTargetIndex - 1;
    bool bForwardTime = m_bForward;
    if (nNext > m_nLastIndex || nNext < 0) {
        switch (m_uMode) {
        case loop:
            nNext = 0;
            break;
        case backAndForth:
            m_bForward = !m_bForward;
            nNext = m_bForward ? m_nTargetIndex + 1 : m_nTargetIndex - 1;
            bForwardTime = m_bForward;
            break;
        case oneShot:
            reset();
            return;
        default: // sustain
            m_bRunning = false;
            return;
        }
    }
    loadStep(nNext, bForwardTime);
    if (m_uMode == sustain && nNext == m_nLastIndex)
        m_bRunning = false;
}

// ---------------------------------------------------------------------------
// CWaveFileReader

namespace {

UINT readLE32(const unsigned char* p)
{
    return static_cast<UINT>(p[0]) | (static_cast<UINT>(p[1]) << 8) | (static_cast<UINT>(p[2]) << 16) |
           (static_cast<UINT>(p[3]) << 24);
}

WORD readLE16(const unsigned char* p)
{
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

class WaveFile {
public:
    explicit WaveFile(const char* pPath) : m_pFile(std::fopen(pPath, "rb"))
    {
        if (m_pFile && std::fseek(m_pFile, 0, SEEK_END) == 0) {
            const long nSize = std::ftell(m_pFile);
            m_nSize = nSize > 0 ? nSize : 0;
            std::fseek(m_pFile, 0, SEEK_SET);
        }
    }
    ~WaveFile()
    {
        if (m_pFile)
            std::fclose(m_pFile);
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    bool isOpen() const { return m_pFile != nullptr; }
    long size() const { return m_nSize; }
    long position() const { return std::ftell(m_pFile); }
    long remaining() const { return m_nSize - position(); }
    bool read(void* pBuffer, size_t uBytes) { return std::fread(pBuffer, 1, uBytes, m_pFile) == uBytes; }
    // Skips uBytes; false when that passes the end of the file.
    bool skip(long nBytes)
    {
        if (nBytes < 0 || nBytes > remaining())
            return false;
        return std::fseek(m_pFile, nBytes, SEEK_CUR) == 0;
    }
    // Reads the next chunk header; false at the end or on a truncated header.
    bool readChunkHeader(char* pId, UINT* puSize)
    {
        unsigned char header[8];
        if (remaining() < 8 || !read(header, 8))
            return false;
        std::memcpy(pId, header, 4);
        *puSize = readLE32(header + 4);
        return true;
    }
    // Skips a chunk body and its pad byte (chunks are word aligned).
    bool skipChunk(UINT uSize)
    {
        long nBytes = static_cast<long>(uSize) + static_cast<long>(uSize & 1u);
        if (nBytes > remaining()) // a missing final pad byte is tolerated
            nBytes = static_cast<long>(uSize);
        return skip(nBytes);
    }

private:
    std::FILE* m_pFile;
    long m_nSize = 0;
};

struct WaveFormat {
    WORD wFormatTag = 0;
    WORD wChannels = 0;
    UINT uSampleRate = 0;
    WORD wBlockAlign = 0;
    WORD wBitsPerSample = 0;
    UINT uBytesPerSample = 0; // container size of one sample
};

constexpr WORD kFormatPCM = 1;
constexpr WORD kFormatFloat = 3;

// Checks the format against what the reader converts.
bool supportedFormat(WaveFormat& format)
{
    if (format.wFormatTag != kFormatPCM && format.wFormatTag != kFormatFloat)
        return false;
    if (format.wChannels == 0 || format.wBlockAlign == 0 || format.wBitsPerSample == 0)
        return false;
    if (format.wBlockAlign % format.wChannels != 0)
        return false;
    const UINT uContainer = format.wBlockAlign / format.wChannels;
    switch (format.wBitsPerSample) {
    case 16:
        if (format.wFormatTag != kFormatPCM || uContainer != 2)
            return false;
        break;
    case 24:
        if (format.wFormatTag != kFormatPCM || (uContainer != 3 && uContainer != 4))
            return false;
        break;
    case 32:
        if (uContainer != 4)
            return false;
        break;
    case 64:
        if (format.wFormatTag != kFormatFloat || uContainer != 8)
            return false;
        break;
    default:
        return false;
    }
    format.uBytesPerSample = uContainer;
    return true;
}

// Floating-point data may hold anything: a value that is no number reads as
// silence, an infinite one (or one beyond a float's range) as full scale.
float floatSample(double value)
{
    if (!(value == value))
        return 0.0f;
    if (value > std::numeric_limits<float>::max())
        return 1.0f;
    if (value < -std::numeric_limits<float>::max())
        return -1.0f;
    return static_cast<float>(value);
}

float convertSample(const unsigned char* p, const WaveFormat& format)
{
    switch (format.wBitsPerSample) {
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(readLE16(p))) / 32768.0f;
    case 24:
        if (format.uBytesPerSample == 3) {
            const UINT uValue = (static_cast<UINT>(p[2]) << 24) | (static_cast<UINT>(p[1]) << 16) |
                                (static_cast<UINT>(p[0]) << 8);
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(uValue)) / 2147483648.0);
        }
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(readLE32(p))) / 2147483648.0);
    case 32:
        if (format.wFormatTag == kFormatFloat) {
            const UINT uBits = readLE32(p);
            float f;
            std::memcpy(&f, &uBits, sizeof f);
            return floatSample(f);
        }
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(readLE32(p))) / 2147483648.0);
    case 64: {
        const std::uint64_t uBits = static_cast<std::uint64_t>(readLE32(p)) |
                                    (static_cast<std::uint64_t>(readLE32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &uBits, sizeof d);
        return floatSample(d);
    }
    default:
        return 0.0f;
    }
}

UINT saturatingMultiply(UINT a, UINT b)
{
    const std::uint64_t uProduct = static_cast<std::uint64_t>(a) * b;
    return uProduct > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<UINT>(uProduct);
}

} // namespace

CWaveFileReader::CWaveFileReader(const char* pPath)
{
    clearLoopFields();
    if (pPath)
        m_bWaveLoaded = readWaveFile(pPath);
}

CWaveFileReader::~CWaveFileReader()
{
    delete[] m_pWaveBuffer;
}

void CWaveFileReader::clearLoopFields()
{
    m_uNumSampleLoops = 0;
    m_uLoopStartIndex = 0;
    m_uLoopEndIndex = 0;
    m_uLoopType = 0;
    m_uMIDIUnityNote = 0;
    m_uMIDIPitchFraction = 0;
    m_uSMPTEFormat = 0;
    m_uSMPTEOffset = 0;
}

bool CWaveFileReader::chooseFile(HWND)
{
    return false;
}

bool CWaveFileReader::readWaveFile(const char* pPath)
{
    clearLoopFields();
    if (!pPath)
        return false;
    WaveFile file(pPath);
    if (!file.isOpen())
        return false;

    // RIFF header.
    unsigned char riff[12];
    if (file.size() < 12 || !file.read(riff, 12))
        return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    // Format chunk: the first "fmt " chunk, skipping anything in front of it.
    char id[4];
    UINT uChunkSize = 0;
    WaveFormat format;
    for (;;) {
        if (!file.readChunkHeader(id, &uChunkSize))
            return false;
        if (std::memcmp(id, "fmt ", 4) == 0)
            break;
        if (!file.skipChunk(uChunkSize))
            return false;
    }
    if (uChunkSize < 16 || static_cast<long>(uChunkSize) > file.remaining())
        return false;
    unsigned char fmt[16];
    if (!file.read(fmt, 16))
        return false;
    format.wFormatTag = readLE16(fmt);
    format.wChannels = readLE16(fmt + 2);
    format.uSampleRate = readLE32(fmt + 4);
    format.wBlockAlign = readLE16(fmt + 12);
    format.wBitsPerSample = readLE16(fmt + 14);
    if (!supportedFormat(format))
        return false;
    if (!file.skipChunk(uChunkSize - 16))
        return false;

    // Data chunk.
    for (;;) {
        if (!file.readChunkHeader(id, &uChunkSize))
            return false;
        if (std::memcmp(id, "data", 4) == 0)
            break;
        if (!file.skipChunk(uChunkSize))
            return false;
    }
    if (static_cast<long>(uChunkSize) > file.remaining())
        return false;
    const UINT uSampleCount = uChunkSize / format.uBytesPerSample;
    if (uSampleCount == 0)
        return false;

    // The count is bounded by the file's size, so the buffer never outgrows it.
    float* pSamples = new (std::nothrow) float[uSampleCount];
    if (!pSamples)
        return false;
    unsigned char block[8192];
    const UINT uPerBlock = sizeof block / format.uBytesPerSample;
    for (UINT uDone = 0; uDone < uSampleCount;) {
        const UINT uCount = uSampleCount - uDone < uPerBlock ? uSampleCount - uDone : uPerBlock;
        if (!file.read(block, static_cast<size_t>(uCount) * format.uBytesPerSample)) {
            delete[] pSamples;
            return false;
        }
        for (UINT i = 0; i < uCount; ++i)
            pSamples[uDone + i] = convertSample(block + static_cast<size_t>(i) * format.uBytesPerSample, format);
        uDone += uCount;
    }
    file.skip(static_cast<long>(uChunkSize - uSampleCount * format.uBytesPerSample + (uChunkSize & 1u)));

    delete[] m_pWaveBuffer;
    m_pWaveBuffer = pSamples;
    m_uSampleCount = uSampleCount;
    m_uNumChannels = format.wChannels;
    m_uSampleRate = format.uSampleRate;
    m_bWaveLoaded = true;

    // Sampler chunk: loop points of the first loop.
    while (file.readChunkHeader(id, &uChunkSize)) {
        if (std::memcmp(id, "smpl", 4) != 0) {
            if (!file.skipChunk(uChunkSize))
                break;
            continue;
        }
        unsigned char smpl[60];
        const UINT uAvailable = static_cast<long>(uChunkSize) > file.remaining() ? static_cast<UINT>(file.remaining())
                                                                                : uChunkSize;
        if (uAvailable < 36 || !file.read(smpl, uAvailable < 60 ? uAvailable : 60))
            break;
        m_uMIDIUnityNote = readLE32(smpl + 12);
        m_uMIDIPitchFraction = readLE32(smpl + 16);
        m_uSMPTEFormat = readLE32(smpl + 20);
        m_uSMPTEOffset = readLE32(smpl + 24);
        m_uNumSampleLoops = readLE32(smpl + 28);
        // The first loop: cue point id, type, start, end (frames).
        if (m_uNumSampleLoops > 0 && uAvailable >= 52) {
            m_uLoopType = readLE32(smpl + 40);
            m_uLoopStartIndex = saturatingMultiply(readLE32(smpl + 44), m_uNumChannels);
            m_uLoopEndIndex = saturatingMultiply(readLE32(smpl + 48), m_uNumChannels);
        }
        break;
    }
    return true;
}
