#include "controls/h_list_box.h"

#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"

BEGIN_MESSAGE_MAP(CHListBox, CListBox)
END_MESSAGE_MAP()

CHListBox::~CHListBox() = default;

int CHListBox::addString(LPCTSTR lpszItem)
{
    int result = AddString(lpszItem);
    if (result >= 0)
        updateExtent(lpszItem);
    return result;
}

int CHListBox::insertString(int nIndex, LPCTSTR lpszItem)
{
    int result = InsertString(nIndex, lpszItem);
    if (result >= 0)
        updateExtent(lpszItem);
    return result;
}

int CHListBox::deleteString(UINT nIndex)
{
    int result = DeleteString(nIndex);
    if (result >= 0) {
        // Measure the remaining strings from scratch.
        m_nMaxExtent = 0;
        for (int i = 0; i < GetCount(); ++i) {
            CString text;
            GetText(i, text);
            updateExtent(text);
        }
        SetHorizontalExtent(m_nMaxExtent);
    }
    return result;
}

void CHListBox::resetContent()
{
    ResetContent();
    // The measuring starts again; the window keeps its extent until a
    // string wider than that extent arrives.
    m_nMaxExtent = 0;
}

void CHListBox::updateExtent(LPCTSTR lpszItem)
{
    CClientDC dc(this);
    CFont* pFont = GetFont();
    CFont* pOldFont = pFont ? dc.SelectObject(pFont) : nullptr;
    CSize size = dc.GetTextExtent(CString(lpszItem));
    int width = size.cx + 3 * GetSystemMetrics(SM_CXBORDER);
    if (width > m_nMaxExtent) {
        m_nMaxExtent = width;
        // Never narrower than the window already scrolls (an emptied list keeps its extent).
        if (m_nMaxExtent > GetHorizontalExtent())
            SetHorizontalExtent(m_nMaxExtent);
    }
    if (pOldFont)
        dc.SelectObject(pOldFont);
}
