#include "platform/kits/dynamic_form_view.h"

#include "platform/ui/win_app.h"

#include <QSizeGrip>
#include <QWidget>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(cdxCDynamicFormView, CFormView)

BEGIN_MESSAGE_MAP(cdxCDynamicFormView, CFormView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr const char* kPositionsSection = "WindowPositions";

QSizeGrip* gripOf(QWidget* w) { return w ? w->findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly) : nullptr; }

}  // namespace

cdxCDynamicFormView::cdxCDynamicFormView(UINT nIDTemplate, Freedom fd, UINT nFlags)
    : CFormView(nIDTemplate), m_Freedom(fd), m_nFlags(nFlags)
{
}

cdxCDynamicFormView::cdxCDynamicFormView(const DialogTemplate& dialogTemplate, Freedom fd, UINT nFlags)
    : CFormView(dialogTemplate), m_Freedom(fd), m_nFlags(nFlags)
{
}

void cdxCDynamicFormView::captureInitialSize()
{
    if (m_bHaveInitial || !m_hWnd)
        return;
    // The controls stand where the template put them: for the form's size
    // at least (a smaller view scrolls over it).
    CRect rc;
    GetClientRect(&rc);
    const CSize total = GetTotalSize();
    m_szInitial = CSize(std::max(rc.Width(), static_cast<int>(total.cx)), std::max(rc.Height(), static_cast<int>(total.cy)));
    m_bHaveInitial = true;
    if ((m_nFlags & flSizeIcon) && !(m_nFlags & flNoSizeIcon) && widget() && !gripOf(widget())) {
        auto* grip = new QSizeGrip(widget());
        grip->resize(grip->sizeHint());
        grip->move(widget()->width() - grip->width(), widget()->height() - grip->height());
        grip->show();
    }
}

BOOL cdxCDynamicFormView::AddSzControl(UINT nID, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct)
{
    CWnd* ctrl = GetDlgItem(static_cast<int>(nID));
    if (!ctrl)
        return FALSE;
    captureInitialSize();
    // The control's place at the size the view had when layout began.
    CRect r;
    ctrl->GetWindowRect(&r);
    ScreenToClient(&r);
    r.OffsetRect(GetScrollPosition());  // in the form's own coordinates
    // Registered late (the view grew since layout began): the control taken
    // back to the initial size's frame.
    int dx = 0, dy = 0;
    if (m_bHaveInitial) {
        CRect now;
        GetClientRect(&now);
        const CSize total = GetTotalSize();
        dx = std::max(now.Width(), static_cast<int>(total.cx)) - m_szInitial.cx;
        dy = std::max(now.Height(), static_cast<int>(total.cy)) - m_szInitial.cy;
    }
    velkari::kits::putAnchor(m_controls, velkari::kits::lateAnchor(nID, r, leftPct, topPct, rightPct, bottomPct, dx, dy));
    return TRUE;
}

BOOL cdxCDynamicFormView::AddSzControl(CWnd& ctrl, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct)
{
    if (!ctrl.m_hWnd || ctrl.GetParent() != this)
        return FALSE;
    return AddSzControl(static_cast<UINT>(ctrl.GetDlgCtrlID()), leftPct, topPct, rightPct, bottomPct);
}

BOOL cdxCDynamicFormView::AddSzControl(UINT nID, Mode modeX, Mode modeY)
{
    // A missing control registers nothing (the byte-share form says so).
    BYTE pct[4] = {0, 0, 0, 0};
    velkari::kits::anchorSharesOf(this, nID, modeX, modeY, pct);
    return AddSzControl(nID, pct[0], pct[1], pct[2], pct[3]);
}

void cdxCDynamicFormView::RemoveSzControl(UINT nID)
{
    m_controls.erase(std::remove_if(m_controls.begin(), m_controls.end(),
                                    [nID](const velkari::kits::Anchor& e) { return e.id == nID; }),
                     m_controls.end());
}

void cdxCDynamicFormView::Layout()
{
    if (!m_hWnd || !m_bHaveInitial)
        return;
    // A view smaller than its form scrolls: the controls are laid out for
    // the form's size at least, and the scroll position moves them all.
    CRect rc;
    GetClientRect(&rc);
    const CSize total = GetTotalSize();
    const int width = std::max(rc.Width(), static_cast<int>(total.cx));
    const int height = std::max(rc.Height(), static_cast<int>(total.cy));
    const int dx = (m_Freedom & fdHoriz) ? width - m_szInitial.cx : 0;
    const int dy = (m_Freedom & fdVert) ? height - m_szInitial.cy : 0;
    const CPoint scroll = GetScrollPosition();
    for (const velkari::kits::Anchor& e : m_controls) {
        CWnd* ctrl = GetDlgItem(static_cast<int>(e.id));
        if (!ctrl)
            continue;
        CRect r = velkari::kits::anchoredRect(e, dx, dy);
        r.OffsetRect(-scroll.x, -scroll.y);
        ctrl->MoveWindow(&r, TRUE);
    }
    if (QSizeGrip* grip = gripOf(widget()))
        grip->move(widget()->width() - grip->width(), widget()->height() - grip->height());
}

void cdxCDynamicFormView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        Layout();
}

BOOL cdxCDynamicFormView::StoreWindowPosition(LPCTSTR lpszProfile)
{
    CWinApp* app = AfxGetApp();
    CWnd* top = GetTopLevelParent();
    if (!app || !top || !lpszProfile || !*lpszProfile)
        return FALSE;
    CRect r;
    top->GetWindowRect(&r);
    CString value;
    value.Format("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
    return app->WriteProfileString(kPositionsSection, lpszProfile, value);
}

BOOL cdxCDynamicFormView::RestoreWindowPosition(LPCTSTR lpszProfile)
{
    CWinApp* app = AfxGetApp();
    CWnd* top = GetTopLevelParent();
    if (!app || !top || !lpszProfile || !*lpszProfile)
        return FALSE;
    const CString value = app->GetProfileString(kPositionsSection, lpszProfile, "");
    int l = 0, t = 0, r = 0, b = 0;
    if (std::sscanf(value.GetString(), "%d,%d,%d,%d", &l, &t, &r, &b) != 4 || r <= l || b <= t)
        return FALSE;
    top->MoveWindow(l, t, r - l, b - t, TRUE);
    return TRUE;
}
