// The transparent label, picture and edit: text extents, colours and fonts,
// the parent's picture as background, the keys and right clicks they post.
#include "controls_test_support.h"

#include "controls/edit_trans.h"
#include "controls/transparent_image.h"
#include "controls/transparent_static.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using velkari::test::pixelOf;
using velkari::test::pumpEvents;
using velkari::controls::pointFromLParam;

class TransparentTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(240, 120));
    }

    velkari::test::CRecordingPanel panel;
};

CSize extentIn(CWnd* wnd, const LOGFONT& lf, const char* text)
{
    CClientDC dc(wnd);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    const CSize size = dc.GetTextExtent(text);
    dc.SelectObject(old);
    return size;
}

TEST_F(TransparentTest, TextExtentHasTwoSpacesEachSide)
{
    CTransparentStatic label;
    label.setFontHeight(-16).setFontWeight(700).setTextColor(RGB(255, 200, 80));
    ASSERT_TRUE(label.Create("Gain", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &panel, 900));
    int cx = 0;
    int cy = 0;
    label.getTextExtent(&cx, &cy);
    const CSize expected = extentIn(&label, label.labelFont(), "  Gain  ");
    EXPECT_EQ(cx, expected.cx);
    EXPECT_EQ(cy, expected.cy);
    EXPECT_GT(cx, extentIn(&label, label.labelFont(), "Gain").cx);

    label.SetWindowText("");
    label.getTextExtent(&cx, &cy);
    EXPECT_EQ(cx, extentIn(&label, label.labelFont(), "    ").cx);
    EXPECT_GT(cx, 0);

    CTransparentStatic unmade;
    unmade.getTextExtent(&cx, &cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
}

TEST_F(TransparentTest, LabelColoursAndFont)
{
    CTransparentStatic label;
    label.setFontName("Courier New");
    label.setFontHeight(-14).setTextColor(RGB(10, 20, 30));
    ASSERT_TRUE(label.Create("x", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &panel, 901));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    HBRUSH brush = label.CtlColor(&mem, CTLCOLOR_STATIC);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(mem.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(mem.GetTextColor(), RGB(10, 20, 30));
    LOGFONT lf;
    ASSERT_NE(mem.GetCurrentFont(), nullptr);
    mem.GetCurrentFont()->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
    EXPECT_EQ(lf.lfHeight, -14);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
}

TEST_F(TransparentTest, LabelKeepsAndReleasesItsBackground)
{
    CTransparentStatic label;
    label.setFontHeight(-14).setTextColor(RGB(240, 240, 240));
    ASSERT_TRUE(label.Create("Level", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &panel, 902));
    pumpEvents();
    label.Invalidate(TRUE);
    label.UpdateWindow();
    EXPECT_TRUE(label.hasBackground());
    label.releaseBackground();
    EXPECT_FALSE(label.hasBackground());
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&mem, 240, 120);
    CBitmap* old = mem.SelectObject(&picture);
    label.captureParentBackground(&mem, 0, 0);
    mem.SelectObject(old);
    EXPECT_TRUE(label.hasBackground());
}

TEST_F(TransparentTest, RightClickOnLabelAndEditPostsScreenPoints)
{
    CTransparentStatic label;
    CEditTrans edit;
    ASSERT_TRUE(label.Create("Pan", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 100, 30), &panel, 903));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 100, 60), &panel, 904));
    label.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(3, 4));
    edit.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 6));
    pumpEvents();
    const auto clicks = panel.of(WM_SKIN_RBUTTONUP);
    ASSERT_EQ(clicks.size(), 2u);
    CPoint a(3, 4);
    label.ClientToScreen(&a);
    CPoint b(5, 6);
    edit.ClientToScreen(&b);
    EXPECT_EQ(controlFromNotify<CTransparentStatic>(clicks[0].wParam), &label);
    EXPECT_EQ(pointFromLParam(clicks[0].lParam), a);
    EXPECT_EQ(label.getRightClickPoint(), a);
    EXPECT_EQ(controlFromNotify<CEditTrans>(clicks[1].wParam), &edit);
    EXPECT_EQ(pointFromLParam(clicks[1].lParam), b);
}

TEST_F(TransparentTest, EnterAndTabReleasedPostOneNotificationEach)
{
    CEditTrans edit;
    edit.m_nId = 17;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 100, 60), &panel, 905));
    EXPECT_NE(edit.SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS, 0);
    edit.SetFocus();
    QTest::keyClick(edit.widget(), Qt::Key_Return);
    pumpEvents();
    ASSERT_EQ(panel.count(WM_EDIT_TRANS_KEY), 1u);
    EXPECT_EQ(panel.of(WM_EDIT_TRANS_KEY)[0].lParam, 17);
    EXPECT_EQ(controlFromNotify<CEditTrans>(panel.of(WM_EDIT_TRANS_KEY)[0].wParam), &edit);
    edit.SendMessage(WM_KEYUP, VK_TAB, 0xC0000001);
    edit.SendMessage(WM_KEYUP, 'A', 0xC0000001);
    pumpEvents();
    EXPECT_EQ(panel.count(WM_EDIT_TRANS_KEY), 2u);
    // Not a mouse move: a real one over the panel is never taken for it.
    EXPECT_EQ(panel.count(WM_MOUSEMOVE), 0u);
}

TEST_F(TransparentTest, EditBackgroundTransparentOrColoured)
{
    CEditTrans edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 100, 60), &panel, 906));
    edit.setTextColor(RGB(200, 220, 255));
    EXPECT_EQ(edit.getDirtyParentArea(), CRect(10, 40, 100, 60));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    HBRUSH brush = edit.CtlColor(&mem, CTLCOLOR_EDIT);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(mem.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(mem.GetTextColor(), RGB(200, 220, 255));

    edit.m_bAltBack = true;
    brush = edit.CtlColor(&mem, CTLCOLOR_EDIT);
    LOGBRUSH lb;
    ASSERT_TRUE(CBrush::FromHandle(brush)->GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, 0xD3D3D3u);
    EXPECT_EQ(mem.GetBkColor(), 0xD3D3D3u);

    edit.m_bAltBack = false;
    edit.setBackColor(RGB(0, 0, 64));
    brush = edit.CtlColor(&mem, CTLCOLOR_EDIT);
    ASSERT_TRUE(CBrush::FromHandle(brush)->GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, RGB(0, 0, 64));
}

TEST_F(TransparentTest, PlaceScaledKeepsWidthAndScalesHeight)
{
    CEditTrans edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 100, 60), &panel, 907));
    edit.placeScaled(1.5f, CRect(20, 30, 80, 51));
    CRect rc;
    edit.GetWindowRect(&rc);
    panel.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(20, 30, 80, 61));
    EXPECT_FLOAT_EQ(edit.getHeightFactor(), 1.5f);
}

// A picture with a magenta border round a coloured middle.
void framedPicture(CBitmap& bmp, int w, int h, int border, COLORREF middle)
{
    std::vector<uint32_t> bits(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            const COLORREF c = edge ? RGB(255, 0, 255) : middle;
            bits[static_cast<size_t>(y * w + x)] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    bmp.CreateBitmap(w, h, 1, 32, bits.data());
}

TEST_F(TransparentTest, PictureShowsThePanelThroughMagenta)
{
    CBitmap bmp;
    framedPicture(bmp, 40, 30, 6, RGB(255, 160, 40));
    CTransparentImage image;
    ASSERT_TRUE(image.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(100, 40, 140, 70), &panel, 908));
    image.SetBitmap(bmp);
    QImage shot = velkari::test::screenshot(&panel, "transparent_picture", 3);
    const COLORREF under = pixelOf(shot, 99, 42);  // the panel just left of the picture
    EXPECT_EQ(pixelOf(shot, 102, 42), under);      // through the border
    EXPECT_EQ(pixelOf(shot, 120, 55), RGB(255, 160, 40));
}

TEST_F(TransparentTest, Screenshots)
{
    CTransparentStatic title;
    title.setFontHeight(-18).setFontWeight(700).setTextColor(RGB(255, 170, 60));
    ASSERT_TRUE(title.Create("Side-chain", WS_CHILD | WS_VISIBLE, CRect(12, 8, 200, 32), &panel, 910));
    CTransparentStatic caption;
    caption.setFontHeight(-13).setTextColor(RGB(210, 216, 226));
    ASSERT_TRUE(caption.Create("Input gain, dB", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(12, 40, 200, 58), &panel, 911));
    CBitmap bmp;
    framedPicture(bmp, 30, 30, 5, RGB(90, 200, 120));
    CTransparentImage picture;
    ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(200, 70, 230, 100), &panel, 912));
    picture.SetBitmap(bmp);
    CEditTrans edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(12, 70, 120, 92), &panel, 913));
    edit.SetWindowText("-12.0");
    edit.setTextColor(RGB(235, 238, 242));
    CEditTrans highlighted;
    ASSERT_TRUE(highlighted.Create(WS_CHILD | WS_VISIBLE, CRect(12, 96, 120, 116), &panel, 914));
    highlighted.SetWindowText("440 Hz");
    highlighted.m_bAltBack = true;
    QImage shot = velkari::test::screenshot(&panel, "transparent_controls", 3);
    // The label has no box: its corner shows the panel.
    EXPECT_EQ(pixelOf(shot, 198, 30), pixelOf(shot, 205, 30));
    // A transparent edit shows the panel through it; the highlighted one is light grey.
    EXPECT_EQ(pixelOf(shot, 110, 88), pixelOf(shot, 125, 88));
    EXPECT_EQ(pixelOf(shot, 112, 106), 0xD3D3D3u);
}

}  // namespace
