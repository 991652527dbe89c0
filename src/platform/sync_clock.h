// Time and sleeping: millisecond counters of a steady clock.
#pragma once

#include "types.h"

// Milliseconds since an arbitrary start; wraps after 49.7 days like Win32's.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// The multimedia timer: the same clock.
DWORD timeGetTime();
void Sleep(DWORD dwMilliseconds);
