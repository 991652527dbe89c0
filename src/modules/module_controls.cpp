#include "modules/module_controls.h"

#include "modules/module_math.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"

namespace module_controls {
namespace {

int positionRange(const CDSPFilterControl* c)
{
    return c->m_nMaxPos - c->m_nMinPos;
}

}  // namespace

CDSPFilterControl* makeSlider(CDSPFilter* pOwner, int nId, const CString& sName, const CString& sUnits,
                              float fLoLimit, float fHiLimit, float fNormalized, const CString& sValueText)
{
    auto* c = new CDSPFilterControl;
    c->m_pFilter = pOwner;
    c->m_uControlType = kSlider;
    c->m_uControlId = static_cast<UINT>(nId);
    c->m_sControlName = sName;
    c->m_sControlUnits = sUnits;
    c->m_nMinPos = 0;
    c->m_nMaxPos = 256;
    c->m_fNormalizedValue = fNormalized;
    c->m_nSliderPos = sliderPosition(fNormalized);
    c->m_sValueText = sValueText;
    c->m_fLoLimit = fLoLimit;
    c->m_fHiLimit = fHiLimit;
    return c;
}

CDSPFilterControl* makeVolumeSlider(CDSPFilter* pOwner, int nId, const CString& sName, float fVolume)
{
    return makeSlider(pOwner, nId, sName, "dB", -96.0f, 0.0f, fVolume, modtext::volume(fVolume));
}

CDSPFilterControl* makeCoefficientList(CDSPFilter* pOwner, int nId, std::initializer_list<SCoefficientEntry> entries)
{
    auto* c = new CDSPFilterControl;
    c->m_pFilter = pOwner;
    c->m_uControlType = kCoefficientList;
    c->m_uControlId = static_cast<UINT>(nId);
    for (const SCoefficientEntry& e : entries) {
        auto* v = new CDSPFilterVariable;
        v->m_nKind = DSP_VARIABLE_NAMED_FLOAT;
        v->m_sName = e.pszName;
        v->m_pValue = e.pValue;
        v->m_bShowDecimal = e.bFlag;
        c->m_VariableList.AddTail(v);
    }
    return c;
}

CDSPFilterControl* makeRadioBank(CDSPFilter* pOwner, int nId, std::initializer_list<SRadioChoice> choices,
                                 const CString& sVariableName, UINT* pChoice)
{
    auto* c = new CDSPFilterControl;
    c->m_pFilter = pOwner;
    c->m_uControlType = kRadioBank;
    c->m_uControlId = static_cast<UINT>(nId);
    for (const SRadioChoice& choice : choices) {
        auto* v = new CDSPFilterVariable;
        v->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
        v->m_sName = choice.pszCaption;
        v->m_nEnumValue = choice.nValue;
        c->m_RadioItemList.AddTail(v);
    }
    auto* var = new CDSPFilterVariable;
    var->m_nKind = DSP_VARIABLE_ENUM_VARIABLE;
    var->m_sName = sVariableName;
    var->m_pEnumValue = pChoice;
    c->m_RadioItemList.AddTail(var);
    return c;
}

void setSliderState(CDSPFilterControl* pControl, float fNormalized, const CString& sValueText)
{
    if (!pControl)
        return;
    pControl->m_fNormalizedValue = fNormalized;
    pControl->m_nSliderPos = sliderPosition(fNormalized, positionRange(pControl));
    pControl->m_sValueText = sValueText;
}

float takeSliderPosition(CDSPFilterControl* pControl, int nPosition)
{
    const int range = positionRange(pControl);
    const float n = range != 0 ? static_cast<float>(nPosition) / static_cast<float>(range) : 0.0f;
    pControl->m_fNormalizedValue = n;
    return n;
}

}  // namespace module_controls
