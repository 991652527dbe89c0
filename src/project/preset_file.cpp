#include "project/preset_file.h"

#include "audio/host/plugin_limits.h"
#include "platform/file.h"
#include "platform/file_atomic.h"
#include "platform/prompt.h"
#include "project/preset_text.h"
#include "project/shared_value.h"

#include <cstdint>

namespace {

constexpr int kProgramSteps = MAX_JS_PROGRAM_STEPS;
constexpr int kStepValues = MAX_JS_PROGRAM_STEP_VARS;
constexpr int kValuePrecision = 6;

void showError(const CString& text)
{
    MessageBox(nullptr, text, "Error", MB_OK);
}

const char* plugInName(const CPlugIn* pPlugIn)
{
    return pPlugIn->m_PlugInName ? pPlugIn->m_PlugInName : "";
}

// Runs a routine's calls into the plug-in through the caller's guard, or,
// without one, through a guard of its own whose fault is shown here.
template <class Routine>
auto withPlugInCalls(CPlugIn* pPlugIn, IPlugInCalls* pCalls, Routine&& routine)
{
    if (pCalls)
        return routine(*pCalls);
    CLonePlugInCalls calls(plugInName(pPlugIn));
    auto result = routine(calls);
    if (calls.fault().isSet())
        showError(CString("The Plug-In \"") + plugInName(pPlugIn) + "\" was stopped: " + calls.fault().describe());
    return result;
}

// The plug-in's user-variable count, when it answers one within the limit
// (a count beyond it is refused with a message).
std::optional<int> userVariableCount(CPlugIn* pPlugIn, IPlugInCalls& calls)
{
    int nCount = 0;
    if (!calls.call("getUserVariableCount", [&] { nCount = pPlugIn->getUserVariableCount(); }))
        return std::nullopt;
    if (!isAcceptableUserVariableCount(nCount)) {
        showError(getUserVariableCountText(plugInName(pPlugIn), nCount));
        return std::nullopt;
    }
    return nCount;
}

// The lines of a text, one after the other.
class LineReader {
public:
    explicit LineReader(const std::string& text) : m_text(text) {}
    std::optional<CString> next() { return cutLineAt(m_text, m_nPosition); }
    // Skips n lines; false when the text ends first.
    bool skip(long n)
    {
        for (long i = 0; i < n; ++i)
            if (!next())
                return false;
        return true;
    }

private:
    const std::string& m_text;
    size_t m_nPosition = 0;
};

// The whole file as bytes; false when it cannot be opened (bOpened false)
// or read.
bool readWholeFile(const CString& path, std::string& bytes, bool& bOpened)
{
    return ReadFileContents(path, &bytes, &bOpened) != FALSE;
}

// The text of a file for the single-item readers: nothing when it cannot be read.
std::optional<std::string> quietPresetText(const CString& path)
{
    std::string bytes;
    bool bOpened = false;
    if (!readWholeFile(path, bytes, bOpened))
        return std::nullopt;
    return presetTextOfBytes(std::move(bytes));
}

// The program entry of step s and value v, for steps within the table.
void storeProgramValue(float* pProgram, long nStep, int nValue, double dValue)
{
    if (!pProgram || nStep < 0 || nStep >= kProgramSteps)
        return;
    storeShared(&pProgram[JS_PROG_INDEX(nStep, nValue)], static_cast<float>(dValue));
}

// Reads R and R x 7 program values into pProgram (steps beyond the table
// are read past). False when the text ends first.
bool readProgram(LineReader& lines, float* pProgram)
{
    const std::optional<CString> steps = lines.next();
    if (!steps)
        return false;
    const long nSteps = textToLong(*steps);
    for (long s = 0; s < nSteps; ++s) {
        for (int v = 0; v < kStepValues; ++v) {
            const std::optional<CString> line = lines.next();
            if (!line)
                return false;
            storeProgramValue(pProgram, s, v, textToDouble(*line));
        }
    }
    return true;
}

CUICtrl* findInList(const CUIControlList& list, int nId)
{
    for (int i = 0;; ++i) {
        CUICtrl* pCtrl = list.getAt(i);
        if (!pCtrl || pCtrl->uControlId == static_cast<UINT>(nId))
            return pCtrl;
    }
}

}  // namespace

// --- Names -------------------------------------------------------------------------------------

CString presetName(const CString& typed)
{
    CString name = typed;
    name.Replace('\n', ' ');
    name.Replace('\r', ' ');
    return name.Trim();
}

// --- Bound variables --------------------------------------------------------------------------

void storeControlValue(const CUICtrl& ctrl, double dValue)
{
    switch (ctrl.uUserDataType) {
    case intData: storeShared(ctrl.m_pUserCookedIntData, truncateToInteger<int>(dValue)); break;
    case floatData: storeShared(ctrl.m_pUserCookedFloatData, static_cast<float>(dValue)); break;
    case doubleData: storeShared(ctrl.m_pUserCookedDoubleData, dValue); break;
    case UINTData:
        storeShared(ctrl.m_pUserCookedUINTData, static_cast<UINT>(truncateToInteger<std::int64_t>(dValue)));
        break;
    default: break;
    }
}

CString controlValueText(const CUICtrl& ctrl, const char* pNoValue)
{
    switch (ctrl.uUserDataType) {
    case intData:
        if (ctrl.m_pUserCookedIntData)
            return intToNewString(loadShared(ctrl.m_pUserCookedIntData));
        break;
    case floatData:
        if (ctrl.m_pUserCookedFloatData)
            return floatToNewString(loadShared(ctrl.m_pUserCookedFloatData), kValuePrecision);
        break;
    case doubleData:
        if (ctrl.m_pUserCookedDoubleData)
            return doubleToNewString(loadShared(ctrl.m_pUserCookedDoubleData), kValuePrecision);
        break;
    case UINTData:
        if (ctrl.m_pUserCookedUINTData)
            return uintToNewString(loadShared(ctrl.m_pUserCookedUINTData));
        break;
    default: break;
    }
    return CString(pNoValue);
}

// --- Writing -------------------------------------------------------------------------------------

std::optional<std::string> presetFileText(CPlugIn* pPlugIn, const CString& name, IPlugInCalls& calls)
{
    std::string text;
    const auto line = [&text](const CString& s) {
        text += s.str();
        text += '\n';
    };
    // A name is one line: a line break in it would shift every line after it.
    line(presetName(name));

    const CUIControlList& list = pPlugIn->m_UIControlList;
    line(intToNewString(list.count()));
    for (int i = 0; const CUICtrl* pCtrl = list.getAt(i); ++i)
        line(uintToNewString(pCtrl->uControlId) + ":" + controlValueText(*pCtrl));

    line(intToNewString(static_cast<int>(loadShared(&pPlugIn->m_uX_TrackPadIndex))));
    line(intToNewString(static_cast<int>(loadShared(&pPlugIn->m_uY_TrackPadIndex))));
    line(intToNewString(kProgramSteps));
    for (int s = 0; s < kProgramSteps; ++s)
        for (int v = 0; v < kStepValues; ++v) {
            const float fValue = pPlugIn->m_pVectorJSProgram ? loadShared(&pPlugIn->m_pVectorJSProgram[JS_PROG_INDEX(s, v)])
                                                             : 0.0f;
            line(floatToNewString(fValue, kValuePrecision));
        }

    const std::optional<int> nUserVariables = userVariableCount(pPlugIn, calls);
    if (!nUserVariables)
        return std::nullopt;
    for (int k = 0; k < *nUserVariables; ++k) {
        float fValue = 0.0f;
        if (!calls.call("getUserVariable", [&] { fValue = pPlugIn->getUserVariable(k); }))
            return std::nullopt;
        line(uintToNewString(static_cast<UINT>(k)) + ":" + floatToNewString(fValue, kValuePrecision));
    }
    return text;
}

bool writePresetFile(CPlugIn* pPlugIn, const CString& name, const CString& path, IPlugInCalls* pCalls)
{
    if (!pPlugIn)
        return false;
    const std::optional<std::string> text = withPlugInCalls(
        pPlugIn, pCalls, [&](IPlugInCalls& calls) { return presetFileText(pPlugIn, name, calls); });
    if (!text)
        return false;  // the plug-in was stopped or refused: the old file stays
    bool bOpened = false;
    if (ReplaceFileContents(path, LinkAtName::replaceLink, text->data(), text->size(), nullptr, &bOpened))
        return true;
    showError(bOpened ? CString("Error while writing preset file; WriteFile() failed.")
                      : path + " could not be opened for saving!");
    return false;
}

// --- Reading whole files ---------------------------------------------------------------------

std::string presetTextOfBytes(std::string bytes)
{
    // The last byte makes room for the terminator: the final line feed ends the text.
    if (!bytes.empty())
        bytes.pop_back();
    const size_t nZero = bytes.find('\0');
    if (nZero != std::string::npos)
        bytes.resize(nZero);
    return bytes;
}

std::optional<CString> applyPresetText(CPlugIn* pPlugIn, const std::string& text, IPlugInCalls& calls)
{
    if (!pPlugIn)
        return std::nullopt;
    const auto tell = [&](int nControlID) {
        return calls.call("userInterfaceChange", [&] { pPlugIn->userInterfaceChange(nControlID); });
    };
    LineReader lines(text);
    const std::optional<CString> name = lines.next();
    const std::optional<CString> count = lines.next();
    if (!name || !count)
        return std::nullopt;
    const long nControls = textToLong(*count);
    for (long i = 0; i < nControls; ++i) {
        const std::optional<CString> line = lines.next();
        if (!line)
            return std::nullopt;
        CUICtrl* pCtrl = pPlugIn->findControlByID(static_cast<UINT>(parsePresetId(*line)));
        if (!pCtrl)
            continue;
        storeControlValue(*pCtrl, parsePresetValue(*line));
        if (!tell(static_cast<int>(pCtrl->uControlId)))
            return std::nullopt;
    }
    if (!tell(-1))
        return std::nullopt;

    const std::optional<CString> x = lines.next();
    const std::optional<CString> y = lines.next();
    if (!x || !y)
        return std::nullopt;
    storeShared(&pPlugIn->m_uX_TrackPadIndex, static_cast<UINT>(textToLong(*x)));
    storeShared(&pPlugIn->m_uY_TrackPadIndex, static_cast<UINT>(textToLong(*y)));
    if (!readProgram(lines, pPlugIn->m_pVectorJSProgram))
        return std::nullopt;
    if (!tell(-1))
        return std::nullopt;

    // The index comes from the line; only the plug-in's own variables are set.
    const std::optional<int> nUserVariables = userVariableCount(pPlugIn, calls);
    if (!nUserVariables)
        return std::nullopt;
    for (int k = 0; k < *nUserVariables; ++k) {
        const std::optional<CString> line = lines.next();
        if (!line)
            return std::nullopt;
        const int nIndex = parsePresetId(*line);
        const float fValue = static_cast<float>(parsePresetValue(*line));
        if (nIndex >= 0 && nIndex < *nUserVariables &&
            !calls.call("setUserVariable", [&] { pPlugIn->setUserVariable(nIndex, fValue); }))
            return std::nullopt;
    }
    if (!tell(-1))
        return std::nullopt;
    pPlugIn->sendUpdateGUI();
    return name;
}

std::optional<CString> applyPresetText(CPlugIn* pPlugIn, const std::string& text, IPlugInCalls* pCalls)
{
    if (!pPlugIn)
        return std::nullopt;
    return withPlugInCalls(pPlugIn, pCalls,
                           [&](IPlugInCalls& calls) { return applyPresetText(pPlugIn, text, calls); });
}

std::optional<CString> applyPresetTextToControlList(CUIControlList& list, float* pProgram, const std::string& text)
{
    LineReader lines(text);
    const std::optional<CString> name = lines.next();
    const std::optional<CString> count = lines.next();
    if (!name || !count)
        return std::nullopt;
    const long nControls = textToLong(*count);
    for (long i = 0; i < nControls; ++i) {
        const std::optional<CString> line = lines.next();
        if (!line)
            return std::nullopt;
        if (CUICtrl* pCtrl = findInList(list, parsePresetId(*line)))
            storeControlValue(*pCtrl, parsePresetValue(*line));
    }
    if (!lines.skip(2) || !readProgram(lines, pProgram))
        return std::nullopt;
    return name;
}

namespace {

// The whole-file readers: the file's text, or the message of the failure.
std::optional<std::string> presetTextForApplying(const CString& path)
{
    std::string bytes;
    bool bOpened = false;
    if (readWholeFile(path, bytes, bOpened))
        return presetTextOfBytes(std::move(bytes));
    showError(bOpened ? path + ": Error while reading file." : path + " could not be opened for reading!");
    return std::nullopt;
}

}  // namespace

std::optional<CString> readPresetFile(CPlugIn* pPlugIn, const CString& path, IPlugInCalls* pCalls)
{
    const std::optional<std::string> text = presetTextForApplying(path);
    if (!text)
        return std::nullopt;
    return applyPresetText(pPlugIn, *text, pCalls);
}

std::optional<CString> applyPresetToControlList(CUIControlList& list, float* pProgram, const CString& path)
{
    const std::optional<std::string> text = presetTextForApplying(path);
    if (!text)
        return std::nullopt;
    return applyPresetTextToControlList(list, pProgram, *text);
}

// --- Single items ---------------------------------------------------------------------------------

std::optional<CString> presetNameOfText(const std::string& text)
{
    // The first line only: a folder's preset names are read without the rest.
    LineReader lines(text);
    const std::optional<CString> name = lines.next();
    return name ? std::optional<CString>(presetName(*name)) : std::nullopt;
}

double presetControlValueOfText(int nId, const std::string& text)
{
    return CPresetItems(text).controlValue(nId);
}

double presetJoystickValueOfText(int nStep, int nValue, const std::string& text)
{
    return CPresetItems(text).joystickValue(nStep, nValue);
}

bool presetUserVariableOfText(int nIndex, double& dValue, const std::string& text)
{
    const std::optional<double> value = CPresetItems(text).userVariable(nIndex);
    if (value)
        dValue = *value;
    return value.has_value();
}

std::optional<CString> readPresetName(const CString& path)
{
    const std::optional<std::string> text = quietPresetText(path);
    return text ? presetNameOfText(*text) : std::nullopt;
}

double readPresetControlValue(int nId, const CString& path)
{
    const std::optional<std::string> text = quietPresetText(path);
    return text ? presetControlValueOfText(nId, *text) : 0.0;
}

double readPresetJoystickValue(int nStep, int nValue, const CString& path)
{
    const std::optional<std::string> text = quietPresetText(path);
    return text ? presetJoystickValueOfText(nStep, nValue, *text) : 0.0;
}

bool readPresetUserVariable(int nIndex, double& dValue, const CString& path)
{
    const std::optional<std::string> text = quietPresetText(path);
    return text && presetUserVariableOfText(nIndex, dValue, *text);
}

CPresetItems readPresetItems(const CString& path)
{
    const std::optional<std::string> text = quietPresetText(path);
    return text ? CPresetItems(*text) : CPresetItems();
}
