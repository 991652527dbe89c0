#include "controls/drop_list.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CDropList, CListBox)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KILLFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CDropList::CDropList() = default;

CDropList::~CDropList()
{
    if (GetSafeHwnd())
        DestroyWindow();
    while (!m_Items.IsEmpty())
        delete static_cast<DropListItem*>(m_Items.RemoveHead());
    delete m_pListPen;
    delete m_pListBrush;
    delete m_pSelectedBrush;
    delete m_pBoldFont;
}

int CDropList::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    m_pListBrush = new CBrush(RGB(255, 255, 255));
    m_pListPen = new CPen(PS_SOLID, 1, RGB(255, 255, 255));
    m_pSelectedBrush = new CBrush(kDefaultSelectedBrush);
    SetItemHeight(0, kDefaultItemHeight);
    return 0;
}

void CDropList::OnSize(UINT, int cx, int cy)
{
    Default();
    m_rcClient.SetRect(0, 0, cx, cy);
}

void CDropList::OnKillFocus(CWnd*)
{
    Default();
    if (CWnd* popup = GetParent())
        popup->ShowWindow(SW_HIDE);
}

HBRUSH CDropList::CtlColor(CDC*, UINT)
{
    return m_pListBrush ? static_cast<HBRUSH>(*m_pListBrush) : nullptr;
}

POSITION CDropList::recordAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_Items.GetCount() ? m_Items.FindIndex(nIndex) : nullptr;
}

const DropListItem* CDropList::getItem(int nIndex) const
{
    const POSITION pos = recordAt(nIndex);
    return pos ? static_cast<const DropListItem*>(m_Items.GetAt(pos)) : nullptr;
}

bool CDropList::isHeader(int nIndex) const
{
    const DropListItem* item = getItem(nIndex);
    return item && item->bHeader;
}

int CDropList::addItem(LPCTSTR lpszText, COLORREF crText, COLORREF crSelectedText)
{
    const int count = GetCount();
    if (count == 0)
        m_nGroupCount = 1;
    else if (count == 1)
        SetCurSel(m_nCurrentIndex);
    auto* item = new DropListItem{false, crText, crSelectedText};
    const int index = AddString(lpszText);
    if (index < 0) {
        delete item;
        return index;
    }
    m_Items.AddTail(item);
    m_pCurrentItem = item;
    return index;
}

int CDropList::addGroupItem(LPCTSTR lpszText, int nGroup, COLORREF crText, COLORREF crSelectedText)
{
    if (nGroup > m_nGroupCount + 1)
        return -1;
    const bool header = nGroup == m_nGroupCount + 1;
    auto* item = new DropListItem{header, crText, crSelectedText};
    const int index = AddString(lpszText);
    if (index < 0) {
        delete item;
        return index;
    }
    if (header)
        ++m_nGroupCount;
    m_Items.AddTail(item);
    m_pCurrentItem = item;
    return index;
}

void CDropList::deleteItem(int nIndex)
{
    const POSITION pos = recordAt(nIndex);
    if (!pos)
        return;
    const bool header = static_cast<DropListItem*>(m_Items.GetAt(pos))->bHeader;
    int last = nIndex;  // the header's group runs up to the next header
    if (header)
        while (last + 1 < m_Items.GetCount() && !isHeader(last + 1))
            ++last;
    for (int i = last; i >= nIndex; --i) {
        const POSITION at = recordAt(i);
        auto* item = static_cast<DropListItem*>(m_Items.GetAt(at));
        if (item == m_pCurrentItem)
            m_pCurrentItem = nullptr;
        delete item;
        m_Items.RemoveAt(at);
        DeleteString(static_cast<UINT>(i));
    }
    if (header && m_nGroupCount > 0)
        --m_nGroupCount;
}

void CDropList::removeAllItems()
{
    while (!m_Items.IsEmpty())
        delete static_cast<DropListItem*>(m_Items.RemoveHead());
    m_pCurrentItem = nullptr;
    ResetContent();
    m_nGroupCount = 0;
    m_nCurrentIndex = 0;
}

void CDropList::redrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CDropList::replaceBrush(CBrush*& pBrush, COLORREF color)
{
    delete pBrush;
    pBrush = new CBrush(color);
}

void CDropList::setSelectionColor(COLORREF color)
{
    delete m_pListPen;
    m_pListPen = new CPen(PS_SOLID, 1, color);
    replaceBrush(m_pListBrush, color);
    redrawNow();
}

void CDropList::setBackColor(COLORREF color)
{
    replaceBrush(m_pSelectedBrush, color);
    redrawNow();
}

void CDropList::setListFont(CFont* pFont)
{
    if (m_pFont || !pFont)
        return;
    m_pFont = pFont;
    SetFont(pFont);
    LOGFONT lf;
    pFont->GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    m_pBoldFont = new CFont;
    m_pBoldFont->CreateFontIndirect(&lf);
    int height = std::abs(lf.lfHeight);
    if (height == 0) {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(pFont);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
        height = tm.tmHeight;
    }
    SetItemHeight(0, static_cast<UINT>(height));
}

void CDropList::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CDropList::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    const int index = static_cast<int>(lpDIS->itemID);
    if (lpDIS->itemID == static_cast<UINT>(-1) || index >= GetCount())
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const POSITION pos = recordAt(index);
    if (!pDC || !pos)
        return;
    m_pCurrentItem = static_cast<DropListItem*>(m_Items.GetAt(pos));
    const DropListItem& item = *m_pCurrentItem;
    const bool selected = !item.bHeader && (lpDIS->itemState & ODS_SELECTED);

    CRect rc(lpDIS->rcItem);
    rc.InflateRect(1, 1);
    CPen* oldPen = pDC->SelectObject(m_pListPen);
    CBrush* oldBrush = pDC->SelectObject(selected ? m_pSelectedBrush : m_pListBrush);
    pDC->Rectangle(&rc);

    GetText(index, m_sText);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldText = pDC->SetTextColor(selected ? item.crSelectedText : item.crText);
    CRect rcText(4, lpDIS->rcItem.top, rc.right - 5, lpDIS->rcItem.bottom);
    CFont* oldFont = nullptr;
    if (item.bHeader) {
        if (m_pBoldFont)
            oldFont = pDC->SelectObject(m_pBoldFont);
        pDC->DrawText(m_sText, &rcText, DT_SINGLELINE | DT_VCENTER);
        const CSize extent = pDC->GetTextExtent(m_sText);
        CPen rule(PS_SOLID, 1, item.crText);
        CPen* before = pDC->SelectObject(&rule);
        const int y = lpDIS->rcItem.top + GetItemHeight(0) / 2;
        CRect client = m_rcClient;
        if (client.IsRectEmpty())
            GetClientRect(&client);
        pDC->MoveTo(rcText.left + extent.cx + 2, y);
        pDC->LineTo(client.right - 2, y);
        pDC->SelectObject(before);
    } else {
        if (m_pFont)
            oldFont = pDC->SelectObject(m_pFont);
        pDC->DrawText(m_sText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    if (oldFont)
        pDC->SelectObject(oldFont);
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}
