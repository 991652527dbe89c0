#include "descgui/runtime/vkri_switch_view.h"

#include "vstgui/cframe.h"

#include <cstring>

using namespace VSTGUI;

namespace {
constexpr IdStringPtr kSwitchAnimationName = "CVKRISwitchView::setCurrentViewIndex";
}

CVKRISwitchView::CVKRISwitchView(const CRect& size) : CViewContainer(size) {}

// A running switch animation holds a reference to the switch view, so none
// is left when it goes.
CVKRISwitchView::~CVKRISwitchView() { removeAll(true); }

void CVKRISwitchView::addPage(CView* view)
{
    if (!view)
        return;
    const CRect page(0, 0, view->getWidth(), view->getHeight());
    view->setViewSize(page, false);
    view->setMouseableArea(page);
    addView(view);
    view->setVisible(false);
}

void CVKRISwitchView::setCurrentViewIndex(int index)
{
    if (index < 0 || index >= getNbViews())
        return;
    CView* newView = getView(index);
    CView* oldView = m_currentIndex >= 0 ? getView(m_currentIndex) : nullptr;
    if (newView == oldView)
        return;
    CFrame* frame = isAttached() ? getFrame() : nullptr;
    if (m_animationTime != 0) {
        if (frame)
            frame->getAnimator()->removeAnimation(this, kSwitchAnimationName);
        if (frame && oldView) {
            frame->getAnimator()->addAnimation(this, kSwitchAnimationName,
                                               new ViewVisibilityAnimation(oldView, newView, 0),
                                               new Animation::LinearTimingFunction(static_cast<uint32>(m_animationTime)));
        } else {
            if (oldView)
                oldView->setVisible(false);
            newView->setVisible(true);
        }
    } else {
        if (oldView)
            oldView->setVisible(false);
        newView->setVisible(true);
    }
    m_currentIndex = index;
    invalid();
}

bool CVKRISwitchView::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRISwitchView") == 0 || CViewContainer::isTypeOf(type);
}

// ---------------------------------------------------------------------------

ViewVisibilityAnimation::ViewVisibilityAnimation(CView* viewToHide, CView* viewToShow, int style)
    : m_hide(viewToHide), m_show(viewToShow), m_style(style)
{
    m_showAlpha = 1.f;
    if (m_show)
        m_show->setAlphaValue(0.f);
}

void ViewVisibilityAnimation::animationStart(CView*, IdStringPtr)
{
    if (m_show)
        m_show->setVisible(true);
    if (m_hide)
        m_hideStartAlpha = m_hide->getAlphaValue();
}

void ViewVisibilityAnimation::animationTick(CView*, IdStringPtr, float pos)
{
    if (m_hide)
        m_hide->setAlphaValue(m_hideStartAlpha * (1.f - pos));
    if (m_show)
        m_show->setAlphaValue(m_showAlpha * pos);
}

void ViewVisibilityAnimation::animationFinished(CView* view, IdStringPtr name, bool wasCanceled)
{
    if (wasCanceled)
        animationTick(view, name, 1.f);
    if (m_show)
        m_show->invalid();
    if (m_hide)
        m_hide->setVisible(false);
}
