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
    // A text too wide for one line of the label is drawn on one line in a
    // smaller font, down to two thirds of the label's font height, instead
    // of wrapping into lines the label cannot show (a text too wide even
    // then wraps at the label's own height).
    CTransparentStatic& setShrinkToFit(bool shrink) { m_bShrinkToFit = shrink; return *this; }
    // The font height the text is drawn at: the label's own, or the smaller
    // one that fits the text on one line when the label shrinks to fit; and
    // whether it was measured to fit one line.
    int drawnFontHeight(bool* pOneLine = nullptr) const;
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
    bool m_bShrinkToFit = false;
    COLORREF m_crText = 0;
    CPoint m_ptRightClick;
    CBitmap m_bmpBackground;
    CFont m_font;  // the font CtlColor selected, kept while it is selected
};
