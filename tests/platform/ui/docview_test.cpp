// The single-document framework: a command goes view -> document -> frame
// -> application, the first handler on the route wins, update handlers
// enable and check menu items, and the document's views follow it.
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "resources/menu_template.h"
#include "ui_test_support.h"

#include <QMainWindow>
#include <QMenuBar>

#include <iterator>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

constexpr UINT IDR_TESTFRAME = 9201;
constexpr UINT ID_CMD_VIEW = 33001;   // handled by the view (and the document)
constexpr UINT ID_CMD_DOC = 33002;    // handled by the document and the frame
constexpr UINT ID_CMD_FRAME = 33003;  // handled by the frame and the application
constexpr UINT ID_CMD_APP = 33004;    // handled by the application only
constexpr UINT ID_CMD_NONE = 33005;   // handled by nobody
constexpr UINT ID_CMD_CHECK = 33006;  // update handler in the document: checked and disabled

std::vector<std::string> g_log;

const MenuItemTemplate kToolsItems[] = {
    {MF_STRING, ID_CMD_VIEW, "&View command"},
    {MF_STRING, ID_CMD_DOC, "&Document command"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_CMD_FRAME, "&Frame command"},
    {MF_STRING, ID_CMD_APP, "&Application command"},
    {MF_STRING, ID_CMD_NONE, "&Nobody's command"},
    {MF_STRING, ID_CMD_CHECK, "&Checked item"},
};
const MenuItemTemplate kFileItems[] = {
    {MF_STRING, ID_FILE_NEW, "&New"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_APP_EXIT, "E&xit"},
};
const MenuItemTemplate kFrameMenuItems[] = {
    {MF_POPUP, 0, "&Tools", kToolsItems, std::size(kToolsItems)},
    {MF_POPUP, 0, "&File", kFileItems, std::size(kFileItems)},
};
const MenuTemplate kFrameMenu = {IDR_TESTFRAME, kFrameMenuItems, std::size(kFrameMenuItems)};
const MenuTemplateRegistrar kFrameMenuRegistrar{kFrameMenu};

class RouteDoc : public CDocument {
    DECLARE_DYNCREATE(RouteDoc)
public:
    int newCount = 0;
    BOOL OnNewDocument() override
    {
        ++newCount;
        return CDocument::OnNewDocument();
    }

protected:
    void OnViewCmd() { g_log.push_back("doc view-cmd"); }
    void OnDocCmd() { g_log.push_back("doc doc-cmd"); }
    void OnUpdateCheck(CCmdUI* ui)
    {
        ui->SetCheck(1);
        ui->Enable(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteDoc, CDocument)
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(ID_CMD_VIEW, &RouteDoc::OnViewCmd)
    ON_COMMAND(ID_CMD_DOC, &RouteDoc::OnDocCmd)
    ON_UPDATE_COMMAND_UI(ID_CMD_CHECK, &RouteDoc::OnUpdateCheck)
END_MESSAGE_MAP()

class RouteView : public CView {
    DECLARE_DYNCREATE(RouteView)
public:
    int initialUpdates = 0;
    std::vector<LPARAM> hints;
    void OnInitialUpdate() override { ++initialUpdates; }
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }

protected:
    void OnViewCmd() { g_log.push_back("view view-cmd"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(ID_CMD_VIEW, &RouteView::OnViewCmd)
END_MESSAGE_MAP()

class RouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(RouteFrame)
protected:
    void OnDocCmd() { g_log.push_back("frame doc-cmd"); }
    void OnFrameCmd() { g_log.push_back("frame frame-cmd"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(RouteFrame, CFrameWnd)
    ON_COMMAND(ID_CMD_DOC, &RouteFrame::OnDocCmd)
    ON_COMMAND(ID_CMD_FRAME, &RouteFrame::OnFrameCmd)
END_MESSAGE_MAP()

class RouteApp : public CWinApp {
public:
    RouteApp() : CWinApp("Route Test") {}

protected:
    void OnFrameCmd() { g_log.push_back("app frame-cmd"); }
    void OnAppCmd() { g_log.push_back("app app-cmd"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CWinApp)
    ON_COMMAND(ID_CMD_FRAME, &RouteApp::OnFrameCmd)
    ON_COMMAND(ID_CMD_APP, &RouteApp::OnAppCmd)
END_MESSAGE_MAP()

class DocViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_log.clear();
        app = std::make_unique<RouteApp>();
        app->AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(RouteDoc), RUNTIME_CLASS(RouteFrame),
                                                   RUNTIME_CLASS(RouteView)));
        app->OnFileNew();
        frame = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
    }
    void TearDown() override
    {
        // The fixture's own application's frame (a test may have made and
        // dropped another application, which leaves none current).
        if (app && app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        pumpEvents();
        app.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<RouteApp> app;
    CFrameWnd* frame = nullptr;
};

TEST_F(DocViewTest, NewDocumentMakesFrameViewAndDocument)
{
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<RouteView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<RouteDoc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_EQ(doc->newCount, 1);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Untitled - Route Test");
    doc->SetTitle("Project1");
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Project1 - Route Test");

    // File New again reuses the one document and frame, and updates the views again.
    app->OnFileNew();
    EXPECT_EQ(app->m_pMainWnd, frame);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_EQ(doc->newCount, 2);
    EXPECT_EQ(view->initialUpdates, 2);
}

TEST_F(DocViewTest, CommandRouteIsViewDocumentFrameApplication)
{
    ASSERT_NE(frame, nullptr);
    struct Case {
        UINT id;
        const char* handledBy;  // nullptr: nobody
    };
    const Case cases[] = {
        {ID_CMD_VIEW, "view view-cmd"},
        {ID_CMD_DOC, "doc doc-cmd"},
        {ID_CMD_FRAME, "frame frame-cmd"},
        {ID_CMD_APP, "app app-cmd"},
        {ID_CMD_NONE, nullptr},
    };
    for (const Case& c : cases) {
        g_log.clear();
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(c.id), 0), 0);
        if (c.handledBy)
            EXPECT_EQ(g_log, std::vector<std::string>{c.handledBy}) << c.id;
        else
            EXPECT_TRUE(g_log.empty()) << c.id;
    }
}

TEST_F(DocViewTest, UpdateHandlersEnableAndCheckMenuItems)
{
    ASSERT_NE(frame, nullptr);
    CMenu* tools = frame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(tools, nullptr);
    // What the frame does when the popup opens.
    frame->UpdateMenuItems(tools);
    UINT checkState = tools->GetMenuState(ID_CMD_CHECK, MF_BYCOMMAND);
    EXPECT_TRUE(checkState & MF_CHECKED);
    EXPECT_TRUE(checkState & MF_GRAYED);
    // Items with a handler somewhere on the route are enabled; the one without is not.
    for (UINT id : {ID_CMD_VIEW, ID_CMD_DOC, ID_CMD_FRAME, ID_CMD_APP})
        EXPECT_FALSE(tools->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << id;
    EXPECT_TRUE(tools->GetMenuState(ID_CMD_NONE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(tools->GetMenuState(ID_CMD_VIEW, MF_BYCOMMAND) & MF_CHECKED);

    // The Qt menu shows the same.
    QMenu* qm = tools->qmenu();
    QAction* checked = nullptr;
    for (QAction* a : qm->actions()) {
        if (a->text() == "&Checked item")
            checked = a;
    }
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isChecked());
    EXPECT_FALSE(checked->isEnabled());

    // A command whose update handler disables it is not carried out from the menu.
    g_log.clear();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_CHECK, 0), 0);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(DocViewTest, MenuChoiceArrivesAsPostedCommand)
{
    ASSERT_NE(frame, nullptr);
    auto* mw = qobject_cast<QMainWindow*>(frame->widget());
    ASSERT_NE(mw, nullptr);
    ASSERT_EQ(mw->menuBar()->actions().size(), 2);
    QMenu* qm = frame->GetMenu()->GetSubMenu(0)->qmenu();
    QAction* frameCmd = nullptr;
    for (QAction* a : qm->actions()) {
        if (a->text() == "&Frame command")
            frameCmd = a;
    }
    ASSERT_NE(frameCmd, nullptr);
    frameCmd->trigger();
    EXPECT_TRUE(g_log.empty());  // posted, not sent
    ASSERT_TRUE(pumpUntil([] { return !g_log.empty(); }));
    EXPECT_EQ(g_log, std::vector<std::string>{"frame frame-cmd"});
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSender)
{
    auto* view = dynamic_cast<RouteView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CDocument* doc = view->GetDocument();
    doc->UpdateAllViews(nullptr, 7);
    doc->UpdateAllViews(view, 8);
    EXPECT_EQ(view->hints, std::vector<LPARAM>{7});

    // A second view made with the document in its creation context joins it.
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    auto* second = new RouteView;
    ASSERT_TRUE(second->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST + 1, &context));
    EXPECT_EQ(doc->GetViewCount(), 2);
    doc->UpdateAllViews(view, 9);
    EXPECT_EQ(second->hints, std::vector<LPARAM>{9});
    EXPECT_EQ(view->hints, std::vector<LPARAM>{7});
    doc->RemoveView(second);
    EXPECT_EQ(second->GetDocument(), nullptr);
    EXPECT_EQ(doc->GetViewCount(), 1);
    second->DestroyWindow();  // a view deletes itself with its window
}

TEST_F(DocViewTest, RecentFileListKeepsFourNewestAndSurvivesInTheProfile)
{
    app->SetRegistryKey("Velkari");
    app->LoadStdProfileSettings(4);
    for (const char* f : {"/p/a.prj", "/p/b.prj", "/p/c.prj", "/p/d.prj", "/p/e.prj", "/p/B.PRJ"})
        app->AddToRecentFileList(f);
    CRecentFileList* mru = app->m_pRecentFileList;
    ASSERT_NE(mru, nullptr);
    ASSERT_EQ(mru->GetCount(), 4);
    EXPECT_EQ((*mru)[0], "/p/B.PRJ");
    EXPECT_EQ((*mru)[1], "/p/e.prj");
    EXPECT_EQ((*mru)[2], "/p/d.prj");
    EXPECT_EQ((*mru)[3], "/p/c.prj");

    RouteApp second;  // reads what the first one wrote
    second.SetRegistryKey("Velkari");
    second.LoadStdProfileSettings(4);
    ASSERT_EQ(second.m_pRecentFileList->GetCount(), 4);
    EXPECT_EQ((*second.m_pRecentFileList)[1], "/p/e.prj");
}

TEST_F(DocViewTest, OpeningTheFileMenuShowsTheRecentFiles)
{
    app->SetRegistryKey("Velkari");
    app->LoadStdProfileSettings(4);
    app->AddToRecentFileList("/p/first.prj");
    app->AddToRecentFileList("/p/second.prj");
    CMenu* file = frame->GetMenu()->GetSubMenu(1);
    ASSERT_NE(file, nullptr);
    QMenu* qm = file->qmenu();
    emit qm->aboutToShow();  // as when the user opens it
    QStringList texts;
    for (QAction* a : qm->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&New", "", "&1 /p/second.prj", "&2 /p/first.prj", "", "E&xit"}));
    for (QAction* a : qm->actions()) {
        if (a->text().startsWith("&1")) {
            EXPECT_TRUE(a->isEnabled());
        }
    }
    EXPECT_EQ(file->GetMenuItemID(2), static_cast<UINT>(ID_FILE_MRU_FILE1));
    EXPECT_EQ(file->GetMenuItemID(3), static_cast<UINT>(ID_FILE_MRU_FILE1 + 1));

    // Opening it again keeps one entry per file.
    emit qm->aboutToShow();
    EXPECT_EQ(file->GetMenuItemCount(), 6);
}

}  // namespace
