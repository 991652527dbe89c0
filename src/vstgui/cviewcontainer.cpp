#include "vstgui/cviewcontainer.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

CViewContainer::CViewContainer(const CRect& size) : CView(size) {}

CViewContainer::CViewContainer(const CViewContainer& other)
    : CView(other),
      m_backgroundColor(other.m_backgroundColor),
      m_backgroundColorDrawStyle(other.m_backgroundColorDrawStyle),
      m_backgroundOffset(other.m_backgroundOffset)
{
    for (CView* child : other.m_children)
        if (auto* copy = dynamic_cast<CView*>(child->newCopy()))
            addView(copy);
}

CViewContainer::~CViewContainer() { removeAll(true); }

bool CViewContainer::addView(CView* view) { return addView(view, nullptr); }

bool CViewContainer::addView(CView* view, CView* before)
{
    if (!view || view->getParentView() || view == this)
        return false;
    auto at = std::find(m_children.begin(), m_children.end(), before);
    m_children.insert(at, view);
    view->setParentView(this);
    if (isAttached())
        view->attached(this);
    view->invalid();
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget)
{
    auto it = std::find(m_children.begin(), m_children.end(), view);
    if (it == m_children.end())
        return false;
    view->invalid();
    m_children.erase(it);
    if (m_mouseDownView == view)
        m_mouseDownView = nullptr;
    if (view->isAttached())
        view->removed(this);
    view->setParentView(nullptr);
    if (withForget)
        view->forget();
    return true;
}

bool CViewContainer::removeAll(bool withForget)
{
    while (!m_children.empty())
        removeView(m_children.back(), withForget);
    return true;
}

bool CViewContainer::isChild(const CView* view, bool deep) const
{
    for (CView* child : m_children) {
        if (child == view)
            return true;
        if (deep)
            if (auto* c = dynamic_cast<CViewContainer*>(child); c && c->isChild(view, true))
                return true;
    }
    return false;
}

CView* CViewContainer::getView(int32 index) const
{
    if (index < 0 || index >= getNbViews())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

bool CViewContainer::changeViewZOrder(CView* view, int32 newIndex)
{
    auto it = std::find(m_children.begin(), m_children.end(), view);
    if (it == m_children.end() || newIndex < 0 || newIndex >= getNbViews())
        return false;
    m_children.erase(it);
    m_children.insert(m_children.begin() + newIndex, view);
    view->invalid();
    return true;
}

CView* CViewContainer::getViewAt(const CPoint& where, bool deep, bool mustBeMouseEnabled) const
{
    CPoint local(where);
    local.offset(-m_size.left, -m_size.top);
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        CView* v = *it;
        if (!v->isVisible() || !v->getViewSize().pointInside(local))
            continue;
        if (mustBeMouseEnabled && !v->getMouseEnabled())
            continue;
        if (deep)
            if (auto* c = dynamic_cast<CViewContainer*>(v))
                if (CView* inner = c->getViewAt(local, true, mustBeMouseEnabled))
                    return inner;
        return v;
    }
    return nullptr;
}

void CViewContainer::forEachChild(const std::function<void(CView*)>& f, bool deep) const
{
    const std::vector<CView*> children = m_children;
    for (CView* child : children) {
        f(child);
        if (deep)
            if (auto* c = dynamic_cast<CViewContainer*>(child))
                c->forEachChild(f, true);
    }
}

void CViewContainer::setBackgroundColor(const CColor& color)
{
    m_backgroundColor = color;
    setDirty(true);
}

void CViewContainer::setBackgroundColorDrawStyle(CDrawStyle style)
{
    m_backgroundColorDrawStyle = style;
    setDirty(true);
}

void CViewContainer::setBackgroundOffset(const CPoint& offset)
{
    m_backgroundOffset = offset;
    setDirty(true);
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect&)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        bitmap->draw(context, m_size, m_backgroundOffset);
        return;
    }
    if (getTransparency())
        return;
    context->setLineWidth(1);
    context->setLineStyle(kLineSolid);
    context->setDrawMode(kAliasing);
    context->setFillColor(m_backgroundColor);
    context->setFrameColor(m_backgroundColor);
    context->drawRect(m_size, m_backgroundColorDrawStyle);
}

void CViewContainer::draw(CDrawContext* context) { drawRect(context, m_size); }

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect)
{
    CRect oldClip;
    context->getClipRect(oldClip);
    CRect clip(m_size);
    clip.bound(updateRect);
    clip.bound(oldClip);
    if (clip.isEmpty())
        return;
    context->saveGlobalState();
    context->setClipRect(clip);
    drawBackgroundRect(context, clip);

    context->setOffset(context->getOffset() + m_size.getTopLeft());
    CRect local(clip);
    local.offset(-m_size.left, -m_size.top);
    const float alpha = context->getGlobalAlpha();
    const std::vector<CView*> children = m_children;
    for (CView* child : children) {
        if (!child->isVisible() || child->getAlphaValue() <= 0 || !child->checkUpdate(local))
            continue;
        CRect childClip(child->getViewSize());
        childClip.bound(local);
        if (childClip.isEmpty())
            continue;
        context->saveGlobalState();
        context->setClipRect(childClip);
        context->setGlobalAlpha(alpha * child->getAlphaValue());
        child->drawRect(context, childClip);
        context->restoreGlobalState();
    }
    context->restoreGlobalState();
    CView::setDirty(false);
}

void CViewContainer::invalid() { CView::invalidRect(m_size); }

void CViewContainer::invalidRect(const CRect& rect)
{
    if (!isAttached() || !isVisible())
        return;
    CRect inParent(rect);
    inParent.offset(m_size.left, m_size.top);
    inParent.bound(m_size);
    if (!inParent.isEmpty())
        CView::invalidRect(inParent);
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    CPoint local(where);
    local.offset(-m_size.left, -m_size.top);
    const std::vector<CView*> children = m_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CView* v = *it;
        if (!isChild(v) || !v->isVisible() || !v->getMouseEnabled() || !v->hitTest(local, buttons))
            continue;
        if (v->wantsFocus() && getFrame())
            getFrame()->setFocusView(v);
        CPoint p(local);
        const CMouseEventResult r = v->onMouseDown(p, buttons);
        if (r == kMouseEventNotHandled || r == kMouseEventNotImplemented)
            continue;
        if (r == kMouseEventHandled && isChild(v))
            m_mouseDownView = v;
        return r;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    CView* v = m_mouseDownView;
    m_mouseDownView = nullptr;
    if (!v)
        return kMouseEventNotHandled;
    CPoint p(where);
    p.offset(-m_size.left, -m_size.top);
    return v->onMouseUp(p, buttons);
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    CPoint local(where);
    local.offset(-m_size.left, -m_size.top);
    if (CView* v = m_mouseDownView) {
        const CMouseEventResult r = v->onMouseMoved(local, buttons);
        if (r == kMouseMoveEventHandledButDontNeedMoreEvents && m_mouseDownView == v)
            m_mouseDownView = nullptr;
        return r;
    }
    const std::vector<CView*> children = m_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CView* v = *it;
        if (!v->isVisible() || !v->getMouseEnabled() || !v->hitTest(local, buttons))
            continue;
        CPoint p(local);
        return v->onMouseMoved(p, buttons);
    }
    return kMouseEventNotHandled;
}

bool CViewContainer::onWheel(const CPoint& where, float distance, const CButtonState& buttons)
{
    CPoint local(where);
    local.offset(-m_size.left, -m_size.top);
    const std::vector<CView*> children = m_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CView* v = *it;
        if (v->isVisible() && v->getMouseEnabled() && v->hitTest(local, buttons))
            if (v->onWheel(local, distance, buttons))
                return true;
    }
    return false;
}

CPoint& CViewContainer::localToFrame(CPoint& point) const
{
    point.offset(m_size.left, m_size.top);
    if (getParentView())
        return getParentView()->localToFrame(point);
    return point;
}

CPoint& CViewContainer::frameToLocal(CPoint& point) const
{
    if (getParentView())
        getParentView()->frameToLocal(point);
    return point.offset(-m_size.left, -m_size.top);
}

bool CViewContainer::attached(CView* parent)
{
    if (!CView::attached(parent))
        return false;
    for (CView* child : m_children)
        child->attached(this);
    return true;
}

bool CViewContainer::removed(CView* parent)
{
    if (!isAttached())
        return false;
    m_mouseDownView = nullptr;
    for (CView* child : m_children)
        child->removed(this);
    return CView::removed(parent);
}

bool CViewContainer::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CViewContainer") == 0 || CView::isTypeOf(type);
}

}  // namespace VSTGUI
