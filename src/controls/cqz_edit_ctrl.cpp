#include "controls/cqz_edit_ctrl.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"

BEGIN_MESSAGE_MAP(cqzEditCtrl, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_KEYUP()
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &cqzEditCtrl::OnKillFocusNotify)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBlue = 0xFF0000;

}  // namespace

cqzEditCtrl::cqzEditCtrl() = default;

cqzEditCtrl::~cqzEditCtrl() = default;

void cqzEditCtrl::setPlacement(float fFraction, const CRect& rect)
{
    m_fPlacement = fFraction;
    MoveWindow(rect.left, rect.top, rect.Width(), static_cast<int>(fFraction * static_cast<float>(rect.Height())));
}

void cqzEditCtrl::captureBackground(CDC* pDC, int dx, int dy)
{
    m_bmpBackground.DeleteObject();
    velkari::controls::copyPixelsUnder(this, pDC, -dx, -dy, m_bmpBackground);
}

UINT cqzEditCtrl::OnGetDlgCode() { return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS; }

void cqzEditCtrl::postToParent(LPARAM lParam)
{
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->GetSafeHwnd(), WM_QZEDIT_NOTIFY, velkari::controls::notifyWParam(this), lParam);
}

void cqzEditCtrl::OnKeyUp(UINT nChar, UINT, UINT)
{
    Default();
    if (nChar != VK_RETURN && nChar != VK_TAB)
        return;
    postToParent(0);
    if (CWnd* parent = GetParent())
        if (CWnd* previous = parent->GetNextDlgTabItem(this, TRUE); previous && previous != this)
            previous->SetFocus();
}

void cqzEditCtrl::OnKillFocusNotify() { postToParent(static_cast<LPARAM>(m_nNotifyValue)); }

void cqzEditCtrl::OnSize(UINT, int cx, int cy)
{
    Default();
    m_rcClient.SetRect(0, 0, cx, cy);
}

BOOL cqzEditCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (!hasBackground())
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    CRect rc;
    GetClientRect(&rc);
    velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
    return TRUE;
}

void cqzEditCtrl::paintFace(CDC* pDC, const CRect& rc)
{
    switch (m_nDrawMode) {
    case 0:
    case 1: {
        pDC->FillSolidRect(&rc, kBlue);
        CBrush border(m_nDrawMode == 0 ? kBlue : RGB(0, 0, 0));
        pDC->FrameRect(&rc, &border);
        break;
    }
    default: {
        if (!hasBackground())
            velkari::controls::copyParentPixels(this, m_bmpBackground);
        velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
        if (m_nDrawMode == 3) {
            CBrush frame(RGB(0, 0, 0));
            pDC->FrameRect(&rc, &frame);
        }
        break;
    }
    }
}

void cqzEditCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    // Off screen first, then onto the window in one piece.
    CDC memory;
    CBitmap canvas;
    if (!memory.CreateCompatibleDC(&dc) || !canvas.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
        return;
    CBitmap* oldBitmap = memory.SelectObject(&canvas);
    paintFace(&memory, rc);

    if (m_nFontMadeFor != m_nFontHeight || !m_font.GetSafeHandle()) {
        m_font.DeleteObject();
        m_font.CreateFont(m_nFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Microsoft Sans Serif");
        m_nFontMadeFor = m_nFontHeight;
    }
    CFont* oldFont = memory.SelectObject(&m_font);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(m_crText);
    CString text;
    GetWindowText(text);
    CRect rcText = rc;
    rcText.DeflateRect(2, 1);
    memory.DrawText(text, &rcText, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
    // The caret where the typing goes, while the control has the focus.
    if (GetFocus() == this) {
        int start = 0, end = 0;
        GetSel(start, end);
        const int x = rcText.left + memory.GetTextExtent(text.Left(end)).cx;
        CPen caret(PS_SOLID, 1, m_crText);
        CPen* oldPen = memory.SelectObject(&caret);
        memory.MoveTo(x, rcText.top);
        memory.LineTo(x, rcText.top + m_nFontHeight);
        memory.SelectObject(oldPen);
    }
    memory.SelectObject(oldFont);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}
