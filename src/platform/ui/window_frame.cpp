#include "platform/ui/window_frame.h"

#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/wnd.h"

#include <QFontMetrics>

BOOL AfxSetWindowPosForClient(CWnd* pWnd, int x, int y, int cxClient, int cyClient, UINT nFlags)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    CRect window;
    CRect client;
    pWnd->GetWindowRect(&window);
    pWnd->GetClientRect(&client);
    return pWnd->SetWindowPos(nullptr, x, y, cxClient + window.Width() - client.Width(),
                              cyClient + window.Height() - client.Height(), nFlags | SWP_NOZORDER);
}

int AfxTitleBarWidth(const CString& title)
{
    QFont font = AfxMappedFont("MS Shell Dlg", kTitleBarFontPixels);
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(QString::fromUtf8(title.GetString()));
    return text + GetSystemMetrics(SM_CXSMICON) + 3 * GetSystemMetrics(SM_CXSIZE) +
           2 * (GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE));
}
