// cqzVMRotaryFaderCtrl: the rotary knob. A trackbar whose position is an
// angle in degrees, drawn from part bitmaps (a ring and a marker dot; the
// face gives the size and centre) over a copy of the parent's pixels. The
// limited sweep runs 30..329 (end stops), the endless sweep 0..359 (the
// alpha wheel, which steps through a list). Dragged vertically (4 degrees a
// pixel) or turned with the keys; it reports to its owner object directly.
//
// Angle p draws the marker at (360 - p) degrees from straight down: 0 down,
// 90 left, 180 up, 270 right.
#pragma once

#include "platform/kits/vm_bitmap.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/slider_ctrl.h"

class CControlOwner;
class CDC;

class cqzVMRotaryFaderCtrl : public CSliderCtrl {
    DECLARE_DYNAMIC(cqzVMRotaryFaderCtrl)
public:
    cqzVMRotaryFaderCtrl();
    ~cqzVMRotaryFaderCtrl() override;

    virtual void setRadius(int r);
    virtual int getRadius() const { return m_nRadius; }
    virtual void setSpareValue(int v) { m_nSpareValue = v; }
    virtual int getSpareValue() const { return m_nSpareValue; }
    virtual bool setAngle(int angle);
    virtual bool rotateBy(int delta);

    void setPartBitmap(HBITMAP h, int part);
    // The bitmap a part shows (0 back, 1 face, 2 dot); none outside them.
    HBITMAP getPartBitmap(int part) const;
    void setSweepMode(bool fullCircle, int stepMode, int stepSize);
    void setNormalizedValue(float value, bool report, bool reportAlso, bool notify);
    void setAngleFromSlider(int angle);
    void captureParentBackground(CDC* pDC, int xOffset, int yOffset);
    // The linked slider sets and clears the drag flag while its thumb moves.
    void setDragging(bool dragging) { m_bDragging = dragging; }
    bool isDragging() const { return m_bDragging; }

    float getPosition() const { return m_fPosition; }
    bool isFullCircle() const { return m_bFullCircle; }
    int getStepAccum() const { return m_nStepAccum; }
    CPoint getMarker() const { return m_ptMarker; }
    CPoint getCentre() const { return m_ptCentre; }
    CPoint getRingOffset() const { return m_ptRingOffset; }
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }

    int m_nRow = 0;
    int m_nColumn = 0;
    int m_nControlIndex = -1;
    CControlOwner* m_pOwner = nullptr;
    bool m_bLcdKnob = false;
    int m_nLcdIndex = -1;
    int m_nGroupIndex = -1;
    bool m_bGroupDrag = false;
    bool m_bLocked = false;
    bool m_bOwnerIsView = false;
    bool m_bPaletteItem = false;
    bool m_bDrawFace = false;

    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void applySetup();
    void repaint();
    bool ownerIsServices() const { return m_pOwner && !m_bOwnerIsView && !m_bPaletteItem; }
    void reportValue(bool notify);
    float positionOf(int pos) const;

    float m_fPosition = 0.0f;
    bool m_bFullCircle = false;
    bool m_bDragging = false;
    int m_nStepMode = 0;
    int m_nStepSize = 10;
    int m_nStepAccum = 0;
    CBitmap m_bmpBackground;
    int m_nSpareValue = 0;
    int m_nRadius = 0;
    CVMBitmap m_parts[3];
    CPoint m_ptMarker;
    CPoint m_ptRingOffset;
    CPoint m_ptCentre;
    CPoint m_ptLast;
};
