// A drawing pane of its own window class created as a "STATIC" child without
// SS_NOTIFY: every mouse message over it (buttons, double clicks of either
// button, moves) reaches the owner in the owner's coordinates, never the pane;
// the owner forwards what the pane needs with the point made relative to it.
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

struct Mouse {
    UINT message;
    CPoint point;
    bool operator==(const Mouse&) const = default;
};

// The pane: it records what reaches it.
class CPlotPane : public CWnd {
public:
    std::vector<Mouse> seen;

protected:
    void OnLButtonDown(UINT, CPoint p) { seen.push_back({WM_LBUTTONDOWN, p}); }
    void OnLButtonDblClk(UINT, CPoint p) { seen.push_back({WM_LBUTTONDBLCLK, p}); }
    void OnRButtonDblClk(UINT, CPoint p) { seen.push_back({WM_RBUTTONDBLCLK, p}); }
    void OnMouseMove(UINT, CPoint p) { seen.push_back({WM_MOUSEMOVE, p}); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlotPane, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// The owner: records what reaches it and hands it on to the pane under the
// point, relative to the pane.
class COwner : public CWnd {
public:
    CPlotPane* pane = nullptr;
    std::vector<Mouse> seen;

protected:
    void forward(UINT message, UINT flags, CPoint p)
    {
        seen.push_back({message, p});
        CRect r;
        pane->GetWindowRect(&r);
        ScreenToClient(&r);
        if (r.PtInRect(p))
            pane->SendMessage(message, flags, MAKELPARAM(p.x - r.left, p.y - r.top));
    }
    void OnLButtonDown(UINT f, CPoint p) { forward(WM_LBUTTONDOWN, f, p); }
    void OnLButtonDblClk(UINT f, CPoint p) { forward(WM_LBUTTONDBLCLK, f, p); }
    void OnRButtonDblClk(UINT f, CPoint p) { forward(WM_RBUTTONDBLCLK, f, p); }
    void OnMouseMove(UINT f, CPoint p) { forward(WM_MOUSEMOVE, f, p); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwner, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

TEST_F(UiTest, StaticPaneMouseReachesItsOwnerWhichForwardsIt)
{
    COwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(40, 30, 440, 330), nullptr, 0));
    CPlotPane pane;
    owner.pane = &pane;
    ASSERT_TRUE(pane.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(100, 50, 300, 150), &owner, 1001));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.widget()));
    pumpEvents();
    owner.seen.clear();
    pane.seen.clear();

    QWindow* win = owner.widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mouseMove(win, QPoint(150, 80));
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80));
    QTest::mouseDClick(win, Qt::RightButton, Qt::NoModifier, QPoint(210, 120));
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));  // beside the pane

    auto has = [](const std::vector<Mouse>& v, const Mouse& m) { return std::find(v.begin(), v.end(), m) != v.end(); };
    // The owner saw everything, in its own coordinates.
    EXPECT_TRUE(has(owner.seen, {WM_MOUSEMOVE, CPoint(150, 80)}));
    EXPECT_TRUE(has(owner.seen, {WM_LBUTTONDBLCLK, CPoint(150, 80)}));
    EXPECT_TRUE(has(owner.seen, {WM_RBUTTONDBLCLK, CPoint(210, 120)}));
    EXPECT_TRUE(has(owner.seen, {WM_LBUTTONDOWN, CPoint(20, 20)}));
    // The pane got exactly what the owner forwarded, relative to itself.
    std::vector<Mouse> forwarded;
    for (const Mouse& m : owner.seen) {
        if (m.point.x >= 100 && m.point.x < 300 && m.point.y >= 50 && m.point.y < 150)
            forwarded.push_back({m.message, CPoint(m.point.x - 100, m.point.y - 50)});
    }
    EXPECT_EQ(pane.seen, forwarded);
    EXPECT_TRUE(has(pane.seen, {WM_LBUTTONDBLCLK, CPoint(50, 30)}));
    EXPECT_TRUE(has(pane.seen, {WM_RBUTTONDBLCLK, CPoint(110, 70)}));
}

}  // namespace
