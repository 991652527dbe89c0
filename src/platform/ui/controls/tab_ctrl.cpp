#include <QPainter>
#include <QResizeEvent>
#include <QTabBar>
#include <QWidget>

#include "platform/ui/controls/tab_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_system.h"

#include <cstring>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {


// The tab row at the top (or bottom) and a framed display area.
class TabWidget : public QWidget {
public:
    TabWidget(QWidget* parent, bool bottom) : QWidget(parent), m_bottom(bottom)
    {
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    }
    QTabBar* bar = nullptr;
    bool programmatic = false;
    int vetoFrom = -1;

    int barHeight() const { return bar->count() ? bar->sizeHint().height() : bar->fontMetrics().height() + 10; }
    QRect displayRect() const
    {
        const int h = barHeight();
        return m_bottom ? QRect(0, 0, width(), height() - h) : QRect(0, h, width(), height() - h);
    }
    void place()
    {
        const int h = barHeight();
        bar->setGeometry(0, m_bottom ? height() - h : 0, width(), h);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        place();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = displayRect().adjusted(0, 0, -1, -1);
        p.setPen(gdi::toQColor(GetSysColor(COLOR_3DHILIGHT)));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(gdi::toQColor(GetSysColor(COLOR_3DSHADOW)));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

private:
    bool m_bottom;
};

const ControlClassRegistrar s_register("SysTabControl32", []() -> CWnd* { return new CTabCtrl; });

}  // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTabCtrl::createWidget(QWidget* pParentWidget)
{
    auto* t = new TabWidget(pParentWidget, (GetStyle() & TCS_BOTTOM) != 0);
    QObject::connect(t->bar, &QTabBar::tabBarClicked, t, [t](int index) {
        if (index < 0 || index == t->bar->currentIndex())
            return;
        NMHDR hdr;
        // A non-zero answer keeps the current tab.
        if (notifyParent(windowOf(t), &hdr, TCN_SELCHANGING) != 0)
            t->vetoFrom = t->bar->currentIndex();
    });
    QObject::connect(t->bar, &QTabBar::currentChanged, t, [t](int) {
        if (t->programmatic)
            return;
        if (t->vetoFrom >= 0) {
            const int back = t->vetoFrom;
            t->vetoFrom = -1;
            t->programmatic = true;
            t->bar->setCurrentIndex(back);
            t->programmatic = false;
            return;
        }
        NMHDR hdr;
        notifyParent(windowOf(t), &hdr, TCN_SELCHANGE);
    });
    t->place();
    return t;
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* t = dynamic_cast<TabWidget*>(widget());
    if (!t)
        return CWnd::DefWindowProc(message, wParam, lParam);
    QTabBar* bar = t->bar;
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const int count = bar->count();
    struct Quiet {
        TabWidget* t;
        explicit Quiet(TabWidget* w) : t(w) { t->programmatic = true; }
        ~Quiet() { t->programmatic = false; }
    };
    switch (message) {
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_INSERTITEM: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        if (!item || index < 0)
            return -1;
        Quiet q(t);
        const int at = std::min(index, count);
        bar->insertTab(at, (item->mask & TCIF_TEXT) ? qs(item->pszText) : QString());
        bar->setTabData(at, QVariant::fromValue<qlonglong>((item->mask & TCIF_PARAM) ? item->lParam : 0));
        if (count == 0)
            bar->setCurrentIndex(0);
        t->place();
        return at;
    }
    case TCM_DELETEITEM: {
        if (index < 0 || index >= count)
            return FALSE;
        Quiet q(t);
        bar->removeTab(index);
        return TRUE;
    }
    case TCM_DELETEALLITEMS: {
        Quiet q(t);
        while (bar->count())
            bar->removeTab(0);
        return TRUE;
    }
    case TCM_GETITEM:
    case TCM_SETITEM: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        if (!item || index < 0 || index >= count)
            return FALSE;
        if (message == TCM_SETITEM) {
            if (item->mask & TCIF_TEXT)
                bar->setTabText(index, qs(item->pszText));
            if (item->mask & TCIF_PARAM)
                bar->setTabData(index, QVariant::fromValue<qlonglong>(item->lParam));
            return TRUE;
        }
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            const QByteArray text = bar->tabText(index).toUtf8();
            const int n = std::min<int>(static_cast<int>(text.size()), item->cchTextMax - 1);
            std::memcpy(item->pszText, text.constData(), static_cast<size_t>(n));
            item->pszText[n] = '\0';
        }
        if (item->mask & TCIF_PARAM)
            item->lParam = static_cast<LPARAM>(bar->tabData(index).toLongLong());
        return TRUE;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return bar->currentIndex();
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        if (index < 0 || index >= count)
            return -1;
        const int old = bar->currentIndex();
        Quiet q(t);
        bar->setCurrentIndex(index);
        return old;
    }
    case TCM_GETITEMRECT: {
        if (index < 0 || index >= count || !lParam)
            return FALSE;
        const QRect r = bar->tabRect(index).translated(bar->pos());
        *reinterpret_cast<RECT*>(lParam) = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        const int at = bar->tabAt(bar->mapFrom(t, QPoint(info->pt.x, info->pt.y)));
        info->flags = at >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
        return at;
    }
    case TCM_ADJUSTRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return 0;
        const int h = t->barHeight();
        const bool bottom = (GetStyle() & TCS_BOTTOM) != 0;
        const int m = 2;
        if (wParam) {
            r->left -= m;
            r->right += m;
            r->top -= bottom ? m : h + m;
            r->bottom += bottom ? h + m : m;
        } else {
            r->left += m;
            r->right -= m;
            r->top += bottom ? m : h + m;
            r->bottom -= bottom ? h + m : m;
        }
        return 0;
    }
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, t->bar);
        t->place();
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

#define VELKARI_SEND(msg, w, l) const_cast<CTabCtrl*>(this)->SendMessage((msg), (w), (l))
#define VELKARI_IDX(n) static_cast<WPARAM>(static_cast<std::intptr_t>(n))

LONG CTabCtrl::InsertItem(int n, LPCTSTR text)
{
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(n, &item);
}
LONG CTabCtrl::InsertItem(int n, TCITEM* item)
{
    return static_cast<LONG>(SendMessage(TCM_INSERTITEM, VELKARI_IDX(n), reinterpret_cast<LPARAM>(item)));
}
LONG CTabCtrl::InsertItem(int n, LPCTSTR text, int image)
{
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    return InsertItem(n, &item);
}
BOOL CTabCtrl::DeleteItem(int n) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, VELKARI_IDX(n))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(VELKARI_SEND(TCM_GETITEMCOUNT, 0, 0)); }
BOOL CTabCtrl::GetItem(int n, TCITEM* item) const
{
    return static_cast<BOOL>(VELKARI_SEND(TCM_GETITEM, VELKARI_IDX(n), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::SetItem(int n, TCITEM* item)
{
    return static_cast<BOOL>(SendMessage(TCM_SETITEM, VELKARI_IDX(n), reinterpret_cast<LPARAM>(item)));
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(VELKARI_SEND(TCM_GETCURSEL, 0, 0)); }
int CTabCtrl::SetCurSel(int n) { return static_cast<int>(SendMessage(TCM_SETCURSEL, VELKARI_IDX(n))); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(VELKARI_SEND(TCM_GETCURFOCUS, 0, 0)); }
void CTabCtrl::SetCurFocus(int n) { SendMessage(TCM_SETCURFOCUS, VELKARI_IDX(n)); }
BOOL CTabCtrl::GetItemRect(int n, LPRECT r) const
{
    return static_cast<BOOL>(VELKARI_SEND(TCM_GETITEMRECT, VELKARI_IDX(n), reinterpret_cast<LPARAM>(r)));
}
int CTabCtrl::HitTest(TCHITTESTINFO* info) const
{
    return static_cast<int>(VELKARI_SEND(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT r) { SendMessage(TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(r)); }
