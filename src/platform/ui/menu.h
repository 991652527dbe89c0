// CMenu: menu bars, popup and context menus over Qt menus. A command chosen
// from a menu reaches the owner window as WM_COMMAND (id, 0); the owner sees
// WM_INITMENUPOPUP when a popup opens (the frame then runs the update
// handlers) and WM_MENUSELECT while the user moves over items (flags 0xFFFF
// and no menu when the menu closes).
//
// Tests answer TrackPopupMenu through a ScopedPopupMenuResponder instead of
// a real popup, so nothing waits on a menu.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/ui/handles.h"
#include "platform/ui/cmd_target.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;
class QMenu;
class QAction;

#define MF_INSERT 0x00000000u
#define MF_CHANGE 0x00000080u
#define MF_APPEND 0x00000100u
#define MF_DELETE 0x00000200u
#define MF_REMOVE 0x00001000u
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u
#define MF_ENABLED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_UNCHECKED 0x00000000u
#define MF_CHECKED 0x00000008u
#define MF_USECHECKBITMAPS 0x00000200u
#define MF_STRING 0x00000000u
#define MF_BITMAP 0x00000004u
#define MF_OWNERDRAW 0x00000100u
#define MF_POPUP 0x00000010u
#define MF_MENUBARBREAK 0x00000020u
#define MF_MENUBREAK 0x00000040u
#define MF_UNHILITE 0x00000000u
#define MF_HILITE 0x00000080u
#define MF_DEFAULT 0x00001000u
#define MF_SYSMENU 0x00002000u
#define MF_HELP 0x00004000u
#define MF_RIGHTJUSTIFY 0x00004000u
#define MF_MOUSESELECT 0x00008000u
#define MFT_RADIOCHECK 0x00000200u

#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

// The parts of a menu item that SetMenuItemInfo and GetMenuItemInfo pass:
// MIIM_DATA the item's application data, MIIM_ID its command id, MIIM_STATE
// its MF_GRAYED / MF_CHECKED state.
#define MIIM_STATE 0x00000001u
#define MIIM_ID 0x00000002u
#define MIIM_DATA 0x00000020u

struct MENUITEMINFO {
    UINT cbSize = sizeof(MENUITEMINFO);
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    ULONG_PTR dwItemData = 0;
};
using LPMENUITEMINFO = MENUITEMINFO*;

class CMenu : public CObject {
public:
    CMenu();
    ~CMenu() override;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU hMenu);

    BOOL CreateMenu();       // a menu bar
    BOOL CreatePopupMenu();  // a popup
    // The menu of a registered menu template.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // Return the previous state (MF_CHECKED / MF_GRAYED), or 0xFFFFFFFF when
    // there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuItemCount() const;
    // The id of an item; 0 for a separator, 0xFFFFFFFF for a popup.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    // Sets or reads the parts of an item that fMask names (by position with
    // fByPos, else by command id). FALSE when there is no such item.
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE) const;

    // Shows the menu at the screen point. With TPM_RETURNCMD returns the
    // chosen id (0: none); else posts WM_COMMAND to the window and returns
    // whether an item was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // For the layer: the Qt menu (a popup's own; built on demand for a bar's popups).
    QMenu* qmenu() const;
    // The window that gets the menu's commands (set by SetMenu / TrackPopupMenu).
    void setOwner(CWnd* pOwner);
    CWnd* owner() const;

    // Sets or clears the highlight of one item (HiliteMenuItem).
    bool hiliteItem(UINT nIDItem, UINT nFlags);

    // For tests: answers TrackPopupMenu with the id to choose (0: dismiss).
    using PopupMenuAnswer = std::function<UINT(CMenu& menu, CWnd* pOwner, POINT pt)>;
    class ScopedPopupMenuResponder {
    public:
        explicit ScopedPopupMenuResponder(PopupMenuAnswer answer);
        ~ScopedPopupMenuResponder();
        ScopedPopupMenuResponder(const ScopedPopupMenuResponder&) = delete;
        ScopedPopupMenuResponder& operator=(const ScopedPopupMenuResponder&) = delete;
        int menusShown() const { return m_shown; }

    private:
        friend class CMenu;
        PopupMenuAnswer m_answer;
        ScopedPopupMenuResponder* m_previous;
        int m_shown = 0;
    };

    struct Item;
    struct Data;

private:
    Item* findItem(UINT nID, UINT nFlags, CMenu** ppOwner = nullptr) const;
    void rebuildQt() const;
    std::shared_ptr<Data> m_data;
    bool m_bOwnsData = true;
};

// Highlights (MF_HILITE) or un-highlights (MF_UNHILITE) an item, by command
// or with MF_BYPOSITION by position; GetMenuState then reports MF_HILITE.
// The item the user is on in an open menu is highlighted the same way.
BOOL HiliteMenuItem(HWND hWnd, HMENU hMenu, UINT uIDHiliteItem, UINT uHilite);

// Runs the update handlers of the menu's items through the target's route.
void AfxUpdateMenuItems(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
