// Controls that take their colours from WM_CTLCOLOR* while they paint, as
// Win32 edit and static controls do: before each paint the parent is asked
// (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, ...; the parent's default passes it
// back to the control's reflected handler) and the text colour, background
// (a brush, or none: transparent) and font it chooses are shown.
#pragma once

#include "platform/types.h"

class CWnd;
class QWidget;

// Makes the control follow its WM_CTLCOLOR* answers from now on. FALSE for a
// window without a widget. The layer's CEdit follows WM_CTLCOLOREDIT by
// itself; calling this for it again changes nothing.
BOOL AfxFollowCtlColor(CWnd* pControl, UINT nCtlColorMessage);

namespace velkari::ui {
// The same for a control's widget as the control makes it (the window that
// owns the widget is looked up at each paint). Once per widget.
void followCtlColor(QWidget* pWidget, UINT nCtlColorMessage);
}  // namespace velkari::ui
