#include "audio/host/user_dsp_filter.h"

#include "audio/host/plugin_loader.h"
#include "audio/plugin/plugin.h"
#include "project/shared_value.h"
#include "project/units_field.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CUserDSPFilter, CDSPFilter)

namespace {

// The engine's offline scale: +-32768 stands for +-1.0.
constexpr float kHostScale = 32768.0f;

// Only the first characters of a record's units are shown.

// Record texts live in 1024-byte buffers; never read past one.
CString recordText(const char* pText, size_t maxLength = 1023)
{
    if (!pText)
        return CString();
    size_t length = 0;
    while (length < maxLength && pText[length] != '\0')
        ++length;
    return CString(pText, static_cast<int>(length));
}

}  // namespace

CUserDSPFilter::CUserDSPFilter()
{
    m_pPlugIn = nullptr;
    m_hParentDLL = nullptr;
    m_uReserved = 0;
    for (int i = 0; i < kWorkBufferCount; ++i)
        m_pWorkBuffers[i] = m_fWorkBuffers + static_cast<size_t>(i) * kMaxFrames;
}

CUserDSPFilter::~CUserDSPFilter() = default;

bool CUserDSPFilter::initFilter(int /*nMaxBufferLength*/)
{
    if (m_pPlugIn)
        m_bInitialized = true;
    return true;
}

bool CUserDSPFilter::createControls()
{
    if (!m_pPlugIn)
        return true;
    m_Controls.deleteAll();

    // One step per record (no count from the head for each), and no more
    // records than a plug-in may have.
    const CUIControlList& records = m_pPlugIn->m_UIControlList;
    int nRecords = 0;
    for (const CUICtrl* pRecord = records.first(); pRecord && nRecords < kMaxPlugInControls;
         pRecord = records.next(pRecord), ++nRecords) {
        // Items placed on the template GUI only are no plug-in controls.
        if (pRecord->uControlTheme[28] == 1)
            continue;

        auto* pControl = new CDSPFilterControl;
        pControl->m_uControlType = pRecord->uControlType;
        pControl->m_uControlId = pRecord->uControlId;
        pControl->m_fLoLimit = pRecord->fUserDisplayDataLoLimit;
        pControl->m_fHiLimit = pRecord->fUserDisplayDataHiLimit;
        pControl->m_uDataType = pRecord->uUserDataType;
        pControl->m_pIntData = pRecord->m_pUserCookedIntData;
        pControl->m_pFloatData = pRecord->m_pUserCookedFloatData;
        pControl->m_pDoubleData = pRecord->m_pUserCookedDoubleData;
        pControl->m_pUINTData = pRecord->m_pUserCookedUINTData;

        // Building the controls resets the plug-in's variables to their initial values.
        switch (pRecord->uUserDataType) {
        case DSP_DATA_INT:
            storeShared(pControl->m_pIntData, truncateToInteger<int>(pRecord->fInitUserIntValue));
            break;
        case DSP_DATA_FLOAT:
            storeShared(pControl->m_pFloatData, pRecord->fInitUserFloatValue);
            break;
        case DSP_DATA_DOUBLE:
            storeShared(pControl->m_pDoubleData, static_cast<double>(pRecord->fInitUserDoubleValue));
            break;
        case DSP_DATA_UINT:
            storeShared(pControl->m_pUINTData, truncateToInteger<UINT>(pRecord->fInitUserUINTValue));
            break;
        default:
            break;
        }

        pControl->m_bLogSlider = pRecord->bLogSlider;
        pControl->m_bExpSlider = pRecord->bExpSlider;
        pControl->m_sControlName = recordText(pRecord->cControlName);
        pControl->m_sControlUnits = getUnitsPart(pRecord->cControlUnits);
        pControl->m_sEnumeratedList = recordText(pRecord->cEnumeratedList);
        pControl->m_bOwnerControl = pRecord->bOwnerControl;
        pControl->m_bUpsideDownMeter = pRecord->bUpsideDownMeter;
        pControl->m_bUseMeter = pRecord->bUseMeter;
        pControl->m_bLogMeter = pRecord->bLogMeter;
        pControl->m_uDetectorMode = pRecord->uDetectorMode;
        pControl->m_uMeterColorScheme = pRecord->uMeterColorScheme;
        pControl->m_fMeterAttack_ms = pRecord->fMeterAttack_ms;
        pControl->m_fMeterRelease_ms = pRecord->fMeterRelease_ms;
        pControl->m_pMeterValue = pRecord->m_pCurrentMeterValue;

        pControl->updateFromVariable();
        pControl->m_pFilter = this;
        m_Controls.AddTail(pControl);
    }
    return true;
}

bool CUserDSPFilter::destroyControls()
{
    m_Controls.deleteAll();
    return true;
}

bool CUserDSPFilter::prepareForPlay()
{
    std::fill(std::begin(m_fWorkBuffers), std::end(m_fWorkBuffers), 0.0f);
    if (m_pPlugIn) {
        m_pPlugIn->m_nBitDepth = m_nBitDepth;
        m_pPlugIn->m_nSampleRate = m_nSampleRate;
        m_pPlugIn->m_nNumChannels = m_nChannels;
        call("prepareForPlay", [this] { m_pPlugIn->prepareForPlay(); });
    }
    return true;
}

void CUserDSPFilter::tellPlugIn(int nControlID)
{
    if (m_pPlugIn)
        call("userInterfaceChange", [this, nControlID] { m_pPlugIn->userInterfaceChange(nControlID); });
}

bool CUserDSPFilter::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CUserDSPFilter::processSample(float /*fIn*/, float* /*pOut*/)
{
    return true;
}

bool CUserDSPFilter::setControlValue(int nControlID, int nPosition)
{
    if (nControlID == -1)
        return false;
    if (CDSPFilterControl* pControl = getControlByID(nControlID))
        pControl->setFromSliderPosition(nPosition);
    tellPlugIn(nControlID);
    return true;
}

bool CUserDSPFilter::setControlText(int nControlID, CString sText, bool bQuiet)
{
    if (nControlID == -1)
        return false;
    if (CDSPFilterControl* pControl = getControlByID(nControlID))
        pControl->setValueFromText(sText);
    if (!bQuiet)
        tellPlugIn(nControlID);
    return true;
}

bool CUserDSPFilter::initDefaults()
{
    return true;
}

bool CUserDSPFilter::notifyControlChange(int nControlID)
{
    if (nControlID == -1)
        return false;
    tellPlugIn(nControlID);
    return true;
}

CUICtrl* CUserDSPFilter::findUICtrlByID(int nControlID)
{
    if (!m_pPlugIn)
        return nullptr;
    const CUIControlList& records = m_pPlugIn->m_UIControlList;
    int nRecords = 0;
    for (CUICtrl* pRecord = records.first(); pRecord && nRecords < kMaxPlugInControls;
         pRecord = records.next(pRecord), ++nRecords)
        if (static_cast<int>(pRecord->uControlId) == nControlID)
            return pRecord;
    return nullptr;
}

// --- Processing (audio thread: no allocation, no locks) ----------------------------
//
// Every call into the plug-in is guarded: when one lets an exception out, the
// plug-in is faulted, the rest of the block is left and the block's whole
// output is silence. A faulted plug-in is not called again.

bool CUserDSPFilter::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT /*uAccumulate*/)
{
    if (!m_pPlugIn)
        return false;
    if (uNumChannels != 1 && uNumChannels != 2)
        return false;
    if (!pIn || !pOut)
        return uNumSamples == 0;
    const Routing routing{uNumChannels, uNumChannels, uNumChannels};
    const UINT uFrames = uNumSamples >> (uNumChannels - 1);  // 1 or 2 channels
    if (runPlugIn(pIn, pOut, routing, uFrames, 1.0f / kHostScale, kHostScale, Sidechain{nullptr, 0, false}))
        return true;
    silence(pOut, routing, uFrames);
    return false;
}

bool CUserDSPFilter::processWithSidechain(float* pIn, float* pOut, UINT uChannelMode, UINT uNumChannels,
                                          UINT uNumSamples, UINT /*uUnused*/, float* pSidechain,
                                          UINT uNumSidechainChannels, bool bSidechainEnabled)
{
    CPlugIn* pPlugIn = m_pPlugIn;
    if (!pPlugIn)
        return false;
    if (uNumChannels != 1 && uNumChannels != 2)
        return false;

    // Modes 0 and 3: mono in, mono out; 1 and 4: mono in, stereo out; 2 and
    // 5: stereo in, stereo out. Others keep the buffer's channels. A frame of
    // the output buffer cannot hold more channels than it has.
    static constexpr UINT kModeInputs[6] = {1, 1, 2, 1, 1, 2};
    static constexpr UINT kModeOutputs[6] = {1, 2, 2, 1, 2, 2};
    UINT inputs = uNumChannels, outputs = uNumChannels;
    if (uChannelMode <= 5) {
        inputs = kModeInputs[uChannelMode];
        outputs = std::min(kModeOutputs[uChannelMode], uNumChannels);
    }

    if (!pIn || !pOut)
        return uNumSamples == 0;
    const UINT uFrames = uNumSamples >> (inputs - 1);  // 1 or 2 inputs
    const bool bSidechain = uNumSidechainChannels > 0 && pSidechain;

    // The usual streaming case of the interleaved path: the caller's buffers
    // handed over as they are, in one call.
    if (pPlugIn->m_bWantInterleavedBuffer && !bSidechain && outputs == uNumChannels && uFrames - 1u < kMaxFrames) {
        if (call("processInterleavedBuffer",
                 [&] { pPlugIn->processInterleavedBuffer(pIn, pOut, inputs, outputs, uFrames * inputs); }))
            return true;
        std::fill(pOut, pOut + static_cast<size_t>(uFrames) * uNumChannels, 0.0f);
        return false;
    }

    const Routing routing{inputs, outputs, uNumChannels};
    const Sidechain sidechain{bSidechain ? pSidechain : nullptr, uNumSidechainChannels, bSidechainEnabled};
    if (runPlugIn(pIn, pOut, routing, uFrames, 1.0f, 1.0f, sidechain))
        return true;
    silence(pOut, routing, uFrames);
    return false;
}

void CUserDSPFilter::silence(float* pOut, const Routing& routing, UINT uFrames)
{
    std::fill(pOut, pOut + static_cast<size_t>(uFrames) * routing.outputStride, 0.0f);
}

bool CUserDSPFilter::runPlugIn(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                               float fOutScale, const Sidechain& sidechain)
{
    if (isPlugInFaulted())
        return false;
    if (uFrames == 0)
        return true;
    CPlugIn* pPlugIn = m_pPlugIn;
    const bool bFrames = !pPlugIn->m_bWantInterleavedBuffer && !pPlugIn->m_bWantChannelBuffers;
    // Streamed frames need no work buffer: the whole block in one pass.
    if (bFrames && fInScale == 1.0f && fOutScale == 1.0f)
        return runFramePass(pIn, pOut, routing, uFrames, fInScale, fOutScale, sidechain);
    // The other paths work in passes that fit the work buffers.
    for (UINT done = 0; done < uFrames;) {
        const UINT frames = std::min(uFrames - done, kMaxFrames);
        float* pPassIn = pIn + static_cast<size_t>(done) * routing.inputs;
        float* pPassOut = pOut + static_cast<size_t>(done) * routing.outputStride;
        Sidechain passSidechain = sidechain;
        if (passSidechain.pSamples)
            passSidechain.pSamples += static_cast<size_t>(done) * sidechain.uChannels;
        bool bDone = false;
        if (bFrames)
            bDone = runFramePass(pPassIn, pPassOut, routing, frames, fInScale, fOutScale, passSidechain);
        else if (pPlugIn->m_bWantInterleavedBuffer)
            bDone = runInterleavedPass(pPassIn, pPassOut, routing, frames, fInScale, fOutScale, passSidechain);
        else
            bDone = runChannelPass(pPassIn, pPassOut, routing, frames, fInScale, fOutScale, passSidechain);
        if (!bDone)
            return false;
        done += frames;
    }
    return true;
}

const float* CUserDSPFilter::scaledInput(const float* pIn, UINT uSamples, float fInScale)
{
    if (fInScale == 1.0f)
        return pIn;
    // Buffers 0 and 1 as one buffer of 2 x kMaxFrames samples.
    float* __restrict pScaled = m_pWorkBuffers[0];
    for (UINT j = 0; j < uSamples; ++j)
        pScaled[j] = pIn[j] * fInScale;
    return pScaled;
}

void CUserDSPFilter::scaleOutput(float* pOut, const Routing& routing, UINT uFrames, float fOutScale)
{
    if (fOutScale == 1.0f)
        return;
    if (routing.outputs == routing.outputStride) {
        const UINT samples = uFrames * routing.outputs;
        for (UINT j = 0; j < samples; ++j)
            pOut[j] *= fOutScale;
        return;
    }
    for (UINT f = 0; f < uFrames; ++f)
        for (UINT c = 0; c < routing.outputs; ++c)
            pOut[static_cast<size_t>(f) * routing.outputStride + c] *= fOutScale;
}

bool CUserDSPFilter::runFramePass(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                                  float fOutScale, const Sidechain& sidechain)
{
    CPlugIn* pPlugIn = m_pPlugIn;
    const UINT inputs = routing.inputs, outputs = routing.outputs, stride = routing.outputStride;
    // The plug-in reads the input scaled once for the pass (the caller's input stays as it is).
    float* pFrames = const_cast<float*>(scaledInput(pIn, uFrames * inputs, fInScale));

    if (!sidechain.pSamples) {
        // One guard for the pass. A fault raised meanwhile on another thread
        // ends the pass before the next frame, as a guard per call would.
        bool bRefused = false;
        const bool bReturned = call("processAudioFrame", [&] {
            for (UINT f = 0; f < uFrames; ++f) {
                if (isPlugInFaulted()) {
                    bRefused = true;
                    return;
                }
                pPlugIn->processAudioFrame(pFrames + static_cast<size_t>(f) * inputs,
                                           pOut + static_cast<size_t>(f) * stride, inputs, outputs);
            }
        });
        if (!bReturned || bRefused)
            return false;
        scaleOutput(pOut, routing, uFrames, fOutScale);
        return true;
    }

    // With a side-chain, each frame's side-chain sample(s) are handed over
    // first: two calls a frame, each guarded on its own.
    SIDECHAIN_INFO info;
    info.uNumSidechainChannels = sidechain.uChannels;
    info.bSidechainEnabled = sidechain.bEnabled;
    float sidechainFrame[2] = {0.0f, 0.0f};
    info.pFrameSidechain = sidechainFrame;
    const bool bTwo = sidechain.uChannels > 1;
    for (UINT f = 0; f < uFrames; ++f) {
        const float* pScFrame = sidechain.pSamples + static_cast<size_t>(f) * sidechain.uChannels;
        sidechainFrame[0] = pScFrame[0];
        sidechainFrame[1] = bTwo ? pScFrame[1] : 0.0f;
        if (!call("setSidechainInfo", [&] { pPlugIn->setSidechainInfo(&info); }))
            return false;
        float* pFrameIn = pFrames + static_cast<size_t>(f) * inputs;
        float* pFrameOut = pOut + static_cast<size_t>(f) * stride;
        if (!call("processAudioFrame", [&] { pPlugIn->processAudioFrame(pFrameIn, pFrameOut, inputs, outputs); }))
            return false;
    }
    scaleOutput(pOut, routing, uFrames, fOutScale);
    return true;
}

bool CUserDSPFilter::runInterleavedPass(float* pIn, float* pOut, const Routing& routing, UINT uFrames,
                                        float fInScale, float fOutScale, const Sidechain& sidechain)
{
    const UINT inSamples = uFrames * routing.inputs;
    CPlugIn* pPlugIn = m_pPlugIn;

    // Input: the caller's buffer, or a scaled copy of it in buffers 0-1.
    float* pPlugInIn = const_cast<float*>(scaledInput(pIn, inSamples, fInScale));
    // Output: straight into the caller's buffer when its frames have as many
    // channels as the plug-in writes, else through buffers 4-5 and spread.
    const bool spread = routing.outputs != routing.outputStride;
    float* pPlugInOut = spread ? m_pWorkBuffers[4] : pOut;

    if (sidechain.pSamples) {
        // The count is that of the side-chain buffer handed over: its frames
        // times its own channels, which need not be the input's.
        SIDECHAIN_INFO info;
        info.pInterleavedSidechain = sidechain.pSamples;
        info.uNumSidechainChannels = sidechain.uChannels;
        info.uNumSidechainSamples = uFrames * sidechain.uChannels;
        info.bSidechainEnabled = sidechain.bEnabled;
        if (!call("setSidechainInfo", [&] { pPlugIn->setSidechainInfo(&info); }))
            return false;
    }
    if (!call("processInterleavedBuffer", [&] {
            pPlugIn->processInterleavedBuffer(pPlugInIn, pPlugInOut, routing.inputs, routing.outputs, inSamples);
        }))
        return false;

    if (!spread) {
        scaleOutput(pOut, routing, uFrames, fOutScale);
        return true;
    }
    // One channel written into frames of two: the first sample of each.
    const float* __restrict pWritten = pPlugInOut;
    const UINT stride = routing.outputStride;
    for (UINT f = 0; f < uFrames; ++f)
        pOut[static_cast<size_t>(f) * stride] = pWritten[f] * fOutScale;
    return true;
}

bool CUserDSPFilter::runChannelPass(const float* pIn, float* pOut, const Routing& routing, UINT uFrames,
                                    float fInScale, float fOutScale, const Sidechain& sidechain)
{
    CPlugIn* pPlugIn = m_pPlugIn;
    float* __restrict pIn0 = m_pWorkBuffers[0];
    float* __restrict pIn1 = m_pWorkBuffers[1];
    if (routing.inputs == 1) {
        for (UINT f = 0; f < uFrames; ++f)
            pIn0[f] = pIn[f] * fInScale;
    } else {
        for (UINT f = 0; f < uFrames; ++f) {
            pIn0[f] = pIn[2 * static_cast<size_t>(f)] * fInScale;
            pIn1[f] = pIn[2 * static_cast<size_t>(f) + 1] * fInScale;
        }
    }

    if (sidechain.pSamples) {
        float* __restrict pSc0 = m_pWorkBuffers[2];
        float* __restrict pSc1 = m_pWorkBuffers[3];
        const UINT Cs = sidechain.uChannels;
        const float* pSc = sidechain.pSamples;
        if (Cs > 1) {
            for (UINT f = 0; f < uFrames; ++f) {
                pSc0[f] = pSc[static_cast<size_t>(f) * Cs];
                pSc1[f] = pSc[static_cast<size_t>(f) * Cs + 1];
            }
        } else {
            for (UINT f = 0; f < uFrames; ++f)
                pSc0[f] = pSc1[f] = pSc[f];
        }
        SIDECHAIN_INFO info;
        info.ppChannelSidechain = &m_pWorkBuffers[2];
        info.uNumSidechainChannels = sidechain.uChannels;
        info.bSidechainEnabled = sidechain.bEnabled;
        if (!call("setSidechainInfo", [&] { pPlugIn->setSidechainInfo(&info); }))
            return false;
    }

    // The plug-in is told the input channel count; it fills as many outputs.
    if (!call("processChannelBuffers", [&] {
            pPlugIn->processChannelBuffers(&m_pWorkBuffers[0], &m_pWorkBuffers[4], routing.inputs, uFrames);
        }))
        return false;

    // One channel processed into two outputs: both get it.
    const float* __restrict pOut0 = m_pWorkBuffers[4];
    const float* __restrict pOut1 = routing.inputs > 1 ? m_pWorkBuffers[5] : m_pWorkBuffers[4];
    const UINT stride = routing.outputStride;
    if (routing.outputs == 1) {
        for (UINT f = 0; f < uFrames; ++f)
            pOut[static_cast<size_t>(f) * stride] = pOut0[f] * fOutScale;
    } else {
        for (UINT f = 0; f < uFrames; ++f) {
            pOut[2 * static_cast<size_t>(f)] = pOut0[f] * fOutScale;
            pOut[2 * static_cast<size_t>(f) + 1] = pOut1[f] * fOutScale;
        }
    }
    return true;
}
