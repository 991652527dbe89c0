// Status bars, tool bars, tool tips, trees, scroll bars and image lists.
#include "control_test_support.h"
#include "gdi_test_support.h"

#include "platform/ui/controls/scroll_bar.h"
#include "platform/ui/controls/status_bar.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/controls/tool_tip_ctrl.h"
#include "platform/ui/controls/tree_ctrl.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/image_list.h"
#include "platform/ui/resources.h"

#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using velkari::test::MemoryCanvas;
using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlBars : public UiTest {};

TEST_F(ControlBars, IndicatorIdsTakeTheFrameworksUsualValuesAndTheirStrings)
{
    EXPECT_EQ(ID_INDICATOR_CAPS, 0xE701);
    EXPECT_EQ(ID_INDICATOR_NUM, 0xE702);
    EXPECT_EQ(ID_INDICATOR_SCRL, 0xE703);
    CString text;
    EXPECT_TRUE(AfxLoadString(ID_INDICATOR_CAPS, text));
    EXPECT_STREQ(text, "CAP");
    EXPECT_TRUE(AfxLoadString(ID_INDICATOR_NUM, text));
    EXPECT_STREQ(text, "NUM");
    EXPECT_TRUE(AfxLoadString(ID_INDICATOR_SCRL, text));
    EXPECT_STREQ(text, "SCRL");
    EXPECT_FALSE(AfxLoadString(0xE041, text)) << "no strings under the other numbering";
}

TEST_F(ControlBars, StatusBarIndicatorsPaneTextsAndWidths)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&parent));
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, 4242};
    // An id without a string still makes its pane, but the call reports it.
    EXPECT_FALSE(bar.SetIndicators(ids, 4));
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_NUM), 2);
    EXPECT_EQ(bar.CommandToIndex(77), -1);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, static_cast<UINT>(ID_INDICATOR_CAPS));
    EXPECT_GT(width, 0);
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_TRUE(style & SBPS_STRETCH);
    bar.SetPaneInfo(3, 4242, SBPS_NORMAL, 150);
    bar.GetPaneInfo(3, id, style, width);
    EXPECT_EQ(width, 150);
    EXPECT_TRUE(bar.SetPaneText(0, "Ready"));
    EXPECT_STREQ(bar.GetPaneText(0), "Ready");
    EXPECT_FALSE(bar.SetPaneText(9, "x"));
    bar.GetStatusBarCtrl().SetMinHeight(30);
    EXPECT_EQ(bar.GetMinHeight(), 30);
    EXPECT_GE(bar.widget()->height(), 30);
    // Pane 0 takes the room the fixed panes leave.
    parent.MoveWindow(0, 0, 600, 300);
    velkari::test::pumpEvents();
    CRect first, last;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(3, &last);
    EXPECT_GT(first.Width(), 150);
    EXPECT_GE(last.Width(), 150);
    EXPECT_LE(last.right, bar.widget()->width());
}

TEST_F(ControlBars, ToolBarButtonsSendCommandsAndSeparatorsHostControls)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&parent));
    const UINT ids[] = {101, 102, ID_SEPARATOR, 103};
    ASSERT_TRUE(bar.SetButtons(ids, 4));
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.CommandToIndex(103), 3);
    // A wide separator, and a combo box sitting in it.
    bar.SetButtonInfo(2, 900, TBBS_SEPARATOR, 120);
    CRect gap;
    bar.GetItemRect(2, &gap);
    EXPECT_EQ(gap.Width(), 120);
    CRect after;
    bar.GetItemRect(3, &after);
    EXPECT_EQ(after.left, gap.right);
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, gap, &bar, 900));
    EXPECT_EQ(combo.GetParent(), &bar);

    bar.clickButton(1);
    ASSERT_EQ(parent.count(WM_COMMAND, 0), 1);
    EXPECT_EQ(parent.notes.back().id, 102u);
    // Disabled buttons and separators send nothing.
    bar.GetToolBarCtrl().EnableButton(102, FALSE);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(102));
    bar.clickButton(1);
    bar.clickButton(2);
    EXPECT_EQ(parent.count(WM_COMMAND, 0), 1);
    bar.GetToolBarCtrl().CheckButton(101, TRUE);
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_CHECKED);
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(101));
}

// A command target with update handlers for two tool bar commands.
class UpdateTarget : public CWnd {
public:
    void OnUpdateA(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateB(CCmdUI* ui) { ui->SetCheck(1); }
    void OnB() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdateTarget, CWnd)
    ON_UPDATE_COMMAND_UI(201, &UpdateTarget::OnUpdateA)
    ON_UPDATE_COMMAND_UI(202, &UpdateTarget::OnUpdateB)
    ON_COMMAND(202, &UpdateTarget::OnB)
END_MESSAGE_MAP()

TEST_F(ControlBars, ToolBarFollowsUpdateHandlers)
{
    UpdateTarget target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&target));
    const UINT ids[] = {201, 202};
    bar.SetButtons(ids, 2);
    bar.OnUpdateCmdUI(&target, FALSE);
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(1) & TBBS_CHECKED);
    auto buttons = bar.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_TRUE(buttons[1]->isChecked());
}

// Update handlers that restate each pane's state as the idle updates do,
// ten times a second, whether anything changed or not.
class PaneUpdateTarget : public CWnd {
public:
    BOOL enabled = TRUE;
    CString text = "44100";
    void OnUpdatePane(CCmdUI* ui)
    {
        ui->Enable(enabled);
        ui->SetText(text);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaneUpdateTarget, CWnd)
    ON_UPDATE_COMMAND_UI(4242, &PaneUpdateTarget::OnUpdatePane)
END_MESSAGE_MAP()

TEST_F(ControlBars, StatusBarUpdatesThatChangeNothingDoNotRepaintIt)
{
    PaneUpdateTarget target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "t", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&target));
    const UINT ids[] = {ID_SEPARATOR, 4242};
    bar.SetIndicators(ids, 2);
    bar.SetPaneInfo(1, 4242, SBPS_NORMAL, 80);
    velkari::test::PaintCounter counter;
    bar.widget()->installEventFilter(&counter);
    bar.OnUpdateCmdUI(&target, FALSE);
    ASSERT_TRUE(velkari::test::pumpUntil([&] { return counter.paints > 0; }));
    velkari::test::pumpEvents();

    struct Case {
        const char* what;
        std::function<void()> change;
        bool repaints;
    };
    const Case cases[] = {
        {"the same state again", [] {}, false},
        {"a disabled pane", [&] { target.enabled = FALSE; }, true},
        {"disabled again", [] {}, false},
        {"a new text", [&] { target.text = "48000"; }, true},
        {"the same text again", [] {}, false},
    };
    for (const Case& c : cases) {
        c.change();
        const int before = counter.paints;
        for (int i = 0; i < 10; ++i) {
            bar.OnUpdateCmdUI(&target, FALSE);
            velkari::test::pumpEvents();
        }
        EXPECT_EQ(counter.paints > before, c.repaints) << c.what;
    }
    EXPECT_STREQ(bar.GetPaneText(1), "48000");
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_TRUE(style & SBPS_DISABLED);
    bar.widget()->removeEventFilter(&counter);
}

TEST_F(ControlBars, ToolTipsByWindowAndRectangle)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 5));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&parent));
    tips.AddTool(&pane, "whole pane");
    CRect corner(0, 0, 20, 20);
    tips.AddTool(&pane, "corner", &corner, 1);
    EXPECT_EQ(tips.GetToolCount(), 2);
    EXPECT_STREQ(tips.tipAt(&pane, CPoint(5, 5)), "corner");
    EXPECT_STREQ(tips.tipAt(&pane, CPoint(50, 50)), "whole pane");
    tips.UpdateTipText("new text", &pane);
    EXPECT_STREQ(tips.tipAt(&pane, CPoint(50, 50)), "new text");
    tips.DelTool(&pane, 1);
    EXPECT_STREQ(tips.tipAt(&pane, CPoint(5, 5)), "new text");
    tips.Activate(FALSE);
    EXPECT_FALSE(tips.IsActive());
}

TEST_F(ControlBars, TreeItemsNavigationAndSelectionNotice)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &parent, 44));
    HTREEITEM a = tree.InsertItem("Alpha");
    HTREEITEM c = tree.InsertItem("Charlie");
    HTREEITEM b = tree.InsertItem("Bravo", TVI_ROOT, a);
    HTREEITEM child = tree.InsertItem("leaf", b);
    tree.SetItemData(child, 99);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetNextSiblingItem(b), c);
    EXPECT_EQ(tree.GetPrevSiblingItem(b), a);
    EXPECT_EQ(tree.GetChildItem(b), child);
    EXPECT_EQ(tree.GetParentItem(child), b);
    EXPECT_TRUE(tree.ItemHasChildren(b));
    EXPECT_EQ(tree.GetItemData(child), 99u);
    EXPECT_STREQ(tree.GetItemText(c), "Charlie");
    HTREEITEM newItem = nullptr, oldItem = nullptr;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGED) {
            auto* nm = reinterpret_cast<NMTREEVIEW*>(lParam);
            newItem = nm->itemNew.hItem;
            oldItem = nm->itemOld.hItem;
        }
        return 0;
    };
    tree.SelectItem(c);
    EXPECT_EQ(newItem, c);
    tree.SelectItem(child);
    EXPECT_EQ(newItem, child);
    EXPECT_EQ(oldItem, c);
    EXPECT_EQ(tree.GetSelectedItem(), child);
    EXPECT_TRUE(tree.DeleteItem(b));
    EXPECT_EQ(tree.GetCount(), 2u);
}

TEST_F(ControlBars, ScrollBarReportsMovesAndLeavesThePositionToItsOwner)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 17, 200), &parent, 12));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 20;
    bar.SetScrollInfo(&si);
    SCROLLINFO back;
    bar.GetScrollInfo(&back, SIF_ALL);
    EXPECT_EQ(back.nMax, 99);
    EXPECT_EQ(back.nPage, 10u);
    EXPECT_EQ(back.nPos, 20);
    static_cast<QScrollBar*>(bar.widget())->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(parent.count(WM_VSCROLL, SB_PAGEDOWN), 1);
    EXPECT_EQ(parent.notes.back().from, bar.m_hWnd);
    EXPECT_EQ(bar.GetScrollPos(), 20);
    EXPECT_EQ(bar.SetScrollPos(30), 20);
    EXPECT_EQ(bar.GetScrollPos(), 30);
}

TEST_F(ControlBars, ImageListCutsAStripAndDrawsWithTheMaskColourLeftOut)
{
    // A strip of two 4 x 4 images: red with a magenta corner, then blue.
    MemoryCanvas strip(8, 4, RGB(255, 0, 0));
    strip.dc.FillSolidRect(4, 0, 4, 4, RGB(0, 0, 255));
    strip.dc.SetPixel(0, 0, RGB(255, 0, 255));
    strip.dc.SelectObject(strip.previous);
    CImageList images;
    ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 1));
    EXPECT_EQ(images.Add(&strip.bitmap, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    strip.previous = strip.dc.SelectObject(&strip.bitmap);

    MemoryCanvas target(10, 10, RGB(0, 255, 0));
    EXPECT_TRUE(images.Draw(&target.dc, 0, CPoint(1, 1), ILD_TRANSPARENT));
    EXPECT_EQ(target.at(1, 1), RGB(0, 255, 0));  // the mask colour is not drawn
    EXPECT_EQ(target.at(2, 2), RGB(255, 0, 0));
    EXPECT_TRUE(images.Draw(&target.dc, 1, CPoint(5, 5), ILD_NORMAL));
    EXPECT_EQ(target.at(8, 8), RGB(0, 0, 255));
    EXPECT_FALSE(images.Draw(&target.dc, 2, CPoint(0, 0), ILD_NORMAL));
    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(images.GetImageCount(), 1);

    CImageList glyphs;
    ASSERT_TRUE(glyphs.Create(505, 15, 1, RGB(255, 255, 255)));
    EXPECT_EQ(glyphs.GetImageCount(), 1);
    EXPECT_EQ(glyphs.GetImageSize(), CSize(15, 13));
}

TEST_F(ControlBars, DragImageFollowsTheMouseLessTheHotSpot)
{
    MemoryCanvas strip(8, 8, RGB(1, 2, 3));
    strip.dc.SelectObject(strip.previous);
    CImageList images;
    images.Create(8, 8, ILC_COLOR24, 0, 1);
    images.Add(&strip.bitmap, CLR_NONE);
    strip.previous = strip.dc.SelectObject(&strip.bitmap);
    ASSERT_TRUE(images.BeginDrag(0, CPoint(40, 10)));
    ASSERT_TRUE(CImageList::DragEnter(nullptr, CPoint(100, 100)));
    POINT at;
    EXPECT_TRUE(CImageList::dragImageShown(&at));
    EXPECT_EQ(at.x, 60);
    EXPECT_EQ(at.y, 90);
    CImageList::DragMove(CPoint(200, 50));
    CImageList::dragImageShown(&at);
    EXPECT_EQ(at.x, 160);
    EXPECT_EQ(at.y, 40);
    CImageList::DragLeave(nullptr);
    EXPECT_FALSE(CImageList::dragImageShown());
    CImageList::EndDrag();
}

}  // namespace
