// What the frame does besides drawing and the mouse: dirty views redrawn
// by the idle step, keys through the keyboard hooks to the focus view,
// cursors, tool tips, timers, animations, view attributes and the
// reference counting of the view tree.
#include "vstgui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <cstdint>

namespace {

using namespace VSTGUI;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

// Counts its drawings and its keys; wants the focus.
class CountingView : public CView {
public:
    explicit CountingView(const CRect& r) : CView(r) { setWantsFocus(true); }
    int draws = 0;
    std::vector<int32> keys;
    void draw(CDrawContext* context) override
    {
        ++draws;
        CView::draw(context);
    }
    int32 onKeyDown(VstKeyCode& code) override
    {
        keys.push_back(code.virt ? code.virt : code.character);
        return 1;
    }
    CMouseEventResult onMouseDown(CPoint&, const CButtonState&) override
    {
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
};

class FrameServicesTest : public velkari::test::FrameTest {
protected:
    void TearDown() override
    {
        CView::setDirtyCallsInvalid(true);
        FrameTest::TearDown();
    }
};

TEST_F(FrameServicesTest, ADirtyViewIsRedrawnByTheIdleStepOnly)
{
    auto* view = new CountingView(CRect(10, 10, 50, 50));
    frame->addView(view);
    pumpUntil([&] { return view->draws > 0; }, 5000);
    pumpEvents();

    CView::setDirtyCallsInvalid(false);
    int before = view->draws;
    view->setDirty(true);
    pumpEvents();
    QTest::qWait(30);
    EXPECT_EQ(view->draws, before);
    EXPECT_TRUE(view->isDirty());
    frame->idle();
    EXPECT_TRUE(pumpUntil([&] { return view->draws > before; }, 5000));
    EXPECT_FALSE(view->isDirty());
    // Nothing dirty: the idle step redraws nothing.
    before = view->draws;
    frame->idle();
    pumpEvents();
    QTest::qWait(30);
    EXPECT_EQ(view->draws, before);

    // With the switch on, marking dirty redraws at once.
    CView::setDirtyCallsInvalid(true);
    view->setDirty(true);
    EXPECT_TRUE(pumpUntil([&] { return view->draws > before; }, 5000));
}

TEST_F(FrameServicesTest, LeavingAndComingBackKeepsTheFocusViewAndRedrawsEverything)
{
    auto* view = new CountingView(CRect(10, 10, 50, 50));
    auto* other = new CountingView(CRect(60, 10, 100, 50));
    frame->addView(view);
    frame->addView(other);
    pumpUntil([&] { return view->draws > 0 && other->draws > 0; }, 5000);
    pumpEvents();
    frame->setFocusView(view);
    frame->onActivate(false);
    EXPECT_FALSE(frame->isActive());
    EXPECT_EQ(frame->getFocusView(), nullptr);
    frame->onActivate(true);
    EXPECT_TRUE(frame->isActive());
    EXPECT_EQ(frame->getFocusView(), view);

    // Active already: nothing changes but every view is drawn again.
    pumpEvents();
    const int before = other->draws;
    frame->onActivate(true);
    EXPECT_EQ(frame->getFocusView(), view);
    EXPECT_TRUE(pumpUntil([&] { return other->draws > before; }, 5000));

    // A remembered focus view that leaves the tree is not given the focus.
    frame->onActivate(false);
    frame->removeView(view, true);
    frame->onActivate(true);
    EXPECT_EQ(frame->getFocusView(), nullptr);
}

class RecordingHook : public IKeyboardHook {
public:
    int32 answer = -1;
    std::vector<int32> downs;
    std::vector<int32> ups;
    int32 onKeyDown(const VstKeyCode& code, CFrame*) override
    {
        downs.push_back(code.virt ? code.virt : code.character);
        return answer;
    }
    int32 onKeyUp(const VstKeyCode& code, CFrame*) override
    {
        ups.push_back(code.virt ? code.virt : code.character);
        return answer;
    }
};

TEST_F(FrameServicesTest, KeysGoThroughTheHooksToTheFocusView)
{
    auto* view = new CountingView(CRect(10, 10, 50, 50));
    frame->addView(view);
    RecordingHook hook;
    frame->registerKeyboardHook(&hook);

    click(20, 20);
    ASSERT_EQ(frame->getFocusView(), view);
    QTest::keyClick(window(), Qt::Key_Left);
    QTest::keyClick(window(), Qt::Key_A);
    EXPECT_EQ(hook.downs, (std::vector<int32>{VKEY_LEFT, 'a'}));
    EXPECT_EQ(hook.ups.size(), 2u);
    EXPECT_EQ(view->keys, (std::vector<int32>{VKEY_LEFT, 'a'}));

    // A hook that answers for a key keeps it from the focus view.
    hook.answer = 1;
    QTest::keyClick(window(), Qt::Key_B);
    EXPECT_EQ(view->keys.size(), 2u);
    frame->unregisterKeyboardHook(&hook);
    QTest::keyClick(window(), Qt::Key_B);
    EXPECT_EQ(view->keys.back(), 'b');
    EXPECT_EQ(hook.downs.size(), 3u);

    // A press on a view that does not want the focus takes it away.
    frame->addView(new CView(CRect(100, 100, 150, 150)));
    click(120, 120);
    EXPECT_EQ(frame->getFocusView(), nullptr);
}

TEST_F(FrameServicesTest, TypingReachesATextEditWhileAHookIsRegistered)
{
    RecordingHook hook;
    frame->registerKeyboardHook(&hook);
    auto* edit = new CTextEdit(CRect(10, 10, 150, 30), nullptr, 0, "");
    frame->addView(edit);
    click(50, 20);
    ASSERT_NE(edit->getPlatformEditor(), nullptr);
    for (char c : std::string("gain"))
        QTest::keyClick(window(), c);
    QTest::keyClick(window(), Qt::Key_Return);
    pumpEvents();
    EXPECT_STREQ(edit->getText(), "gain");
}

TEST_F(FrameServicesTest, TheFrameShowsItsCursorAndTheToolTipOfTheViewUnderTheMouse)
{
    frame->setCursor(kCursorHand);
    EXPECT_EQ(frameWidget()->cursor().shape(), Qt::PointingHandCursor);
    frame->setCursor(kCursorVSize);
    EXPECT_EQ(frameWidget()->cursor().shape(), Qt::SizeVerCursor);
    frame->setCursor(kCursorDefault);
    EXPECT_EQ(frameWidget()->cursor().shape(), Qt::ArrowCursor);

    auto* group = new CViewContainer(CRect(10, 10, 210, 110));
    auto* knob = new CView(CRect(10, 10, 50, 50));
    const char tip[] = "Cutoff";
    knob->setAttribute(kCViewTooltipAttribute, sizeof tip, tip);
    const char groupTip[] = "Filter";
    group->setAttribute(kCViewTooltipAttribute, sizeof groupTip, groupTip);
    group->addView(knob);
    group->addView(new CView(CRect(100, 10, 150, 50)));
    frame->addView(group);

    std::string text;
    EXPECT_TRUE(frame->getTooltipAt(CPoint(30, 30), text));
    EXPECT_EQ(text, "Cutoff");
    EXPECT_TRUE(frame->getTooltipAt(CPoint(130, 30), text));
    EXPECT_EQ(text, "Filter");
    EXPECT_FALSE(frame->getTooltipAt(CPoint(300, 250), text));

    auto ask = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, frameWidget()->mapToGlobal(at));
        QApplication::sendEvent(frameWidget(), &help);
        pumpEvents();
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_TRUE(ask(QPoint(30, 30)).isEmpty());  // tool tips are off
    frame->enableTooltips(true);
    EXPECT_EQ(ask(QPoint(30, 30)), QString("Cutoff"));
    ask(QPoint(300, 250));
    EXPECT_TRUE(pumpUntil([] { return !QToolTip::isVisible(); }, 5000));
}

class CountingTarget : public CBaseObject {
public:
    int fired = 0;
    CMessageResult notify(CBaseObject*, IdStringPtr message) override
    {
        if (std::strcmp(message, CVSTGUITimer::kMsgTimer) != 0)
            return kMessageUnknown;
        ++fired;
        return kMessageNotified;
    }
};

TEST_F(FrameServicesTest, TheFocusOutlineSurroundsTheFocusViewWhereverItSits)
{
    // A view and a container at the top level, a view and a container
    // inside a container at (100, 150): the outline runs 2 pixels outside
    // each one's rectangle on the frame.
    auto* outer = new CViewContainer(CRect(100, 150, 380, 290));
    frame->addView(outer);
    const struct {
        const char* label;
        CView* view;
        CViewContainer* parent;
        CRect onFrame;
    } kCases[] = {
        {"view", new CView(CRect(20, 20, 80, 60)), nullptr, CRect(20, 20, 80, 60)},
        {"container", new CViewContainer(CRect(200, 20, 300, 100)), nullptr, CRect(200, 20, 300, 100)},
        {"nested view", new CView(CRect(10, 10, 60, 40)), outer, CRect(110, 160, 160, 190)},
        {"nested container", new CViewContainer(CRect(100, 20, 200, 100)), outer, CRect(200, 170, 300, 250)},
    };
    frame->setFocusDrawingEnabled(true);
    frame->setFocusColor(CColor(0, 0, 255, 255));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        (c.parent ? c.parent : static_cast<CViewContainer*>(frame))->addView(c.view);
        c.view->setWantsFocus(true);
        frame->setFocusView(c.view);
        frame->invalid();
        const QImage image = picture();
        const int midX = static_cast<int>((c.onFrame.left + c.onFrame.right) / 2);
        const int midY = static_cast<int>((c.onFrame.top + c.onFrame.bottom) / 2);
        const QPoint outline[] = {{midX, static_cast<int>(c.onFrame.top) - 2},
                                  {static_cast<int>(c.onFrame.left) - 2, midY},
                                  {midX, static_cast<int>(c.onFrame.bottom) + 1},
                                  {static_cast<int>(c.onFrame.right) + 1, midY}};
        for (const QPoint& p : outline) {
            const QColor colour(image.pixel(p));
            EXPECT_GT(colour.blue(), 200) << p.x() << "," << p.y();
            EXPECT_LT(colour.red(), 60) << p.x() << "," << p.y();
        }
    }
}

TEST_F(FrameServicesTest, TimersNotifyTheirTargetUntilStopped)
{
    CountingTarget target;
    auto* timer = new CVSTGUITimer(&target, 100, false);
    EXPECT_FALSE(timer->isRunning());
    timer->setFireTime(5);
    EXPECT_EQ(timer->getFireTime(), 5u);
    timer->start();
    EXPECT_TRUE(pumpUntil([&] { return target.fired >= 3; }, 5000));
    timer->stop();
    const int stopped = target.fired;
    QTest::qWait(40);
    EXPECT_EQ(target.fired, stopped);

    // A timer released by its own callback ends cleanly.
    int ticks = 0;
    auto* once = new CVSTGUITimer(
        [&](CVSTGUITimer* t) {
            ++ticks;
            t->stop();
            t->forget();
        },
        5, true);
    EXPECT_TRUE(pumpUntil([&] { return ticks == 1; }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(ticks, 1);
    (void)once;
    timer->forget();
}

class RecordingTarget : public Animation::IAnimationTarget {
public:
    struct Log {
        bool started = false;
        std::vector<float> ticks;
        int finished = 0;
        bool canceled = false;
        bool deleted = false;
    };
    explicit RecordingTarget(Log& log) : m_log(log) {}
    ~RecordingTarget() override { m_log.deleted = true; }
    void animationStart(CView*, IdStringPtr) override { m_log.started = true; }
    void animationTick(CView*, IdStringPtr, float pos) override { m_log.ticks.push_back(pos); }
    void animationFinished(CView*, IdStringPtr, bool wasCanceled) override
    {
        ++m_log.finished;
        m_log.canceled = wasCanceled;
    }

private:
    Log& m_log;
};

class Finished : public CBaseObject {
public:
    int told = 0;
    CMessageResult notify(CBaseObject*, IdStringPtr message) override
    {
        told += std::strcmp(message, Animation::Animator::kMsgAnimationFinished) == 0;
        return kMessageNotified;
    }
};

TEST_F(FrameServicesTest, AnimationsRunFromStartToFinishOrAreCancelled)
{
    auto* view = new CView(CRect(0, 0, 10, 10));
    frame->addView(view);
    Animation::Animator* animator = frame->getAnimator();

    RecordingTarget::Log run;
    Finished finished;
    animator->addAnimation(view, "fade", new RecordingTarget(run), new Animation::LinearTimingFunction(60),
                           &finished);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(animator->isAnimating(view, "fade"));
    EXPECT_TRUE(pumpUntil([&] { return run.finished == 1; }, 5000));
    EXPECT_FALSE(run.canceled);
    EXPECT_TRUE(run.deleted);
    EXPECT_EQ(finished.told, 1);
    ASSERT_GE(run.ticks.size(), 2u);
    EXPECT_TRUE(std::is_sorted(run.ticks.begin(), run.ticks.end()));
    EXPECT_FLOAT_EQ(run.ticks.back(), 1.f);
    EXPECT_FALSE(animator->hasAnimations());

    // A second animation under the same name cancels the first; removing
    // one cancels it.
    RecordingTarget::Log first, second;
    animator->addAnimation(view, "move", new RecordingTarget(first), new Animation::LinearTimingFunction(10000));
    animator->addAnimation(view, "move", new RecordingTarget(second), new Animation::LinearTimingFunction(10000));
    EXPECT_EQ(first.finished, 1);
    EXPECT_TRUE(first.canceled);
    EXPECT_TRUE(first.deleted);
    animator->removeAnimation(view, "move");
    EXPECT_TRUE(second.canceled);
    EXPECT_FALSE(animator->hasAnimations());

    // A view that leaves the frame takes its animations with it.
    RecordingTarget::Log third;
    animator->addAnimation(view, "move", new RecordingTarget(third), new Animation::LinearTimingFunction(10000));
    frame->removeView(view);
    EXPECT_TRUE(third.canceled);
}

TEST_F(FrameServicesTest, APointerSizedAttributeRoundTripsWhole)
{
    CView view(CRect(0, 0, 10, 10));
    const std::uintptr_t handle = static_cast<std::uintptr_t>(0xDEADBEEF12345678ull);
    ASSERT_TRUE(view.setAttribute(fourCharCode("VXML"), sizeof handle, &handle));
    uint32 size = 0;
    ASSERT_TRUE(view.getAttributeSize(fourCharCode("VXML"), size));
    EXPECT_EQ(size, sizeof handle);
    std::uintptr_t back = 0;
    ASSERT_TRUE(view.getAttribute(fourCharCode("VXML"), sizeof back, &back, size));
    EXPECT_EQ(back, handle);
    // Too small a buffer gets nothing; a removed attribute is gone.
    std::uint32_t small = 0;
    EXPECT_FALSE(view.getAttribute(fourCharCode("VXML"), sizeof small, &small, size));
    EXPECT_TRUE(view.removeAttribute(fourCharCode("VXML")));
    EXPECT_FALSE(view.getAttributeSize(fourCharCode("VXML"), size));
    EXPECT_EQ(fourCharCode("VXML"), 0x56584D4Cu);
}

class DeathWatch : public IViewListener {
public:
    std::vector<CView*> gone;
    void viewWillDelete(CView* view) override { gone.push_back(view); }
};

TEST_F(FrameServicesTest, ContainersOwnTheirChildrenThroughReferenceCounting)
{
    DeathWatch watch;
    auto* box = new CViewContainer(CRect(0, 0, 100, 100));
    auto* kept = new CView(CRect(0, 0, 10, 10));
    auto* dropped = new CView(CRect(10, 0, 20, 10));
    kept->registerViewListener(&watch);
    dropped->registerViewListener(&watch);
    box->addView(kept);
    box->addView(dropped);
    frame->addView(box);
    EXPECT_TRUE(kept->isAttached());
    EXPECT_EQ(kept->getFrame(), frame);
    EXPECT_EQ(kept->getNbReference(), 1);

    // Removing without giving the reference back keeps the view.
    kept->remember();
    EXPECT_TRUE(box->removeView(kept, true));
    EXPECT_TRUE(watch.gone.empty());
    EXPECT_FALSE(kept->isAttached());
    EXPECT_EQ(kept->getFrame(), nullptr);
    kept->forget();
    ASSERT_EQ(watch.gone.size(), 1u);
    EXPECT_EQ(watch.gone[0], kept);

    // The frame's end ends the tree.
    frame->forget();
    frame = nullptr;
    ASSERT_EQ(watch.gone.size(), 2u);
    EXPECT_EQ(watch.gone[1], dropped);
}

}  // namespace

namespace {

using namespace VSTGUI;

class FrameWindowTest : public velkari::test::UiTest {};

TEST_F(FrameWindowTest, AFrameOpensOnlyInALayerWindowAndClosesWhenThatWindowGoes)
{
    // No window, or a handle of none: the frame stays closed.
    auto* closed = new CFrame(VSTGUI::CRect(0, 0, 100, 100), nullptr, nullptr);
    EXPECT_FALSE(closed->isOpen());
    EXPECT_FALSE(closed->open(reinterpret_cast<void*>(0x1)));
    closed->forget();

    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 200, 150), nullptr, 0));
    // The rectangle places the frame's window in its parent.
    auto* frame = new CFrame(VSTGUI::CRect(20, 10, 120, 60), host.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(frame->isOpen());
    EXPECT_EQ(frame->getPlatformWidget()->parentWidget(), host.widget());
    EXPECT_EQ(frame->getPlatformWidget()->geometry(), QRect(20, 10, 100, 50));
    EXPECT_EQ(frame->getViewSize(), VSTGUI::CRect(0, 0, 100, 50));
    auto* view = new CView(VSTGUI::CRect(0, 0, 10, 10));
    frame->addView(view);
    EXPECT_TRUE(view->isAttached());

    host.DestroyWindow();
    velkari::test::pumpEvents();
    EXPECT_FALSE(frame->isOpen());
    EXPECT_FALSE(view->isAttached());
    view->invalid();  // nowhere to draw: nothing happens
    frame->forget();
}

}  // namespace
