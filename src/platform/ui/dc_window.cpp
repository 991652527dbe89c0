#include <QPaintEvent>
#include <QWidget>

#include "platform/ui/dc_window.h"

#include "platform/ui/dc_state.h"
#include "platform/ui/wnd.h"

using namespace velkari;

namespace {

// A DC over a window: on the widget while it paints, else on a scratch surface.
CDC::State* windowState(CWnd* pWnd, bool paintOnly, RECT* paintRect)
{
    QWidget* w = pWnd ? pWnd->widget() : nullptr;
    QPaintEvent* e = pWnd ? pWnd->currentPaintEvent() : nullptr;
    CDC::State* s = nullptr;
    if (w && e) {
        std::optional<QRegion> visible;
        if (paintOnly)
            visible = e->region();
        s = ui::dcState(ui::createDeviceDc(w, nullptr, visible));
        if (paintRect) {
            const QRect r = e->rect();
            *paintRect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        }
    } else {
        s = ui::dcState(CreateCompatibleDC(nullptr));
        s->target = CDC::State::Target::Info;
        // The window's size of surface is made only when something draws
        // on it (the window is asked to repaint then): a DC that measures
        // text, as a list measures each line it is given, costs no image of
        // the window's size.
        const QSize size = w ? w->size() : QSize(1, 1);
        s->scratchSize = size;
        s->scratchOf = w;
        if (paintRect)
            *paintRect = CRect(0, 0, size.width(), size.height());
    }
    // A window's DC starts with the window's font.
    if (pWnd && pWnd->GetFont() && pWnd->GetFont()->m_hObject) {
        s->hold(pWnd->GetFont()->m_hObject);
        s->drop(s->a.font);
        s->a.font = pWnd->GetFont()->m_hObject;
    }
    return s;
}

CDC* openDc(CWnd* pWnd) { return new CClientDC(pWnd); }
void closeDc(CDC* pDC) { delete pDC; }

bool applyRegion(QWidget* pWidget, HRGN hRgn)
{
    if (!pWidget)
        return false;
    if (hRgn)
        pWidget->setMask(gdi::regionOf(hRgn));
    else
        pWidget->clearMask();
    return true;
}

// The window layer draws erase and colour messages through these.
struct InstallWindowDcs {
    InstallWindowDcs()
    {
        CWnd::SetDcFactory(&openDc, &closeDc);
        CWnd::SetRegionApplier(&applyRegion);
    }
} s_install;

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    CDC::State* s = windowState(pWnd, true, &m_ps.rcPaint);
    attachState(s, true);
    m_ps.hdc = m_hDC;
    m_ps.fErase = FALSE;
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    attachState(windowState(pWnd, false, nullptr), true);
}

CClientDC::~CClientDC() = default;

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    RECT r;
    CDC::State* s = windowState(w, true, &r);
    if (lpPaint) {
        lpPaint->hdc = reinterpret_cast<HDC>(s);
        lpPaint->rcPaint = r;
        lpPaint->fErase = FALSE;
    }
    return reinterpret_cast<HDC>(s);
}

BOOL EndPaint(HWND, const PAINTSTRUCT* lpPaint)
{
    return lpPaint ? DeleteDC(lpPaint->hdc) : FALSE;
}

HDC GetDC(HWND hWnd)
{
    return reinterpret_cast<HDC>(windowState(CWnd::FromHandle(hWnd), false, nullptr));
}

HDC GetWindowDC(HWND hWnd) { return GetDC(hWnd); }

int ReleaseDC(HWND, HDC hDC) { return DeleteDC(hDC) ? 1 : 0; }

CDC* CWnd::GetDC()
{
    if (!m_hWnd)
        return nullptr;
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}
