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
    const UINT uFrames = uNumSamples / uNumChannels;
    if (runPlugIn(pIn, pOut, routing, uFrames, 1.0f / kHostScale, kHostScale, Sidechain{nullptr, 0, false}))
        return true;
    silence(pOut, routing, uFrames);
    return false;
}

bool CUserDSPFilter::processWithSidechain(float* pIn, float* pOut, UINT uChannelMode, UINT uNumChannels,
                                          UINT uNumSamples, UINT /*uUnused*/, float* pSidechain,
                                          UINT uNumSidechainChannels, bool bSidechainEnabled)
{
    if (!m_pPlugIn)
        return false;
    if (uNumChannels != 1 && uNumChannels != 2)
        return false;

    Routing routing{uNumChannels, uNumChannels, uNumChannels};
    if (uChannelMode <= 5) {
        // Modes 0 and 3: mono in, mono out; 1 and 4: mono in, stereo out;
        // 2 and 5: stereo in, stereo out. Others keep the buffer's channels.
        const UINT mode = uChannelMode % 3;
        routing.inputs = mode == 2 ? 2 : 1;
        routing.outputs = mode == 0 ? 1 : 2;
    }
    // A frame of the output buffer cannot hold more channels than it has.
    routing.outputs = std::min(routing.outputs, routing.outputStride);

    if (!pIn || !pOut)
        return uNumSamples == 0;
    const Sidechain sidechain{uNumSidechainChannels > 0 ? pSidechain : nullptr, uNumSidechainChannels,
                              bSidechainEnabled};
    const UINT uFrames = uNumSamples / routing.inputs;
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
    if (!m_pPlugIn->m_bWantInterleavedBuffer && !m_pPlugIn->m_bWantChannelBuffers)
        return runFrames(pIn, pOut, routing, uFrames, fInScale, fOutScale, sidechain);
    // The buffer paths work in passes that fit the work buffers.
    for (UINT done = 0; done < uFrames;) {
        const UINT frames = std::min(uFrames - done, kMaxFrames);
        float* pPassIn = pIn + static_cast<size_t>(done) * routing.inputs;
        float* pPassOut = pOut + static_cast<size_t>(done) * routing.outputStride;
        Sidechain passSidechain = sidechain;
        if (passSidechain.pSamples)
            passSidechain.pSamples += static_cast<size_t>(done) * sidechain.uChannels;
        const bool bDone = m_pPlugIn->m_bWantInterleavedBuffer
                               ? runInterleavedPass(pPassIn, pPassOut, routing, frames, fInScale, fOutScale, passSidechain)
                               : runChannelPass(pPassIn, pPassOut, routing, frames, fInScale, fOutScale, passSidechain);
        if (!bDone)
            return false;
        done += frames;
    }
    return true;
}

bool CUserDSPFilter::runFrames(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                               float fOutScale, const Sidechain& sidechain)
{
    SIDECHAIN_INFO info;
    if (sidechain.pSamples) {
        info.uNumSidechainChannels = sidechain.uChannels;
        info.bSidechainEnabled = sidechain.bEnabled;
    }
    float sidechainFrame[2] = {0.0f, 0.0f};
    float scaledFrame[2] = {0.0f, 0.0f};
    const bool scaleIn = fInScale != 1.0f;
    const bool scaleOut = fOutScale != 1.0f;
    CPlugIn* pPlugIn = m_pPlugIn;

    for (UINT f = 0; f < uFrames; ++f) {
        float* pFrameIn = pIn + static_cast<size_t>(f) * routing.inputs;
        float* pFrameOut = pOut + static_cast<size_t>(f) * routing.outputStride;
        if (sidechain.pSamples) {
            const float* pScFrame = sidechain.pSamples + static_cast<size_t>(f) * sidechain.uChannels;
            sidechainFrame[0] = pScFrame[0];
            sidechainFrame[1] = sidechain.uChannels > 1 ? pScFrame[1] : 0.0f;
            info.pFrameSidechain = sidechainFrame;
            if (!call("setSidechainInfo", [&] { pPlugIn->setSidechainInfo(&info); }))
                return false;
        }
        if (scaleIn) {
            // The caller's input stays as it is: the plug-in reads a scaled copy.
            for (UINT c = 0; c < routing.inputs; ++c)
                scaledFrame[c] = pFrameIn[c] * fInScale;
            pFrameIn = scaledFrame;
        }
        if (!call("processAudioFrame",
                  [&] { pPlugIn->processAudioFrame(pFrameIn, pFrameOut, routing.inputs, routing.outputs); }))
            return false;
        if (scaleOut)
            for (UINT c = 0; c < routing.outputs; ++c)
                pFrameOut[c] *= fOutScale;
    }
    return true;
}

bool CUserDSPFilter::runInterleavedPass(float* pIn, float* pOut, const Routing& routing, UINT uFrames,
                                        float fInScale, float fOutScale, const Sidechain& sidechain)
{
    const UINT inSamples = uFrames * routing.inputs;
    const UINT outSamples = uFrames * routing.outputs;
    CPlugIn* pPlugIn = m_pPlugIn;

    // Input: the caller's buffer, or a scaled copy of it in buffers 0-1.
    float* pPlugInIn = pIn;
    if (fInScale != 1.0f) {
        pPlugInIn = m_pWorkBuffers[0];
        for (UINT j = 0; j < inSamples; ++j)
            pPlugInIn[j] = pIn[j] * fInScale;
    }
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

    if (spread) {
        for (UINT f = 0; f < uFrames; ++f)
            for (UINT c = 0; c < routing.outputs; ++c)
                pOut[static_cast<size_t>(f) * routing.outputStride + c] =
                    pPlugInOut[static_cast<size_t>(f) * routing.outputs + c] * fOutScale;
    } else if (fOutScale != 1.0f) {
        for (UINT j = 0; j < outSamples; ++j)
            pOut[j] *= fOutScale;
    }
    return true;
}

bool CUserDSPFilter::runChannelPass(const float* pIn, float* pOut, const Routing& routing, UINT uFrames,
                                    float fInScale, float fOutScale, const Sidechain& sidechain)
{
    CPlugIn* pPlugIn = m_pPlugIn;
    for (UINT f = 0; f < uFrames; ++f)
        for (UINT c = 0; c < routing.inputs; ++c)
            m_pWorkBuffers[c][f] = pIn[static_cast<size_t>(f) * routing.inputs + c] * fInScale;

    if (sidechain.pSamples) {
        for (UINT f = 0; f < uFrames; ++f) {
            const float* pScFrame = sidechain.pSamples + static_cast<size_t>(f) * sidechain.uChannels;
            m_pWorkBuffers[2][f] = pScFrame[0];
            m_pWorkBuffers[3][f] = sidechain.uChannels > 1 ? pScFrame[1] : pScFrame[0];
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

    for (UINT f = 0; f < uFrames; ++f) {
        float* pFrameOut = pOut + static_cast<size_t>(f) * routing.outputStride;
        for (UINT c = 0; c < routing.outputs; ++c) {
            // One channel processed into two outputs: both get it.
            const UINT source = c < routing.inputs ? c : 0;
            pFrameOut[c] = m_pWorkBuffers[4 + source][f] * fOutScale;
        }
    }
    return true;
}
