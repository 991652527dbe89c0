// Real mouse input through the window system: presses, drags and releases
// reach the right view through the hit tests and the coordinate
// conversions of nested containers, and the controls behave as a user
// expects (knob modes, slider modes, a kick button that springs back,
// switches that step by frame, an on/off button, a menu, a text field and
// a pad).
#include "vstgui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

using namespace VSTGUI;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::RecordingListener;
using velkari::test::stripBitmap;

// Records the points and buttons of the mouse calls it gets.
class Probe : public CView {
public:
    explicit Probe(const CRect& r) : CView(r) {}
    struct Event {
        std::string what;
        CPoint where;
        int32 buttons;
    };
    std::vector<Event> events;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        events.push_back({"down", where, buttons});
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override
    {
        events.push_back({"moved", where, buttons});
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override
    {
        events.push_back({"up", where, buttons});
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override
    {
        events.push_back({"entered", where, buttons});
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override
    {
        events.push_back({"exited", where, buttons});
        return kMouseEventHandled;
    }
    int count(const std::string& what) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.what == what;
        return n;
    }
};

// The knob mode a frame asks its editor for.
class KnobModeEditor : public VSTGUIEditorInterface {
public:
    int32 mode = kLinearMode;
    int32 getKnobMode() const override { return mode; }
};

class MouseTest : public velkari::test::FrameTest {
protected:
    RecordingListener listener;
};

TEST_F(MouseTest, PressesReachTheTopmostViewUnderThePointInItsContainersCoordinates)
{
    // frame > outer (50, 40) > inner (20, 10) > probe (5, 5, 45, 25)
    auto* outer = new CViewContainer(CRect(50, 40, 250, 240));
    auto* inner = new CViewContainer(CRect(20, 10, 120, 110));
    auto* probe = new Probe(CRect(5, 5, 45, 25));
    auto* covered = new Probe(CRect(0, 0, 100, 100));
    auto* hidden = new Probe(CRect(0, 0, 100, 100));
    auto* disabled = new Probe(CRect(0, 0, 100, 100));
    frame->addView(outer);
    outer->addView(inner);
    inner->addView(covered);
    inner->addView(probe);
    inner->addView(hidden);
    inner->addView(disabled);
    hidden->setVisible(false);
    disabled->setMouseEnabled(false);

    // The point (80, 60) of the frame is (10, 10) in the inner container.
    click(80, 60);
    std::vector<Probe::Event> pressed;
    for (const Probe::Event& e : probe->events)
        if (e.what == "down" || e.what == "up")
            pressed.push_back(e);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].what, "down");
    EXPECT_EQ(pressed[0].where, CPoint(10, 10));
    EXPECT_TRUE(pressed[0].buttons & kLButton);
    EXPECT_EQ(pressed[1].what, "up");
    EXPECT_EQ(pressed[1].where, CPoint(10, 10));
    EXPECT_EQ(covered->count("down"), 0);
    EXPECT_TRUE(hidden->events.empty());
    EXPECT_EQ(disabled->count("down"), 0);

    // Beside the probe the view below it gets the press; with its mouseable
    // area made smaller, a press outside that area passes it by.
    click(150, 120);
    EXPECT_EQ(covered->count("down"), 1);
    for (const Probe::Event& e : covered->events) {
        if (e.what == "down") {
            EXPECT_EQ(e.where, CPoint(80, 70));
        }
    }
    covered->setMouseableArea(CRect(0, 0, 50, 50));
    click(150, 120);
    EXPECT_EQ(covered->count("down"), 1);

    // The conversions agree with where the press landed.
    CPoint p(10, 10);
    probe->localToFrame(p);
    EXPECT_EQ(p, CPoint(80, 60));
    probe->frameToLocal(p);
    EXPECT_EQ(p, CPoint(10, 10));
    EXPECT_EQ(frame->getViewAt(CPoint(80, 60), true, true), probe);
    EXPECT_EQ(frame->getViewAt(CPoint(80, 60), true, false), disabled);
    EXPECT_EQ(frame->getViewAt(CPoint(80, 60), false), outer);
}

TEST_F(MouseTest, ADragGoesToThePressedViewAndMovesWithoutButtonsToTheViewUnderTheMouse)
{
    auto* left = new Probe(CRect(10, 10, 60, 60));
    auto* right = new Probe(CRect(100, 10, 150, 60));
    frame->addView(left);
    frame->addView(right);

    press(20, 20);
    move(120, 30);
    release(120, 30);
    EXPECT_EQ(left->count("down"), 1);
    EXPECT_EQ(left->count("up"), 1);
    ASSERT_GE(left->count("moved"), 1);
    EXPECT_EQ(left->events.back().where, CPoint(120, 30));
    EXPECT_EQ(right->count("down") + right->count("up"), 0);

    // Hovering: the view under the mouse hears it enter, move and leave.
    move(200, 200);
    const int before = right->count("entered");
    move(125, 35);
    EXPECT_EQ(right->count("entered"), before + 1);
    EXPECT_GE(right->count("moved"), 1);
    move(200, 200);
    EXPECT_EQ(right->count("exited"), right->count("entered"));
}

TEST_F(MouseTest, KnobFollowsTheMouseInTheFramesKnobMode)
{
    KnobModeEditor editor;
    frame->forget();
    frame = new CFrame(CRect(0, 0, kWidth, kHeight), m_host.GetSafeHwnd(), &editor);
    auto* knob = new CKnob(CRect(100, 100, 200, 200), &listener, 7, nullptr, nullptr);
    frame->addView(knob);

    // Linear: 200 pixels up for the whole range; down lowers it again.
    knob->setValue(0.2f);
    drag(CPoint(150, 150), CPoint(150, 110));
    EXPECT_NEAR(knob->getValue(), 0.4f, 1e-4);
    drag(CPoint(150, 150), CPoint(150, 250));
    EXPECT_NEAR(knob->getValue(), 0.f, 1e-4);
    ASSERT_FALSE(listener.calls.empty());
    EXPECT_EQ(listener.calls.front().what, "begin");
    EXPECT_EQ(listener.calls.back().what, "end");
    EXPECT_EQ(listener.calls.back().control, knob);

    // Circular: the value is the angle of the pointer: straight up is the
    // middle, three o'clock five sixths of the way.
    editor.mode = kCircularMode;
    click(150, 110);
    EXPECT_NEAR(knob->getValue(), 0.5f, 0.01);
    click(190, 150);
    EXPECT_NEAR(knob->getValue(), 5.f / 6.f, 0.01);

    // Relative circular: no jump at the press; a quarter turn clockwise adds
    // a third of the range.
    editor.mode = kRelativCircularMode;
    knob->setValue(0.25f);
    press(150, 110);
    EXPECT_NEAR(knob->getValue(), 0.25f, 1e-4);
    move(178, 122);
    move(190, 150);
    release(190, 150);
    EXPECT_NEAR(knob->getValue(), 0.25f + 1.f / 3.f, 0.01);

    // A control-key press sets the default value.
    knob->setDefaultValue(0.75f);
    click(150, 150, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.75f);
    frame->forget();
    frame = nullptr;
}

TEST_F(MouseTest, SliderModesDecideWhatAPressAndADragDo)
{
    auto* handle = new CBitmap(QImage(20, 10, QImage::Format_ARGB32));
    // Travel 90 pixels from y 10 (value 1) to y 100 (value 0).
    auto* slider = new CVerticalSlider(CRect(10, 10, 30, 110), &listener, 3, 10, 100, handle, nullptr);
    handle->forget();
    frame->addView(slider);
    slider->setViewSize(slider->getViewSize());

    struct Case {
        int32 mode;
        float start;
        CPoint from, to;
        float expected;
    };
    const Case cases[] = {
        // Free click: the handle's middle jumps to the press and follows.
        {CSlider::kFreeClickMode, 0.f, CPoint(20, 60), CPoint(20, 60), 0.5f},
        {CSlider::kFreeClickMode, 0.f, CPoint(20, 60), CPoint(20, 15), 1.f},
        // Touch: a press beside the handle does nothing ...
        {CSlider::kTouchMode, 0.f, CPoint(20, 30), CPoint(20, 20), 0.f},
        // ... a press on it drags it by the pointer's movement.
        {CSlider::kTouchMode, 0.f, CPoint(20, 103), CPoint(20, 58), 0.5f},
        // Relative touch: a press anywhere, the handle moves by the movement.
        {CSlider::kRelativeTouchMode, 0.f, CPoint(20, 30), CPoint(20, 12), 0.2f},
    };
    for (const Case& c : cases) {
        slider->setMode(c.mode);
        slider->setValue(c.start);
        drag(c.from, c.to);
        EXPECT_NEAR(slider->getValue(), c.expected, 0.012) << c.mode << " " << c.to.y;
    }
    // Shift held moves the handle the zoom factor (10) times slower: 45
    // pixels up move it 4.5 of its 90.
    slider->setMode(CSlider::kRelativeTouchMode);
    slider->setValue(0.f);
    press(20, 60, Qt::ShiftModifier);
    QMouseEvent shifted(QEvent::MouseMove, QPointF(20, 15), frameWidget()->mapToGlobal(QPointF(20, 15)),
                        Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(frameWidget(), &shifted);
    EXPECT_NEAR(slider->getValue(), 0.05f, 0.001);
    release(20, 15, Qt::ShiftModifier);
}

TEST_F(MouseTest, KickButtonSpringsBackAndTellsItsListenerOnlyForAReleaseOverIt)
{
    auto* kick = new CKickButton(CRect(10, 10, 50, 30), &listener, 1, stripBitmap(40, 20, 2));
    kick->getBackground()->forget();
    frame->addView(kick);

    press(20, 20);
    EXPECT_FLOAT_EQ(kick->getValue(), 1.f);
    EXPECT_TRUE(listener.values().empty());
    move(100, 100);
    EXPECT_FLOAT_EQ(kick->getValue(), 0.f);
    move(25, 20);
    EXPECT_FLOAT_EQ(kick->getValue(), 1.f);
    release(25, 20);
    EXPECT_FLOAT_EQ(kick->getValue(), 0.f);
    EXPECT_EQ(listener.values(), (std::vector<float>{1.f, 0.f}));
    EXPECT_EQ(listener.sequence(), (std::vector<std::string>{"begin", "value", "value", "end"}));

    listener.calls.clear();
    press(20, 20);
    move(100, 100);
    release(100, 100);
    EXPECT_TRUE(listener.values().empty());
    EXPECT_FLOAT_EQ(kick->getValue(), 0.f);
}

TEST_F(MouseTest, OnOffButtonTogglesAndSwitchesStepByFrame)
{
    auto* button = new COnOffButton(CRect(10, 10, 50, 30), &listener, 1, stripBitmap(40, 20, 2));
    button->getBackground()->forget();
    auto* vswitch = new CVerticalSwitch(CRect(100, 10, 140, 90), &listener, 2, 4, 20, 1, stripBitmap(40, 20, 4));
    vswitch->getBackground()->forget();
    auto* hswitch = new CHorizontalSwitch(CRect(200, 10, 320, 30), &listener, 3, 6, 20, 1, stripBitmap(120, 20, 6));
    hswitch->getBackground()->forget();
    hswitch->setMax(5);
    frame->addView(button);
    frame->addView(vswitch);
    frame->addView(hswitch);

    click(20, 20);
    EXPECT_FLOAT_EQ(button->getValue(), 1.f);
    click(20, 20);
    EXPECT_FLOAT_EQ(button->getValue(), 0.f);
    EXPECT_EQ(listener.values(), (std::vector<float>{1.f, 0.f}));

    // Four positions of 20 pixels each: the third is 2 / 3 of the range.
    click(120, 55);
    EXPECT_NEAR(vswitch->getValue(), 2.f / 3.f, 1e-5);
    EXPECT_EQ(vswitch->positionForValue(), 2);
    drag(CPoint(120, 15), CPoint(120, 85));
    EXPECT_FLOAT_EQ(vswitch->getValue(), 1.f);
    // Six positions of 20 pixels across, over a range of 0 to 5.
    click(265, 20);
    EXPECT_FLOAT_EQ(hswitch->getValue(), 3.f);
}

TEST_F(MouseTest, OptionMenuPopsUpItsEntriesAndTakesTheOneChosen)
{
    auto* menu = new COptionMenu(CRect(10, 10, 110, 30), &listener, 4, nullptr, nullptr, kCheckStyle);
    menu->addEntry("Sine");
    menu->addEntry("-");
    menu->addEntry("Saw");
    menu->addEntry("Square");
    menu->setCurrent(0);
    frame->addView(menu);
    EXPECT_EQ(menu->getNbEntries(), 4);
    EXPECT_EQ(menu->valueText(), "Sine");

    click(50, 20);
    QMenu* popup = menu->getPlatformMenu();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    const QList<QAction*> actions = popup->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[0]->isChecked());
    actions[3]->trigger();
    popup->hide();
    velkari::test::pumpEvents();
    EXPECT_EQ(menu->getCurrentIndex(), 3);
    EXPECT_EQ(menu->getCurrentIndex(false), 2);
    EXPECT_EQ(menu->valueText(), "Square");
    EXPECT_EQ(listener.values(), (std::vector<float>{3.f}));
    EXPECT_EQ(menu->getPlatformMenu(), nullptr);
    EXPECT_TRUE(menu->setCurrent(1, false));
    EXPECT_EQ(menu->valueText(), "Saw");
}

TEST_F(MouseTest, TextEditTakesTypedTextOnReturnAndKeepsItsOwnOnEscape)
{
    auto* edit = new CTextEdit(CRect(10, 10, 150, 30), &listener, 5, "old");
    frame->addView(edit);

    click(50, 20);
    QLineEdit* field = edit->getPlatformEditor();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(frame->getFocusView(), edit);
    EXPECT_EQ(field->text(), QString("old"));
    QTest::keyClicks(field, "new text");
    QTest::keyClick(field, Qt::Key_Return);
    velkari::test::pumpEvents();
    EXPECT_STREQ(edit->getText(), "new text");
    EXPECT_EQ(edit->getPlatformEditor(), nullptr);
    EXPECT_EQ(listener.sequence(), (std::vector<std::string>{"begin", "value", "end"}));

    click(50, 20);
    field = edit->getPlatformEditor();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "thrown away");
    QTest::keyClick(field, Qt::Key_Escape);
    velkari::test::pumpEvents();
    EXPECT_STREQ(edit->getText(), "new text");
    EXPECT_EQ(listener.values().size(), 1u);

    // A press elsewhere takes the typed text too.
    edit->setImmediateTextChange(true);
    click(50, 20);
    QTest::keyClicks(edit->getPlatformEditor(), "ab");
    EXPECT_STREQ(edit->getText(), "ab");
    click(300, 200);
    EXPECT_EQ(edit->getPlatformEditor(), nullptr);
    EXPECT_STREQ(edit->getText(), "ab");
}

TEST_F(MouseTest, XYPadFollowsTheDragInsideItself)
{
    // The handle's middle travels 100 pixels each way, from (15, 15).
    auto* pad = new CXYPad(CRect(10, 10, 120, 120));
    pad->setListener(&listener);
    pad->setRoundRectRadius(10);
    frame->addView(pad);

    drag(CPoint(60, 60), CPoint(40, 90));
    float x = 0, y = 0;
    CXYPad::calculateXY(pad->getValue(), x, y);
    EXPECT_NEAR(x, 0.25f, 0.012);
    EXPECT_NEAR(y, 0.75f, 0.012);
    // Beyond the pad the point stays on its edge.
    drag(CPoint(60, 60), CPoint(200, 0));
    CXYPad::calculateXY(pad->getValue(), x, y);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_NEAR(y, 0.f, 1e-3);
    // A right-button press is not the pad's.
    listener.calls.clear();
    press(60, 60, Qt::NoModifier, Qt::RightButton);
    release(60, 60, Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(MouseTest, TheWheelStepsTheControlUnderTheMouse)
{
    auto* slider = new CHorizontalSlider(CRect(10, 10, 110, 30), &listener, 3, 10, 100, nullptr, nullptr);
    slider->setWheelInc(0.1f);
    slider->setValue(0.5f);
    frame->addView(slider);

    QWheelEvent up(QPointF(50, 20), frameWidget()->mapToGlobal(QPointF(50, 20)), QPoint(), QPoint(0, 240),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(frameWidget(), &up);
    EXPECT_NEAR(slider->getValue(), 0.7f, 1e-5);
    EXPECT_EQ(listener.values().size(), 1u);
}

}  // namespace
