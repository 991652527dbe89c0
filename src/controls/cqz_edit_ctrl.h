// cqzEditCtrl: an edit control that paints itself: on a blue face with a
// blue or black border, or on a copy of its parent's pixels, with or without
// a black frame, its text in its own colour and font. It wants every key;
// releasing Enter or Tab, and losing the focus, tell the parent with
// WM_QZEDIT_NOTIFY. Enter and Tab also move the focus to the parent's
// previous tab stop.
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/gdi_objects.h"

// Posted to the parent: wParam the edit's window, lParam 0 after Enter or
// Tab, the edit's m_nNotifyValue when it lost the focus. (An own number: a
// mouse message is never taken for it.)
#define WM_QZEDIT_NOTIFY (WM_APP + 0x210)

class cqzEditCtrl : public CEdit {
public:
    cqzEditCtrl();
    ~cqzEditCtrl() override;

    // Places the control at the rectangle's top-left corner, as wide as the
    // rectangle and fraction x its height high.
    void setPlacement(float fFraction, const CRect& rect);
    // A new copy of the pixels under the control, moved by (dx, dy), from
    // the device context (its coordinates those of the parent's client area).
    void captureBackground(CDC* pDC, int dx, int dy);
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }

    COLORREF m_crText = 0;
    COLORREF m_crColor2 = 0xD3D3D3;
    COLORREF m_crColor3 = 0xD3D3D3;
    CBrush m_brush;
    CRect m_rcClient;
    int m_nReserved = 0;
    // 0: blue face, blue border; 1: blue face, black border; 2: the parent's
    // pixels; 3: the parent's pixels in a black frame.
    int m_nDrawMode = 3;
    float m_fPlacement = -1.0f;
    int m_nFontHeight = 14;
    int m_nNotifyValue = 0;

protected:
    UINT OnGetDlgCode();
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocusNotify();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void postToParent(LPARAM lParam);
    void paintFace(CDC* pDC, const CRect& rc);

    CBitmap m_bmpBackground;
    CFont m_font;
    int m_nFontMadeFor = 0;
};
