// CFrame: the root of a view tree, shown in a child window of a layer
// window (the window whose handle its caller gives).
//
// The frame spans (0, 0) to its size; the rectangle given to the
// constructor also places its window inside the parent window. The window
// paints the frame, passes mouse presses, moves, releases and the wheel on
// in frame coordinates, passes keys to the keyboard hooks and then to the
// focus view, shows the tool tip (kCViewTooltipAttribute) of the view under
// the mouse while tool tips are on, and shows the cursor set with
// setCursor. idle() redraws every dirty view.
#pragma once

#include "vstgui/cviewcontainer.h"

#include <string>
#include <vector>

class QWidget;

namespace VSTGUI {

class IKeyboardHook;
class VSTGUIEditorInterface;
namespace Animation {
class Animator;
}

class CFrame : public CViewContainer {
public:
    // systemWindow: the handle (HWND) of the layer window to open in; the
    // frame stays closed when it is null or names no window.
    CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);
    ~CFrame() override;

    bool open(void* systemWindow);
    void close();
    bool isOpen() const { return m_widget != nullptr; }
    QWidget* getPlatformWidget() const { return m_widget; }
    VSTGUIEditorInterface* getEditor() const { return m_editor; }
    // The editor's knob mode, kCircularMode without an editor.
    int32 getKnobMode() const;
    // Resizes the frame and its window.
    bool setSize(CCoord width, CCoord height);
    // A point of the screen in frame coordinates; false (the point kept)
    // while the frame has no window.
    bool screenToFrame(CPoint& point) const;

    // Redraws every visible dirty view of the tree.
    void idle();
    // The window was activated (true) or deactivated (false). Going
    // inactive the focus view is remembered and given up; coming back it
    // takes the focus again. Either way the whole frame is redrawn (also
    // when the state does not change: the views may show new values).
    void onActivate(bool state);
    bool isActive() const { return m_active; }

    // ---- focus ----
    // The view that receives the keys; the old one is told looseFocus, the
    // new one takeFocus.
    void setFocusView(CView* view);
    CView* getFocusView() const { return m_focusView; }
    // Outlines the focus view (focus colour, focus width) when enabled.
    void setFocusDrawingEnabled(bool enabled);
    bool focusDrawingEnabled() const { return m_focusDrawing; }
    void setFocusColor(const CColor& color) { m_focusColor = color; }
    const CColor& getFocusColor() const { return m_focusColor; }
    void setFocusWidth(CCoord width) { m_focusWidth = width; }
    CCoord getFocusWidth() const { return m_focusWidth; }

    // ---- cursor, tool tips, keys, animations ----
    void setCursor(CCursorType cursor);
    CCursorType getCursor() const { return m_cursor; }
    void enableTooltips(bool enable) { m_tooltips = enable; }
    bool tooltipsEnabled() const { return m_tooltips; }
    // The text of the tool tip at where (frame coordinates): that of the
    // innermost view there, or of its nearest container that has one.
    bool getTooltipAt(const CPoint& where, std::string& text) const;
    void registerKeyboardHook(IKeyboardHook* hook);
    void unregisterKeyboardHook(IKeyboardHook* hook);
    Animation::Animator* getAnimator();

    // ---- CView ----
    int32 onKeyDown(VstKeyCode& keyCode) override;
    int32 onKeyUp(VstKeyCode& keyCode) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    void invalid() override;
    void invalidRect(const CRect& rect) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return nullptr; }

    // A view leaves the tree: the frame forgets it as focus or hovered view
    // (a derived frame forgets what it keeps of the view too).
    virtual void onViewRemoved(CView* view);
    // The window went away with its parent: the frame is closed.
    void onPlatformWidgetDestroyed(QWidget* widget);
    // The view the mouse is over (entered last).
    CView* getMouseOverView() const { return m_mouseOverView; }

private:
    void drawFocus(CDrawContext* context);
    void updateMouseOver(const CPoint& where, const CButtonState& buttons);

    VSTGUIEditorInterface* m_editor;
    QWidget* m_widget = nullptr;
    CPoint m_windowOrigin;
    CView* m_focusView = nullptr;
    CView* m_activeFocusView = nullptr;
    bool m_active = true;
    CView* m_mouseOverView = nullptr;
    bool m_focusDrawing = false;
    CColor m_focusColor = CColor(100, 100, 255, 200);
    CCoord m_focusWidth = 2;
    CCursorType m_cursor = kCursorDefault;
    bool m_tooltips = false;
    std::vector<IKeyboardHook*> m_hooks;
    Animation::Animator* m_animator = nullptr;
};

}  // namespace VSTGUI
