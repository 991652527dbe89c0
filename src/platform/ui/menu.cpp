#include "platform/ui/menu.h"

#include "platform/ui/wnd.h"
#include "resources/menu_template.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

#include <cstring>
#include <map>
#include <mutex>

struct CMenu::Item {
    UINT flags = 0;
    UINT id = 0;
    CString text;
    HMENU sub = nullptr;
    QPointer<QAction> action;
    bool hilite = false;  // the item the user is on (MF_HILITE in its state)
    ULONG_PTR data = 0;   // the application's data (MIIM_DATA)
};

struct CMenu::Data {
    HMENU handle = nullptr;
    bool isBar = false;
    std::vector<Item> items;
    mutable QMenu* qmenu = nullptr;
    mutable bool dirty = true;
    CWnd* owner = nullptr;
    CMenu* attached = nullptr;
    std::unique_ptr<CMenu> temp;
    ~Data() { delete qmenu; }

    // The handle is gone: the temporary wrapper (FromHandle) lets go of the
    // data. The two hold each other, so both are freed when the last other
    // holder lets go of the data.
    void releaseWrapper()
    {
        if (temp) {
            temp->m_hMenu = nullptr;
            temp->m_data.reset();
        }
    }
};

namespace {

std::map<HMENU, std::shared_ptr<CMenu::Data>>& menus()
{
    static std::map<HMENU, std::shared_ptr<CMenu::Data>> m;
    return m;
}

std::uintptr_t g_nextMenu = 0x20000;
CMenu::ScopedPopupMenuResponder* g_popupResponder = nullptr;

std::shared_ptr<CMenu::Data> dataOf(HMENU h)
{
    auto it = menus().find(h);
    return it == menus().end() ? nullptr : it->second;
}

std::shared_ptr<CMenu::Data> newData(bool bar)
{
    auto d = std::make_shared<CMenu::Data>();
    g_nextMenu += 4;
    d->handle = reinterpret_cast<HMENU>(g_nextMenu);
    d->isBar = bar;
    menus()[d->handle] = d;
    return d;
}

void destroyTree(HMENU h)
{
    auto d = dataOf(h);
    if (!d)
        return;
    menus().erase(h);
    for (auto& item : d->items) {
        if (item.sub)
            destroyTree(item.sub);
    }
    if (d->attached)
        d->attached->m_hMenu = nullptr;
    d->releaseWrapper();
}

void setOwnerTree(HMENU h, CWnd* owner)
{
    auto d = dataOf(h);
    if (!d)
        return;
    d->owner = owner;
    for (auto& item : d->items) {
        if (item.sub)
            setOwnerTree(item.sub, owner);
    }
}

void applyState(CMenu::Item& item)
{
    if (!item.action)
        return;
    item.action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    item.action->setCheckable((item.flags & MF_CHECKED) != 0 || item.action->isCheckable());
    item.action->setChecked((item.flags & MF_CHECKED) != 0);
    item.action->setText(QString::fromUtf8(item.text.GetString()));
}

void sendMenuSelect(CWnd* owner, UINT id, UINT flags, HMENU h)
{
    if (owner && owner->m_hWnd)
        owner->SendMessage(WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                           reinterpret_cast<LPARAM>(h));
}

}  // namespace

CMenu::ScopedPopupMenuResponder::ScopedPopupMenuResponder(PopupMenuAnswer answer)
    : m_answer(std::move(answer)), m_previous(g_popupResponder)
{
    g_popupResponder = this;
}

CMenu::ScopedPopupMenuResponder::~ScopedPopupMenuResponder() { g_popupResponder = m_previous; }

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    if (m_bOwnsData && m_hMenu)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    auto d = dataOf(hMenu);
    if (!d)
        return nullptr;
    if (d->attached)
        return d->attached;
    if (!d->temp) {
        d->temp = std::make_unique<CMenu>();
        d->temp->m_hMenu = hMenu;
        d->temp->m_data = d;
        d->temp->m_bOwnsData = false;
    }
    return d->temp.get();
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    m_data = newData(true);
    m_data->attached = this;
    m_hMenu = m_data->handle;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    if (m_hMenu)
        return FALSE;
    m_data = newData(false);
    m_data->attached = this;
    m_hMenu = m_data->handle;
    return TRUE;
}

namespace {

HMENU buildFromTemplate(const MenuItemTemplate* items, std::size_t count, bool bar)
{
    auto d = newData(bar);
    for (std::size_t i = 0; i < count; ++i) {
        CMenu::Item item;
        item.flags = items[i].flags;
        item.id = items[i].id;
        item.text = items[i].text ? items[i].text : "";
        if (items[i].flags & MF_POPUP)
            item.sub = buildFromTemplate(items[i].popupItems, items[i].popupCount, false);
        d->items.push_back(item);
    }
    return d->handle;
}

}  // namespace

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const MenuTemplate* t = AfxFindMenuTemplate(nIDResource);
    if (!t || m_hMenu)
        return FALSE;
    return Attach(buildFromTemplate(t->items, t->itemCount, true));
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    HMENU h = m_hMenu;
    auto keep = m_data;
    destroyTree(h);
    m_hMenu = nullptr;
    m_data.reset();
    return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    auto d = dataOf(hMenu);
    if (!d || m_hMenu)
        return FALSE;
    m_data = d;
    m_hMenu = hMenu;
    d->attached = this;
    m_bOwnsData = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    if (m_data && m_data->attached == this)
        m_data->attached = nullptr;
    m_data.reset();
    m_hMenu = nullptr;
    return h;
}

CMenu::Item* CMenu::findItem(UINT nID, UINT nFlags, CMenu** ppOwner) const
{
    if (!m_data)
        return nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (nID >= m_data->items.size())
            return nullptr;
        if (ppOwner)
            *ppOwner = const_cast<CMenu*>(this);
        return &m_data->items[nID];
    }
    for (auto& item : m_data->items) {
        if (!item.sub && !(item.flags & MF_SEPARATOR) && item.id == nID) {
            if (ppOwner)
                *ppOwner = const_cast<CMenu*>(this);
            return &item;
        }
        if (item.sub) {
            if (Item* found = FromHandle(item.sub)->findItem(nID, nFlags, ppOwner))
                return found;
        }
    }
    return nullptr;
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    // A record whose size is not set says nothing reliable about its fields.
    if (lpMenuItemInfo && lpMenuItemInfo->cbSize != sizeof(MENUITEMINFO))
        return FALSE;
    CMenu* owner = nullptr;
    Item* item = lpMenuItemInfo ? findItem(uItem, fByPos ? MF_BYPOSITION : MF_BYCOMMAND, &owner) : nullptr;
    if (!item)
        return FALSE;
    const MENUITEMINFO& info = *lpMenuItemInfo;
    if (info.fMask & MIIM_DATA)
        item->data = info.dwItemData;
    if ((info.fMask & MIIM_ID) && !item->sub)
        item->id = info.wID;
    if (info.fMask & MIIM_STATE) {
        item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED | MF_CHECKED)) |
                      (info.fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
        applyState(*item);
    }
    if (owner && owner->m_data)
        owner->m_data->dirty = true;
    return TRUE;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) const
{
    if (lpMenuItemInfo && lpMenuItemInfo->cbSize != sizeof(MENUITEMINFO))
        return FALSE;
    const Item* item = lpMenuItemInfo ? findItem(uItem, fByPos ? MF_BYPOSITION : MF_BYCOMMAND) : nullptr;
    if (!item)
        return FALSE;
    MENUITEMINFO& info = *lpMenuItemInfo;
    if (info.fMask & MIIM_DATA)
        info.dwItemData = item->data;
    if (info.fMask & MIIM_ID)
        info.wID = item->sub ? 0xFFFFFFFFu : item->id;
    if (info.fMask & MIIM_STATE)
        info.fState = item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    info.hSubMenu = item->sub;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return InsertMenu(0xFFFFFFFFu, nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_data)
        return FALSE;
    Item item;
    item.flags = nFlags & ~MF_BYPOSITION;
    item.text = lpszNewItem ? lpszNewItem : "";
    if (nFlags & MF_POPUP) {
        item.sub = reinterpret_cast<HMENU>(nIDNewItem);
        if (!dataOf(item.sub))
            return FALSE;
        setOwnerTree(item.sub, m_data->owner);
    } else {
        item.id = static_cast<UINT>(nIDNewItem);
    }
    auto& items = m_data->items;
    size_t at = items.size();
    if (nFlags & MF_BYPOSITION) {
        if (nPosition < items.size())
            at = nPosition;
    } else {
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].sub && items[i].id == nPosition) {
                at = i;
                break;
            }
        }
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    m_data->dirty = true;
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    CMenu* owner = nullptr;
    Item* item = findItem(nPosition, nFlags, &owner);
    if (!item)
        return FALSE;
    item->flags = nFlags & ~MF_BYPOSITION;
    if (nFlags & MF_POPUP)
        item->sub = reinterpret_cast<HMENU>(nIDNewItem);
    else
        item->id = static_cast<UINT>(nIDNewItem);
    item->text = lpszNewItem ? lpszNewItem : "";
    owner->m_data->dirty = true;
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    CMenu* owner = nullptr;
    Item* item = findItem(nPosition, nFlags, &owner);
    if (!item)
        return FALSE;
    auto& items = owner->m_data->items;
    items.erase(items.begin() + (item - items.data()));
    owner->m_data->dirty = true;
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    CMenu* owner = nullptr;
    Item* item = findItem(nPosition, nFlags, &owner);
    if (!item)
        return FALSE;
    if (item->sub)
        destroyTree(item->sub);
    return RemoveMenu(nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    Item* item = findItem(nIDCheckItem, nCheck);
    if (!item)
        return 0xFFFFFFFFu;
    UINT old = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    applyState(*item);
    return old;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    Item* item = findItem(nIDEnableItem, nEnable);
    if (!item)
        return 0xFFFFFFFFu;
    UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    applyState(*item);
    return old;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    bool found = false;
    for (UINT id = nIDFirst; id <= nIDLast; ++id) {
        if (Item* item = findItem(id, nFlags)) {
            item->flags = (item->flags & ~MF_CHECKED) | (id == nIDItem ? MF_CHECKED : 0u);
            applyState(*item);
            found = found || id == nIDItem;
        }
    }
    return found ? TRUE : FALSE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    Item* item = findItem(nID, nFlags);
    if (!item)
        return 0xFFFFFFFFu;
    UINT state = item->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP);
    if (item->hilite)
        state |= MF_HILITE;
    if (item->sub) {
        // A popup's state carries its item count in the high byte.
        state |= static_cast<UINT>(FromHandle(item->sub)->GetMenuItemCount()) << 8;
    }
    return state;
}

int CMenu::GetMenuItemCount() const { return m_data ? static_cast<int>(m_data->items.size()) : -1; }

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!m_data || nPos < 0 || static_cast<size_t>(nPos) >= m_data->items.size())
        return 0xFFFFFFFFu;
    const Item& item = m_data->items[static_cast<size_t>(nPos)];
    if (item.sub)
        return 0xFFFFFFFFu;
    if (item.flags & MF_SEPARATOR)
        return 0;
    return item.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    Item* item = findItem(nIDItem, nFlags);
    rString = item ? item->text : CString();
    return rString.GetLength();
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString s;
    GetMenuString(nIDItem, s, nFlags);
    if (!lpString || nMaxCount <= 0)
        return s.GetLength();
    int n = s.GetLength() < nMaxCount - 1 ? s.GetLength() : nMaxCount - 1;
    std::memcpy(lpString, s.GetString(), static_cast<size_t>(n));
    lpString[n] = '\0';
    return n;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!m_data || nPos < 0 || static_cast<size_t>(nPos) >= m_data->items.size())
        return nullptr;
    HMENU sub = m_data->items[static_cast<size_t>(nPos)].sub;
    return sub ? FromHandle(sub) : nullptr;
}

void CMenu::setOwner(CWnd* pOwner)
{
    if (m_hMenu)
        setOwnerTree(m_hMenu, pOwner);
}

CWnd* CMenu::owner() const { return m_data ? m_data->owner : nullptr; }

void CMenu::rebuildQt() const
{
    Data* d = m_data.get();
    HMENU self = d->handle;
    if (!d->qmenu) {
        d->qmenu = new QMenu;
        QMenu* made = d->qmenu;
        QObject::connect(made, &QMenu::aboutToShow, made, [self] {
            auto data = dataOf(self);
            if (!data)
                return;
            if (data->owner && data->owner->m_hWnd)
                data->owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(self), 0);
            // The owner's update handlers may have changed the items.
            data = dataOf(self);
            if (data && data->dirty && data->attached)
                data->attached->rebuildQt();
            else if (data && data->dirty)
                CMenu::FromHandle(self)->rebuildQt();
        });
        QObject::connect(made, &QMenu::aboutToHide, made, [self] {
            auto data = dataOf(self);
            if (data)
                sendMenuSelect(data->owner, 0, 0xFFFF, nullptr);
            // The highlight goes with the menu.
            if ((data = dataOf(self))) {
                for (auto& item : data->items)
                    item.hilite = false;
            }
        });
    }
    QMenu* qm = d->qmenu;
    qm->clear();
    for (auto& item : d->items) {
        if (item.flags & MF_SEPARATOR) {
            item.action = qm->addSeparator();
            continue;
        }
        if (item.sub) {
            CMenu* sub = FromHandle(item.sub);
            QMenu* sm = sub->qmenu();
            sm->setTitle(QString::fromUtf8(item.text.GetString()));
            item.action = qm->addMenu(sm);
            HMENU subHandle = item.sub;
            QObject::connect(item.action, &QAction::hovered, qm, [self, subHandle] {
                auto data = dataOf(self);
                if (data)
                    sendMenuSelect(data->owner, 0, MF_HILITE | MF_POPUP, subHandle);
            });
            continue;
        }
        QAction* a = qm->addAction(QString::fromUtf8(item.text.GetString()));
        item.action = a;
        UINT id = item.id;
        QObject::connect(a, &QAction::triggered, qm, [self, id] {
            auto data = dataOf(self);
            if (data && data->owner && data->owner->m_hWnd)
                data->owner->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        });
        QObject::connect(a, &QAction::hovered, qm, [self, id, a] {
            auto data = dataOf(self);
            if (!data)
                return;
            // Items that share an id are told apart by their highlight.
            for (auto& other : data->items)
                other.hilite = other.action == a;
            sendMenuSelect(data->owner, id, MF_HILITE, self);
        });
        if (item.flags & MF_CHECKED)
            a->setCheckable(true);
        applyState(item);
    }
    d->dirty = false;
}

QMenu* CMenu::qmenu() const
{
    if (!m_data)
        return nullptr;
    if (m_data->dirty || !m_data->qmenu)
        rebuildQt();
    return m_data->qmenu;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    if (!m_data)
        return FALSE;
    setOwner(pWnd);
    UINT chosen = 0;
    if (g_popupResponder) {
        ++g_popupResponder->m_shown;
        if (pWnd && pWnd->m_hWnd && !(nFlags & TPM_NONOTIFY))
            pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
        chosen = g_popupResponder->m_answer(*this, pWnd, POINT{x, y});
        // Only an item that is there and enabled can be chosen.
        Item* item = chosen ? findItem(chosen, MF_BYCOMMAND) : nullptr;
        if (!item || (item->flags & (MF_GRAYED | MF_DISABLED)))
            chosen = 0;
        if (pWnd && pWnd->m_hWnd && !(nFlags & TPM_NONOTIFY))
            sendMenuSelect(pWnd, 0, 0xFFFF, nullptr);
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        chosen = 0;  // nobody could choose
    } else {
        QMenu* qm = qmenu();
        // The commands come back through the return value here, not the actions.
        QAction* a = nullptr;
        {
            CWnd* keep = m_data->owner;
            setOwner(nullptr);
            a = qm->exec(QPoint(x, y));
            setOwner(keep);
        }
        if (a) {
            for (auto& item : m_data->items) {
                if (item.action == a)
                    chosen = item.id;
            }
            if (!chosen) {
                // An item of a sub-menu.
                std::function<UINT(HMENU)> search = [&](HMENU h) -> UINT {
                    auto d = dataOf(h);
                    for (auto& item : d->items) {
                        if (item.action == a && !item.sub)
                            return item.id;
                        if (item.sub) {
                            if (UINT id = search(item.sub))
                                return id;
                        }
                    }
                    return 0;
                };
                chosen = search(m_hMenu);
            }
        }
    }
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && pWnd && pWnd->m_hWnd)
        pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    return chosen ? TRUE : FALSE;
}

namespace {

class CMenuCmdUI : public CCmdUI {
public:
    CMenu::Item* item = nullptr;
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        if (m_pMenu)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    }
    void SetCheck(int nCheck) override
    {
        if (m_pMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    void SetText(LPCTSTR lpszText) override
    {
        if (!m_pMenu)
            return;
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_CHECKED | MF_GRAYED)), m_nID, lpszText);
    }
};

}  // namespace

void AfxUpdateMenuItems(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (!pMenu || !pTarget)
        return;
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        int count = pMenu->GetMenuItemCount();
        UINT id = pMenu->GetMenuItemID(i);
        if (id == 0)
            continue;
        if (id == 0xFFFFFFFFu) {
            AfxUpdateMenuItems(pMenu->GetSubMenu(i), pTarget, bDisableIfNoHandler);
            continue;
        }
        CMenuCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(count);
        ui.m_pMenu = pMenu;
        ui.DoUpdate(pTarget, bDisableIfNoHandler && !(id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST));
        // An update handler may have put items in (the recent files).
        i = static_cast<int>(ui.m_nIndex);
    }
}

// ---------------------------------------------------------------------------
// menu templates

namespace {

std::map<UINT, const MenuTemplate*>& menuTemplates()
{
    static std::map<UINT, const MenuTemplate*> t;
    return t;
}

}  // namespace

void AfxRegisterMenuTemplate(const MenuTemplate* pTemplate) { menuTemplates()[pTemplate->id] = pTemplate; }

const MenuTemplate* AfxFindMenuTemplate(UINT nID)
{
    auto it = menuTemplates().find(nID);
    return it == menuTemplates().end() ? nullptr : it->second;
}

BOOL HiliteMenuItem(HWND, HMENU hMenu, UINT uIDHiliteItem, UINT uHilite)
{
    CMenu* menu = CMenu::FromHandle(hMenu);
    if (!menu)
        return FALSE;
    return menu->hiliteItem(uIDHiliteItem, uHilite) ? TRUE : FALSE;
}

bool CMenu::hiliteItem(UINT nIDItem, UINT nFlags)
{
    Item* item = findItem(nIDItem, nFlags & MF_BYPOSITION);
    if (!item)
        return false;
    item->hilite = (nFlags & MF_HILITE) != 0;
    return true;
}
