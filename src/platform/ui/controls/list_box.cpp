#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/ui/controls/list_box.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/gdi_system.h"

#include <cstring>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kHeightRole = Qt::UserRole + 2;

bool ownerDraw(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}
    int extent = 0;
    int itemHeight = 0;  // fixed height of owner-drawn items (0: the font's)
    bool programmatic = false;

    int rowHeight(const QListWidgetItem* item) const
    {
        const QVariant h = item ? item->data(kHeightRole) : QVariant();
        if (h.isValid())
            return h.toInt();
        return itemHeight > 0 ? itemHeight : fontMetrics().height() + 2;
    }
    // Every item's size (the extent, a row's height) comes from the delegate:
    // a change lays the list out once, later, item by item only where the
    // heights vary.
    void sizesChanged() { scheduleDelayedItemsLayout(); }

    // Selects a row for the program. The view's own reaction to a change of
    // the selection (the rows repainted, the current row scrolled into view)
    // lays the whole list out first; a list that the program changes line
    // by line (a log that drops its oldest line and selects its newest)
    // would be laid out at every line. The view hears of it once instead,
    // when the event loop next runs (or before anything asks where a row is).
    void selectForProgram(int row, bool bSetCurrentOnly = false)
    {
        {
            const QSignalBlocker quiet(selectionModel());
            if (bSetCurrentOnly)
                setCurrentRow(row, QItemSelectionModel::NoUpdate);
            else
                setCurrentRow(row);
        }
        // The signals the view missed (its own and the list's item signals).
        m_scrollRow = row;
        showLater();
    }
    void clearSelectionForProgram()
    {
        {
            const QSignalBlocker quiet(selectionModel());
            clearSelection();
            setCurrentRow(-1);
        }
        m_scrollRow = -1;
        showLater();
    }
    // What the program changed is shown now: repainted, and the row it
    // selected scrolled into view.
    void showNow()
    {
        if (!m_bShowPending)
            return;
        m_bShowPending = false;
        viewport()->update();
        if (m_scrollRow >= 0 && m_scrollRow < count())
            scrollToItem(item(m_scrollRow));
        m_scrollRow = -1;
    }

protected:
    // The parent may give the list its background (WM_CTLCOLORLISTBOX),
    // painted under the items. Items added since the last layout are laid
    // out before they are painted.
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            showNow();
            executeDelayedItemsLayout();
            if (CWnd* w = windowOf(this)) {
                QPainter p(viewport());
                const ControlColours c =
                    askColours(w, p, WM_CTLCOLORLISTBOX, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
                if (c.given && c.fill)
                    p.fillRect(viewport()->rect(), c.background);
            }
        }
        return QListWidget::viewportEvent(e);
    }

private:
    void showLater()
    {
        if (m_bShowPending)
            return;
        m_bShowPending = true;
        QMetaObject::invokeMethod(this, [this] { showNow(); }, Qt::QueuedConnection);
    }

    bool m_bShowPending = false;
    int m_scrollRow = -1;
};

// The items' sizes for every list: the horizontal extent wide (the width a
// list scrolls over sideways, as Windows gives it), one row high. Owner-
// drawn items are drawn by the parent, then the focus as its own action.
class ItemDelegate : public QStyledItemDelegate {
public:
    ItemDelegate(ListWidget* list, bool ownerDrawn)
        : QStyledItemDelegate(list), m_list(list), m_bOwnerDrawn(ownerDrawn)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!m_bOwnerDrawn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        CWnd* w = windowOf(m_list);
        UINT state = 0;
        if (option.state & QStyle::State_Selected)
            state |= ODS_SELECTED;
        const bool focus = (option.state & QStyle::State_HasFocus) && m_list->hasFocus();
        if (focus)
            state |= ODS_FOCUS;
        if (!m_list->isEnabled())
            state |= ODS_DISABLED;
        const DWORD_PTR data = static_cast<DWORD_PTR>(index.data(kDataRole).toULongLong());
        sendDrawItem(w, *painter, ODT_LISTBOX, static_cast<UINT>(index.row()), ODA_DRAWENTIRE, state, option.rect, data);
        if (focus)
            sendDrawItem(w, *painter, ODT_LISTBOX, static_cast<UINT>(index.row()), ODA_FOCUS, state, option.rect, data);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(std::max(m_list->extent, 0), m_list->rowHeight(m_list->item(index.row())));
    }

private:
    ListWidget* m_list;
    bool m_bOwnerDrawn;
};

const ControlClassRegistrar s_register("LISTBOX", []() -> CWnd* { return new CListBox; });

QString textOf(const QListWidget* l, int row)
{
    return l->item(row)->text();
}

DWORD_PTR itemDataOf(const QListWidgetItem* item) { return static_cast<DWORD_PTR>(item->data(kDataRole).toULongLong()); }

// WM_DELETEITEM for an item that goes, as Windows sends it.
void sendDeleteItem(CWnd* pList, int index, DWORD_PTR data)
{
    if (!pList || !pList->m_hWnd || (!ownerDraw(pList->GetStyle()) && data == 0))
        return;
    CWnd* parent = pList->GetParent();
    if (!parent)
        return;
    DELETEITEMSTRUCT dis;
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(pList->GetDlgCtrlID());
    dis.itemID = static_cast<UINT>(index);
    dis.hwndItem = pList->GetSafeHwnd();
    dis.itemData = data;
    parent->SendMessage(WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// Where a new item of a sorted owner-drawn list without strings goes: after
// every item that the parent sorts before it or alike.
int sortedPlace(CWnd* pList, const ListWidget* l, DWORD_PTR data)
{
    CWnd* parent = pList->GetParent();
    int at = 0;
    for (; parent && at < l->count(); ++at) {
        COMPAREITEMSTRUCT cis;
        cis.CtlType = ODT_LISTBOX;
        cis.CtlID = static_cast<UINT>(pList->GetDlgCtrlID());
        cis.hwndItem = pList->GetSafeHwnd();
        cis.itemID1 = static_cast<UINT>(at);
        cis.itemData1 = itemDataOf(l->item(at));
        cis.itemID2 = static_cast<UINT>(-1);
        cis.itemData2 = data;
        if (static_cast<int>(parent->SendMessage(WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis))) > 0)
            break;
    }
    return at;
}

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CListBox::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    auto* l = new ListWidget(pParentWidget);
    l->setSelectionMode((style & LBS_NOSEL) ? QAbstractItemView::NoSelection
                        : (style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                        : (style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy((style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Rows of one height are laid out from one item's size, not each item's.
    l->setUniformItemSizes(!(style & LBS_OWNERDRAWVARIABLE));
    // Only WS_BORDER gives the list a frame.
    l->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setItemDelegate(new ItemDelegate(l, ownerDraw(style)));
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] {
        CWnd* w = windowOf(l);
        if (!l->programmatic && w && (w->GetStyle() & LBS_NOTIFY))
            notifyCommand(w, LBN_SELCHANGE);
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l](QListWidgetItem*) {
        CWnd* w = windowOf(l);
        if (w && (w->GetStyle() & LBS_NOTIFY))
            notifyCommand(w, LBN_DBLCLK);
    });
    return l;
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* l = dynamic_cast<ListWidget*>(widget());
    if (!l)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const DWORD style = GetStyle();
    const int count = l->count();
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const bool hasStrings = !ownerDraw(style) || (style & LBS_HASSTRINGS);
    const bool multi = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    struct Quiet {
        ListWidget* l;
        bool old;
        explicit Quiet(ListWidget* w) : l(w), old(w->programmatic) { l->programmatic = true; }
        ~Quiet() { l->programmatic = old; }
    };
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        if (message == LB_INSERTSTRING && index > count)
            return LB_ERR;
        const QString text = hasStrings ? qs(reinterpret_cast<LPCTSTR>(lParam)) : QString();
        int at = message == LB_ADDSTRING ? count : (index < 0 ? count : index);
        if (message == LB_ADDSTRING && (style & LBS_SORT) && hasStrings) {
            at = 0;
            while (at < count && l->item(at)->text().compare(text, Qt::CaseInsensitive) <= 0)
                ++at;
        } else if (message == LB_ADDSTRING && (style & LBS_SORT)) {
            at = sortedPlace(this, l, static_cast<DWORD_PTR>(lParam));
        }
        Quiet q(l);
        auto* item = new QListWidgetItem(text);
        item->setData(kDataRole, QVariant::fromValue<qulonglong>(hasStrings ? 0 : static_cast<qulonglong>(lParam)));
        l->insertItem(at, item);
        if (style & LBS_OWNERDRAWVARIABLE) {
            const UINT h = sendMeasureItem(this, ODT_LISTBOX, static_cast<UINT>(at),
                                           static_cast<UINT>(l->fontMetrics().height() + 2),
                                           static_cast<DWORD_PTR>(item->data(kDataRole).toULongLong()));
            item->setData(kHeightRole, static_cast<int>(h));
        }
        return at;
    }
    case LB_DELETESTRING: {
        if (index < 0 || index >= count)
            return LB_ERR;
        sendDeleteItem(this, index, itemDataOf(l->item(index)));
        Quiet q(l);
        delete l->takeItem(index);
        return l->count();
    }
    case LB_RESETCONTENT: {
        for (int i = 0; i < count; ++i)
            sendDeleteItem(this, i, itemDataOf(l->item(i)));
        Quiet q(l);
        l->clear();
        return 0;
    }
    case WM_DESTROY:
        for (int i = 0; i < count; ++i)
            sendDeleteItem(this, i, itemDataOf(l->item(i)));
        return CWnd::DefWindowProc(message, wParam, lParam);
    case LB_GETCOUNT:
        return count;
    case LB_GETCURSEL: {
        if (multi)
            return l->currentRow();
        const auto sel = l->selectedItems();
        return sel.isEmpty() ? LB_ERR : l->row(sel.first());
    }
    case LB_SETCURSEL: {
        if (multi)
            return LB_ERR;
        Quiet q(l);
        if (index < 0 || index >= count) {
            l->clearSelectionForProgram();
            return LB_ERR;
        }
        l->selectForProgram(index);
        return index;
    }
    case LB_GETSEL:
        if (index < 0 || index >= count)
            return LB_ERR;
        return l->item(index)->isSelected() ? 1 : 0;
    case LB_SETSEL: {
        if (!multi)
            return LB_ERR;
        Quiet q(l);
        const int target = static_cast<int>(lParam);
        if (target == -1) {
            for (int i = 0; i < count; ++i)
                l->item(i)->setSelected(wParam != 0);
            return LB_OKAY;
        }
        if (target < 0 || target >= count)
            return LB_ERR;
        l->item(target)->setSelected(wParam != 0);
        return LB_OKAY;
    }
    case LB_GETSELCOUNT:
        if (!multi)
            return LB_ERR;
        return static_cast<LRESULT>(l->selectedItems().size());
    case LB_GETSELITEMS: {
        if (!multi)
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < count && n < index; ++i)
            if (l->item(i)->isSelected()) {
                if (out)
                    out[n] = i;
                ++n;
            }
        return n;
    }
    case LB_GETTEXT: {
        if (index < 0 || index >= count)
            return LB_ERR;
        if (!hasStrings) {
            // Without strings the "text" is the item data.
            if (lParam)
                *reinterpret_cast<DWORD_PTR*>(lParam) = static_cast<DWORD_PTR>(l->item(index)->data(kDataRole).toULongLong());
            return sizeof(DWORD_PTR);
        }
        const QByteArray t = l->item(index)->text().toUtf8();
        if (auto* buffer = reinterpret_cast<char*>(lParam)) {
            std::memcpy(buffer, t.constData(), static_cast<size_t>(t.size()));
            buffer[t.size()] = '\0';
        }
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN:
        if (index < 0 || index >= count)
            return LB_ERR;
        return static_cast<LRESULT>(l->item(index)->text().toUtf8().size());
    case LB_GETITEMDATA:
        if (index < 0 || index >= count)
            return LB_ERR;
        return static_cast<LRESULT>(l->item(index)->data(kDataRole).toULongLong());
    case LB_SETITEMDATA:
        if (index < 0 || index >= count)
            return LB_ERR;
        l->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)));
        return LB_OKAY;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        const int found = findItem(count, [l](int i) { return textOf(l, i); }, index,
                                   qs(reinterpret_cast<LPCTSTR>(lParam)), message == LB_FINDSTRINGEXACT);
        if (message == LB_SELECTSTRING && found >= 0 && !multi) {
            Quiet q(l);
            l->selectForProgram(found);
        }
        return found < 0 ? LB_ERR : found;
    }
    case LB_GETTOPINDEX: {
        l->showNow();
        const QModelIndex top = l->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_SETTOPINDEX:
        if (index < 0 || index >= count)
            return LB_ERR;
        l->showNow();
        l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
        return LB_OKAY;
    case LB_GETITEMRECT: {
        if (index < 0 || index >= count || !lParam)
            return LB_ERR;
        l->showNow();
        const QRect r = l->visualItemRect(l->item(index));
        const QPoint off = l->viewport()->mapTo(l, QPoint(0, 0));
        *reinterpret_cast<RECT*>(lParam) =
            CRect(r.left() + off.x(), r.top() + off.y(), r.right() + 1 + off.x(), r.bottom() + 1 + off.y());
        return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
        if (count > 0 && (index < 0 || index >= count) && (style & LBS_OWNERDRAWVARIABLE))
            return LB_ERR;
        return l->rowHeight(index >= 0 && index < count ? l->item(index) : nullptr);
    case LB_SETITEMHEIGHT: {
        const int h = static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        if (h <= 0 || h > 255)
            return LB_ERR;
        if ((style & LBS_OWNERDRAWVARIABLE) && index >= 0 && index < count)
            l->item(index)->setData(kHeightRole, h);
        else
            l->itemHeight = h;
        l->sizesChanged();
        return LB_OKAY;
    }
    case LB_GETCARETINDEX:
        return l->currentRow();
    case LB_SETCARETINDEX: {
        if (index < 0 || index >= count)
            return LB_ERR;
        Quiet q(l);
        l->selectForProgram(index, true);
        return LB_OKAY;
    }
    case LB_SETHORIZONTALEXTENT:
        l->extent = static_cast<int>(wParam);
        l->sizesChanged();
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return l->extent;
    case LB_ITEMFROMPOINT: {
        l->showNow();
        const QPoint p(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                       static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        const QPoint vp = l->viewport()->mapFrom(l, p);
        const QModelIndex at = l->indexAt(vp);
        if (at.isValid())
            return MAKELONG(static_cast<WORD>(at.row()), 0);
        return MAKELONG(static_cast<WORD>(count > 0 ? count - 1 : 0), 1);
    }
    case WM_SETFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        if (style & LBS_NOTIFY)
            notifyCommand(this, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        if (style & LBS_NOTIFY)
            notifyCommand(this, LBN_KILLFOCUS);
        return 0;
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, l);
        l->sizesChanged();
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectOwnerDraw(this, message, wParam, lParam, pResult);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

#define VELKARI_SEND(msg, w, l) const_cast<CListBox*>(this)->SendMessage((msg), (w), (l))
#define VELKARI_IDX(n) static_cast<WPARAM>(static_cast<std::intptr_t>(n))

int CListBox::GetCount() const { return static_cast<int>(VELKARI_SEND(LB_GETCOUNT, 0, 0)); }
int CListBox::GetCurSel() const { return static_cast<int>(VELKARI_SEND(LB_GETCURSEL, 0, 0)); }
int CListBox::SetCurSel(int n) { return static_cast<int>(SendMessage(LB_SETCURSEL, VELKARI_IDX(n))); }
int CListBox::GetSel(int n) const { return static_cast<int>(VELKARI_SEND(LB_GETSEL, VELKARI_IDX(n), 0)); }
int CListBox::SetSel(int n, BOOL b) { return static_cast<int>(SendMessage(LB_SETSEL, b, n)); }
int CListBox::GetSelCount() const { return static_cast<int>(VELKARI_SEND(LB_GETSELCOUNT, 0, 0)); }
int CListBox::GetSelItems(int n, LPINT r) const
{
    return static_cast<int>(VELKARI_SEND(LB_GETSELITEMS, VELKARI_IDX(n), reinterpret_cast<LPARAM>(r)));
}
int CListBox::AddString(LPCTSTR s) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s))); }
int CListBox::InsertString(int n, LPCTSTR s)
{
    return static_cast<int>(SendMessage(LB_INSERTSTRING, VELKARI_IDX(n), reinterpret_cast<LPARAM>(s)));
}
int CListBox::DeleteString(UINT n) { return static_cast<int>(SendMessage(LB_DELETESTRING, n)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetText(int n, LPTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(LB_GETTEXT, VELKARI_IDX(n), reinterpret_cast<LPARAM>(s)));
}
void CListBox::GetText(int n, CString& r) const
{
    const int len = GetTextLen(n);
    if (len < 0) {
        r.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(len) + sizeof(DWORD_PTR) + 1, '\0');
    GetText(n, buffer.data());
    buffer.resize(static_cast<size_t>(len));
    r = CString(buffer);
}
int CListBox::GetTextLen(int n) const { return static_cast<int>(VELKARI_SEND(LB_GETTEXTLEN, VELKARI_IDX(n), 0)); }
DWORD_PTR CListBox::GetItemData(int n) const
{
    return static_cast<DWORD_PTR>(VELKARI_SEND(LB_GETITEMDATA, VELKARI_IDX(n), 0));
}
int CListBox::SetItemData(int n, DWORD_PTR d)
{
    return static_cast<int>(SendMessage(LB_SETITEMDATA, VELKARI_IDX(n), static_cast<LPARAM>(d)));
}
int CListBox::FindString(int n, LPCTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(LB_FINDSTRING, VELKARI_IDX(n), reinterpret_cast<LPARAM>(s)));
}
int CListBox::FindStringExact(int n, LPCTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(LB_FINDSTRINGEXACT, VELKARI_IDX(n), reinterpret_cast<LPARAM>(s)));
}
int CListBox::SelectString(int n, LPCTSTR s)
{
    return static_cast<int>(SendMessage(LB_SELECTSTRING, VELKARI_IDX(n), reinterpret_cast<LPARAM>(s)));
}
int CListBox::GetTopIndex() const { return static_cast<int>(VELKARI_SEND(LB_GETTOPINDEX, 0, 0)); }
int CListBox::SetTopIndex(int n) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, VELKARI_IDX(n))); }
int CListBox::GetItemRect(int n, LPRECT r) const
{
    return static_cast<int>(VELKARI_SEND(LB_GETITEMRECT, VELKARI_IDX(n), reinterpret_cast<LPARAM>(r)));
}
int CListBox::GetItemHeight(int n) const { return static_cast<int>(VELKARI_SEND(LB_GETITEMHEIGHT, VELKARI_IDX(n), 0)); }
int CListBox::SetItemHeight(int n, UINT h)
{
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, VELKARI_IDX(n), MAKELPARAM(static_cast<WORD>(h), 0)));
}
int CListBox::GetCaretIndex() const { return static_cast<int>(VELKARI_SEND(LB_GETCARETINDEX, 0, 0)); }
int CListBox::SetCaretIndex(int n, BOOL b) { return static_cast<int>(SendMessage(LB_SETCARETINDEX, VELKARI_IDX(n), b)); }
void CListBox::SetHorizontalExtent(int cx) { SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cx)); }
int CListBox::GetHorizontalExtent() const { return static_cast<int>(VELKARI_SEND(LB_GETHORIZONTALEXTENT, 0, 0)); }
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    const LRESULT r = VELKARI_SEND(LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
    bOutside = HIWORD(static_cast<std::uintptr_t>(r)) ? TRUE : FALSE;
    return LOWORD(static_cast<std::uintptr_t>(r));
}
