#include "project/dsp_filter_control.h"

#include "audio/host/dsp_filter.h"
#include "platform/archive.h"
#include "platform/number_text.h"
#include "project/comma_list.h"
#include "project/shared_value.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

IMPLEMENT_SERIAL(CDSPFilterControl, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kControlSchema = 1;

// The value text of a float control. Number texts are made and read in the
// C locale, whatever the user's locale (formatFixed, leadingNumber).
CString floatValueText(float value)
{
    // The integer part decides the decimals: up to 3 characters (a minus sign
    // counts) give 2, exactly 4 give 1, more give none.
    int decimals = 0;
    if (std::isfinite(value) && std::fabs(value) < 1.0e15f) {
        const long long integerPart = static_cast<long long>(value);
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof(digits), integerPart);
        const auto length = result.ptr - digits;
        decimals = length <= 3 ? 2 : (length == 4 ? 1 : 0);
    }
    return formatFixed(value, decimals);
}

}  // namespace

// --- CDSPFilterControl ----------------------------------------------------

CDSPFilterControl::CDSPFilterControl()
    : m_VariableList(10), m_RadioItemList(10)
{
}

CDSPFilterControl::~CDSPFilterControl()
{
    m_VariableList.deleteAll();
    m_RadioItemList.deleteAll();
}

void CDSPFilterControl::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kControlSchema;
        m_VariableList.Serialize(ar);
        ar << m_nMinPos;
        ar << m_nMaxPos;
        ar << m_fNormalizedValue;
        ar << m_nSliderPos;
        ar << m_bUpsideDownMeter;
        ar << m_bShowInRack;
    } else {
        // Every schema number carries the same fields in the same order.
        int schema = 0;
        ar >> schema;
        // The stored list replaces the one this control had; the control owns
        // each variable, so the list takes new objects only.
        m_VariableList.deleteAll();
        m_VariableList.Serialize(ar);
        // A null tag stands for no variable: the list keeps variables only.
        for (POSITION pos = m_VariableList.GetHeadPosition(); pos;) {
            const POSITION at = pos;
            if (!m_VariableList.GetNext(pos))
                m_VariableList.RemoveAt(at);
        }
        ar >> m_nMinPos;
        ar >> m_nMaxPos;
        ar >> m_fNormalizedValue;
        ar >> m_nSliderPos;
        ar >> m_bUpsideDownMeter;
        ar >> m_bShowInRack;
    }
}

bool CDSPFilterControl::setSliderPosition(int nPosition)
{
    if (nPosition < m_nMinPos)
        nPosition = m_nMinPos;
    if (nPosition > m_nMaxPos)
        nPosition = m_nMaxPos;
    m_nSliderPos = nPosition;
    if (m_pFilter)
        m_pFilter->setControlValue(static_cast<int>(m_uControlId), nPosition);
    return true;
}

bool CDSPFilterControl::setPositionUnclamped(int nPosition)
{
    m_nSliderPos = nPosition;
    if (m_pFilter)
        m_pFilter->setControlValue(static_cast<int>(m_uControlId), nPosition);
    return true;
}

CString CDSPFilterControl::limitText(const CString& sText) const
{
    const double number = leadingNumber(sText);
    // A text that reads as no number at all ("nan") cannot be placed between
    // the limits: it stands for the low limit.
    if (std::isnan(number))
        return formatFixed(m_fLoLimit, 6);
    const float value = static_cast<float>(number);
    if (value > m_fHiLimit)
        return formatFixed(m_fHiLimit, 6);
    if (value < m_fLoLimit)
        return formatFixed(m_fLoLimit, 6);
    return sText;
}

bool CDSPFilterControl::setValueTextAndNotify(const CString& sText)
{
    m_sValueText = sText;
    const CString limited = limitText(sText);
    if (m_pFilter)
        m_pFilter->setControlText(static_cast<int>(m_uControlId), limited, false);
    return true;
}

bool CDSPFilterControl::setFromSliderPosition(int nPosition)
{
    const int range = m_nMaxPos - m_nMinPos;
    m_fNormalizedValue = range != 0 ? static_cast<float>(nPosition) / static_cast<float>(range) : 0.0f;
    const float value = getActualValue();
    switch (m_uDataType) {
    case DSP_DATA_INT:
        if (m_pIntData)
            storeShared(m_pIntData, truncateToInteger<int>(value));
        break;
    case DSP_DATA_FLOAT:
        if (m_pFloatData)
            storeShared(m_pFloatData, value);
        break;
    case DSP_DATA_DOUBLE:
        if (m_pDoubleData)
            storeShared(m_pDoubleData, static_cast<double>(value));
        break;
    case DSP_DATA_UINT:
        if (m_pUINTData)
            storeShared(m_pUINTData, truncateToInteger<UINT>(value));
        break;
    default:
        return true;
    }
    writeValueText(false);
    return true;
}

bool CDSPFilterControl::setValueFromText(const CString& sText)
{
    const bool limited = m_uDataType == DSP_DATA_INT || m_uDataType == DSP_DATA_FLOAT || m_uDataType == DSP_DATA_DOUBLE;
    const CString text = limited ? limitText(sText) : sText;
    const double number = leadingNumber(text);
    switch (m_uDataType) {
    case DSP_DATA_INT:
        if (m_pIntData)
            storeShared(m_pIntData, truncateToInteger<int>(number));
        break;
    case DSP_DATA_FLOAT:
        if (m_pFloatData)
            storeShared(m_pFloatData, static_cast<float>(number));
        break;
    case DSP_DATA_DOUBLE:
        if (m_pDoubleData)
            storeShared(m_pDoubleData, number);
        break;
    case DSP_DATA_UINT:
        // An enumeration index is never negative: "-1" is 0, not 4294967295.
        if (m_pUINTData)
            storeShared(m_pUINTData, truncateToInteger<UINT>(number));
        break;
    default:
        break;
    }
    writeValueText(true);
    calcNormalizedFromVariable();
    calcSliderPosition();
    return true;
}

bool CDSPFilterControl::updateFromVariable()
{
    writeValueText(true);
    calcNormalizedFromVariable();
    calcSliderPosition();
    return true;
}

bool CDSPFilterControl::refresh()
{
    updateFromVariable();
    return true;
}

bool CDSPFilterControl::formatValueText()
{
    writeValueText(false);
    return true;
}

void CDSPFilterControl::writeValueText(bool bUintAsFixed)
{
    switch (m_uDataType) {
    case DSP_DATA_INT:
        if (m_pIntData)
            m_sValueText.Format("%d", *m_pIntData);
        break;
    case DSP_DATA_FLOAT:
        if (m_pFloatData)
            m_sValueText = floatValueText(*m_pFloatData);
        break;
    case DSP_DATA_DOUBLE:
        if (m_pDoubleData)
            m_sValueText = formatFixed(*m_pDoubleData, 3);
        break;
    case DSP_DATA_UINT:
        if (m_pUINTData) {
            if (bUintAsFixed)
                m_sValueText = formatFixed(*m_pUINTData, 3);
            else
                m_sValueText.Format("%u", *m_pUINTData);
        }
        break;
    default:
        break;
    }
}

bool CDSPFilterControl::calcNormalizedFromVariable()
{
    const float lo = m_fLoLimit;
    const float hi = m_fHiLimit;
    float value = 0.0f;
    switch (m_uDataType) {
    case DSP_DATA_INT:
        if (!m_pIntData)
            return true;
        value = static_cast<float>(*m_pIntData);
        break;
    case DSP_DATA_FLOAT:
        if (!m_pFloatData)
            return true;
        value = *m_pFloatData;
        break;
    case DSP_DATA_DOUBLE:
        if (!m_pDoubleData)
            return true;
        value = static_cast<float>(*m_pDoubleData);
        break;
    case DSP_DATA_UINT:
        if (!m_pUINTData)
            return true;
        value = static_cast<float>(*m_pUINTData);
        break;
    default:
        // Nothing bound: the normalised value stays as it is (running the
        // taper over it again would drift it on every refresh).
        return true;
    }

    float normalized = 0.0f;
    if (m_uDataType != DSP_DATA_UINT && m_bExpSlider)
        normalized = valueToLogScale(lo, hi, value);
    else
        normalized = hi != lo ? (value - lo) / (hi - lo) : 0.0f;
    if (m_bLogSlider)
        normalized = (std::pow(10.0f, normalized) - 1.0f) / 9.0f;
    m_fNormalizedValue = normalized;
    return true;
}

int CDSPFilterControl::countEnumeratedItems() const
{
    return countCommaListItems(m_sEnumeratedList);
}

float CDSPFilterControl::normalizedToValue(float fLo, float fHi, float fNormalized)
{
    float c = fNormalized;
    if (m_uDataType == DSP_DATA_UINT) {
        // Equal slices of 0..1, one per enumeration name; 1.0 itself falls
        // through to the high limit.
        const int items = countEnumeratedItems();
        for (int i = 0; i < items; ++i) {
            const float from = static_cast<float>(i) / static_cast<float>(items);
            const float to = static_cast<float>(i + 1) / static_cast<float>(items);
            if (from <= c && c < to)
                return static_cast<float>(i);
        }
    }
    if (m_bLogSlider) {
        const float argument = 9.0f * c + 1.0f;
        c = argument > 0.0f ? std::log10(argument) : 0.0f;
    } else if (m_bExpSlider) {
        return logScaleToValue(fLo, fHi, c);
    }
    const float value = fLo + (fHi - fLo) * c;
    if (m_uDataType == DSP_DATA_INT)
        return static_cast<float>(roundToInteger(value));
    return value;
}

float CDSPFilterControl::getActualValue()
{
    return normalizedToValue(m_fLoLimit, m_fHiLimit, m_fNormalizedValue);
}

int CDSPFilterControl::calcSliderPosition()
{
    // The inverse of setFromSliderPosition: 256 steps with the default range.
    const float scaled = m_fNormalizedValue * static_cast<float>(m_nMaxPos - m_nMinPos);
    m_nSliderPos = truncateToInteger<int>(scaled);
    return m_nSliderPos;
}

int CDSPFilterControl::countType404Variables()
{
    int count = 0;
    for (int i = 0; i < static_cast<int>(m_RadioItemList.GetCount()); ++i) {
        const CDSPFilterVariable* pVariable = m_RadioItemList.getAt(i);
        if (pVariable && pVariable->m_nKind == DSP_VARIABLE_ENUM_ENTRY)
            ++count;
    }
    return count;
}

float CDSPFilterControl::getMeterValue()
{
    if (!m_pMeterValue)
        return 0.0f;
    if (m_uDetectorMode == 3)
        return *m_pMeterValue;
    return m_MeterDetector.detect(*m_pMeterValue);
}
