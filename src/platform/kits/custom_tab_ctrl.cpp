#include "platform/kits/custom_tab_ctrl.h"

#include "platform/ui/controls/control_support.h"

#include <QEvent>
#include <QResizeEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstring>

using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CCustomTabCtrl, CWnd)

namespace {

// The strip: a Qt tab bar over the whole window. Mouse input on the bar is
// taken here, so that the control, not the bar, decides the selection.
class TabStrip : public QWidget {
public:
    TabStrip(QWidget* parent, UINT style) : QWidget(parent)
    {
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setDocumentMode(false);
        bar->setElideMode(Qt::ElideNone);
        bar->setUsesScrollButtons((style & (CTCS_FOURBUTTONS | CTCS_AUTOHIDEBUTTONS)) != 0);
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
        m_style = style;
    }

    // The tabs from the left edge, as wide as they need and as high as the strip.
    void place()
    {
        const int w = std::min(width(), bar->sizeHint().width());
        bar->setGeometry(0, 0, std::max(0, w), height());
    }

    QTabBar* bar = nullptr;
    QLineEdit* editor = nullptr;
    int editItem = -1;

    CCustomTabCtrl* owner() const { return dynamic_cast<CCustomTabCtrl*>(CWnd::FromWidget(this)); }

    void startEdit(int index)
    {
        if (!(m_style & CTCS_EDITLABELS) || index < 0 || index >= bar->count())
            return;
        endEdit(false);
        editItem = index;
        editor = new QLineEdit(bar->tabText(index), this);
        QRect r = bar->tabRect(index);
        r.moveTopLeft(bar->mapTo(this, r.topLeft()));
        editor->setGeometry(r.adjusted(2, 2, -2, -2));
        editor->selectAll();
        editor->show();
        editor->setFocus();
        QObject::connect(editor, &QLineEdit::editingFinished, this, [this] { endEdit(true); });
    }

    void endEdit(bool keep)
    {
        if (!editor)
            return;
        QLineEdit* e = editor;
        const int index = editItem;
        editor = nullptr;
        editItem = -1;
        const QString text = e->text();
        e->hide();
        e->deleteLater();
        if (keep && index >= 0 && index < bar->count() && text != bar->tabText(index)) {
            if (CCustomTabCtrl* c = owner())
                c->onLabelEdited(index, cs(text));
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != bar)
            return QWidget::eventFilter(watched, event);
        CCustomTabCtrl* c = owner();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint pos = me->position().toPoint();
            const int index = bar->tabAt(pos);
            if (c && index >= 0) {
                const QPoint p = bar->mapTo(this, pos);
                c->onMouseClick(index, CPoint(p.x(), p.y()), me->button() == Qt::RightButton);
            }
            return index >= 0;
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            const int index = bar->tabAt(me->position().toPoint());
            if (index >= 0 && index == bar->currentIndex())
                startEdit(index);
            return index >= 0;
        }
        case QEvent::MouseButtonRelease:
            return bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()) >= 0;
        case QEvent::MouseMove:
            if (c)
                c->onHighlight(bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            return false;
        case QEvent::Leave:
            if (c)
                c->onHighlight(-1);
            return false;
        default:
            return false;
        }
    }

private:
    UINT m_style = 0;
};

TabStrip* stripOf(const CWnd* w) { return dynamic_cast<TabStrip*>(w->widget()); }

}  // namespace

CCustomTabCtrl::CCustomTabCtrl() = default;

CCustomTabCtrl::~CCustomTabCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CCustomTabCtrl::Create(UINT dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QWidget* CCustomTabCtrl::createWidget(QWidget* pParentWidget)
{
    return new TabStrip(pParentWidget, GetStyle());
}

int CCustomTabCtrl::InsertItem(int nItem, LPCTSTR sText, LPARAM lParam)
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem > t->bar->count())
        return -1;
    const QSignalBlocker quiet(t->bar);
    const int index = t->bar->insertTab(nItem, qs(sText));
    t->bar->setTabData(index, QVariant::fromValue<qlonglong>(lParam));
    t->place();
    if (GetStyle() & CTCS_TOOLTIPS)
        t->bar->setTabToolTip(index, qs(sText));
    return index;
}

BOOL CCustomTabCtrl::DeleteItem(int nItem)
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return FALSE;
    const QSignalBlocker quiet(t->bar);
    t->bar->removeTab(nItem);
    t->place();
    return TRUE;
}

void CCustomTabCtrl::DeleteAllItems()
{
    TabStrip* t = stripOf(this);
    if (!t)
        return;
    const QSignalBlocker quiet(t->bar);
    while (t->bar->count())
        t->bar->removeTab(0);
}

int CCustomTabCtrl::GetItemCount() const
{
    TabStrip* t = stripOf(this);
    return t ? t->bar->count() : 0;
}

int CCustomTabCtrl::SetCurSel(int nItem)
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return -1;
    const int previous = t->bar->currentIndex();
    const QSignalBlocker quiet(t->bar);
    t->bar->setCurrentIndex(nItem);
    return previous;
}

int CCustomTabCtrl::GetCurSel() const
{
    TabStrip* t = stripOf(this);
    return t ? t->bar->currentIndex() : -1;
}

int CCustomTabCtrl::GetItemText(int nItem, CString& sText) const
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return 0;
    sText = cs(t->bar->tabText(nItem));
    return 1;
}

BOOL CCustomTabCtrl::SetItemText(int nItem, LPCTSTR sText)
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return FALSE;
    t->bar->setTabText(nItem, qs(sText));
    t->place();
    return TRUE;
}

int CCustomTabCtrl::GetItemData(int nItem, DWORD& dwData) const
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return 0;
    dwData = static_cast<DWORD>(t->bar->tabData(nItem).toLongLong());
    return 1;
}

BOOL CCustomTabCtrl::SetItemData(int nItem, DWORD dwData)
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return FALSE;
    t->bar->setTabData(nItem, QVariant::fromValue<qlonglong>(dwData));
    return TRUE;
}

BOOL CCustomTabCtrl::GetItemRect(int nItem, CRect& rect) const
{
    TabStrip* t = stripOf(this);
    if (!t || nItem < 0 || nItem >= t->bar->count())
        return FALSE;
    QRect r = t->bar->tabRect(nItem);
    r.moveTopLeft(t->bar->mapTo(t, r.topLeft()));
    rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

int CCustomTabCtrl::HitTest(CPoint pt) const
{
    TabStrip* t = stripOf(this);
    if (!t)
        return CTCHT_NOWHERE;
    const int index = t->bar->tabAt(t->bar->mapFrom(t, QPoint(pt.x, pt.y)));
    return index >= 0 ? index : CTCHT_NOWHERE;
}

BOOL CCustomTabCtrl::Click(int nItem)
{
    CRect r;
    if (!GetItemRect(nItem, r))
        return FALSE;
    onMouseClick(nItem, r.CenterPoint(), false);
    return TRUE;
}

BOOL CCustomTabCtrl::EditLabel(int nItem)
{
    TabStrip* t = stripOf(this);
    if (!t || !(GetStyle() & CTCS_EDITLABELS) || nItem != t->bar->currentIndex())
        return FALSE;
    t->startEdit(nItem);
    return t->editor != nullptr;
}

void CCustomTabCtrl::onMouseClick(int nItem, CPoint pt, bool right)
{
    if (right) {
        notify(CTCN_RCLICK, nItem, pt);
        return;
    }
    notify(CTCN_CLICK, nItem, pt);
    TabStrip* t = stripOf(this);
    if (!t || !m_hWnd || nItem < 0 || nItem >= t->bar->count() || nItem == t->bar->currentIndex())
        return;
    SetCurSel(nItem);
    notify(CTCN_SELCHANGE, nItem, pt);
}

void CCustomTabCtrl::onHighlight(int nItem)
{
    if (nItem == m_nHighlighted)
        return;
    m_nHighlighted = nItem;
    if (nItem >= 0)
        notify(CTCN_HIGHLIGHTCHANGE, nItem, CPoint(0, 0));
}

void CCustomTabCtrl::onLabelEdited(int nItem, const CString& text)
{
    SetItemText(nItem, text);
    notify(CTCN_LABELUPDATE, nItem, CPoint(0, 0));
}

LRESULT CCustomTabCtrl::notify(UINT code, int nItem, CPoint pt)
{
    if (!m_hWnd)
        return 0;
    CTC_NMHDR nm;
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = code;
    nm.nItem = nItem;
    CString text;
    if (GetItemText(nItem, text))
        std::strncpy(nm.pszText, text.GetString(), CTCID_MAXTEXT - 1);
    DWORD data = 0;
    if (GetItemData(nItem, data))
        nm.lParam = static_cast<LPARAM>(data);
    CRect r;
    if (GetItemRect(nItem, r))
        nm.rItem = r;
    nm.ptHitTest = pt;
    nm.fSelected = nItem >= 0 && nItem == GetCurSel();
    nm.fHighlighted = nItem >= 0 && nItem == m_nHighlighted;
    CWnd* target = GetParent();
    if (!target)
        return 0;
    return target->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}
