// CTrackPad: the X/Y pad, a rectangle with a cross through its centre and a
// round puck the user drags. The puck stays at least 8 pixels inside the
// client area. The pad reports nothing itself: its owner reads m_ptPuck and
// m_bDragging after each move and sets the puck when its values change.
#pragma once

#include "platform/ui/wnd.h"

class CTrackPad : public CWnd {
    DECLARE_DYNAMIC(CTrackPad)
public:
    CTrackPad();
    ~CTrackPad() override;

    void recalcCenter();
    void setPuckX(int x);
    void setPuckY(int y);
    CPoint getCentre() const { return m_ptCentre; }
    CPoint getPrevPuck() const { return m_ptPrevPuck; }

    bool m_bVisible = true;
    CRect m_rcPuck;
    bool m_bDragging = false;
    CPoint m_ptPuck;
    bool m_bActive = false;

    // Reached through the message map, and called directly by the owner
    // with a point in the pad's client coordinates.
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CPoint m_ptCentre;
    CPoint m_ptPrevPuck;
};
