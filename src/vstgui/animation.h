// Animations of views: a target is told when its animation starts, at every
// step with the position (0 to 1) that the timing function gives for the
// time passed, and when it ends or is cancelled. The frame's animator runs
// them (CFrame::getAnimator) on a 16 ms step and owns every target and
// timing function handed to it: it releases them when the animation is
// over (forget() for library objects, delete for others).
#pragma once

#include "vstgui/base_object.h"

#include <memory>
#include <string>
#include <vector>

namespace VSTGUI {

class CView;
class CVSTGUITimer;

namespace Animation {

class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;
    virtual void animationStart(CView* view, IdStringPtr name) = 0;
    virtual void animationTick(CView* view, IdStringPtr name, float pos) = 0;
    virtual void animationFinished(CView* view, IdStringPtr name, bool wasCanceled) = 0;
};

class ITimingFunction {
public:
    virtual ~ITimingFunction() = default;
    // The position (0 to 1) after milliseconds have passed.
    virtual float getPosition(uint32 milliseconds) = 0;
    virtual bool isDone(uint32 milliseconds) = 0;
};

// From 0 to 1 in a straight line over the given time.
class LinearTimingFunction : public ITimingFunction {
public:
    explicit LinearTimingFunction(uint32 length) : m_length(length) {}
    float getPosition(uint32 milliseconds) override;
    bool isDone(uint32 milliseconds) override { return milliseconds >= m_length; }

private:
    uint32 m_length;
};

class Animator : public CBaseObject {
public:
    // Sent to an animation's notification object when it ends.
    static IdStringPtr kMsgAnimationFinished;

    Animator();
    ~Animator() override;

    // Starts an animation of the view under that name; one already running
    // under the same view and name is cancelled first. The notification
    // object (not owned) is told when the animation ends.
    void addAnimation(CView* view, IdStringPtr name, IAnimationTarget* target, ITimingFunction* timing,
                      CBaseObject* notificationObject = nullptr);
    // Cancels the animation (the target hears wasCanceled).
    void removeAnimation(CView* view, IdStringPtr name);
    void removeAnimations(CView* view);
    bool hasAnimations() const { return !m_animations.empty(); }
    bool isAnimating(CView* view, IdStringPtr name) const;

    // One step of every animation (the animator's timer calls it).
    void step();

private:
    struct Running;
    void finish(std::unique_ptr<Running> animation, bool canceled);

    std::vector<std::unique_ptr<Running>> m_animations;
    CVSTGUITimer* m_timer = nullptr;
};

}  // namespace Animation
}  // namespace VSTGUI
