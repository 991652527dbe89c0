// cqzSliderCtrl: the vertical fader. An owner-painted trackbar whose groove
// and thumb are flat colour or bitmaps over a copy of the parent's pixels.
// Dragging the thumb or clicking above or below it posts WM_VSCROLL
// (SB_THUMBTRACK, position) to the parent with the slider's window in lParam,
// as trackbars do, and turns a linked knob to the matching angle. The top is
// the minimum. A slider whose range is empty (max = min) shows its thumb at
// the top and does not move.
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls/slider_ctrl.h"

class CControlOwner;
class CDC;
class cqzVMRotaryFaderCtrl;

class cqzSliderCtrl : public CSliderCtrl {
    DECLARE_DYNAMIC(cqzSliderCtrl)
public:
    cqzSliderCtrl();
    ~cqzSliderCtrl() override;

    void loadSkinBitmaps(UINT backId, UINT thumbId);
    void captureParentBackground(CDC* pDC, int xOffset, int yOffset);
    void setNormalizedValue(float value);
    void placeForStyle(int sizeStyle, CRect cell);

    // Read-outs for owners and tests.
    CRect getThumbRect() const { return m_rcThumb; }
    bool isDragging() const { return m_bDragging; }
    bool isPageClickPending() const { return m_bPageClick; }
    float getThumbPos() const { return m_fThumbPos; }
    float getThumbFraction() const { return m_fThumbFraction; }
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }
    HBITMAP getBackBitmap() const { return m_bmpBack; }
    // The bitmap the slotted groove is drawn with: the groove bitmap, or its
    // upright copy when the bitmap lies.
    HBITMAP getSlotBitmap() const;
    HBITMAP getThumbBitmap() const { return m_bmpThumb; }
    CPoint getRightClickPoint() const { return m_ptRightClick; }
    // The position a click above (up) or below the thumb moves to.
    float pageStep(bool up) const;

    CControlOwner* m_pOwner = nullptr;
    bool m_bOwnerIsView = false;
    bool m_bPaletteItem = false;
    cqzVMRotaryFaderCtrl* m_pLinkedKnob = nullptr;
    int m_nBackStyle = 3;
    int m_nThumbStyle = 1;
    bool m_bVisible = true;
    bool m_bLocked = false;
    COLORREF m_crBack = 0xC0C0C0;
    COLORREF m_crBackFrame = 0x606060;
    COLORREF m_crThumbFrame = 0x000000;
    COLORREF m_crThumbFrameDrag = 0x000000;
    COLORREF m_crThumb = 0x808080;
    COLORREF m_crThumbDrag = 0xE16941;
    // Whether the groove's and the handle's outlines are drawn (the groove
    // style code carries the groove's; the handle's frame takes its fill
    // colour without one).
    bool m_bPaintGrooveOutline = true;
    bool m_bPaintHandleOutline = true;
    // The handle's height as a share of the slider's height; it then stays
    // whatever the size style.
    void setHandleHeightFactor(float factor);
    float getHandleHeightFactor() const { return m_fThumbFraction; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnKillFocus(CWnd* pNewWnd);
    void OnRButtonUp(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool ownerIsServices() const { return m_pOwner && !m_bOwnerIsView && !m_bPaletteItem; }
    void takeBaseRect();
    // Pixels a trackbar unit moves the thumb, and the travel in pixels.
    double travel() const;
    int range() const;
    void turnLinkedKnob();
    void setKnobDragging(bool dragging);
    void endDrag();
    void repaint();
    void postPosition();
    void drawInto(CDC* pDC, CDC* pScratch);

    UINT m_nBackBitmapId = 0;
    UINT m_nThumbBitmapId = 0;
    CRect m_rcBase;
    bool m_bBaseTaken = false;
    int m_nSizeStyle = 3;
    CRect m_rcThumb;
    bool m_bDragging = false;
    bool m_bPageClick = false;
    CRect m_rcClient;
    float m_fThumbPos = 0.0f;
    CPoint m_ptLast;
    CPoint m_ptPageClick;
    int m_nMargin = 2;
    float m_fThumbFraction = 0.1785714f;
    bool m_bThumbFractionSet = false;
    CBitmap m_bmpBackground;
    CBitmap m_bmpBack;
    // The groove bitmap turned a quarter turn, for a groove bitmap drawn
    // lying (wider than high) on this upright slider.
    CBitmap m_bmpBackUpright;
    CBitmap m_bmpThumb;
    CPoint m_ptRightClick;
};
