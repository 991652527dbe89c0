// The tab strip kit: items with text and data, quiet selection, and the
// notifications a click gives its parent (a click record, then a selection
// change when the selection moved), from a real mouse click as from Click.
#include "platform/kits/custom_tab_ctrl.h"
#include "platform/ui/window_grab.h"

#include "../ui/ui_test_support.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;

struct Heard {
    UINT code;
    int item;
    bool selected;
    std::string text;
    LPARAM data;
};

class StripParent : public CWnd {
public:
    std::vector<Heard> heard;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY && wParam == 10001) {
            const auto* nm = reinterpret_cast<const CTC_NMHDR*>(lParam);
            heard.push_back({nm->hdr.code, nm->nItem, nm->fSelected != FALSE, nm->pszText, nm->lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CustomTabCtrlTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "strip host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 40), nullptr, 0));
        ASSERT_TRUE(m_tabs.Create(0x426 | WS_VISIBLE, CRect(0, 0, 400, 26), &m_parent, 10001));
        EXPECT_EQ(m_tabs.InsertItem(0, "Prototype", 11), 0);
        EXPECT_EQ(m_tabs.InsertItem(1, "GUI Rezizido", 22), 1);
        m_tabs.SetCurSel(0);
        pumpEvents();
    }
    void TearDown() override
    {
        m_tabs.DestroyWindow();
        m_parent.DestroyWindow();
        UiTest::TearDown();
    }
    StripParent m_parent;
    CCustomTabCtrl m_tabs;
};

TEST_F(CustomTabCtrlTest, ItemsKeepTextAndDataAndSelectQuietly)
{
    EXPECT_EQ(m_tabs.GetItemCount(), 2);
    EXPECT_EQ(m_tabs.InsertItem(5, "Nowhere"), -1);
    EXPECT_EQ(m_tabs.InsertItem(2, "Third", 33), 2) << "at the count: appended";
    CString text;
    DWORD data = 0;
    ASSERT_TRUE(m_tabs.GetItemText(1, text));
    ASSERT_TRUE(m_tabs.GetItemData(1, data));
    EXPECT_EQ(text, "GUI Rezizido");
    EXPECT_EQ(data, 22u);
    EXPECT_EQ(m_tabs.SetCurSel(2), 0) << "the previous selection";
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    EXPECT_EQ(m_tabs.SetCurSel(9), -1);
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    EXPECT_TRUE(m_parent.heard.empty()) << "selecting by index says nothing";
    EXPECT_TRUE(m_tabs.DeleteItem(2));
    EXPECT_EQ(m_tabs.GetItemCount(), 2);
    EXPECT_EQ(m_tabs.GetCurSel(), 1);
}

TEST_F(CustomTabCtrlTest, ClickGivesClickThenSelectionChange)
{
    ASSERT_TRUE(m_tabs.Click(1));
    ASSERT_EQ(m_parent.heard.size(), 2u);
    EXPECT_EQ(m_parent.heard[0].code, CTCN_CLICK);
    EXPECT_EQ(m_parent.heard[0].item, 1);
    EXPECT_FALSE(m_parent.heard[0].selected) << "not yet selected when clicked";
    EXPECT_EQ(m_parent.heard[1].code, CTCN_SELCHANGE);
    EXPECT_EQ(m_parent.heard[1].item, 1);
    EXPECT_TRUE(m_parent.heard[1].selected);
    EXPECT_EQ(m_parent.heard[1].text, "GUI Rezizido");
    EXPECT_EQ(m_parent.heard[1].data, 22);
    EXPECT_EQ(m_tabs.GetCurSel(), 1);

    // The selected tab again: a click record only, saying it is selected.
    m_parent.heard.clear();
    m_tabs.Click(1);
    ASSERT_EQ(m_parent.heard.size(), 1u);
    EXPECT_EQ(m_parent.heard[0].code, CTCN_CLICK);
    EXPECT_TRUE(m_parent.heard[0].selected);
    EXPECT_FALSE(m_tabs.Click(7));
}

TEST_F(CustomTabCtrlTest, AMouseClickOnATabTakesTheSameRoad)
{
    auto* bar = m_tabs.widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect r = bar->tabRect(1);
    ASSERT_TRUE(r.isValid());
    CRect mine;
    ASSERT_TRUE(m_tabs.GetItemRect(1, mine));
    EXPECT_EQ(m_tabs.HitTest(mine.CenterPoint()), 1);
    EXPECT_EQ(m_tabs.HitTest(CPoint(399, 25)), CTCHT_NOWHERE);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    pumpEvents();
    ASSERT_EQ(m_parent.heard.size(), 2u);
    EXPECT_EQ(m_parent.heard[0].code, CTCN_CLICK);
    EXPECT_EQ(m_parent.heard[1].code, CTCN_SELCHANGE);
    EXPECT_EQ(m_tabs.GetCurSel(), 1);

    m_parent.heard.clear();
    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(0).center());
    pumpEvents();
    ASSERT_EQ(m_parent.heard.size(), 1u);
    EXPECT_EQ(m_parent.heard[0].code, CTCN_RCLICK);
    EXPECT_EQ(m_tabs.GetCurSel(), 1) << "a right click does not select";
}

TEST_F(CustomTabCtrlTest, TheSelectedLabelIsEditedInPlace)
{
    EXPECT_FALSE(m_tabs.EditLabel(1)) << "only the selected item";
    ASSERT_TRUE(m_tabs.EditLabel(0));
    m_tabs.onLabelEdited(0, "Rack");
    CString text;
    m_tabs.GetItemText(0, text);
    EXPECT_EQ(text, "Rack");
    ASSERT_FALSE(m_parent.heard.empty());
    EXPECT_EQ(m_parent.heard.back().code, CTCN_LABELUPDATE);
    EXPECT_EQ(m_parent.heard.back().text, "Rack");
}

}  // namespace
