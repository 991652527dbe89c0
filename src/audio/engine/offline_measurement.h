// COfflineMeasurement: the impulse and step responses of the current module,
// measured on the UI thread by running a test signal through the module's
// processBuffer as one buffer, in the +-32768 scale (32767.0 = full scale).
//
// The measurement closes the engine's gate around the module call, so a
// running stream never uses the module at the same time; it gives the module
// the measurement's format (2 channels, 16 bits, the requested rate) and
// gives it back its previous format afterwards, preparing it again when a
// stream is running. Normalising to the peak divides by the largest
// magnitude (sign kept); a silent response is left as it is.
#pragma once

#include "platform/types.h"

#include <vector>

class CDSPFilter;
class IEngineGate;
class IEngineHost;

class COfflineMeasurement {
public:
    static constexpr int kFixedFrames = 1024;
    static constexpr float kFullScale = 32767.0f;

    // What the measurement needs of the engine.
    struct Context {
        CDSPFilter* pModule = nullptr;  // NULL: every measurement refuses
        IEngineGate* pGate = nullptr;
        IEngineHost* pHost = nullptr;
        DWORD dwGateBound = 2000;
        // The material's format, given back to the module afterwards.
        int nChannels = 2;
        int nSampleRate = 44100;
        int nBitDepth = 16;
        bool bStreamRunning = false;  // prepare the module again afterwards
    };

    COfflineMeasurement();

    // Re-creates the four fixed 1024-frame buffers with their test signals.
    void allocateTestBuffers();
    void freeTestBuffers();

    bool measureImpulseResponse(const Context& context, bool bNormalizeToPeak, int nSampleRate);
    bool measureStepResponse(const Context& context, bool bNormalizeToPeak, int nSampleRate);
    bool prepareImpulseBuffer(const Context& context, bool bNormalizeToPeak, int nFrames, int nSampleRate);
    bool prepareStepBuffer(const Context& context, bool bNormalizeToPeak, int nFrames, int nSampleRate);
    // n = sampleRate x ms / 1000, computed in floating point and truncated.
    static int framesForMilliseconds(UINT uMilliseconds, int nSampleRate);

    // Interleaved stereo results (2 x frames samples).
    const float* getImpulseResponse() const { return m_ImpulseResult.data(); }
    const float* getStepResponse() const { return m_StepResult.data(); }
    const float* getImpulseResponseN() const { return m_ImpulseResultN.data(); }
    const float* getStepResponseN() const { return m_StepResultN.data(); }
    const float* getImpulseTest() const { return m_ImpulseTest.data(); }
    const float* getStepTest() const { return m_StepTest.data(); }
    int m_nImpulseFramesN = 0;
    int m_nStepFramesN = 0;

    // Divides by the largest magnitude; leaves an all-zero (or non-finite)
    // response alone. Returns the divisor used (1 when none).
    static float normalizeToPeak(float* pSamples, int nCount);

private:
    static void makeImpulse(std::vector<float>& test, int nFrames);
    static void makeStep(std::vector<float>& test, int nFrames);
    bool run(const Context& context, std::vector<float>& test, std::vector<float>& result, int nSampleRate);

    std::vector<float> m_ImpulseTest, m_ImpulseResult, m_StepTest, m_StepResult;
    std::vector<float> m_ImpulseTestN, m_ImpulseResultN, m_StepTestN, m_StepResultN;
};
