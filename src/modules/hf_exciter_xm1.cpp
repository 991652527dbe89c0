#include "modules/hf_exciter_xm1.h"

#include "modules/all_pass_filter.h"
#include "modules/module_controls.h"
#include "modules/module_math.h"
#include "modules/section_list_ops.h"

#include <cmath>
#include <cstring>

const char* const CHF_Exciter_XM1::kPresetFileName = "HF_Exciter_XM1.pre";
const char* const CHF_Exciter_XM1::kDefaultPresetLine =
    "561.0,234.0,1.000000,2164.0,300.000000,0.15848932,459.0,6.000000,1.000000,3363.0,12.000000,0.50118723";
const char* const CHF_Exciter_XM1::kBuiltInPresetLine =
    "560.800781,234.296875,1.000000,2164.453125,300.000000,0.250000,458.593750,6.000000,1.000000,3363.281250,"
    "12.000000,0.794328";

namespace {

const float kBuiltInSettings[CHF_Exciter_XM1::kSettingCount] = {
    560.80078f, 234.29688f, 1.0f, 2164.4531f, 300.0f, 0.15848932f,
    458.59375f, 6.0f, 1.0f, 3363.2812f, 12.0f, 0.50118721f,
};

enum { kAP1 = 0, kAP2 = 1, kLowShelf = 2, kHighShelf = 3 };

// The four sections, all of the biquad family.
struct SSections {
    CMultiFilter* ap1;
    CMultiFilter* ap2;
    CMultiFilter* ls;
    CMultiFilter* hs;
    bool complete() const { return ap1 && ap2 && ls && hs; }
};

SSections sectionsOf(CExciterBase* pModule)
{
    auto at = [pModule](int nIndex) { return static_cast<CMultiFilter*>(pModule->getSection(nIndex)); };
    return { at(kAP1), at(kAP2), at(kLowShelf), at(kHighShelf) };
}

// The twelve settings, in preset order, into the four sections.
void writeSettings(const float* s, CMultiFilter* ap1, CMultiFilter* ap2, CMultiFilter* ls, CMultiFilter* hs)
{
    ap1->m_fFc = s[0];
    ap1->m_fQ = s[1];
    ap1->m_fOutputVolume = s[2];
    ap2->m_fFc = s[3];
    ap2->m_fQ = s[4];
    ap2->m_fOutputVolume = s[5];
    ls->m_fFc = s[6];
    ls->m_fGain = s[7];
    ls->m_fOutputVolume = s[8];
    hs->m_fFc = s[9];
    hs->m_fGain = s[10];
    hs->m_fOutputVolume = s[11];
}

}  // namespace

CHF_Exciter_XM1::CHF_Exciter_XM1()
    : CExciterBase(3)
{
    m_nFilterType = 5003;
    m_sFilterName = "HF Exciter XM1";
    std::memcpy(m_fSettings, kBuiltInSettings, sizeof m_fSettings);
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(64, 3, 0.0f);
}

bool CHF_Exciter_XM1::parsePresetLine(const CString& sLine, float* pValues)
{
    int start = 0;
    for (int i = 0; i < kSettingCount; ++i) {
        if (start > sLine.GetLength())
            return false;  // fewer than twelve fields
        const int comma = i < kSettingCount - 1 ? sLine.Find(',', start) : -1;
        CString field = comma >= 0 ? sLine.Mid(start, comma - start) : sLine.Mid(start);
        if (i < kSettingCount - 1 && comma < 0)
            return false;
        field.Trim();
        if (field.IsEmpty())
            return false;
        const float v = modtext::toFloat(field);
        if (!std::isfinite(v))
            return false;
        pValues[i] = v;
        start = comma + 1;
    }
    return true;
}


void CHF_Exciter_XM1::settingsToSections()
{
    const SSections all = sectionsOf(this);
    if (!all.complete())
        return;
    const auto [ap1, ap2, ls, hs] = all;
    writeSettings(m_fSettings, ap1, ap2, ls, hs);
    // The new settings reach the audio thread as whole sets.
    for (CMultiFilter* f : { ap1, ap2, ls, hs })
        f->calculateCoeffs();
}

void CHF_Exciter_XM1::sectionsToSettings()
{
    const SSections all = sectionsOf(this);
    if (!all.complete())
        return;
    const auto [ap1, ap2, ls, hs] = all;
    const float values[kSettingCount] = { ap1->m_fFc, ap1->m_fQ, ap1->m_fOutputVolume, ap2->m_fFc, ap2->m_fQ,
                                          ap2->m_fOutputVolume, ls->m_fFc, ls->m_fGain, ls->m_fOutputVolume,
                                          hs->m_fFc, hs->m_fGain, hs->m_fOutputVolume };
    std::memcpy(m_fSettings, values, sizeof m_fSettings);
}

void CHF_Exciter_XM1::updateSliders()
{
    const SSections all = sectionsOf(this);
    if (!all.complete())
        return;
    const auto [ap1, ap2, ls, hs] = all;
    struct SSlider {
        float value, lo, hi;
        bool volume;
    };
    const SSlider sliders[] = {
        { ap1->m_fFc, ap1->m_fFcLo, ap1->m_fFcHi, false },
        { ap1->m_fQ, ap1->m_fQLo, ap1->m_fQHi, false },
        { ap2->m_fFc, ap2->m_fFcLo, ap2->m_fFcHi, false },
        { ap2->m_fQ, ap2->m_fQLo, ap2->m_fQHi, false },
        { ap2->m_fOutputVolume, 0, 0, true },
        { ls->m_fFc, ls->m_fFcLo, ls->m_fFcHi, false },
        { ls->m_fGain, ls->m_fGainLo, ls->m_fGainHi, false },
        { hs->m_fFc, hs->m_fFcLo, hs->m_fFcHi, false },
        { hs->m_fGain, hs->m_fGainLo, hs->m_fGainHi, false },
        { hs->m_fOutputVolume, 0, 0, true },
    };
    int position = 0;
    for (const SSlider& s : sliders) {
        CDSPFilterControl* c = findNextControlOfType(module_controls::kSlider, &position);
        if (!c)
            break;
        if (s.volume)
            module_controls::setSliderState(c, s.value, modtext::volume(s.value));
        else
            module_controls::setSliderState(c, calcNormalized(s.lo, s.hi, s.value), modtext::decimal(s.value, 0));
    }
}

bool CHF_Exciter_XM1::initFilter(int nMaxBufferLength)
{
    startInit(nMaxBufferLength);
    std::memcpy(m_fSettings, kBuiltInSettings, sizeof m_fSettings);
    const bool hasText = readTextFile(kPresetFileName);
    if (!hasText || !selectPreset(0)) {
        // No usable first line: write the default one, keep the built-in settings.
        setTextLine(0, kDefaultPresetLine);
        writeTextFile(kPresetFileName);
        m_nPresetIndex = 0;
    }

    auto* ap1 = new CAllPassFilter;
    auto* ap2 = new CAllPassFilter;
    auto* ls = new CMultiFilter;
    auto* hs = new CMultiFilter;
    writeSettings(m_fSettings, ap1, ap2, ls, hs);
    int counter = 0;

    ap1->m_fFcLo = 5.0f;
    ap1->m_fFcHi = 1000.0f;
    ap1->m_fQLo = 10.0f;
    ap1->m_fQHi = 1000.0f;
    ap1->m_sFcName = "APF1 fc";
    ap1->m_sQName = "APF1 BW";
    ap1->wantControls({ .bFc = true, .bQ = true });
    addSection(ap1, &counter, nMaxBufferLength);

    ap2->m_fFcLo = 300.0f;
    ap2->m_fFcHi = 4000.0f;
    ap2->m_fQLo = 300.0f;
    ap2->m_fQHi = 10000.0f;
    ap2->m_sFcName = "APF2 fc";
    ap2->m_sQName = "APF2 BW";
    ap2->m_sVolumeName = "Process";
    ap2->wantControls({ .bFc = true, .bQ = true, .bVolume = true });
    addSection(ap2, &counter, nMaxBufferLength);

    ls->m_uFilterType = kFilterLowShelf;
    ls->m_fFcLo = 10.0f;
    ls->m_fFcHi = 1000.0f;
    ls->m_fGainLo = -20.0f;
    ls->m_fGainHi = 20.0f;
    ls->m_sFcName = "Lo fc";
    ls->wantControls({ .bFc = true, .bBoostCut = true });
    addSection(ls, &counter, nMaxBufferLength);

    hs->m_uFilterType = kFilterHighShelf;
    hs->m_fFcLo = 1000.0f;
    hs->m_fFcHi = 12000.0f;
    hs->m_fGainLo = -20.0f;
    hs->m_fGainHi = 20.0f;
    hs->m_sFcName = "Hi fc";
    hs->m_sVolumeName = "Out Level";
    hs->wantControls({ .bFc = true, .bBoostCut = true, .bVolume = true });
    addSection(hs, &counter, nMaxBufferLength);

    m_Controls.AddTail(module_controls::makeRadioBank(this, m_nRadioBankID,
                                                      { { "Normal", 330 }, { "No APF", 331 }, { "Inv APF", 332 } },
                                                      "Exciter Type", &m_uExciterType));
    return true;
}

CFloatArray* CHF_Exciter_XM1::getParameterTable()
{
    CFloatArray own;
    m_ParameterTable.copyTo(&own);
    if (section_list_ops::count(m_Sections) == 0)
        return &m_ParameterTable;
    gatherSectionTables();
    if (own.getRows() > 0 && m_ParameterTable.getRows() > 0 && own.getCols() <= m_ParameterTable.getCols())
        own.appendTo(&m_ParameterTable);
    return &m_ParameterTable;
}

bool CHF_Exciter_XM1::prepareForPlay()
{
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);
    m_nRowCounter = 0;
    return CExciterBase::prepareForPlay();
}

bool CHF_Exciter_XM1::selectPreset(int nPreset)
{
    CString line;
    if (nPreset == -1) {
        line = kBuiltInPresetLine;
        m_nPresetIndex = 0;
    } else {
        line = getTextLine(nPreset);
        m_nPresetIndex = nPreset;
    }
    float values[kSettingCount];
    line.Trim();
    if (line.IsEmpty() || !parsePresetLine(line, values)) {
        m_nPresetIndex = -1;
        return false;
    }
    std::memcpy(m_fSettings, values, sizeof m_fSettings);
    if (m_Sections.GetCount() == 0)
        return true;
    settingsToSections();
    updateSliders();
    return true;
}

bool CHF_Exciter_XM1::storePreset(int nPreset)
{
    setTextLine(nPreset, getPresetText());
    writeTextFile(kPresetFileName);
    return true;
}

CString CHF_Exciter_XM1::getPresetText()
{
    sectionsToSettings();
    CString text;
    for (int i = 0; i < kSettingCount; ++i) {
        if (i > 0)
            text += ",";
        text += modtext::plain(m_fSettings[i]);
    }
    return text;
}

bool CHF_Exciter_XM1::handleTransportCode(int nCode)
{
    CDSPFilter::handleTransportCode(nCode);
    return CExciterBase::handleTransportCode(nCode);
}

bool CHF_Exciter_XM1::setBitDepth(int nBitDepth)
{
    m_nBitDepth = nBitDepth;
    return CExciterBase::setBitDepth(nBitDepth);
}

void CHF_Exciter_XM1::trace(const float* pOut, UINT uNumChannels, UINT uNumSamples)
{
    if (m_nRowCounter >= 64)
        return;
    // The table is 65 x 13 after prepareForPlay; never write past a smaller one.
    if (m_ParameterTable.getRows() >= 65 && m_ParameterTable.getCols() >= 2) {
        m_ParameterTable.setAt(0, 0, -1.0f);
        const UINT frames = uNumSamples / uNumChannels;
        for (UINT j = 0; j < 64 && j < frames; ++j) {
            m_ParameterTable.setAt(static_cast<int>(j) + 1, 0, static_cast<float>(j));
            m_ParameterTable.setAt(static_cast<int>(j) + 1, 1, pOut[j * uNumChannels]);
        }
    }
    m_nRowCounter = 64;
}

void CHF_Exciter_XM1::runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples)
{
    CDSPFilter* ap1 = getSection(kAP1);
    CDSPFilter* ap2 = getSection(kAP2);
    CDSPFilter* ls = getSection(kLowShelf);
    CDSPFilter* hs = getSection(kHighShelf);
    float* t1 = scratch(0);
    float* t2 = scratch(1);
    const UINT type = m_uExciterType;
    switch (type) {
    case 330:
    case 332:
    case 333:
        runChain(ap1, ap2, pIn, t1, uNumChannels, uNumSamples);
        if (type != 330)
            negate(t1, uNumSamples);
        runChain(ls, hs, pIn, t2, uNumChannels, uNumSamples);
        add(pOut, t1, t2, uNumSamples);
        break;
    case 331:
        runChain(ls, hs, pIn, pOut, uNumChannels, uNumSamples);
        break;
    default:
        std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        break;
    }
    trace(pOut, uNumChannels, uNumSamples);
}
