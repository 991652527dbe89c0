// The rest of the transparent family: marking and refreshing transparent
// children, the radio button's colours, and the custom-drawn trackbar.
#include "controls_test_support.h"

#include "controls/control_bitmap_ids.h"
#include "controls/trans_slider_ctrl.h"
#include "controls/transparent_helper.h"
#include "controls/transparent_radio_button.h"
#include "platform/ui/custom_draw.h"

#include <gtest/gtest.h>

namespace {

class CRefreshCounter : public CWnd {
public:
    int asked = 0;
    LRESULT answer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TRANS_REFRESH) {
            ++asked;
            return answer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TransparentFamilyTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(240, 120));
    }
    velkari::test::CRecordingPanel panel;
};

TEST_F(TransparentFamilyTest, MarksAreSetOnceAndRemovedOnce)
{
    CRefreshCounter child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &panel, 1));
    EXPECT_FALSE(isTransparentMarked(child));
    EXPECT_TRUE(markTransparent(child));
    EXPECT_FALSE(markTransparent(child));
    EXPECT_TRUE(isTransparentMarked(child));
    EXPECT_TRUE(unmarkTransparent(child));
    EXPECT_FALSE(unmarkTransparent(child));
    EXPECT_FALSE(isTransparentMarked(child));
}

TEST_F(TransparentFamilyTest, RefreshAsksOnlyVisibleMarkedChildren)
{
    CRefreshCounter marked, selfRefreshing, unmarked, hidden;
    ASSERT_TRUE(marked.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &panel, 1));
    ASSERT_TRUE(selfRefreshing.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(20, 0, 30, 10), &panel, 2));
    ASSERT_TRUE(unmarked.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(40, 0, 50, 10), &panel, 3));
    ASSERT_TRUE(hidden.Create(nullptr, "", WS_CHILD, CRect(60, 0, 70, 10), &panel, 4));
    selfRefreshing.answer = 1;
    markTransparent(marked);
    markTransparent(selfRefreshing);
    markTransparent(hidden);
    refreshTransparentChildren(panel);
    EXPECT_EQ(marked.asked, 1);
    EXPECT_EQ(selfRefreshing.asked, 1);
    EXPECT_EQ(unmarked.asked, 0);
    EXPECT_EQ(hidden.asked, 0);
}

TEST_F(TransparentFamilyTest, CopyParentBackgroundTakesThePixelsUnderTheControl)
{
    CRefreshCounter child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(30, 20, 40, 30), &panel, 1));
    CDC source;
    CDC target;
    ASSERT_TRUE(source.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap big;
    CBitmap small;
    big.CreateCompatibleBitmap(&source, 100, 100);
    small.CreateCompatibleBitmap(&target, 10, 10);
    CBitmap* oldSource = source.SelectObject(&big);
    CBitmap* oldTarget = target.SelectObject(&small);
    source.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    source.SetPixel(30, 20, RGB(1, 2, 3));
    source.SetPixel(39, 29, RGB(4, 5, 6));
    copyParentBackground(source, target, child);
    EXPECT_EQ(target.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(9, 9), RGB(4, 5, 6));
    source.SelectObject(oldSource);
    target.SelectObject(oldTarget);
}

TEST_F(TransparentFamilyTest, RadioButtonDrawsWithoutABox)
{
    CTransparentRadioButton radio;
    ASSERT_TRUE(radio.Create("Mono", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 10, 100, 30), &panel, 5));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    HBRUSH brush = radio.OnCtlColor(&mem, &radio, CTLCOLOR_BTN);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(mem.GetBkMode(), TRANSPARENT);
}

TEST_F(TransparentFamilyTest, TrackbarDrawsChannelAndThumbThroughCustomDraw)
{
    CTransSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 200, 62), &panel, 6));
    EXPECT_TRUE(slider.hasBitmaps());
    EXPECT_EQ(slider.SendMessage(WM_TRANS_REFRESH), 1);
    EXPECT_TRUE(slider.IsWindowEnabled());

    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap surface;
    surface.CreateCompatibleBitmap(&mem, 190, 22);
    CBitmap* old = mem.SelectObject(&surface);
    mem.FillSolidRect(0, 0, 190, 22, RGB(10, 200, 10));

    NMCUSTOMDRAW cd;
    cd.hdr.hwndFrom = slider;
    cd.hdr.code = NM_CUSTOMDRAW;
    cd.hdc = mem;
    LRESULT result = 0;
    cd.dwDrawStage = CDDS_PREPAINT;
    slider.OnCustomDraw(&cd.hdr, &result);
    EXPECT_EQ(result, CDRF_NOTIFYITEMDRAW);

    cd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.dwItemSpec = TBCD_CHANNEL;
    cd.rc = CRect(0, 0, 160, 22);
    slider.OnCustomDraw(&cd.hdr, &result);
    EXPECT_EQ(result, CDRF_SKIPDEFAULT);
    EXPECT_EQ(mem.GetPixel(80, 2), RGB(10, 200, 10));  // magenta round the channel keeps what was there
    EXPECT_NE(mem.GetPixel(80, 11), RGB(10, 200, 10));  // the channel itself

    cd.dwItemSpec = TBCD_THUMB;
    cd.rc = CRect(170, 0, 182, 22);
    slider.OnCustomDraw(&cd.hdr, &result);
    EXPECT_EQ(result, CDRF_SKIPDEFAULT);
    EXPECT_NE(mem.GetPixel(176, 11), RGB(10, 200, 10));

    const COLORREF before = mem.GetPixel(185, 11);
    cd.dwItemSpec = TBCD_TICS;
    cd.rc = CRect(182, 0, 190, 22);
    slider.OnCustomDraw(&cd.hdr, &result);
    EXPECT_EQ(result, CDRF_SKIPDEFAULT);
    EXPECT_EQ(mem.GetPixel(185, 11), before);
    mem.SelectObject(old);
}

}  // namespace
