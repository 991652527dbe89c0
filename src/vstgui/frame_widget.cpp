#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "vstgui/frame_widget.h"

#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"
#include "vstgui/qt_bridge.h"

namespace VSTGUI {

FrameWidget::FrameWidget(QWidget* parent, CFrame* frame) : QWidget(parent), m_frame(frame)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FrameWidget::~FrameWidget() { m_frame->onPlatformWidgetDestroyed(this); }

int32 FrameWidget::buttonState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int32 state = 0;
    if (buttons & Qt::LeftButton)
        state |= kLButton;
    if (buttons & Qt::MiddleButton)
        state |= kMButton;
    if (buttons & Qt::RightButton)
        state |= kRButton;
    if (modifiers & Qt::ShiftModifier)
        state |= kShift;
    if (modifiers & Qt::ControlModifier)
        state |= kControl;
    if (modifiers & Qt::AltModifier)
        state |= kAlt;
    if (modifiers & Qt::MetaModifier)
        state |= kApple;
    return state;
}

VstKeyCode FrameWidget::keyCode(const QKeyEvent* event)
{
    VstKeyCode code;
    switch (event->key()) {
    case Qt::Key_Backspace: code.virt = VKEY_BACK; break;
    case Qt::Key_Tab: code.virt = VKEY_TAB; break;
    case Qt::Key_Return: code.virt = VKEY_RETURN; break;
    case Qt::Key_Enter: code.virt = VKEY_ENTER; break;
    case Qt::Key_Escape: code.virt = VKEY_ESCAPE; break;
    case Qt::Key_Space: code.virt = VKEY_SPACE; break;
    case Qt::Key_End: code.virt = VKEY_END; break;
    case Qt::Key_Home: code.virt = VKEY_HOME; break;
    case Qt::Key_Left: code.virt = VKEY_LEFT; break;
    case Qt::Key_Up: code.virt = VKEY_UP; break;
    case Qt::Key_Right: code.virt = VKEY_RIGHT; break;
    case Qt::Key_Down: code.virt = VKEY_DOWN; break;
    case Qt::Key_PageUp: code.virt = VKEY_PAGEUP; break;
    case Qt::Key_PageDown: code.virt = VKEY_PAGEDOWN; break;
    case Qt::Key_Insert: code.virt = VKEY_INSERT; break;
    case Qt::Key_Delete: code.virt = VKEY_DELETE; break;
    case Qt::Key_Shift: code.virt = VKEY_SHIFT; break;
    case Qt::Key_Control: code.virt = VKEY_CONTROL; break;
    case Qt::Key_Alt: code.virt = VKEY_ALT; break;
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint())
        code.character = static_cast<int32>(text.at(0).unicode());
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m & Qt::ShiftModifier)
        code.modifier |= MODIFIER_SHIFT;
    if (m & Qt::AltModifier)
        code.modifier |= MODIFIER_ALTERNATE;
    if (m & Qt::ControlModifier)
        code.modifier |= MODIFIER_CONTROL;
    if (m & Qt::MetaModifier)
        code.modifier |= MODIFIER_COMMAND;
    return code;
}

namespace {

CPoint pointOf(const QPointF& p) { return CPoint(p.x(), p.y()); }

}  // namespace

void FrameWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    CDrawContext context(&painter, CRect(0, 0, width(), height()));
    const CRect update = fromQt(event->rect());
    context.setClipRect(update);
    m_frame->drawRect(&context, update);
}

void FrameWidget::mousePressEvent(QMouseEvent* event)
{
    CPoint where = pointOf(event->position());
    m_frame->onMouseDown(where, buttonState(event->buttons(), event->modifiers()));
}

void FrameWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CPoint where = pointOf(event->position());
    m_frame->onMouseDown(where, buttonState(event->buttons(), event->modifiers()) | kDoubleClick);
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* event)
{
    CPoint where = pointOf(event->position());
    m_frame->onMouseUp(where, buttonState(event->button(), event->modifiers()));
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event)
{
    CPoint where = pointOf(event->position());
    m_frame->onMouseMoved(where, buttonState(event->buttons(), event->modifiers()));
}

void FrameWidget::wheelEvent(QWheelEvent* event)
{
    const float distance = static_cast<float>(event->angleDelta().y()) / 120.f;
    if (!m_frame->onWheel(pointOf(event->position()), distance, buttonState(event->buttons(), event->modifiers())))
        event->ignore();
}

void FrameWidget::leaveEvent(QEvent*)
{
    CPoint where(-1, -1);
    m_frame->onMouseExited(where, 0);
}

void FrameWidget::keyPressEvent(QKeyEvent* event)
{
    VstKeyCode code = keyCode(event);
    if (m_frame->onKeyDown(code) == -1)
        event->ignore();
}

void FrameWidget::keyReleaseEvent(QKeyEvent* event)
{
    VstKeyCode code = keyCode(event);
    if (m_frame->onKeyUp(code) == -1)
        event->ignore();
}

bool FrameWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        std::string text;
        if (m_frame->tooltipsEnabled() && m_frame->getTooltipAt(pointOf(help->pos()), text))
            QToolTip::showText(help->globalPos(), QString::fromUtf8(text.c_str()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace VSTGUI
