#include <QCursor>
#include <QWidget>

#include "vstgui/cframe.h"

#include "platform/ui/wnd.h"
#include "vstgui/animation.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/editor_interface.h"
#include "vstgui/frame_widget.h"
#include "vstgui/ikeyboardhook.h"
#include "vstgui/qt_bridge.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

CFrame::CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor)
    : CViewContainer(CRect(0, 0, size.getWidth(), size.getHeight())),
      m_editor(editor),
      m_windowOrigin(size.getTopLeft())
{
    setParentFrame(this);
    if (systemWindow)
        open(systemWindow);
}

CFrame::~CFrame()
{
    setFocusView(nullptr);
    m_mouseOverView = nullptr;
    if (m_animator) {
        Animation::Animator* animator = m_animator;
        m_animator = nullptr;
        animator->forget();
    }
    removeAll(true);
    close();
}

bool CFrame::open(void* systemWindow)
{
    if (m_widget)
        return false;
    CWnd* parent = CWnd::FromHandle(static_cast<HWND>(systemWindow));
    if (!parent || !parent->widget())
        return false;
    m_widget = new FrameWidget(parent->widget(), this);
    m_widget->setGeometry(static_cast<int>(m_windowOrigin.x), static_cast<int>(m_windowOrigin.y),
                          static_cast<int>(getWidth()), static_cast<int>(getHeight()));
    m_widget->show();
    attached(nullptr);
    return true;
}

void CFrame::close()
{
    if (!m_widget)
        return;
    setFocusView(nullptr);
    removed(nullptr);
    QWidget* w = m_widget;
    m_widget = nullptr;
    delete w;
}

int32 CFrame::getKnobMode() const { return m_editor ? m_editor->getKnobMode() : kCircularMode; }

bool CFrame::setSize(CCoord width, CCoord height)
{
    const CRect newSize(0, 0, width, height);
    if (m_editor && !m_editor->beforeSizeChange(newSize, m_size))
        return false;
    m_size = newSize;
    m_mouseableArea = newSize;
    if (m_widget)
        m_widget->resize(static_cast<int>(width), static_cast<int>(height));
    invalid();
    return true;
}

bool CFrame::screenToFrame(CPoint& point) const
{
    if (!m_widget)
        return false;
    const QPoint local = m_widget->mapFromGlobal(QPoint(static_cast<int>(point.x), static_cast<int>(point.y)));
    point = CPoint(local.x(), local.y());
    return true;
}

void CFrame::idle()
{
    forEachChild(
        [](CView* v) {
            if (v->isDirty() && v->isVisible())
                v->invalid();
        },
        true);
    if (CView::isDirty())
        invalid();
}

void CFrame::setFocusView(CView* view)
{
    if (view == m_focusView)
        return;
    CView* old = m_focusView;
    m_focusView = view;
    if (old) {
        old->looseFocus();
        invalid();
    }
    if (m_focusView) {
        if (m_widget && !m_widget->hasFocus())
            m_widget->setFocus(Qt::OtherFocusReason);
        m_focusView->takeFocus();
        invalid();
    }
}

void CFrame::onActivate(bool state)
{
    if (state != m_active) {
        m_active = state;
        if (!state) {
            m_activeFocusView = m_focusView;
            setFocusView(nullptr);
        } else if (m_activeFocusView) {
            CView* restored = m_activeFocusView;
            m_activeFocusView = nullptr;
            setFocusView(restored);
        }
    }
    invalid();
}

void CFrame::setFocusDrawingEnabled(bool enabled)
{
    m_focusDrawing = enabled;
    invalid();
}

void CFrame::setCursor(CCursorType cursor)
{
    m_cursor = cursor;
    if (!m_widget)
        return;
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::WaitCursor,     Qt::SizeHorCursor,
                                             Qt::SizeVerCursor,   Qt::SizeAllCursor,  Qt::SizeBDiagCursor,
                                             Qt::SizeFDiagCursor, Qt::DragCopyCursor, Qt::ForbiddenCursor,
                                             Qt::PointingHandCursor};
    const int i = static_cast<int>(cursor);
    if (i <= 0 || i >= static_cast<int>(std::size(shapes)))
        m_widget->unsetCursor();
    else
        m_widget->setCursor(QCursor(shapes[i]));
}

bool CFrame::getTooltipAt(const CPoint& where, std::string& text) const
{
    for (CView* v = getViewAt(where, true); v && v != this; v = v->getParentView()) {
        uint32 size = 0;
        if (!v->getAttributeSize(kCViewTooltipAttribute, size) || size == 0)
            continue;
        std::string buffer(size, '\0');
        if (!v->getAttribute(kCViewTooltipAttribute, size, buffer.data(), size))
            continue;
        text.assign(buffer.c_str());
        if (!text.empty())
            return true;
    }
    return false;
}

void CFrame::registerKeyboardHook(IKeyboardHook* hook)
{
    if (hook && std::find(m_hooks.begin(), m_hooks.end(), hook) == m_hooks.end())
        m_hooks.push_back(hook);
}

void CFrame::unregisterKeyboardHook(IKeyboardHook* hook)
{
    m_hooks.erase(std::remove(m_hooks.begin(), m_hooks.end(), hook), m_hooks.end());
}

Animation::Animator* CFrame::getAnimator()
{
    if (!m_animator)
        m_animator = new Animation::Animator;
    return m_animator;
}

int32 CFrame::onKeyDown(VstKeyCode& keyCode)
{
    const std::vector<IKeyboardHook*> hooks = m_hooks;
    for (IKeyboardHook* hook : hooks)
        if (const int32 r = hook->onKeyDown(keyCode, this); r != -1)
            return r;
    if (m_focusView)
        return m_focusView->onKeyDown(keyCode);
    return -1;
}

int32 CFrame::onKeyUp(VstKeyCode& keyCode)
{
    const std::vector<IKeyboardHook*> hooks = m_hooks;
    for (IKeyboardHook* hook : hooks)
        if (const int32 r = hook->onKeyUp(keyCode, this); r != -1)
            return r;
    if (m_focusView)
        return m_focusView->onKeyUp(keyCode);
    return -1;
}

CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A press moves the focus to the pressed view when it wants it, and
    // away from any other.
    if (m_focusView) {
        CView* hit = getViewAt(where, true, true);
        if (hit != m_focusView)
            setFocusView(nullptr);
    }
    return CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!getMouseDownView())
        updateMouseOver(where, buttons);
    return CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    if (CView* old = m_mouseOverView) {
        m_mouseOverView = nullptr;
        CPoint p(where);
        old->frameToLocal(p);
        old->onMouseExited(p, buttons);
    }
    return kMouseEventHandled;
}

void CFrame::updateMouseOver(const CPoint& where, const CButtonState& buttons)
{
    CView* now = getViewAt(where, true, true);
    if (now == m_mouseOverView)
        return;
    CView* old = m_mouseOverView;
    m_mouseOverView = now;
    if (old) {
        CPoint p(where);
        old->frameToLocal(p);
        old->onMouseExited(p, buttons);
    }
    if (now) {
        CPoint p(where);
        now->frameToLocal(p);
        now->onMouseEntered(p, buttons);
    }
}

void CFrame::drawRect(CDrawContext* context, const CRect& updateRect)
{
    CViewContainer::drawRect(context, updateRect);
    if (m_focusDrawing)
        drawFocus(context);
}

void CFrame::drawFocus(CDrawContext* context)
{
    if (!m_focusView || !m_focusView->isVisible())
        return;
    // The view's rectangle is in its parent's coordinates: a container's
    // own conversion would add its origin a second time.
    CRect r = m_focusView->getViewSize();
    CPoint topLeft = r.getTopLeft();
    if (CView* parent = m_focusView->getParentView())
        parent->localToFrame(topLeft);
    r.moveTo(topLeft);
    r.extend(m_focusWidth, m_focusWidth);
    context->saveGlobalState();
    context->setOffset(CPoint(0, 0));
    context->resetClipRect();
    context->setFrameColor(m_focusColor);
    context->setLineWidth(m_focusWidth);
    context->setDrawMode(kAliasing);
    context->drawRect(r, kDrawStroked);
    context->restoreGlobalState();
}

void CFrame::invalid()
{
    if (m_widget)
        m_widget->update();
}

void CFrame::invalidRect(const CRect& rect)
{
    if (!m_widget)
        return;
    CRect r(rect);
    // The focus outline lies around the view.
    if (m_focusDrawing)
        r.extend(m_focusWidth + 1, m_focusWidth + 1);
    m_widget->update(qtRect(r));
}

void CFrame::onViewRemoved(CView* view)
{
    if (m_mouseOverView == view)
        m_mouseOverView = nullptr;
    if (m_activeFocusView == view)
        m_activeFocusView = nullptr;
    if (m_focusView == view) {
        m_focusView = nullptr;
        view->looseFocus();
        invalid();
    }
    if (m_animator)
        m_animator->removeAnimations(view);
}

void CFrame::onPlatformWidgetDestroyed(QWidget* widget)
{
    if (widget != m_widget)
        return;
    m_widget = nullptr;
    if (isAttached())
        removed(nullptr);
}

bool CFrame::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CFrame") == 0 || CViewContainer::isTypeOf(type);
}

}  // namespace VSTGUI
