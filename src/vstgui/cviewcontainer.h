// CViewContainer: a view that holds child views, placed relative to its
// own top-left corner, and draws its background (a bitmap, or a colour
// unless it is transparent) below them.
//
// Ownership: addView takes over the reference its caller holds (a new view
// is added without remember()); removeView and removeAll give it back with
// forget() unless asked not to, and the destructor removes every child.
//
// Mouse: a press goes to the topmost visible, mouse-enabled child whose
// hitTest accepts the point (converted into the container's coordinates);
// when it is handled (kMouseEventHandled) the moves and the release of that
// drag go to the same child. Moves without a pressed child go to the
// topmost child under the mouse. A child that wants focus becomes the
// frame's focus view when it is pressed.
#pragma once

#include "vstgui/cview.h"

#include <functional>
#include <vector>

namespace VSTGUI {

class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size);
    // Copies the container's own settings and a copy of every child.
    CViewContainer(const CViewContainer& other);
    ~CViewContainer() override;

    // ---- children ----
    virtual bool addView(CView* view);
    // Adds the view below `before` in the drawing order (on top when before
    // is not a child).
    virtual bool addView(CView* view, CView* before);
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);
    bool isChild(const CView* view, bool deep = false) const;
    int32 getNbViews() const { return static_cast<int32>(m_children.size()); }
    // The child at that place in the drawing order (0 is drawn first).
    CView* getView(int32 index) const;
    // Moves a child to another place in the drawing order.
    bool changeViewZOrder(CView* view, int32 newIndex);
    // The topmost visible child at where (given, like the container's own
    // rectangle, in the coordinates of the container's parent); with deep,
    // the innermost view inside child containers. None when no child is there.
    CView* getViewAt(const CPoint& where, bool deep = false, bool mustBeMouseEnabled = false) const;
    // Calls f for every child, and with deep for their children too, in
    // drawing order.
    void forEachChild(const std::function<void(CView*)>& f, bool deep = false) const;

    // ---- background ----
    void setBackgroundColor(const CColor& color);
    const CColor& getBackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColorDrawStyle(CDrawStyle style);
    CDrawStyle getBackgroundColorDrawStyle() const { return m_backgroundColorDrawStyle; }
    // Where in the background bitmap drawing starts.
    void setBackgroundOffset(const CPoint& offset);
    const CPoint& getBackgroundOffset() const { return m_backgroundOffset; }
    // The background bitmap over the whole container, else (unless the
    // container is transparent) the background colour in its draw style.
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& updateRect);

    // ---- CView ----
    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    // invalid() redraws the whole container; invalidRect takes a rectangle
    // in the container's own coordinates (a child's).
    void invalid() override;
    void invalidRect(const CRect& rect) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, float distance, const CButtonState& buttons) override;
    CPoint& localToFrame(CPoint& point) const override;
    CPoint& frameToLocal(CPoint& point) const override;
    bool attached(CView* parent) override;
    bool removed(CView* parent) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CViewContainer(*this); }

    // The child that receives the moves and the release of the current drag.
    CView* getMouseDownView() const { return m_mouseDownView; }

protected:
    std::vector<CView*> m_children;
    CView* m_mouseDownView = nullptr;
    CColor m_backgroundColor = kBlackCColor;
    CDrawStyle m_backgroundColorDrawStyle = kDrawFilledAndStroked;
    CPoint m_backgroundOffset;
};

}  // namespace VSTGUI
