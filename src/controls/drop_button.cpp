#include "controls/drop_button.h"

#include "controls/drop_list.h"
#include "controls/list_wnd.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_objects.h"

BEGIN_MESSAGE_MAP(CDropButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_MESSAGE(WM_DROPLIST_CHOICE, &CDropButton::OnChoice)
END_MESSAGE_MAP()

CDropButton::CDropButton() = default;

CDropButton::~CDropButton()
{
    delete m_pBorderPen;
    delete m_pArrowPen;
    delete m_pNormalBrush;
    delete m_pHotBrush;
    delete m_pArrowBrush;
    delete m_pPopup;
    if (m_bOwnFont)
        delete m_pFont;
}

bool CDropButton::create(LPCTSTR lpszCaption, const RECT& rect, CWnd* pParent, UINT nID, COLORREF crFace,
                         COLORREF crHotFace, COLORREF crText, COLORREF crHotText, CFont* pFont, COLORREF crList)
{
    const bool defaultFace = crFace == kDefaultColor;
    m_pNormalBrush = new CBrush(defaultFace ? kDefaultFace : crFace);
    m_pHotBrush = new CBrush(defaultFace ? kDefaultHotFace : crHotFace);
    m_crText = crText == kDefaultColor ? RGB(0, 0, 0) : crText;
    m_crHotText = crHotText == kDefaultColor ? RGB(0, 0, 0) : crHotText;
    m_pBorderPen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
    m_pArrowPen = new CPen(PS_SOLID, 1, m_crText);
    m_pArrowBrush = new CBrush(m_crText);
    if (pFont) {
        m_pFont = pFont;
    } else {
        m_pFont = new CFont;
        m_pFont->CreateFont(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        m_bOwnFont = true;
    }

    if (!Create(lpszCaption, kButtonStyle, rect, pParent, nID))
        return false;
    SetFont(m_pFont);
    GetClientRect(&m_rcClient);
    m_nPopupWidth = m_rcClient.Width();
    m_pPopup = new CListWnd;
    if (!m_pPopup->create(this))
        return false;
    if (CDropList* list = m_pPopup->getList()) {
        list->setListFont(m_pFont);
        list->setSelectionColor(crList);
    }
    m_pParent = pParent;
    m_nControlId = nID;
    return true;
}

CDropList* CDropButton::getDropList() const { return m_pPopup ? m_pPopup->getList() : nullptr; }

bool CDropButton::isPopupVisible() const { return m_pPopup && m_pPopup->GetSafeHwnd() && m_pPopup->IsWindowVisible(); }

void CDropButton::OnSize(UINT, int cx, int cy)
{
    Default();
    m_rcClient.SetRect(0, 0, cx, cy);
}

void CDropButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    CRect rc(lpDIS->rcItem);
    CPen* oldPen = pDC->SelectObject(m_pBorderPen);
    CBrush* oldBrush = pDC->SelectObject(m_bHot ? m_pHotBrush : m_pNormalBrush);
    pDC->Rectangle(&rc);

    CFont* oldFont = m_pFont ? pDC->SelectObject(m_pFont) : nullptr;
    const CSize m = pDC->GetTextExtent("M");
    const int size = m.cx;
    const int offset = (rc.Height() - m.cy) / 2;

    // The arrow: a filled triangle pointing down at the right.
    const int x = rc.right - size - 5;
    const int y = m.cy / 3 + offset;
    const POINT arrow[3] = {{x, y}, {x + size - 1, y}, {x + size / 2, y + size / 2}};
    pDC->SelectObject(m_pArrowPen);
    pDC->SelectObject(m_pArrowBrush);
    pDC->Polygon(arrow, 3);

    CString caption;
    GetWindowText(caption);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldText = pDC->SetTextColor(m_bHot ? m_crHotText : m_crText);
    CRect rcText(5, rc.top, rc.right - size - 10, rc.bottom);
    pDC->DrawText(caption, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
    if (oldFont)
        pDC->SelectObject(oldFont);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CDropButton::OnMouseMove(UINT, CPoint point)
{
    const bool popupVisible = isPopupVisible();
    if (!m_bHot && !popupVisible && GetCapture() != this)
        SetCapture();
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect rcButton;
    GetWindowRect(&rcButton);
    if (!rcButton.PtInRect(screen)) {
        if (popupVisible) {
            if (!m_rcPopup.PtInRect(screen))
                m_pPopup->ShowWindow(SW_HIDE);
        } else {
            m_bHot = false;
            Invalidate();
            if (GetCapture() == this)
                ReleaseCapture();
        }
    } else if (!m_bHot && !popupVisible) {
        m_bHot = true;
        Invalidate();
    }
}

void CDropButton::OnLButtonDown(UINT, CPoint point)
{
    m_bHot = false;
    Invalidate();
    if (GetCapture() == this)
        ReleaseCapture();
    if (isPopupVisible()) {
        CPoint screen = point;
        ClientToScreen(&screen);
        if (!m_rcPopup.PtInRect(screen))
            m_pPopup->ShowWindow(SW_HIDE);
        return;
    }
    showPopup();
    // The button has the focus with the click; while the popup shows, the
    // list takes it on.
    if (CDropList* list = getDropList(); list && isPopupVisible())
        list->SetFocus();
}

void CDropButton::OnSetFocus(CWnd*)
{
    Default();
    if (isPopupVisible())
        if (CDropList* list = getDropList())
            list->SetFocus();
}

void CDropButton::showPopup()
{
    CDropList* list = getDropList();
    if (!list)
        return;
    CRect rcButton;
    GetWindowRect(&rcButton);
    const int count = list->GetCount();
    const int entries = count * list->GetItemHeight(0);
    const int height = count > 0 && entries < m_nMaxPopupHeight ? entries : m_nMaxPopupHeight;
    m_rcPopup.SetRect(rcButton.left, rcButton.bottom - 1, rcButton.left + m_nPopupWidth, rcButton.bottom - 1 + height);
    m_pPopup->MoveWindow(&m_rcPopup, FALSE);
    m_pPopup->layoutList();
    CRect rcList;
    list->GetWindowRect(&rcList);
    if (rcList.bottom != m_rcPopup.bottom) {
        rcList.bottom = m_rcPopup.bottom;
        rcList.InflateRect(1, 1);
        m_rcPopup = rcList;
        m_pPopup->MoveWindow(&m_rcPopup, FALSE);
        m_pPopup->layoutList();
    }
    m_pPopup->ShowWindow(SW_SHOW);
}

LRESULT CDropButton::OnChoice(WPARAM wParam, LPARAM)
{
    const int index = static_cast<int>(wParam);
    CDropList* list = getDropList();
    if (m_bCaptionFollowsSelection && list) {
        CString text;
        list->GetText(index, text);
        SetWindowText(text);
        Invalidate();
    }
    if (m_pParent)
        ::PostMessage(m_pParent->GetSafeHwnd(), WM_DROPLIST_CHOICE, static_cast<WPARAM>(m_nControlId),
                      static_cast<LPARAM>(index));
    if (list)
        list->setCurrentIndex(index);
    return 0;
}
