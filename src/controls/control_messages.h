// Messages that the skinned controls post to their parent windows, and the
// helpers a parent uses to read them.
//
// A notification names its control by window handle, never by object
// pointer: a posted message can arrive after the control is gone, and a
// handle of a destroyed window then maps to no object (handles are never
// reused). Points travel by value in lParam (MAKELPARAM of screen x, y).
//
// Two notifications have their own numbers, so that a real mouse message is
// never taken for one:
//   WM_SKIN_RBUTTONUP   (WM_APP + 0x205) a right click on a skinned control
//                       (in place of WM_RBUTTONUP = 0x205)
//   WM_EDIT_TRANS_KEY   (WM_APP + 0x200) Enter or Tab released in a CEditTrans
//                       (in place of WM_MOUSEMOVE = 0x200)
#pragma once

#include "platform/types.h"
#include "platform/ui/wnd.h"

// Sent to the other buttons of a radio group when one becomes checked.
#define WM_SKIN_UNCHECK_GROUP (WM_USER + 0x100)  // 0x500
// A skinned push or toggle button was released (or toggleCheck(true)).
#define WM_SKIN_BUTTON_CLICKED (WM_USER + 0x111)  // 0x511
// A radio-type skinned button was released (the number of BM_SETCHECK).
#define WM_SKIN_RADIO_CLICKED 0x00F1
// Design mode: press, release and move over a skinned button.
#define WM_SKIN_DESIGN_PRESS 2087
#define WM_SKIN_DESIGN_RELEASE 2088
#define WM_SKIN_DESIGN_MOVE 2089
// Right click on a skinned control: wParam the control's window, lParam the screen point.
#define WM_SKIN_RBUTTONUP (WM_APP + 0x205)
// Enter or Tab released in a CEditTrans: wParam the edit's window, lParam its m_nId.
#define WM_EDIT_TRANS_KEY (WM_APP + 0x200)

// Transparent children: "repaint yourself" (answered with 1 by a child that
// does), and a control's request for its parent's picture (wParam the HDC,
// lParam the control's window; 0 from a parent that does not draw it).
#define WM_TRANS_REFRESH 4245
#define WM_TRANS_PARENT_BACKGROUND 2045

namespace velkari::controls {

// The window handle a notification carries in its wParam.
inline WPARAM notifyWParam(const CWnd* pControl)
{
    return reinterpret_cast<WPARAM>(pControl ? pControl->GetSafeHwnd() : nullptr);
}

// A screen point packed into an lParam (16-bit signed coordinates).
inline LPARAM pointLParam(const POINT& pt)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(pt.x)), static_cast<WORD>(static_cast<short>(pt.y)));
}

inline CPoint pointFromLParam(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                  static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
}

}  // namespace velkari::controls

// The control a notification names, or NULL when it is gone (or of another class).
template <class T>
T* controlFromNotify(WPARAM wParam)
{
    return dynamic_cast<T*>(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
}
