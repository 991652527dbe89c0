// PrintClientArea: a window's own picture, without its children, drawn into
// a memory DC at any time.
#include "ui_test_support.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/print_client.h"
#include "platform/ui/wnd.h"

#include <QTest>

namespace {

class CPaintedPanel : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            dc.FillSolidRect(0, 0, 100, 50, RGB(200, 10, 10));
            dc.FillSolidRect(0, 50, 100, 50, RGB(10, 10, 200));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CGreenChild : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            dc.FillSolidRect(0, 0, 100, 100, RGB(0, 255, 0));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

using PrintClientTest = velkari::test::UiTest;

TEST_F(PrintClientTest, DrawsTheWindowWithoutItsChildrenFromAnyPoint)
{
    CPaintedPanel panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
    CGreenChild child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(40, 40, 60, 60), &panel, 1));
    velkari::test::pumpEvents();

    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 20, 20));
    CBitmap* old = mem.SelectObject(&bmp);
    ASSERT_TRUE(PrintClientArea(&panel, &mem, 40, 40));
    EXPECT_EQ(mem.GetPixel(2, 2), RGB(200, 10, 10));    // (42, 42): red half, child left out
    EXPECT_EQ(mem.GetPixel(2, 15), RGB(10, 10, 200));   // (42, 55): blue half
    mem.SelectObject(old);

    EXPECT_FALSE(PrintClientArea(nullptr, &mem));
    CWnd none;
    EXPECT_FALSE(PrintClientArea(&none, &mem));
}

}  // namespace
