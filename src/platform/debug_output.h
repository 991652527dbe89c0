// The debugger's output: text written with OutputDebugString goes to stderr
// when VELKARI_DEBUG_OUTPUT is set in the environment, and nowhere else.
#pragma once

#include "types.h"

void OutputDebugString(LPCTSTR lpOutputString);
