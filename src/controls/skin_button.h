// CxSkinButton: the bitmap-skinned button. It draws itself from one bitmap a
// visual state (normal, pressed, hover, disabled, focused) and an optional
// mask whose white pixels are transparent and which also gives the window
// its shape. It acts as a push button, a toggle or a radio button of a
// dialog group, and tells its parent about clicks with posted messages
// (control_messages.h). In design mode a press, a move and a release go to
// the parent as screen points, so that the parent can drag the control.
//
// Notifications name the button by its window handle (controlFromNotify
// finds it, or NULL once it is gone); a right click carries its screen point
// by value.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/region.h"

class CDC;

class CxSkinButton : public CButton {
    DECLARE_DYNAMIC(CxSkinButton)
public:
    CxSkinButton();
    ~CxSkinButton() override;

    void setSkinBitmaps(UINT normalId, UINT downId, UINT overId, UINT disabledId, UINT focusId, UINT maskId,
                        short drawMode, short border, short focusInset);
    COLORREF setTextColor(COLORREF crText);
    void setPressedTextColor(COLORREF crText);
    void toggleCheck(bool notify);
    void clearToggleState();
    // The tooltip text and colours are kept for a tooltip window; no window
    // of the system shows one.
    void setToolTipText(const CString& text);
    void setToolTipColors(COLORREF crText, COLORREF crBackground);
    CString getToolTipText() const { return m_strToolTip; }

    // Read-outs for owners and tests.
    bool isRadioType() const { return m_nStyle == 4; }
    bool isChecked() const { return m_bChecked; }
    bool isHovering() const { return m_bHover; }
    bool isPressed() const { return m_bPressed; }
    short getDrawMode() const { return m_nDrawMode; }
    COLORREF getTextColor() const { return m_crText; }
    COLORREF getPressedTextColor() const { return m_bPressedTextSet ? m_crPressedText : m_crText; }
    CPoint getRightClickPoint() const { return m_ptRightClick; }
    // The shape the mask gave the window (an empty handle without one).
    const CRgn& getShape() const { return m_rgnShape; }

    // A region of the pixels of a bitmap that differ from crTransparent:
    // each run of such pixels on a row adds one rectangle. NULL when the
    // bitmap has no pixels or no DC can read it.
    static HRGN createRegionFromMask(HBITMAP hMask, COLORREF crTransparent);

    bool m_bNotifyAsRadio = false;
    bool m_bToggle = false;
    bool m_bToggleOn = false;
    bool m_bDesignMode = false;

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnMouseLeave();
    LRESULT onUncheckFromGroup(WPARAM wParam, LPARAM lParam);
    LRESULT onSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT onGetCheck(WPARAM wParam, LPARAM lParam);
    void OnRButtonUp(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void releaseBitmaps();
    void drawStateBitmap(CDC* pDC, CBitmap& bmp, const CRect& rc);
    bool isOverButton(CPoint client) const;
    bool holdsCapture() const;
    void postToParent(UINT message, LPARAM lParam);

    CPoint m_ptRightClick;
    bool m_bChecked = false;
    int m_nStyle = 0;
    bool m_bHover = false;
    bool m_bPressed = false;
    CString m_strToolTip;
    COLORREF m_crToolTipText = 0;
    COLORREF m_crToolTipBack = 0xE1FFFF;
    bool m_bToolTip = false;
    CBitmap m_bmpNormal;
    CBitmap m_bmpDown;
    CBitmap m_bmpDisabled;
    CBitmap m_bmpMask;
    CBitmap m_bmpOver;
    CBitmap m_bmpFocus;
    short m_nFocusInset = 0;
    COLORREF m_crText;
    COLORREF m_crPressedText = 0;
    bool m_bPressedTextSet = false;
    HRGN m_hRegion = nullptr;  // given to the window
    CRgn m_rgnShape;           // our copy, for hit tests
    int m_nBorder = 0;
    short m_nDrawMode = 1;
    // The last point the button saw the mouse at (client coordinates).
    CPoint m_ptCursor;
    bool m_bCursorKnown = false;
};
