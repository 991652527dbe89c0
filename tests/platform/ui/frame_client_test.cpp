// Frame services the tabbed main window relies on: the child with the first
// pane's id becomes the client at RecalcLayout (the old client stays a child),
// idle updates reach control bars that sit in dock holders, a highlighted
// menu item reports MF_HILITE, and a drop-down combo box is one line high
// whatever the height of its rectangle (that is its list's height).
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/status_bar.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/view.h"
#include "ui_test_support.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

class PlainView : public CView {
public:
    void PostNcDestroy() override {}
};

class FrameClientTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "client test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    }
    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();  // deletes the frame
        UiTest::TearDown();
    }
    CFrameWnd* frame = nullptr;
};

TEST_F(FrameClientTest, ThePaneFirstChildBecomesTheClient)
{
    PlainView a, b;
    ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(b.Create(nullptr, nullptr, WS_CHILD, CRect(), frame, AFX_IDW_PANE_FIRST + 1));
    auto* mw = qobject_cast<QMainWindow*>(frame->widget());
    ASSERT_NE(mw, nullptr);
    frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    EXPECT_EQ(mw->centralWidget(), a.widget());

    a.SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
    b.SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    b.ShowWindow(SW_SHOW);
    a.ShowWindow(SW_HIDE);
    frame->RecalcLayout();
    EXPECT_EQ(mw->centralWidget(), b.widget());
    EXPECT_EQ(a.widget()->parentWidget(), mw) << "the old client is kept, not deleted";
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST + 1), &a);
    a.DestroyWindow();
    b.DestroyWindow();
}

class PaneTarget : public CFrameWnd {
public:
    void OnUpdatePane(CCmdUI* ui) { ui->SetText("seen"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaneTarget, CFrameWnd)
    ON_UPDATE_COMMAND_UI(4, &PaneTarget::OnUpdatePane)
END_MESSAGE_MAP()

TEST(FrameIdleUpdateTest, IdleUpdatesReachADockedStatusBar)
{
    velkari::test::uiApp();
    auto* frame = new PaneTarget;
    ASSERT_TRUE(frame->Create(nullptr, "idle test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT ids[] = {ID_SEPARATOR, 4};
    bar.SetIndicators(ids, 2);
    ASSERT_NE(bar.widget()->parentWidget(), frame->widget()) << "the bar sits in a holder";
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(1), "seen");
    bar.DestroyWindow();
    frame->DestroyWindow();
    pumpEvents();
}

TEST(ToolBarTipTest, AButtonsTipIsItsCommandStringAfterTheLineBreak)
{
    velkari::test::uiApp();
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "tip test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame));
    const UINT ids[] = {132, ID_SEPARATOR, 134};  // "Play the audio file\nPlay", "Stop playback\nStop"
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    std::vector<std::string> tips;
    for (QToolButton* b : bar.widget()->findChildren<QToolButton*>())
        tips.push_back(b->toolTip().toStdString());
    std::sort(tips.begin(), tips.end());
    EXPECT_EQ(tips, (std::vector<std::string>{"Play", "Stop"}));
    bar.DestroyWindow();
    frame->DestroyWindow();
    pumpEvents();
}

// View > Toolbar and View > Status Bar: each command hides or shows its
// bar, and its menu item is enabled and ticked while the bar shows.
TEST(FrameBarCommandsTest, ViewToolbarAndStatusBarToggleTheirBarsAndTickTheItems)
{
    velkari::test::uiApp();
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "bar test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar");
    menu.AppendMenu(MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar");
    // Without bars there is nothing to show or hide.
    frame->UpdateMenuItems(&menu);
    EXPECT_TRUE(menu.GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_GRAYED);

    CToolBar toolBar;
    ASSERT_TRUE(toolBar.CreateEx(frame));
    const UINT buttons[] = {132, 134};
    ASSERT_TRUE(toolBar.SetButtons(buttons, 2));
    CStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(frame));
    const UINT panes[] = {ID_SEPARATOR};
    statusBar.SetIndicators(panes, 1);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();

    struct Case {
        UINT command;
        CWnd* bar;
    };
    for (const Case& c : {Case{ID_VIEW_TOOLBAR, &toolBar}, Case{ID_VIEW_STATUS_BAR, &statusBar}}) {
        frame->UpdateMenuItems(&menu);
        EXPECT_EQ(menu.GetMenuState(c.command, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), UINT(MF_CHECKED)) << c.command;
        EXPECT_TRUE(c.bar->widget()->isVisibleTo(frame->widget())) << c.command;

        frame->SendMessage(WM_COMMAND, c.command, 0);
        pumpEvents();
        EXPECT_FALSE(c.bar->widget()->isVisibleTo(frame->widget())) << c.command;
        EXPECT_FALSE(frame->IsControlBarVisible(c.command));
        frame->UpdateMenuItems(&menu);
        EXPECT_EQ(menu.GetMenuState(c.command, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), 0u) << c.command;

        frame->SendMessage(WM_COMMAND, c.command, 0);
        pumpEvents();
        EXPECT_TRUE(c.bar->widget()->isVisibleTo(frame->widget())) << c.command;
        frame->UpdateMenuItems(&menu);
        EXPECT_EQ(menu.GetMenuState(c.command, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED)) << c.command;
    }
    // The two bars are independent.
    frame->ShowControlBar(AFX_IDW_STATUS_BAR, FALSE);
    pumpEvents();
    EXPECT_TRUE(frame->IsControlBarVisible(AFX_IDW_TOOLBAR));
    EXPECT_FALSE(frame->IsControlBarVisible(AFX_IDW_STATUS_BAR));
    toolBar.DestroyWindow();
    statusBar.DestroyWindow();
    frame->DestroyWindow();
    pumpEvents();
}

TEST(MenuHighlightTest, TheItemTheUserIsOnReportsHilite)
{
    velkari::test::uiApp();
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    for (const char* text : {"one", "two", "three"})
        menu.AppendMenu(MF_STRING, 999, text);
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION), 0u);
    ASSERT_TRUE(HiliteMenuItem(nullptr, menu.m_hMenu, 1, MF_BYPOSITION | MF_HILITE));
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION), static_cast<UINT>(MF_HILITE));
    ASSERT_TRUE(HiliteMenuItem(nullptr, menu.m_hMenu, 1, MF_BYPOSITION | MF_UNHILITE));
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION), 0u);
    EXPECT_FALSE(HiliteMenuItem(nullptr, menu.m_hMenu, 7, MF_BYPOSITION | MF_HILITE));

    // Moving over items in the open menu moves the highlight; closing clears it.
    QMenu* qm = menu.qmenu();
    ASSERT_NE(qm, nullptr);
    qm->actions().at(2)->hover();
    EXPECT_EQ(menu.GetMenuState(2, MF_BYPOSITION), static_cast<UINT>(MF_HILITE));
    qm->actions().at(0)->hover();
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION), static_cast<UINT>(MF_HILITE));
    EXPECT_EQ(menu.GetMenuState(2, MF_BYPOSITION), 0u);
    emit qm->aboutToHide();
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION), 0u);
}

TEST(DropDownComboTest, TheRectanglesHeightIsTheListsNotTheBoxs)
{
    velkari::test::uiApp();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "combo host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    struct Case {
        DWORD kind;
        bool oneLine;
    };
    for (const Case& c : {Case{CBS_DROPDOWNLIST, true}, Case{CBS_DROPDOWN, true}, Case{CBS_SIMPLE, false}}) {
        CComboBox box;
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | c.kind, CRect(10, 0, 150, 100), &host, 6));
        CRect r;
        box.GetWindowRect(&r);
        if (c.oneLine) {
            EXPECT_LT(r.Height(), 40) << c.kind;
        } else {
            EXPECT_EQ(r.Height(), 100) << c.kind;
        }
        EXPECT_EQ(r.Width(), 140) << c.kind;
        box.DestroyWindow();
    }
    host.DestroyWindow();
}

}  // namespace
