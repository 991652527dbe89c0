// The window of an open CFrame (the library's own use): paints the frame
// and turns Qt's input into the frame's mouse and key calls.
#pragma once

#include <QWidget>

#include "vstgui/vstgui_types.h"

namespace VSTGUI {

class CFrame;

class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, CFrame* frame);
    ~FrameWidget() override;

    // The button and modifier bits of a Qt mouse state.
    static int32 buttonState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    static VstKeyCode keyCode(const class QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    CFrame* m_frame;
};

}  // namespace VSTGUI
