#include "prototype/rack/slot_preview.h"
#include "platform/number_text.h"

#include "audio/plugin/pluginconstants.h"
#include "project/units_field.h"

#include <algorithm>
#include <cmath>

namespace velkari::rack {

bool initialValueOf(const CUICtrl& ctrl, float* pValue)
{
    float value = 0.0f;
    switch (ctrl.uUserDataType) {
    case intData:
        value = ctrl.fInitUserIntValue;
        break;
    case floatData:
        value = ctrl.fInitUserFloatValue;
        break;
    case doubleData:
        value = ctrl.fInitUserDoubleValue;
        break;
    case UINTData:
        value = ctrl.fInitUserUINTValue;
        break;
    default:
        return false;
    }
    if (pValue)
        *pValue = value;
    return true;
}

float previewFraction(float v, float lo, float hi)
{
    const float range = hi - lo;
    if (!(range != 0.0f) || !std::isfinite(range) || !std::isfinite(v))
        return 0.0f;
    return std::clamp((v - lo) / range, 0.0f, 1.0f);
}

int previewSliderPosition(float fraction)
{
    return static_cast<int>((1.0f - std::clamp(fraction, 0.0f, 1.0f)) * 256.0f);
}

int previewPositionOf(const CUICtrl& ctrl)
{
    float value = 0.0f;
    if (!initialValueOf(ctrl, &value))
        return previewSliderPosition(0.0f);
    return previewSliderPosition(previewFraction(value, ctrl.fUserDisplayDataLoLimit, ctrl.fUserDisplayDataHiLimit));
}

CString initialValueText(const CUICtrl& ctrl)
{
    float value = 0.0f;
    if (!initialValueOf(ctrl, &value))
        return CString();
    CString text;
    switch (ctrl.uUserDataType) {
    case intData:
        text.Format("%d", static_cast<int>(value));
        break;
    case UINTData:
        text.Format("%u", value > 0.0f ? static_cast<UINT>(value) : 0u);
        break;
    default:
        text = formatFixed(static_cast<double>(value), 2);
        break;
    }
    return text;
}

CString previewSlotText(const CUICtrl& ctrl)
{
    CString text = initialValueText(ctrl);
    const CString units = getUnitsPart(ctrl.cControlUnits);
    if (!units.IsEmpty())
        text = text.IsEmpty() ? units : text + " " + units;
    return text;
}

}  // namespace velkari::rack
