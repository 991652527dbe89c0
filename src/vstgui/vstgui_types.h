// The view library's plain types: numbers, points, rectangles, colours and
// the constants of mouse, keys, cursors, text and drawing styles.
//
// Coordinates are doubles (CCoord). A view's rectangle is given in the
// coordinates of the container that holds it; a container's children are
// placed relative to the container's top-left corner.
#pragma once

#include <algorithm>
#include <cstdint>

namespace VSTGUI {

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using CCoord = double;
using IdStringPtr = const char*;
using UTF8StringPtr = const char*;

// ---------------------------------------------------------------------------
struct CPoint {
    CCoord x = 0;
    CCoord y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(CCoord px, CCoord py) : x(px), y(py) {}

    CPoint& offset(CCoord dx, CCoord dy)
    {
        x += dx;
        y += dy;
        return *this;
    }
    CPoint& operator+=(const CPoint& p) { return offset(p.x, p.y); }
    CPoint& operator-=(const CPoint& p) { return offset(-p.x, -p.y); }
    friend CPoint operator+(CPoint a, const CPoint& b) { return a += b; }
    friend CPoint operator-(CPoint a, const CPoint& b) { return a -= b; }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------
// A rectangle from its left, top, right and bottom edges; right and bottom
// lie outside it (a point on them is not inside).
struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(CCoord l, CCoord t, CCoord r, CCoord b) : left(l), top(t), right(r), bottom(b) {}
    // From a top-left corner and a size (size.x wide, size.y high).
    constexpr CRect(const CPoint& origin, const CPoint& size)
        : left(origin.x), top(origin.y), right(origin.x + size.x), bottom(origin.y + size.y)
    {
    }

    CCoord getWidth() const { return right - left; }
    CCoord getHeight() const { return bottom - top; }
    CRect& setWidth(CCoord w)
    {
        right = left + w;
        return *this;
    }
    CRect& setHeight(CCoord h)
    {
        bottom = top + h;
        return *this;
    }
    CPoint getTopLeft() const { return CPoint(left, top); }
    CPoint getBottomRight() const { return CPoint(right, bottom); }
    CPoint getSize() const { return CPoint(getWidth(), getHeight()); }
    CPoint getCenter() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    CRect& offset(CCoord dx, CCoord dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    CRect& offset(const CPoint& p) { return offset(p.x, p.y); }
    // Moves the rectangle so that its top-left corner is at (x, y), same size.
    CRect& moveTo(CCoord x, CCoord y) { return offset(x - left, y - top); }
    CRect& moveTo(const CPoint& p) { return moveTo(p.x, p.y); }
    CRect& inset(CCoord dx, CCoord dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
        return *this;
    }
    CRect& extend(CCoord dx, CCoord dy) { return inset(-dx, -dy); }
    // Cuts the rectangle to its overlap with r (empty when they do not meet).
    CRect& bound(const CRect& r)
    {
        left = std::max(left, r.left);
        top = std::max(top, r.top);
        right = std::max(left, std::min(right, r.right));
        bottom = std::max(top, std::min(bottom, r.bottom));
        return *this;
    }
    CRect& unite(const CRect& r)
    {
        if (r.isEmpty())
            return *this;
        if (isEmpty())
            return *this = r;
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
        return *this;
    }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool pointInside(const CPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool rectOverlap(const CRect& r) const
    {
        return r.left < right && r.right > left && r.top < bottom && r.bottom > top;
    }
    friend bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const CRect& a, const CRect& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------
// Mouse buttons and modifier keys of a mouse event, as bits.
enum CButton : int32 {
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kDoubleClick = 1 << 8,
};
constexpr int32 kMouseButtonMask = kLButton | kMButton | kRButton;
constexpr int32 kModifierMask = kShift | kControl | kAlt | kApple;

class CButtonState {
public:
    constexpr CButtonState(int32 state = 0) : m_state(state) {}
    constexpr int32 getButtonState() const { return m_state; }
    constexpr int32 getModifierState() const { return m_state & kModifierMask; }
    // The left button and no other mouse button (modifiers may be held).
    constexpr bool isLeftButton() const { return (m_state & kMouseButtonMask) == kLButton; }
    constexpr bool isRightButton() const { return (m_state & kMouseButtonMask) == kRButton; }
    constexpr bool isDoubleClick() const { return (m_state & kDoubleClick) != 0; }
    constexpr operator int32() const { return m_state; }
    constexpr int32 operator&(int32 bits) const { return m_state & bits; }

private:
    int32 m_state;
};

// What a view did with a mouse event.
enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    // A press was handled; the view wants no moves and no release.
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
    // A move was handled; the view wants no further moves of this drag.
    kMouseMoveEventHandledButDontNeedMoreEvents,
};

enum CCursorType {
    kCursorDefault = 0,
    kCursorWait,
    kCursorHSize,
    kCursorVSize,
    kCursorSizeAll,
    kCursorNESWSize,
    kCursorNWSESize,
    kCursorCopy,
    kCursorNotAllowed,
    kCursorHand,
};

// ---------------------------------------------------------------------------
// Keys: the character typed (0 for keys without one), a virtual key for the
// keys below, and the modifiers held.
enum VirtualKey : uint8 {
    VKEY_NONE = 0,
    VKEY_BACK = 1,
    VKEY_TAB,
    VKEY_RETURN,
    VKEY_ESCAPE,
    VKEY_SPACE,
    VKEY_END,
    VKEY_HOME,
    VKEY_LEFT,
    VKEY_UP,
    VKEY_RIGHT,
    VKEY_DOWN,
    VKEY_PAGEUP,
    VKEY_PAGEDOWN,
    VKEY_INSERT,
    VKEY_DELETE,
    VKEY_ENTER,
    VKEY_SHIFT,
    VKEY_CONTROL,
    VKEY_ALT,
};
enum KeyModifier : uint8 {
    MODIFIER_SHIFT = 1 << 0,
    MODIFIER_ALTERNATE = 1 << 1,
    MODIFIER_COMMAND = 1 << 2,
    MODIFIER_CONTROL = 1 << 3,
};
struct VstKeyCode {
    int32 character = 0;
    uint8 virt = 0;
    uint8 modifier = 0;
};

// ---------------------------------------------------------------------------
// Text and drawing.
enum CHoriTxtAlign { kLeftText = 0, kCenterText, kRightText };
enum CDrawStyle { kDrawStroked = 0, kDrawFilled, kDrawFilledAndStroked };
enum CLineStyle { kLineSolid = 0, kLineOnOffDash };
enum CDrawMode { kAliasing = 0, kAntiAliasing = 1 };

// Style bits of the controls: orientation and the direction of a slider's
// minimum (kLeft, kRight, kTop, kBottom), and the looks of text views.
enum CViewStyle : int32 {
    kHorizontal = 1 << 0,
    kVertical = 1 << 1,
    kShadowText = 1 << 2,
    kLeft = 1 << 3,
    kRight = 1 << 4,
    kTop = 1 << 5,
    kBottom = 1 << 6,
    k3DIn = 1 << 7,
    k3DOut = 1 << 8,
    kPopupStyle = 1 << 9,
    kCheckStyle = 1 << 10,
    kNoTextStyle = 1 << 11,
    kNoDrawStyle = 1 << 12,
    kNoFrame = 1 << 14,
    kRoundRectStyle = 1 << 15,
};

// How a knob follows the mouse.
enum CKnobMode { kCircularMode = 0, kRelativCircularMode, kLinearMode };

// A four-character code packed into 32 bits, the first character in the
// most significant byte: fourCharCode("VXML").
constexpr uint32 fourCharCode(const char (&code)[5])
{
    return (static_cast<uint32>(static_cast<uint8>(code[0])) << 24) |
           (static_cast<uint32>(static_cast<uint8>(code[1])) << 16) |
           (static_cast<uint32>(static_cast<uint8>(code[2])) << 8) | static_cast<uint32>(static_cast<uint8>(code[3]));
}

}  // namespace VSTGUI
