// AfxFollowCtlColor: an edit takes the colours its parent's WM_CTLCOLOREDIT
// answer chooses (reflected to the edit's own handler).
#include "ui_test_support.h"

#include "platform/ui/control_colours.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/wnd.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace {

class CColouredEdit : public CEdit {
public:
    CBrush m_brush{RGB(0, 0, 128)};
    bool m_bHollow = false;
    int m_nAsked = 0;
    HBRUSH CtlColor(CDC* pDC, UINT)
    {
        ++m_nAsked;
        pDC->SetTextColor(RGB(255, 255, 0));
        if (m_bHollow) {
            pDC->SetBkMode(TRANSPARENT);
            return reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        }
        return m_brush;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouredEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CRedPanel : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            dc.FillSolidRect(0, 0, 200, 100, RGB(180, 0, 0));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

using ControlColoursTest = velkari::test::UiTest;

TEST_F(ControlColoursTest, EditShowsTheChosenBackgroundOrNone)
{
    CRedPanel panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
    CColouredEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 40), &panel, 5));
    ASSERT_TRUE(AfxFollowCtlColor(&edit, WM_CTLCOLOREDIT));
    velkari::test::pumpEvents();
    QImage shot = panel.widget()->grab().toImage();
    EXPECT_GT(edit.m_nAsked, 0);
    EXPECT_EQ(QColor(shot.pixel(140, 25)), QColor(0, 0, 128));

    edit.m_bHollow = true;
    edit.Invalidate();
    velkari::test::pumpEvents();
    shot = panel.widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(140, 25)), QColor(180, 0, 0));  // the panel shows through
    CWnd none;
    EXPECT_FALSE(AfxFollowCtlColor(&none, WM_CTLCOLOREDIT));
}

// A panel that answers WM_CTLCOLOREDIT itself, as a dialog does.
class CGreenPanel : public CRedPanel {
public:
    CBrush m_brush{RGB(0, 128, 0)};
    int m_nAsked = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CTLCOLOREDIT) {
            ++m_nAsked;
            reinterpret_cast<CDC*>(wParam)->SetTextColor(RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_brush));
        }
        return CRedPanel::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ControlColoursTest, EveryEditAsksItsParentWithoutBeingToldTo)
{
    CGreenPanel panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 40), &panel, 5));
    CColouredEdit reflected;  // the parent leaves it: the edit's own handler answers
    ASSERT_TRUE(reflected.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 150, 80), &panel, 6));
    panel.m_brush.DeleteObject();
    panel.m_brush.CreateSolidBrush(RGB(0, 128, 0));
    velkari::test::pumpEvents();
    QImage shot = panel.widget()->grab().toImage();
    EXPECT_GT(panel.m_nAsked, 0);
    EXPECT_EQ(QColor(shot.pixel(140, 25)), QColor(0, 128, 0));
    EXPECT_EQ(QColor(shot.pixel(140, 65)), QColor(0, 128, 0)) << "the parent's answer comes first";
    EXPECT_TRUE(AfxFollowCtlColor(&plain, WM_CTLCOLOREDIT)) << "still works, and changes nothing";
}

TEST_F(ControlColoursTest, EditOfAParentThatLeavesItAnswersItself)
{
    CRedPanel panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
    CColouredEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 40), &panel, 5));
    velkari::test::pumpEvents();
    const QImage shot = panel.widget()->grab().toImage();
    EXPECT_GT(edit.m_nAsked, 0);
    EXPECT_EQ(QColor(shot.pixel(140, 25)), QColor(0, 0, 128));
}

}  // namespace
