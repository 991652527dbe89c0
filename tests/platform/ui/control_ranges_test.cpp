// Trackbars, up-down controls, progress bars and tab controls: the scroll
// codes and records their parents get, and their quiet programmatic side.
#include "control_test_support.h"

#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/progress_ctrl.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/controls/tab_ctrl.h"

#include <QSlider>
#include <QTabBar>
#include <QTest>

namespace {

using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlRanges : public UiTest {};

TEST_F(ControlRanges, TrackbarMovesReportCodeAndPosition)
{
    struct Case {
        int action;
        UINT code;
        int posAfter;
    };
    // From position 50 in 0..100, line 1, page 10.
    const Case cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, TB_LINEDOWN, 51},
        {QAbstractSlider::SliderSingleStepSub, TB_LINEUP, 49},
        {QAbstractSlider::SliderPageStepAdd, TB_PAGEDOWN, 60},
        {QAbstractSlider::SliderPageStepSub, TB_PAGEUP, 40},
        {QAbstractSlider::SliderToMinimum, TB_TOP, 0},
        {QAbstractSlider::SliderToMaximum, TB_BOTTOM, 100},
    };
    for (const Case& k : cases) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CSliderCtrl slider;
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 200, 30), &parent, 50));
        slider.SetRange(0, 100);
        slider.SetPageSize(10);
        slider.SetPos(50);
        int posSeen = -1;
        parent.hook = [&](UINT message, WPARAM, LPARAM, bool&) -> LRESULT {
            if (message == WM_HSCROLL)
                posSeen = slider.GetPos();
            return 0;
        };
        static_cast<QSlider*>(slider.widget())->triggerAction(static_cast<QAbstractSlider::SliderAction>(k.action));
        ASSERT_EQ(parent.notes.size(), 1u) << k.code;
        EXPECT_EQ(parent.notes[0].message, static_cast<UINT>(WM_HSCROLL));
        EXPECT_EQ(parent.notes[0].code, k.code);
        EXPECT_EQ(parent.notes[0].from, slider.m_hWnd);
        // The handler already sees the new position.
        EXPECT_EQ(posSeen, k.posAfter) << k.code;
        EXPECT_EQ(slider.GetPos(), k.posAfter);
        // The end of the move follows when the key comes up.
        slider.SendMessage(WM_KEYUP, VK_RIGHT, 0);
        ASSERT_EQ(parent.notes.size(), 2u);
        EXPECT_EQ(parent.notes[1].code, static_cast<UINT>(TB_ENDTRACK));
    }
}

TEST_F(ControlRanges, DraggingTheThumbTracksThenEnds)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CSliderCtrl slider;
    slider.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(0, 0, 30, 200), &parent, 51);
    slider.SetRange(-20, 20);
    auto* q = static_cast<QSlider*>(slider.widget());
    q->setSliderDown(true);
    q->setSliderPosition(7);
    q->setSliderDown(false);
    ASSERT_EQ(parent.notes.size(), 3u);
    EXPECT_EQ(parent.notes[0].message, static_cast<UINT>(WM_VSCROLL));
    EXPECT_EQ(parent.notes[0].code, static_cast<UINT>(TB_THUMBTRACK));
    EXPECT_EQ(parent.notes[0].pos, 7);
    EXPECT_EQ(parent.notes[1].code, static_cast<UINT>(TB_THUMBPOSITION));
    EXPECT_EQ(parent.notes[1].pos, 7);
    EXPECT_EQ(parent.notes[2].code, static_cast<UINT>(TB_ENDTRACK));
    EXPECT_EQ(slider.GetPos(), 7);
}

TEST_F(ControlRanges, TrackbarSettersAreQuietAndClampToTheRange)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CSliderCtrl slider;
    slider.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &parent, 52);
    slider.SetRange(10, 20);
    slider.SetPos(99);
    EXPECT_EQ(slider.GetPos(), 20);
    slider.SetPos(-5);
    EXPECT_EQ(slider.GetPos(), 10);
    int lo = 0, hi = 0;
    slider.GetRange(lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    EXPECT_EQ(slider.SetLineSize(3), 1);
    EXPECT_EQ(slider.GetLineSize(), 3);
    slider.SetPageSize(4);
    EXPECT_EQ(slider.GetPageSize(), 4);
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(ControlRanges, ATrackbarsChannelIsPlainWhereverTheThumbStands)
{
    // The thumb alone shows the position: the channel is not filled from
    // one end up to the thumb, so its middle looks the same with the thumb
    // at either end.
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    for (DWORD vertical : {DWORD(TBS_VERT), DWORD(0)}) {
        SCOPED_TRACE(vertical);
        CSliderCtrl top, bottom;
        const CRect size = vertical ? CRect(0, 0, 30, 160) : CRect(0, 0, 160, 30);
        ASSERT_TRUE(top.Create(WS_CHILD | WS_VISIBLE | TBS_NOTICKS | vertical, size, &parent, 60));
        ASSERT_TRUE(bottom.Create(WS_CHILD | WS_VISIBLE | TBS_NOTICKS | vertical, size, &parent, 61));
        for (CSliderCtrl* s : {&top, &bottom})
            s->SetRange(0, 256, TRUE);
        top.SetPos(0);
        bottom.SetPos(256);
        const QImage a = top.widget()->grab().toImage();
        const QImage b = bottom.widget()->grab().toImage();
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (int across = 0; across < 30; ++across) {
            const QPoint at = vertical ? QPoint(across, 80) : QPoint(80, across);
            differing += a.pixel(at) != b.pixel(at) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(ControlRanges, SpinAsksBeforeMovingAndWritesTheBuddy)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CEdit buddy;
    buddy.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 22), &parent, 60);
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT,
                            CRect(60, 0, 76, 22), &parent, 61));
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    spin.SetRange(0, 10);
    spin.SetPos(5);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_STREQ(text, "5");
    parent.clear();

    std::vector<std::pair<int, int>> asked;
    bool refuse = false;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS) {
            auto* nm = reinterpret_cast<NMUPDOWN*>(lParam);
            asked.emplace_back(nm->iPos, nm->iDelta);
            handled = true;
            return refuse ? TRUE : FALSE;
        }
        return 0;
    };
    spin.stepBy(true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(5, 1));
    EXPECT_EQ(spin.GetPos(), 6);
    buddy.GetWindowText(text);
    EXPECT_STREQ(text, "6");
    EXPECT_EQ(parent.count(WM_VSCROLL, SB_THUMBPOSITION), 1);
    EXPECT_EQ(parent.count(WM_VSCROLL, SB_ENDSCROLL), 1);
    EXPECT_EQ(parent.notes.front().id, 61u);

    spin.stepBy(false);
    EXPECT_EQ(asked.back(), std::make_pair(6, -1));
    EXPECT_EQ(spin.GetPos(), 5);

    // A non-zero answer keeps the position.
    refuse = true;
    spin.stepBy(true);
    EXPECT_EQ(spin.GetPos(), 5);
}

TEST_F(ControlRanges, SpinRangeEdgesClampOrWrap)
{
    struct Case {
        DWORD style;
        int from;
        bool up;
        int expected;
    };
    const Case cases[] = {
        {0, 10, true, 10},
        {0, 0, false, 0},
        {UDS_WRAP, 10, true, 0},
        {UDS_WRAP, 0, false, 10},
    };
    for (const Case& k : cases) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CSpinButtonCtrl spin;
        spin.Create(WS_CHILD | WS_VISIBLE | k.style, CRect(0, 0, 16, 22), &parent, 62);
        spin.SetRange(0, 10);
        spin.SetPos(k.from);
        spin.stepBy(k.up);
        EXPECT_EQ(spin.GetPos(), k.expected) << k.style << " " << k.from;
    }
}

TEST_F(ControlRanges, SpinDefaultRangeCountsDownWithTheUpArrow)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, 22), &parent, 63);
    int lo = 0, hi = 0;
    spin.GetRange(lo, hi);
    EXPECT_EQ(lo, 100);
    EXPECT_EQ(hi, 0);
    spin.SetPos(50);
    int delta = 0;
    parent.hook = [&](UINT message, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS)
            delta = reinterpret_cast<NMUPDOWN*>(lParam)->iDelta;
        return 0;
    };
    spin.stepBy(true);
    EXPECT_EQ(delta, -1);
    EXPECT_EQ(spin.GetPos(), 49);
}

TEST_F(ControlRanges, ProgressPositionStepAndRange)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, CRect(0, 0, 100, 10), &parent, 70));
    bar.SetRange(0, 50);
    EXPECT_EQ(bar.SetPos(20), 0);
    EXPECT_EQ(bar.GetPos(), 20);
    bar.SetStep(20);
    EXPECT_EQ(bar.StepIt(), 20);
    EXPECT_EQ(bar.GetPos(), 40);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 10);  // past the end it starts again
    bar.SetPos(500);
    EXPECT_EQ(bar.GetPos(), 50);
    int lo = -1, hi = -1;
    bar.GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 50);
}

TEST_F(ControlRanges, TabChosenByTheUserSendsSelChangingThenSelChange)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 80));
    EXPECT_EQ(tabs.InsertItem(0, "General"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "Audio"), 1);
    EXPECT_EQ(tabs.InsertItem(5, "MIDI"), 2);
    EXPECT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(tabs.SetCurSel(2), 0);
    EXPECT_TRUE(parent.notes.empty());

    CRect r;
    ASSERT_TRUE(tabs.GetItemRect(1, &r));
    TCHITTESTINFO hit;
    hit.pt = r.CenterPoint();
    EXPECT_EQ(tabs.HitTest(&hit), 1);
    QTest::mouseClick(tabs.widget()->findChild<QTabBar*>(), Qt::LeftButton, {},
                      tabs.widget()->findChild<QTabBar*>()->tabRect(1).center());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    ASSERT_EQ(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes[0].code, static_cast<UINT>(TCN_SELCHANGING));
    EXPECT_EQ(parent.notes[1].code, static_cast<UINT>(TCN_SELCHANGE));
    EXPECT_EQ(parent.notes[1].id, 80u);

    // A non-zero answer to TCN_SELCHANGING keeps the tab.
    parent.hook = [](UINT message, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGING) {
            handled = true;
            return TRUE;
        }
        return 0;
    };
    QTest::mouseClick(tabs.widget()->findChild<QTabBar*>(), Qt::LeftButton, {},
                      tabs.widget()->findChild<QTabBar*>()->tabRect(0).center());
    EXPECT_EQ(tabs.GetCurSel(), 1);

    TCITEM item;
    char buffer[16];
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof(buffer);
    ASSERT_TRUE(tabs.GetItem(2, &item));
    EXPECT_STREQ(buffer, "MIDI");
    CRect display(0, 0, 300, 200);
    tabs.AdjustRect(FALSE, &display);
    EXPECT_GT(display.top, 10);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
}

}  // namespace
