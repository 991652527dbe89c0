// Builders of the control descriptions that the built-in modules show on the
// rack: sliders, the output-volume slider, the coefficient list and radio banks.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <initializer_list>

class CDSPFilter;
class CDSPFilterControl;

// One choice of a radio bank: its caption and the code it stands for.
struct SRadioChoice {
    const char* pszCaption;
    int nValue;
};

// One entry of a coefficient list: its name, the coefficient, and whether the
// entry carries its flag byte.
struct SCoefficientEntry {
    const char* pszName;
    float* pValue;
    bool bFlag;
};

namespace module_controls {

constexpr UINT kSlider = 100;
constexpr UINT kCoefficientList = 101;
constexpr UINT kRadioBank = 102;

// A slider of kind 100, range 0..256, at position int(256 * normalized).
CDSPFilterControl* makeSlider(CDSPFilter* pOwner, int nId, const CString& sName, const CString& sUnits,
                              float fLoLimit, float fHiLimit, float fNormalized, const CString& sValueText);

// The output-volume slider: units "dB", limits -96..0, normalized value = the
// linear factor, value text in dB ("-96.0" for 0).
CDSPFilterControl* makeVolumeSlider(CDSPFilter* pOwner, int nId, const CString& sName, float fVolume);

// A coefficient list (kind 101) of entries of type 400.
CDSPFilterControl* makeCoefficientList(CDSPFilter* pOwner, int nId, std::initializer_list<SCoefficientEntry> entries);

// A radio bank (kind 102): one entry of type 404 per choice, then the entry of
// type 403 named sVariableName that points at the module's choice variable.
CDSPFilterControl* makeRadioBank(CDSPFilter* pOwner, int nId, std::initializer_list<SRadioChoice> choices,
                                 const CString& sVariableName, UINT* pChoice);

// Stores normalized value, slider position int((max - min) * normalized) and
// value text in a slider.
void setSliderState(CDSPFilterControl* pControl, float fNormalized, const CString& sValueText);

// The normalized value a moved slider stands for: position / (max - min),
// stored in the control.
float takeSliderPosition(CDSPFilterControl* pControl, int nPosition);

}  // namespace module_controls
