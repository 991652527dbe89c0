// CTransparentStatic: a label without a box of its own, for skinned panels.
// It keeps a copy of its parent's pixels under itself as its background and
// draws its text over it in its own font and colour. It also measures its
// text for the dialogs that size labels to fit.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/gdi_objects.h"

class CDC;

class CTransparentStatic : public CStatic {
    DECLARE_DYNAMIC(CTransparentStatic)
public:
    CTransparentStatic();
    ~CTransparentStatic() override;

    void setFontName(const CString& name) { m_strFaceName = name; }
    CTransparentStatic& setFontHeight(int height) { m_nFontHeight = height; return *this; }
    CTransparentStatic& setFontWeight(int weight) { m_nFontWeight = weight; return *this; }
    CTransparentStatic& setTextColor(COLORREF colour) { m_crText = colour; return *this; }
    COLORREF getTextColor() const { return m_crText; }

    void getTextExtent(int* cx, int* cy);
    void captureParentBackground(CDC* pDC, int xOffset, int yOffset);
    void releaseBackground();
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }
    CPoint getRightClickPoint() const { return m_ptRightClick; }

    // The label's font as a LOGFONT (face, height, weight, DEFAULT_CHARSET).
    LOGFONT labelFont() const;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_strFaceName = "Microsoft Sans Serif";
    int m_nFontHeight = 0;
    int m_nFontWeight = 400;
    COLORREF m_crText = 0;
    CPoint m_ptRightClick;
    CBitmap m_bmpBackground;
    CFont m_font;  // the font CtlColor selected, kept while it is selected
};
