// What a frame draws: container backgrounds and draw styles, bitmaps with
// offset and alpha, nine-part bitmaps, text with alignment and style bits,
// and the film strips, handles, bars and points of the controls.
#include "vstgui_test_support.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

using namespace VSTGUI;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::frameColour;
using velkari::test::near;
using velkari::test::rgb;
using velkari::test::stripBitmap;
using velkari::test::stripFrameAt;

class DrawingTest : public velkari::test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->setBackgroundColor(kBlackCColor);
        frame->setBackgroundColorDrawStyle(kDrawFilled);
    }

    // A container of that colour at the rectangle, added to the frame.
    CViewContainer* box(const VSTGUI::CRect& r, const CColor& c, CDrawStyle style = kDrawFilled)
    {
        auto* container = new CViewContainer(r);
        container->setBackgroundColor(c);
        container->setBackgroundColorDrawStyle(style);
        frame->addView(container);
        return container;
    }
};

// Draws a bitmap from an offset with an alpha, as a control's own drawing does.
class BitmapProbe : public CView {
public:
    BitmapProbe(const VSTGUI::CRect& r, CBitmap* b, CPoint offset, float alpha)
        : CView(r), m_bitmap(b), m_offset(offset), m_alpha(alpha)
    {
    }
    ~BitmapProbe() override { m_bitmap->forget(); }
    void draw(CDrawContext* context) override
    {
        m_bitmap->draw(context, getViewSize(), m_offset, m_alpha);
        setDirty(false);
    }

private:
    CBitmap* m_bitmap;
    CPoint m_offset;
    float m_alpha;
};

TEST_F(DrawingTest, ContainersDrawTheirColourInItsStyleBelowTheirChildren)
{
    CViewContainer* outer = box(VSTGUI::CRect(10, 10, 110, 60), kRedCColor);
    auto* inner = new CViewContainer(VSTGUI::CRect(5, 5, 55, 25));
    inner->setBackgroundColor(kBlueCColor);
    inner->setBackgroundColorDrawStyle(kDrawStroked);
    outer->addView(inner);
    auto* glass = new CViewContainer(VSTGUI::CRect(60, 5, 90, 25));
    glass->setBackgroundColor(kGreenCColor);
    glass->setTransparency(true);
    outer->addView(glass);
    auto* both = new CViewContainer(VSTGUI::CRect(5, 30, 25, 45));
    both->setBackgroundColor(kYellowCColor);
    both->setBackgroundColorDrawStyle(kDrawFilledAndStroked);
    outer->addView(both);

    const QImage img = picture();
    EXPECT_TRUE(near(rgb(img, 5, 5), Qt::black));
    EXPECT_TRUE(near(rgb(img, 12, 12), Qt::red));
    // The inner container sits at its own origin inside the outer one:
    // a blue edge round an inside that shows the outer red.
    EXPECT_TRUE(near(rgb(img, 15, 15), Qt::blue));
    EXPECT_TRUE(near(rgb(img, 64, 34), Qt::blue));
    EXPECT_TRUE(near(rgb(img, 30, 25), Qt::red));
    EXPECT_TRUE(near(rgb(img, 14, 14), Qt::red));
    // A transparent container shows what lies below it.
    EXPECT_TRUE(near(rgb(img, 80, 25), Qt::red));
    EXPECT_TRUE(near(rgb(img, 20, 48), Qt::yellow));
    // Outside the outer container nothing of it is drawn.
    EXPECT_TRUE(near(rgb(img, 111, 30), Qt::black));
}

TEST_F(DrawingTest, BitmapsDrawFromTheirOffsetWithTheirAlphaAndTheViewsAlpha)
{
    // Red above green, each 20 x 10.
    frame->addView(new BitmapProbe(VSTGUI::CRect(10, 10, 30, 20), stripBitmap(20, 10, 2), CPoint(0, 0), 1.f));
    frame->addView(new BitmapProbe(VSTGUI::CRect(40, 10, 60, 20), stripBitmap(20, 10, 2), CPoint(0, 10), 1.f));
    frame->addView(new BitmapProbe(VSTGUI::CRect(70, 10, 90, 20), stripBitmap(20, 10, 2), CPoint(0, 10), 0.5f));
    // Only as much of the bitmap as there is: 5 rows from offset 15.
    frame->addView(new BitmapProbe(VSTGUI::CRect(100, 10, 120, 30), stripBitmap(20, 10, 2), CPoint(0, 15), 1.f));
    auto* faded = new CView(VSTGUI::CRect(130, 10, 150, 20));
    CBitmap* strip = stripBitmap(20, 10, 2);
    faded->setBackground(strip);
    strip->forget();
    faded->setAlphaValue(0.5f);
    frame->addView(faded);

    const QImage img = picture();
    EXPECT_TRUE(near(rgb(img, 15, 15), Qt::red));
    EXPECT_TRUE(near(rgb(img, 45, 15), Qt::green));
    EXPECT_TRUE(near(rgb(img, 75, 15), QColor(0, 128, 0), 4));
    EXPECT_TRUE(near(rgb(img, 105, 12), Qt::green));
    EXPECT_TRUE(near(rgb(img, 105, 16), Qt::black));
    EXPECT_TRUE(near(rgb(img, 135, 15), QColor(128, 0, 0), 4));
}

TEST_F(DrawingTest, NinePartBitmapKeepsItsCornersAndRepeatsItsEdgesAndMiddle)
{
    // 30 x 30: corners of 10 in four colours, the top edge cyan then magenta,
    // the left edge green then blue, the middle white then black.
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    auto fill = [&](int x0, int y0, int w, int h, QColor c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                image.setPixelColor(x, y, c);
    };
    fill(0, 0, 10, 10, Qt::red);
    fill(20, 0, 10, 10, Qt::green);
    fill(0, 20, 10, 10, Qt::blue);
    fill(20, 20, 10, 10, Qt::yellow);
    fill(10, 0, 5, 10, Qt::cyan);
    fill(15, 0, 5, 10, Qt::magenta);
    fill(0, 10, 10, 5, Qt::green);
    fill(0, 15, 10, 5, Qt::blue);
    fill(10, 10, 5, 10, Qt::white);
    fill(15, 10, 5, 10, Qt::black);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    CNinePartTiledBitmap::PartOffsets offsets;
    offsets.left = offsets.top = offsets.right = offsets.bottom = 10;
    auto* nine = new CNinePartTiledBitmap(png.constData(), static_cast<size_t>(png.size()), offsets);
    ASSERT_TRUE(nine->isLoaded());
    auto* view = new CViewContainer(VSTGUI::CRect(20, 20, 120, 70));
    view->setBackground(nine);
    nine->forget();
    frame->addView(view);

    const QImage img = picture();
    // Corners stay where they are at their own size.
    EXPECT_TRUE(near(rgb(img, 20, 20), Qt::red));
    EXPECT_TRUE(near(rgb(img, 119, 20), Qt::green));
    EXPECT_TRUE(near(rgb(img, 20, 69), Qt::blue));
    EXPECT_TRUE(near(rgb(img, 119, 69), Qt::yellow));
    EXPECT_TRUE(near(rgb(img, 110, 60), Qt::yellow));
    // The top edge repeats its 10 columns along the width.
    for (int x : {30, 40, 50, 100})
        EXPECT_TRUE(near(rgb(img, x, 25), Qt::cyan)) << x;
    for (int x : {35, 45, 105})
        EXPECT_TRUE(near(rgb(img, x, 25), Qt::magenta)) << x;
    // The left edge repeats down the height, the middle both ways.
    EXPECT_TRUE(near(rgb(img, 25, 30), Qt::green));
    EXPECT_TRUE(near(rgb(img, 25, 35), Qt::blue));
    EXPECT_TRUE(near(rgb(img, 25, 40), Qt::green));
    EXPECT_TRUE(near(rgb(img, 30, 30), Qt::white));
    EXPECT_TRUE(near(rgb(img, 35, 30), Qt::black));
    EXPECT_TRUE(near(rgb(img, 40, 40), Qt::white));
    EXPECT_TRUE(near(rgb(img, 95, 55), Qt::black));
}

// The columns in which a text view drew dark text on white.
struct Ink {
    int left = -1;
    int right = -1;
    int pixels = 0;
};

// The dark pixels inside the rectangle less a margin (that keeps a frame out).
Ink inkIn(const QImage& img, const VSTGUI::CRect& r, int margin = 2)
{
    Ink ink;
    for (int y = static_cast<int>(r.top) + margin; y < r.bottom - margin; ++y)
        for (int x = static_cast<int>(r.left) + margin; x < r.right - margin; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++ink.pixels;
                if (ink.left < 0 || x < ink.left)
                    ink.left = x;
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

TEST_F(DrawingTest, TextLabelsAlignTheirTextInsideTheInsetAndFollowTheirStyleBits)
{
    struct Case {
        const char* name;
        CHoriTxtAlign align;
        CPoint inset;
        int32 style;
        int32 face;
    };
    const Case cases[] = {
        {"left", kLeftText, CPoint(0, 0), kNoFrame, kNormalFace},
        {"centre", kCenterText, CPoint(0, 0), kNoFrame, kNormalFace},
        {"right", kRightText, CPoint(0, 0), kNoFrame, kNormalFace},
        {"left inset", kLeftText, CPoint(30, 0), kNoFrame, kNormalFace},
        {"bold", kCenterText, CPoint(0, 0), kNoFrame, kBoldFace},
        {"no text", kCenterText, CPoint(0, 0), kNoFrame | kNoTextStyle, kNormalFace},
    };
    std::vector<CTextLabel*> labels;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* label = new CTextLabel(VSTGUI::CRect(10, 10 + 30.0 * i, 210, 34 + 30.0 * i), "Wide text");
        label->setBackColor(kWhiteCColor);
        label->setFontColor(kBlackCColor);
        label->setHoriAlign(cases[i].align);
        label->setTextInset(cases[i].inset);
        label->setStyle(cases[i].style);
        auto* font = new CFontDesc("Arial", 16, cases[i].face);
        label->setFont(font);
        font->forget();
        frame->addView(label);
        labels.push_back(label);
    }
    const QImage img = picture();
    std::vector<Ink> ink;
    // No frame to keep out: the whole label counts, so a glyph that starts at
    // the very edge (as the metric-compatible fonts' "W" does) is not cut.
    for (CTextLabel* l : labels)
        ink.push_back(inkIn(img, l->getViewSize(), 0));

    ASSERT_GT(ink[0].pixels, 20);
    EXPECT_LT(ink[0].left, 16);                      // left: against the left edge
    EXPECT_GT(ink[2].right, 200);                    // right: against the right edge
    EXPECT_NEAR((ink[1].left + ink[1].right) / 2.0, 110.0, 3.0);  // centre
    // The same width, to the pixel that a fractional start shades or not.
    EXPECT_NEAR(ink[0].right - ink[0].left, ink[2].right - ink[2].left, 1);
    EXPECT_NEAR(ink[3].left - ink[0].left, 30, 1);   // the inset moves it in
    EXPECT_GT(ink[4].pixels, ink[1].pixels);         // bold is heavier
    EXPECT_EQ(ink[5].pixels, 0);                     // no text style
}

TEST_F(DrawingTest, ParamDisplayDrawsFrameRoundRectShadowAndNothingWithNoDrawStyle)
{
    auto add = [&](double y, int32 style) {
        auto* d = new CTextLabel(VSTGUI::CRect(10, y, 110, y + 30), "M");
        d->setBackColor(kWhiteCColor);
        d->setFrameColor(kRedCColor);
        d->setFontColor(kBlackCColor);
        d->setShadowColor(kBlueCColor);
        d->setFrameWidth(2);
        d->setRoundRectRadius(10);
        d->setStyle(style);
        frame->addView(d);
        return d;
    };
    add(10, 0);
    add(50, kNoFrame);
    add(90, kRoundRectStyle | kNoFrame);
    add(130, kNoDrawStyle);
    add(170, kShadowText | kNoFrame);
    auto* transparent = add(210, kNoFrame);
    transparent->setTransparency(true);

    const QImage img = picture();
    EXPECT_TRUE(near(rgb(img, 11, 20), Qt::red));      // the frame
    EXPECT_TRUE(near(rgb(img, 11, 60), Qt::white));    // no frame
    EXPECT_TRUE(near(rgb(img, 10, 90), Qt::black));    // a round corner shows the frame's colour below
    EXPECT_TRUE(near(rgb(img, 30, 105), Qt::white));
    EXPECT_TRUE(near(rgb(img, 30, 140), Qt::black));   // no draw style: nothing at all
    bool shadow = false;
    for (int y = 170; y < 200 && !shadow; ++y)
        for (int x = 10; x < 110 && !shadow; ++x)
            shadow = near(rgb(img, x, y), Qt::blue, 40);
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(near(rgb(img, 15, 215), Qt::black));   // transparent: no back colour
}

TEST_F(DrawingTest, FilmStripControlsShowTheFrameOfTheirValue)
{
    auto* knob = new CAnimKnob(VSTGUI::CRect(10, 10, 30, 30), nullptr, 0, 5, 20, stripBitmap(20, 20, 5));
    knob->getBackground()->forget();
    auto* kick = new CKickButton(VSTGUI::CRect(40, 10, 60, 30), nullptr, 0, stripBitmap(20, 20, 2));
    kick->getBackground()->forget();
    auto* onOff = new COnOffButton(VSTGUI::CRect(70, 10, 90, 30), nullptr, 0, stripBitmap(20, 20, 2));
    onOff->getBackground()->forget();
    auto* vswitch = new CVerticalSwitch(VSTGUI::CRect(100, 10, 120, 30), nullptr, 0, 4, 20, 1, stripBitmap(20, 20, 4));
    vswitch->getBackground()->forget();
    auto* hswitch =
        new CHorizontalSwitch(VSTGUI::CRect(130, 10, 150, 30), nullptr, 0, 4, 20, 1, stripBitmap(20, 20, 4));
    hswitch->getBackground()->forget();
    for (CView* v : std::initializer_list<CView*>{knob, kick, onOff, vswitch, hswitch})
        frame->addView(v);

    struct Case {
        float value;
        int knob, button, sw;
    };
    for (const Case& c : {Case{0.f, 0, 0, 0}, Case{0.5f, 2, 0, 2}, Case{0.34f, 1, 0, 1}, Case{1.f, 4, 1, 3}}) {
        for (CControl* control : std::initializer_list<CControl*>{knob, kick, onOff, vswitch, hswitch})
            control->setValue(c.value);
        const QImage img = picture();
        EXPECT_EQ(stripFrameAt(img, 20, 20), c.knob) << c.value;
        EXPECT_EQ(stripFrameAt(img, 50, 20), c.button) << c.value;
        EXPECT_EQ(stripFrameAt(img, 80, 20), c.button) << c.value;
        EXPECT_EQ(stripFrameAt(img, 110, 20), c.sw) << c.value;
        EXPECT_EQ(stripFrameAt(img, 140, 20), c.sw) << c.value;
    }
    knob->setInverseBitmap(true);
    knob->setValue(0.f);
    EXPECT_EQ(stripFrameAt(picture(), 20, 20), 4);
}

TEST_F(DrawingTest, SliderHandleAndValueBarFollowTheValue)
{
    auto* handle = new CBitmap(QImage(20, 10, QImage::Format_ARGB32));
    const_cast<QImage&>(handle->image()).fill(Qt::blue);
    auto* vertical = new CVerticalSlider(VSTGUI::CRect(10, 10, 30, 110), nullptr, 0, 10, 100, handle, nullptr);
    auto* horizontal = new CHorizontalSlider(VSTGUI::CRect(50, 10, 150, 30), nullptr, 0, 50, 140, nullptr, nullptr);
    auto* bar = new CVerticalSlider(VSTGUI::CRect(170, 10, 190, 110), nullptr, 0, 10, 100, nullptr, nullptr);
    bar->setDrawStyle(CSlider::kDrawValue | CSlider::kDrawBack);
    bar->setBackColor(kBlackCColor);
    bar->setValueColor(kGreenCColor);
    handle->forget();
    frame->addView(vertical);
    frame->addView(horizontal);
    frame->addView(bar);
    // The travel follows the size: 100 high less the 10-pixel handle.
    vertical->setViewSize(vertical->getViewSize());
    horizontal->setViewSize(horizontal->getViewSize());
    EXPECT_EQ(vertical->getHandleTravel(), 90);
    EXPECT_EQ(horizontal->getHandleTravel(), 92);

    for (float v : {0.f, 0.5f, 1.f}) {
        vertical->setValue(v);
        horizontal->setValue(v);
        bar->setValue(v);
        const QImage img = picture();
        const int handleTop = 10 + static_cast<int>((1.f - v) * 90);
        EXPECT_TRUE(near(rgb(img, 20, handleTop + 5), Qt::blue)) << v;
        EXPECT_FALSE(near(rgb(img, 20, handleTop - 2), Qt::blue)) << v;
        const VSTGUI::CRect h = horizontal->getHandleRect();
        EXPECT_EQ(h.left, 50 + v * 92) << v;
        // The value bar rises from the bottom.
        EXPECT_TRUE(near(rgb(img, 180, 108), v > 0 ? Qt::green : Qt::black)) << v;
        EXPECT_TRUE(near(rgb(img, 180, 12), v == 1.f ? Qt::green : Qt::black)) << v;
    }
}

// A bitmap of one colour.
CBitmap* plain(int w, int h, const QColor& c)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return new CBitmap(image);
}

TEST_F(DrawingTest, VuMeterLightsWholeLedsAndFallsByItsStepAtEachDrawing)
{
    CBitmap* on = plain(10, 100, Qt::red);
    CBitmap* off = plain(10, 100, Qt::green);
    CBitmap* onAcross = plain(100, 10, Qt::red);
    CBitmap* offAcross = plain(100, 10, Qt::green);
    auto* meter = new CVuMeter(VSTGUI::CRect(10, 10, 20, 110), on, off, 10, kVertical);
    auto* across = new CVuMeter(VSTGUI::CRect(40, 10, 140, 20), onAcross, offAcross, 10, kHorizontal);
    for (CBitmap* b : {on, off, onAcross, offAcross})
        b->forget();
    frame->addView(meter);
    frame->addView(across);
    meter->setDecreaseStepValue(0.1f);

    meter->setValue(0.34f);
    across->setValue(0.34f);
    const QImage img = picture();
    // Three of ten LEDs light: the bottom 30 pixels, the left 30 pixels.
    EXPECT_TRUE(near(rgb(img, 15, 108), Qt::red));
    EXPECT_TRUE(near(rgb(img, 15, 81), Qt::red));
    EXPECT_TRUE(near(rgb(img, 15, 78), Qt::green));
    EXPECT_TRUE(near(rgb(img, 68, 15), Qt::red));
    EXPECT_TRUE(near(rgb(img, 71, 15), Qt::green));

    // The value drops to 0: one drawing lets the bar fall by one step, and
    // the meter stays dirty for the next drawing, which the idle step asks for.
    CView::setDirtyCallsInvalid(true);
    meter->setValue(0.f);
    velkari::test::pumpEvents();
    EXPECT_NEAR(meter->getShownValue(), 0.24f, 1e-5);
    EXPECT_TRUE(meter->isDirty());
    velkari::test::pumpEvents();
    EXPECT_NEAR(meter->getShownValue(), 0.24f, 1e-5);
    frame->idle();
    velkari::test::pumpEvents();
    EXPECT_NEAR(meter->getShownValue(), 0.14f, 1e-5);
}

TEST_F(DrawingTest, XYPadDrawsItsHandleAtItsPointAndKnobItsHandleAtItsAngle)
{
    auto* pad = new CXYPad(VSTGUI::CRect(10, 10, 110, 110));
    pad->setBackColor(kWhiteCColor);
    pad->setFontColor(kRedCColor);
    pad->setRoundRectRadius(10);
    pad->setValue(CXYPad::calculateValue(0.25f, 0.75f));
    frame->addView(pad);
    auto* knob = new CKnob(VSTGUI::CRect(150, 10, 250, 110), nullptr, 0, nullptr, nullptr);
    knob->setColorHandle(kGreenCColor);
    knob->setColorShadowHandle(kBlackCColor);
    knob->setHandleLineWidth(3);
    knob->setInsetValue(5);
    frame->addView(knob);

    QImage img = picture();
    // Centre: left + r/2 + x (w - r), top + r/2 + y (h - r).
    EXPECT_TRUE(near(rgb(img, 37, 82), Qt::red, 30));
    EXPECT_TRUE(near(rgb(img, 60, 30), Qt::white));
    // Value 0 points to half past seven (down left), 1 to half past four.
    knob->setValue(0.f);
    img = picture();
    EXPECT_TRUE(near(rgb(img, 200 - 31, 60 + 31), Qt::green, 60));
    EXPECT_FALSE(near(rgb(img, 200 + 31, 60 + 31), Qt::green, 60));
    knob->setValue(1.f);
    img = picture();
    EXPECT_TRUE(near(rgb(img, 200 + 31, 60 + 31), Qt::green, 60));
    EXPECT_FALSE(near(rgb(img, 200 - 31, 60 + 31), Qt::green, 60));
}

}  // namespace
