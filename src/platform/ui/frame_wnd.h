// CFrameWnd: the main window of the single-document interface, over
// QMainWindow: menu bar, control bars, the view in the client area,
// accelerators and the command route view -> document -> frame -> application.
#pragma once

#include "platform/ui/wnd.h"

#include <utility>
#include <vector>

class CView;
class CDocument;
struct CCreateContext;

#define FWS_ADDTOTITLE 0x00008000u
// Sent to the frame's descendants when the application is idle: control bars
// run their update handlers.
#define WM_IDLEUPDATECMDUI 0x0363
#define FWS_PREFIXTITLE 0x00004000u

// Accelerator table entries.
#define FVIRTKEY TRUE
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// A table of accelerators by id (resources register theirs).
void AfxRegisterAcceleratorTable(UINT nID, const ACCEL* pEntries, int nCount);
HACCEL LoadAccelerators(HINSTANCE hInstance, UINT nID);
HACCEL CreateAcceleratorTable(const ACCEL* pEntries, int nCount);
// Turns a key message into the command of a matching accelerator (sent to
// the window). TRUE when one matched.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg);

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = RECT{}, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Makes the frame with the menu, accelerators and title of the resource id.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadAccelTable(UINT nIDResource);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }
    // The status bar's idle text (its pane 0), and the text of a menu item
    // while the user is on it.
    virtual void SetMessageText(LPCTSTR lpszText);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Command route: the active view (and its document), the frame, the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Runs the update handlers of every item of a menu (as when it opens).
    void UpdateMenuItems(CMenu* pMenu);
    // Runs the update handlers of the control bars (as the idle loop does).
    virtual void OnIdleUpdateCmdUI();

    // For control bars of the layer: docks a bar's widget (a tool bar at
    // the top, a status bar at the bottom).
    void dockBarWidget(QWidget* pBar, UINT nID);
    // The control bar docked with the id (AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR):
    // whether it shows, and showing or hiding it (the view area takes up
    // the room). FALSE / nothing for an id no bar was docked with.
    BOOL IsControlBarVisible(UINT nID) const;
    void ShowControlBar(UINT nID, BOOL bShow);
    // View > Toolbar and View > Status Bar: the commands carry the ids of
    // their bars; each toggles its bar and is ticked while the bar shows
    // (greyed when the frame has no such bar).
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    BOOL m_bAutoMenuEnable = TRUE;

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    void OnClose();
    void OnDestroy();
    void PostNcDestroy() override;
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnFileClose();
    LRESULT OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CString m_strTitle;
    HACCEL m_hAccelTable = nullptr;
    CView* m_pViewActive = nullptr;
    UINT m_nIDResource = 0;
    // What dockBarWidget docked, by bar id: the widget the main window holds
    // (the bar itself, or the holder it was put in); dockedBar gives it only
    // while it is still one of the window's widgets.
    std::vector<std::pair<UINT, QWidget*>> m_dockedBars;
    QWidget* dockedBar(UINT nID) const;

    DECLARE_MESSAGE_MAP()
};
