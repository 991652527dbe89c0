#include "modules/oscillator.h"

#include "modules/module_controls.h"
#include "modules/module_math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Defaults and limits of the five sliders.
constexpr float kDefaultFrequency = 1000.0f;
constexpr float kDefaultLevel = -6.0f, kMinLevel = -60.0f, kMaxLevel = 0.0f;
constexpr float kDefaultSweepPeriod = 20.0f, kMinSweepPeriod = 2.0f, kMaxSweepPeriod = 60.0f;
constexpr float kDefaultPulseFrequency = 2.0f, kMinPulseFrequency = 0.1f, kMaxPulseFrequency = 10.0f;
constexpr float kDefaultDutyCycle = 50.0f, kMinDutyCycle = 1.0f, kMaxDutyCycle = 99.0f;

float levelToAmplitude(float dB)
{
    return static_cast<float>(std::pow(10.0, dB / 20.0));
}

}  // namespace

COscillator::COscillator()
{
    m_nFilterType = 1009;
    m_sFilterName = "Oscillator";
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(64, 12, 0.0f);

    m_dSampleRate = m_nSampleRate > 0 ? static_cast<double>(m_nSampleRate) : 44100.0;
    m_fRecursionFrequency_Hz = m_fFrequency_Hz;
    m_fAmplitude.store(levelToAmplitude(m_fLevel_dB), std::memory_order_relaxed);
    updateSweepIncrement();
    m_fGatePeriod = static_cast<float>(m_dSampleRate / m_fPulseFrequency_Hz);
    m_nGateOpenLength = static_cast<int>(m_fGatePeriod * m_fDutyCycle_pct / 100.0f);
    m_WaveTable.m_nSampleRate = static_cast<int>(m_dSampleRate);
}

COscillator::~COscillator() = default;

bool COscillator::initFilter(int)
{
    using module_controls::makeSlider;
    m_Controls.deleteAll();

    // Frequency: octave mapping; the setting is the value the slider position stands for.
    float n = valueToLogScale(kMinFrequency, kMaxFrequency, kDefaultFrequency);
    float v = logScaleToValue(kMinFrequency, kMaxFrequency, n);
    CDSPFilterControl* frequency =
        makeSlider(this, kFrequencyCtrl, "", "Hz", kMinFrequency, kMaxFrequency, n, modtext::decimal(v, 0));
    frequency->m_bExpSlider = true;
    m_Controls.AddTail(frequency);
    m_fFrequency_Hz = v;

    n = calcNormalized(kMinLevel, kMaxLevel, kDefaultLevel);
    v = calcLinearValue(kMinLevel, kMaxLevel, n);
    m_Controls.AddTail(makeSlider(this, kLevelCtrl, "", "dBFS", kMinLevel, kMaxLevel, n, modtext::decimal(v, 0)));
    m_fLevel_dB = v;

    n = calcNormalized(kMinSweepPeriod, kMaxSweepPeriod, kDefaultSweepPeriod);
    m_Controls.AddTail(makeSlider(this, kSweepPeriodCtrl, "Oscillator", "sec", kMinSweepPeriod, kMaxSweepPeriod, n,
                                  modtext::decimal(kDefaultSweepPeriod, 0)));
    m_fSweepPeriod_sec = calcLinearValue(kMinSweepPeriod, kMaxSweepPeriod, n);

    n = calcNormalized(kMinPulseFrequency, kMaxPulseFrequency, kDefaultPulseFrequency);
    m_Controls.AddTail(makeSlider(this, kPulseFrequencyCtrl, "Frequency", "Hz", kMinPulseFrequency,
                                  kMaxPulseFrequency, n, modtext::decimal(kDefaultPulseFrequency, 2)));
    m_fPulseFrequency_Hz = kDefaultPulseFrequency;

    n = calcNormalized(kMinDutyCycle, kMaxDutyCycle, kDefaultDutyCycle);
    m_Controls.AddTail(makeSlider(this, kDutyCycleCtrl, "", "", kMinDutyCycle, kMaxDutyCycle, n,
                                  modtext::decimal(kDefaultDutyCycle, 2)));
    m_fDutyCycle_pct = kDefaultDutyCycle;

    m_Controls.AddTail(module_controls::makeRadioBank(
        this, kTypeCtrl,
        { { "Sinusoid", kSinusoid }, { "Square", kSquare }, { "White Noise", kWhiteNoise }, { "Impulses", kImpulses },
          { "Single Impulse", kSingleImpulse }, { "Pulsed Noise", kPulsedNoise }, { "Pulsed Sinusoid", kPulsedSinusoid } },
        "Osc Type", &m_uOscType));
    m_Controls.AddTail(module_controls::makeRadioBank(
        this, kClassCtrl, { { "Standard Oscillator", kStandardOscillator }, { "Sweep Oscillator", kSweepOscillator } },
        "Osc Class", &m_uOscClass));
    return true;
}

bool COscillator::destroyControls()
{
    m_Controls.deleteAll();
    return true;
}

CString COscillator::getCoefficientText(int, int)
{
    return CString();
}

bool COscillator::setPaused(bool)
{
    return true;
}

bool COscillator::selectPreset(int)
{
    return true;
}

bool COscillator::prepareForPlay()
{
    m_uRandomState = static_cast<std::uint32_t>(std::time(nullptr));

    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);

    // Restart the recursion at phase zero: y1 within 1e-8 of 1, y2 = 0.
    m_dY1 = 1.0;
    m_dY2 = 0.0;
    m_dY1 = std::cos(kTwoPi * m_fRecursionFrequency_Hz / m_dSampleRate / m_dSampleRate);
    m_bRetunePending.store(false, std::memory_order_relaxed);
    setSineFrequency(m_fFrequency_Hz);

    m_fAmplitude.store(levelToAmplitude(m_fLevel_dB), std::memory_order_relaxed);
    m_fImpulseCounter = 0.0f;

    updateSweepIncrement();
    m_fSweepFrequency_Hz = kMinFrequency;

    m_WaveTable.setWaveform(CWaveTableOscillator::kSine);
    m_WaveTable.setFrequency(m_fSweepFrequency_Hz);
    m_WaveTable.setAmplitude(1.0f);
    m_WaveTable.setPhaseOffset(0.0f);
    m_WaveTable.setInvert(false);
    m_WaveTable.setUnipolar(false);
    m_WaveTable.m_nSampleRate = static_cast<int>(m_dSampleRate);
    m_WaveTable.reset();
    m_WaveTable.applyPhaseOffset();

    m_bGatingPending.store(false, std::memory_order_relaxed);
    m_fGatePeriod = static_cast<float>(m_dSampleRate / m_fPulseFrequency_Hz);
    m_nGatePosition = 0;
    m_nGateOpenLength = static_cast<int>(m_fGatePeriod * m_fDutyCycle_pct / 100.0f);
    return true;
}

void COscillator::setSineFrequency(float f)
{
    m_dSampleRate = m_nSampleRate > 0 ? static_cast<double>(m_nSampleRate) : 44100.0;
    const double w = kTwoPi * f / m_dSampleRate;
    m_dA1 = 2.0 * std::cos(w);
    m_dA2 = 1.0;
    m_fRecursionFrequency_Hz = f;

    // Where the wave stands now: cos(theta) = y1, in the rising half when y2 < y1.
    float theta = std::acos(std::clamp(static_cast<float>(m_dY1), -1.0f, 1.0f));
    if (m_dY2 < m_dY1)
        theta = static_cast<float>(kTwoPi) - theta;
    // The next output, a1*y1 - y2, is then cos(theta + w).
    m_dY2 = std::cos(static_cast<double>(theta) - w);
}

void COscillator::requestSineFrequency(float f)
{
    m_fPendingFrequency.store(f, std::memory_order_relaxed);
    m_bRetunePending.store(true, std::memory_order_release);
}

void COscillator::requestGating()
{
    const double fs = m_nSampleRate > 0 ? static_cast<double>(m_nSampleRate) : 44100.0;
    const float period = static_cast<float>(fs / m_fPulseFrequency_Hz);
    const auto open = static_cast<std::int32_t>(period * m_fDutyCycle_pct / 100.0f);
    const std::uint64_t packed = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(period)) << 32) |
                                 static_cast<std::uint32_t>(open);
    m_uPendingGating.store(packed, std::memory_order_relaxed);
    m_bGatingPending.store(true, std::memory_order_release);
}

void COscillator::updateSweepIncrement()
{
    const double fs = m_nSampleRate > 0 ? static_cast<double>(m_nSampleRate) : 44100.0;
    const float increment =
        static_cast<float>((kMaxFrequency - kMinFrequency) / m_fSweepPeriod_sec / fs);
    m_fSweepIncrement.store(increment, std::memory_order_relaxed);
}

void COscillator::fireSingleImpulse(float fHeight)
{
    m_fSingleImpulseValue.store(fHeight, std::memory_order_relaxed);
    m_bSingleImpulsePending.store(true, std::memory_order_release);
}

void COscillator::takePendingChanges()
{
    if (m_bRetunePending.load(std::memory_order_relaxed) &&
        m_bRetunePending.exchange(false, std::memory_order_acquire))
        setSineFrequency(m_fPendingFrequency.load(std::memory_order_relaxed));
    if (m_bGatingPending.load(std::memory_order_relaxed) &&
        m_bGatingPending.exchange(false, std::memory_order_acquire)) {
        const std::uint64_t packed = m_uPendingGating.load(std::memory_order_relaxed);
        m_fGatePeriod = std::bit_cast<float>(static_cast<std::uint32_t>(packed >> 32));
        m_nGateOpenLength = static_cast<std::int32_t>(static_cast<std::uint32_t>(packed & 0xFFFFFFFFu));
        m_nGatePosition = 0;
    }
}

int COscillator::nextRandom()
{
    m_uRandomState = m_uRandomState * 1103515245u + 12345u;
    return static_cast<int>((m_uRandomState >> 16) & 0x7FFFu);
}

float COscillator::generateSample()
{
    takePendingChanges();
    const float amplitude = m_fAmplitude.load(std::memory_order_relaxed);

    if (m_uOscClass == kSweepOscillator) {
        const float s = m_WaveTable.nextSample();
        m_fSweepFrequency_Hz += m_fSweepIncrement.load(std::memory_order_relaxed);
        if (m_fSweepFrequency_Hz > kMaxFrequency) {
            m_fSweepFrequency_Hz = kMinFrequency;
            m_WaveTable.reset();
        }
        m_WaveTable.setFrequency(m_fSweepFrequency_Hz);
        return s * amplitude;
    }

    const UINT type = m_uOscType;
    float value = 0.0f;
    switch (type) {
    case kSinusoid:
    case kSquare:
    case kPulsedSinusoid: {
        double y = m_dA1 * m_dY1 - m_dA2 * m_dY2;
        if (y >= 1.0)
            y = 1.0;
        if (y <= -1.0)
            y = -1.0;
        m_dY2 = m_dY1;
        m_dY1 = y;
        value = (type == kSquare) ? (y >= 0.0 ? 1.0f : -1.0f) : static_cast<float>(y);
        break;
    }
    case kWhiteNoise:
    case kPulsedNoise:
        value = static_cast<float>(nextRandom() - 16383) / 16384.0f;
        break;
    case kImpulses: {
        const float period = m_fRecursionFrequency_Hz > 0.0f
                                 ? static_cast<float>(m_dSampleRate / m_fRecursionFrequency_Hz)
                                 : 0.0f;
        value = (m_fImpulseCounter == 0.0f || m_fImpulseCounter + 1.0f > period) ? 1.0f : 0.0f;
        m_fImpulseCounter += 1.0f;
        if (period > 0.0f && m_fImpulseCounter > period)
            m_fImpulseCounter -= period;
        break;
    }
    case kSingleImpulse:
        if (m_bSingleImpulsePending.load(std::memory_order_relaxed) &&
            m_bSingleImpulsePending.exchange(false, std::memory_order_acquire))
            value = m_fSingleImpulseValue.load(std::memory_order_relaxed);
        break;
    default:
        break;
    }

    if (type == kPulsedSinusoid || type == kPulsedNoise) {
        if (m_nGatePosition >= m_nGateOpenLength)
            value = 0.0f;
        ++m_nGatePosition;
        if (m_nGatePosition > static_cast<int>(m_fGatePeriod))
            m_nGatePosition = 0;
    }
    return value * amplitude;
}

bool COscillator::processBlock(float*, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT)
{
    if (!pOut)
        return true;
    if (uNumChannels == 1) {
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = generateSample();
    } else if (uNumChannels == 2) {
        for (UINT i = 0; i + 1 < uNumSamples; i += 2) {
            const float s = generateSample();
            pOut[i] = s;
            pOut[i + 1] = s;
        }
    }
    return true;
}

bool COscillator::processBuffer(float*, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT)
{
    if (!pOut)
        return true;
    if (uNumChannels == 1) {
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = generateSample() * kEngineScale;
    } else if (uNumChannels == 2) {
        for (UINT i = 0; i + 1 < uNumSamples; i += 2) {
            const float s = generateSample() * kEngineScale;
            pOut[i] = s;
            pOut[i + 1] = s;
        }
    }
    return true;
}

bool COscillator::processSample(float, float* pOut)
{
    if (pOut)
        *pOut = generateSample() * kEngineScale;
    return true;
}

// A linear control shows its value with the given decimals and puts its
// slider where the value lies between the limits.
static void showLinearValue(CDSPFilterControl* control, float fMin, float fMax, float fValue, int nDecimals)
{
    control->m_sValueText = modtext::decimal(fValue, nDecimals);
    control->m_fNormalizedValue = calcNormalized(fMin, fMax, fValue);
    control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
}

bool COscillator::setControlValue(int nControlID, int nPosition)
{
    CDSPFilterControl* control = getControlByID(nControlID);
    if (!control)
        return true;
    const float n = module_controls::takeSliderPosition(control, nPosition);

    switch (nControlID) {
    case kFrequencyCtrl: {
        const float f = logScaleToValue(kMinFrequency, kMaxFrequency, n);
        m_fFrequency_Hz = f;
        control->m_sValueText = modtext::decimal(f, 2);
        control->m_fNormalizedValue = valueToLogScale(kMinFrequency, kMaxFrequency, f);
        control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
        requestSineFrequency(f);
        break;
    }
    case kLevelCtrl:
        m_fLevel_dB = calcLinearValue(kMinLevel, kMaxLevel, n);
        control->m_sValueText = modtext::decimal(m_fLevel_dB, 2);
        control->m_fNormalizedValue = calcNormalized(kMinLevel, kMaxLevel, m_fLevel_dB);
        m_fAmplitude.store(levelToAmplitude(m_fLevel_dB), std::memory_order_relaxed);
        break;
    case kSweepPeriodCtrl:
        m_fSweepPeriod_sec = calcLinearValue(kMinSweepPeriod, kMaxSweepPeriod, n);
        control->m_sValueText = modtext::decimal(m_fSweepPeriod_sec, 0);
        control->m_fNormalizedValue = calcNormalized(kMinSweepPeriod, kMaxSweepPeriod, m_fSweepPeriod_sec);
        updateSweepIncrement();
        break;
    case kPulseFrequencyCtrl:
        m_fPulseFrequency_Hz = calcLinearValue(kMinPulseFrequency, kMaxPulseFrequency, n);
        showLinearValue(control, kMinPulseFrequency, kMaxPulseFrequency, m_fPulseFrequency_Hz, 2);
        requestGating();
        break;
    case kDutyCycleCtrl:
        m_fDutyCycle_pct = calcLinearValue(kMinDutyCycle, kMaxDutyCycle, n);
        showLinearValue(control, kMinDutyCycle, kMaxDutyCycle, m_fDutyCycle_pct, 2);
        requestGating();
        break;
    default:
        // The radio banks have written their variable already.
        break;
    }
    return true;
}

bool COscillator::setControlText(int nControlID, CString sText, bool)
{
    CDSPFilterControl* control = getControlByID(nControlID);
    if (!control)
        return true;
    const float typed = modtext::toFloat(sText);

    switch (nControlID) {
    case kFrequencyCtrl: {
        // The control has limited the text already; a wild value never reaches
        // the generator either.
        const float f = std::clamp(typed, kMinFrequency, kMaxFrequency);
        m_fFrequency_Hz = f;
        control->m_sValueText = modtext::decimal(f, 1);
        control->m_fNormalizedValue = valueToLogScale(kMinFrequency, kMaxFrequency, f);
        control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
        requestSineFrequency(f);
        break;
    }
    case kLevelCtrl:
        m_fLevel_dB = std::clamp(typed, kMinLevel, kMaxLevel);
        showLinearValue(control, kMinLevel, kMaxLevel, m_fLevel_dB, 2);
        m_fAmplitude.store(levelToAmplitude(m_fLevel_dB), std::memory_order_relaxed);
        break;
    case kSweepPeriodCtrl:
        m_fSweepPeriod_sec = std::clamp(typed, kMinSweepPeriod, kMaxSweepPeriod);
        showLinearValue(control, kMinSweepPeriod, kMaxSweepPeriod, m_fSweepPeriod_sec, 0);
        updateSweepIncrement();
        break;
    case kPulseFrequencyCtrl:
        m_fPulseFrequency_Hz = std::clamp(typed, kMinPulseFrequency, kMaxPulseFrequency);
        showLinearValue(control, kMinPulseFrequency, kMaxPulseFrequency, m_fPulseFrequency_Hz, 1);
        requestGating();
        break;
    case kDutyCycleCtrl:
        m_fDutyCycle_pct = std::clamp(typed, kMinDutyCycle, kMaxDutyCycle);
        showLinearValue(control, kMinDutyCycle, kMaxDutyCycle, m_fDutyCycle_pct, 1);
        requestGating();
        break;
    default:
        break;
    }
    return true;
}
