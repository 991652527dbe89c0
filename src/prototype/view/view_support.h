// Small functions of the prototype view that need the window layer or serve
// only the view (the plain file and text helpers: codegen/source/file_support.h).
#pragma once

#include "platform/types.h"

// Brings a window to the foreground (nothing unless it is a window).
void forceForegroundWindow(HWND hWnd);

// Divides every value by the largest absolute value when that is above 0.
bool normalizeByPeak(double* values, unsigned count);
