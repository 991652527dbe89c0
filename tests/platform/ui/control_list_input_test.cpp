// The report list view's own input: clicks reach the list's handlers before
// the list moves its selection, the default processing of a click runs when
// the handler asks for it, a click the program sends selects its row, the
// user's scrolling arrives as WM_VSCROLL, owner-drawn rows take the measured
// height, and the header reports its items.
#include "control_test_support.h"

#include "platform/ui/controls/list_ctrl.h"
#include "platform/ui/image_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

using velkari::test::RecordingParent;
using velkari::test::UiTest;

// A list that records what its handlers see of the selection and focus.
class ClickList : public CListCtrl {
public:
    bool callDefault = true;
    struct Seen {
        CPoint point;
        int selectedBefore = -1;
        int selectedAfter = -1;
        bool focusAfter = false;
    };
    std::vector<Seen> downs;
    std::vector<UINT> scrolls;
    int measured = 0;
    UINT rowHeight = 0;

    void MeasureItem(LPMEASUREITEMSTRUCT mis)
    {
        ++measured;
        if (rowHeight)
            mis->itemHeight = rowHeight;
    }

protected:
    void OnLButtonDown(UINT, CPoint point)
    {
        Seen seen;
        seen.point = point;
        seen.selectedBefore = GetNextItem(-1, LVNI_SELECTED);
        if (callDefault)
            Default();
        seen.selectedAfter = GetNextItem(-1, LVNI_SELECTED);
        seen.focusAfter = GetFocus() == this;
        downs.push_back(seen);
    }
    void OnVScroll(UINT code, UINT, CScrollBar* bar)
    {
        EXPECT_EQ(bar, nullptr) << "the list's own scroll bar";
        scrolls.push_back(code);
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickList, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

class ControlListInput : public UiTest {
protected:
    RecordingParent parent;
    ClickList list;

    void make(DWORD extra = 0, int rows = 4)
    {
        ASSERT_TRUE(parent.create());
        parent.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(parent.widget()));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | extra,
                                CRect(0, 0, 300, 120), &parent, 95));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Value", LVCFMT_CENTER, 80);
        for (int i = 0; i < rows; ++i)
            list.InsertItem(i, ("row " + std::to_string(i)).c_str());
    }
    QTreeWidget* view() { return static_cast<QTreeWidget*>(list.widget()); }
    QPoint rowCentre(int row) { return view()->visualItemRect(view()->topLevelItem(row)).center(); }
};

TEST_F(ControlListInput, AClickReachesTheHandlerFirstAndItsDefaultMovesTheSelectionAtOnce)
{
    make();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    ASSERT_EQ(list.downs.size(), 1u);
    EXPECT_EQ(list.downs[0].selectedBefore, -1);
    EXPECT_EQ(list.downs[0].selectedAfter, 2) << "Default() ran the list's own click";
    EXPECT_TRUE(list.downs[0].focusAfter);
    // The point is in the list's coordinates: the row the list finds there.
    EXPECT_EQ(list.HitTest(list.downs[0].point), 2);
    EXPECT_EQ(parent.count(WM_NOTIFY, NM_CLICK), 1);

    // A handler that leaves out the default keeps the selection where it was.
    list.callDefault = false;
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    ASSERT_EQ(list.downs.size(), 2u);
    EXPECT_EQ(list.downs[1].selectedAfter, 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(parent.count(WM_NOTIFY, NM_CLICK), 1);
}

TEST_F(ControlListInput, AClickThatTheProgramSendsSelectsTheRowAtItsPoint)
{
    make();
    CRect r;
    ASSERT_TRUE(list.GetItemRect(3, &r, LVIR_BOUNDS));
    const CPoint p(r.left + 10, r.top + 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ASSERT_EQ(list.downs.size(), 1u);
    EXPECT_EQ(list.downs[0].selectedAfter, 3);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_TRUE(list.downs[0].focusAfter);
}

TEST_F(ControlListInput, ASingleSelectionListKeepsOneSelectedItem)
{
    make();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    // "Every item" selects none of them; deselecting every item works.
    list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(ControlListInput, TheUsersScrollingReachesTheListBeforeItMoves)
{
    make(0, 30);
    velkari::test::pumpEvents();
    QScrollBar* bar = view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(list.scrolls, (std::vector<UINT>{SB_LINEDOWN, SB_PAGEDOWN, SB_TOP}));
    // Scrolling by the program sends nothing.
    list.EnsureVisible(29, FALSE);
    EXPECT_EQ(list.scrolls.size(), 3u);
}

TEST_F(ControlListInput, OwnerDrawnRowsTakeTheHeightTheControlMeasures)
{
    list.rowHeight = 27;
    make(LVS_OWNERDRAWFIXED);
    EXPECT_GE(list.measured, 1) << "measured when the window was made";
    CRect r;
    ASSERT_TRUE(list.GetItemRect(1, &r, LVIR_BOUNDS));
    EXPECT_EQ(r.Height(), 27);
    // Placed again, it measures again.
    list.rowHeight = 18;
    WINDOWPOS pos;
    pos.hwnd = list.m_hWnd;
    pos.cx = 300;
    pos.cy = 120;
    pos.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    list.SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    ASSERT_TRUE(list.GetItemRect(1, &r, LVIR_BOUNDS));
    EXPECT_EQ(r.Height(), 18);
    ASSERT_TRUE(list.GetItemRect(2, &r, LVIR_BOUNDS));
    EXPECT_EQ(r.Height(), 18);
}

TEST_F(ControlListInput, TheHeaderReportsItsItems)
{
    make();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, list.GetHeaderCtrl());
    EXPECT_EQ(header->GetItemCount(), 2);
    HDITEM item;
    char text[16];
    item.mask = HDI_FORMAT | HDI_LPARAM | HDI_TEXT | HDI_WIDTH;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(header->GetItem(1, &item));
    EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, HDF_CENTER);
    EXPECT_EQ(item.lParam, 0);
    EXPECT_STREQ(text, "Value");
    EXPECT_EQ(item.cxy, 80);
    item.mask = HDI_LPARAM;
    item.lParam = 4711;
    ASSERT_TRUE(header->SetItem(1, &item));
    // The value stays with its column when another column goes in front.
    list.InsertColumn(0, "Index", LVCFMT_LEFT, 40);
    EXPECT_EQ(header->GetItemCount(), 3);
    HDITEM moved;
    moved.mask = HDI_LPARAM;
    ASSERT_TRUE(header->GetItem(2, &moved));
    EXPECT_EQ(moved.lParam, 4711);
    EXPECT_FALSE(header->GetItem(3, &moved));
    // The header goes with its list.
    list.DestroyWindow();
    EXPECT_EQ(list.GetHeaderCtrl(), nullptr);
}

}  // namespace

namespace {

// A left press on a row and a move past the drag distance tell the parent
// LVN_BEGINDRAG once, with the row and the pointer in the list's
// coordinates; a short move, a press outside the rows or a move without the
// button tells nothing. The row's picture is the drag image.
TEST_F(ControlListInput, ARowDraggedPastTheDragDistanceBeginsADragOnce)
{
    make();
    std::vector<NMLISTVIEW> drags;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (message == WM_NOTIFY && hdr->code == LVN_BEGINDRAG)
            drags.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
        return 0;
    };
    QWidget* viewport = view()->viewport();
    const int far = QApplication::startDragDistance() + 6;
    struct Case {
        const char* label;
        int row;            // pressed on (-1: below the rows)
        int dx;             // the move after the press
        bool button;        // the button still down while moving
        bool begins;
    };
    const Case cases[] = {
        {"a long move", 1, far, true, true},
        {"a short move", 2, 1, true, false},
        {"below the rows", -1, far, true, false},
        {"without the button", 3, far, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        drags.clear();
        const QPoint from = c.row >= 0 ? rowCentre(c.row) : QPoint(20, viewport->height() - 4);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        if (!c.button)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(c.dx, 0)),
                         QPointF(viewport->mapToGlobal(from + QPoint(c.dx, 0))), Qt::NoButton,
                         c.button ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QApplication::sendEvent(viewport, &move);  // a second move begins no second drag
        if (c.button)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(c.dx, 0));
        ASSERT_EQ(drags.size(), c.begins ? 1u : 0u);
        if (!c.begins)
            continue;
        EXPECT_EQ(drags[0].iItem, c.row);
        const QPoint inList = viewport->mapTo(view(), from + QPoint(c.dx, 0));
        EXPECT_EQ(drags[0].ptAction.x, inList.x());
        EXPECT_EQ(drags[0].ptAction.y, inList.y());
        EXPECT_EQ(list.HitTest(CPoint(drags[0].ptAction)), c.row);
    }

    // The drag image: the row as drawn, as wide as the columns, at the row's place.
    CPoint at(-1, -1);
    std::unique_ptr<CImageList> image(list.CreateDragImage(1, &at));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageCount(), 1);
    const QRect row = view()->visualItemRect(view()->topLevelItem(1));
    EXPECT_EQ(image->GetImageSize().cx, 200);
    EXPECT_EQ(image->GetImageSize().cy, row.height());
    const QPoint rowInList = viewport->mapTo(view(), QPoint(0, row.top()));
    EXPECT_EQ(at.x, rowInList.x());
    EXPECT_EQ(at.y, rowInList.y());
    EXPECT_EQ(list.CreateDragImage(7, &at), nullptr);
}

}  // namespace
