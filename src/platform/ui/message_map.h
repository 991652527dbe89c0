// Message maps: per-class tables from message (and command id, notification
// code) to member function. A class declares its map with
// DECLARE_MESSAGE_MAP() and defines it in its .cpp file:
//
//     BEGIN_MESSAGE_MAP(CMixerDlg, CDialog)
//         ON_BN_CLICKED(IDC_START, &CMixerDlg::OnStart)
//         ON_MESSAGE(WM_USER + 24, &CMixerDlg::OnLevels)
//         ON_WM_TIMER()
//     END_MESSAGE_MAP()
//
// Handlers are named with their class (&CMixerDlg::OnStart). The ON_WM_xxx
// entries name the standard handler of the class (OnTimer, OnPaint, ...) with
// the standard signature, which the compiler checks. A class's table is
// searched before its base class's.
#pragma once

#include "platform/types.h"
#include "platform/ui/handles.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/win_structs.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;

// Notification code of routed commands and of their update handlers.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// What a handler thunk gets: the message and its parameters; for routed
// commands wParam is the command id and pExtra the CCmdUI (update handlers).
struct AFX_MSGARGS {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* pExtra = nullptr;
    LRESULT result = 0;
};

// Calls one handler; returns FALSE only for the _EX forms whose handler
// declined the message (the search then goes on).
using AFX_PMSG_THUNK = BOOL (*)(CCmdTarget*, AFX_MSGARGS&);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends the table
    UINT nCode;     // notification code (WM_COMMAND, WM_NOTIFY entries)
    UINT nID;       // first control or command id
    UINT nLastID;   // last id of a range entry
    AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// When given to OnCmdMsg, asks only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

// Helpers for the thunks (defined in the window layer).
CWnd* AfxWndFromHandle(HWND hWnd);
CWnd* AfxWndFromLParam(LPARAM lParam);
CPoint AfxPointFromLParam(LPARAM lParam);
CPoint AfxPointFromScreenLParam(LPARAM lParam);

namespace afx_thunk {

template <class T>
T* self(CCmdTarget* p) { return static_cast<T*>(p); }

// Routed commands and control notifications
template <class T, auto F>
BOOL cmd(CCmdTarget* p, AFX_MSGARGS&) { (self<T>(p)->*F)(); return TRUE; }
template <class T, auto F>
BOOL cmdEx(CCmdTarget* p, AFX_MSGARGS& a) { return (self<T>(p)->*F)(static_cast<UINT>(a.wParam)) ? TRUE : FALSE; }
template <class T, auto F>
BOOL cmdRange(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(static_cast<UINT>(a.wParam)); return TRUE; }
template <class T, auto F>
BOOL cmdUI(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(static_cast<CCmdUI*>(a.pExtra)); return TRUE; }
template <class T, auto F>
BOOL cmdUIRange(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<CCmdUI*>(a.pExtra));
    return TRUE;
}

// WM_NOTIFY: lParam is the NMHDR
template <class T, auto F>
BOOL notify(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(reinterpret_cast<NMHDR*>(a.lParam), &a.result);
    return TRUE;
}
template <class T, auto F>
BOOL notifyRange(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(reinterpret_cast<NMHDR*>(a.lParam)->idFrom),
                     reinterpret_cast<NMHDR*>(a.lParam), &a.result);
    return TRUE;
}
template <class T, auto F>
BOOL notifyEx(CCmdTarget* p, AFX_MSGARGS& a)
{
    return (self<T>(p)->*F)(reinterpret_cast<NMHDR*>(a.lParam), &a.result) ? TRUE : FALSE;
}
template <class T, auto F>
BOOL reflectCmdEx(CCmdTarget* p, AFX_MSGARGS&) { return (self<T>(p)->*F)() ? TRUE : FALSE; }

// Raw messages
template <class T, auto F>
BOOL rawMessage(CCmdTarget* p, AFX_MSGARGS& a) { a.result = (self<T>(p)->*F)(a.wParam, a.lParam); return TRUE; }

// Standard window messages
template <class T, auto F>
BOOL v_v(CCmdTarget* p, AFX_MSGARGS&) { (self<T>(p)->*F)(); return TRUE; }
template <class T, auto F>
BOOL mouse(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(a.wParam), AfxPointFromLParam(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL wheel(CCmdTarget* p, AFX_MSGARGS& a)
{
    a.result = (self<T>(p)->*F)(static_cast<UINT>(LOWORD(a.wParam)), static_cast<short>(HIWORD(a.wParam)),
                                AfxPointFromScreenLParam(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL key(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(a.wParam), static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(a.lParam))),
                     static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(a.lParam))));
    return TRUE;
}
template <class T, auto F>
BOOL size(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(a.wParam), static_cast<short>(LOWORD(static_cast<std::uintptr_t>(a.lParam))),
                     static_cast<short>(HIWORD(static_cast<std::uintptr_t>(a.lParam))));
    return TRUE;
}
template <class T, auto F>
BOOL sizing(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(a.wParam), reinterpret_cast<LPRECT>(a.lParam));
    a.result = TRUE;
    return TRUE;
}
template <class T, auto F>
BOOL move(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(a.lParam))),
                     static_cast<short>(HIWORD(static_cast<std::uintptr_t>(a.lParam))));
    return TRUE;
}
template <class T, auto F>
BOOL showWindow(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<BOOL>(a.wParam), static_cast<UINT>(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL create(CCmdTarget* p, AFX_MSGARGS& a)
{
    a.result = (self<T>(p)->*F)(reinterpret_cast<LPCREATESTRUCT>(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL activate(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(LOWORD(a.wParam)), AfxWndFromLParam(a.lParam),
                     static_cast<BOOL>(HIWORD(a.wParam)));
    return TRUE;
}
template <class T, auto F>
BOOL focus(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(a.wParam)));
    return TRUE;
}
template <class T, auto F>
BOOL uint_v(CCmdTarget* p, AFX_MSGARGS& a) { a.result = static_cast<LRESULT>((self<T>(p)->*F)()); return TRUE; }
template <class T, auto F>
BOOL timer(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(static_cast<UINT_PTR>(a.wParam)); return TRUE; }
template <class T, auto F>
BOOL scroll(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(LOWORD(a.wParam)), static_cast<UINT>(static_cast<short>(HIWORD(a.wParam))),
                     reinterpret_cast<CScrollBar*>(AfxWndFromLParam(a.lParam)));
    return TRUE;
}
// WM_ERASEBKGND and WM_CTLCOLOR*: wParam carries the CDC* of the surface.
template <class T, auto F>
BOOL eraseBkgnd(CCmdTarget* p, AFX_MSGARGS& a)
{
    a.result = (self<T>(p)->*F)(reinterpret_cast<CDC*>(a.wParam));
    return TRUE;
}
template <class T, auto F>
BOOL ctlColor(CCmdTarget* p, AFX_MSGARGS& a)
{
    a.result = reinterpret_cast<LRESULT>((self<T>(p)->*F)(reinterpret_cast<CDC*>(a.wParam), AfxWndFromLParam(a.lParam),
                                                        static_cast<UINT>(a.message - WM_CTLCOLORMSGBOX)));
    return TRUE;
}
template <class T, auto F>
BOOL ctlColorReflect(CCmdTarget* p, AFX_MSGARGS& a)
{
    HBRUSH brush = (self<T>(p)->*F)(reinterpret_cast<CDC*>(a.wParam),
                                    static_cast<UINT>(a.message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX));
    if (!brush)
        return FALSE;  // the parent's colours stand
    a.result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
}
template <class T, auto F>
BOOL drawItem(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<int>(a.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(a.lParam));
    a.result = TRUE;
    return TRUE;
}
template <class T, auto F>
BOOL measureItem(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<int>(a.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(a.lParam));
    a.result = TRUE;
    return TRUE;
}
template <class T, auto F>
BOOL measureItemReflect(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(reinterpret_cast<LPMEASUREITEMSTRUCT>(a.lParam));
    a.result = TRUE;
    return TRUE;
}
template <class T, auto F>
BOOL dropFiles(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(reinterpret_cast<HDROP>(a.wParam)); return TRUE; }
template <class T, auto F>
BOOL contextMenu(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(a.wParam)), AfxPointFromScreenLParam(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL setCursor(CCmdTarget* p, AFX_MSGARGS& a)
{
    a.result = (self<T>(p)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(a.wParam)),
                                static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(a.lParam))),
                                static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(a.lParam))));
    return TRUE;
}
template <class T, auto F>
BOOL menuSelect(CCmdTarget* p, AFX_MSGARGS& a)
{
    (self<T>(p)->*F)(static_cast<UINT>(LOWORD(a.wParam)), static_cast<UINT>(HIWORD(a.wParam)),
                     reinterpret_cast<HMENU>(a.lParam));
    return TRUE;
}
template <class T, auto F>
BOOL sysCommand(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(static_cast<UINT>(a.wParam), a.lParam); return TRUE; }
template <class T, auto F>
BOOL getMinMaxInfo(CCmdTarget* p, AFX_MSGARGS& a) { (self<T>(p)->*F)(reinterpret_cast<MINMAXINFO*>(a.lParam)); return TRUE; }

}  // namespace afx_thunk

#define DECLARE_MESSAGE_MAP()                                        \
protected:                                                           \
    static const AFX_MSGMAP* GetThisMessageMap();                    \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                     \
    {                                                                                   \
        using ThisClass [[maybe_unused]] = theClass;                                    \
        using TheBaseClass = baseClass;                                                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                              \
            {0, 0, 0, 0, nullptr}};                                                     \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                                             \
    }

#define AFX_ENTRY(msg, code, id, lastId, thunk) \
    {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), thunk},

// ---- commands and control notifications ----
#define ON_COMMAND(id, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (&afx_thunk::cmd<ThisClass, memberFxn>))
#define ON_COMMAND_EX(id, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (&afx_thunk::cmdEx<ThisClass, memberFxn>))
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, (&afx_thunk::cmdEx<ThisClass, memberFxn>))
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, (&afx_thunk::cmdRange<ThisClass, memberFxn>))
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, (&afx_thunk::cmdUI<ThisClass, memberFxn>))
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, (&afx_thunk::cmdUIRange<ThisClass, memberFxn>))
#define ON_CONTROL(code, id, memberFxn) AFX_ENTRY(WM_COMMAND, code, id, id, (&afx_thunk::cmd<ThisClass, memberFxn>))
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    AFX_ENTRY(WM_COMMAND, code, id, idLast, (&afx_thunk::cmdRange<ThisClass, memberFxn>))

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)

// ---- WM_NOTIFY: handler(NMHDR* pNMHDR, LRESULT* pResult) ----
#define ON_NOTIFY(code, id, memberFxn) AFX_ENTRY(WM_NOTIFY, code, id, id, (&afx_thunk::notify<ThisClass, memberFxn>))
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
    AFX_ENTRY(WM_NOTIFY, code, id, idLast, (&afx_thunk::notifyRange<ThisClass, memberFxn>))
#define ON_NOTIFY_EX(code, id, memberFxn) AFX_ENTRY(WM_NOTIFY, code, id, id, (&afx_thunk::notifyEx<ThisClass, memberFxn>))

// ---- reflected notifications, in the control's own map ----
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, (&afx_thunk::notify<ThisClass, memberFxn>))
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, (&afx_thunk::notifyEx<ThisClass, memberFxn>))
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, (&afx_thunk::cmd<ThisClass, memberFxn>))
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, (&afx_thunk::reflectCmdEx<ThisClass, memberFxn>))
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, (&afx_thunk::ctlColorReflect<ThisClass, &ThisClass::CtlColor>))
#define ON_WM_DRAWITEM_REFLECT() \
    AFX_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, (&afx_thunk::drawItem<ThisClass, &ThisClass::DrawItemReflect>))
// The control measures its own items: void MeasureItem(LPMEASUREITEMSTRUCT).
#define ON_WM_MEASUREITEM_REFLECT() \
    AFX_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, \
              (&afx_thunk::measureItemReflect<ThisClass, &ThisClass::MeasureItem>))

// ---- raw messages: LRESULT handler(WPARAM, LPARAM) ----
#define ON_MESSAGE(msg, memberFxn) AFX_ENTRY(msg, 0, 0, 0, (&afx_thunk::rawMessage<ThisClass, memberFxn>))
#define ON_THREAD_MESSAGE(msg, memberFxn) ON_MESSAGE(msg, memberFxn)

// ---- standard window messages ----
#define AFX_WM(msg, kind, name) AFX_ENTRY(msg, 0, 0, 0, (&afx_thunk::kind<ThisClass, &ThisClass::name>))
#define ON_WM_CREATE() AFX_WM(WM_CREATE, create, OnCreate)
#define ON_WM_DESTROY() AFX_WM(WM_DESTROY, v_v, OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM(WM_NCDESTROY, v_v, OnNcDestroy)
#define ON_WM_CLOSE() AFX_WM(WM_CLOSE, v_v, OnClose)
#define ON_WM_PAINT() AFX_WM(WM_PAINT, v_v, OnPaint)
#define ON_WM_ERASEBKGND() AFX_WM(WM_ERASEBKGND, eraseBkgnd, OnEraseBkgnd)
#define ON_WM_TIMER() AFX_WM(WM_TIMER, timer, OnTimer)
#define ON_WM_SIZE() AFX_WM(WM_SIZE, size, OnSize)
#define ON_WM_SIZING() AFX_WM(WM_SIZING, sizing, OnSizing)
#define ON_WM_MOVE() AFX_WM(WM_MOVE, move, OnMove)
#define ON_WM_MOVING() AFX_WM(WM_MOVING, sizing, OnMoving)
#define ON_WM_SHOWWINDOW() AFX_WM(WM_SHOWWINDOW, showWindow, OnShowWindow)
#define ON_WM_ACTIVATE() AFX_WM(WM_ACTIVATE, activate, OnActivate)
#define ON_WM_SETFOCUS() AFX_WM(WM_SETFOCUS, focus, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM(WM_KILLFOCUS, focus, OnKillFocus)
#define ON_WM_GETDLGCODE() AFX_WM(WM_GETDLGCODE, uint_v, OnGetDlgCode)
#define ON_WM_MOUSEMOVE() AFX_WM(WM_MOUSEMOVE, mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_WM(WM_LBUTTONDOWN, mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM(WM_LBUTTONUP, mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM(WM_LBUTTONDBLCLK, mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM(WM_RBUTTONDOWN, mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM(WM_RBUTTONUP, mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM(WM_RBUTTONDBLCLK, mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM(WM_MBUTTONDOWN, mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM(WM_MBUTTONUP, mouse, OnMButtonUp)
#define ON_WM_MOUSEWHEEL() AFX_WM(WM_MOUSEWHEEL, wheel, OnMouseWheel)
#define ON_WM_MOUSELEAVE() AFX_WM(WM_MOUSELEAVE, v_v, OnMouseLeave)
#define ON_WM_KEYDOWN() AFX_WM(WM_KEYDOWN, key, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM(WM_KEYUP, key, OnKeyUp)
#define ON_WM_CHAR() AFX_WM(WM_CHAR, key, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_WM(WM_SYSKEYDOWN, key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM(WM_SYSKEYUP, key, OnSysKeyUp)
#define ON_WM_HSCROLL() AFX_WM(WM_HSCROLL, scroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_WM(WM_VSCROLL, scroll, OnVScroll)
#define ON_WM_CTLCOLOR() AFX_WM(WM_CTLCOLOR, ctlColor, OnCtlColor)
#define ON_WM_DRAWITEM() AFX_WM(WM_DRAWITEM, drawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_WM(WM_MEASUREITEM, measureItem, OnMeasureItem)
#define ON_WM_DROPFILES() AFX_WM(WM_DROPFILES, dropFiles, OnDropFiles)
#define ON_WM_CONTEXTMENU() AFX_WM(WM_CONTEXTMENU, contextMenu, OnContextMenu)
#define ON_WM_SETCURSOR() AFX_WM(WM_SETCURSOR, setCursor, OnSetCursor)
#define ON_WM_MENUSELECT() AFX_WM(WM_MENUSELECT, menuSelect, OnMenuSelect)
#define ON_WM_SYSCOMMAND() AFX_WM(WM_SYSCOMMAND, sysCommand, OnSysCommand)
#define ON_WM_GETMINMAXINFO() AFX_WM(WM_GETMINMAXINFO, getMinMaxInfo, OnGetMinMaxInfo)
