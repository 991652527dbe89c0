// The window that holds a plug-in's description GUI: Enter moves on as Tab,
// Esc does nothing, the plug-in's GUI update goes to the owner and closing
// the window tells the owner.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/vstgui_dlg.h"
#include "platform/ui/controls/edit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class OwnerWnd : public CWnd {
public:
    std::vector<UINT> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CVSTGUIDlg::kMsgClosed || message == CVSTGUIDlg::kMsgPlugInUpdateGUI)
            received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class VSTGUIDlgTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, ::CRect(0, 0, 50, 50), nullptr, 0));
        ASSERT_TRUE(dlg.Create(CVSTGUIDlg::IDD, nullptr));
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.widget()));
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        owner.DestroyWindow();
        UiTest::TearDown();
    }
    OwnerWnd owner;
    CVSTGUIDlg dlg;
};

TEST_F(VSTGUIDlgTest, TheTemplateIsACaptionedWindowWithAHiddenOK)
{
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Dialog"));
    CWnd* ok = dlg.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->IsWindowVisible());
    EXPECT_TRUE(dlg.GetStyle() & WS_CAPTION);
    EXPECT_EQ(dlg.getOwner(), nullptr);
    EXPECT_TRUE(dlg.SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
}

TEST_F(VSTGUIDlgTest, EnterMovesTheFocusOnAndEscDoesNothing)
{
    dlg.setOwner(&owner);
    CEdit first, second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, ::CRect(10, 10, 100, 30), &dlg, 3001));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, ::CRect(10, 40, 100, 60), &dlg, 3002));
    first.SetFocus();
    velkari::test::pumpEvents();
    ASSERT_EQ(CWnd::GetFocus(), &first);

    QTest::keyClick(first.widget(), Qt::Key_Return);
    velkari::test::pumpEvents();
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_TRUE(dlg.IsWindowVisible());  // no OK, no end

    QTest::keyClick(second.widget(), Qt::Key_Escape);
    velkari::test::pumpEvents();
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(owner.received.empty());
}

TEST_F(VSTGUIDlgTest, ClosingTellsTheOwnerAndTheGUIUpdateGoesOn)
{
    struct Case {
        bool withOwner;
        std::vector<UINT> expected;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {CVSTGUIDlg::kMsgPlugInUpdateGUI, CVSTGUIDlg::kMsgClosed}}}) {
        owner.received.clear();
        dlg.setOwner(c.withOwner ? &owner : nullptr);
        dlg.ShowWindow(SW_SHOW);
        dlg.SendMessage(CVSTGUIDlg::kMsgPlugInUpdateGUI, 0, 0);
        dlg.widget()->close();  // the close box
        velkari::test::pumpEvents();
        EXPECT_EQ(owner.received, c.expected) << "owner " << c.withOwner;
        EXPECT_NE(dlg.GetSafeHwnd(), nullptr) << "the window lives on";
    }
}

}  // namespace
