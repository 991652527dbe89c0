#include "modules/ten_band_graphic_eq.h"

#include "modules/module_math.h"
#include "modules/multi_filter.h"
#include "modules/section_list_ops.h"

#include <algorithm>
#include <cmath>

namespace {

struct SBand {
    const char* pszName;
    UINT uType;
    float fFc;
    float fFcLo;
    float fFcHi;
};

const SBand kBands[CTenBandGraphicEQ::kSectionCount] = {
    { "32 Hz", kFilterGraphicA, 32.0f, 10.0f, 1000.0f },
    { "64 Hz", kFilterGraphicA, 64.0f, 10.0f, 1000.0f },
    { "125 Hz", kFilterGraphicA, 125.0f, 10.0f, 1000.0f },
    { "250 Hz", kFilterGraphicA, 250.0f, 10.0f, 1000.0f },
    { "500 Hz", kFilterGraphicA, 500.0f, 10.0f, 1000.0f },
    { "1 kHz", kFilterGraphicA, 1000.0f, 10.0f, 20000.0f },
    { "2 kHz", kFilterGraphicA, 2000.0f, 10.0f, 20000.0f },
    { "4 kHz", kFilterGraphicA, 4000.0f, 10.0f, 20000.0f },
    { "8 kHz", kFilterGraphicA, 8000.0f, 10.0f, 20000.0f },
    { "16 kHz", kFilterGraphicA, 16000.0f, 10.0f, 20000.0f },
    { "Lo Shelf", kFilterLowShelf, 100.0f, 10.0f, 20000.0f },
    { "Hi Shelf", kFilterHighShelf, 10000.0f, 10.0f, 20000.0f },
};

constexpr int kLowShelf = 10;
constexpr int kHighShelf = 11;

}  // namespace

CTenBandGraphicEQ::CTenBandGraphicEQ()
    : m_Sections(10)
{
    m_nFilterType = 5001;
    m_sFilterName = "Ten Band EQ + shelving";
}

CTenBandGraphicEQ::~CTenBandGraphicEQ()
{
    m_Sections.deleteAll();
}

CMultiFilter* CTenBandGraphicEQ::getSection(int nIndex)
{
    return m_Sections.getAt(nIndex);
}

CFloatArray* CTenBandGraphicEQ::getParameterTable()
{
    if (m_Sections.GetCount() != kSectionCount) {
        m_ParameterTable.deleteArray();
        return &m_ParameterTable;
    }
    section_list_ops::gatherTables(m_Sections, m_ParameterTable, { kLowShelf, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kHighShelf });
    return &m_ParameterTable;
}

bool CTenBandGraphicEQ::initFilter(int nMaxBufferLength)
{
    m_ChainInput.assign(static_cast<size_t>(std::max(nMaxBufferLength, kMinChunk)), 0.0f);
    m_nChainLength = 0;
    m_Sections.deleteAll();
    int counter = 0;
    for (const SBand& band : kBands) {
        auto* s = new CMultiFilter;
        s->m_sBoostCutName = band.pszName;
        s->m_sBoostCutUnits = "dB";
        s->m_fFc = band.fFc;
        s->m_fFcLo = band.fFcLo;
        s->m_fFcHi = band.fFcHi;
        s->m_fGain = 0.0f;
        s->m_fGainLo = -12.0f;
        s->m_fGainHi = 12.0f;
        s->m_fQ = 1.414f;
        s->m_uFilterType = band.uType;
        s->wantControls({ .bBoostCut = true });
        s->m_nFcID = 999;
        s->m_nQID = 999;
        s->m_nVolumeID = 999;
        s->m_nCoeffListID = 999;
        s->m_nFirstControlIndex = counter;
        s->m_nBoostCutID = counter;
        ++counter;
        section_list_ops::takeFormat(s, *this);
        s->initFilter(nMaxBufferLength);
        m_Sections.AddTail(s);
    }
    m_pChain[m_nChainLength++] = m_Sections.getAt(kLowShelf);
    for (int i = 0; i < 10; ++i)
        m_pChain[m_nChainLength++] = m_Sections.getAt(i);
    m_pChain[m_nChainLength++] = m_Sections.getAt(kHighShelf);
    return true;
}

bool CTenBandGraphicEQ::destroyControls()
{
    section_list_ops::forEach(m_Sections, [](CMultiFilter* s) { s->destroyControls(); });
    return true;
}

bool CTenBandGraphicEQ::prepareForPlay()
{
    section_list_ops::passFormat(m_Sections, *this);
    for (int i = 0; i < m_nChainLength; ++i)
        m_pChain[i]->prepareForPlay();
    return true;
}

bool CTenBandGraphicEQ::reservedHookB()
{
    return true;
}

bool CTenBandGraphicEQ::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CTenBandGraphicEQ::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples,
                                      UINT /*uAccumulate*/)
{
    // The output buffer is the scratch: the caller's input stays as it is.
    for (UINT i = 0; i < uNumSamples; ++i)
        pOut[i] = pIn[i] * 0.25f;
    const UINT chunk = static_cast<UINT>(m_ChainInput.size());
    for (UINT done = 0; done < uNumSamples;) {
        // Whole frames per chunk; the last chunk takes what is left.
        const UINT n = uNumSamples - done <= chunk ? uNumSamples - done : chunk - chunk % 2;
        if (!runChainScaledOnce(pOut + done, uNumChannels, n))
            for (int i = 0; i < m_nChainLength; ++i)
                m_pChain[i]->processBuffer(pOut + done, pOut + done, uNumChannels, n, 0);
        done += n;
    }
    for (UINT i = 0; i < uNumSamples; ++i)
        pOut[i] *= 4.0f;
    return true;
}

bool CTenBandGraphicEQ::runChainScaledOnce(float* pBuffer, UINT uNumChannels, UINT uNumSamples)
{
    // Each section on its own takes its input from the +-32768 scale and
    // gives its output back in it. Between two sections of unit volume the
    // two scalings cancel exactly (both are powers of two) as long as the
    // output is below 2^113, where the scaled value would overflow: the chain
    // runs in the +-1.0 scale, scaled once on the way in and once on the way
    // out, and a block with an output that large is run again section by
    // section from the state it started with, so every bit is as before.
    if ((uNumChannels != 1 && uNumChannels != 2) || m_nChainLength != kSectionCount || uNumSamples == 0)
        return false;
    for (int i = 0; i < m_nChainLength; ++i)
        if (!m_pChain[i]->m_pLeftState || !m_pChain[i]->m_pRightState)
            return false;
    const UINT count = uNumChannels == 2 ? uNumSamples - uNumSamples % 2 : uNumSamples;
    SBiquadState saved[kSectionCount][2];
    for (int i = 0; i < m_nChainLength; ++i) {
        saved[i][0] = *m_pChain[i]->m_pLeftState;
        saved[i][1] = *m_pChain[i]->m_pRightState;
    }
    std::copy(pBuffer, pBuffer + count, m_ChainInput.begin());

    constexpr float kToUnit = 1.0f / kEngineScale;
    for (UINT i = 0; i < count; ++i)
        pBuffer[i] *= kToUnit;
    bool exact = true;
    if (uNumChannels == 2) {
        // Two sections at a time: their recursions overlap.
        for (int s = 0; s + 1 < m_nChainLength && exact; s += 2)
            exact = CMultiFilter::processChainPair(*m_pChain[s], *m_pChain[s + 1], pBuffer, count);
    } else {
        for (int s = 0; s < m_nChainLength && exact; ++s)
            exact = m_pChain[s]->processChainBlock(pBuffer, uNumChannels, count);
    }
    if (!exact) {
        for (int i = 0; i < m_nChainLength; ++i) {
            *m_pChain[i]->m_pLeftState = saved[i][0];
            *m_pChain[i]->m_pRightState = saved[i][1];
        }
        std::copy(m_ChainInput.begin(), m_ChainInput.begin() + count, pBuffer);
        return false;
    }
    for (UINT i = 0; i < count; ++i)
        pBuffer[i] *= kEngineScale;
    return true;
}

bool CTenBandGraphicEQ::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return processBuffer(pIn, pOut, uNumChannels, uNumSamples, uAccumulate);
}

bool CTenBandGraphicEQ::setControlValue(int nControlID, int nPosition)
{
    section_list_ops::forEach(m_Sections, [&](CMultiFilter* s) { s->setControlValue(nControlID, nPosition); });
    return true;
}

bool CTenBandGraphicEQ::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    section_list_ops::forEach(m_Sections, [&](CMultiFilter* s) { s->setControlText(nControlID, sText, false); });
    return true;
}

bool CTenBandGraphicEQ::calculateCoefficients()
{
    section_list_ops::forEach(m_Sections, [](CMultiFilter* s) { s->calculateCoefficients(); });
    return true;
}

bool CTenBandGraphicEQ::initDefaults()
{
    return true;
}

bool CTenBandGraphicEQ::selectPreset(int /*nPreset*/)
{
    return true;
}

bool CTenBandGraphicEQ::handleTransportCode(int nCode)
{
    section_list_ops::forEach(m_Sections, [&](CMultiFilter* s) { s->handleTransportCode(nCode); });
    return true;
}

bool CTenBandGraphicEQ::setBitDepth(int nBitDepth)
{
    m_nBitDepth = nBitDepth;
    section_list_ops::forEach(m_Sections, [&](CMultiFilter* s) { s->setBitDepth(nBitDepth); });
    return true;
}

CDSPFilterControl* CTenBandGraphicEQ::getControlAt(int /*nIndex*/)
{
    return section_list_ops::controlAt(m_Sections);
}

CDSPFilterControl* CTenBandGraphicEQ::findNextControlOfType(UINT uType, int* pPosition)
{
    return section_list_ops::findNextOfType(m_Sections, uType, pPosition);
}

CDSPFilterControl* CTenBandGraphicEQ::getControlByID(int nControlID)
{
    return section_list_ops::controlByID(m_Sections, nControlID);
}

int CTenBandGraphicEQ::countControlsOfType(UINT uType)
{
    return section_list_ops::countOfType(m_Sections, uType);
}
