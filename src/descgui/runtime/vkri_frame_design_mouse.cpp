// The frame as the designer's editing surface: hovering outlines the element
// under the mouse and shows resize cursors over its edges, a left press
// selects an element and starts moving or resizing it, moves drag it on the
// grid (freely while ESC is held) or resize it, a release drops it into the
// container under the mouse, and a right press asks the host window for the
// element's property dialog.
#include "descgui/runtime/vkri_frame.h"

#include "descgui/runtime/click_point.h"
#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_editor.h"

#include "platform/prompt.h"
#include "platform/ui/wnd.h"
#include "vstgui/cslider.h"

#include <cmath>
#include <cstdlib>

using namespace VSTGUI;

namespace {

constexpr const char* kSwitchViewDropTitle = "GUI Rezizido Warning";
constexpr const char* kSwitchViewDropText =
    "You can not drop components into a UI Switch View Container; use 'Setup Views To Switch' to control "
    "inner views.";

int containerKind(const CView* view)
{
    return view ? descgui::kindCode(view, descgui::kContainerKindAttribute) : -1;
}

int controlKind(const CView* view) { return view ? descgui::kindCode(view, descgui::kControlKindAttribute) : -1; }

bool isLcdInner(const CView* view) { return containerKind(view) == CVkriVSTEditor::kLcdInnerContainerKind; }
bool isSwitchContainer(const CView* view) { return containerKind(view) == CVkriVSTEditor::kSwitchViewKind; }

}  // namespace

// ---------------------------------------------------------------------------
// Tables

unsigned CVkriFrame::groupMessageOf(int kind)
{
    static const struct {
        int kind;
        unsigned message;
    } kGroups[] = {
        {0, 2026}, {1, 2028}, {2, 2030}, {3, 2031}, {4, 2032},  {5, 2033},
        {6, 2034}, {7, 2035}, {9, 2046}, {16, 2055}, {22, 2088},
    };
    for (const auto& g : kGroups)
        if (g.kind == kind)
            return g.message;
    return 0;
}

unsigned CVkriFrame::controlMessageOf(int kind, bool verticalSlider)
{
    if (kind == CVkriVSTEditor::kSliderKind)
        return verticalSlider ? 2049 : 2050;
    static const struct {
        int kind;
        unsigned message;
    } kControls[] = {
        {8, 2036},  {10, 2048}, {12, 2051}, {13, 2052}, {14, 2053}, {15, 2054},
        {17, 2056}, {18, 2057}, {19, 2058}, {21, 2085}, {23, 2091}, {24, 2094},
    };
    for (const auto& c : kControls)
        if (c.kind == kind)
            return c.message;
    return 0;
}

VSTGUI::CRect CVkriFrame::inflateRect(const VSTGUI::CRect& r, CCoord dx, CCoord dy)
{
    return VSTGUI::CRect(r.left - dx, r.top - dy, r.right + dx, r.bottom + dy);
}

CCursorType CVkriFrame::hitResizeHandle(const CView* view, const VSTGUI::CPoint& where, int* handle) const
{
    if (handle)
        *handle = kHandleTop;
    const CView* parent = view ? view->getParentView() : nullptr;
    if (!parent)
        return kCursorDefault;
    VSTGUI::CPoint p(where);
    parent->frameToLocal(p);
    const VSTGUI::CRect i = inflateRect(view->getViewSize(), -3, -3);
    if (i.pointInside(p))
        return kCursorDefault;
    const VSTGUI::CRect o = inflateRect(view->getViewSize(), 3, 3);
    const struct {
        VSTGUI::CRect region;
        int handle;
        CCursorType cursor;
    } kRegions[] = {
        {VSTGUI::CRect(o.left, o.top, i.left, i.top), kHandleTopLeft, kCursorNWSESize},
        {VSTGUI::CRect(i.right, i.bottom, o.right, o.bottom), kHandleBottomRight, kCursorNWSESize},
        {VSTGUI::CRect(i.right, o.top, o.right, i.top), kHandleTopRight, kCursorNESWSize},
        {VSTGUI::CRect(o.left, i.bottom, i.left, o.bottom), kHandleBottomLeft, kCursorNESWSize},
        {VSTGUI::CRect(i.left, o.top, i.right, i.top), kHandleTop, kCursorVSize},
        {VSTGUI::CRect(i.left, i.bottom, i.right, o.bottom), kHandleBottom, kCursorVSize},
        {VSTGUI::CRect(o.left, i.top, i.left, i.bottom), kHandleLeft, kCursorHSize},
        {VSTGUI::CRect(i.right, i.top, o.right, i.bottom), kHandleRight, kCursorHSize},
    };
    for (const auto& r : kRegions)
        if (r.region.pointInside(p)) {
            if (handle)
                *handle = r.handle;
            return r.cursor;
        }
    return kCursorDefault;
}

bool CVkriFrame::beginDragOrResize(CView* view, const VSTGUI::CPoint& where)
{
    if (!view || isLcdInner(view))
        return false;
    int handle = kHandleTop;
    const CCursorType cursor = hitResizeHandle(view, where, &handle);
    m_nCursor = cursor;
    m_nResizeHandle = handle;
    setCursor(cursor);
    return cursor == kCursorHSize || cursor == kCursorVSize || cursor == kCursorNESWSize ||
           cursor == kCursorNWSESize;
}

CView* CVkriFrame::findContainerAt(const VSTGUI::CPoint& where) const
{
    if (!m_pEditor)
        return nullptr;
    CView* c = m_pEditor->findGroupContainerAt(where, this, m_pDragView);
    if (!c)
        return nullptr;
    auto isUserViewContainer = [this](const CView* v) {
        const char* type = m_pEditor->getViewAttribute(v, "vkritemplate-type");
        return type && std::string(type) == "userViewContainer";
    };
    // A user view container is looked through: a group placed in it wins,
    // and nested ones resolve to the innermost under the point.
    while (isUserViewContainer(c)) {
        CView* inner = m_pEditor->findChildContainerAt(where, c);
        if (!inner || inner == m_pDragView)
            break;
        c = inner;
    }
    return c;
}

int CVkriFrame::snapToGrid(int value, int grid, int* remainder)
{
    // A grid of 0 or less (the description may hold any text) counts as 1.
    const int g = grid < 1 ? 1 : grid;
    const int cut = value % g;
    if (remainder)
        *remainder = cut;
    return value - cut;
}

// ---------------------------------------------------------------------------
// Messages to the host window

void CVkriFrame::sendSelectionChanged()
{
    if (m_hHostWnd)
        ::SendMessage(static_cast<HWND>(m_hHostWnd), kMsgSelectionChanged, 0, 0);
}

void CVkriFrame::postToHost(unsigned message, const VSTGUI::CPoint& point, CView* view)
{
    if (!message || !m_hHostWnd)
        return;
    const WPARAM packed = descgui::packClickPoint(static_cast<std::int32_t>(point.x),
                                                  static_cast<std::int32_t>(point.y));
    ::PostMessage(static_cast<HWND>(m_hHostWnd), message, packed, reinterpret_cast<LPARAM>(view));
}

void CVkriFrame::followWithToolTip(const VSTGUI::CPoint& where, const VSTGUI::CRect& r)
{
    if (m_bEscHeld) {
        moveToolTipTo(where);
        showCoordinates(r.left, r.top, r.getWidth(), r.getHeight());
    } else {
        hideToolTip();
    }
}

// ---------------------------------------------------------------------------
// Presses

CMouseEventResult CVkriFrame::onMouseDown(VSTGUI::CPoint& where, const CButtonState& buttons)
{
    if (buttons.isDoubleClick())
        return kMouseEventHandled;
    if (!m_bDesignMode)
        return CFrame::onMouseDown(where, buttons);
    if (m_bPlacingNewGroup || m_bPlacingNewControl) {
        placeNewViewAt(where);
        return m_pEditor ? pickUpPlacedView(where) : kMouseEventNotHandled;
    }
    if (!m_pEditor)
        return kMouseEventNotHandled;
    // A palette's new view that already follows the mouse: this press is
    // the one that drops it, whatever lies under it.
    if (m_pDragView && (buttons & kLButton))
        return pickUpPlacedView(where);
    if (buttons & kLButton)
        return leftButtonDown(where, buttons);
    if (buttons.getButtonState() == kRButton)
        return rightButtonDown(where, buttons);
    return pressOnNothing();
}

CMouseEventResult CVkriFrame::pickUpPlacedView(const VSTGUI::CPoint& where)
{
    if (!m_pDragView)
        return kMouseEventNotHandled;
    m_bResizing = false;
    selectView(m_pDragView);
    m_ptAnchor = where;
    sendSelectionChanged();
    setCursor(kCursorHand);
    if (m_bEscHeld)
        followWithToolTip(where, m_pDragView->getViewSize());
    return kMouseEventHandled;
}

CMouseEventResult CVkriFrame::leftButtonDown(const VSTGUI::CPoint& where, const CButtonState& buttons)
{
    clearSelection();
    invalid();
    CView* target = nullptr;
    if (CView* c = findContainerAt(where)) {
        CView* child = m_pEditor->findChildAt(where, c, buttons);
        target = (child && !isLcdInner(c) && !isSwitchContainer(c)) ? child : c;
    } else {
        target = m_pEditor->findViewAtPoint(where, buttons, this, true, true);
    }
    if (!target)
        return pressOnNothing();
    m_bResizing = beginDragOrResize(target, where);
    if (!m_bResizing)
        setDragView(target);
    // A text edit is selected without opening its in-place editor.
    selectView(target);
    invalid();
    m_ptAnchor = where;
    sendSelectionChanged();
    if (m_pDragView)
        setCursor(kCursorHand);
    if (m_pSelectedView && m_bEscHeld)
        followWithToolTip(where, m_pSelectedView->getViewSize());
    return kMouseEventHandled;
}

CMouseEventResult CVkriFrame::rightButtonDown(const VSTGUI::CPoint& where, const CButtonState& buttons)
{
    clearSelection();
    invalid();
    CView* c = findContainerAt(where);
    CView* child = c ? m_pEditor->findChildAt(where, c, buttons) : nullptr;
    if (c && (isSwitchContainer(c) || !child)) {
        VSTGUI::CPoint p(where);
        c->frameToLocal(p);
        postToHost(groupMessageOf(containerKind(c)), p, c);
        return kMouseEventHandled;
    }
    // The point is carried into the coordinates of each view's parent, so
    // that a control inside a container is found where it shows.
    CView* v = child ? child : m_pEditor->findViewAtPoint(where, buttons, this, false, false);
    if (!v)
        return kMouseEventHandled;
    VSTGUI::CPoint p(where);
    if (c && child)
        c->frameToLocal(p);
    else if (CView* parent = v->getParentView())
        parent->frameToLocal(p);
    const int kind = controlKind(v);
    if (kind == CVkriVSTEditor::kTextEditKind)
        clearSelection();
    const auto* slider = dynamic_cast<const CSlider*>(v);
    postToHost(controlMessageOf(kind, slider && (slider->getStyle() & kVertical)), p, v);
    return kMouseEventHandled;
}

CMouseEventResult CVkriFrame::pressOnNothing()
{
    if (m_pSelectedView) {
        VSTGUI::CRect r = inflateRect(m_pSelectedView->getViewSize(), 2, 2);
        if (CView* parent = m_pSelectedView->getParentView()) {
            VSTGUI::CPoint corner = r.getTopLeft();
            parent->localToFrame(corner);
            r.moveTo(corner);
        }
        invalidRect(r);
        m_pSelectedView->setWantsFocus(false);
    }
    setFocusView(nullptr);
    m_pDragView = nullptr;
    m_pSelectedView = nullptr;
    sendSelectionChanged();
    return kMouseEventNotHandled;
}

// ---------------------------------------------------------------------------
// Moves

CMouseEventResult CVkriFrame::onMouseMoved(VSTGUI::CPoint& where, const CButtonState& buttons)
{
    if (!m_bDesignMode) {
        hideToolTip();
        return CFrame::onMouseMoved(where, buttons);
    }
    if (m_bResizing) {
        if (m_pSelectedView)
            resizeSelectedTo(where);
    } else if (m_pDragView) {
        dragTo(where);
    } else {
        hoverAt(where, buttons);
    }
    return kMouseEventHandled;
}

void CVkriFrame::resizeSelectedTo(const VSTGUI::CPoint& where)
{
    CView* view = m_pSelectedView;
    VSTGUI::CRect r = view->getViewSize();
    const VSTGUI::CRect r0 = r;
    VSTGUI::CPoint p(where);
    if (CView* parent = view->getParentView())
        parent->frameToLocal(p);
    const int h = m_nResizeHandle;
    const bool movesLeft = h == kHandleLeft || h == kHandleTopLeft || h == kHandleBottomLeft;
    const bool movesRight = h == kHandleRight || h == kHandleTopRight || h == kHandleBottomRight;
    const bool movesTop = h == kHandleTop || h == kHandleTopLeft || h == kHandleTopRight;
    const bool movesBottom = h == kHandleBottom || h == kHandleBottomLeft || h == kHandleBottomRight;
    if (movesLeft)
        r.left = p.x;
    if (movesRight)
        r.right = p.x;
    if (movesTop)
        r.top = p.y;
    if (movesBottom)
        r.bottom = p.y;
    // Wider and higher than 4 pixels, or refused.
    if (!(r.left + 4 < r.right && r.top + 4 < r.bottom)) {
        invalid();
        return;
    }
    view->setViewSize(r, true);
    view->setMouseableArea(r);
    followWithToolTip(where, r);
    // A container resized by its top or left edge keeps its children where
    // they are on the screen.
    auto* container = dynamic_cast<CViewContainer*>(view);
    if ((movesTop || movesLeft) && container && view == m_pDropContainer && !isSwitchContainer(view)) {
        const CCoord dy = movesTop ? r0.top - p.y : 0;
        const CCoord dx = movesLeft ? r0.left - p.x : 0;
        std::vector<CView*> children;
        container->forEachChild([&children](CView* child) { children.push_back(child); });
        for (CView* child : children) {
            VSTGUI::CRect c = child->getViewSize();
            c.offset(dx, dy);
            child->setViewSize(c, true);
            child->setMouseableArea(c);
            m_pEditor->writeMovedViewGeometry(child);
        }
    }
    m_pEditor->writeMovedViewGeometry(view);
    invalid();
}

void CVkriFrame::dragTo(const VSTGUI::CPoint& where)
{
    if (CView* c = findContainerAt(where))
        setDropContainer(c, false);
    else
        resetDropContainer();
    clearSelection();
    invalid();
    if (m_bPlacingNewGroup || m_bPlacingNewControl) {
        m_ptAnchor = where;
        placeNewViewAt(where);
        selectView(m_pDragView);
    }
    CView* dragged = m_pDragView;
    if (auto* parent = dynamic_cast<CViewContainer*>(dragged->getParentView()))
        parent->changeViewZOrder(dragged, parent->getNbViews() - 1);
    const VSTGUI::CRect r = dragged->getViewSize();
    const int dx = static_cast<int>((where.x - getViewSize().left) - m_ptAnchor.x);
    const int dy = static_cast<int>((where.y - getViewSize().top) - m_ptAnchor.y);
    int newLeft = static_cast<int>(dx + r.left);
    int newTop = static_cast<int>(dy + r.top);
    int rx = 0, ry = 0;
    if (!m_bEscHeld) {
        newLeft = snapToGrid(newLeft, &rx);
        newTop = snapToGrid(newTop, &ry);
    }
    const VSTGUI::CRect to(newLeft, newTop, newLeft + r.getWidth(), newTop + r.getHeight());
    dragged->setViewSize(to, false);
    dragged->setMouseableArea(to);
    // The anchor follows on every axis the view moved along (also onto 0),
    // so the view stays under the mouse where it was picked up.
    if (to.left != r.left)
        m_ptAnchor.x = where.x - rx;
    if (to.top != r.top)
        m_ptAnchor.y = where.y - ry;
    followWithToolTip(where, to);
    invalid();
}

void CVkriFrame::hoverAt(const VSTGUI::CPoint& where, const CButtonState& buttons)
{
    if (!m_pEditor)
        return;
    CView* c = findContainerAt(where);
    CView* v = m_pEditor->findViewAtPoint(where, buttons, this, false, true);
    if (c) {
        CView* child = m_pEditor->findChildAt(where, c);
        if (child && !isLcdInner(c) && !isSwitchContainer(c)) {
            if (isLcdInner(child)) {
                setDropContainer(child, true);
                selectView(child);
            } else {
                setDropContainer(c, false);
                selectView(child);
                beginDragOrResize(child, where);
            }
        } else {
            // The container alone is outlined.
            clearSelection();
            setDropContainer(c, true);
            beginDragOrResize(c, where);
        }
    } else if (v) {
        resetDropContainer();
        selectView(v);
        beginDragOrResize(v, where);
    } else {
        resetDropContainer();
        clearSelection();
        // Off every element the cursor is the plain one again.
        m_nCursor = kCursorDefault;
        setCursor(kCursorDefault);
    }
    hideToolTip();
}

// ---------------------------------------------------------------------------
// Releases

void CVkriFrame::endDrag(CView* dragged, bool backToStart)
{
    if (backToStart && dragged) {
        dragged->setViewSize(m_rDragStart, true);
        dragged->setMouseableArea(m_rDragStart);
    }
    m_pDragView = nullptr;
    m_bPlacingNewGroup = false;
    m_bPlacingNewControl = false;
    clearSelection();
    hideToolTip();
    if (m_pEditor)
        m_pEditor->saveSnapshot(true);
}

CMouseEventResult CVkriFrame::onMouseUp(VSTGUI::CPoint& where, const CButtonState& buttons)
{
    m_bResizing = false;
    if (buttons.isDoubleClick())
        return kMouseEventHandled;
    if (!m_bDesignMode || !m_pDragView)
        return CFrame::onMouseUp(where, buttons);
    CView* dragged = m_pDragView;
    if (!m_pEditor) {
        m_pDragView = nullptr;
        return kMouseEventNotHandled;
    }
    CView* drop = m_pDropContainer ? m_pDropContainer : this;
    // Refused drops end the drag with the element back where it started,
    // so that nothing stays stuck to the mouse.
    if (drop != this && isLcdInner(drop)) {
        endDrag(dragged, true);
        return kMouseEventHandled;
    }
    if (drop != this && isSwitchContainer(drop) && drop != dragged) {
        ::MessageBox(nullptr, kSwitchViewDropText, kSwitchViewDropTitle, MB_OK);
        endDrag(dragged, true);
        return kMouseEventHandled;
    }
    // The LCD's parts keep their place in the description, and so on the screen.
    if (isLcdInner(dragged) || m_pEditor->isAlphaWheelView(dragged) || m_pEditor->isLcdKnobView(dragged)) {
        endDrag(dragged, true);
        return kMouseEventHandled;
    }
    m_pEditor->writeMovedViewGeometry(dragged);
    if (!m_bLockViewContainerDrop && dragged != drop) {
        VSTGUI::CPoint p = dragged->getViewSize().getTopLeft();
        CView* parent = dragged->getParentView();
        if (parent != drop) {
            if (parent && parent != this)
                parent->localToFrame(p);
            drop->frameToLocal(p);
        }
        if (!m_pEditor->moveViewToContainer(dragged, drop, p)) {
            // Back where the drag began, on the screen and in the description.
            dragged->setViewSize(m_rDragStart, true);
            dragged->setMouseableArea(m_rDragStart);
            m_pEditor->writeMovedViewGeometry(dragged);
        }
    }
    endDrag(dragged, false);
    return kMouseEventHandled;
}
