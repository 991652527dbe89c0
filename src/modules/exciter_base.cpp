#include "modules/exciter_base.h"

#include "modules/section_list_ops.h"

#include <algorithm>
#include <cstring>

CExciterBase::CExciterBase(int nScratchBuffers)
    : m_Sections(10)
    , m_nScratchBuffers(nScratchBuffers)
{
}

CExciterBase::~CExciterBase()
{
    m_Sections.deleteAll();
}

void CExciterBase::startInit(int nMaxBufferLength)
{
    m_nMaxBufferLength = std::max(nMaxBufferLength, 2);
    m_Scratch.assign(static_cast<size_t>(m_nScratchBuffers),
                     std::vector<float>(static_cast<size_t>(m_nMaxBufferLength), 0.0f));
    m_Input.assign(static_cast<size_t>(m_nMaxBufferLength), 0.0f);
    m_Sections.deleteAll();
    m_Controls.deleteAll();
}

void CExciterBase::addSection(CDSPFilter* pSection, int* pCounter, int nMaxBufferLength)
{
    section_list_ops::takeFormat(pSection, *this);
    pSection->assignControlIndexes(pCounter);
    pSection->initFilter(nMaxBufferLength);
    m_Sections.AddTail(pSection);
}

void CExciterBase::add(float* pDest, const float* pA, const float* pB, UINT uCount)
{
    for (UINT i = 0; i < uCount; ++i)
        pDest[i] = pA[i] + pB[i];
}

void CExciterBase::negate(float* pBuffer, UINT uCount)
{
    for (UINT i = 0; i < uCount; ++i)
        pBuffer[i] = -pBuffer[i];
}

void CExciterBase::runChain(CDSPFilter* pFirst, CDSPFilter* pSecond, float* pIn, float* pOut, UINT uNumChannels,
                            UINT uNumSamples)
{
    pFirst->processBuffer(pIn, pOut, uNumChannels, uNumSamples, 0);
    pSecond->processBuffer(pOut, pOut, uNumChannels, uNumSamples, 0);
}

void CExciterBase::gatherSectionTables()
{
    const int count = section_list_ops::count(m_Sections);
    m_Sections.getAt(0)->getParameterTable()->copyTo(&m_ParameterTable);
    for (int i = 1; i < count; ++i) {
        CFloatArray* t = m_Sections.getAt(i)->getParameterTable();
        if (t->getRows() > 0 && m_ParameterTable.getRows() > 0 && t->getCols() <= m_ParameterTable.getCols())
            t->appendTo(&m_ParameterTable);
    }
}

CFloatArray* CExciterBase::getParameterTable()
{
    if (section_list_ops::count(m_Sections) == 0) {
        m_ParameterTable.deleteArray();
        return &m_ParameterTable;
    }
    gatherSectionTables();
    return &m_ParameterTable;
}

bool CExciterBase::destroyControls()
{
    section_list_ops::forEach(m_Sections, [](CDSPFilter* s) { s->destroyControls(); });
    return true;
}

bool CExciterBase::prepareForPlay()
{
    section_list_ops::passFormat(m_Sections, *this);
    section_list_ops::forEach(m_Sections, [](CDSPFilter* s) { s->prepareForPlay(); });
    return true;
}

bool CExciterBase::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT /*uAccumulate*/)
{
    if ((uNumChannels != 1 && uNumChannels != 2) || m_Input.empty()) {
        // Nothing the sections can run: the signal passes unchanged.
        if (pIn != pOut)
            std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        return true;
    }
    const UINT chunk = static_cast<UINT>(m_nMaxBufferLength) / uNumChannels * uNumChannels;
    for (UINT done = 0; done < uNumSamples; done += chunk) {
        const UINT n = std::min(chunk, uNumSamples - done);
        float* half = m_Input.data();
        for (UINT i = 0; i < n; ++i)
            half[i] = pIn[done + i] * 0.5f;
        runPaths(half, pOut + done, uNumChannels, n);
        for (UINT i = 0; i < n; ++i)
            pOut[done + i] *= 2.0f;
    }
    return true;
}

bool CExciterBase::setControlValue(int nControlID, int nPosition)
{
    if (hasOwnRadioBank() && nControlID == m_nRadioBankID)
        return true;  // the radio binding has written the exciter type
    section_list_ops::forEach(m_Sections, [&](CDSPFilter* s) { s->setControlValue(nControlID, nPosition); });
    return true;
}

bool CExciterBase::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    if (hasOwnRadioBank() && nControlID == m_nRadioBankID)
        return true;
    section_list_ops::forEach(m_Sections, [&](CDSPFilter* s) { s->setControlText(nControlID, sText, false); });
    return true;
}

bool CExciterBase::calculateCoefficients()
{
    section_list_ops::forEach(m_Sections, [](CDSPFilter* s) { s->calculateCoefficients(); });
    return true;
}

bool CExciterBase::initDefaults()
{
    return true;
}

bool CExciterBase::selectPreset(int /*nPreset*/)
{
    return true;
}

bool CExciterBase::handleTransportCode(int nCode)
{
    section_list_ops::forEach(m_Sections, [&](CDSPFilter* s) { s->handleTransportCode(nCode); });
    return true;
}

bool CExciterBase::setBitDepth(int nBitDepth)
{
    section_list_ops::forEach(m_Sections, [&](CDSPFilter* s) { s->setBitDepth(nBitDepth); });
    return true;
}

int CExciterBase::getModuleKind()
{
    return 601;
}

CDSPFilterControl* CExciterBase::getControlAt(int /*nIndex*/)
{
    return section_list_ops::controlAt(m_Sections);
}

CDSPFilterControl* CExciterBase::findNextControlOfType(UINT uType, int* pPosition)
{
    if (CDSPFilterControl* c = section_list_ops::findNextOfType(m_Sections, uType, pPosition))
        return c;
    if (!hasOwnRadioBank())
        return nullptr;
    // The module's own controls (its radio bank) come after the sections'.
    const int saved = *pPosition;
    if (CDSPFilterControl* c = CDSPFilter::findNextControlOfType(uType, pPosition))
        return c;
    *pPosition = saved;
    return nullptr;
}

CDSPFilterControl* CExciterBase::getControlByID(int nControlID)
{
    return section_list_ops::controlByID(m_Sections, nControlID);
}

int CExciterBase::countControlsOfType(UINT uType)
{
    return section_list_ops::countOfType(m_Sections, uType);
}
