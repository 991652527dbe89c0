#include "platform/ui/window_frame.h"

#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/frame_extents.h"
#include "platform/ui/prompt_placement.h"
#include "platform/ui/wnd.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <optional>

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
    // The frame the window manager reports; the toolkit's own account of it
    // is not sound while the manager is still framing the window.
    const QWidget* w = pWindow->window();
    if (std::optional<QMargins> reported = velkari::ui::reportedFrameExtents(w))
        return *reported;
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
    const QRect around = owner ? owner->geometry().marginsAdded(AfxWindowFrameMargins(owner)) : work;
    // Placed as a frameless window of the outer size: its top-left corner is the frame's.
    return velkari::ui::promptClientRect(around, QMargins(), outerSize, work).topLeft();
}
