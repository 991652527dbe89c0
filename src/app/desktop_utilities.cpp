// The helpers of app/utilities.h that work with the desktop's windows: the
// folder opened on the desktop and windows kept on the screen's work area.
// They live apart from the plain helpers so that window-free programs (the
// fuzz targets of the settings file) can use those alone.
#include "app/utilities.h"

#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/shell.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstdint>

bool openFolderOnDesktop(const CString& folder)
{
    if (!PathFileExists(folder)) {
        AfxMessageBox(CString("This folder does not exist:\n\n") + folder, MB_OK);
        return false;
    }
    CWaitCursor wait;
    CWnd* pMain = AfxGetMainWnd();
    const HINSTANCE result =
        ShellExecute(pMain ? pMain->GetSafeHwnd() : nullptr, "open", nullptr, nullptr, folder, SW_SHOWNORMAL);
    if (reinterpret_cast<std::intptr_t>(result) <= 32) {
        AfxMessageBox(CString("The desktop could not open this folder:\n\n") + folder, MB_OK);
        return false;
    }
    return true;
}

CRect keptOnWorkArea(const CRect& rect)
{
    CRect work;
    if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0) || work.IsRectEmpty())
        return rect;
    const int cx = std::min(rect.Width(), work.Width());
    const int cy = std::min(rect.Height(), work.Height());
    const int x = std::clamp(static_cast<int>(rect.left), static_cast<int>(work.left), static_cast<int>(work.right) - cx);
    const int y = std::clamp(static_cast<int>(rect.top), static_cast<int>(work.top), static_cast<int>(work.bottom) - cy);
    return CRect(x, y, x + cx, y + cy);
}

void placeWindowOnWorkArea(CWnd& window, int x, int y)
{
    if (!window.GetSafeHwnd())
        return;
    CRect now;
    window.GetWindowRect(&now);
    const CRect kept = keptOnWorkArea(CRect(CPoint(x, y), now.Size()));
    if (kept.left != now.left || kept.top != now.top)
        window.SetWindowPos(nullptr, kept.left, kept.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void keepWindowOnWorkArea(CWnd& window)
{
    if (!window.GetSafeHwnd())
        return;
    CRect now;
    window.GetWindowRect(&now);
    placeWindowOnWorkArea(window, now.left, now.top);
}
