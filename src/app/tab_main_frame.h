// CTabMainFrame: a frame that shows one document through several form
// views, one at a time, chosen by a strip of tabs that sits in the status
// bar's first pane. It owns the tool bar, the ten-pane status bar, the tab
// strip and the list of views in tab order. Switching a tab hides the
// current view, shows the other one and moves the document's attachment and
// the frame's active view over to it.
#pragma once

#include "platform/kits/custom_tab_ctrl.h"
#include "platform/ui/controls/status_bar.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "project/typed_ptr_list.h"

class CTabMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTabMainFrame)
public:
    static constexpr UINT kTabCtrlID = 10001;
    static constexpr UINT kToolBarID = 128;
    // The kit's style of the strip: four scroll buttons, hidden while every
    // tab fits, the selected label editable in place.
    static constexpr UINT kTabCtrlStyle = 0x426;

    CTabMainFrame();
    ~CTabMainFrame() override;

    // Appends the view; a tab for it at the end once the strip exists.
    void addView(CView* pView);
    // Inserts the view before the entry at nIndex (at the end when nIndex is the count).
    void insertViewAt(CView* pView, int nIndex);
    CView* viewAt(int nIndex) const;
    int getViewCount() const { return static_cast<int>(m_ViewList.GetCount()); }
    int getCurrentTab() const;
    // Selects the tab without a notification and without switching views.
    void setTabSelection(int nIndex);
    void switchToTab(int nIndex);
    void switchToView(CView* pView, bool bSelectTab, int nTab);
    void replaceCurrentView(CView* pView);
    // Empties the list; the views are not deleted.
    void removeAllViews();

    CCustomTabCtrl& getTabCtrl() { return m_wndTabCtrl; }
    CStatusBar& getStatusBar() { return m_wndStatusBar; }
    CToolBar& getToolBar() { return m_wndToolBar; }
    int getStatusBarGrowth() const { return m_nStatusBarGrowth; }
    // Puts the tab strip over the status bar's first pane.
    void placeTabCtrl();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // A status bar that keeps the tab strip on its first pane as it resizes
    // and passes the strip's notifications on to the frame.
    class CTabStatusBar : public CStatusBar {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    protected:
        void OnSize(UINT nType, int cx, int cy);
        DECLARE_MESSAGE_MAP()
    };

    // A tool bar that passes its child controls' notifications (the main
    // frame's combo boxes) on to the frame, as control bars do.
    class CTabToolBar : public CToolBar {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    // The first active view becomes tab 0 (once).
    void addFirstView();
    // The prototype view closes the code IDE it launched, when it is the active view.
    virtual void closeCompilerOnDestroy() {}
    // The view has just been hidden by a switch (the GUI designer saves and
    // closes its editor here).
    virtual void onViewHidden(CView*) {}

    cqzTypedPtrList<CPtrList, CView*> m_ViewList{10};
    CCustomTabCtrl m_wndTabCtrl;
    bool m_bFirstViewAdded = false;
    CTabStatusBar m_wndStatusBar;
    CTabToolBar m_wndToolBar;
    int m_nStatusBarGrowth = 0;

    DECLARE_MESSAGE_MAP()
};
