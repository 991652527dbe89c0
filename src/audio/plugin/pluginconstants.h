// Plug-in SDK: constants, the control record CUICtrl, the control list
// CUIControlList and the kit of small signal-processing objects that plug-ins
// (and the workbench itself) use. Plain C++: no toolkit, no host headers.
#pragma once

#include "plugin_types.h"

// ---------------------------------------------------------------------------
// Constants

// Control kinds (CUICtrl::uControlType).
#define FILTER_CONTROL_CONTINUOUSLY_VARIABLE 100
#define FILTER_CONTROL_DIRECT_DATA_ENTRY 101
#define FILTER_CONTROL_RADIO_SWITCH_VARIABLE 102
#define FILTER_CONTROL_LED_METER 103
#define FILTER_CONTROL_COMBO_VARIABLE 104
#define FILTER_CONTROL_USER_VARIABLE 105
#define FILTER_CONTROL_USER_VSTGUI_VARIABLE 106

// Types of the variable a control is bound to (CUICtrl::uUserDataType).
enum { intData = 0, floatData = 1, doubleData = 2, UINTData = 3, nonData = 4 };

// Meter envelope detector modes.
#define DETECT_MODE_PEAK 0
#define DETECT_MODE_MS 1
#define DETECT_MODE_RMS 2

// Time constants of the envelope detectors: the envelope reaches 99 % of a
// step within the given time (digital) or 63.3 % (analog).
#define ENVELOPE_DIGITAL_TC -4.6051702f // ln(0.01)
#define ENVELOPE_ANALOG_TC -1.0023935f  // ln(0.367)

// Smallest normal float; magnitudes below it are flushed to zero.
#define FLT_MIN_PLUS 1.175494351e-38f
#define FLT_MIN_MINUS -1.175494351e-38f

// Control record text buffers.
#define UI_CTRL_TEXT_SIZE 1024

// Vector joystick programs: 16 steps of 7 values, stored value by value.
#define MAX_JS_PROGRAM_STEPS 16
#define MAX_JS_PROGRAM_STEP_VARS 7
#define JS_PROG_INDEX(step, var) ((var) * MAX_JS_PROGRAM_STEPS + (step))

// Built-in presets a plug-in can carry.
#define PLUGIN_PRESET_COUNT 16

// Assignable button control ids.
#define ASSIGNABLE_BUTTON_1 50
#define ASSIGNABLE_BUTTON_2 51
#define ASSIGNABLE_BUTTON_3 52

// Linear mapping between a control's limits and 0..1.
inline float cookedFromNormalized(float fLo, float fHi, float fNormalized)
{
    return fLo + (fHi - fLo) * fNormalized;
}

// (v - lo) / (hi - lo); a control whose limits coincide has no range and
// reads 0 instead of dividing by zero.
inline float normalizedFromCooked(float fLo, float fHi, float fCooked)
{
    const float fRange = fHi - fLo;
    if (fRange == 0.0f)
        return 0.0f;
    return (fCooked - fLo) / fRange;
}

// ---------------------------------------------------------------------------
// CUICtrl: the description of one plug-in control.
//
// The record has no virtual operations. Its five texts point at buffers of
// its own by default; plug-in code may point a text at a string literal, and a
// copy always takes the text into the copy's own buffers (at most 1023
// characters). Pointers to bound variables are copied as they are.
class CUICtrl {
public:
    CUICtrl();
    CUICtrl(const CUICtrl& other);
    CUICtrl& operator=(const CUICtrl& other);
    ~CUICtrl() = default;

    UINT uControlType;
    UINT uControlId;
    UINT uDetectorMode;
    float fUserDisplayDataLoLimit;
    float fUserDisplayDataHiLimit;
    UINT uUserDataType;
    float fInitUserIntValue;
    float fInitUserFloatValue;
    float fInitUserDoubleValue;
    float fInitUserUINTValue;
    float fReserved[4];

    int* m_pUserCookedIntData;
    float* m_pUserCookedFloatData;
    double* m_pUserCookedDoubleData;
    UINT* m_pUserCookedUINTData;
    float* m_pCurrentMeterValue;

    char* cControlName;
    char* cControlUnits;
    char* cVariableName;
    char* cEnumeratedList;
    char* cMeterVariableName;

    char m_cControlNameText[UI_CTRL_TEXT_SIZE];
    char m_cControlUnitsText[UI_CTRL_TEXT_SIZE];
    char m_cVariableNameText[UI_CTRL_TEXT_SIZE];
    char m_cMeterVariableNameText[UI_CTRL_TEXT_SIZE];
    char m_cEnumeratedListText[UI_CTRL_TEXT_SIZE];

    bool bOwnerControl;
    bool bUseMeter;
    bool bUpsideDownMeter;
    bool bLogMeter;
    bool bLogSlider;
    bool bExpSlider;
    UINT uMeterColorScheme;
    float fMeterAttack_ms;
    float fMeterRelease_ms;
    bool bMIDIControl;
    UINT uMIDIControlCommand;
    UINT uMIDIControlName;
    UINT uMIDIControlChannel;
    int nGUIRow;
    int nGUIColumn;
    UINT uControlTheme[32];
    double dPresetData[PLUGIN_PRESET_COUNT];
    UINT uFluxCapControl[64];
    float fFluxCapData[64];
    int nReserved;

private:
    void pointTextsAtOwnBuffers();
};

// ---------------------------------------------------------------------------
// CUIControlList: singly linked list of CUICtrl copies that owns its nodes.
// Positions are zero-based; every operation walks from the head.
class CUIControlList {
public:
    CUIControlList() = default;
    CUIControlList(const CUIControlList& other);
    CUIControlList& operator=(const CUIControlList& other);
    ~CUIControlList();

    void append(CUICtrl ctrl);
    void prepend(CUICtrl ctrl);
    // Inserts after the record at position n; nothing when there is none.
    void insertAt(int n, CUICtrl ctrl);
    // Overwrites the first record with the same uControlId; nothing when none.
    void updateByID(CUICtrl ctrl);
    // Deletes the first record with the same uControlId; nothing when none.
    void removeByID(CUICtrl ctrl);
    // -- Removal of one given record (the template GUI's menu records) --
    // Deletes the record pCtrl points at; false when it is not in the list.
    bool remove(const CUICtrl* pCtrl);
    int count() const;
    // The record at position n, NULL when there is none.
    CUICtrl* getAt(int n) const;
    // Records of kind 100 (slider) or 102 (radio switch).
    int countSliderAndRadioControls() const;

    // The records in order, one step each, for walks over long lists:
    //     for (CUICtrl* p = list.first(); p; p = list.next(p)) ...
    CUICtrl* first() const;
    // The record after pCtrl, which must be a record of this list; NULL
    // after the last one.
    CUICtrl* next(const CUICtrl* pCtrl) const;

    // Deletes every record.
    void removeAll();

private:
    struct Node {
        CUICtrl ctrl;
        Node* pNext = nullptr;
    };
    Node* m_pHead = nullptr;
};

// ---------------------------------------------------------------------------
// Kit objects

// Biquad section in direct form I.
class CBiQuad {
public:
    CBiQuad();
    virtual ~CBiQuad() = default;

    // y = a0 x + a1 x(n-1) + a2 x(n-2) - b1 y(n-1) - b2 y(n-2), denormals flushed.
    float doBiQuad(float x);
    void clearState();

    float m_fXz_1, m_fXz_2;
    float m_fYz_1, m_fYz_2;
    float m_fa0, m_fa1, m_fa2;
    float m_fb1, m_fb2;
};

// The envelope detector behind every level meter.
class CMeterEnvelopeDetector {
public:
    CMeterEnvelopeDetector() = default;

    void init(float fSampleRate, float fAttack_ms, float fRelease_ms, bool bAnalogTC, UINT uDetectMode,
              bool bLogOutput);
    void setAttackTime(float fAttack_ms);
    void setReleaseTime(float fRelease_ms);
    void setTCModeAnalog(bool bAnalogTC);
    void setSampleRate(float fSampleRate) { m_fSampleRate = fSampleRate; }
    // Two-pole resonator pre-filter at fc with bandwidth fc / Q.
    void setPreFilter(float fc, float fQ);
    void reset();
    // Feeds one sample and returns the meter value (0..1).
    float detect(float x);
    // Feeds nCount samples, nStride apart, and returns the meter value after
    // the last: what detect returns for it. The envelope advances sample by
    // sample as with detect; the logarithm is taken once, for the last value.
    // With no samples, the value of the envelope as it stands.
    float detectBlock(const float* pSamples, int nCount, int nStride = 1);
    // detectBlock for nDetectors detectors at once over nCount samples each,
    // detector i reading ppSamples[i] every pStrides[i] samples, its value
    // going to pValues[i]. One pass serves up to four meters: cheaper than
    // one detectBlock after another.
    static void detectBlocks(CMeterEnvelopeDetector* const* ppDetectors, const float* const* ppSamples,
                             const int* pStrides, float* pValues, int nDetectors, int nCount);
    // The meter value of the envelope as it stands: what the last detect returned.
    float getMeterValue() const;

    float getAttackCoefficient() const { return m_fAttackCoeff; }
    float getReleaseCoefficient() const { return m_fReleaseCoeff; }
    float getEnvelope() const { return m_fEnvelope; }
    CBiQuad& preFilter() { return m_PreFilter; }

    CBiQuad m_PreFilter;
    bool m_bUsePreFilter = false;

private:
    int m_nSample = 0;
    float m_fAttackCoeff = 0.0f;
    float m_fReleaseCoeff = 0.0f;
    float m_fAttackTime_ms = 0.0f;
    float m_fReleaseTime_ms = 0.0f;
    float m_fSampleRate = 44100.0f;
    float m_fEnvelope = 0.0f;
    int m_nDetectMode = 0;
    bool m_bAnalogTC = false;
    bool m_bLogDetector = false;
};

// A plain envelope detector: no pre-filter, dB output when logarithmic.
class CEnvelopeDetector {
public:
    CEnvelopeDetector() = default;

    void init(float fSampleRate, float fAttack_ms, float fRelease_ms, bool bAnalogTC, UINT uDetectMode,
              bool bLogOutput);
    void setAttackTime(float fAttack_ms);
    void setReleaseTime(float fRelease_ms);
    void setTCModeAnalog(bool bAnalogTC);
    void setSampleRate(float fSampleRate) { m_fSampleRate = fSampleRate; }
    void reset() { m_fEnvelope = 0.0f; }
    // Linear value, or dB (-96 for silence) with log output.
    float detect(float x);

    float getAttackCoefficient() const { return m_fAttackCoeff; }
    float getReleaseCoefficient() const { return m_fReleaseCoeff; }

private:
    float m_fAttackCoeff = 0.0f;
    float m_fReleaseCoeff = 0.0f;
    float m_fAttackTime_ms = 0.0f;
    float m_fReleaseTime_ms = 0.0f;
    float m_fSampleRate = 44100.0f;
    float m_fEnvelope = 0.0f;
    int m_nDetectMode = 0;
    bool m_bAnalogTC = false;
    bool m_bLogDetector = false;
};

// Wave-table low-frequency oscillator with a quadrature output.
class CWaveTable {
public:
    enum { sine = 0, saw = 1, tri = 2, square = 3 };
    static constexpr int TABLE_SIZE = 1024;

    CWaveTable();

    void setSampleRate(float fSampleRate);
    void setFrequency(float fFrequency_Hz);
    void reset();
    // Writes the next normal and quadrature values.
    void doOscillate(float* pNormal, float* pQuadrature);

    UINT m_uWaveform = sine;
    bool m_bBandLimited = false;
    bool m_bUnipolar = false;
    bool m_bInvert = false;

    float m_SineTable[TABLE_SIZE];
    float m_SawTable[TABLE_SIZE];
    float m_TriangleTable[TABLE_SIZE];
    float m_SquareTable[TABLE_SIZE];
    float m_SawTableBL[TABLE_SIZE];
    float m_TriangleTableBL[TABLE_SIZE];
    float m_SquareTableBL[TABLE_SIZE];

private:
    void cookFrequency();
    const float* currentTable() const;
    float readTable(const float* pTable, float fIndex) const;

    float m_fReadIndex = 0.0f;
    float m_fQuadReadIndex = TABLE_SIZE / 4.0f;
    float m_fIncrement = 0.0f;
    float m_fFrequency_Hz = 440.0f;
    float m_fSampleRate = 44100.0f;
};

// Plays a vector joystick program (MAX_JS_PROGRAM_STEPS x MAX_JS_PROGRAM_STEP_VARS).
class CJoystickProgramStepper {
public:
    enum { oneShot = 0, loop = 1, sustain = 2, backAndForth = 3 };
    static constexpr int VALUE_COUNT = 6;

    CJoystickProgramStepper();

    void setProgram(const float* pProgram) { m_pProgram = pProgram; }
    void setSampleRate(float fSampleRate) { m_fSampleRate = fSampleRate; }
    void setMode(UINT uMode) { m_uMode = uMode; }
    // Starts the program from step 0; nothing starts when no step 1..15 has a time.
    void start();
    void stop() { m_bRunning = false; }
    void reset();
    // Advances one sample while running.
    void tick();

    bool isRunning() const { return m_bRunning; }
    // Current values: mix A, B, C, D, then the two further step values.
    const float* currentValues() const { return m_fCurrent; }

private:
    float stepValue(int nStep, int nValue) const;
    void loadStep(int nNewTarget, bool bForwardTime);

    UINT m_uSampleCounter = 0;
    UINT m_uMode = oneShot;
    bool m_bRunning = false;
    bool m_bForward = true;
    float m_fStepTime_ms = 0.0f;
    float m_fSampleRate = 44100.0f;
    UINT m_uStepSamples = 0;
    int m_nTargetIndex = 0;
    int m_nLastIndex = 0;
    float m_fStart[VALUE_COUNT] = {};
    float m_fTarget[VALUE_COUNT] = {};
    float m_fCurrent[VALUE_COUNT] = {};
    const float* m_pProgram = nullptr;
};

// Reads a PCM or IEEE-float WAV file into interleaved floats in the +-1.0
// scale (floating-point data as it is, except that NaN reads as 0 and an
// infinite value as full scale).
// A file it cannot read, or one with a layout it does not support, is
// refused with false; sizes are checked against the file, so a corrupt header
// never leads to a read past the end or to an allocation larger than the file.
class CWaveFileReader {
public:
    explicit CWaveFileReader(const char* pPath = nullptr);
    ~CWaveFileReader();
    CWaveFileReader(const CWaveFileReader&) = delete;
    CWaveFileReader& operator=(const CWaveFileReader&) = delete;

    bool readWaveFile(const char* pPath);
    // The SDK has no file dialog of its own: always false.
    bool chooseFile(HWND hOwner);

    UINT m_uNumChannels = 0;
    UINT m_uSampleRate = 0;
    UINT m_uSampleCount = 0; // interleaved samples, all channels
    UINT m_uNumSampleLoops = 0;
    UINT m_uLoopStartIndex = 0; // interleaved samples
    UINT m_uLoopEndIndex = 0;
    UINT m_uLoopType = 0;
    UINT m_uMIDIUnityNote = 0;
    UINT m_uMIDIPitchFraction = 0;
    UINT m_uSMPTEFormat = 0;
    UINT m_uSMPTEOffset = 0;
    bool m_bWaveLoaded = false;
    float* m_pWaveBuffer = nullptr;

private:
    void clearLoopFields();
};
