// Every item of a preset file that the single-item readers give (the name,
// the control values, the vector-joystick program and the user variables),
// read from its text in one pass. Code that asks one file for many items
// (the source synchronisation asks for every control, every program value
// and every user variable of each preset) reads the file once this way,
// so the work grows with the file, never with the file times its items.
#pragma once

#include "platform/cstring.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CPresetItems {
public:
    // No file: every item neutral.
    CPresetItems() = default;
    // The items of a preset text (presetTextOfBytes of the file's bytes).
    explicit CPresetItems(const std::string& text);

    // The name by the name rule; nothing for an empty text.
    const std::optional<CString>& name() const { return m_name; }
    // The value of the first control line of the id; 0.0 without one.
    double controlValue(int nId) const;
    // Value v of program step s; 0.0 where the file holds none.
    double joystickValue(int nStep, int nValue) const;
    // The first "k:value" line after the control lines that names the
    // index (the track-pad and program lines hold no colon).
    std::optional<double> userVariable(int nIndex) const;
    // User variables 0, 1, 2 ... up to the first index the file lacks.
    std::vector<double> leadingUserVariables() const;

private:
    std::optional<CString> m_name;
    std::unordered_map<int, double> m_controls;
    bool m_bHasProgram = false;  // the step count's line is there
    long m_nProgramSteps = 0;
    std::vector<double> m_program;  // the program lines present, step by step
    std::unordered_map<int, double> m_userVariables;
};
