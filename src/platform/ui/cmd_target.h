// CCmdTarget: the base of everything that has a message map and takes part in
// command routing; CCmdUI: the update request of one menu item, tool bar
// button or dialog control.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/ui/message_map.h"

class CMenu;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command (nCode CN_COMMAND or a control notification code) or
    // its update request (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) through
    // this object's map. With pHandlerInfo set, only reports whether a
    // handler exists. Frames, views and documents extend the route.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Searches the map chain (class first, then its bases) for one message.
    // Returns TRUE when a handler took it; its result is in args.result.
    BOOL DispatchMapMessage(UINT nMessage, UINT nCode, UINT nID, AFX_MSGARGS& args);
    // Whether the map chain holds an entry for the message (any code and id).
    BOOL HasMapEntry(UINT nMessage) const;

    // The wait cursor while a long command runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;     // set when updating a menu item
    CMenu* m_pSubMenu = nullptr;  // set when the item opens a popup
    CMenu* m_pParentMenu = nullptr;
    class CWnd* m_pOther = nullptr;  // set when updating a window (button, tool bar)
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 off, 1 on, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the next target of the route update the item too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler that the route from pTarget finds. With
    // bDisableIfNoHandler, an item without any command handler is disabled.
    // Returns whether a handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
