// CEditTrans: an edit box with a transparent (the parent's picture shows
// through) or coloured background, for skinned panels. Releasing Enter or
// Tab in it posts WM_EDIT_TRANS_KEY (control_messages.h) to the parent with
// the edit's window and its m_nId; a right click posts WM_SKIN_RBUTTONUP
// with the screen point.
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/gdi_objects.h"

class CDC;

class CEditTrans : public CEdit {
    DECLARE_DYNAMIC(CEditTrans)
public:
    CEditTrans();
    ~CEditTrans() override;

    void setTextColor(COLORREF colour);
    void setBackColor(COLORREF colour);
    void setAltBackColor(COLORREF colour);
    void placeScaled(float factor, CRect rect);

    COLORREF getTextColor() const { return m_crText; }
    float getHeightFactor() const { return m_fHeightFactor; }
    CPoint getRightClickPoint() const { return m_ptRightClick; }
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }
    // The parent's area under the edit, in parent client coordinates, that
    // last needed a repaint (text, focus, a click or a colour changed).
    CRect getDirtyParentArea() const { return m_rcDirty; }

    bool m_bAltBack = false;
    int m_nId = 0;

    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnUpdate();
    void OnKillFocusNotify();
    void OnLButtonDown(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnRButtonUp(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void markParentArea();
    int drawnFontHeight(LOGFONT lf) const;

    COLORREF m_crText = 0x000000;
    COLORREF m_crBack = static_cast<COLORREF>(-1);
    COLORREF m_crAltBack = 0xD3D3D3;
    CBrush m_brBack;
    CPoint m_ptRightClick;
    CBitmap m_bmpBackground;
    float m_fHeightFactor = -1.0f;
    int m_nFontHeight = 14;
    CFont m_font;
    CRect m_rcDirty;
};
