// Controls that take their colours from WM_CTLCOLOR* while they paint, as
// Win32 edit and static controls do: before each paint the parent is asked
// (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, ...; the parent's default passes it
// back to the control's reflected handler) and the text colour, background
// (a brush, or none: transparent) and font it chooses are shown.
#pragma once

#include "platform/types.h"

class CWnd;

// Makes the control follow its WM_CTLCOLOR* answers from now on. FALSE for a
// window without a widget.
BOOL AfxFollowCtlColor(CWnd* pControl, UINT nCtlColorMessage);
