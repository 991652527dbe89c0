// COscillator: the document's test-signal generator. Standard class: sinusoid,
// square, white noise, impulse train, single impulse on demand, gated noise and
// gated sinusoid; sweep class: a sine rising linearly from 20 Hz to 22050 Hz
// over the sweep period, again and again.
//
// Settings are changed on the UI thread while the audio thread generates. The
// UI side never touches the generator state: it leaves each change in an atomic
// hand-over slot, and the generator takes it up before its next sample.
#pragma once

#include "audio/host/dsp_filter.h"
#include "modules/oscillator_wavetable.h"

#include <atomic>
#include <cstdint>

class COscillator : public CDSPFilter {
public:
    // Oscillator types (radio bank 702).
    enum : UINT {
        kSinusoid = 703,
        kWhiteNoise = 704,
        kImpulses = 705,
        kPulsedSinusoid = 707,
        kSquare = 713,
        kSingleImpulse = 714,
        kPulsedNoise = 715,
    };
    // Oscillator classes (radio bank 710).
    enum : UINT { kStandardOscillator = 711, kSweepOscillator = 712 };
    // Control ids.
    enum : int {
        kFrequencyCtrl = 700,
        kLevelCtrl = 701,
        kTypeCtrl = 702,
        kSweepPeriodCtrl = 706,
        kPulseFrequencyCtrl = 708,
        kDutyCycleCtrl = 709,
        kClassCtrl = 710,
    };

    static constexpr float kMinFrequency = 20.0f;
    static constexpr float kMaxFrequency = 22050.0f;

    COscillator();
    ~COscillator() override;

    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    CString getCoefficientText(int nFormat, int nWordLength) override;
    bool prepareForPlay() override;
    bool setPaused(bool bPaused) override;
    // Generated samples in the +-1.0 range; the input is ignored.
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    // As processBlock, in the engine's +-32768 scale.
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool selectPreset(int nPreset) override;

    // One generated sample (audio thread).
    float generateSample();

    // Retunes the sinusoid recursion to f Hz, keeping its phase (audio thread,
    // or any thread while the generator is stopped).
    void setSineFrequency(float f);

    // The document's single-impulse request: the next sample generated with the
    // type "Single Impulse" is fHeight times the level. Safe from any thread.
    void fireSingleImpulse(float fHeight);
    bool isSingleImpulsePending() const { return m_bSingleImpulsePending.load(std::memory_order_acquire); }

    // Settings (UI thread).
    float getFrequency() const { return m_fFrequency_Hz; }
    float getLevel() const { return m_fLevel_dB; }
    float getSweepPeriod() const { return m_fSweepPeriod_sec; }
    float getPulseFrequency() const { return m_fPulseFrequency_Hz; }
    float getDutyCycle() const { return m_fDutyCycle_pct; }
    float getAmplitude() const { return m_fAmplitude.load(std::memory_order_relaxed); }
    float getSweepIncrement() const { return m_fSweepIncrement.load(std::memory_order_relaxed); }

    // Generator state (audio thread; for inspection).
    float getSweepFrequency() const { return m_fSweepFrequency_Hz; }
    float getGatePeriod() const { return m_fGatePeriod; }
    int getGateOpenLength() const { return m_nGateOpenLength; }
    const CWaveTableOscillator& getWaveTable() const { return m_WaveTable; }

    // The radio banks write these (their 403 entries point here).
    UINT m_uOscType = kSinusoid;
    UINT m_uOscClass = kStandardOscillator;

private:
    // Applies the changes the UI thread left since the last sample.
    void takePendingChanges();
    // Leaves a retune for the generator.
    void requestSineFrequency(float f);
    // Recomputes the gating from the pulse frequency and duty cycle and leaves it
    // for the generator (which restarts the gating period).
    void requestGating();
    void updateSweepIncrement();
    // A C-library-style pseudo-random number 0..32767, without the library's lock.
    int nextRandom();

    // Settings, kept by the module itself (UI thread).
    float m_fFrequency_Hz = 1000.0f;
    float m_fLevel_dB = -6.0f;
    float m_fSweepPeriod_sec = 20.0f;
    float m_fPulseFrequency_Hz = 2.0f;
    float m_fDutyCycle_pct = 50.0f;

    // Hand-over slots, UI thread to generator.
    std::atomic<float> m_fAmplitude{0.0f};
    std::atomic<float> m_fSweepIncrement{0.0f};
    std::atomic<float> m_fPendingFrequency{1000.0f};
    std::atomic<bool> m_bRetunePending{false};
    std::atomic<std::uint64_t> m_uPendingGating{0};  // period bits << 32 | open length
    std::atomic<bool> m_bGatingPending{false};
    std::atomic<float> m_fSingleImpulseValue{1.0f};
    std::atomic<bool> m_bSingleImpulsePending{false};

    // Generator state (audio thread).
    double m_dA1 = 0.0;
    double m_dA2 = 0.0;
    double m_dY1 = 0.0;
    double m_dY2 = 0.0;
    float m_fRecursionFrequency_Hz = 1000.0f;
    double m_dSampleRate = 44100.0;
    float m_fImpulseCounter = 0.0f;
    float m_fSweepFrequency_Hz = kMinFrequency;
    float m_fGatePeriod = 0.0f;
    int m_nGateOpenLength = 0;
    int m_nGatePosition = 0;
    std::uint32_t m_uRandomState = 1;
    CWaveTableOscillator m_WaveTable;
};
