// Colours of the built-in theme that other subsystems give new controls
// before any theme list is built (no window code, nothing to link).
#pragma once

#include "platform/types.h"

// The captions of a bank or switch button, out and in.
inline constexpr COLORREF kBuiltInBankButtonOutText = RGB(127, 127, 127);
inline constexpr COLORREF kBuiltInBankButtonInText = RGB(139, 0, 0);
