#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "platform/ui/controls/list_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/dc_state.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/image_list.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/wnd_bridge.h"

#include <algorithm>
#include <cstring>
#include <set>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

constexpr int kParamRole = Qt::UserRole + 1;

struct Column {
    int fmt = LVCFMT_LEFT;
    int subItem = 0;
    LPARAM headerData = 0;  // the header item's lParam
};

class ListView;

// Cells: custom draw (NM_CUSTOMDRAW) and the column formats.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(ListView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ListView* m_view;
};

class ListView : public QTreeWidget {
public:
    explicit ListView(QWidget* parent) : QTreeWidget(parent)
    {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        setColumnCount(0);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
        setItemDelegate(new CellDelegate(this));
    }
    // The viewport's filter goes first: the viewport outlives this part of
    // the list while the list is taken apart, and its last events must not
    // reach a filter that asks a list which is no longer one.
    ~ListView() override { delete viewportInput.data(); }

    // The filter that turns the viewport's input into the list's messages.
    QPointer<QObject> viewportInput;

    std::vector<Column> columns;
    std::set<QTreeWidgetItem*> selected;  // as last reported
    QTreeWidgetItem* focused = nullptr;
    DWORD exStyle = 0;
    COLORREF bk = CLR_NONE, text = CLR_DEFAULT, textBk = CLR_NONE;
    int selectionMark = -1;
    bool quiet = false;                 // while the program rebuilds the list
    // Custom draw of the paint pass under way.
    LRESULT paintAnswer = CDRF_DODEFAULT;
    int answeredRow = -1;
    LRESULT rowAnswer = CDRF_DODEFAULT;
    COLORREF rowText = CLR_DEFAULT;
    COLORREF rowTextBk = CLR_DEFAULT;
    // Label editing
    QTreeWidgetItem* editing = nullptr;
    QPointer<QLineEdit> editor;
    bool editAccepted = false;
    // Owner-drawn rows (LVS_OWNERDRAWFIXED): the height the parent gave
    // (WM_MEASUREITEM); 0 until asked.
    int ownerRowHeight = 0;
    // The row a left press went down on, and where, until a move passes the
    // drag distance (LVN_BEGINDRAG) or the button comes up; -1 none.
    int dragRow = -1;
    QPoint dragFrom;

    // The viewport's input as the list's own: the view's handling of an event
    // runs when the list's default processing asks for it.
    bool nativeViewportEvent(QEvent* e) { return viewportEvent(e); }

    // Asks the parent for the height of the rows again (owner-drawn lists).
    void measureRows()
    {
        CWnd* w = control();
        if (!w || !(w->GetStyle() & LVS_OWNERDRAWFIXED))
            return;
        const int natural = fontMetrics().height() + 4;
        const UINT h = sendMeasureItem(w, ODT_LISTVIEW, 0, static_cast<UINT>(natural), 0);
        const int height = h > 0 ? static_cast<int>(h) : natural;
        if (height == ownerRowHeight)
            return;
        ownerRowHeight = height;
        doItemsLayout();
        viewport()->update();
    }

    int rowOf(const QTreeWidgetItem* item) const { return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1; }
    QTreeWidgetItem* at(int row) const { return (row >= 0 && row < topLevelItemCount()) ? topLevelItem(row) : nullptr; }
    CWnd* control() const { return windowOf(this); }

    LRESULT customDraw(DWORD stage, QPainter* painter, const QRect& rc, int row, int sub, UINT itemState,
                       COLORREF* clrText = nullptr, COLORREF* clrTextBk = nullptr)
    {
        CWnd* w = control();
        if (!w)
            return CDRF_DODEFAULT;
        NMLVCUSTOMDRAW cd;
        HDC hdc = painter ? createDeviceDc(painter->device(), painter) : nullptr;
        cd.nmcd.dwDrawStage = stage;
        cd.nmcd.hdc = hdc;
        cd.nmcd.rc = CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
        cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(std::max(row, 0));
        cd.nmcd.uItemState = itemState;
        if (QTreeWidgetItem* item = at(row))
            cd.nmcd.lItemlParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
        cd.iSubItem = sub;
        LRESULT r = notifyParent(w, &cd.nmcd.hdr, NM_CUSTOMDRAW);
        if (clrText)
            *clrText = cd.clrText;
        if (clrTextBk)
            *clrTextBk = cd.clrTextBk;
        if (hdc)
            DeleteDC(hdc);
        return r;
    }

    // LVN_ITEMCHANGED for every item whose selection or focus changed.
    void reportStates()
    {
        CWnd* w = control();
        std::set<QTreeWidgetItem*> now;
        for (QTreeWidgetItem* i : selectedItems())
            now.insert(i);
        QTreeWidgetItem* focus = currentItem();
        std::vector<QTreeWidgetItem*> changed;
        for (int r = 0; r < topLevelItemCount(); ++r) {
            QTreeWidgetItem* i = topLevelItem(r);
            const bool wasSel = selected.count(i) > 0, isSel = now.count(i) > 0;
            const bool wasFocus = focused == i, isFocus = focus == i;
            if (wasSel != isSel || wasFocus != isFocus)
                changed.push_back(i);
        }
        std::set<QTreeWidgetItem*> before = selected;
        QTreeWidgetItem* focusBefore = focused;
        selected = now;
        focused = focus;
        if (!w || quiet)
            return;
        for (QTreeWidgetItem* i : changed) {
            NMLISTVIEW nm;
            nm.iItem = rowOf(i);
            nm.uChanged = LVIF_STATE;
            nm.uOldState = (before.count(i) ? LVIS_SELECTED : 0) | (focusBefore == i ? LVIS_FOCUSED : 0);
            nm.uNewState = (now.count(i) ? LVIS_SELECTED : 0) | (focus == i ? LVIS_FOCUSED : 0);
            nm.lParam = static_cast<LPARAM>(i->data(0, kParamRole).toLongLong());
            notifyParent(w, &nm.hdr, LVN_ITEMCHANGED);
        }
    }

    void activate(UINT code, QMouseEvent* e)
    {
        CWnd* w = control();
        if (!w)
            return;
        NMITEMACTIVATE nm;
        const QModelIndex index = indexAt(e->position().toPoint());
        nm.iItem = index.isValid() ? index.row() : -1;
        nm.iSubItem = index.isValid() ? index.column() : 0;
        const QPoint p = viewport()->mapTo(this, e->position().toPoint());
        nm.ptAction.x = p.x();
        nm.ptAction.y = p.y();
        if (QTreeWidgetItem* item = at(nm.iItem))
            nm.lParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
        notifyParent(w, &nm.hdr, code);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        CWnd* w = control();
        answeredRow = -1;
        paintAnswer = CDRF_DODEFAULT;
        if (w && w->GetParent()) {
            QPainter p(viewport());
            paintAnswer = customDraw(CDDS_PREPAINT, &p, viewport()->rect(), -1, 0, 0);
        }
        QTreeWidget::paintEvent(e);
        if (paintAnswer & CDRF_NOTIFYPOSTPAINT) {
            QPainter p(viewport());
            customDraw(CDDS_POSTPAINT, &p, viewport()->rect(), -1, 0, 0);
        }
        if (exStyle & LVS_EX_GRIDLINES) {
            QPainter p(viewport());
            p.setPen(QColor(220, 220, 220));
            for (int r = 0; r < topLevelItemCount(); ++r) {
                const QRect rr = visualItemRect(topLevelItem(r));
                p.drawLine(rr.left(), rr.bottom(), viewport()->width(), rr.bottom());
            }
            int x = -horizontalScrollBar()->value();
            for (int c = 0; c < columnCount(); ++c) {
                x += columnWidth(c);
                p.drawLine(x - 1, 0, x - 1, viewport()->height());
            }
        }
    }

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CWnd* w = control();
        if (w && (w->GetStyle() & LVS_OWNERDRAWFIXED)) {
            UINT state = 0;
            if (selectionModel()->isSelected(index))
                state |= ODS_SELECTED;
            if (currentIndex().row() == index.row() && hasFocus())
                state |= ODS_FOCUS;
            if (!isEnabled())
                state |= ODS_DISABLED;
            QTreeWidgetItem* item = at(index.row());
            // The item's rectangle starts where column 0 starts, scrolled
            // with the list, and spans every column.
            const int left = -header()->offset();
            const QRect rc(left, option.rect.top(), std::max(header()->length(), viewport()->width() - left),
                           option.rect.height());
            sendDrawItem(w, *painter, ODT_LISTVIEW, static_cast<UINT>(index.row()), ODA_DRAWENTIRE, state,
                         rc, item ? static_cast<DWORD_PTR>(item->data(0, kParamRole).toLongLong()) : 0);
            return;
        }
        QTreeWidget::drawRow(painter, option, index);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        QTreeWidget::mousePressEvent(e);
        if (e->button() == Qt::LeftButton)
            activate(NM_CLICK, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QTreeWidget::mouseReleaseEvent(e);
        if (e->button() == Qt::RightButton)
            activate(NM_RCLICK, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QTreeWidget::mouseDoubleClickEvent(e);
        activate(e->button() == Qt::RightButton ? NM_RDBLCLK : NM_DBLCLK, e);
    }
};

CellDelegate::CellDelegate(ListView* view) : QStyledItemDelegate(view), m_view(view) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    const int col = index.column();
    if (col >= 0 && col < static_cast<int>(m_view->columns.size())) {
        const int fmt = m_view->columns[static_cast<size_t>(col)].fmt & LVCFMT_JUSTIFYMASK;
        opt.displayAlignment = Qt::AlignVCenter | (fmt == LVCFMT_RIGHT ? Qt::AlignRight
                                                  : fmt == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    COLORREF text = m_view->text, textBk = m_view->textBk;
    if (m_view->paintAnswer & CDRF_NOTIFYITEMDRAW) {
        UINT state = 0;
        if (opt.state & QStyle::State_Selected)
            state |= CDIS_SELECTED;
        if (opt.state & QStyle::State_HasFocus)
            state |= CDIS_FOCUS;
        const int row = index.row();
        if (m_view->answeredRow != row) {
            m_view->answeredRow = row;
            COLORREF t = CLR_DEFAULT, b = CLR_DEFAULT;
            const QRect rowRect = m_view->visualRect(index).adjusted(-opt.rect.left(), 0, 0, 0);
            m_view->rowAnswer = m_view->customDraw(CDDS_ITEMPREPAINT, painter, rowRect, row, 0, state, &t, &b);
            m_view->rowText = t;
            m_view->rowTextBk = b;
        }
        const LRESULT rowAnswer = m_view->rowAnswer;
        if (rowAnswer & CDRF_SKIPDEFAULT)
            return;
        if (m_view->rowText != CLR_DEFAULT)
            text = m_view->rowText;
        if (m_view->rowTextBk != CLR_DEFAULT)
            textBk = m_view->rowTextBk;
        if (rowAnswer & CDRF_NOTIFYSUBITEMDRAW) {
            COLORREF t = CLR_DEFAULT, b = CLR_DEFAULT;
            const LRESULT sub = m_view->customDraw(CDDS_ITEMPREPAINT | CDDS_SUBITEM, painter, opt.rect, row, col,
                                                   state, &t, &b);
            if (sub & CDRF_SKIPDEFAULT)
                return;
            if (t != CLR_DEFAULT)
                text = t;
            if (b != CLR_DEFAULT)
                textBk = b;
        }
    }
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    if (!selected && textBk != CLR_NONE && textBk != CLR_DEFAULT)
        painter->fillRect(opt.rect, gdi::toQColor(textBk));
    if (text != CLR_DEFAULT && text != CLR_NONE)
        opt.palette.setColor(QPalette::Text, gdi::toQColor(text));
    QStyledItemDelegate::paint(painter, opt, index);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    m_view->editor = qobject_cast<QLineEdit*>(w);
    return w;
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_view->ownerRowHeight > 0)
        size.setHeight(m_view->ownerRowHeight);
    return size;
}

// Input on the viewport (where the rows are) reaches the list as its own
// mouse messages, in the list's coordinates; the view handles an event only
// when the list's default processing runs.
class ViewportInput : public QObject {
public:
    explicit ViewportInput(ListView* view) : QObject(view), m_view(view) { view->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view->viewport())
            return false;
        UINT message = 0;
        auto* e = dynamic_cast<QMouseEvent*>(event);
        if (!e)
            return false;
        const Qt::MouseButton b = e->button();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            message = b == Qt::LeftButton ? WM_LBUTTONDOWN : b == Qt::RightButton ? WM_RBUTTONDOWN : 0;
            break;
        case QEvent::MouseButtonRelease:
            message = b == Qt::LeftButton ? WM_LBUTTONUP : b == Qt::RightButton ? WM_RBUTTONUP : 0;
            break;
        case QEvent::MouseButtonDblClick:
            message = b == Qt::LeftButton ? WM_LBUTTONDBLCLK : b == Qt::RightButton ? WM_RBUTTONDBLCLK : 0;
            break;
        case QEvent::MouseMove:
            message = WM_MOUSEMOVE;
            break;
        default:
            return false;
        }
        CWnd* w = m_view->control();
        if (!message || !w)
            return false;
        const QPoint p = m_view->mapFromGlobal(e->globalPosition().toPoint());
        WPARAM flags = 0;
        if (e->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
        if (e->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
        if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
        if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
        QPointer<ListView> view = m_view;
        NativeInputScope native(w, event, [view](QEvent* ev) {
            if (view)
                view->nativeViewportEvent(ev);
        });
        dispatchQueued(w, message, flags,
                       MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y()))));
        // Handled by the list (its default processing ran the view's part) or
        // taken by its handler: either way it goes no further.
        event->accept();
        return true;
    }

private:
    ListView* m_view;
};

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The parent decides whether the new label stands.
    auto* line = qobject_cast<QLineEdit*>(editor);
    CWnd* w = m_view->control();
    QTreeWidgetItem* item = m_view->at(index.row());
    m_view->editing = nullptr;
    if (!line || !w || !item)
        return;
    const QByteArray typed = line->text().toUtf8();
    NMLVDISPINFO info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = index.row();
    info.item.pszText = const_cast<char*>(typed.constData());
    info.item.cchTextMax = static_cast<int>(typed.size()) + 1;
    info.item.lParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
    if (notifyParent(w, &info.hdr, LVN_ENDLABELEDIT) != 0)
        item->setText(0, line->text());
}

void copyText(const QString& text, LPSTR buffer, int max)
{
    if (!buffer || max <= 0)
        return;
    const QByteArray bytes = text.toUtf8();
    const int n = std::min<int>(static_cast<int>(bytes.size()), max - 1);
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
}

const ControlClassRegistrar s_register("SysListView32", []() -> CWnd* { return new CListCtrl; });

}  // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CListCtrl::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    auto* v = new ListView(pParentWidget);
    v->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->header()->setVisible(!(style & LVS_NOCOLUMNHEADER));
    v->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // A click gives the list the focus in its default processing (so that
    // the list's handler runs before anything else hears of the click).
    v->setFocusPolicy(Qt::TabFocus);
    v->viewportInput = new ViewportInput(v);
    // The user's scrolling reaches the list as WM_HSCROLL / WM_VSCROLL with
    // no scroll-bar control (the list's own bars) before the list moves.
    for (QScrollBar* bar : {v->horizontalScrollBar(), v->verticalScrollBar()}) {
        const bool vertical = bar == v->verticalScrollBar();
        QObject::connect(bar, &QAbstractSlider::actionTriggered, v, [v, bar, vertical](int action) {
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            default: return;
            }
            if (CWnd* w = v->control())
                w->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                               MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(bar->sliderPosition())), 0);
        });
    }
    QObject::connect(v, &QTreeWidget::itemSelectionChanged, v, [v] { v->reportStates(); });
    QObject::connect(v, &QTreeWidget::currentItemChanged, v,
                     [v](QTreeWidgetItem*, QTreeWidgetItem*) { v->reportStates(); });
    QObject::connect(v->header(), &QHeaderView::sectionClicked, v, [v](int section) {
        NMLISTVIEW nm;
        nm.iItem = -1;
        nm.iSubItem = section;
        notifyParent(v->control(), &nm.hdr, LVN_COLUMNCLICK);
    });
    QObject::connect(v->itemDelegate(), &QAbstractItemDelegate::closeEditor, v,
                     [v](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         if (hint != QAbstractItemDelegate::RevertModelCache || !v->editing)
                             return;
                         // Cancelled: the parent hears of it with no text.
                         NMLVDISPINFO info;
                         info.item.iItem = v->rowOf(v->editing);
                         info.item.pszText = nullptr;
                         v->editing = nullptr;
                         notifyParent(v->control(), &info.hdr, LVN_ENDLABELEDIT);
                     });
    return v;
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* v = dynamic_cast<ListView*>(widget());
    if (!v)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case LVM_GETITEMCOUNT:
        return v->topLevelItemCount();
    case LVM_DELETEALLITEMS: {
        NMLISTVIEW nm;
        notifyParent(this, &nm.hdr, LVN_DELETEALLITEMS);
        v->quiet = true;
        v->clear();
        v->selected.clear();
        v->focused = nullptr;
        v->quiet = false;
        v->selectionMark = -1;
        return TRUE;
    }
    case LVM_DELETEITEM: {
        QTreeWidgetItem* item = v->at(index);
        if (!item)
            return FALSE;
        NMLISTVIEW nm;
        nm.iItem = index;
        nm.lParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
        notifyParent(this, &nm.hdr, LVN_DELETEITEM);
        v->quiet = true;
        v->selected.erase(item);
        if (v->focused == item)
            v->focused = nullptr;
        delete v->takeTopLevelItem(index);
        v->reportStates();
        v->quiet = false;
        return TRUE;
    }
    case LVM_INSERTITEM: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || item->iSubItem != 0)
            return -1;
        const int count = v->topLevelItemCount();
        int at = std::clamp(item->iItem, 0, count);
        const QString text = (item->mask & LVIF_TEXT) ? qs(item->pszText) : QString();
        const DWORD style = GetStyle();
        if ((style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) && (item->mask & LVIF_TEXT)) {
            at = 0;
            const bool down = (style & LVS_SORTDESCENDING) != 0;
            while (at < count) {
                const int c = v->topLevelItem(at)->text(0).compare(text, Qt::CaseInsensitive);
                if (down ? c < 0 : c > 0)
                    break;
                ++at;
            }
        }
        auto* row = new QTreeWidgetItem;
        row->setText(0, text);
        row->setData(0, kParamRole, QVariant::fromValue<qlonglong>((item->mask & LVIF_PARAM) ? item->lParam : 0));
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
        v->quiet = true;
        v->insertTopLevelItem(at, row);
        v->quiet = false;
        if (item->mask & LVIF_STATE)
            SetItemState(at, item->state, item->stateMask);
        NMLISTVIEW nm;
        nm.iItem = at;
        notifyParent(this, &nm.hdr, LVN_INSERTITEM);
        return at;
    }
    case LVM_SETITEM:
    case LVM_GETITEM: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        QTreeWidgetItem* row = item ? v->at(item->iItem) : nullptr;
        if (!row || item->iSubItem < 0 || item->iSubItem >= std::max(1, v->columnCount()))
            return FALSE;
        if (message == LVM_SETITEM) {
            if (item->mask & LVIF_TEXT)
                row->setText(item->iSubItem, qs(item->pszText));
            if ((item->mask & LVIF_PARAM) && item->iSubItem == 0)
                row->setData(0, kParamRole, QVariant::fromValue<qlonglong>(item->lParam));
            if (item->mask & LVIF_STATE)
                SetItemState(item->iItem, item->state, item->stateMask);
            return TRUE;
        }
        if (item->mask & LVIF_TEXT)
            copyText(row->text(item->iSubItem), item->pszText, item->cchTextMax);
        if (item->mask & LVIF_PARAM)
            item->lParam = static_cast<LPARAM>(row->data(0, kParamRole).toLongLong());
        if (item->mask & LVIF_STATE)
            item->state = GetItemState(item->iItem, item->stateMask);
        return TRUE;
    }
    case LVM_SETITEMTEXT:
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        QTreeWidgetItem* row = v->at(index);
        if (!row || !item)
            return message == LVM_SETITEMTEXT ? FALSE : 0;
        if (message == LVM_SETITEMTEXT) {
            if (item->iSubItem >= v->columnCount() && item->iSubItem > 0)
                return FALSE;
            row->setText(item->iSubItem, qs(item->pszText));
            return TRUE;
        }
        const QString t = row->text(item->iSubItem);
        copyText(t, item->pszText, item->cchTextMax);
        return static_cast<LRESULT>(std::min<qsizetype>(t.toUtf8().size(), std::max(0, item->cchTextMax - 1)));
    }
    case LVM_SETITEMSTATE: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item)
            return FALSE;
        // A single-selection list keeps one selected item: selecting one
        // deselects the others, and "every item" selects none.
        const bool single = v->selectionMode() == QAbstractItemView::SingleSelection;
        const bool selecting = (item->stateMask & LVIS_SELECTED) && (item->state & LVIS_SELECTED);
        if (single && selecting && index != -1 && v->at(index)) {
            for (QTreeWidgetItem* other : v->selectedItems())
                if (other != v->at(index))
                    other->setSelected(false);
        }
        auto apply = [&](QTreeWidgetItem* row) {
            if ((item->stateMask & LVIS_SELECTED) && !(single && selecting && index == -1))
                row->setSelected((item->state & LVIS_SELECTED) != 0);
            if (item->stateMask & LVIS_FOCUSED) {
                if (item->state & LVIS_FOCUSED)
                    v->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
                else if (v->currentItem() == row)
                    v->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
            }
        };
        if (index == -1) {
            for (int r = 0; r < v->topLevelItemCount(); ++r)
                apply(v->topLevelItem(r));
        } else if (QTreeWidgetItem* row = v->at(index)) {
            apply(row);
        } else {
            return FALSE;
        }
        v->reportStates();
        return TRUE;
    }
    case LVM_GETITEMSTATE: {
        QTreeWidgetItem* row = v->at(index);
        if (!row)
            return 0;
        UINT st = 0;
        if (row->isSelected())
            st |= LVIS_SELECTED;
        if (v->currentItem() == row)
            st |= LVIS_FOCUSED;
        return static_cast<LRESULT>(st & static_cast<UINT>(lParam));
    }
    case LVM_GETNEXTITEM: {
        const UINT flags = static_cast<UINT>(lParam) & 0xFFFF;
        const int count = v->topLevelItemCount();
        for (int r = index + 1; r < count; ++r) {
            QTreeWidgetItem* row = v->topLevelItem(r);
            if ((flags & LVNI_SELECTED) && !row->isSelected())
                continue;
            if ((flags & LVNI_FOCUSED) && v->currentItem() != row)
                continue;
            return r;
        }
        return -1;
    }
    case LVM_GETSELECTEDCOUNT:
        return static_cast<LRESULT>(v->selectedItems().size());
    case LVM_GETSELECTIONMARK:
        return v->selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int old = v->selectionMark;
        v->selectionMark = static_cast<int>(lParam);
        return old;
    }
    case LVM_FINDITEM: {
        auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (!find)
            return -1;
        const int count = v->topLevelItemCount();
        const int first = index + 1;
        const int span = (find->flags & LVFI_WRAP) ? count : count - std::max(0, first);
        for (int k = 0; k < span; ++k) {
            const int r = (std::max(0, first) + k) % std::max(1, count);
            QTreeWidgetItem* row = v->topLevelItem(r);
            if (find->flags & LVFI_PARAM) {
                if (static_cast<LPARAM>(row->data(0, kParamRole).toLongLong()) == find->lParam)
                    return r;
                continue;
            }
            if (find->flags & (LVFI_STRING | LVFI_PARTIAL)) {
                const QString want = qs(find->psz);
                const QString have = row->text(0);
                const bool hit = (find->flags & LVFI_PARTIAL) ? have.startsWith(want, Qt::CaseInsensitive)
                                                              : have.compare(want, Qt::CaseInsensitive) == 0;
                if (hit)
                    return r;
            }
        }
        return -1;
    }
    case LVM_SORTITEMS: {
        auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (!compare)
            return FALSE;
        std::vector<QTreeWidgetItem*> rows;
        QTreeWidgetItem* current = v->currentItem();
        std::set<QTreeWidgetItem*> sel = v->selected;
        v->quiet = true;
        while (v->topLevelItemCount())
            rows.push_back(v->takeTopLevelItem(0));
        const LPARAM data = static_cast<LPARAM>(wParam);
        std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return compare(static_cast<LPARAM>(a->data(0, kParamRole).toLongLong()),
                           static_cast<LPARAM>(b->data(0, kParamRole).toLongLong()), data) < 0;
        });
        for (QTreeWidgetItem* r : rows)
            v->addTopLevelItem(r);
        for (QTreeWidgetItem* r : sel)
            r->setSelected(true);
        if (current)
            v->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        v->selected = sel;
        v->focused = current;
        v->quiet = false;
        return TRUE;
    }
    case LVM_INSERTCOLUMN: {
        auto* col = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!col || index < 0)
            return -1;
        const int count = v->columnCount();
        const int at = std::min(index, count);
        v->setColumnCount(count + 1);
        // Move the texts of the later columns one to the right.
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = v->topLevelItem(r);
            for (int c = count; c > at; --c)
                row->setText(c, row->text(c - 1));
            row->setText(at, QString());
        }
        QTreeWidgetItem* head = v->headerItem();
        for (int c = count; c > at; --c) {
            head->setText(c, head->text(c - 1));
            v->setColumnWidth(c, v->columnWidth(c - 1));
        }
        Column info;
        info.fmt = (col->mask & LVCF_FMT) ? col->fmt : LVCFMT_LEFT;
        info.subItem = (col->mask & LVCF_SUBITEM) ? col->iSubItem : at;
        v->columns.insert(v->columns.begin() + at, info);
        head->setText(at, (col->mask & LVCF_TEXT) ? qs(col->pszText) : QString());
        const int fmt = info.fmt & LVCFMT_JUSTIFYMASK;
        head->setTextAlignment(at, (fmt == LVCFMT_RIGHT ? Qt::AlignRight : fmt == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                                                : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        v->setColumnWidth(at, (col->mask & LVCF_WIDTH) && col->cx >= 0 ? col->cx : 100);
        return at;
    }
    case LVM_DELETECOLUMN: {
        const int count = v->columnCount();
        if (index < 0 || index >= count)
            return FALSE;
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = v->topLevelItem(r);
            for (int c = index; c < count - 1; ++c)
                row->setText(c, row->text(c + 1));
        }
        QTreeWidgetItem* head = v->headerItem();
        for (int c = index; c < count - 1; ++c) {
            head->setText(c, head->text(c + 1));
            v->setColumnWidth(c, v->columnWidth(c + 1));
        }
        v->setColumnCount(count - 1);
        v->columns.erase(v->columns.begin() + index);
        return TRUE;
    }
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
        auto* col = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!col || index < 0 || index >= v->columnCount())
            return FALSE;
        Column& info = v->columns[static_cast<size_t>(index)];
        if (message == LVM_SETCOLUMN) {
            if (col->mask & LVCF_TEXT)
                v->headerItem()->setText(index, qs(col->pszText));
            if (col->mask & LVCF_WIDTH)
                v->setColumnWidth(index, col->cx);
            if (col->mask & LVCF_FMT)
                info.fmt = col->fmt;
            if (col->mask & LVCF_SUBITEM)
                info.subItem = col->iSubItem;
            v->viewport()->update();
            return TRUE;
        }
        if (col->mask & LVCF_TEXT)
            copyText(v->headerItem()->text(index), col->pszText, col->cchTextMax);
        if (col->mask & LVCF_WIDTH)
            col->cx = v->columnWidth(index);
        if (col->mask & LVCF_FMT)
            col->fmt = info.fmt;
        if (col->mask & LVCF_SUBITEM)
            col->iSubItem = info.subItem;
        if (col->mask & LVCF_ORDER)
            col->iOrder = index;
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return (index >= 0 && index < v->columnCount()) ? v->columnWidth(index) : 0;
    case LVM_SETCOLUMNWIDTH: {
        if (index < 0 || index >= v->columnCount())
            return FALSE;
        const int cx = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
            v->resizeColumnToContents(index);
            if (cx == LVSCW_AUTOSIZE_USEHEADER)
                v->setColumnWidth(index, std::max(v->columnWidth(index), v->header()->sectionSizeHint(index)));
        } else {
            v->setColumnWidth(index, cx);
        }
        return TRUE;
    }
    case LVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        QTreeWidgetItem* row = v->at(index);
        if (!r || !row)
            return FALSE;
        const UINT code = static_cast<UINT>(r->left);
        QRect rect = v->visualItemRect(row);
        if (code == LVIR_LABEL || code == LVIR_ICON)
            rect = v->visualRect(v->indexFromItem(row, 0));
        else
            rect.setWidth(std::max(rect.width(), v->header()->length()));
        rect.translate(v->viewport()->mapTo(v, QPoint(0, 0)));
        *r = CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        QTreeWidgetItem* row = v->at(index);
        if (!r || !row || r->top < 0 || r->top >= std::max(1, v->columnCount()))
            return FALSE;
        QRect rect = v->visualRect(v->indexFromItem(row, r->top));
        if (r->top == 0 && r->left == LVIR_BOUNDS)
            rect = v->visualItemRect(row);
        rect.translate(v->viewport()->mapTo(v, QPoint(0, 0)));
        *r = CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        const QPoint p = v->viewport()->mapFrom(v, QPoint(info->pt.x, info->pt.y));
        const QModelIndex at = v->viewport()->rect().contains(p) ? v->indexAt(p) : QModelIndex();
        info->iItem = at.isValid() ? at.row() : -1;
        info->iSubItem = at.isValid() ? at.column() : 0;
        info->flags = at.isValid() ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
        if (!at.isValid() && p.y() < 0)
            info->flags |= LVHT_ABOVE;
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE: {
        QTreeWidgetItem* row = v->at(index);
        if (!row)
            return FALSE;
        v->scrollToItem(row, QAbstractItemView::EnsureVisible);
        return TRUE;
    }
    case LVM_SCROLL:
        v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + static_cast<int>(wParam));
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + static_cast<int>(lParam));
        return TRUE;
    case LVM_GETTOPINDEX: {
        const QModelIndex top = v->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LVM_GETCOUNTPERPAGE: {
        const int h = v->topLevelItemCount() ? v->visualItemRect(v->topLevelItem(0)).height()
                                             : v->fontMetrics().height() + 4;
        return h > 0 ? v->viewport()->height() / h : 0;
    }
    case LVM_APPROXIMATEVIEWRECT: {
        const int count = index < 0 ? v->topLevelItemCount() : index;
        const int rowH = v->topLevelItemCount() ? v->visualItemRect(v->topLevelItem(0)).height()
                                                : v->fontMetrics().height() + 4;
        const int frame = 2 * v->frameWidth();
        const int w = v->header()->length() + frame;
        const int h = (v->header()->isVisible() ? v->header()->sizeHint().height() : 0) + count * rowH + frame;
        return MAKELONG(static_cast<WORD>(w), static_cast<WORD>(h));
    }
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
        v->viewport()->update();
        return TRUE;
    case LVM_SETITEMCOUNT:
        return TRUE;
    case LVM_EDITLABEL: {
        QTreeWidgetItem* row = v->at(index);
        if (!row || !(GetStyle() & LVS_EDITLABELS))
            return 0;
        NMLVDISPINFO info;
        info.item.iItem = index;
        info.item.mask = LVIF_TEXT | LVIF_PARAM;
        const QByteArray text = row->text(0).toUtf8();
        info.item.pszText = const_cast<char*>(text.constData());
        info.item.lParam = static_cast<LPARAM>(row->data(0, kParamRole).toLongLong());
        if (notifyParent(this, &info.hdr, LVN_BEGINLABELEDIT) != 0)
            return 0;
        v->editing = row;
        v->scrollToItem(row);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        v->editItem(row, 0);
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
        return TRUE;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = v->exStyle;
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        v->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        v->viewport()->update();
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return v->exStyle;
    case LVM_SETBKCOLOR: {
        v->bk = static_cast<COLORREF>(lParam);
        QPalette pal = v->palette();
        if (v->bk != CLR_NONE)
            pal.setColor(QPalette::Base, gdi::toQColor(v->bk));
        v->setPalette(pal);
        return TRUE;
    }
    case LVM_GETBKCOLOR:
        return v->bk == CLR_NONE ? gdi::fromQRgb(v->palette().color(QPalette::Base).rgb()) : v->bk;
    case LVM_SETTEXTCOLOR:
        v->text = static_cast<COLORREF>(lParam);
        v->viewport()->update();
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return v->text == CLR_DEFAULT ? gdi::fromQRgb(v->palette().color(QPalette::Text).rgb()) : v->text;
    case LVM_SETTEXTBKCOLOR:
        v->textBk = static_cast<COLORREF>(lParam);
        v->viewport()->update();
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return v->textBk;
    case LVM_SETIMAGELIST:
        return 0;
    case WM_SETFOCUS: {
        CWnd::DefWindowProc(message, wParam, lParam);
        NMHDR hdr;
        notifyParent(this, &hdr, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        CWnd::DefWindowProc(message, wParam, lParam);
        NMHDR hdr;
        notifyParent(this, &hdr, NM_KILLFOCUS);
        return 0;
    }
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, v);
        v->measureRows();
        return r;
    }
    case WM_WINDOWPOSCHANGED:
        // An owner-drawn list measures its rows again when it is placed.
        v->measureRows();
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE: {
        CWnd::DefWindowProc(message, wParam, lParam);
        if (trackDrag(message, wParam, lParam))
            return 0;
        // A press gives the list the focus (an editor over it loses it now),
        // then the view moves the selection.
        if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && !v->hasFocus())
            v->setFocus(Qt::MouseFocusReason);
        if (runNativeInput(this, message))
            return 0;
        // A message with no input behind it (sent by the program) clicks at its point.
        const QEvent::Type type = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ? QEvent::MouseButtonPress
                                  : message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK
                                      ? QEvent::MouseButtonDblClick
                                      : QEvent::None;
        if (type == QEvent::None)
            return 0;
        const Qt::MouseButton button =
            message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ? Qt::RightButton : Qt::LeftButton;
        const QPoint p(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                       static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        const QPoint local = v->viewport()->mapFrom(v, p);
        const QPoint global = v->mapToGlobal(p);
        const Qt::KeyboardModifiers mods = (wParam & MK_CONTROL ? Qt::ControlModifier : Qt::NoModifier) |
                                           (wParam & MK_SHIFT ? Qt::ShiftModifier : Qt::NoModifier);
        QMouseEvent press(type, local, global, button, button, mods);
        v->nativeViewportEvent(&press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, mods);
        v->nativeViewportEvent(&release);
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

bool CListCtrl::trackDrag(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* v = dynamic_cast<ListView*>(widget());
    if (!v)
        return false;
    const CPoint point(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                       static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
    switch (message) {
    case WM_LBUTTONDOWN:
        v->dragRow = HitTest(point);
        v->dragFrom = QPoint(point.x, point.y);
        return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
        v->dragRow = -1;
        return false;
    case WM_MOUSEMOVE: {
        if (v->dragRow < 0)
            return false;
        if (!(wParam & MK_LBUTTON)) {
            v->dragRow = -1;
            return false;
        }
        if ((QPoint(point.x, point.y) - v->dragFrom).manhattanLength() < QApplication::startDragDistance())
            return false;
        NMLISTVIEW nm;
        nm.iItem = v->dragRow;
        nm.ptAction = point;
        if (QTreeWidgetItem* item = v->at(v->dragRow))
            nm.lParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
        v->dragRow = -1;
        notifyParent(this, &nm.hdr, LVN_BEGINDRAG);
        // The drag is the parent's now: the list does not move its selection.
        return true;
    }
    default:
        return false;
    }
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint)
{
    auto* v = dynamic_cast<ListView*>(widget());
    QTreeWidgetItem* item = v ? v->at(nItem) : nullptr;
    if (!item)
        return nullptr;
    QRect row = v->visualItemRect(item);
    row.setLeft(0);
    row.setWidth(std::max(1, std::min(v->viewport()->width(), v->header()->length())));
    if (row.height() <= 0)
        return nullptr;
    QImage picture;
    {
        velkari::ui::OffScreenPaint offScreen;
        picture = v->viewport()->grab(row).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    if (lpPoint) {
        const QPoint at = v->viewport()->mapTo(v, row.topLeft());
        lpPoint->x = at.x();
        lpPoint->y = at.y();
    }
    CBitmap strip;
    if (!strip.Attach(gdi::untyped(gdi::createBitmap(picture, 32))))
        return nullptr;
    auto* list = new CImageList;
    if (!list->Create(picture.width(), picture.height(), ILC_COLOR32, 1, 1) || list->Add(&strip, nullptr) < 0) {
        delete list;
        return nullptr;
    }
    return list;
}

CListCtrl::~CListCtrl()
{
    // The header's window goes with the list's; the object goes now.
    if (m_pHeader && m_pHeader->m_hWnd)
        m_pHeader->UnsubclassWindow();
    delete m_pHeader;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    auto* v = dynamic_cast<ListView*>(widget());
    if (!v)
        return nullptr;
    if (!m_pHeader)
        m_pHeader = new CHeaderCtrl;
    if (!m_pHeader->m_hWnd) {
        // Set up before it takes the header's widget: a child of the list.
        m_pHeader->ModifyStyle(0, WS_CHILD | WS_VISIBLE);
        m_pHeader->attachWidget(v->header());
    }
    return m_pHeader;
}

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* v = widget() ? dynamic_cast<ListView*>(widget()->parentWidget()) : nullptr;
    if (!v || (message != HDM_GETITEMCOUNT && message != HDM_GETITEM && message != HDM_SETITEM))
        return CWnd::DefWindowProc(message, wParam, lParam);
    if (message == HDM_GETITEMCOUNT)
        return v->columnCount();
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    auto* item = reinterpret_cast<HDITEM*>(lParam);
    if (!item || index < 0 || index >= v->columnCount())
        return FALSE;
    Column& column = v->columns[static_cast<size_t>(index)];
    if (message == HDM_SETITEM) {
        if (item->mask & HDI_TEXT)
            v->headerItem()->setText(index, qs(item->pszText));
        if (item->mask & HDI_WIDTH)
            v->setColumnWidth(index, item->cxy);
        if (item->mask & HDI_FORMAT)
            column.fmt = item->fmt & HDF_JUSTIFYMASK;
        if (item->mask & HDI_LPARAM)
            column.headerData = item->lParam;
        v->viewport()->update();
        return TRUE;
    }
    if (item->mask & HDI_TEXT)
        copyText(v->headerItem()->text(index), item->pszText, item->cchTextMax);
    if (item->mask & HDI_WIDTH)
        item->cxy = v->columnWidth(index);
    if (item->mask & HDI_FORMAT)
        item->fmt = (column.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    if (item->mask & HDI_LPARAM)
        item->lParam = column.headerData;
    return TRUE;
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(const_cast<CHeaderCtrl*>(this)->SendMessage(HDM_GETITEMCOUNT)); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const
{
    return static_cast<BOOL>(const_cast<CHeaderCtrl*>(this)->SendMessage(HDM_GETITEM, static_cast<WPARAM>(nPos),
                                                                         reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem)
{
    return static_cast<BOOL>(SendMessage(HDM_SETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}

void CListCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (auto* v = dynamic_cast<ListView*>(widget()))
        v->measureRows();
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectOwnerDraw(this, message, wParam, lParam, pResult);
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

void CListCtrl::finishLabelEdit(BOOL bKeep)
{
    auto* v = dynamic_cast<ListView*>(widget());
    if (!v || !v->editing)
        return;
    QTreeWidgetItem* row = v->editing;
    (void)row;
    QWidget* editor = v->editor;
    if (!editor)
        return;
    auto* delegate = v->itemDelegate();
    if (bKeep) {
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    } else {
        emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

void CListCtrl::setEditText(LPCTSTR lpszText)
{
    auto* v = dynamic_cast<ListView*>(widget());
    if (!v)
        return;
    if (v->editor)
        v->editor->setText(qs(lpszText));
}

// ---- members over the messages ----

#define VELKARI_SEND(msg, w, l) const_cast<CListCtrl*>(this)->SendMessage((msg), (w), (l))
#define VELKARI_IDX(n) static_cast<WPARAM>(static_cast<std::intptr_t>(n))

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, VELKARI_IDX(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN col;
    col.mask = LVCF_TEXT | LVCF_FMT;
    col.pszText = const_cast<LPSTR>(heading);
    col.fmt = nFormat;
    if (nWidth != -1) {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1) {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &col);
}
BOOL CListCtrl::DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, VELKARI_IDX(nCol))); }
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* c) const
{
    return static_cast<BOOL>(VELKARI_SEND(LVM_GETCOLUMN, VELKARI_IDX(nCol), reinterpret_cast<LPARAM>(c)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* c)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, VELKARI_IDX(nCol), reinterpret_cast<LPARAM>(c)));
}
int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(VELKARI_SEND(LVM_GETCOLUMNWIDTH, VELKARI_IDX(nCol), 0)); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, VELKARI_IDX(nCol), MAKELPARAM(static_cast<WORD>(cx), 0)));
}
int CListCtrl::GetColumnCount() const
{
    auto* v = dynamic_cast<ListView*>(widget());
    return v ? v->columnCount() : 0;
}
int CListCtrl::GetItemCount() const { return static_cast<int>(VELKARI_SEND(LVM_GETITEMCOUNT, 0, 0)); }
int CListCtrl::InsertItem(const LVITEM* p) { return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(p))); }
int CListCtrl::InsertItem(int nItem, LPCTSTR text)
{
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(int nItem, LPCTSTR text, int nImage)
{
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = nImage;
    return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, VELKARI_IDX(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEM* p) const { return static_cast<BOOL>(VELKARI_SEND(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(p))); }
BOOL CListCtrl::SetItem(const LVITEM* p) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(p))); }
CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    auto* v = dynamic_cast<ListView*>(widget());
    QTreeWidgetItem* row = v ? v->at(nItem) : nullptr;
    return row ? cs(row->text(nSubItem)) : CString();
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return static_cast<int>(VELKARI_SEND(LVM_GETITEMTEXT, VELKARI_IDX(nItem), reinterpret_cast<LPARAM>(&item)));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR text)
{
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, VELKARI_IDX(nItem), reinterpret_cast<LPARAM>(&item)));
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(VELKARI_SEND(LVM_GETITEMSTATE, VELKARI_IDX(nItem), nMask));
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item;
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, VELKARI_IDX(nItem), reinterpret_cast<LPARAM>(&item)));
}
BOOL CListCtrl::SetItemCount(int n) { return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, VELKARI_IDX(n))); }
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(VELKARI_SEND(LVM_GETNEXTITEM, VELKARI_IDX(nItem), nFlags));
}
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(VELKARI_SEND(LVM_GETSELECTEDCOUNT, 0, 0)); }
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first + 1));
}
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    const int current = static_cast<int>(reinterpret_cast<std::intptr_t>(pos)) - 1;
    const int next = GetNextItem(current, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return current;
}
int CListCtrl::GetSelectionMark() const { return static_cast<int>(VELKARI_SEND(LVM_GETSELECTIONMARK, 0, 0)); }
int CListCtrl::SetSelectionMark(int i) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, i)); }
int CListCtrl::FindItem(LVFINDINFO* p, int nStart) const
{
    return static_cast<int>(VELKARI_SEND(LVM_FINDITEM, VELKARI_IDX(nStart), reinterpret_cast<LPARAM>(p)));
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE fn, DWORD_PTR data)
{
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(fn)));
}
int CListCtrl::HitTest(LVHITTESTINFO* info) const { return static_cast<int>(VELKARI_SEND(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info;
    info.pt = pt;
    const int r = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return r;
}
int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) { return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info))); }
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    if (!lpRect)
        return FALSE;
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(VELKARI_SEND(LVM_GETITEMRECT, VELKARI_IDX(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref)
{
    ref.top = iSubItem;
    ref.left = nArea;
    return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, VELKARI_IDX(iItem), reinterpret_cast<LPARAM>(static_cast<RECT*>(&ref))));
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, VELKARI_IDX(nItem), bPartialOK));
}
BOOL CListCtrl::Scroll(CSize size) { return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
int CListCtrl::GetTopIndex() const { return static_cast<int>(VELKARI_SEND(LVM_GETTOPINDEX, 0, 0)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(VELKARI_SEND(LVM_GETCOUNTPERPAGE, 0, 0)); }
CSize CListCtrl::ApproximateViewRect(CSize sz, int iCount) const
{
    const LRESULT r = VELKARI_SEND(LVM_APPROXIMATEVIEWRECT, VELKARI_IDX(iCount),
                                   MAKELPARAM(static_cast<WORD>(sz.cx), static_cast<WORD>(sz.cy)));
    return CSize(LOWORD(static_cast<std::uintptr_t>(r)), HIWORD(static_cast<std::uintptr_t>(r)));
}
BOOL CListCtrl::RedrawItems(int a, int b) { return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, VELKARI_IDX(a), b)); }
BOOL CListCtrl::Update(int n) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, VELKARI_IDX(n))); }
DWORD CListCtrl::SetExtendedStyle(DWORD s) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(s))); }
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(VELKARI_SEND(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }
BOOL CListCtrl::SetBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c))); }
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(VELKARI_SEND(LVM_GETBKCOLOR, 0, 0)); }
BOOL CListCtrl::SetTextColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(c))); }
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(VELKARI_SEND(LVM_GETTEXTCOLOR, 0, 0)); }
BOOL CListCtrl::SetTextBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(c))); }
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(VELKARI_SEND(LVM_GETTEXTBKCOLOR, 0, 0)); }
CImageList* CListCtrl::SetImageList(CImageList* p, int type)
{
    SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(p));
    return nullptr;
}
BOOL CListCtrl::EditLabel(int nItem) { return SendMessage(LVM_EDITLABEL, VELKARI_IDX(nItem)) != 0 ? TRUE : FALSE; }
