// MessageBeep: the desktop's alert sound for a kind of message (MB_OK,
// MB_ICONASTERISK, MB_ICONEXCLAMATION, MB_ICONHAND, MB_ICONQUESTION, or
// 0xFFFFFFFF for the plain beep). The sound is played asynchronously.
#pragma once

#include "platform/types.h"

BOOL MessageBeep(UINT uType);

// For tests: the alerts played since the program started, and the kind of
// the last one (0 before any).
unsigned AfxGetMessageBeepCount();
UINT AfxGetLastMessageBeepType();
