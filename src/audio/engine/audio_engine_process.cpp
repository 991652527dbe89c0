// The per-buffer processing: the stream callbacks and the routines they run.
// Everything here runs on a callback thread (or, for offline blocks, on the
// UI thread while it holds the gate): no allocation, lock, wait, file or
// window work.
#include "audio/engine/audio_engine.h"

#include "audio/host/dsp_filter.h"
#include "audio/host/user_dsp_filter.h"
#include "modules/oscillator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

struct CAudioEngine::Job {
    int nChannels = 2;
    int nMode = 2;
    bool bRunModule = false;
    bool bCapture = false;
    bool bBypass = false;
    CDSPFilter* pModule = nullptr;
    float fInputGain = 1.0f;
    float fOutputGain = 1.0f;
    // Side-chain (audio-file routine only).
    int nSidechainChannels = 0;
    bool bSidechainEnabled = false;
    bool bListen = false;
    float fSidechainGain = 1.0f;
};

namespace {

void zero(float* p, int n)
{
    if (p && n > 0)
        std::memset(p, 0, sizeof(float) * static_cast<size_t>(n));
}

// Frames of nSrcChannels samples to frames of nDstChannels samples; a
// channel the source lacks takes the source's last channel.
void copyFrames(const float* pSrc, int nSrcChannels, float* pDst, int nDstChannels, int nFrames)
{
    if (nSrcChannels == nDstChannels) {
        if (pSrc != pDst && nFrames > 0)
            std::memmove(pDst, pSrc, sizeof(float) * static_cast<size_t>(nFrames) * static_cast<size_t>(nDstChannels));
        return;
    }
    for (int f = 0; f < nFrames; ++f)
        for (int c = 0; c < nDstChannels; ++c)
            pDst[f * nDstChannels + c] = pSrc[f * nSrcChannels + std::min(c, nSrcChannels - 1)];
}

// The routing mode's output stage over nCount samples of C-channel frames:
// mode 0 copies left to right, modes 0-2 apply the output gain, modes 3-5 add
// the dry signal (the mono sum in modes 3 and 4 of a stereo buffer).
void applyOutputStage(int mode, int C, float g, const float* pIn, const float* mono, float* pOut, int nCount)
{
    const int frames = nCount / C;
    if (C != 2) {
        if (mode <= 2)
            for (int i = 0; i < nCount; ++i)
                pOut[i] = pOut[i] * g;
        else
            for (int i = 0; i < nCount; ++i)
                pOut[i] = g * pOut[i] + pIn[i];
        return;
    }
    switch (mode) {
    case 0:
        for (int f = 0; f < frames; ++f) {
            const float l = pOut[2 * f];
            pOut[2 * f] = l * g;
            pOut[2 * f + 1] = l * g;
        }
        break;
    case 1:
    case 2:
        for (int i = 0; i < 2 * frames; ++i)
            pOut[i] *= g;
        break;
    case 3:
        for (int f = 0; f < frames; ++f) {
            const float l = g * pOut[2 * f] + mono[f];
            pOut[2 * f] = l;
            pOut[2 * f + 1] = l;
        }
        break;
    case 4:
        for (int f = 0; f < frames; ++f) {
            pOut[2 * f] = g * pOut[2 * f] + mono[f];
            pOut[2 * f + 1] = g * pOut[2 * f + 1] + mono[f];
        }
        break;
    default:  // 5
        for (int i = 0; i < 2 * frames; ++i)
            pOut[i] = g * pOut[i] + pIn[i];
        break;
    }
}

// Stream scale to the analyzer's +-32768 scale, clipped to [-32768, 32768].
void toSampleScale(const float* pSrc, float* pDst, int n)
{
    for (int i = 0; i < n; ++i)
        pDst[i] = std::clamp(pSrc[i] * 32768.0f, -32768.0f, 32768.0f);
}

// Two meters over the frames of a block; their levels when there is a frame.
void meterPair(CMeterEnvelopeDetector& left, CMeterEnvelopeDetector& right, const float* pLeft,
               const float* pRight, int nStride, int nFrames, std::atomic<float>& levelL,
               std::atomic<float>& levelR)
{
    // Without a frame the levels stay as they are.
    if (nFrames <= 0)
        return;
    CMeterEnvelopeDetector* detectors[2] = {&left, &right};
    const float* samples[2] = {pLeft, pRight};
    const int strides[2] = {nStride, nStride};
    float values[2];
    CMeterEnvelopeDetector::detectBlocks(detectors, samples, strides, values, 2, nFrames);
    levelL.store(values[0], std::memory_order_relaxed);
    levelR.store(values[1], std::memory_order_relaxed);
}

bool isMonoSumMode(int mode)
{
    return mode == 0 || mode == 1 || mode == 3 || mode == 4;
}

}  // namespace

// --- Entry ---------------------------------------------------------------------

bool CAudioEngine::enterProcessing()
{
    if (m_bRoutineBusy.exchange(true, std::memory_order_acquire))
        return false;
    m_bProcessing.store(true, std::memory_order_relaxed);
    if (!m_pGate->beginBuffer()) {
        m_bProcessing.store(false, std::memory_order_relaxed);
        m_bRoutineBusy.store(false, std::memory_order_release);
        return false;
    }
    return true;
}

void CAudioEngine::leaveProcessing()
{
    m_bProcessing.store(false, std::memory_order_relaxed);
    m_pGate->endBuffer();
    m_bRoutineBusy.store(false, std::memory_order_release);
}

void CAudioEngine::setChannelMode(int nMode)
{
    // Each buffer reads the mode once, so a plain store never splits one.
    m_nChannelMode.store(nMode, std::memory_order_release);
}

// --- The shared body --------------------------------------------------------------

void CAudioEngine::callModule(const Job& job, CDSPFilter* pModule, float* pIn, float* pOut, float* pSidechain,
                              int nCount)
{
    const int C = job.nChannels;
    const int mode = job.nMode;
    if (!pModule->hasPlugIn()) {
        pModule->processBlock(pIn, pOut, static_cast<UINT>(C), static_cast<UINT>(nCount), 0);
        return;
    }
    auto* pWrapper = dynamic_cast<CUserDSPFilter*>(pModule);
    if (!pWrapper) {
        pModule->processBlock(pIn, pOut, static_cast<UINT>(C), static_cast<UINT>(nCount), 0);
        return;
    }
    float* pInput = pIn;
    int routing = mode;
    int samples = nCount;
    if (isMonoSumMode(mode) && C == 2) {
        pInput = m_pMonoBuffer.get();
        samples = nCount / 2;
    } else if ((mode == 1 || mode == 2) && C == 1) {
        routing = 0;
    } else if ((mode == 4 || mode == 5) && C == 1) {
        routing = 3;
    }
    pWrapper->processWithSidechain(pInput, pOut, static_cast<UINT>(routing), static_cast<UINT>(C),
                                   static_cast<UINT>(samples), 0, pSidechain,
                                   static_cast<UINT>(pSidechain ? job.nSidechainChannels : 0),
                                   pSidechain && job.bSidechainEnabled);
    // A faulted plug-in gave silence: the UI thread is told, and stops the stream.
    if (pWrapper->isPlugInFaulted())
        reportPlugInFault(pWrapper);
}

void CAudioEngine::runPass(const Job& job, float* pIn, float* pOut, float* pSidechain, int nCount)
{
    const int C = job.nChannels;
    const int frames = nCount / C;
    const int mode = (job.nMode >= 0 && job.nMode <= 5) ? job.nMode : 2;
    const bool monoSum = isMonoSumMode(mode) && C == 2;
    float* mono = m_pMonoBuffer.get();

    // The input meters read the input as it is after the input stage. A
    // module may write into its input buffer, and output written in place
    // overwrites it, so then a copy waits for them; else nothing writes there
    // before they run. Where the copy is of the whole input, the input stage
    // writes it in the same pass.
    const bool moduleRuns = job.bRunModule && job.pModule && !job.bBypass && !job.bListen;
    const bool keepInput = moduleRuns || pOut == pIn;
    float* __restrict pKept = m_pMeteredInput.get();

    // Input stage.
    const float gIn = job.fInputGain;
    if (keepInput && !monoSum) {
        for (int i = 0; i < nCount; ++i) {
            const float x = pIn[i] * gIn;
            pIn[i] = x;
            pKept[i] = x;
        }
    } else {
        for (int i = 0; i < nCount; ++i)
            pIn[i] *= gIn;
    }
    if (pSidechain) {
        const int Cs = job.nSidechainChannels;
        const float gSc = job.fSidechainGain;
        for (int j = 0; j < frames * Cs; ++j)
            pSidechain[j] *= gSc;
        meterPair(m_SidechainMeterL, m_SidechainMeterR, pSidechain, pSidechain + Cs - 1, Cs, frames,
                  m_fSidechainLevelL, m_fSidechainLevelR);
    }
    if (monoSum)
        for (int f = 0; f < frames; ++f)
            mono[f] = 0.5f * pIn[2 * f] + 0.5f * pIn[2 * f + 1];
    const float* metered = monoSum ? mono : pIn;
    if (keepInput) {
        if (monoSum)
            std::memcpy(pKept, mono, sizeof(float) * static_cast<size_t>(frames));
        metered = pKept;
    }

    // Processing stage.
    if (job.bRunModule) {
        const float* pSource = (job.bListen && pSidechain) ? pSidechain : pIn;
        const int sourceChannels = (job.bListen && pSidechain) ? job.nSidechainChannels : C;
        if (moduleRuns) {
            zero(pOut, nCount);
            callModule(job, job.pModule, pIn, pOut, pSidechain, nCount);
        } else {
            copyFrames(pSource, sourceChannels, pOut, C, frames);
        }
    } else {
        zero(pOut, nCount);
    }

    // Output stage.
    applyOutputStage(mode, C, job.fOutputGain, pIn, mono, pOut, nCount);

    // The input and output meters in one pass.
    if (frames > 0) {
        const int inStride = monoSum ? 1 : C;
        CMeterEnvelopeDetector* detectors[4] = {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR};
        const float* samples[4] = {metered, metered + inStride - 1, pOut, pOut + C - 1};
        const int strides[4] = {inStride, inStride, C, C};
        float levels[4];
        CMeterEnvelopeDetector::detectBlocks(detectors, samples, strides, levels, 4, frames);
        m_fInputLevelL.store(levels[0], std::memory_order_relaxed);
        m_fInputLevelR.store(levels[1], std::memory_order_relaxed);
        m_fOutputLevelL.store(levels[2], std::memory_order_relaxed);
        m_fOutputLevelR.store(levels[3], std::memory_order_relaxed);
    }

    if (job.bCapture)
        capture(job, pIn, pOut, nCount);
}

void CAudioEngine::capture(const Job& job, const float* pIn, const float* pOut, int nCount)
{
    if (!m_pCaptureIn || !m_pCaptureOut)
        return;
    // Only while the prototype view is the active tab and its capture is not
    // frozen; a skipped buffer starts the next block afresh, so no block
    // joins samples from before and after the pause.
    if (!m_bCaptureEnabled.load(std::memory_order_acquire) || m_bCaptureFrozen.load(std::memory_order_acquire)) {
        m_nCaptureIndex.store(0, std::memory_order_release);
        return;
    }
    int index = m_nCaptureIndex.load(std::memory_order_relaxed);
    int done = 0;
    while (done < nCount) {
        const int n = std::min(nCount - done, kCaptureLength - index);
        std::memcpy(m_pCaptureIn.get() + index, pIn + done, sizeof(float) * static_cast<size_t>(n));
        std::memcpy(m_pCaptureOut.get() + index, pOut + done, sizeof(float) * static_cast<size_t>(n));
        index += n;
        done += n;
        if (index == kCaptureLength) {
            handOver(job);
            index = 0;
        }
    }
    m_nCaptureIndex.store(index, std::memory_order_release);
}

void CAudioEngine::handOver(const Job& job)
{
    CAnalyzerBlock& block = m_pAnalyzerBlocks->backBlock();
    const bool inputOnly = job.bBypass || !job.pModule;
    toSampleScale(m_pCaptureIn.get(), block.fInput, kCaptureLength);
    toSampleScale(inputOnly ? m_pCaptureIn.get() : m_pCaptureOut.get(), block.fOutput, kCaptureLength);
    block.nChannels = job.nChannels;
    block.nLength = kCaptureLength;
    block.bBypass = job.bBypass;
    m_pAnalyzerBlocks->publish();
    m_pHost->postToView(kAnalyzerBlockMessage, 0, 0);
}

CAudioEngine::Job CAudioEngine::makeJob(int nChannels) const
{
    Job job;
    job.nChannels = nChannels;
    job.nMode = m_nChannelMode.load(std::memory_order_acquire);
    job.bBypass = m_bBypass.load(std::memory_order_acquire);
    job.fInputGain = m_fInputGain.load(std::memory_order_relaxed);
    job.fOutputGain = m_fOutputGain.load(std::memory_order_relaxed);
    return job;
}

void CAudioEngine::runPasses(const Job& job, float* pIn, float* pOut, float* pSidechain, int nCount)
{
    for (int done = 0; done < nCount;) {
        const int pass = std::min(nCount - done, kMaxBlockSamples);
        runPass(job, pIn + done, pOut + done,
                pSidechain ? pSidechain + (done / job.nChannels) * job.nSidechainChannels : nullptr, pass);
        done += pass;
    }
}

// --- The three routines -------------------------------------------------------------

bool CAudioEngine::processBuffer(float* pIn, float* pOut, int nCount, bool bOffline, const SF_INFO* pInfo)
{
    if (!pOut) {
        postError(kDriverError, m_bDriverErrorShown);
        return false;
    }
    const int C = pInfo ? pInfo->channels : m_nFileChannels;
    if (!pIn || C < 1 || C > 2 || nCount <= 0) {
        zero(pOut, nCount);
        return !pIn ? false : true;
    }
    nCount -= nCount % C;

    Job job = makeJob(C);
    float* pSidechain = bOffline ? nullptr : m_pSidechainBuffer.get();
    job.nSidechainChannels = pSidechain ? m_nSidechainChannels : 0;
    if (job.nSidechainChannels == 0)
        pSidechain = nullptr;
    job.bSidechainEnabled = pSidechain && m_bSidechainEnabled.load(std::memory_order_acquire);
    job.bListen = pSidechain && m_bSidechainListen.load(std::memory_order_acquire);
    job.fSidechainGain = std::pow(10.0f, m_fSidechainGain_dB.load(std::memory_order_relaxed) / 20.0f);

    if (!bOffline && !enterProcessing()) {
        zero(pOut, nCount);
        return true;
    }
    job.pModule = getCurrentModule();
    job.bRunModule = bOffline || m_nTransportMode.load(std::memory_order_acquire) == kPlaying;
    job.bCapture = !bOffline;
    runPasses(job, pIn, pOut, pSidechain, nCount);
    if (!bOffline)
        leaveProcessing();
    return true;
}

bool CAudioEngine::processOfflineBlock(float* pIn, float* pOut, int nCount, const SF_INFO& info)
{
    return processBuffer(pIn, pOut, nCount, true, &info);
}

bool CAudioEngine::processLiveBuffer(float* pIn, float* pOut, int nCount)
{
    if (!pOut) {
        postError(kDriverError, m_bDriverErrorShown);
        return false;
    }
    if (!pIn) {
        zero(pOut, nCount);
        return false;
    }
    return processStereoBuffer(pIn, pOut, nCount, true);
}

bool CAudioEngine::processOscillatorBuffer(float* pIn, float* pOut, int nCount)
{
    if (!pOut) {
        postError(kDriverError, m_bDriverErrorShown);
        return false;
    }
    if (!pIn) {
        postError(kOscillatorInputError, m_bOscillatorInputErrorShown);
        zero(pOut, nCount);
        return false;
    }
    return processStereoBuffer(pIn, pOut, nCount, false);
}

bool CAudioEngine::processStereoBuffer(float* pIn, float* pOut, int nCount, bool bSoundCardInput)
{
    if (!enterProcessing()) {
        zero(pOut, nCount);
        return true;
    }
    const int mode = m_nTransportMode.load(std::memory_order_acquire);
    if (mode == kOscillator && !m_bOscillatorLoop.load(std::memory_order_acquire)) {
        zero(pOut, nCount);
        leaveProcessing();
        return true;
    }
    if (mode == kOscillator && m_pOscillator)
        m_pOscillator->processBlock(pIn, pIn, 2, static_cast<UINT>(nCount), 0);
    else if (mode == kUserOscillator)
        zero(pIn, nCount);

    Job job = makeJob(2);
    job.pModule = getCurrentModule();
    job.bRunModule = (bSoundCardInput && mode == kSoundCardInput) || mode == kOscillator || mode == kUserOscillator;
    job.bCapture = true;
    nCount -= nCount % 2;
    runPasses(job, pIn, pOut, nullptr, nCount);
    leaveProcessing();
    return true;
}

bool CAudioEngine::processDUTBuffer(float* pOut, int nCount)
{
    if (!pOut) {
        postError(kDriverError, m_bDriverErrorShown);
        return false;
    }
    if (!m_bTestMeasureMode || !m_pCaptureIn) {
        zero(pOut, nCount);
        return true;
    }
    const float* capture = m_pCaptureIn.get();
    for (int i = 0; i < nCount; ++i)
        pOut[i] = capture[(m_nDUTReadIndex + i) % kCaptureLength];
    m_nDUTReadIndex = (m_nDUTReadIndex + nCount) % kCaptureLength;
    return true;
}

// --- Callbacks -------------------------------------------------------------------------

int CAudioEngine::waveStreamCallback(const void*, void* pOutput, unsigned long frames,
                                     const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* pUser)
{
    auto* self = static_cast<CAudioEngine*>(pUser);
    float* pOut = static_cast<float*>(pOutput);
    const int Cf = self->m_nFileChannels;
    if (!pOut) {
        self->processBuffer(self->m_pFileBuffer.get(), nullptr, 0, false, nullptr);
        return paContinue;
    }
    const int Cs = self->m_nSidechainChannels;
    float* pFile = self->m_pFileBuffer.get();
    float* pSidechain = self->m_pSidechainBuffer.get();
    const int bufferFrames = self->m_nFileBufferFrames;
    float* pWrite = pOut;
    unsigned long remaining = frames;
    int result = paContinue;
    while (remaining > 0) {
        const int chunk = static_cast<int>(std::min<unsigned long>(remaining, static_cast<unsigned long>(bufferFrames)));
        if (chunk <= 0 || !pFile) {
            zero(pWrite, static_cast<int>(remaining) * Cf);
            break;
        }
        bool wrapped = false;
        const int n = self->m_SndFile.read(pFile, chunk, &wrapped);
        if (pSidechain && Cs > 0) {
            const int s = self->m_SidechainSndFile.read(pSidechain, chunk, nullptr);
            if (s < chunk)
                zero(pSidechain + s * Cs, (chunk - s) * Cs);
            if (s == 0 && self->m_SidechainSndFile.atEnd())
                self->m_bSidechainActive.store(false, std::memory_order_release);
        }
        if (n == 0 && self->m_SndFile.atEnd()) {
            zero(pWrite, static_cast<int>(remaining) * Cf);
            self->m_bStreamWAVRunning.store(false, std::memory_order_release);
            result = paComplete;
            break;
        }
        if (n > 0)
            self->processBuffer(pFile, pWrite, n * Cf, false, nullptr);
        if (n < chunk)
            zero(pWrite + n * Cf, (chunk - n) * Cf);
        if (wrapped)
            self->m_nCaptureIndex.store(0, std::memory_order_release);
        pWrite += static_cast<size_t>(chunk) * Cf;
        remaining -= static_cast<unsigned long>(chunk);
    }
    self->tap(kTapWave, pOut, frames, Cf);
    return result;
}

int CAudioEngine::inputStreamCallback(const void* pInput, void* pOutput, unsigned long frames,
                                      const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* pUser)
{
    auto* self = static_cast<CAudioEngine*>(pUser);
    float* pOut = static_cast<float*>(pOutput);
    const float* pIn = static_cast<const float*>(pInput);
    if (!pOut) {
        float dummy[2] = {0.0f, 0.0f};
        self->processLiveBuffer(dummy, nullptr, 0);
        return paContinue;
    }
    float* pLive = self->m_pLiveBuffer.get();
    const int bufferFrames = self->m_nLiveBufferFrames;
    if (!pIn || !pLive || bufferFrames <= 0) {
        zero(pOut, static_cast<int>(frames) * 2);
    } else {
        unsigned long done = 0;
        while (done < frames) {
            const int chunk = static_cast<int>(std::min<unsigned long>(frames - done, static_cast<unsigned long>(bufferFrames)));
            std::memcpy(pLive, pIn + done * 2, sizeof(float) * static_cast<size_t>(chunk) * 2);
            self->processLiveBuffer(pLive, pOut + done * 2, chunk * 2);
            done += static_cast<unsigned long>(chunk);
        }
    }
    self->tap(kTapSoundCard, pOut, frames, 2);
    return paContinue;
}

int CAudioEngine::oscillatorStreamCallback(const void*, void* pOutput, unsigned long frames,
                                           const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* pUser)
{
    auto* self = static_cast<CAudioEngine*>(pUser);
    float* pOut = static_cast<float*>(pOutput);
    float* pOsc = self->m_pOscillatorBuffer.get();
    const int bufferFrames = self->m_nOscBufferFrames;
    if (!pOut || !pOsc || bufferFrames <= 0) {
        self->processOscillatorBuffer(pOsc, pOut, static_cast<int>(frames) * 2);
        if (pOut)
            self->tap(kTapOscillator, pOut, frames, 2);
        return paContinue;
    }
    unsigned long done = 0;
    while (done < frames) {
        const int chunk = static_cast<int>(std::min<unsigned long>(frames - done, static_cast<unsigned long>(bufferFrames)));
        self->processOscillatorBuffer(pOsc, pOut + done * 2, chunk * 2);
        done += static_cast<unsigned long>(chunk);
    }
    self->tap(kTapOscillator, pOut, frames, 2);
    return paContinue;
}

int CAudioEngine::dutStreamCallback(const void*, void* pOutput, unsigned long frames,
                                    const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* pUser)
{
    auto* self = static_cast<CAudioEngine*>(pUser);
    float* pOut = static_cast<float*>(pOutput);
    self->processDUTBuffer(pOut, static_cast<int>(frames) * 2);
    if (pOut)
        self->tap(kTapDUT, pOut, frames, 2);
    return paContinue;
}
