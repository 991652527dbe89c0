// CWnd: a window of the layer. Each CWnd owns one QWidget; messages reach it
// through its message map, from Qt input (mouse, keys, size, paint, close),
// from SendMessage/PostMessage and from its child controls.
//
// Own window classes derive from CWnd (or a control, dialog or view) and
// declare a message map. Controls supply their own QWidget by overriding
// createWidget(); DefWindowProc is where a control carries out its class's
// own messages (BM_SETCHECK, LB_ADDSTRING, ...).
#pragma once

#include "platform/cstring.h"
#include "platform/debug_output.h"
#include "platform/object.h"
#include "platform/prompt.h"
#include "platform/types.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/handles.h"
#include "platform/ui/message_map.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/win_styles.h"

#include <map>
#include <memory>

class QWidget;
class QPaintEvent;
class QEvent;
class CDC;
class CMenu;
class CScrollBar;
class CFont;
class CDataExchange;

namespace velkari::ui {
class WndBridge;
}

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // ---- handles ----
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The window of a handle; NULL for a handle of no (or a destroyed) window.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd) { return FromHandle(hWnd); }

    // ---- creation and destruction ----
    // Creates the window. Class names of the standard controls ("BUTTON",
    // "EDIT", "STATIC", ...) name the control class registered for them when
    // this object is a plain CWnd; any other object makes its own widget. A
    // "STATIC" window without SS_NOTIFY lets mouse input through to the window
    // beneath it (its parent), as the system's drawing panes rely on.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // Expires when this object is deleted (a window that deletes itself
    // when it is destroyed, for one).
    std::weak_ptr<bool> lifeToken() const { return m_alive; }
    // Binds this object to an existing window (DDX_Control, SubclassDlgItem):
    // it takes over the handle, the widget and the child id; the object that
    // held the window before is released.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }
    // Called once the object has its window: by SubclassWindow, and by
    // CreateEx before WM_CREATE.
    virtual void PreSubclassWindow() {}
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy() {}

    // ---- messages ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    // The message loop offers each queued message (input, posted, timers)
    // here first, walking from the target window up through its parents.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map search behind WindowProc.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification from a child, offered to the child first (reflection).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Runs the default processing of the message being handled.
    LRESULT Default();
    // The message being handled on this thread (NULL outside a handler).
    static const MSG* GetCurrentMessage();

    // ---- identity and relations ----
    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int nID);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    CWnd* GetTopLevelParent() const;
    CWnd* GetParentFrame() const;
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CString GetWindowClassName() const { return m_strClass; }
    BOOL IsChild(const CWnd* pWnd) const;

    // ---- state ----
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);  // returns whether it was disabled
    BOOL ShowWindow(int nCmdShow);           // returns whether it was visible
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    DWORD GetStyle() const;  // WS_VISIBLE and WS_DISABLED as the window is now
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    LONG GetWindowLong(int nIndex) const;
    LONG SetWindowLong(int nIndex, LONG dwNewLong);

    // ---- text ----
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // ---- geometry: window rectangles in screen coordinates, client
    // rectangles from (0, 0); child positions in the parent's client area ----
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // The special places of SetWindowPos (&CWnd::wndTopMost, ...).
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void BringWindowToTop();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow();
    static CWnd* GetDesktopWindow();
    static CWnd* WindowFromPoint(POINT point);
    CWnd* ChildWindowFromPoint(POINT point) const;
    // A window region (drawn and hit-tested shape); NULL restores the rectangle.
    // On success the window owns the region: the caller must not use or delete
    // it afterwards; the window deletes it when it is replaced or the window
    // is destroyed. On failure (0) the caller keeps it.
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);

    // ---- painting ----
    // A device context of the client area (as ::GetDC); give it back with
    // ReleaseDC, which returns 1 when it was this window's.
    CDC* GetDC();
    CDC* GetWindowDC() { return GetDC(); }
    int ReleaseDC(CDC* pDC);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // WM_SETREDRAW: while off, the window and its children do not repaint.
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL IsRedrawOn() const { return m_bRedraw; }
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }

    // ---- input ----
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // TrackMouseEvent(TME_LEAVE): one WM_MOUSELEAVE when the mouse leaves.
    void trackMouseLeave(bool on) { m_bTrackLeave = on; }
    BOOL DragAcceptFiles(BOOL bAccept = TRUE);

    // ---- timers: WM_TIMER with the id, or the callback when one is given ----
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // The period of a set timer in milliseconds (as set, at least 10); 0 when
    // no timer of that id is set. Not a Win32 call: the window's own record.
    UINT getTimerPeriod(UINT_PTR nIDEvent) const;

    // ---- menus ----
    CMenu* GetMenu() const { return m_pMenu; }
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();

    // ---- dialog helpers that every window has ----
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
    BOOL ExecuteDlgInit(LPCTSTR) { return TRUE; }
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    // ---- the Qt side (for the layer's own use) ----
    // Whether destroying the window deletes the object (the controls that a
    // dialog template made and that no C++ member was bound to).
    void setAutoDelete(bool on) { m_bAutoDelete = on ? TRUE : FALSE; }
    QWidget* widget() const { return m_pWidget; }
    // The window that owns a widget (the widget itself or its nearest ancestor).
    static CWnd* FromWidget(const QWidget* w);
    // While WM_PAINT runs: the Qt paint event being served (for CPaintDC).
    QPaintEvent* currentPaintEvent() const { return m_pPaintEvent; }
    // The surface that WM_ERASEBKGND and WM_CTLCOLOR* carry: the drawing part
    // of the layer installs a factory of device contexts over a widget.
    using DcFactory = CDC* (*)(CWnd* pWnd);
    using DcRelease = void (*)(CDC* pDC);
    static void SetDcFactory(DcFactory create, DcRelease release);
    static CDC* OpenDcFor(CWnd* pWnd);
    // Window regions: the drawing part gives the shape of an HRGN as a mask.
    using RegionApplier = bool (*)(QWidget* pWidget, HRGN hRgn);
    static void SetRegionApplier(RegionApplier apply);
    // The class whose objects GetParentFrame looks for (set by the frame).
    static void SetFrameClass(CRuntimeClass* pFrameClass);
    // Told when a window is gone (the application ends with its main window).
    using NcDestroyHook = void (*)(CWnd* pWnd);
    static void SetNcDestroyHook(NcDestroyHook hook);
    static void CloseDc(CDC* pDC);

    // ---- standard handlers (their default processing) ----
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnMove(int x, int y);
    void OnMoving(UINT fwSide, LPRECT pRect);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnMouseLeave();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnDropFiles(HDROP hDropInfo);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

protected:
    // The widget of a new window. The default is a plain widget for own
    // window classes and, for a plain CWnd created with a registered class
    // name, the registered control's; controls override it.
    virtual QWidget* createWidget(QWidget* pParentWidget);
    // Takes the widget as this window's and wires its events into messages.
    void attachWidget(QWidget* pWidget);
    // Text of the window as its widget shows it; controls override these to
    // show the text in their own widget.
    virtual void applyWindowText(const CString& text);
    virtual CString readWindowText() const;
    // After ModifyStyle: controls bring their widget in line with the bits.
    virtual void onStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle);
    // Whether mouse input passes through this window to the one beneath.
    virtual bool isMouseTransparent() const;

public:
    // Whether the pre-translation walk ends at this window (a dialog running
    // modally: the windows behind it do not see its input).
    virtual bool endsPreTranslateWalk() const { return false; }

protected:

    // Whether destroying the parent deletes this object (controls that a
    // dialog template made and nobody bound).
    BOOL m_bAutoDelete = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class velkari::ui::WndBridge;
    friend class CMenu;
    void registerHandle();
    void releaseHandle();
    void applyMouseTransparency();
    void fireTimer(UINT_PTR nIDEvent);
    void widgetGone();
    void applyStyleToWidget(DWORD dwOld, DWORD dwNew);
    void releaseWindowRgn();

    QWidget* m_pWidget = nullptr;
    velkari::ui::WndBridge* m_pBridge = nullptr;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CString m_strClass;
    CString m_strText;
    CWnd* m_pOwner = nullptr;
    CMenu* m_pMenu = nullptr;
    CFont* m_pFont = nullptr;
    HRGN m_hWindowRgn = nullptr;  // owned since SetWindowRgn
    BOOL m_bRedraw = TRUE;
    QPaintEvent* m_pPaintEvent = nullptr;
    bool m_bEraseRequested = true;
    bool m_bTrackLeave = false;
    bool m_bPositioning = false;  // inside SetWindowPos: no WM_MOVING/WM_SIZING
    bool m_bDestroying = false;
    LONG m_lUserData = 0;
    struct TimerEntry {
        int qtTimerId = 0;
        int msec = 0;
        TIMERPROC proc = nullptr;
    };
    std::map<UINT_PTR, TimerEntry> m_timers;
    std::shared_ptr<bool> m_alive;
};

// ---- Win32 functions over windows ----
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Safe from any thread: never waits for the UI thread. Messages posted to one
// window arrive in the order they were posted; a message to a window that is
// gone by then is dropped. A NULL window posts to the application (CWinApp's
// PreTranslateMessage sees it with hwnd NULL).
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Posts the WM_CHAR (WM_SYSCHAR) of a key-down: the characters typed for
// user input, else the character of the virtual key (letters by the Shift and
// Ctrl state, digits, Backspace, Tab, Enter, Escape, Space, the number pad).
// FALSE when the key gives none. Messages taken from the queue are
// translated this way unless a PreTranslateMessage swallows them.
BOOL TranslateMessage(const MSG* lpMsg);
// Runs the message's window procedure; its result.
LRESULT DispatchMessage(const MSG* lpMsg);
BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
HWND GetParent(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
BOOL DestroyWindow(HWND hWnd);
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetCapture(HWND hWnd);
HWND GetCapture();
BOOL ReleaseCapture();
// The desktop: its rectangle is the screen's.
HWND GetDesktopWindow();
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
// Calls the function for every descendant until it returns FALSE.
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hWnd);
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL GetCursorPos(LPPOINT lpPoint);
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
// Key state: the high bit set while the key is down, the low bit toggled
// (caps lock). Known for the modifier keys and the mouse buttons.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int nVirtKey);
