// CVectorJoystick: a diamond with the corners A (left), B (top), C (right)
// and D (bottom) and a round puck the user drags inside it. From the puck it
// computes the four corner levels A..D (0..1) and the puck's X and Y (0..1);
// the six values, always in the order A, B, C, D, X, Y, are what its owners
// hand to a plug-in and what a joystick program step holds. It can also be
// driven from two MIDI controller values and from a stored set of levels.
//
// The control tells nobody anything: its window is a "STATIC" child, so the
// mouse falls through to the owner, which forwards it to the three mouse
// handlers with the point made relative to the control and then reads the
// values. The owner also reads and writes the members directly.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/wnd.h"

class CVectorJoystick : public CWnd {
    DECLARE_DYNAMIC(CVectorJoystick)
public:
    CVectorJoystick();
    ~CVectorJoystick() override;

    // Call after every size or position change: the centre from the client
    // area, the puck back to it, the values recomputed.
    void recalcCenter();
    void movePuckToCenter();
    // The six values from the puck.
    void updateMix();
    // The puck from the four stored levels (the caller writes them first);
    // the stored values stay as written.
    void setPuckFromMix();
    // The levels as their owners show them: "A:" a "  C:" c "  B:" b "  D:" d,
    // two decimals each.
    CString mixText() const;
    // One axis from a MIDI controller value 0..127; a value that would put
    // the puck on or beyond the diamond's edge is refused for that axis.
    void setMIDIX(int nValue);
    void setMIDIY(int nValue);
    // Whether a point lies within 8 pixels of the puck's centre (right and
    // bottom edges excluded).
    bool hitTestPuck(CPoint point) const;
    // Pulls a point on or beyond the movement diamond's edge onto it; false
    // (point unchanged) when no ray towards the edge meets it.
    bool constrainToDiamond(CPoint& point) const;

    // Message-map entries, and called directly by the owner with the point
    // in the control's client coordinates.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnPaint();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMouseLeave();

    bool m_bDrawEnabled = true;
    bool m_bPainting = false;
    COLORREF m_crBackground = 0xD3D3D3;
    COLORREF m_crLines = 0x000000;
    COLORREF m_crPuck = 0xFF0000;
    float m_fAMix = 0.0f;
    float m_fBMix = 0.0f;
    float m_fCMix = 0.0f;
    float m_fDMix = 0.0f;
    float m_fJoystickX = 0.0f;
    float m_fJoystickY = 0.0f;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    bool m_bDragging = false;
    CPoint m_ptPuck;
    CPoint m_ptPrevPuck;

    // A point turned about the origin by an angle in degrees (0 and 360
    // return it unchanged).
    static void rotatePoint(float& x, float& y, float fAngle);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The movement diamond's apexes: left, top, right, bottom.
    void movementDiamond(POINT (&apexes)[4]) const;
    CSize clientSize() const;
};
