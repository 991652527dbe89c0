// The dropped list of a drop-down combo box: as high as the window's
// rectangle leaves below the box, no loss of focus while it is open, and
// the close-up reported once the choice made in the list stands.
#include "control_test_support.h"

#include "platform/ui/controls/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlComboDrop : public UiTest {
protected:
    RecordingParent parent;
    CComboBox combo;

    // A hook holds the test's locals: it goes with them, before the
    // events that are still queued run.
    void TearDown() override
    {
        parent.hook = nullptr;
        UiTest::TearDown();
    }

    void make(int height)
    {
        ASSERT_TRUE(parent.create());
        parent.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.widget()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(parent.widget()));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 130, 10 + height),
                                 &parent, 41));
        for (const char* item : {"Off", "Low", "High"})
            combo.AddString(item);
        combo.SetCurSel(0);
        parent.clear();
    }
    QComboBox* box() { return static_cast<QComboBox*>(combo.widget()); }
};

TEST_F(ControlComboDrop, TheListIsAsHighAsTheRectangleLeavesBelowTheBox)
{
    make(120);
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 120);
    const int boxHeight = box()->height();
    ASSERT_LT(boxHeight, 120);
    combo.ShowDropDown(TRUE);
    QWidget* popup = box()->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->height(), 120 - boxHeight);
    EXPECT_EQ(popup->geometry().top(), box()->mapToGlobal(QPoint(0, boxHeight)).y()) << "below the box";
    combo.ShowDropDown(FALSE);
}

TEST_F(ControlComboDrop, OpeningTheListKeepsTheFocusAndTheCloseUpComesAfterTheChoice)
{
    make(100);
    combo.SetFocus();
    ASSERT_TRUE(pumpUntil([&] { return CWnd::GetFocus() == &combo; }));
    parent.clear();
    int selectionAtCloseUp = -2;
    parent.hook = [&](UINT message, WPARAM wParam, LPARAM, bool&) -> LRESULT {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_CLOSEUP)
            selectionAtCloseUp = combo.GetCurSel();
        return 0;
    };
    combo.ShowDropDown(TRUE);
    pumpEvents();
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_KILLFOCUS), 0) << "the open list takes no focus";
    QTest::keyClick(box()->view(), Qt::Key_Down);
    QTest::keyClick(box()->view(), Qt::Key_Return);
    pumpEvents();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_CLOSEUP), 1);
    EXPECT_EQ(selectionAtCloseUp, 1) << "the choice stands when the close-up arrives";
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_SELCHANGE), 1);
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_KILLFOCUS), 0);
    EXPECT_EQ(CWnd::GetFocus(), &combo);

    // Closed without a choice: the close-up still comes, once.
    parent.clear();
    combo.ShowDropDown(TRUE);
    QTest::keyClick(box()->view(), Qt::Key_Escape);
    pumpEvents();
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_CLOSEUP), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

// A combo box that sees its keys before they are handled, as an in-place
// list does, and may keep one from its list.
class KeyWatchingCombo : public CComboBox {
public:
    std::vector<WPARAM> keysDown;
    std::vector<WPARAM> chars;
    WPARAM kept = 0;  // a key-down its pre-translation swallows

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN) {
            keysDown.push_back(pMsg->wParam);
            if (pMsg->wParam == kept)
                return TRUE;
        }
        return CComboBox::PreTranslateMessage(pMsg);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHAR)
            chars.push_back(wParam);
        return CComboBox::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ControlComboDrop, KeysTypedInTheDroppedListAreTheBoxsOwnKeys)
{
    ASSERT_TRUE(parent.create());
    parent.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent.widget()));
    KeyWatchingCombo watched;
    ASSERT_TRUE(watched.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 130, 110), &parent, 42));
    for (const char* item : {"Off", "Low", "Mid", "High"})
        watched.AddString(item);
    watched.SetCurSel(0);
    watched.SetFocus();
    watched.ShowDropDown(TRUE);
    pumpEvents();
    auto* list = static_cast<QComboBox*>(watched.widget())->view();
    ASSERT_TRUE(list->isVisible());
    const int start = list->currentIndex().row();

    // A key the window leaves to its default processing moves the list's
    // highlight; one its pre-translation swallows does not reach the list.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), start + 1);
    watched.kept = VK_DOWN;
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), start + 1);
    EXPECT_EQ(watched.keysDown, (std::vector<WPARAM>{VK_DOWN, VK_DOWN}));

    // Escape: the window sees the key and its character; the list closes
    // with the selection as it was.
    QTest::keyClick(list, Qt::Key_Escape);
    pumpEvents();
    EXPECT_EQ(watched.keysDown.back(), static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_EQ(watched.chars, std::vector<WPARAM>{0x1B});
    EXPECT_FALSE(watched.GetDroppedState());
    EXPECT_EQ(watched.GetCurSel(), 0);
    watched.DestroyWindow();
    pumpEvents();
}

}  // namespace
