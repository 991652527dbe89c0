// Form views: a view whose controls come from a dialog template, filled
// from its members at its initial update.
#include "platform/ui/data_exchange.h"
#include "platform/ui/form_view.h"
#include "platform/ui/frame_wnd.h"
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

}  // namespace
