// The report list view: columns and sub-items, states and LVN_ITEMCHANGED,
// search, sorting, hit tests, custom draw, owner draw and label editing.
#include "control_test_support.h"

#include "platform/ui/controls/list_ctrl.h"
#include "platform/ui/dc.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlListView : public UiTest {
protected:
    RecordingParent parent;
    CListCtrl list;

    // A hook holds the test's locals: it goes with them, before the
    // events that are still queued run.
    void TearDown() override
    {
        parent.hook = nullptr;
        UiTest::TearDown();
    }

    void make(DWORD extra = 0)
    {
        ASSERT_TRUE(parent.create());
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | extra, CRect(0, 0, 380, 280), &parent, 90));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Value", LVCFMT_RIGHT, 80);
        const char* names[] = {"gain", "cutoff", "mix", "drive"};
        for (int i = 0; i < 4; ++i) {
            list.InsertItem(i, names[i]);
            list.SetItemText(i, 1, std::to_string(i * 10).c_str());
            list.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
        }
        parent.clear();
    }
    QTreeWidget* view() { return static_cast<QTreeWidget*>(list.widget()); }
};

TEST_F(ControlListView, ColumnsItemsAndSubItems)
{
    make();
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_STREQ(list.GetItemText(2, 0), "mix");
    EXPECT_STREQ(list.GetItemText(2, 1), "20");
    EXPECT_EQ(list.GetItemData(3), 103u);
    EXPECT_EQ(list.GetColumnWidth(0), 120);
    LVCOLUMN col;
    char text[32];
    col.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    col.pszText = text;
    col.cchTextMax = sizeof(text);
    ASSERT_TRUE(list.GetColumn(1, &col));
    EXPECT_STREQ(text, "Value");
    EXPECT_EQ(col.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(col.cx, 80);
    // A column inserted in front moves the sub-items along.
    list.InsertColumn(0, "Index", LVCFMT_LEFT, 40);
    EXPECT_STREQ(list.GetItemText(2, 1), "mix");
    EXPECT_STREQ(list.GetItemText(2, 2), "20");
    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_STREQ(list.GetItemText(2, 0), "mix");
    EXPECT_FALSE(list.SetItemText(9, 0, "x"));
    // Messages reach the same state.
    EXPECT_EQ(list.SendMessage(LVM_GETITEMCOUNT), 4);
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemData(0), 101u);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ControlListView, SelectionChangesSendItemChangedWithOldAndNewState)
{
    make();
    std::vector<NMLISTVIEW> changes;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGED)
            changes.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
        return 0;
    };
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].iItem, 1);
    EXPECT_EQ(changes[0].uChanged, static_cast<UINT>(LVIF_STATE));
    EXPECT_EQ(changes[0].uOldState & LVIS_SELECTED, 0u);
    EXPECT_EQ(changes[0].uNewState & LVIS_SELECTED, static_cast<UINT>(LVIS_SELECTED));
    EXPECT_EQ(changes[0].lParam, 101);
    EXPECT_EQ(changes[0].hdr.idFrom, 90u);
    changes.clear();

    // A click by the user moves the selection: one item loses it, one gains it.
    const QRect r = view()->visualItemRect(view()->topLevelItem(3));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, r.center());
    bool lost = false, gained = false;
    for (const auto& c : changes) {
        lost |= c.iItem == 1 && (c.uOldState & LVIS_SELECTED) && !(c.uNewState & LVIS_SELECTED);
        gained |= c.iItem == 3 && !(c.uOldState & LVIS_SELECTED) && (c.uNewState & LVIS_SELECTED);
    }
    EXPECT_TRUE(lost);
    EXPECT_TRUE(gained);
    EXPECT_EQ(parent.count(WM_NOTIFY, NM_CLICK), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
}

TEST_F(ControlListView, IterationOverSelectedItems)
{
    make();
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> seen;
    POSITION pos = list.GetFirstSelectedItemPosition();
    while (pos)
        seen.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(ControlListView, FindItemByDataAndText)
{
    make();
    struct Case {
        UINT flags;
        const char* text;
        LPARAM data;
        int start;
        int expected;
    };
    const Case cases[] = {
        {LVFI_PARAM, nullptr, 102, -1, 2},
        {LVFI_PARAM, nullptr, 999, -1, -1},
        {LVFI_STRING, "MIX", 0, -1, 2},
        {LVFI_STRING, "mi", 0, -1, -1},
        {LVFI_STRING | LVFI_PARTIAL, "cut", 0, -1, 1},
        {LVFI_STRING, "gain", 0, 0, -1},            // searching after the only match
        {LVFI_STRING | LVFI_WRAP, "gain", 0, 0, 0},  // unless it wraps round
    };
    for (const Case& k : cases) {
        LVFINDINFO find;
        find.flags = k.flags;
        find.psz = k.text;
        find.lParam = k.data;
        EXPECT_EQ(list.FindItem(&find, k.start), k.expected) << k.flags << " " << (k.text ? k.text : "");
    }
}

int byDataDescending(LPARAM a, LPARAM b, LPARAM sign)
{
    return static_cast<int>((b - a) * sign);
}

TEST_F(ControlListView, SortItemsOrdersByTheCallbackAndKeepsSelection)
{
    make();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // "cutoff", data 101
    ASSERT_TRUE(list.SortItems(&byDataDescending, 1));
    EXPECT_STREQ(list.GetItemText(0, 0), "drive");
    EXPECT_STREQ(list.GetItemText(3, 0), "gain");
    EXPECT_STREQ(list.GetItemText(0, 1), "30");  // sub-items travel with their items
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetItemData(2), 101u);
}

TEST_F(ControlListView, HitTestsAndRectanglesAgree)
{
    make();
    CRect row;
    ASSERT_TRUE(list.GetItemRect(2, &row, LVIR_BOUNDS));
    EXPECT_EQ(list.HitTest(row.CenterPoint()), 2);
    CRect sub;
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, sub));
    EXPECT_EQ(sub.top, row.top);
    EXPECT_GE(sub.left, row.left + 100);
    LVHITTESTINFO info;
    info.pt = sub.CenterPoint();
    EXPECT_EQ(list.SubItemHitTest(&info), 2);
    EXPECT_EQ(info.iSubItem, 1);
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(CPoint(10, 270), &flags), -1);
    EXPECT_TRUE(flags & LVHT_NOWHERE);
    EXPECT_TRUE(list.EnsureVisible(3, FALSE));
    const CSize approx = list.ApproximateViewRect();
    EXPECT_GE(approx.cx, 200);
    EXPECT_GE(approx.cy, 4 * row.Height());
}

TEST_F(ControlListView, ColumnClickAndDoubleClickReachTheParent)
{
    make();
    std::vector<int> columns;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK)
            columns.push_back(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
        return 0;
    };
    QHeaderView* header = view()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(columns, std::vector<int>{1});
    const QRect r = view()->visualItemRect(view()->topLevelItem(1));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(parent.count(WM_NOTIFY, NM_DBLCLK), 1);
    QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(parent.count(WM_NOTIFY, NM_RCLICK), 1);
}

TEST_F(ControlListView, CustomDrawColoursItemsAndSubItems)
{
    make();
    std::vector<DWORD> stages;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != NM_CUSTOMDRAW)
            return 0;
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
        stages.push_back(cd->nmcd.dwDrawStage);
        handled = true;
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
            return CDRF_NOTIFYSUBITEMDRAW;
        if (cd->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && cd->nmcd.dwItemSpec == 1 && cd->iSubItem == 1)
            cd->clrTextBk = RGB(0, 200, 0);
        return CDRF_DODEFAULT;
    };
    const QImage shot = list.widget()->grab().toImage();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front(), static_cast<DWORD>(CDDS_PREPAINT));
    EXPECT_NE(std::count(stages.begin(), stages.end(), static_cast<DWORD>(CDDS_ITEMPREPAINT)), 0);
    EXPECT_NE(std::count(stages.begin(), stages.end(), static_cast<DWORD>(CDDS_ITEMPREPAINT | CDDS_SUBITEM)), 0);
    CRect sub;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, sub));
    EXPECT_EQ(shot.pixelColor(sub.left + 3, sub.top + 2), QColor(0, 200, 0));
    CRect other;
    list.GetSubItemRect(2, 1, LVIR_BOUNDS, other);
    EXPECT_NE(shot.pixelColor(other.left + 3, other.top + 2), QColor(0, 200, 0));
}

TEST_F(ControlListView, LabelEditingAsksTheParentToKeepTheText)
{
    make(LVS_EDITLABELS);
    bool keep = true;
    std::string offered;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ENDLABELEDIT) {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
            offered = info->item.pszText ? info->item.pszText : "(cancelled)";
            handled = true;
            return keep ? TRUE : FALSE;
        }
        return 0;
    };
    ASSERT_TRUE(list.EditLabel(0));
    EXPECT_EQ(parent.count(WM_NOTIFY, LVN_BEGINLABELEDIT), 1);
    list.setEditText("volume");
    list.finishLabelEdit(TRUE);
    EXPECT_EQ(offered, "volume");
    EXPECT_STREQ(list.GetItemText(0, 0), "volume");

    keep = false;
    ASSERT_TRUE(list.EditLabel(1));
    list.setEditText("ignored");
    list.finishLabelEdit(TRUE);
    EXPECT_EQ(offered, "ignored");
    EXPECT_STREQ(list.GetItemText(1, 0), "cutoff");

    ASSERT_TRUE(list.EditLabel(2));
    list.finishLabelEdit(FALSE);
    EXPECT_EQ(offered, "(cancelled)");
    EXPECT_STREQ(list.GetItemText(2, 0), "mix");
}

class RowPainter : public CListCtrl {
public:
    std::vector<UINT> rows;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        rows.push_back(dis->itemID);
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, RGB(10, 20, 200));
    }
};

TEST_F(ControlListView, OwnerDrawnRowsGoThroughDrawItem)
{
    RecordingParent p;
    ASSERT_TRUE(p.create());
    RowPainter rows;
    ASSERT_TRUE(rows.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 300, 200), &p, 91));
    rows.InsertColumn(0, "A", LVCFMT_LEFT, 100);
    rows.InsertColumn(1, "B", LVCFMT_LEFT, 100);
    rows.InsertItem(0, "x");
    rows.InsertItem(1, "y");
    const QImage shot = rows.widget()->grab().toImage();
    EXPECT_NE(std::find(rows.rows.begin(), rows.rows.end(), 1u), rows.rows.end());
    CRect r;
    rows.GetItemRect(1, &r, LVIR_BOUNDS);
    EXPECT_EQ(shot.pixelColor(r.left + 150, r.top + 2), QColor(10, 20, 200));  // the whole row, both columns
}

}  // namespace
