// Small helpers of the template GUI for the windows of its groups.
#pragma once

#include "platform/ui/wnd.h"

namespace velkari::templategui {

// The object has a window.
inline bool windowExists(const CWnd* pWnd) { return pWnd && pWnd->GetSafeHwnd(); }

// The window's rectangle in the client coordinates of another window
// (screen coordinates when there is none).
inline CRect windowRectIn(const CWnd* pWnd, const CWnd* pParent)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    if (pParent)
        pParent->ScreenToClient(&rc);
    return rc;
}

}  // namespace velkari::templategui
