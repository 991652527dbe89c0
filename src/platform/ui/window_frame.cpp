#include "platform/ui/window_frame.h"

#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/wnd.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The start of a length centred on another, moved inside the work area's
// span (to its start when it is longer than the span).
int centredInside(int around, int aroundLength, int length, int span, int spanLength)
{
    const int start = around + (aroundLength - length) / 2;
    return std::max(span, std::min(start, span + spanLength - length));
}

}  // namespace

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

QMargins AfxWindowFrameMargins(const QWidget* pWindow)
{
    if (!pWindow || !pWindow->isVisible())
        return QMargins();
    const QWidget* w = pWindow->window();
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QPoint AfxCentredOverOwner(const QWidget* pOwner, const QSize& outerSize)
{
    const QWidget* owner = pOwner ? pOwner->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return owner ? owner->frameGeometry().topLeft() : QPoint();
    const QRect work = screen->availableGeometry();
    const QRect around = owner ? owner->frameGeometry() : work;
    return QPoint(centredInside(around.left(), around.width(), outerSize.width(), work.left(), work.width()),
                  centredInside(around.top(), around.height(), outerSize.height(), work.top(), work.height()));
}
