// CView: the base of everything shown in a frame.
//
// Geometry: a view's rectangle (getViewSize) and its mouseable area are in
// the coordinates of its container; mouse points reach a view in the same
// coordinates. localToFrame turns a point of those coordinates into frame
// coordinates, frameToLocal the other way.
//
// Drawing: draw() paints the view's rectangle; the default draws the
// background bitmap (or, when the view is not mouse-enabled and has one,
// the disabled background). A view is dirty when its look changed since it
// was drawn; by default setDirty(true) asks the frame to redraw the view at
// once. With setDirtyCallsInvalid(false) (one switch for the whole program)
// dirty views wait for the frame's idle step (CFrame::idle), which redraws
// them together.
//
// Attributes: any number of byte blocks under four-character ids. The
// library itself reads kCViewTooltipAttribute (a zero-terminated text,
// shown as the view's tool tip).
#pragma once

#include "vstgui/base_object.h"
#include "vstgui/ccolor.h"

#include <map>
#include <vector>

namespace VSTGUI {

class CBitmap;
class CDrawContext;
class CFrame;
class CView;
class CViewContainer;

using CViewAttributeID = uint32;
constexpr CViewAttributeID kCViewTooltipAttribute = fourCharCode("cvtt");

// Told about a view's end: viewWillDelete runs in the view's destructor,
// when its reference count has reached zero.
class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void viewWillDelete(CView* view) = 0;
};

class CView : public CBaseObject {
public:
    explicit CView(const CRect& size);
    CView(const CView& other);
    ~CView() override;

    // ---- drawing ----
    virtual void draw(CDrawContext* context);
    // Draws the part of the view inside updateRect (container coordinates).
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    virtual bool checkUpdate(const CRect& updateRect) const { return updateRect.rectOverlap(m_size); }
    virtual void setDirty(bool state = true);
    virtual bool isDirty() const { return m_dirty; }
    // Asks the frame to redraw the view (or a rectangle of the container's
    // coordinates); nothing while the view is not in an open frame.
    virtual void invalid();
    virtual void invalidRect(const CRect& rect);
    static void setDirtyCallsInvalid(bool on);
    static bool getDirtyCallsInvalid();

    // ---- mouse and keys ----
    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
    // distance: wheel steps, positive away from the user. True when used.
    virtual bool onWheel(const CPoint& where, float distance, const CButtonState& buttons);
    // -1 when the view does not handle the key, 1 when it does.
    virtual int32 onKeyDown(VstKeyCode& keyCode);
    virtual int32 onKeyUp(VstKeyCode& keyCode);
    // Whether a press at where would reach the view: inside its mouseable area.
    virtual bool hitTest(const CPoint& where, const CButtonState& buttons = CButtonState(-1));
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    bool getMouseEnabled() const { return m_mouseEnabled; }
    void setMouseableArea(const CRect& rect) { m_mouseableArea = rect; }
    const CRect& getMouseableArea() const { return m_mouseableArea; }
    CRect& getMouseableArea(CRect& rect) const { return rect = m_mouseableArea; }

    // ---- focus ----
    void setWantsFocus(bool wants) { m_wantsFocus = wants; }
    bool wantsFocus() const { return m_wantsFocus; }
    // Called by the frame when the view becomes or stops being its focus view.
    virtual void takeFocus() {}
    virtual void looseFocus() {}

    // ---- geometry ----
    const CRect& getViewSize() const { return m_size; }
    CRect& getViewSize(CRect& rect) const { return rect = m_size; }
    // Moves or resizes the view (container coordinates); redraws the old and
    // the new place when invalid is set. The mouseable area is not changed.
    virtual void setViewSize(const CRect& rect, bool invalid = true);
    CCoord getWidth() const { return m_size.getWidth(); }
    CCoord getHeight() const { return m_size.getHeight(); }
    virtual CPoint& localToFrame(CPoint& point) const;
    virtual CPoint& frameToLocal(CPoint& point) const;

    // ---- attributes ----
    bool getAttributeSize(CViewAttributeID id, uint32& outSize) const;
    // Copies the attribute into outData when it fits in inSize bytes.
    bool getAttribute(CViewAttributeID id, uint32 inSize, void* outData, uint32& outSize) const;
    bool setAttribute(CViewAttributeID id, uint32 inSize, const void* inData);
    bool removeAttribute(CViewAttributeID id);

    // ---- looks ----
    // The view keeps a reference to its bitmaps.
    virtual void setBackground(CBitmap* background);
    CBitmap* getBackground() const { return m_background; }
    virtual void setDisabledBackground(CBitmap* background);
    CBitmap* getDisabledBackground() const { return m_disabledBackground; }
    // The bitmap draw() shows: the disabled background of a view that is not
    // mouse-enabled when it has one, else the background.
    CBitmap* getDrawBackground() const;
    virtual void setTransparency(bool transparent);
    bool getTransparency() const { return m_transparent; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    // 0 (invisible) to 1 (opaque).
    virtual void setAlphaValue(float alpha);
    float getAlphaValue() const { return m_alpha; }

    // ---- place in the view tree ----
    CView* getParentView() const { return m_pParentView; }
    CFrame* getFrame() const { return m_pParentFrame; }
    bool isAttached() const { return m_attached; }
    // Called when the view enters (attached) or leaves (removed) an open
    // view tree; parent is its container.
    virtual bool attached(CView* parent);
    virtual bool removed(CView* parent);

    void registerViewListener(IViewListener* listener);
    void unregisterViewListener(IViewListener* listener);

    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CView(*this); }

protected:
    friend class CViewContainer;
    friend class CFrame;
    // Set by the container that holds the view.
    void setParentView(CView* parent) { m_pParentView = parent; }
    void setParentFrame(CFrame* frame) { m_pParentFrame = frame; }
    // Sets the dirty flag alone, without asking for a redraw.
    void setDirtyFlag(bool state) { m_dirty = state; }

    CRect m_size;
    CRect m_mouseableArea;

private:
    CView* m_pParentView = nullptr;
    CFrame* m_pParentFrame = nullptr;
    CBitmap* m_background = nullptr;
    CBitmap* m_disabledBackground = nullptr;
    std::map<CViewAttributeID, std::vector<uint8>> m_attributes;
    std::vector<IViewListener*> m_listeners;
    float m_alpha = 1.f;
    bool m_dirty = false;
    bool m_mouseEnabled = true;
    bool m_transparent = false;
    bool m_visible = true;
    bool m_wantsFocus = false;
    bool m_attached = false;
};

}  // namespace VSTGUI
