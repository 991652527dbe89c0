#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/ui/controls/status_bar.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/bar_support.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/resources.h"

#include <algorithm>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

namespace {

struct Pane {
    UINT id = 0;
    UINT style = SBPS_NORMAL;
    int width = 0;
    QLabel* label = nullptr;
};

// Panes side by side; stretching panes share the room left.
class StatusWidget : public QWidget {
public:
    explicit StatusWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground, true);
    }
    std::vector<Pane> panes;
    int minHeight = 0;

    int barHeight() const { return std::max(minHeight, fontMetrics().height() + 8); }
    QSize sizeHint() const override
    {
        int w = 0;
        for (const Pane& p : panes)
            w += p.width + 6;
        return QSize(std::max(w, 100), barHeight());
    }
    QSize minimumSizeHint() const override { return QSize(50, barHeight()); }

    void layoutPanes()
    {
        const int gap = 2;
        int fixed = 0, stretchers = 0;
        for (const Pane& p : panes) {
            if (p.style & SBPS_STRETCH)
                ++stretchers;
            else
                fixed += p.width + 6 + gap;
        }
        const int room = std::max(0, width() - fixed - 2);
        const int each = stretchers ? room / stretchers : 0;
        int x = 2;
        for (Pane& p : panes) {
            const int w = (p.style & SBPS_STRETCH) ? each - gap : p.width + 6;
            p.label->setGeometry(x, 2, std::max(0, w), height() - 4);
            // A frame set again repaints the pane even when it is the same:
            // only a change is set (the idle updates restate every pane's
            // style ten times a second).
            const QFrame::Shape shape = (p.style & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel;
            const QFrame::Shadow shadow = (p.style & SBPS_POPOUT) ? QFrame::Raised : QFrame::Sunken;
            if (p.label->frameShape() != shape)
                p.label->setFrameShape(shape);
            if (p.label->frameShadow() != shadow)
                p.label->setFrameShadow(shadow);
            p.label->setEnabled(!(p.style & SBPS_DISABLED));
            x += w + gap;
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { layoutPanes(); }
};

// Update requests of one pane.
class PaneCmdUI : public CCmdUI {
public:
    PaneCmdUI(CStatusBar* bar, int index) : m_bar(bar), m_index(index) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT style = m_bar->GetPaneStyle(m_index);
        m_bar->SetPaneStyle(m_index, bOn ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        UINT style = m_bar->GetPaneStyle(m_index);
        m_bar->SetPaneStyle(m_index, nCheck ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT));
    }
    void SetText(LPCTSTR lpszText) override { m_bar->SetPaneText(m_index, lpszText); }

private:
    CStatusBar* m_bar;
    int m_index;
};

StatusWidget* statusOf(const CWnd* w) { return dynamic_cast<StatusWidget*>(w->widget()); }

const ControlClassRegistrar s_register("msctls_statusbar32", []() -> CWnd* { return new CStatusBar; });

}  // namespace

CStatusBar::CStatusBar() : m_ctrl(this) {}
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    if (!CWnd::CreateEx(0, "msctls_statusbar32", nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    bar_support::attachBar(this, pParentWnd, nID, true,
                           [](QWidget* bar) { return static_cast<StatusWidget*>(bar)->barHeight(); });
    return TRUE;
}

QWidget* CStatusBar::createWidget(QWidget* pParentWidget)
{
    return new StatusWidget(pParentWidget);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    StatusWidget* s = statusOf(this);
    if (!s || nIDCount < 0)
        return FALSE;
    for (Pane& p : s->panes)
        delete p.label;
    s->panes.clear();
    BOOL ok = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane p;
        p.id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        p.label = new QLabel(s);
        p.label->setIndent(2);
        p.label->show();
        if (p.id == ID_SEPARATOR) {
            p.style = SBPS_NOBORDERS | (i == 0 ? SBPS_STRETCH : 0);
            p.width = 1;
        } else {
            CString text;
            if (!AfxLoadString(p.id, text))
                ok = FALSE;
            p.width = p.label->fontMetrics().horizontalAdvance(qs(text));
        }
        s->panes.push_back(p);
    }
    s->layoutPanes();
    s->updateGeometry();
    return ok;
}

int CStatusBar::GetCount() const { return statusOf(this) ? static_cast<int>(statusOf(this)->panes.size()) : 0; }

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    StatusWidget* s = statusOf(this);
    return s ? bar_support::indexOfID(s->panes, nIDFind) : -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    StatusWidget* s = statusOf(this);
    return (s && nIndex >= 0 && nIndex < GetCount()) ? s->panes[static_cast<size_t>(nIndex)].id : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    StatusWidget* s = statusOf(this);
    if (!lpRect)
        return;
    if (!s || nIndex < 0 || nIndex >= GetCount()) {
        *lpRect = CRect();
        return;
    }
    const QRect r = s->panes[static_cast<size_t>(nIndex)].label->geometry();
    *lpRect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    StatusWidget* s = statusOf(this);
    if (!s || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    s->panes[static_cast<size_t>(nIndex)].label->setText(qs(lpszNewText));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    StatusWidget* s = statusOf(this);
    if (!s || nIndex < 0 || nIndex >= GetCount())
        return CString();
    return cs(s->panes[static_cast<size_t>(nIndex)].label->text());
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    StatusWidget* s = statusOf(this);
    if (!s || nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& p = s->panes[static_cast<size_t>(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.width = std::max(0, cxWidth);
    s->layoutPanes();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    StatusWidget* s = statusOf(this);
    if (!s || nIndex < 0 || nIndex >= GetCount()) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = s->panes[static_cast<size_t>(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.width;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    StatusWidget* s = statusOf(this);
    return (s && nIndex >= 0 && nIndex < GetCount()) ? s->panes[static_cast<size_t>(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    StatusWidget* s = statusOf(this);
    if (!s || nIndex < 0 || nIndex >= GetCount())
        return;
    UINT& style = s->panes[static_cast<size_t>(nIndex)].style;
    if (style == nStyle)
        return;
    style = nStyle;
    s->layoutPanes();
}

void CStatusBar::SetMinHeight(int nMin)
{
    StatusWidget* s = statusOf(this);
    if (!s)
        return;
    s->minHeight = nMin;
    s->setMinimumHeight(s->barHeight());
    s->updateGeometry();
    if (s->parentWidget() && !dynamic_cast<CFrameWnd*>(GetParent()))
        s->resize(s->width(), s->barHeight());
}

int CStatusBar::GetMinHeight() const { return statusOf(this) ? statusOf(this)->minHeight : 0; }

void CStatusBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = GetItemID(i);
        if (id == ID_SEPARATOR)
            continue;
        PaneCmdUI ui(this, i);
        bar_support::prepareCmdUI(ui, this, id, i, GetCount());
        // Indicators without a handler are not disabled: they just show nothing.
        (void)bDisableIfNoHndler;
        ui.DoUpdate(pTarget, FALSE);
    }
}

LRESULT CStatusBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        if (CWnd* target = bar_support::updateTarget(this))
            OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
        return 0;
    }
    if (message == WM_SETFONT) {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, widget());
        return r;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CStatusBarCtrl::SetMinHeight(int nMin) { m_pBar->SetMinHeight(nMin); }
BOOL CStatusBarCtrl::SetText(LPCTSTR lpszText, int nPane, int) { return m_pBar->SetPaneText(nPane, lpszText); }
CString CStatusBarCtrl::GetText(int nPane, int* pType) const
{
    if (pType)
        *pType = 0;
    return m_pBar->GetPaneText(nPane);
}
BOOL CStatusBarCtrl::GetRect(int nPane, LPRECT lpRect) const
{
    m_pBar->GetItemRect(nPane, lpRect);
    return nPane >= 0 && nPane < m_pBar->GetCount();
}
