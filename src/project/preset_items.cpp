#include "project/preset_items.h"

#include "audio/plugin/pluginconstants.h"
#include "project/preset_file.h"  // presetName
#include "project/preset_text.h"

#include <algorithm>

namespace {

constexpr int kStepValues = MAX_JS_PROGRAM_STEP_VARS;

// After the control lines: the X and Y track-pad lines, then the step count.
constexpr long kStepCountLine = 2;

}  // namespace

CPresetItems::CPresetItems(const std::string& text)
{
    size_t nPosition = 0;
    const std::optional<CString> name = cutLineAt(text, nPosition);
    if (!name)
        return;
    m_name = presetName(*name);
    const std::optional<CString> count = cutLineAt(text, nPosition);
    if (!count)
        return;
    const long nControls = std::max(textToLong(*count), 0L);
    for (long i = 0; i < nControls; ++i) {
        const std::optional<CString> line = cutLineAt(text, nPosition);
        if (!line)
            return;
        m_controls.try_emplace(parsePresetId(*line), parsePresetValue(*line));
    }
    // Every later line may hold a user variable; the lines after the step
    // count are also the program, as many as its steps hold.
    long nProgramLines = 0;
    for (long nLine = 0;; ++nLine) {
        const std::optional<CString> line = cutLineAt(text, nPosition);
        if (!line)
            break;
        if (line->Find(':') >= 0)
            m_userVariables.try_emplace(parsePresetId(*line), parsePresetValue(*line));
        if (nLine == kStepCountLine) {
            m_bHasProgram = true;
            m_nProgramSteps = textToLong(*line);
            nProgramLines = std::max(m_nProgramSteps, 0L) * kStepValues;
        } else if (nLine > kStepCountLine && nLine - kStepCountLine <= nProgramLines) {
            m_program.push_back(textToDouble(*line));
        }
    }
}

double CPresetItems::controlValue(int nId) const
{
    const auto found = m_controls.find(nId);
    return found == m_controls.end() ? 0.0 : found->second;
}

double CPresetItems::joystickValue(int nStep, int nValue) const
{
    if (!m_bHasProgram || nStep < 0 || nValue < 0 || nValue >= kStepValues || nStep >= m_nProgramSteps)
        return 0.0;
    const size_t nIndex = static_cast<size_t>(nStep) * kStepValues + static_cast<size_t>(nValue);
    return nIndex < m_program.size() ? m_program[nIndex] : 0.0;
}

std::optional<double> CPresetItems::userVariable(int nIndex) const
{
    const auto found = m_userVariables.find(nIndex);
    return found == m_userVariables.end() ? std::nullopt : std::optional<double>(found->second);
}

std::vector<double> CPresetItems::leadingUserVariables() const
{
    std::vector<double> values;
    for (auto found = m_userVariables.find(0); found != m_userVariables.end();
         found = m_userVariables.find(static_cast<int>(values.size())))
        values.push_back(found->second);
    return values;
}
