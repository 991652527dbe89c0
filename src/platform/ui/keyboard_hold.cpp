#include "platform/ui/keyboard_hold.h"

#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The window that holds the keyboard now.
QPointer<QWindow>& heldBy()
{
    static QPointer<QWindow> window;
    return window;
}

QWindow* programWindow()
{
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    CWnd* pMain = AfxGetMainWnd();
    QWidget* widget = pMain ? pMain->widget() : nullptr;
    return widget && widget->isVisible() ? widget->window()->windowHandle() : nullptr;
}

}  // namespace

BOOL AfxHoldKeyboard(BOOL hold)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    QPointer<QWindow>& held = heldBy();
    if (!hold) {
        if (held)
            held->setKeyboardGrabEnabled(false);
        held = nullptr;
        return TRUE;
    }
    if (held)
        return TRUE;
    QWindow* window = programWindow();
    if (!window || !window->isVisible() || !window->setKeyboardGrabEnabled(true))
        return FALSE;
    held = window;
    return TRUE;
}
