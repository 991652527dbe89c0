#include <QTreeWidget>

#include "platform/ui/controls/tree_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"

using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

constexpr int kParamRole = Qt::UserRole + 1;

QTreeWidgetItem* itemOf(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM handleOf(QTreeWidgetItem* i) { return reinterpret_cast<HTREEITEM>(i); }
bool special(HTREEITEM h) { return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT; }

class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
    }
    QTreeWidgetItem* lastSelected = nullptr;
};

TreeWidget* treeOf(const CWnd* w) { return dynamic_cast<TreeWidget*>(w->widget()); }

void fill(TVITEM& t, QTreeWidgetItem* i)
{
    t.mask = TVIF_HANDLE | TVIF_PARAM;
    t.hItem = handleOf(i);
    t.lParam = i ? static_cast<LPARAM>(i->data(0, kParamRole).toLongLong()) : 0;
}

const ControlClassRegistrar s_register("SysTreeView32", []() -> CWnd* { return new CTreeCtrl; });

}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTreeCtrl::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    auto* t = new TreeWidget(pParentWidget);
    t->setRootIsDecorated((style & (TVS_HASBUTTONS | TVS_LINESATROOT)) != 0);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(t, &QTreeWidget::currentItemChanged, t, [t](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        if (now == t->lastSelected)
            return;
        t->lastSelected = now;
        NMTREEVIEW nm;
        nm.action = TVC_UNKNOWN;
        fill(nm.itemOld, before);
        fill(nm.itemNew, now);
        notifyParent(windowOf(t), &nm.hdr, TVN_SELCHANGED);
    });
    QObject::connect(t, &QTreeWidget::itemExpanded, t, [t](QTreeWidgetItem* i) {
        NMTREEVIEW nm;
        nm.action = TVE_EXPAND;
        fill(nm.itemNew, i);
        notifyParent(windowOf(t), &nm.hdr, TVN_ITEMEXPANDED);
    });
    QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [t](QTreeWidgetItem*, int) {
        NMHDR hdr;
        notifyParent(windowOf(t), &hdr, NM_DBLCLK);
    });
    return t;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TreeWidget* t = treeOf(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* parent = (hParent == TVI_ROOT || !hParent) ? t->invisibleRootItem() : itemOf(hParent);
    auto* item = new QTreeWidgetItem(QStringList{qs(lpszItem)});
    item->setData(0, kParamRole, QVariant::fromValue<qlonglong>(0));
    int at = parent->childCount();
    if (hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (hInsertAfter == TVI_SORT) {
        at = 0;
        while (at < parent->childCount() && parent->child(at)->text(0).compare(item->text(0), Qt::CaseInsensitive) <= 0)
            ++at;
    } else if (!special(hInsertAfter) && hInsertAfter) {
        const int after = parent->indexOfChild(itemOf(hInsertAfter));
        if (after >= 0)
            at = after + 1;
    }
    parent->insertChild(at, item);
    return handleOf(item);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int, int, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(lpszItem, hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    TreeWidget* t = treeOf(this);
    if (!t || !hItem)
        return FALSE;
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* i = itemOf(hItem);
    if (t->lastSelected == i)
        t->lastSelected = nullptr;
    delete i;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeWidget* t = treeOf(this);
    if (!t)
        return FALSE;
    t->lastSelected = nullptr;
    t->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    TreeWidget* t = treeOf(this);
    if (!t)
        return 0;
    UINT n = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        ++n;
    return n;
}

CString CTreeCtrl::GetItemText(HTREEITEM h) const { return (h && !special(h)) ? cs(itemOf(h)->text(0)) : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM h, LPCTSTR text)
{
    if (!h || special(h))
        return FALSE;
    itemOf(h)->setText(0, qs(text));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM h) const
{
    return (h && !special(h)) ? static_cast<DWORD_PTR>(itemOf(h)->data(0, kParamRole).toLongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM h, DWORD_PTR d)
{
    if (!h || special(h))
        return FALSE;
    itemOf(h)->setData(0, kParamRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(d)));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeWidget* t = treeOf(this);
    return (t && t->topLevelItemCount()) ? handleOf(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM h) const
{
    if (h == TVI_ROOT || !h)
        return GetRootItem();
    QTreeWidgetItem* i = itemOf(h);
    return i->childCount() ? handleOf(i->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM h) const
{
    TreeWidget* t = treeOf(this);
    if (!t || !h || special(h))
        return nullptr;
    QTreeWidgetItem* i = itemOf(h);
    QTreeWidgetItem* parent = i->parent() ? i->parent() : t->invisibleRootItem();
    const int at = parent->indexOfChild(i);
    return at + 1 < parent->childCount() ? handleOf(parent->child(at + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM h) const
{
    TreeWidget* t = treeOf(this);
    if (!t || !h || special(h))
        return nullptr;
    QTreeWidgetItem* i = itemOf(h);
    QTreeWidgetItem* parent = i->parent() ? i->parent() : t->invisibleRootItem();
    const int at = parent->indexOfChild(i);
    return at > 0 ? handleOf(parent->child(at - 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM h) const
{
    return (h && !special(h)) ? handleOf(itemOf(h)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM h, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(h);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(h);
    case TVGN_PARENT: return GetParentItem(h);
    case TVGN_CHILD: return GetChildItem(h);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeWidget* t = treeOf(this);
    return t ? handleOf(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM h)
{
    TreeWidget* t = treeOf(this);
    if (!t || special(h))
        return FALSE;
    t->setCurrentItem(itemOf(h));
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM h) const
{
    return (h && !special(h) && itemOf(h)->childCount() > 0) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Expand(HTREEITEM h, UINT nCode)
{
    if (!h || special(h))
        return FALSE;
    QTreeWidgetItem* i = itemOf(h);
    const bool open = nCode == TVE_EXPAND ? true : nCode == TVE_COLLAPSE ? false : !i->isExpanded();
    i->setExpanded(open);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM h)
{
    TreeWidget* t = treeOf(this);
    if (!t || !h || special(h))
        return FALSE;
    t->scrollToItem(itemOf(h));
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TreeWidget* t = treeOf(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* i = t->itemAt(t->viewport()->mapFrom(t, QPoint(pt.x, pt.y)));
    if (pFlags)
        *pFlags = i ? TVHT_ONITEMLABEL : TVHT_NOWHERE;
    return handleOf(i);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM h, LPRECT lpRect, BOOL) const
{
    TreeWidget* t = treeOf(this);
    if (!t || !h || special(h) || !lpRect)
        return FALSE;
    const QRect r = t->visualItemRect(itemOf(h)).translated(t->viewport()->mapTo(t, QPoint(0, 0)));
    *lpRect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM h)
{
    TreeWidget* t = treeOf(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* parent = (h == TVI_ROOT || !h) ? t->invisibleRootItem() : itemOf(h);
    parent->sortChildren(0, Qt::AscendingOrder);
    return TRUE;
}
