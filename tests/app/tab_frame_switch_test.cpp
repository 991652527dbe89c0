// The tab frame on its own: the first view becomes tab 0 when the frame is
// first shown, a switch creates the new view's window on first use,
// exchanges the pane ids, moves the document over and calls the hooks in
// their order; requests that do not switch call nothing.
#include "app/tab_form_view.h"
#include "app/tab_main_frame.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/win_app.h"
#include "resources/dialog_template.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr UINT kFrameResource = 9410;
constexpr UINT kFirstForm = 9411;
constexpr UINT kSecondForm = 9412;

const DialogTemplate kFirstFormTemplate = {kFirstForm, "", 0, 0, 300, 200, WS_CHILD, "MS Shell Dlg", 8, nullptr, 0};
const DialogTemplate kSecondFormTemplate = {kSecondForm, "", 0, 0, 300, 200, WS_CHILD, "MS Shell Dlg", 8, nullptr, 0};
const DialogTemplateRegistrar kFirstRegistrar{kFirstFormTemplate};
const DialogTemplateRegistrar kSecondRegistrar{kSecondFormTemplate};

std::vector<std::string> g_hooks;

class CLoggingTabView : public CTabFormView {
public:
    CLoggingTabView(UINT nTemplate, const char* name) : CTabFormView(nTemplate), m_name(name)
    {
        m_strTabTitle = name;
    }
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        log("initial update");
        CTabFormView::OnInitialUpdate();
    }
    void onTabLeaving() override { log("tab leaving"); }
    void onTabShown() override { log("tab shown"); }
    void OnActivateView(BOOL bActivate, CView* a, CView* d) override
    {
        log(bActivate ? "activated" : "deactivated");
        CTabFormView::OnActivateView(bActivate, a, d);
    }
    int initialUpdates = 0;

private:
    void log(const char* what) { g_hooks.push_back(m_name + ": " + what); }
    std::string m_name;
};

class CFirstTabView : public CLoggingTabView {
    DECLARE_DYNCREATE(CFirstTabView)
public:
    CFirstTabView() : CLoggingTabView(kFirstForm, "First") {}
};
IMPLEMENT_DYNCREATE(CFirstTabView, CTabFormView)

class CSecondTabView : public CLoggingTabView {
public:
    CSecondTabView() : CLoggingTabView(kSecondForm, "Second") {}
};

class CTabTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTabTestDoc)
};
IMPLEMENT_DYNCREATE(CTabTestDoc, CDocument)

class TabTestApp : public CWinApp {
public:
    TabTestApp() : CWinApp("Velkari") {}
};

std::vector<CView*> documentViews(CDocument* doc)
{
    std::vector<CView*> views;
    for (POSITION pos = doc->GetFirstViewPosition(); pos;)
        views.push_back(doc->GetNextView(pos));
    return views;
}

class TabFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_hooks.clear();
        app = std::make_unique<TabTestApp>();
        app->AddDocTemplate(new CSingleDocTemplate(kFrameResource, RUNTIME_CLASS(CTabTestDoc),
                                                   RUNTIME_CLASS(CTabMainFrame), RUNTIME_CLASS(CFirstTabView)));
        // The second view joins before the first show, as the main frame's does.
        app->OnFileNew();
        frame = dynamic_cast<CTabMainFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        first = dynamic_cast<CFirstTabView*>(frame->GetActiveView());
        doc = frame->GetActiveDocument();
        pumpEvents();
        g_hooks.clear();
    }
    void TearDown() override
    {
        // A view whose window was never made is nobody's to delete but ours.
        if (added && !added->m_hWnd)
            delete added;
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        pumpEvents();
        app.reset();
        UiTest::TearDown();
    }
    CSecondTabView* addSecond()
    {
        added = new CSecondTabView;
        frame->addView(added);
        return added;
    }
    // The strip's record as it reaches the frame.
    void notify(UINT code, int item, bool selected)
    {
        CTC_NMHDR nm;
        nm.hdr.hwndFrom = frame->getTabCtrl().m_hWnd;
        nm.hdr.idFrom = CTabMainFrame::kTabCtrlID;
        nm.hdr.code = code;
        nm.nItem = item;
        nm.fSelected = selected ? TRUE : FALSE;
        frame->SendMessage(WM_NOTIFY, CTabMainFrame::kTabCtrlID, reinterpret_cast<LPARAM>(&nm));
    }

    std::unique_ptr<TabTestApp> app;
    CTabMainFrame* frame = nullptr;
    CFirstTabView* first = nullptr;
    CDocument* doc = nullptr;
    CSecondTabView* added = nullptr;
};

TEST_F(TabFrameTest, FirstViewIsTabZeroAndAnAddedViewFollows)
{
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frame->viewAt(0), first);
    CSecondTabView* second = addSecond();
    EXPECT_EQ(frame->getViewCount(), 2);
    EXPECT_EQ(frame->viewAt(1), second);
    EXPECT_EQ(frame->viewAt(2), nullptr);
    EXPECT_EQ(frame->viewAt(-1), nullptr);
    CCustomTabCtrl& tabs = frame->getTabCtrl();
    ASSERT_EQ(tabs.GetItemCount(), 2);
    CString t0, t1;
    tabs.GetItemText(0, t0);
    tabs.GetItemText(1, t1);
    EXPECT_EQ(t0, "First");
    EXPECT_EQ(t1, "Second");
    EXPECT_EQ(frame->getCurrentTab(), 0);
    EXPECT_EQ(second->m_hWnd, nullptr);
}

TEST_F(TabFrameTest, SwitchCallsTheHooksInOrderAndMovesTheDocument)
{
    CSecondTabView* second = addSecond();
    frame->switchToTab(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"First: tab leaving", "Second: initial update", "First: deactivated",
                                                 "Second: activated", "Second: tab shown"}));
    ASSERT_NE(second->m_hWnd, nullptr) << "made on the first switch";
    EXPECT_EQ(second->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(first->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), second);
    EXPECT_EQ(frame->GetActiveView(), second);
    EXPECT_EQ(documentViews(doc), std::vector<CView*>{second}) << "the document holds the visible view only";
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(frame->getCurrentTab(), 1);

    g_hooks.clear();
    frame->switchToTab(0);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Second: tab leaving", "First: initial update", "Second: deactivated",
                                                 "First: activated", "First: tab shown"}));
    EXPECT_EQ(first->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(second->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
    EXPECT_EQ(documentViews(doc), std::vector<CView*>{first});
    EXPECT_EQ(frame->getCurrentTab(), 0);

    // Every switch runs the new view's initial update again.
    frame->switchToTab(1);
    frame->switchToTab(0);
    EXPECT_EQ(second->initialUpdates, 2);
}

TEST_F(TabFrameTest, RequestsThatDoNotSwitchCallNoHook)
{
    addSecond();
    frame->switchToTab(0);  // already active
    frame->switchToTab(7);  // no such tab
    notify(CTCN_CLICK, 1, false);  // a click record whose item is not selected
    notify(CTCN_HIGHLIGHTCHANGE, 1, true);  // the mouse passing over the tab
    EXPECT_TRUE(g_hooks.empty());
    EXPECT_EQ(frame->GetActiveView(), first);

    notify(CTCN_SELCHANGE, 1, true);
    EXPECT_EQ(frame->GetActiveView(), frame->viewAt(1));
}

TEST_F(TabFrameTest, ClickingATabOfTheStripSwitches)
{
    CSecondTabView* second = addSecond();
    frame->getTabCtrl().Click(1);
    EXPECT_EQ(frame->GetActiveView(), second);
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 1);
    // Selecting without notifying moves the strip only.
    frame->setTabSelection(0);
    EXPECT_EQ(frame->GetActiveView(), second);
    EXPECT_EQ(frame->getCurrentTab(), 0);
}

TEST_F(TabFrameTest, InsertingAtTheCountAppends)
{
    CSecondTabView* second = addSecond();
    auto* third = new CSecondTabView;
    frame->insertViewAt(third, 2);
    EXPECT_EQ(frame->viewAt(2), third);
    auto* before = new CSecondTabView;
    frame->insertViewAt(before, 1);
    EXPECT_EQ(frame->viewAt(1), before);
    EXPECT_EQ(frame->viewAt(2), second);
    EXPECT_EQ(frame->getTabCtrl().GetItemCount(), 4);
    frame->removeAllViews();
    EXPECT_EQ(frame->getViewCount(), 0);
    delete third;
    delete before;
}

}  // namespace
}  // namespace velkari::test
