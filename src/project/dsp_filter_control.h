// CDSPFilterControl: one parameter of a processing module. It binds a
// variable (an int, float, double or UINT in the module or in the loaded
// plug-in) to a rack control and converts between the four forms of the same
// setting: the variable's value, a normalised value 0..1, a slider position
// 0..256 and the value text shown to the user. It also carries the meter
// settings of the parameter and two owned lists of named variables.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/types.h"
#include "project/control_taper.h"  // the octave taper
#include "project/dsp_filter_variable.h"
#include "project/typed_ptr_list.h"

#include "audio/plugin/pluginconstants.h"  // CMeterEnvelopeDetector

class CArchive;
class CDSPFilter;

// Kinds of CDSPFilterControl::m_uControlType (the codes of CUICtrl::uControlType).
enum : UINT {
    DSP_CONTROL_SLIDER = 100,        // continuously variable
    DSP_CONTROL_DIRECT_ENTRY = 101,  // direct data entry (coefficient display)
    DSP_CONTROL_RADIO_SWITCH = 102,
    DSP_CONTROL_LED_METER = 103,
    DSP_CONTROL_COMBO = 104,
    DSP_CONTROL_USER_VARIABLE_A = 105,
    DSP_CONTROL_USER_VARIABLE_B = 106
};

// Types of the bound variable, CDSPFilterControl::m_uDataType.
enum : UINT {
    DSP_DATA_INT = 0,
    DSP_DATA_FLOAT = 1,
    DSP_DATA_DOUBLE = 2,
    DSP_DATA_UINT = 3,  // an enumeration
    DSP_DATA_NONE = 4   // any value above 3 binds nothing
};

class CDSPFilterControl : public CObject {
    DECLARE_SERIAL(CDSPFilterControl)
public:
    CDSPFilterControl();
    ~CDSPFilterControl() override;

    // Schema 1: the variable list, slider range, normalised value, slider
    // position, upside-down meter flag and shown-in-rack flag.
    void Serialize(CArchive& ar) override;

    // --- The rack side ---------------------------------------------------
    // Clamps the position to [m_nMinPos, m_nMaxPos], stores it and passes it
    // to the owning module's setControlValue.
    bool setSliderPosition(int nPosition);
    // As setSliderPosition without the clamp (radio banks pass an enumeration value).
    bool setPositionUnclamped(int nPosition);
    // Keeps the text as this control's value text and passes it, limited to
    // [m_fLoLimit, m_fHiLimit], to the owning module's setControlText.
    bool setValueTextAndNotify(const CString& sText);

    // --- The module side -------------------------------------------------
    // A slider move: normalised value, variable and value text from the position.
    bool setFromSliderPosition(int nPosition);
    // An edited value: variable from the text, then text, normalised value and position.
    bool setValueFromText(const CString& sText);
    // A change the plug-in made itself: text, normalised value and position from the variable.
    bool updateFromVariable();
    bool refresh();

    // m_sValueText from the bound variable (UINT values as "%u").
    bool formatValueText();
    // m_fNormalizedValue from the bound variable, through the slider taper.
    bool calcNormalizedFromVariable();
    // The value that a normalised value stands for between lo and hi.
    float normalizedToValue(float fLo, float fHi, float fNormalized);
    float getActualValue();
    // m_nSliderPos := integer part of m_fNormalizedValue * 256.
    int calcSliderPosition();

    // --- Accessors -------------------------------------------------------
    int getVariableCount() const { return static_cast<int>(m_VariableList.GetCount()); }
    CDSPFilterVariable* getVariable(int nIndex) { return m_VariableList.getAt(nIndex); }
    int getRadioItemCount() const { return static_cast<int>(m_RadioItemList.GetCount()); }
    CDSPFilterVariable* getRadioItem(int nIndex) { return m_RadioItemList.getAt(nIndex); }
    int countType404Variables();
    bool isShownInRack() const { return m_bShowInRack; }
    // 0 without a meter variable; detector mode 3: the variable itself; else
    // the detector's output for it.
    float getMeterValue();

    // Number of comma-separated names in m_sEnumeratedList (0 when empty).
    int countEnumeratedItems() const;

    CDSPFilter* m_pFilter = nullptr;  // owning module, not owned
    UINT m_uControlType = DSP_CONTROL_SLIDER;
    UINT m_uControlId = 0;
    CMeterEnvelopeDetector m_MeterDetector;
    UINT m_uDetectorMode = 3;
    UINT m_uMeterColorScheme = 0;
    float m_fMeterAttack_ms = 10.0f;
    float m_fMeterRelease_ms = 500.0f;
    CString m_sControlName;
    CString m_sControlUnits;
    CString m_sValueText;
    int m_nMinPos = 0;
    int m_nMaxPos = 256;
    int m_nSliderPos = 100;
    float m_fNormalizedValue = 1.0f;
    float* m_pMeterValue = nullptr;  // not owned
    bool m_bUpsideDownMeter = false;
    bool m_bUseMeter = false;
    bool m_bLogMeter = false;
    bool m_bLogSlider = false;
    bool m_bExpSlider = false;
    bool m_bOwnerControl = false;
    bool m_bShowInRack = true;
    cqzTypedPtrList<CObList, CDSPFilterVariable*> m_VariableList;   // owned
    cqzTypedPtrList<CObList, CDSPFilterVariable*> m_RadioItemList;  // owned
    float m_fLoLimit = 0.0f;
    float m_fHiLimit = 1.0f;
    UINT m_uDataType = DSP_DATA_NONE;
    int* m_pIntData = nullptr;        // not owned
    float* m_pFloatData = nullptr;    // not owned
    double* m_pDoubleData = nullptr;  // not owned
    UINT* m_pUINTData = nullptr;      // not owned
    CString m_sEnumeratedList;

private:
    // The text, limited to the control's value limits ("%f" of the exceeded limit).
    CString limitText(const CString& sText) const;
    // The bound variable's value text; UINT values as "%u", or with three
    // decimals when bUintAsFixed is set.
    void writeValueText(bool bUintAsFixed);
};
