#include "platform/ui/form_view.h"

#include "platform/ui/dialog.h"
#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"

#include <QFont>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::CFormView(const DialogTemplate& dialogTemplate)
    : m_nIDTemplate(dialogTemplate.id), m_pTemplate(&dialogTemplate)
{
}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void* pContext)
{
    if (!m_pTemplate)
        m_pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate) {
        std::fprintf(stderr, "no dialog template %u for a form view\n", m_nIDTemplate);
        return FALSE;
    }
    const DialogBaseUnits base = AfxDialogBaseUnits(m_pTemplate->fontSize, m_pTemplate->fontName);
    m_szTotal = CSize(AfxDialogUnitsToPixelsX(m_pTemplate->cx, base), AfxDialogUnitsToPixelsY(m_pTemplate->cy, base));
    CRect r(rect);
    if (r.IsRectEmpty()) {
        r.right = r.left + m_szTotal.cx;
        r.bottom = r.top + m_szTotal.cy;
    }
    if (!CView::Create(lpszClassName, lpszWindowName, (dwStyle | WS_CHILD) & ~WS_VISIBLE, r, pParentWnd, nID, pContext))
        return FALSE;
    if (QWidget* w = widget()) {
        w->setFont(AfxDialogFont(m_pTemplate->fontName, m_pTemplate->fontSize));
    }
    CDialog::BuildDialogItems(this, *m_pTemplate);
    if (QWidget* w = widget()) {
        // The bars are the view's own, not windows of the form: no id, no message.
        m_pHScroll = new QScrollBar(Qt::Horizontal, w);
        m_pVScroll = new QScrollBar(Qt::Vertical, w);
        for (QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
            bar->hide();
            bar->setSingleStep(16);
        }
        QObject::connect(m_pHScroll, &QScrollBar::valueChanged, w,
                         [this](int value) { scrollBy(value - m_ptScroll.x, 0); });
        QObject::connect(m_pVScroll, &QScrollBar::valueChanged, w,
                         [this](int value) { scrollBy(0, value - m_ptScroll.y); });
    }
    updateScrollBars();
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) { return CView::PreTranslateMessage(pMsg); }

void CFormView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    updateScrollBars();
}

void CFormView::updateScrollBars()
{
    QWidget* w = widget();
    if (!w || !m_pHScroll || !m_pVScroll || m_bUpdatingBars)
        return;
    m_bUpdatingBars = true;
    const int thickH = GetSystemMetrics(SM_CYHSCROLL);
    const int thickV = GetSystemMetrics(SM_CXVSCROLL);
    const int cx = w->width();
    const int cy = w->height();
    bool needH = cx < m_szTotal.cx;
    bool needV = cy < m_szTotal.cy;
    // A bar takes room from the other direction.
    if (needH && !needV)
        needV = cy - thickH < m_szTotal.cy;
    if (needV && !needH)
        needH = cx - thickV < m_szTotal.cx;
    const int viewW = std::max(0, cx - (needV ? thickV : 0));
    const int viewH = std::max(0, cy - (needH ? thickH : 0));
    const int maxX = needH ? m_szTotal.cx - viewW : 0;
    const int maxY = needV ? m_szTotal.cy - viewH : 0;

    m_pHScroll->setGeometry(0, cy - thickH, viewW, thickH);
    m_pVScroll->setGeometry(cx - thickV, 0, thickV, viewH);
    m_pHScroll->setRange(0, maxX);
    m_pHScroll->setPageStep(std::max(1, viewW));
    m_pVScroll->setRange(0, maxY);
    m_pVScroll->setPageStep(std::max(1, viewH));
    m_pHScroll->setVisible(needH);
    m_pVScroll->setVisible(needV);
    m_pHScroll->raise();
    m_pVScroll->raise();
    ModifyStyle((needH ? 0u : WS_HSCROLL) | (needV ? 0u : WS_VSCROLL), (needH ? WS_HSCROLL : 0u) | (needV ? WS_VSCROLL : 0u));
    m_bUpdatingBars = false;
    // A grown view may have room for the whole form again.
    ScrollToPosition(m_ptScroll);
}

void CFormView::ScrollToPosition(POINT pt)
{
    if (!m_pHScroll || !m_pVScroll)
        return;
    const int x = std::clamp(static_cast<int>(pt.x), 0, m_pHScroll->maximum());
    const int y = std::clamp(static_cast<int>(pt.y), 0, m_pVScroll->maximum());
    scrollBy(x - m_ptScroll.x, y - m_ptScroll.y);
}

void CFormView::scrollBy(int dx, int dy)
{
    QWidget* w = widget();
    if (!w || (dx == 0 && dy == 0))
        return;
    m_ptScroll.x += dx;
    m_ptScroll.y += dy;
    // The form's controls move the other way; the bars stay.
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child == m_pHScroll || child == m_pVScroll || child->isWindow())
            continue;
        child->move(child->pos() - QPoint(dx, dy));
    }
    const QSignalBlocker blockH(m_pHScroll);
    const QSignalBlocker blockV(m_pVScroll);
    m_pHScroll->setValue(m_ptScroll.x);
    m_pVScroll->setValue(m_ptScroll.y);
    w->update();
}
