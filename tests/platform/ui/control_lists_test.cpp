// Combo and list boxes: search rules, item data, sorting, owner draw and the
// notifications a user's choice sends.
#include "control_test_support.h"
#include "gdi_test_support.h"
#include "list_work_counter.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {

using velkari::test::ListWorkCounter;
using velkari::test::pumpEvents;
using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlLists : public UiTest {};

// The search rules that combo and list boxes share.
struct FindCase {
    int start;
    const char* text;
    bool exact;
    int expected;
};
const FindCase kFindCases[] = {
    {-1, "ap", false, 0},        // prefix from the top
    {-1, "APP", false, 0},       // case does not matter
    {0, "ap", false, 1},         // searching after item 0
    {1, "ap", false, 0},         // wraps round
    {-1, "apple", true, 0},      // exact, case-insensitive
    {-1, "APPLE PIE", true, 1},
    {-1, "appl", true, -1},      // exact wants the whole text
    {-1, "banana", false, 2},
    {-1, "cherry", false, -1},
    {-1, "", false, 0},          // the empty prefix matches the first item
    {5, "ban", false, 2},        // a start past the end searches from the top
};

TEST_F(ControlLists, ComboFindStringRules)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 120, 200), &parent, 30));
    for (const char* s : {"Apple", "apple pie", "Banana"})
        combo.AddString(s);
    for (const FindCase& k : kFindCases) {
        const int got = k.exact ? combo.FindStringExact(k.start, k.text) : combo.FindString(k.start, k.text);
        EXPECT_EQ(got, k.expected == -1 ? CB_ERR : k.expected) << k.start << " " << k.text;
    }
}

TEST_F(ControlLists, ListFindStringRules)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 120, 200), &parent, 31));
    for (const char* s : {"Apple", "apple pie", "Banana"})
        list.AddString(s);
    for (const FindCase& k : kFindCases) {
        const int got = k.exact ? list.FindStringExact(k.start, k.text) : list.FindString(k.start, k.text);
        EXPECT_EQ(got, k.expected == -1 ? LB_ERR : k.expected) << k.start << " " << k.text;
    }
}

TEST_F(ControlLists, ComboItemsDataSortingAndSelectString)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 120, 200), &parent, 30);
    EXPECT_EQ(combo.AddString("pear"), 0);
    EXPECT_EQ(combo.AddString("Apple"), 0);
    EXPECT_EQ(combo.AddString("fig"), 1);
    EXPECT_EQ(combo.GetCount(), 3);
    combo.SetItemData(2, 0xDEADBEEF);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_STREQ(text, "pear");
    EXPECT_EQ(combo.GetItemData(2), static_cast<DWORD_PTR>(0xDEADBEEF));
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "FI"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.SelectString(-1, "kiwi"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 1);  // unchanged
    // Deleting before the selection moves it; out of range is an error.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.DeleteString(9), CB_ERR);
    EXPECT_EQ(combo.GetItemData(7), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // None of this was the user's doing.
    EXPECT_EQ(parent.count(WM_COMMAND, CBN_SELCHANGE), 0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlLists, UserSelectionInComboSendsSelChange)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 120, 200), &parent, 33);
    combo.AddString("one");
    combo.AddString("two");
    combo.SetCurSel(0);
    combo.SetFocus();
    QTest::keyClick(combo.widget(), Qt::Key_Down);
    EXPECT_EQ(combo.GetCurSel(), 1);
    ASSERT_EQ(parent.count(WM_COMMAND, CBN_SELCHANGE), 1);
    for (const auto& n : parent.notes) {
        if (n.code == CBN_SELCHANGE) {
            EXPECT_EQ(n.id, 33u);
        }
    }
}

TEST_F(ControlLists, DropDownAndCloseUpFrameTheOpenList)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 120, 200), &parent, 34);
    combo.AddString("a");
    combo.SetDroppedWidth(300);
    EXPECT_EQ(combo.GetDroppedWidth(), 300);
    combo.ShowDropDown(TRUE);
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    ASSERT_EQ(parent.count(WM_COMMAND, CBN_DROPDOWN), 1);
    ASSERT_EQ(parent.count(WM_COMMAND, CBN_CLOSEUP), 1);
    // The drop-down comes first.
    UINT first = 0;
    for (const auto& n : parent.notes)
        if (n.message == WM_COMMAND && (n.code == CBN_DROPDOWN || n.code == CBN_CLOSEUP)) {
            first = n.code;
            break;
        }
    EXPECT_EQ(first, static_cast<UINT>(CBN_DROPDOWN));
}

TEST_F(ControlLists, ListSelectionNotifiesOnlyForTheUserAndWithNotifyStyle)
{
    for (DWORD notify : {static_cast<DWORD>(LBS_NOTIFY), 0u}) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CListBox list;
        list.Create(WS_CHILD | WS_VISIBLE | notify, CRect(0, 0, 120, 200), &parent, 35);
        list.AddString("first");
        list.AddString("second");
        list.SetCurSel(0);
        EXPECT_EQ(parent.count(WM_COMMAND, LBN_SELCHANGE), 0);
        auto* w = static_cast<QListWidget*>(list.widget());
        const QRect r = w->visualItemRect(w->item(1));
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(list.GetCurSel(), 1);
        EXPECT_EQ(parent.count(WM_COMMAND, LBN_SELCHANGE), notify ? 1 : 0);
        QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(parent.count(WM_COMMAND, LBN_DBLCLK), notify ? 1 : 0);
    }
}

TEST_F(ControlLists, ListItemDataTextAndExtent)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL, CRect(0, 0, 120, 200), &parent, 36);
    EXPECT_EQ(list.AddString("alpha"), 0);
    EXPECT_EQ(list.InsertString(0, "zero"), 0);
    EXPECT_EQ(list.InsertString(7, "bad"), LB_ERR);
    list.SetItemData(1, 42);
    EXPECT_EQ(list.GetItemData(1), 42u);
    CString t;
    list.GetText(1, t);
    EXPECT_STREQ(t, "alpha");
    EXPECT_EQ(list.GetTextLen(0), 4);
    EXPECT_EQ(list.GetText(5, t.GetBuffer(10)), LB_ERR);
    t.ReleaseBuffer(0);
    list.SetHorizontalExtent(500);
    EXPECT_EQ(list.GetHorizontalExtent(), 500);
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(list.GetItemData(0), 42u);
}

class DrawnList : public CListBox {
public:
    std::vector<DRAWITEMSTRUCT> draws;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        draws.push_back(*dis);
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, (dis->itemData & 1) ? RGB(0, 0, 255) : RGB(255, 0, 0));
    }
};

TEST_F(ControlLists, OwnerDrawnListDrawsEachItemWithItsData)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    DrawnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 120, 100), &parent, 37));
    list.AddString("on");
    list.AddString("off");
    list.SetItemData(0, 1);
    list.SetItemData(1, 0);
    const QImage shot = list.widget()->grab().toImage();
    ASSERT_GE(list.draws.size(), 2u);
    bool sawFirst = false, sawSecond = false;
    for (const auto& d : list.draws) {
        EXPECT_EQ(d.CtlType, static_cast<UINT>(ODT_LISTBOX));
        EXPECT_EQ(d.CtlID, 37u);
        sawFirst |= d.itemID == 0 && d.itemData == 1 && (d.itemAction & ODA_DRAWENTIRE);
        sawSecond |= d.itemID == 1 && d.itemData == 0;
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawSecond);
    EXPECT_GE(parent.count(WM_DRAWITEM, 0), 2);
    // The pixels the item drawing left, blue for the first item.
    auto* w = static_cast<QListWidget*>(list.widget());
    const QPoint first = w->viewport()->mapTo(w, w->visualItemRect(w->item(0)).center());
    EXPECT_EQ(shot.pixelColor(first), QColor(0, 0, 255));
}

TEST_F(ControlLists, VariableOwnerDrawAsksTheParentForHeights)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    parent.hook = [](UINT message, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (message == WM_MEASUREITEM) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            mis->itemHeight = 10 + 5 * mis->itemID;
            handled = true;
            return TRUE;
        }
        return 0;
    };
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                 CRect(0, 0, 120, 200), &parent, 38);
    combo.AddString("a");
    combo.AddString("b");
    EXPECT_EQ(parent.count(WM_MEASUREITEM, 0), 2);
    EXPECT_EQ(combo.GetItemHeight(0), 10);
    EXPECT_EQ(combo.GetItemHeight(1), 15);
}

// A list kept as a log: its oldest line out, a new line in, found and
// selected. Each line costs the same in a list of 5000 lines as in one of 5:
// no item is read on the way to the new one and no layout runs per line;
// the view lays itself out once, when the event loop runs, and then shows
// the newest line.
TEST_F(ControlLists, ALogLineCostsTheSameInALongListAsInAShortOne)
{
    struct Work {
        long textReads = 0;      // items read while the lines were added
        long sizeQuestions = 0;  // item sizes the view asked, the event loop's turn included
    };
    struct Kind {
        const char* name;
        DWORD style;
    };
    for (const Kind& kind : {Kind{"plain", 0u}, Kind{"owner-drawn", DWORD(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)}}) {
        SCOPED_TRACE(kind.name);
        auto work = [&](int nLines) {
            RecordingParent parent;
            EXPECT_TRUE(parent.create());
            CListBox list;
            const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind.style;
            EXPECT_TRUE(list.Create(style, CRect(0, 0, 200, 200), &parent, 40));
            for (int i = 0; i < nLines; ++i)
                list.AddString(CString("line ") + std::to_string(i).c_str());
            list.SetCurSel(nLines - 1);
            pumpEvents();
            Work w;
            {
                ListWorkCounter counter(static_cast<QListWidget*>(list.widget()));
                for (int i = 0; i < 20; ++i) {
                    const CString text = CString("new line ") + std::to_string(i).c_str();
                    list.DeleteString(0);
                    list.AddString(text);
                    EXPECT_EQ(list.SelectString(list.GetCount() - 2, text), nLines - 1);
                    EXPECT_EQ(list.SetCurSel(list.GetCount() - 1), nLines - 1);
                }
                w.textReads = counter.textReads();
                pumpEvents();
                w.sizeQuestions = counter.sizeQuestions();
            }
            EXPECT_EQ(list.GetCount(), nLines);
            EXPECT_EQ(list.GetCurSel(), nLines - 1);
            // The newest line is in view.
            CRect client, item;
            list.GetClientRect(&client);
            EXPECT_EQ(list.GetItemRect(nLines - 1, &item), LB_OKAY);
            EXPECT_GE(item.top, client.top);
            EXPECT_LE(item.bottom, client.bottom);
            return w;
        };
        const Work few = work(5);
        const Work many = work(5000);
        EXPECT_EQ(few.textReads, 0) << "the search starts at the new line";
        EXPECT_EQ(many.textReads, few.textReads);
        EXPECT_LE(many.sizeQuestions, few.sizeQuestions);
    }
}

}  // namespace
