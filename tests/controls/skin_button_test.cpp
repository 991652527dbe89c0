// The skinned button: its type from the window style, radio groups, toggles,
// the messages it posts (also after it is gone), design mode, its shape from
// a mask, and how it looks.
#include "controls_test_support.h"

#include "controls/control_bitmap_ids.h"
#include "controls/skin_button.h"
#include "platform/ui/gdi_system.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using velkari::test::CRecordingPanel;
using velkari::test::pumpEvents;
using velkari::controls::pointFromLParam;

class SkinButtonTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(260, 120));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
    }

    // A dialog item made as a plain button, then bound to the skin button
    // (as DDX_Control does), which fixes its type.
    void make(CxSkinButton& b, DWORD style, UINT id, const CRect& rc, const char* caption = "")
    {
        auto plain = std::make_unique<CButton>();
        ASSERT_TRUE(plain->Create(caption, WS_CHILD | WS_VISIBLE | style, rc, &panel, id));
        ASSERT_TRUE(b.SubclassDlgItem(id, &panel));
        ASSERT_EQ(plain->m_hWnd, nullptr) << "the window now belongs to the skin button";
    }

    void click(CxSkinButton& b, QPoint at = QPoint(10, 10))
    {
        QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, at);
        pumpEvents();
    }

    CRecordingPanel panel;
};

struct StyleCase {
    DWORD style;
    bool radio;
};

class SkinButtonStyle : public SkinButtonTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(SkinButtonStyle, TypeComesFromTheStyleAndTheButtonIsOwnerDrawn)
{
    CxSkinButton b;
    make(b, GetParam().style, 501, CRect(10, 10, 80, 36));
    EXPECT_EQ(b.isRadioType(), GetParam().radio);
    EXPECT_EQ(b.GetStyle() & BS_OWNERDRAW, static_cast<DWORD>(BS_OWNERDRAW));
    // A push-type button is never checked.
    b.SetCheck(1);
    EXPECT_EQ(b.GetCheck(), GetParam().radio ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, SkinButtonStyle,
                         ::testing::Values(StyleCase{BS_PUSHBUTTON, false}, StyleCase{BS_AUTOCHECKBOX, false},
                                           StyleCase{BS_AUTORADIOBUTTON, true}, StyleCase{BS_RADIOBUTTON, false}));

TEST_F(SkinButtonTest, CreatedButtonIsTypedLikeABoundOne)
{
    CxSkinButton radio;
    ASSERT_TRUE(radio.Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 10, 40, 40), &panel, 505));
    EXPECT_TRUE(radio.isRadioType());
    EXPECT_EQ(radio.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    CxSkinButton push;
    ASSERT_TRUE(push.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(50, 10, 80, 40), &panel, 506));
    EXPECT_FALSE(push.isRadioType());
}

TEST_F(SkinButtonTest, RadioGroupChecksOneAndUnchecksTheOther)
{
    CxSkinButton first;
    CxSkinButton second;
    CxSkinButton outside;
    make(first, BS_AUTORADIOBUTTON | WS_GROUP, 510, CRect(10, 10, 40, 40));
    make(second, BS_AUTORADIOBUTTON, 511, CRect(50, 10, 80, 40));
    make(outside, BS_AUTORADIOBUTTON | WS_GROUP, 512, CRect(90, 10, 120, 40));
    first.SetCheck(1);
    outside.SetCheck(1);
    pumpEvents();
    panel.received.clear();

    click(second);

    EXPECT_EQ(second.GetCheck(), 1);
    EXPECT_EQ(first.GetCheck(), 0);
    EXPECT_EQ(outside.GetCheck(), 1);  // another group
    const auto radios = panel.of(WM_SKIN_RADIO_CLICKED);
    ASSERT_EQ(radios.size(), 1u);
    EXPECT_EQ(controlFromNotify<CxSkinButton>(radios[0].wParam), &second);
    EXPECT_EQ(panel.count(WM_SKIN_BUTTON_CLICKED), 0u);
}

TEST_F(SkinButtonTest, SpaceChecksARadioButton)
{
    CxSkinButton first;
    CxSkinButton second;
    make(first, BS_AUTORADIOBUTTON | WS_GROUP, 513, CRect(10, 10, 40, 40));
    make(second, BS_AUTORADIOBUTTON, 514, CRect(50, 10, 80, 40));
    second.SetCheck(1);
    pumpEvents();
    first.SendMessage(WM_KEYDOWN, VK_SPACE, 1);
    pumpEvents();
    EXPECT_EQ(first.GetCheck(), 1);
    EXPECT_EQ(second.GetCheck(), 0);
}

TEST_F(SkinButtonTest, ToggleFlipsOnEachReleaseAndPostsClicks)
{
    CxSkinButton b;
    make(b, BS_PUSHBUTTON, 520, CRect(10, 10, 82, 36), "Bypass");
    b.m_bToggle = true;
    click(b);
    EXPECT_TRUE(b.m_bToggleOn);
    click(b);
    EXPECT_FALSE(b.m_bToggleOn);
    const auto clicks = panel.of(WM_SKIN_BUTTON_CLICKED);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(controlFromNotify<CxSkinButton>(clicks[1].wParam), &b);
    // The ordinary click notification reaches the parent as well.
    size_t commands = 0;
    for (const auto& p : panel.of(WM_COMMAND))
        if (LOWORD(p.wParam) == 520 && HIWORD(p.wParam) == BN_CLICKED)
            ++commands;
    EXPECT_EQ(commands, 2u);

    // toggleCheck flips a toggle and, asked to, notifies like a click.
    panel.received.clear();
    b.toggleCheck(true);
    pumpEvents();
    EXPECT_TRUE(b.m_bToggleOn);
    EXPECT_EQ(panel.count(WM_SKIN_BUTTON_CLICKED), 1u);
    b.clearToggleState();
    EXPECT_FALSE(b.m_bToggleOn);
    b.m_bToggle = false;
    b.toggleCheck(false);
    pumpEvents();
    EXPECT_FALSE(b.m_bToggleOn);
    EXPECT_EQ(panel.count(WM_SKIN_BUTTON_CLICKED), 1u);
}

TEST_F(SkinButtonTest, NotifyAsRadioPostsTheRadioMessage)
{
    CxSkinButton b;
    make(b, BS_PUSHBUTTON, 521, CRect(10, 10, 82, 36));
    b.m_bNotifyAsRadio = true;
    click(b);
    EXPECT_EQ(panel.count(WM_SKIN_RADIO_CLICKED), 1u);
    EXPECT_EQ(panel.count(WM_SKIN_BUTTON_CLICKED), 0u);
    EXPECT_EQ(b.GetCheck(), 0);
}

TEST_F(SkinButtonTest, DesignModeForwardsScreenPointsAndMakesNoClick)
{
    CxSkinButton b;
    make(b, BS_PUSHBUTTON, 530, CRect(40, 30, 112, 56));
    b.m_bDesignMode = true;
    QWidget* w = b.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseMove(w, QPoint(9, 8));
    b.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 8));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(9, 8));
    pumpEvents();

    CPoint origin(0, 0);
    b.ClientToScreen(&origin);
    const auto presses = panel.of(WM_SKIN_DESIGN_PRESS);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(pointFromLParam(presses[0].lParam), CPoint(origin.x + 5, origin.y + 6));
    EXPECT_EQ(controlFromNotify<CxSkinButton>(presses[0].wParam), &b);
    ASSERT_GE(panel.count(WM_SKIN_DESIGN_MOVE), 1u);
    EXPECT_EQ(pointFromLParam(panel.of(WM_SKIN_DESIGN_MOVE).back().lParam), CPoint(origin.x + 9, origin.y + 8));
    for (const auto& p : panel.of(WM_COMMAND))
        EXPECT_NE(HIWORD(p.wParam), BN_CLICKED) << "no click in design mode";

    // The release runs the ordinary release steps first, then reports itself.
    int clickedAt = -1;
    int releaseAt = -1;
    for (size_t i = 0; i < panel.received.size(); ++i) {
        if (panel.received[i].message == WM_SKIN_BUTTON_CLICKED)
            clickedAt = static_cast<int>(i);
        if (panel.received[i].message == WM_SKIN_DESIGN_RELEASE)
            releaseAt = static_cast<int>(i);
    }
    ASSERT_GE(clickedAt, 0);
    ASSERT_GE(releaseAt, 0);
    EXPECT_LT(clickedAt, releaseAt);
    EXPECT_EQ(pointFromLParam(panel.of(WM_SKIN_DESIGN_RELEASE)[0].lParam), CPoint(origin.x + 9, origin.y + 8));
}

TEST_F(SkinButtonTest, RightClickCarriesTheScreenPointByValue)
{
    CxSkinButton b;
    make(b, BS_PUSHBUTTON, 540, CRect(30, 20, 102, 46));
    b.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(7, 9));
    pumpEvents();
    CPoint expected(7, 9);
    b.ClientToScreen(&expected);
    const auto clicks = panel.of(WM_SKIN_RBUTTONUP);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(pointFromLParam(clicks[0].lParam), expected);
    EXPECT_EQ(b.getRightClickPoint(), expected);
    EXPECT_EQ(controlFromNotify<CxSkinButton>(clicks[0].wParam), &b);
    // A real right-button release over the panel is not taken for a notification.
    EXPECT_EQ(panel.count(WM_RBUTTONUP), 0u);
}

TEST_F(SkinButtonTest, NotificationArrivingAfterTheButtonIsGoneNamesNoObject)
{
    auto b = std::make_unique<CxSkinButton>();
    make(*b, BS_PUSHBUTTON, 541, CRect(30, 20, 102, 46));
    b->toggleCheck(true);
    b->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(3, 3));
    b.reset();  // gone before the posted messages are read
    pumpEvents();
    ASSERT_EQ(panel.count(WM_SKIN_BUTTON_CLICKED), 1u);
    ASSERT_EQ(panel.count(WM_SKIN_RBUTTONUP), 1u);
    EXPECT_EQ(controlFromNotify<CxSkinButton>(panel.of(WM_SKIN_BUTTON_CLICKED)[0].wParam), nullptr);
    EXPECT_EQ(controlFromNotify<CxSkinButton>(panel.of(WM_SKIN_RBUTTONUP)[0].wParam), nullptr);
}

TEST_F(SkinButtonTest, PushedLookFollowsThePointerWhileHeld)
{
    CxSkinButton b;
    make(b, BS_PUSHBUTTON, 550, CRect(10, 10, 82, 36));
    QTest::mousePress(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(b.isPressed());
    EXPECT_NE(b.GetState() & BST_PUSHED, 0u);
    b.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 10));
    EXPECT_EQ(b.GetState() & BST_PUSHED, 0u);
    b.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 12));
    EXPECT_NE(b.GetState() & BST_PUSHED, 0u);
    QTest::mouseRelease(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    EXPECT_FALSE(b.isPressed());
}

// A mask bitmap from rows of '#' (black, shape) and '.' (white).
HBITMAP maskFrom(const std::vector<std::string>& rows, CBitmap& bmp)
{
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    std::vector<uint32_t> bits(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits[static_cast<size_t>(y * w + x)] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 0 : 0xFFFFFF;
    bmp.CreateBitmap(w, h, 1, 32, bits.data());
    return bmp;
}

TEST(SkinButtonRegion, RunsOfShapePixelsMakeTheRegion)
{
    velkari::test::uiApp();
    CBitmap bmp;
    HRGN r = CxSkinButton::createRegionFromMask(maskFrom({"..##.", "....#", "#...."}, bmp), RGB(255, 255, 255));
    ASSERT_NE(r, nullptr);
    const std::vector<std::string> expected = {"..##.", "....#", "#...."};
    int inside = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool in = PtInRegion(r, x, y) != FALSE;
            EXPECT_EQ(in, expected[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') << x << "," << y;
            inside += in ? 1 : 0;
        }
    EXPECT_EQ(inside, 4);
    DeleteObject(r);

    // An all-white mask gives an empty region.
    CBitmap white;
    HRGN none = CxSkinButton::createRegionFromMask(maskFrom({"...", "..."}, white), RGB(255, 255, 255));
    ASSERT_NE(none, nullptr);
    RECT box;
    EXPECT_EQ(CRgn::FromHandle(none)->GetRgnBox(&box), NULLREGION);
    DeleteObject(none);
}

TEST_F(SkinButtonTest, MaskShapesTheWindowAndDrawModeZeroTakesItsSize)
{
    CxSkinButton sized;
    CxSkinButton stretched;
    make(sized, BS_PUSHBUTTON, 560, CRect(10, 10, 150, 60));
    make(stretched, BS_PUSHBUTTON, 561, CRect(10, 70, 150, 120));
    sized.setSkinBitmaps(IDB_SKIN_BUTTON_NORMAL, IDB_SKIN_BUTTON_DOWN, 0, 0, 0, IDB_SKIN_BUTTON_MASK, 0, 0, 0);
    stretched.setSkinBitmaps(IDB_SKIN_BUTTON_NORMAL, IDB_SKIN_BUTTON_DOWN, 0, 0, 0, IDB_SKIN_BUTTON_MASK, 1, 0, 0);
    CRect rc;
    sized.GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(72, 26));
    stretched.GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(140, 50));
    // Rounded corners are outside the shape, the middle inside.
    EXPECT_FALSE(sized.getShape().PtInRegion(0, 0));
    EXPECT_TRUE(sized.getShape().PtInRegion(36, 13));
    EXPECT_EQ(sized.getDrawMode(), 0);
}

TEST_F(SkinButtonTest, Screenshots)
{
    CxSkinButton normal, down, disabled, toggled, focusDrawn, plain;
    make(normal, BS_PUSHBUTTON, 570, CRect(12, 12, 84, 38), "Play");
    make(down, BS_AUTORADIOBUTTON | WS_GROUP, 571, CRect(96, 12, 168, 38), "Loop");
    make(disabled, BS_PUSHBUTTON | WS_GROUP, 572, CRect(180, 12, 252, 38), "Record");
    make(toggled, BS_PUSHBUTTON, 573, CRect(12, 60, 40, 104));
    make(focusDrawn, BS_PUSHBUTTON, 574, CRect(60, 60, 82, 82));
    make(plain, BS_PUSHBUTTON, 575, CRect(96, 60, 168, 86), "No skin");
    for (CxSkinButton* b : {&normal, &down, &disabled}) {
        b->setSkinBitmaps(IDB_SKIN_BUTTON_NORMAL, IDB_SKIN_BUTTON_DOWN, IDB_SKIN_BUTTON_OVER, IDB_SKIN_BUTTON_DISABLED,
                          IDB_SKIN_BUTTON_FOCUS, IDB_SKIN_BUTTON_MASK, 0, 0, 0);
        b->setTextColor(RGB(226, 230, 236));
        b->setPressedTextColor(RGB(255, 170, 60));
    }
    down.SetCheck(1);
    disabled.EnableWindow(FALSE);
    toggled.setSkinBitmaps(IDB_TOGGLE_OFF, IDB_TOGGLE_ON, 0, 0, 0, IDB_TOGGLE_MASK, 0, 0, 0);
    toggled.m_bToggle = true;
    toggled.m_bToggleOn = true;
    focusDrawn.setSkinBitmaps(IDB_LED_BUTTON_OFF, IDB_LED_BUTTON_ON, 0, 0, 0, IDB_LED_BUTTON_MASK, 0, 0, 0);
    focusDrawn.m_bToggle = true;
    focusDrawn.m_bToggleOn = true;
    CxSkinButton ledOff;
    make(ledOff, BS_PUSHBUTTON, 577, CRect(60, 88, 82, 110));
    ledOff.setSkinBitmaps(IDB_LED_BUTTON_OFF, IDB_LED_BUTTON_ON, 0, 0, 0, IDB_LED_BUTTON_MASK, 0, 0, 0);
    // Hovered: the over face.
    normal.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(normal.isHovering());
    // Disabled without a disabled bitmap: the normal face, embossed caption.
    CxSkinButton muted;
    make(muted, BS_PUSHBUTTON, 576, CRect(180, 60, 252, 86), "Mute");
    muted.setSkinBitmaps(IDB_SKIN_BUTTON_NORMAL, IDB_SKIN_BUTTON_DOWN, 0, 0, 0, IDB_SKIN_BUTTON_MASK, 0, 0, 0);
    muted.EnableWindow(FALSE);
    velkari::test::screenshot(&panel, "skin_buttons", 3);
    QImage image = velkari::test::screenshot(&panel, "skin_buttons_1x", 1);
    // The checked radio shows its pressed face; the plain button the face colour.
    EXPECT_NE(velkari::test::pixelOf(image, 96 + 36, 12 + 20), velkari::test::pixelOf(image, 12 + 36, 12 + 20));
    EXPECT_EQ(velkari::test::pixelOf(image, 100, 73), GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
    CBitmap face;
    ASSERT_TRUE(face.LoadBitmap(IDB_SKIN_BUTTON_NORMAL));
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap* old = mem.SelectObject(&face);
    EXPECT_EQ(velkari::test::pixelOf(image, 180 + 5, 60 + 20), mem.GetPixel(5, 20));
    mem.SelectObject(old);
    // The hovered button shows a face other than the normal one.
    EXPECT_NE(velkari::test::pixelOf(image, 12 + 5, 12 + 20), velkari::test::pixelOf(image, 180 + 5, 60 + 20));
}

}  // namespace
