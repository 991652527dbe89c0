// The dropped list of a drop-down combo box: as high as the window's
// rectangle leaves below the box, no loss of focus while it is open, and
// the close-up reported once the choice made in the list stands.
#include "control_test_support.h"

#include "platform/ui/controls/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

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

}  // namespace
