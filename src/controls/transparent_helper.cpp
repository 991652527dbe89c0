#include "controls/transparent_helper.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/window_props.h"
#include "platform/ui/wnd.h"

BOOL markTransparent(HWND hWnd)
{
    if (!hWnd || GetProp(hWnd, TRANSPARENT_CTRL_TAG))
        return FALSE;
    return SetProp(hWnd, TRANSPARENT_CTRL_TAG, hWnd);
}

BOOL unmarkTransparent(HWND hWnd) { return RemoveProp(hWnd, TRANSPARENT_CTRL_TAG) ? TRUE : FALSE; }

BOOL isTransparentMarked(HWND hWnd) { return GetProp(hWnd, TRANSPARENT_CTRL_TAG) ? TRUE : FALSE; }

void refreshTransparentChildren(HWND hParent)
{
    CWnd* parent = CWnd::FromHandle(hParent);
    if (!parent)
        return;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const HWND h = child->GetSafeHwnd();
        if (!child->IsWindowVisible() || !isTransparentMarked(h))
            continue;
        if (child->SendMessage(WM_TRANS_REFRESH) == 1)
            continue;
        ::InvalidateRect(h, nullptr, TRUE);
    }
}

void requestParentBackground(HDC hdc, HWND hControl)
{
    CWnd* control = CWnd::FromHandle(hControl);
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent)
        return;
    if (parent->SendMessage(WM_TRANS_PARENT_BACKGROUND, reinterpret_cast<WPARAM>(hdc),
                            reinterpret_cast<LPARAM>(hControl)) == 0)
        parent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(CDC::FromHandle(hdc)), 0);
}

void copyParentBackground(HDC hdcSource, HDC hdcTarget, HWND hControl)
{
    CWnd* control = CWnd::FromHandle(hControl);
    CDC* source = CDC::FromHandle(hdcSource);
    CDC* target = CDC::FromHandle(hdcTarget);
    if (!control || !source || !target)
        return;
    const CRect rc = velkari::controls::rectInParent(control);
    target->BitBlt(0, 0, rc.Width(), rc.Height(), source, rc.left, rc.top, SRCCOPY);
}
