// Plug-in SDK: CPlugIn.
#include "plugin.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <link.h>
#endif

namespace {

constexpr double kSemitone = 1.059463094359; // twelfth root of two

char* literalText(const char* pText)
{
    return const_cast<char*>(pText);
}

float clampNormalized(float x)
{
    if (!(x >= 0.0f)) // also catches NaN
        return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

int toIntTruncated(float v)
{
    if (!(v > static_cast<float>(INT_MIN)))
        return INT_MIN;
    if (v >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

UINT toUINTTruncated(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= static_cast<float>(UINT_MAX))
        return UINT_MAX;
    return static_cast<UINT>(v);
}

// The audio thread reads and writes the controls' variables without a lock:
// the GUI side stores and loads them whole (an aligned variable atomically,
// relaxed), so that neither side ever sees half of a value.
template <typename T>
bool isAlignedForAtomic(const T* pVariable)
{
#if defined(__cpp_lib_atomic_ref)
    return reinterpret_cast<std::uintptr_t>(pVariable) % std::atomic_ref<T>::required_alignment == 0;
#else
    return reinterpret_cast<std::uintptr_t>(pVariable) % alignof(T) == 0;
#endif
}

template <typename T>
void storeWhole(T* pVariable, T value)
{
    if (!isAlignedForAtomic(pVariable)) {
        *pVariable = value;
        return;
    }
#if defined(__cpp_lib_atomic_ref)
    std::atomic_ref<T>(*pVariable).store(value, std::memory_order_relaxed);
#else
    __atomic_store(pVariable, &value, __ATOMIC_RELAXED);
#endif
}

template <typename T>
T loadWhole(const T* pVariable)
{
    if (!isAlignedForAtomic(pVariable))
        return *pVariable;
#if defined(__cpp_lib_atomic_ref)
    return std::atomic_ref<T>(*const_cast<T*>(pVariable)).load(std::memory_order_relaxed);
#else
    T value;
    __atomic_load(const_cast<T*>(pVariable), &value, __ATOMIC_RELAXED);
    return value;
#endif
}

// Writes a cooked value into a control's variable when the control has one.
template <typename T>
void setIfBound(T* pVariable, T value)
{
    if (pVariable)
        storeWhole(pVariable, value);
}

// Reads a control's variable as a cooked float; false when it has none.
template <typename T>
bool readIfBound(const T* pVariable, float& fCooked)
{
    if (!pVariable)
        return false;
    fCooked = static_cast<float>(loadWhole(pVariable));
    return true;
}

// A joystick axis's MIDI control: continuous controller uController on
// channel 0, not yet under MIDI control.
void setUpJoystickAxis(CUICtrl& ctrl, const char* pName, UINT uController)
{
    ctrl.uControlId = 0;
    std::strcpy(ctrl.cControlName, pName);
    ctrl.bMIDIControl = false;
    ctrl.uMIDIControlCommand = 176;
    ctrl.uMIDIControlName = uController;
    ctrl.uMIDIControlChannel = 0;
}

} // namespace

CPlugIn::CPlugIn()
{
    m_PlugInName = literalText("Name Not Set.");
    m_uAPIVersion = CURRENT_PLUGIN_API;
    m_bUseCustomVSTGUI = false;
    m_nGUIThemeID = -1;
    m_nGUIType = -1;

    std::memset(m_uControlTheme, 0, sizeof m_uControlTheme);
    m_uControlTheme[0] = 0xFFFFFFFF;
    std::memset(m_uPlugInEx, 0, sizeof m_uPlugInEx);
    for (float& f : m_fPlugInEx)
        f = 0.0f;
    for (char*& p : m_TextLabels)
        p = nullptr;
    std::memset(m_uLabelCX, 0, sizeof m_uLabelCX);
    std::memset(m_uLabelCY, 0, sizeof m_uLabelCY);
    m_uReserved3 = 2;
    m_uReserved4 = 2;
    m_uX_TrackPadIndex = 0xFFFFFFFF;
    m_uY_TrackPadIndex = 0xFFFFFFFF;
    m_AssignButton1Name = literalText("B1");
    m_AssignButton2Name = literalText("B2");
    m_AssignButton3Name = literalText("B3");
    m_bLatchingAssignButton1 = false;
    m_bLatchingAssignButton2 = false;
    m_bLatchingAssignButton3 = false;

    m_hParentWnd = nullptr;
    m_pHostMessageProc = nullptr;
    std::memset(m_uReserved2, 0, sizeof m_uReserved2);
    m_nNumChannels = 2;
    m_nSampleRate = 44100;
    m_nBitDepth = 16;

    m_bReserved0 = false;
    m_bOutputOnlyPlugIn = false;
    m_bWantAllMIDIMessages = false;
    m_bWantImpulseResponse = false;
    m_nIRLength = 0;
    m_bWantInterleavedBuffer = false;
    m_bWantChannelBuffers = false;
    m_bEnableMIDIControl = true;
    m_bReserved1 = false;

    for (int i = 0; i < 1024; ++i) {
        m_h_Left[i] = 0.0f;
        m_h_Right[i] = 0.0f;
    }

    // Note n = 6.875 * r^3 * r^n: A at 440 Hz is note 69.
    double dFrequency = 6.875 * kSemitone * kSemitone * kSemitone;
    for (int n = 0; n < 128; ++n) {
        m_fMIDINoteFreqTable[n] = static_cast<float>(dFrequency);
        dFrequency *= kSemitone;
    }

    m_pVectorJSProgram = new float[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS]();

    setUpJoystickAxis(m_JS_XCtrl, "MIDI JS X", 16);
    setUpJoystickAxis(m_JS_YCtrl, "MIDI JS Y", 17);

    for (int i = 0; i < PLUGIN_PRESET_COUNT; ++i) {
        m_PresetJSPrograms[i] = nullptr;
        m_PresetNames[i] = nullptr;
        m_AddlPresetValues[i] = nullptr;
    }
}

CPlugIn::~CPlugIn()
{
    // Every record goes, in one pass: a plug-in may have many of them.
    m_UIControlList.removeAll();

    delete[] m_pVectorJSProgram;
    m_pVectorJSProgram = nullptr;

    // Preset names are static texts and stay alone.
    for (int i = 0; i < PLUGIN_PRESET_COUNT; ++i) {
        delete[] m_PresetJSPrograms[i];
        m_PresetJSPrograms[i] = nullptr;
        delete[] m_AddlPresetValues[i];
        m_AddlPresetValues[i] = nullptr;
    }
}

bool CPlugIn::prepareForPlay() { return true; }

bool CPlugIn::processAudioFrame(float*, float*, UINT, UINT) { return true; }

bool CPlugIn::userInterfaceChange(int) { return true; }

bool CPlugIn::initAfterCreate() { return true; }

bool CPlugIn::handleJoystickChange(float, float, float, float, float, float) { return true; }

bool CPlugIn::processInterleavedBuffer(float*, float*, UINT, UINT, UINT) { return true; }

bool CPlugIn::processChannelBuffers(float**, float**, UINT, UINT) { return true; }

bool CPlugIn::noteOnReceived(UINT, UINT, UINT) { return true; }

bool CPlugIn::noteOffReceived(UINT, UINT, UINT, bool) { return true; }

bool CPlugIn::modWheelReceived(UINT, UINT) { return true; }

bool CPlugIn::pitchBendReceived(UINT, int, float) { return true; }

bool CPlugIn::clockTickReceived() { return true; }

bool CPlugIn::otherMidiMessageReceived(UINT, UINT, UINT, UINT) { return true; }

bool CPlugIn::initUI() { return true; }

void CPlugIn::setUserVariable(int, float) {}

float CPlugIn::getUserVariable(int) { return -1.0f; }

int CPlugIn::getUserVariableCount() { return 0; }

int CPlugIn::handleHostMessage(HOST_MESSAGE_INFO* pHostMessage)
{
    if (!pHostMessage)
        return 0;
    switch (pHostMessage->uMessage) {
    case HOST_MSG_GUI_TIMER:
        return handleGUITimer(pHostMessage);
    case HOST_MSG_OPEN_VELKARI_GUI:
        return openVelkariGUI(pHostMessage);
    case HOST_MSG_CLOSE_VELKARI_GUI:
        return closeVelkariGUI(pHostMessage);
    case HOST_MSG_PRESET_APPLIED:
        return presetApplied(pHostMessage);
    default:
        return 0;
    }
}

void CPlugIn::reservedHook() {}

bool CPlugIn::setSidechainInfo(SIDECHAIN_INFO*) { return true; }

int CPlugIn::handleGUITimer(HOST_MESSAGE_INFO*) { return 0; }

int CPlugIn::openVelkariGUI(HOST_MESSAGE_INFO*) { return 0; }

int CPlugIn::closeVelkariGUI(HOST_MESSAGE_INFO*) { return 0; }

int CPlugIn::presetApplied(HOST_MESSAGE_INFO*) { return 0; }

CUICtrl* CPlugIn::findControlByID(UINT uId) const
{
    for (int i = 0;; ++i) {
        CUICtrl* pCtrl = m_UIControlList.getAt(i);
        if (!pCtrl)
            return nullptr;
        if (pCtrl->uControlId == uId)
            return pCtrl;
    }
}

void CPlugIn::setNormalizedValue(int nIndex, float fNormalizedValue)
{
    CUICtrl* pCtrl = m_UIControlList.getAt(nIndex);
    if (!pCtrl)
        return;

    const float fCooked = cookedFromNormalized(pCtrl->fUserDisplayDataLoLimit, pCtrl->fUserDisplayDataHiLimit,
                                               clampNormalized(fNormalizedValue));
    switch (pCtrl->uUserDataType) {
    case intData:
        setIfBound(pCtrl->m_pUserCookedIntData, toIntTruncated(fCooked));
        break;
    case floatData:
        setIfBound(pCtrl->m_pUserCookedFloatData, fCooked);
        break;
    case doubleData:
        setIfBound(pCtrl->m_pUserCookedDoubleData, static_cast<double>(fCooked));
        break;
    case UINTData:
        setIfBound(pCtrl->m_pUserCookedUINTData, toUINTTruncated(fCooked));
        break;
    default:
        break;
    }
    userInterfaceChange(static_cast<int>(pCtrl->uControlId));
}

float CPlugIn::getNormalizedValue(int nIndex)
{
    CUICtrl* pCtrl = m_UIControlList.getAt(nIndex);
    if (!pCtrl)
        return 0.0f;

    float fCooked = 0.0f;
    bool bBound = false;
    switch (pCtrl->uUserDataType) {
    case intData:
        bBound = readIfBound(pCtrl->m_pUserCookedIntData, fCooked);
        break;
    case floatData:
        bBound = readIfBound(pCtrl->m_pUserCookedFloatData, fCooked);
        break;
    case doubleData:
        bBound = readIfBound(pCtrl->m_pUserCookedDoubleData, fCooked);
        break;
    case UINTData:
        bBound = readIfBound(pCtrl->m_pUserCookedUINTData, fCooked);
        break;
    default:
        break;
    }
    if (!bBound)
        return 0.0f;
    return clampNormalized(
        normalizedFromCooked(pCtrl->fUserDisplayDataLoLimit, pCtrl->fUserDisplayDataHiLimit, fCooked));
}

LRESULT CPlugIn::toHost(UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    if (!m_hParentWnd || !m_pHostMessageProc)
        return 0;
    return m_pHostMessageProc(m_hParentWnd, uMsg, wParam, lParam, uFlags);
}

void CPlugIn::sendUpdateGUI()
{
    toHost(PLUGIN_MSG_UPDATE_GUI, 0, 0, HOST_PROC_SEND);
    // The display timer of the UI thread reads this word: it is stored whole.
#if defined(__cpp_lib_atomic_ref)
    std::atomic_ref<UINT>(m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING]).store(1, std::memory_order_release);
#else
    __atomic_store_n(&m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u, __ATOMIC_RELEASE);
#endif
}

void CPlugIn::sendStatusWndText(const char* pText)
{
    if (!m_hParentWnd)
        return;
    char cBuffer[1024];
    if (pText) {
        const size_t uLength = strnlen(pText, sizeof cBuffer - 1);
        std::memcpy(cBuffer, pText, uLength);
        cBuffer[uLength] = '\0';
    } else {
        cBuffer[0] = '\0';
    }
    toHost(PLUGIN_MSG_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(cBuffer), HOST_PROC_SEND | HOST_PROC_TEXT);
}

void CPlugIn::sendSliderCtrlUpdate(UINT uControlId)
{
    toHost(PLUGIN_MSG_SLIDER_UPDATE, 0, static_cast<LPARAM>(uControlId), HOST_PROC_POST);
}

void CPlugIn::sendAssignableButtonClick(UINT uControlId)
{
    toHost(PLUGIN_MSG_ASSIGNABLE_BUTTON, 0, static_cast<LPARAM>(uControlId), HOST_PROC_POST);
}

#if defined(__linux__)
namespace {

struct ModuleSearch {
    const char* pWantedName; // "<plug-in name>.so"
    size_t uWantedLength;
    const char* pFoundPath;
};

int findModuleByName(struct dl_phdr_info* pInfo, size_t, void* pData)
{
    auto* pSearch = static_cast<ModuleSearch*>(pData);
    const char* pPath = pInfo->dlpi_name;
    if (!pPath || !*pPath)
        return 0;
    const char* pBase = std::strrchr(pPath, '/');
    pBase = pBase ? pBase + 1 : pPath;
    if (std::strlen(pBase) == pSearch->uWantedLength && std::strcmp(pBase, pSearch->pWantedName) == 0) {
        pSearch->pFoundPath = pPath;
        return 1;
    }
    return 0;
}

} // namespace
#endif

char* CPlugIn::getMyDLLDirectory()
{
#if defined(__linux__)
    if (!m_PlugInName || !*m_PlugInName)
        return nullptr;
    const size_t uNameLength = std::strlen(m_PlugInName);
    if (uNameLength > 4096)
        return nullptr;
    char* pWanted = new char[uNameLength + 4];
    std::memcpy(pWanted, m_PlugInName, uNameLength);
    std::memcpy(pWanted + uNameLength, ".so", 4);

    ModuleSearch search{pWanted, uNameLength + 3, nullptr};
    dl_iterate_phdr(findModuleByName, &search);

    char* pFolder = nullptr;
    if (search.pFoundPath) {
        const char* pPath = search.pFoundPath;
        const size_t uPathLength = std::strlen(pPath);
        // Drop "/<name>.so" from the end.
        const size_t uFolderLength = uPathLength > uNameLength + 4 ? uPathLength - (uNameLength + 4) : 0;
        if (uFolderLength > 0) {
            pFolder = new char[uFolderLength + 1 > MAX_PATH ? uFolderLength + 1 : MAX_PATH];
            std::memcpy(pFolder, pPath, uFolderLength);
            pFolder[uFolderLength] = '\0';
        }
    }
    delete[] pWanted;
    return pFolder;
#else
    return nullptr;
#endif
}

CPlugInEx::~CPlugInEx() = default;
