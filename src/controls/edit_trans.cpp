#include "controls/edit_trans.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/text_metrics.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CEditTrans, CEdit)

namespace {
constexpr COLORREF kTransparent = static_cast<COLORREF>(-1);
}

BEGIN_MESSAGE_MAP(CEditTrans, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(EN_UPDATE, &CEditTrans::OnUpdate)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CEditTrans::OnKillFocusNotify)
    ON_WM_LBUTTONDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_KEYUP()
    ON_WM_ERASEBKGND()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CEditTrans::CEditTrans() = default;
CEditTrans::~CEditTrans() = default;


void CEditTrans::markParentArea()
{
    if (GetSafeHwnd() && GetParent())
        m_rcDirty = velkari::controls::rectInParent(this);
}

void CEditTrans::setTextColor(COLORREF colour)
{
    m_crText = colour;
    markParentArea();
}

void CEditTrans::setBackColor(COLORREF colour)
{
    m_crBack = colour;
    markParentArea();
}

void CEditTrans::setAltBackColor(COLORREF colour)
{
    m_crAltBack = colour;
    markParentArea();
}

void CEditTrans::placeScaled(float factor, CRect rect)
{
    m_fHeightFactor = factor;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), static_cast<int>(rect.Height() * factor), SWP_NOZORDER);
}

// A text too wide for the box at the font height is drawn in a smaller
// font, down to two thirds of the height, so a value with its units shows
// whole rather than scrolled off one end.
int CEditTrans::drawnFontHeight(LOGFONT lf) const
{
    CString text;
    GetWindowText(text);
    CRect area;
    const_cast<CEditTrans*>(this)->GetRect(&area);
    if (text.IsEmpty() || area.Width() <= 0)
        return lf.lfHeight;
    const int height = ::fittingFontHeight(lf, text, area.Width());
    return height ? height : lf.lfHeight;
}

HBRUSH CEditTrans::CtlColor(CDC* pDC, UINT)
{
    m_brBack.DeleteObject();
    const COLORREF c = m_bAltBack ? m_crAltBack : m_crBack;
    HBRUSH result;
    if (c == kTransparent) {
        pDC->SetBkMode(TRANSPARENT);
        result = reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    } else {
        m_brBack.CreateSolidBrush(c);
        pDC->SetBkColor(c);
        result = m_brBack;
    }
    pDC->SetTextColor(m_crText);
    LOGFONT lf{};
    lf.lfHeight = m_nFontHeight;
    lf.lfWeight = 400;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::strncpy(lf.lfFaceName, "Microsoft Sans Serif", LF_FACESIZE - 1);
    lf.lfHeight = drawnFontHeight(lf);
    m_font.DeleteObject();
    if (m_font.CreateFontIndirect(&lf))
        pDC->SelectObject(&m_font);
    return result;
}

void CEditTrans::OnUpdate() { markParentArea(); }

void CEditTrans::OnKillFocusNotify() { markParentArea(); }

void CEditTrans::OnLButtonDown(UINT, CPoint)
{
    markParentArea();
    Default();
}

UINT CEditTrans::OnGetDlgCode() { return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS; }

void CEditTrans::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN || nChar == VK_TAB) {
        if (CWnd* parent = GetParent())
            ::PostMessage(parent->GetSafeHwnd(), WM_EDIT_TRANS_KEY, velkari::controls::notifyWParam(this),
                          static_cast<LPARAM>(m_nId));
    }
    Default();
}

BOOL CEditTrans::OnEraseBkgnd(CDC* pDC)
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

void CEditTrans::OnRButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptRightClick = point;
    ClientToScreen(&m_ptRightClick);
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->GetSafeHwnd(), WM_SKIN_RBUTTONUP, velkari::controls::notifyWParam(this),
                      velkari::controls::pointLParam(m_ptRightClick));
    Default();
}
