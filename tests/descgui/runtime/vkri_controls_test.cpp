// The system's own controls at work: the kick button's notify modes, the
// film-strip knob's frames and switch steps, the stepping slider, the user
// view, the meter's LED and analog looks, and the XY pad's encoding and
// joystick diamond.
#include "descgui_test_support.h"
#include "../../vstgui/vstgui_test_support.h"

#include "descgui/runtime/vkri_controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using velkari::test::RecordingListener;
using velkari::test::stripBitmap;
using velkari::test::stripFrameAt;

// The view drawn alone onto a white picture of the given size.
QImage render(CView* view, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDrawContext context(&painter, CRect(0, 0, width, height));
    view->draw(&context);
    painter.end();
    return image;
}

// A bitmap of one colour.
CBitmap* solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return new CBitmap(image);
}

const CButtonState kLeft(kLButton);

TEST(VkriControlsTest, KickButtonNotifiesByModeAlsoWhenReleasedOutside)
{
    const struct {
        int mode;
        bool releaseInside;
        std::vector<float> told;
    } cases[] = {
        {0, true, {1.f, 0.f}}, {0, false, {1.f, 0.f}}, {1, true, {0.f}},
        {1, false, {0.f}},     {2, true, {1.f}},       {2, false, {1.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.releaseInside ? " inside" : " outside"));
        RecordingListener listener;
        CVKRIKickButton button(CRect(10, 10, 40, 30), &listener, 5, nullptr, CPoint());
        button.setMax(2.f);
        button.setNotifyMode(c.mode);
        CPoint press(20, 20);
        EXPECT_EQ(button.onMouseDown(press, kLeft), kMouseEventHandled);
        // Pressed: the maximum while on the button (without telling).
        EXPECT_EQ(button.getValue(), 2.f);
        CPoint away(100, 100);
        button.onMouseMoved(away, kLeft);
        EXPECT_EQ(button.getValue(), 0.f);
        CPoint release = c.releaseInside ? press : away;
        if (c.releaseInside)
            button.onMouseMoved(release, kLeft);
        EXPECT_EQ(button.onMouseUp(release, kLeft), kMouseEventHandled);
        EXPECT_EQ(listener.values(), c.told);
        EXPECT_EQ(button.getValue(), button.getMin());
        EXPECT_EQ(listener.sequence().front(), "begin");
        EXPECT_EQ(listener.sequence().back(), "end");
        EXPECT_FALSE(button.isEditing());
    }
    // Only the left button presses it.
    RecordingListener listener;
    CVKRIKickButton button(CRect(0, 0, 10, 10), &listener, 5, nullptr, CPoint());
    CPoint p(5, 5);
    EXPECT_EQ(button.onMouseDown(p, CButtonState(kRButton)), kMouseEventNotHandled);
    EXPECT_TRUE(listener.calls.empty());
}

TEST(VkriControlsTest, FilmStripKnobShowsTheFrameOfItsValueAndStepsAsASwitch)
{
    // Five frames of 10 pixels.
    const struct {
        bool switchView;
        float steps;
        float value;
        double heightOfOneImage;
        bool inverse;
        int frame;
        float valueAfter;
    } cases[] = {
        {true, 4, 0.6f, 10, false, 2, 0.5f},    {true, 1, 0.99f, 10, false, 0, 0.f},
        {true, 1, 1.f, 10, false, 4, 1.f},      {true, 4, 0.3f, 10, false, 1, 0.25f},
        {false, 4, 0.6f, 10, false, 2, 0.6f},   {false, 1, 0.99f, 10, false, 3, 0.99f},
        {false, 1, 0.6f, 10, true, 1, 0.6f},    {false, 1, -0.5f, 10, false, 0, -0.5f},
        {false, 1, 0.7f, 0, false, 0, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " steps " << c.steps << " switch " << c.switchView);
        CBitmap* strip = stripBitmap(10, 10, 5);
        CVKRIKnob knob(CRect(0, 0, 10, 10), nullptr, 0, 5, c.heightOfOneImage, strip, CPoint(), c.switchView);
        strip->forget();
        knob.setSwitchSteps(c.steps);
        knob.setInverseBitmap(c.inverse);
        knob.setMin(-1.f);
        knob.setValue(c.value);
        const QImage picture = render(&knob, 10, 10);
        EXPECT_EQ(stripFrameAt(picture, 5, 5), c.frame);
        EXPECT_FLOAT_EQ(knob.getValue(), c.valueAfter);
        EXPECT_EQ(knob.stripOffset(), c.frame * c.heightOfOneImage);
        EXPECT_FALSE(knob.isDirty());
    }
    // Without a bitmap nothing is drawn and the value stays.
    CVKRIKnob bare(CRect(0, 0, 10, 10), nullptr, 0, 5, 10, nullptr, CPoint(), true);
    bare.setSwitchSteps(4);
    bare.setValue(0.6f);
    render(&bare, 10, 10);
    EXPECT_FLOAT_EQ(bare.getValue(), 0.6f);
}

TEST(VkriControlsTest, SwitchSliderPlacesItsHandleOnWholeStepsOnlyWithAHandleBitmap)
{
    // A horizontal slider 100 wide with a 10-pixel handle: 90 of travel.
    CBitmap* handle = solid(10, 10, Qt::blue);
    CHorizontalVKRISlider stepped(CRect(0, 0, 100, 10), nullptr, 0, 0, 90, handle, nullptr, CPoint());
    stepped.setSwitchView(true);
    stepped.setSwitchSteps(4);
    stepped.setValue(0.6f);
    stepped.setDrawStyle(CSlider::kDrawValue);
    stepped.setValueColor(kRedCColor);
    QImage picture = render(&stepped, 100, 10);
    EXPECT_FLOAT_EQ(stepped.getValue(), 0.5f);
    // The handle at 0.5 (45..55), the value bar for the value before (to 60).
    EXPECT_EQ(QColor(picture.pixel(50, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(picture.pixel(30, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(58, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(70, 5)), QColor(Qt::white));

    // Without a handle bitmap: no stepping, a plain drawn handle.
    CHorizontalVKRISlider plain(CRect(0, 0, 100, 10), nullptr, 0, 0, 92, nullptr, nullptr, CPoint());
    plain.setSwitchView(true);
    plain.setSwitchSteps(4);
    plain.setValue(0.6f);
    picture = render(&plain, 100, 10);
    EXPECT_FLOAT_EQ(plain.getValue(), 0.6f);
    const CRect h = plain.getHandleRect();
    EXPECT_EQ(h.getWidth(), 8);
    EXPECT_NE(QColor(picture.pixel(static_cast<int>(h.left) + 2, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(5, 5)), QColor(Qt::white));
    handle->forget();
}

TEST(VkriControlsTest, UserViewIsABlackBoxWithoutItsBitmap)
{
    CVKRICView box(CRect(2, 2, 12, 12));
    QImage picture = render(&box, 20, 20);
    EXPECT_EQ(QColor(picture.pixel(6, 6)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(15, 15)), QColor(Qt::white));
    CBitmap* strip = stripBitmap(10, 10, 3);
    CVKRICView shown(CRect(0, 0, 10, 10));
    shown.setBackground(strip);
    strip->forget();
    picture = render(&shown, 10, 10);
    EXPECT_EQ(stripFrameAt(picture, 5, 5), 0);
}

// A meter 10 x 100 (or 100 x 10) with a green on bitmap and a red off one.
struct LedCase {
    bool vertical;
    bool inverted;
    // The span of lit pixels along the meter.
    int litFrom;
    int litTo;
};

TEST(VkriControlsTest, LedMetersLightWholeLedsFromTheirEnd)
{
    const LedCase cases[] = {{true, false, 70, 100}, {true, true, 0, 30}, {false, false, 0, 30}, {false, true, 70, 100}};
    for (const LedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical" : "horizontal") << (c.inverted ? " inverted" : ""));
        const int w = c.vertical ? 10 : 100;
        const int h = c.vertical ? 100 : 10;
        CBitmap* on = solid(w, h, Qt::green);
        CBitmap* off = solid(w, h, Qt::red);
        CVKRIVuMeter meter(CRect(0, 0, w, h), on, off, 10, c.inverted, false, c.vertical ? kVertical : kHorizontal);
        on->forget();
        off->forget();
        // The bitmaps' rectangles reach one pixel past them.
        EXPECT_EQ(c.vertical ? meter.getOnRect().getHeight() : meter.getOnRect().getWidth(), 101);
        meter.setValue(0.34f);
        const QImage picture = render(&meter, w, h);
        for (int i = 0; i < 100; ++i) {
            const QColor pixel = c.vertical ? QColor(picture.pixel(5, i)) : QColor(picture.pixel(i, 5));
            const bool lit = i >= c.litFrom && i < c.litTo;
            ASSERT_EQ(pixel, lit ? QColor(Qt::green) : QColor(Qt::red)) << "at " << i;
        }
    }
}

TEST(VkriControlsTest, LedMetersFallByTheDecreaseStepThroughTheEnvelopeDetector)
{
    CBitmap* on = solid(10, 100, Qt::green);
    CVKRIVuMeter meter(CRect(0, 0, 10, 100), on, nullptr, 10, false, false, kVertical);
    on->forget();
    meter.setDecreaseStepValue(0.3f);
    meter.setValue(1.f);
    render(&meter, 10, 100);
    EXPECT_FLOAT_EQ(meter.getShownValue(), 1.f);
    meter.setValue(0.f);
    QImage picture = render(&meter, 10, 100);
    EXPECT_FLOAT_EQ(meter.getShownValue(), 0.7f);
    // 7 LEDs lit: dark above 30.
    EXPECT_EQ(QColor(picture.pixel(5, 25)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(5, 35)), QColor(Qt::green));

    // A slow release holds the bar up: the reading is the detector's.
    meter.initDetector(20.f, 0.f, 1000.f, false, DETECT_MODE_PEAK, false);
    CMeterEnvelopeDetector reference;
    reference.init(20.f, 0.f, 1000.f, false, DETECT_MODE_PEAK, false);
    meter.setDecreaseStepValue(1.f);
    meter.setValue(1.f);
    render(&meter, 10, 100);
    reference.detect(1.f);
    meter.setValue(0.f);
    picture = render(&meter, 10, 100);
    const float held = reference.detect(0.f);
    ASSERT_GT(held, 0.45f);
    const int dark = static_cast<int>(std::trunc((1.f - held) * 10 + 0.5f)) * 10;
    EXPECT_EQ(QColor(picture.pixel(5, dark - 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(5, dark + 1)), QColor(Qt::green));

    // An analog meter's detector always reads logarithmically.
    CVKRIVuMeter analog(CRect(0, 0, 10, 100), nullptr, nullptr, 10, false, true, kVertical);
    analog.initDetector(44100.f, 0.f, 0.f, false, DETECT_MODE_PEAK, false);
    EXPECT_NEAR(analog.detector().detect(0.5f), (20 * std::log10(0.5f) + 60) / 60, 1e-4);
    CVKRIVuMeter led(CRect(0, 0, 10, 100), nullptr, nullptr, 10, false, false, kVertical);
    led.initDetector(44100.f, 0.f, 0.f, false, DETECT_MODE_PEAK, false);
    EXPECT_NEAR(led.detector().detect(0.5f), 0.5f, 1e-6);

    // A new size: both rectangles, one pixel longer.
    led.setViewSize(CRect(5, 5, 15, 55));
    EXPECT_EQ(led.getOnRect(), CRect(5, 5, 15, 56));
    EXPECT_EQ(led.getOffRect(), CRect(5, 5, 15, 56));
}

TEST(VkriControlsTest, AnalogMetersShowTheFrameOfTheirValue)
{
    const struct {
        bool inverted;
        float value;
        double frameHeight;
        double offset;
    } cases[] = {
        {false, 0.5f, 65, 39 * 65}, {false, 0.f, 65, 0},  {false, 1.f, 65, 79 * 65}, {true, 0.f, 65, 51 * 65},
        {true, 1.f, 65, 0},         {false, -0.2f, 65, 0}, {true, -0.2f, 65, 0},      {false, 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << (c.inverted ? " inverted" : ""));
        CVKRIVuMeter meter(CRect(0, 0, 10, 65), nullptr, nullptr, 80, c.inverted, true, kVertical);
        meter.setFrameHeight(c.frameHeight);
        EXPECT_EQ(meter.analogOffset(c.value), c.offset);
    }
    // Drawn: frame 2 of a strip of 5 at value 0.5; the decrease step plays
    // no part.
    CBitmap* strip = stripBitmap(10, 10, 5);
    CVKRIVuMeter meter(CRect(0, 0, 10, 10), strip, nullptr, 5, false, true, kVertical);
    strip->forget();
    meter.setFrameCount(5);
    meter.setFrameHeight(10);
    meter.setValue(0.5f);
    EXPECT_EQ(stripFrameAt(render(&meter, 10, 10), 5, 5), 2);
    meter.setValue(0.f);
    EXPECT_EQ(stripFrameAt(render(&meter, 10, 10), 5, 5), 0);
}

TEST(VkriControlsTest, PadValuesCarryBothCoordinatesAndArriveWithYUpwards)
{
    const float value = CXYPad::calculateValue(0.5f, 0.25f);
    EXPECT_NEAR(value, 0.500025f, 1e-7);
    float x = 0, y = 0;
    CXYPad::calculateXY(value, x, y);
    EXPECT_NEAR(x, 0.5f, 1e-3);
    EXPECT_NEAR(y, 0.25f, 1e-3);

    // A track pad flips and bounds a value from outside.
    CVKRIXYPad pad(CRect(0, 0, 100, 100));
    pad.setValue(CXYPad::calculateValue(0.25f, 0.75f));
    CXYPad::calculateXY(pad.getValue(), x, y);
    EXPECT_NEAR(x, 0.25f, 2e-3);
    EXPECT_NEAR(y, 0.25f, 2e-3);

    // The diamond: corners at the middles of the edges.
    const struct {
        float x, y;
        bool inside;
    } points[] = {{0.5f, 0.5f, true},  {0.5f, 0.25f, true}, {0.2f, 0.5f, true},  {0.1f, 0.1f, false},
                  {0.1f, 0.9f, false}, {0.9f, 0.9f, false}, {0.76f, 0.76f, false}, {0.7f, 0.7f, true}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(pad.insideDiamond(p.x, p.y), p.inside);
    }

    // A joystick refuses a point outside the diamond and takes one inside.
    CVKRIXYPad joystick(CRect(0, 0, 100, 100));
    joystick.setJoystick(true);
    joystick.setValue(CXYPad::calculateValue(0.5f, 0.4f));
    CXYPad::calculateXY(joystick.getValue(), x, y);
    EXPECT_NEAR(x, 0.5f, 2e-3);
    EXPECT_NEAR(y, 0.6f, 2e-3);
    const float before = joystick.getValue();
    joystick.setValue(CXYPad::calculateValue(0.1f, 0.1f));
    EXPECT_EQ(joystick.getValue(), before);
}

TEST(VkriControlsTest, JoystickDragStopsAtTheDiamondsEdge)
{
    RecordingListener listener;
    // 110 square with a 10-pixel handle: 100 pixels of travel from 5.
    CVKRIXYPad pad(CRect(0, 0, 110, 110));
    pad.setJoystick(true);
    pad.setRoundRectRadius(10);
    pad.setListener(&listener);
    CPoint p(60, 60);
    EXPECT_EQ(pad.onMouseDown(p, CButtonState(kRButton)), kMouseEventNotHandled);
    EXPECT_EQ(pad.onMouseDown(p, kLeft), kMouseEventHandled);
    EXPECT_TRUE(pad.isTracking());
    float x = 0, y = 0;
    CXYPad::calculateXY(pad.getValue(), x, y);
    EXPECT_NEAR(x, 0.55f, 2e-3);
    EXPECT_NEAR(y, 0.55f, 2e-3);
    // Drawn between the moves, as a frame does: a move that changes
    // nothing tells nobody.
    render(&pad, 110, 110);
    CPoint outside(100, 100);
    EXPECT_EQ(pad.onMouseMoved(outside, kLeft), kMouseEventHandled);
    CXYPad::calculateXY(pad.getValue(), x, y);
    EXPECT_NEAR(x, 0.55f, 2e-3);
    EXPECT_NEAR(y, 0.55f, 2e-3);
    render(&pad, 110, 110);
    CPoint inside(30, 55);
    pad.onMouseMoved(inside, kLeft);
    CXYPad::calculateXY(pad.getValue(), x, y);
    EXPECT_NEAR(x, 0.25f, 2e-3);
    EXPECT_NEAR(y, 0.5f, 2e-3);
    EXPECT_EQ(pad.onMouseUp(inside, kLeft), kMouseEventHandled);
    EXPECT_FALSE(pad.isTracking());
    EXPECT_EQ(listener.sequence(), (std::vector<std::string>{"begin", "value", "value", "end"}));

    // A track pad follows the pointer anywhere on it.
    RecordingListener trackListener;
    CVKRIXYPad track(CRect(0, 0, 110, 110));
    track.setRoundRectRadius(10);
    track.setListener(&trackListener);
    CPoint corner(15, 95);
    track.onMouseDown(corner, kLeft);
    CXYPad::calculateXY(track.getValue(), x, y);
    EXPECT_NEAR(x, 0.1f, 2e-3);
    EXPECT_NEAR(y, 0.9f, 2e-3);
    track.onMouseUp(corner, kLeft);
    EXPECT_EQ(trackListener.sequence(), (std::vector<std::string>{"begin", "value", "end"}));
}

TEST(VkriControlsTest, JoystickIsDrawnAsADiamondWithAxesAndItsHandle)
{
    CVKRIXYPad pad(CRect(0, 0, 110, 110));
    pad.setJoystick(true);
    pad.setRoundRectRadius(10);
    pad.setBackColor(kGreenCColor);
    pad.setFrameColor(kRedCColor);
    pad.setFontColor(kBlueCColor);
    pad.setValue(CXYPad::calculateValue(0.25f, 0.5f));  // (0.25, 0.5) in the pad
    const QImage picture = render(&pad, 110, 110);
    // A line one pixel wide lies on one of the pixels around its place.
    auto redNear = [&](int x, int y, bool vertical) {
        for (int d = -1; d <= 1; ++d)
            if (QColor(picture.pixel(vertical ? x + d : x, vertical ? y : y + d)) == QColor(Qt::red))
                return true;
        return false;
    };
    EXPECT_EQ(QColor(picture.pixel(8, 8)), QColor(Qt::white));    // outside the diamond
    EXPECT_EQ(QColor(picture.pixel(40, 40)), QColor(Qt::green));  // inside it
    EXPECT_TRUE(redNear(55, 20, true));                           // the vertical axis
    EXPECT_TRUE(redNear(85, 55, false));                          // the horizontal axis
    EXPECT_TRUE(redNear(27, 28, true));                           // the diamond's edge
    EXPECT_EQ(QColor(picture.pixel(30, 54)), QColor(Qt::blue));   // the handle at (30, 55)
    EXPECT_FALSE(pad.isDirty());
}

}  // namespace
