#include "controls/transparent_static.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/text_metrics.h"

IMPLEMENT_DYNAMIC(CTransparentStatic, CStatic)

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
    ON_MESSAGE(WM_SETTEXT, &CTransparentStatic::OnSetText)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_RBUTTONUP()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTransparentStatic::CTransparentStatic() = default;
CTransparentStatic::~CTransparentStatic() = default;

LOGFONT CTransparentStatic::labelFont() const
{
    return makeLabelLogFont(m_strFaceName.GetString(), m_nFontHeight, m_nFontWeight);
}

void CTransparentStatic::getTextExtent(int* cx, int* cy)
{
    if (cx)
        *cx = 0;
    if (cy)
        *cy = 0;
    if (!GetSafeHwnd())
        return;
    CString text;
    GetWindowText(text);
    const CSize size = measureTextExtent(labelFont(), "  " + text + "  ");
    if (cx)
        *cx = size.cx;
    if (cy)
        *cy = size.cy;
}

void CTransparentStatic::captureParentBackground(CDC* pDC, int xOffset, int yOffset)
{
    velkari::controls::copyPixelsUnder(this, pDC, xOffset, yOffset, m_bmpBackground);
}

void CTransparentStatic::releaseBackground() { m_bmpBackground.DeleteObject(); }

LRESULT CTransparentStatic::OnSetText(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    Invalidate(TRUE);
    UpdateWindow();
    return result;
}

HBRUSH CTransparentStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    m_font.DeleteObject();
    const LOGFONT lf = labelFont();
    if (m_font.CreateFontIndirect(&lf))
        pDC->SelectObject(&m_font);
    return reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL CTransparentStatic::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bmpBackground.GetSafeHandle()) {
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    } else {
        CRect rc;
        GetClientRect(&rc);
        velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
    }
    return TRUE;
}

int CTransparentStatic::drawnFontHeight(bool* pOneLine) const
{
    if (pOneLine)
        *pOneLine = false;
    if (!m_bShrinkToFit || m_nFontHeight <= 0 || !GetSafeHwnd())
        return m_nFontHeight;
    CString text;
    GetWindowText(text);
    CRect rc;
    GetClientRect(&rc);
    const int height = fittingFontHeight(labelFont(), text, rc.Width());
    if (height == 0)
        return m_nFontHeight;
    if (pOneLine)
        *pOneLine = text.Find('\n') < 0;
    return height;
}

void CTransparentStatic::OnPaint()
{
    // Only the text, in the label's colours, over whatever lies beneath.
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    CRect rc;
    GetClientRect(&rc);
    CtlColor(&dc, CTLCOLOR_STATIC);
    bool oneLine = false;
    const int height = drawnFontHeight(&oneLine);
    if (height != m_nFontHeight) {
        m_font.DeleteObject();
        const LOGFONT lf = makeLabelLogFont(m_strFaceName.GetString(), height, m_nFontWeight);
        if (m_font.CreateFontIndirect(&lf))
            dc.SelectObject(&m_font);
    }
    const UINT type = GetStyle() & SS_TYPEMASK;
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (GetStyle() & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    else if (oneLine)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE;  // measured to fit: never broken
    dc.DrawText(text, &rc, format);
}

void CTransparentStatic::OnRButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptRightClick = point;
    ClientToScreen(&m_ptRightClick);
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->GetSafeHwnd(), WM_SKIN_RBUTTONUP, velkari::controls::notifyWParam(this),
                      velkari::controls::pointLParam(m_ptRightClick));
    Default();
}
