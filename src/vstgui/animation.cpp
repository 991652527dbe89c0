#include <QElapsedTimer>

#include "vstgui/animation.h"

#include "vstgui/cview.h"
#include "vstgui/cvstguitimer.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI::Animation {

float LinearTimingFunction::getPosition(uint32 milliseconds)
{
    if (m_length == 0 || milliseconds >= m_length)
        return 1.f;
    return static_cast<float>(milliseconds) / static_cast<float>(m_length);
}

IdStringPtr Animator::kMsgAnimationFinished = "kMsgAnimationFinished";

namespace {

template <class T>
void release(T* object)
{
    if (!object)
        return;
    if (auto* counted = dynamic_cast<CBaseObject*>(object))
        counted->forget();
    else
        delete object;
}

}  // namespace

struct Animator::Running {
    CView* view;
    std::string name;
    IAnimationTarget* target;
    ITimingFunction* timing;
    CBaseObject* notification;
    QElapsedTimer clock;
};

Animator::Animator() : m_timer(new CVSTGUITimer([this](CVSTGUITimer*) { step(); }, 16, false)) {}

Animator::~Animator()
{
    m_timer->stop();
    m_timer->forget();
    while (!m_animations.empty()) {
        std::unique_ptr<Running> a = std::move(m_animations.back());
        m_animations.pop_back();
        finish(std::move(a), true);
    }
}

void Animator::addAnimation(CView* view, IdStringPtr name, IAnimationTarget* target, ITimingFunction* timing,
                            CBaseObject* notificationObject)
{
    if (!target || !timing) {
        release(target);
        release(timing);
        return;
    }
    removeAnimation(view, name);
    auto a = std::make_unique<Running>();
    a->view = view;
    a->name = name ? name : "";
    a->target = target;
    a->timing = timing;
    a->notification = notificationObject;
    a->clock.start();
    Running* raw = a.get();
    m_animations.push_back(std::move(a));
    if (view)
        view->remember();
    raw->target->animationStart(view, raw->name.c_str());
    if (!m_timer->isRunning())
        m_timer->start();
}

bool Animator::isAnimating(CView* view, IdStringPtr name) const
{
    return std::any_of(m_animations.begin(), m_animations.end(),
                       [&](const auto& a) { return a->view == view && a->name == (name ? name : ""); });
}

void Animator::removeAnimation(CView* view, IdStringPtr name)
{
    const std::string n = name ? name : "";
    for (auto it = m_animations.begin(); it != m_animations.end(); ++it)
        if ((*it)->view == view && (*it)->name == n) {
            std::unique_ptr<Running> a = std::move(*it);
            m_animations.erase(it);
            finish(std::move(a), true);
            return;
        }
}

void Animator::removeAnimations(CView* view)
{
    for (size_t i = 0; i < m_animations.size();) {
        if (m_animations[i]->view == view) {
            std::unique_ptr<Running> a = std::move(m_animations[i]);
            m_animations.erase(m_animations.begin() + static_cast<std::ptrdiff_t>(i));
            finish(std::move(a), true);
        } else {
            ++i;
        }
    }
}

void Animator::step()
{
    remember();
    // Animations that the targets start or stop while they are told are
    // looked up again on every turn.
    std::vector<Running*> now;
    for (auto& a : m_animations)
        now.push_back(a.get());
    for (Running* r : now) {
        auto it = std::find_if(m_animations.begin(), m_animations.end(), [&](const auto& a) { return a.get() == r; });
        if (it == m_animations.end())
            continue;
        const auto ms = static_cast<uint32>(r->clock.elapsed());
        r->target->animationTick(r->view, r->name.c_str(), r->timing->getPosition(ms));
        if (!r->timing->isDone(ms))
            continue;
        it = std::find_if(m_animations.begin(), m_animations.end(), [&](const auto& a) { return a.get() == r; });
        if (it == m_animations.end())
            continue;
        std::unique_ptr<Running> done = std::move(*it);
        m_animations.erase(it);
        finish(std::move(done), false);
    }
    if (m_animations.empty())
        m_timer->stop();
    forget();
}

void Animator::finish(std::unique_ptr<Running> a, bool canceled)
{
    a->target->animationFinished(a->view, a->name.c_str(), canceled);
    if (a->notification)
        a->notification->notify(this, kMsgAnimationFinished);
    release(a->target);
    release(a->timing);
    if (a->view)
        a->view->forget();
}

}  // namespace VSTGUI::Animation
