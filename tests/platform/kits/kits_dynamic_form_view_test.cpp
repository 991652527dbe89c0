// The resizing form view kit: registered controls move and grow by their
// shares of the view's growth; the top-level window's place is kept in the
// profile under a name.
#include "platform/kits/dynamic_form_view.h"
#include "platform/ui/win_app.h"

#include "../ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

constexpr UINT kForm = 9511;
constexpr int kList = 100, kOk = 101, kEdit = 102, kFixed = 103;

const DialogItemTemplate kFormItems[] = {
    {"LISTBOX", kList, "", WS_BORDER, 10, 10, 100, 60},
    {"BUTTON", kOk, "OK", BS_PUSHBUTTON, 120, 10, 40, 14},
    {"EDIT", kEdit, "", WS_BORDER, 10, 80, 100, 12},
    {"STATIC", kFixed, "Label", SS_LEFT, 120, 80, 40, 8},
};
const DialogTemplate kFormTemplate = {kForm, "", 0, 0, 180, 100, WS_CHILD, "MS Shell Dlg", 8,
                                      kFormItems, std::size(kFormItems)};
const DialogTemplateRegistrar kFormRegistrar{kFormTemplate};

class CTestDynamicView : public cdxCDynamicFormView {
public:
    explicit CTestDynamicView(Freedom fd) : cdxCDynamicFormView(kForm, fd, flNoSizeIcon) {}
    void PostNcDestroy() override {}
};

CRect childRect(CWnd& parent, int id)
{
    CRect r;
    parent.GetDlgItem(id)->GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

class DynamicFormViewTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "form host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    CWnd m_host;
};

TEST_F(DynamicFormViewTest, ControlsFollowTheirSharesOfTheGrowth)
{
    CTestDynamicView view(cdxCDynamicFormView::fdAll);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host, 1));
    const CRect list0 = childRect(view, kList), ok0 = childRect(view, kOk), edit0 = childRect(view, kEdit),
                fixed0 = childRect(view, kFixed);
    ASSERT_TRUE(view.AddSzControl(kList, cdxCDynamicFormView::mdResize, cdxCDynamicFormView::mdResize));
    ASSERT_TRUE(view.AddSzControl(kOk, cdxCDynamicFormView::mdRepos, cdxCDynamicFormView::mdNone));
    ASSERT_TRUE(view.AddSzControl(kEdit, 0, 100, 50, 100));
    EXPECT_FALSE(view.AddSzControl(4711, 0, 0, 100, 100)) << "no such child";
    EXPECT_EQ(view.GetSzControlCount(), 3);

    view.MoveWindow(0, 0, 400, 260);  // 100 wider, 60 taller
    velkari::test::pumpEvents();
    struct Case {
        int id;
        CRect expected;
    };
    const Case cases[] = {
        {kList, CRect(list0.left, list0.top, list0.right + 100, list0.bottom + 60)},
        {kOk, CRect(ok0.left + 100, ok0.top, ok0.right + 100, ok0.bottom)},
        {kEdit, CRect(edit0.left, edit0.top + 60, edit0.right + 50, edit0.bottom + 60)},
        {kFixed, fixed0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(childRect(view, c.id), c.expected) << c.id;

    // Back to the first size: back to the first places.
    view.MoveWindow(0, 0, 300, 200);
    velkari::test::pumpEvents();
    EXPECT_EQ(childRect(view, kList), list0);
    EXPECT_EQ(childRect(view, kOk), ok0);
    view.DestroyWindow();
}

TEST_F(DynamicFormViewTest, FreedomLimitsTheDirections)
{
    CTestDynamicView view(cdxCDynamicFormView::fdHoriz);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host, 1));
    const CRect list0 = childRect(view, kList);
    view.AddSzControl(kList, cdxCDynamicFormView::mdResize, cdxCDynamicFormView::mdResize);
    view.MoveWindow(0, 0, 350, 300);
    velkari::test::pumpEvents();
    EXPECT_EQ(childRect(view, kList), CRect(list0.left, list0.top, list0.right + 50, list0.bottom));
    view.DestroyWindow();
}

TEST_F(DynamicFormViewTest, WindowPositionIsKeptInTheProfile)
{
    CWinApp app("Velkari");
    CTestDynamicView view(cdxCDynamicFormView::fdAll);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host, 1));
    m_host.MoveWindow(30, 40, 500, 300);
    ASSERT_TRUE(view.StoreWindowPosition("TestForm"));
    const CString stored = app.GetProfileString("WindowPositions", "TestForm", "");
    EXPECT_FALSE(stored.IsEmpty());
    CRect before;
    m_host.GetWindowRect(&before);
    m_host.MoveWindow(0, 0, 200, 100);
    ASSERT_TRUE(view.RestoreWindowPosition("TestForm"));
    CRect after;
    m_host.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(view.RestoreWindowPosition("NeverStored"));
    app.WriteProfileString("WindowPositions", "Broken", "1,2,3");
    EXPECT_FALSE(view.RestoreWindowPosition("Broken"));
    view.DestroyWindow();
}

}  // namespace
