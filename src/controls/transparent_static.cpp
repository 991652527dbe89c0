#include "controls/transparent_static.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"

#include <cstring>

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
    LOGFONT lf;
    lf.lfHeight = m_nFontHeight;
    lf.lfWidth = 0;
    lf.lfWeight = m_nFontWeight;
    lf.lfItalic = FALSE;
    lf.lfUnderline = FALSE;
    lf.lfStrikeOut = FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::strncpy(lf.lfFaceName, m_strFaceName.GetString(), LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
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
    text = "  " + text + "  ";
    CClientDC dc(this);
    if (!dc.GetSafeHdc())
        return;
    CFont font;
    const LOGFONT lf = labelFont();
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* old = dc.SelectObject(&font);
    const CSize size = dc.GetTextExtent(text);
    dc.SelectObject(old);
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

void CTransparentStatic::OnPaint()
{
    // Only the text, in the label's colours, over whatever lies beneath.
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    CRect rc;
    GetClientRect(&rc);
    CtlColor(&dc, CTLCOLOR_STATIC);
    const UINT type = GetStyle() & SS_TYPEMASK;
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (GetStyle() & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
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
