// A window that gives up the mouse capture while the button is held lets the
// mouse go on: until the release, moves and the release reach the window
// under the cursor, in its own client coordinates. Without that, the
// pressed window keeps the mouse to the release.
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

// Records the mouse messages it gets; with giveUp set, a press makes it let
// the mouse go, as a palette sample does when its drag starts.
class MousePane : public CWnd {
public:
    std::string name;
    std::vector<std::pair<UINT, CPoint>>* seen = nullptr;
    std::vector<std::string>* who = nullptr;
    bool giveUp = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_LBUTTONUP) {
            seen->push_back({message, CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))});
            who->push_back(name);
            if (message == WM_LBUTTONDOWN && giveUp) {
                SetCapture();
                ::ReleaseCapture();
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CaptureReleaseTest : public UiTest {
protected:
    std::vector<std::pair<UINT, CPoint>> seen;
    std::vector<std::string> who;
    MousePane top, sample, target;

    void SetUp() override
    {
        UiTest::SetUp();
        for (MousePane* p : {&top, &sample, &target}) {
            p->seen = &seen;
            p->who = &who;
        }
        top.name = "top";
        sample.name = "sample";
        target.name = "target";
        ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(40, 30, 440, 330), nullptr, 0));
        ASSERT_TRUE(sample.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &top, 1));
        ASSERT_TRUE(target.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 100, 300, 200), &top, 2));
        pumpEvents();
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        UiTest::TearDown();
    }
    // A press on the sample, moves to the points, the release at the last.
    void drag(const std::vector<QPoint>& points)
    {
        QWindow* w = top.widget()->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        for (const QPoint& p : points)
            QTest::mouseMove(w, p);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, points.back());
        pumpEvents();
    }
};

TEST_F(CaptureReleaseTest, ADragGivenUpByItsWindowReachesTheWindowsUnderTheCursor)
{
    sample.giveUp = true;
    drag({QPoint(30, 30), QPoint(120, 40), QPoint(210, 130), QPoint(250, 150)});
    struct Expected {
        const char* who;
        UINT message;
        CPoint point;
    };
    const Expected expected[] = {
        {"sample", WM_MOUSEMOVE, CPoint(10, 10)},  // the mouse arriving to press
        {"sample", WM_LBUTTONDOWN, CPoint(10, 10)},
        {"sample", WM_MOUSEMOVE, CPoint(20, 20)},
        {"top", WM_MOUSEMOVE, CPoint(120, 40)},
        {"target", WM_MOUSEMOVE, CPoint(10, 30)},
        {"target", WM_MOUSEMOVE, CPoint(50, 50)},
        {"target", WM_LBUTTONUP, CPoint(50, 50)},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(who[i], expected[i].who) << i;
        EXPECT_EQ(seen[i].first, expected[i].message) << i;
        EXPECT_EQ(seen[i].second, expected[i].point) << i;
    }

    // The next drag, not given up, stays with the pressed window.
    sample.giveUp = false;
    seen.clear();
    who.clear();
    drag({QPoint(120, 40), QPoint(250, 150)});
    ASSERT_FALSE(who.empty());
    for (const std::string& w : who)
        EXPECT_EQ(w, "sample");
    EXPECT_EQ(seen.back().first, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(seen.back().second, CPoint(240, 140));
}

}  // namespace
