#include "modules/lwr_bpf.h"

#include "modules/linkwitz_riley_filter.h"
#include "modules/section_list_ops.h"

CLWR_BPF::CLWR_BPF()
    : m_Sections(10)
{
    m_nFilterType = 1008;
    m_sFilterName = "Linkwitz-Riley BPF";
}

CLWR_BPF::~CLWR_BPF()
{
    m_Sections.deleteAll();
}

CFloatArray* CLWR_BPF::getParameterTable()
{
    section_list_ops::gatherTables(m_Sections, m_ParameterTable, { 1, 0 });
    return &m_ParameterTable;
}

bool CLWR_BPF::initFilter(int nMaxBufferLength)
{
    m_Sections.deleteAll();
    int counter = 0;
    struct SCorner {
        float fc, hi, lo;
        const char* name;
        UINT type;
    };
    const SCorner corners[2] = {
        { m_fLowerFc, m_fLowerFcHi, m_fLowerFcLo, "Fc Low", kFilterLinkwitzRileyHPF },
        { m_fUpperFc, m_fUpperFcHi, m_fUpperFcLo, "Fc High", kFilterLinkwitzRileyLPF },
    };
    for (const SCorner& k : corners) {
        auto* s = new CLinkwitzRileyFilter;
        s->m_fFc = k.fc;
        s->m_fFcHi = k.hi;
        s->m_fFcLo = k.lo;
        s->m_sFcName = k.name;
        s->m_uFilterType = k.type;
        s->wantControls({ .bFc = true });
        section_list_ops::takeFormat(s, *this);
        s->assignControlIndexes(&counter);
        s->initFilter(nMaxBufferLength);
        m_Sections.AddTail(s);
    }
    m_Controls.deleteAll();
    section_list_ops::forEach(m_Sections, [](CLinkwitzRileyFilter* s) { s->calculateCoeffs(); });
    return true;
}

bool CLWR_BPF::destroyControls()
{
    section_list_ops::forEach(m_Sections, [](CLinkwitzRileyFilter* s) { s->destroyControls(); });
    return true;
}

bool CLWR_BPF::prepareForPlay()
{
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);
    m_nRowCounter = 0;
    section_list_ops::passFormat(m_Sections, *this);
    section_list_ops::forEach(m_Sections, [](CLinkwitzRileyFilter* s) { s->prepareForPlay(); });
    return true;
}

bool CLWR_BPF::reservedHookB()
{
    return true;
}

bool CLWR_BPF::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CLWR_BPF::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT /*uAccumulate*/)
{
    CLinkwitzRileyFilter* highPass = m_Sections.getAt(0);
    CLinkwitzRileyFilter* lowPass = m_Sections.getAt(1);
    if (!highPass || !lowPass)
        return CDSPFilter::processBuffer(pIn, pOut, uNumChannels, uNumSamples, 0);
    lowPass->m_bInvertOutput = m_bInvertLowPass;
    lowPass->processBuffer(pIn, pOut, uNumChannels, uNumSamples, 0);
    highPass->m_bInvertOutput = m_bInvertHighPass;
    highPass->processBuffer(pOut, pOut, uNumChannels, uNumSamples, 0);
    return true;
}

bool CLWR_BPF::processSample(float fIn, float* pOut)
{
    CLinkwitzRileyFilter* highPass = m_Sections.getAt(0);
    CLinkwitzRileyFilter* lowPass = m_Sections.getAt(1);
    if (!highPass || !lowPass) {
        *pOut = fIn;
        return true;
    }
    float mid = 0.0f;
    lowPass->processSample(fIn, &mid);
    highPass->processSample(mid, pOut);
    return true;
}

bool CLWR_BPF::setControlValue(int nControlID, int nPosition)
{
    section_list_ops::forEach(m_Sections, [&](CLinkwitzRileyFilter* s) { s->setControlValue(nControlID, nPosition); });
    return true;
}

bool CLWR_BPF::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    section_list_ops::forEach(m_Sections, [&](CLinkwitzRileyFilter* s) { s->setControlText(nControlID, sText, false); });
    return true;
}

bool CLWR_BPF::calculateCoefficients()
{
    section_list_ops::forEach(m_Sections, [](CLinkwitzRileyFilter* s) { s->calculateCoefficients(); });
    return true;
}

bool CLWR_BPF::initDefaults()
{
    return true;
}

bool CLWR_BPF::selectPreset(int /*nPreset*/)
{
    return true;
}

bool CLWR_BPF::handleTransportCode(int nCode)
{
    section_list_ops::forEach(m_Sections, [&](CLinkwitzRileyFilter* s) { s->handleTransportCode(nCode); });
    return true;
}

bool CLWR_BPF::setBitDepth(int nBitDepth)
{
    m_nBitDepth = nBitDepth;
    section_list_ops::forEach(m_Sections, [&](CLinkwitzRileyFilter* s) { s->setBitDepth(nBitDepth); });
    return true;
}

int CLWR_BPF::getModuleKind()
{
    return 601;
}

CDSPFilterControl* CLWR_BPF::getControlAt(int /*nIndex*/)
{
    return section_list_ops::controlAt(m_Sections);
}

CDSPFilterControl* CLWR_BPF::findNextControlOfType(UINT uType, int* pPosition)
{
    return section_list_ops::findNextOfType(m_Sections, uType, pPosition);
}

CDSPFilterControl* CLWR_BPF::getControlByID(int nControlID)
{
    return section_list_ops::controlByID(m_Sections, nControlID);
}

int CLWR_BPF::countControlsOfType(UINT uType)
{
    return section_list_ops::countOfType(m_Sections, uType);
}
