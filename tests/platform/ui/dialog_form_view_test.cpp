// Form views: a view whose controls come from a dialog template, filled
// from its members at its initial update.
#include "platform/ui/data_exchange.h"
#include "platform/ui/form_view.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/gdi_system.h"
#include "ui_test_support.h"

#include <iterator>

namespace {

using velkari::test::UiTest;

constexpr UINT IDD_PAGE = 9401;
constexpr int IDC_TITLE = 1201;
constexpr int IDC_COUNT = 1202;

const DialogItemTemplate kPageItems[] = {
    {"STATIC", IDC_STATIC, "Title", SS_LEFT, 4, 4, 40, 8},
    {"EDIT", IDC_TITLE, "", WS_BORDER | WS_TABSTOP, 48, 2, 100, 12},
    {"EDIT", IDC_COUNT, "", WS_BORDER | WS_TABSTOP, 48, 18, 40, 12, 0, true},
};
const DialogTemplate kPage = {IDD_PAGE, "", 0, 0, 160, 40, WS_CHILD, "MS Sans Serif", 8, kPageItems,
                              std::size(kPageItems)};
const DialogTemplateRegistrar kPageRegistrar{kPage};

class PageView : public CFormView {
public:
    PageView() : CFormView(IDD_PAGE) {}
    CString m_title = "Main";
    int m_count = 4;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_TITLE, m_title);
        DDX_Text(pDX, IDC_COUNT, m_count);
    }
};

TEST_F(UiTest, FormViewBuildsItsTemplateAndFillsItAtInitialUpdate)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Form"));
    auto* view = new PageView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, AFX_IDW_PANE_FIRST, nullptr));
    CRect r;
    view->GetClientRect(&r);
    EXPECT_EQ(r.Size(), CSize(240, 65));  // 160 x 40 dialog units
    ASSERT_NE(view->GetDlgItem(IDC_TITLE), nullptr);
    EXPECT_FALSE(view->GetDlgItem(IDC_COUNT)->GetStyle() & WS_VISIBLE);  // hidden item
    view->OnInitialUpdate();
    CString text;
    view->GetDlgItemText(IDC_TITLE, text);
    EXPECT_EQ(text, "Main");
    view->SetDlgItemText(IDC_COUNT, "12");
    ASSERT_TRUE(view->UpdateData(TRUE));
    EXPECT_EQ(view->m_count, 12);
    frame->DestroyWindow();  // takes the view with it
}

TEST_F(UiTest, AFormViewSmallerThanItsFormScrollsItsControls)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    // A view deletes itself with its window: the host's destruction takes it.
    auto* pView = new PageView;
    PageView& view = *pView;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &host, 1, nullptr));
    EXPECT_EQ(view.GetTotalSize(), CSize(240, 65));
    auto placeOf = [&](int id) {
        CRect r;
        view.GetDlgItem(id)->GetWindowRect(&r);
        view.ScreenToClient(&r);
        return r;
    };
    const CRect title = placeOf(IDC_TITLE);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        CSize size;
        DWORD bars;     // WS_HSCROLL / WS_VSCROLL shown
        CPoint reach;   // the farthest scroll position
    };
    const Case cases[] = {
        {CSize(300, 100), 0, CPoint(0, 0)},                                          // roomy
        {CSize(200, 100), WS_HSCROLL, CPoint(240 - 200, 0)},                         // narrow
        {CSize(300, 50), WS_VSCROLL, CPoint(0, 65 - 50)},                            // low
        {CSize(200, 50), WS_HSCROLL | WS_VSCROLL, CPoint(240 - (200 - bar), 65 - (50 - bar))},  // both
        {CSize(230, 70), WS_HSCROLL | WS_VSCROLL, CPoint(240 - (230 - bar), 65 - (70 - bar))},  // one bar calls the other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.cx * 1000 + c.size.cy);
        view.MoveWindow(0, 0, c.size.cx, c.size.cy);
        velkari::test::pumpEvents();
        EXPECT_EQ(view.GetStyle() & (WS_HSCROLL | WS_VSCROLL), c.bars);
        view.ScrollToPosition(CPoint(10000, 10000));
        EXPECT_EQ(view.GetScrollPosition(), c.reach);
        CRect moved = title;
        moved.OffsetRect(-c.reach.x, -c.reach.y);
        EXPECT_EQ(placeOf(IDC_TITLE), moved) << "the controls move, the view does not";
        view.ScrollToPosition(CPoint(-5, -5));
        EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
        EXPECT_EQ(placeOf(IDC_TITLE), title);
    }
    // Scrolled, then made large again: back to the form's own places.
    view.MoveWindow(0, 0, 200, 50);
    velkari::test::pumpEvents();
    view.ScrollToPosition(CPoint(20, 10));
    view.MoveWindow(0, 0, 300, 100);
    velkari::test::pumpEvents();
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(placeOf(IDC_TITLE), title);
    // The bars are the view's own: no window of the form.
    EXPECT_EQ(view.GetDlgItem(0), nullptr);
    host.DestroyWindow();
}

TEST(WorkArea, SystemParametersInfoGivesThePrimaryScreensFreeArea)
{
    velkari::test::uiApp();
    CRect work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_FALSE(work.IsRectEmpty());
    EXPECT_LE(work.Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(work.Height(), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_FALSE(SystemParametersInfo(0x0001, 0, &work, 0)) << "other actions are not known";
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST(WorkArea, AnOverriddenWorkAreaIsReportedUntilItIsTakenBack)
{
    velkari::test::uiApp();
    CRect screen;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0));
    const RECT small{10, 20, 810, 620};
    velkari::ui::setWorkAreaOverride(&small);
    CRect work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work, CRect(small));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
    velkari::ui::setWorkAreaOverride(nullptr);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work, screen);
}

}  // namespace
