#include "controls/image_list_box.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/image_list.h"

#include <algorithm>

CImageListBox::CImageListBox() = default;

CImageListBox::~CImageListBox()
{
    // While this is still an image list box: the entries' records go with it.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CImageListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!(dwStyle & LBS_OWNERDRAWVARIABLE))
        dwStyle |= LBS_OWNERDRAWFIXED;
    return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

CImageList* CImageListBox::SetImageList(CImageList* pImageList)
{
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    if (pImageList) {
        const CSize size = pImageList->GetImageSize();
        m_nImageWidth = size.cx;
        m_nImageHeight = size.cy;
    } else {
        m_nImageWidth = m_nImageHeight = 0;
    }
    if (GetSafeHwnd() && GetItemHeight(0) < minimumItemHeight())
        SetItemHeight(0, static_cast<UINT>(minimumItemHeight()));
    return previous;
}

CImageListBox::Record* CImageListBox::rawRecord(int nIndex) const
{
    const LRESULT data = const_cast<CImageListBox*>(this)->CListBox::DefWindowProc(
        LB_GETITEMDATA, static_cast<WPARAM>(static_cast<std::intptr_t>(nIndex)), 0);
    return data == LB_ERR ? nullptr : reinterpret_cast<Record*>(data);
}

CImageListBox::Record* CImageListBox::recordOf(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    Record* record = rawRecord(nIndex);
    if (!record) {
        record = new Record;
        CListBox::DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(record));
    }
    return record;
}

int CImageListBox::AddItem(int nImage, DWORD_PTR dwItemData)
{
    const int images = m_pImageList ? m_pImageList->GetImageCount() : 0;
    if (nImage < -1 || nImage >= images)
        return -1;
    // A list without strings keeps the record as the entry's data from the
    // start (a sorted one compares it); one with strings gets an empty text.
    auto* record = new Record{nImage, dwItemData};
    const bool hasStrings = (GetStyle() & LBS_HASSTRINGS) != 0;
    const int index = static_cast<int>(CListBox::DefWindowProc(
        LB_ADDSTRING, 0, hasStrings ? reinterpret_cast<LPARAM>("") : reinterpret_cast<LPARAM>(record)));
    if (index == LB_ERR || index == LB_ERRSPACE) {
        delete record;
        return index;
    }
    CListBox::DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(record));
    return index;
}

int CImageListBox::GetItemImage(int nIndex) const
{
    const Record* record = nIndex >= 0 && nIndex < GetCount() ? rawRecord(nIndex) : nullptr;
    return record ? record->nImage : -1;
}

LRESULT CImageListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case LB_GETITEMDATA: {
        const Record* record = recordOf(index);
        return record ? static_cast<LRESULT>(record->dwData) : LB_ERR;
    }
    case LB_SETITEMDATA: {
        Record* record = recordOf(index);
        if (!record)
            return LB_ERR;
        record->dwData = static_cast<DWORD_PTR>(lParam);
        return LB_OKAY;
    }
    case LB_SETITEMHEIGHT: {
        const int height = std::max<int>(LOWORD(static_cast<std::uintptr_t>(lParam)), minimumItemHeight());
        return CListBox::WindowProc(message, wParam, MAKELPARAM(static_cast<WORD>(height), 0));
    }
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_GETTEXT:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
        return LB_ERR;
    case WM_CREATE: {
        const LRESULT created = CListBox::WindowProc(message, wParam, lParam);
        const DWORD style = GetStyle();
        if (created != -1 && (style & LBS_OWNERDRAWFIXED) && (style & LBS_HASSTRINGS))
            SetItemHeight(0, static_cast<UINT>(minimumItemHeight()));
        return created;
    }
    case WM_SETFONT:
        CListBox::WindowProc(message, wParam, lParam);
        return 0;
    default:
        return CListBox::WindowProc(message, wParam, lParam);
    }
}

BOOL CImageListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The caller's value inside an entry's record.
    auto unwrap = [](DWORD_PTR data) -> DWORD_PTR {
        const auto* record = reinterpret_cast<const Record*>(data);
        return record ? record->dwData : 0;
    };
    switch (message) {
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT dis = *reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        dis.itemData = unwrap(dis.itemData);
        DrawItem(&dis);
        break;
    }
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        MEASUREITEMSTRUCT copy = *mis;
        copy.itemData = unwrap(copy.itemData);
        MeasureItem(&copy);
        mis->itemHeight = std::max<UINT>(copy.itemHeight, static_cast<UINT>(minimumItemHeight()));
        break;
    }
    case WM_COMPAREITEM: {
        COMPAREITEMSTRUCT cis = *reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam);
        cis.itemData1 = unwrap(cis.itemData1);
        cis.itemData2 = unwrap(cis.itemData2);
        if (pResult)
            *pResult = CompareItem(&cis);
        return TRUE;
    }
    case WM_DELETEITEM: {
        DELETEITEMSTRUCT dis = *reinterpret_cast<LPDELETEITEMSTRUCT>(lParam);
        auto* record = reinterpret_cast<Record*>(dis.itemData);
        dis.itemData = unwrap(dis.itemData);
        DeleteItem(&dis);
        delete record;
        break;
    }
    default:
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

void CImageListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CImageListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 1; }

void CImageListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

void CImageListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC || lpDIS->itemID == static_cast<UINT>(-1))
        return;
    const CRect rc(lpDIS->rcItem);
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool selected = (lpDIS->itemState & ODS_SELECTED) && IsWindowEnabled();
        pDC->FillSolidRect(&rc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int image = GetItemImage(static_cast<int>(lpDIS->itemID));
        if (m_pImageList && image >= 0) {
            const CPoint at(rc.left + std::max(0, (rc.Width() - m_nImageWidth) / 2) + 1,
                            rc.top + std::max(0, (rc.Height() - m_nImageHeight) / 2) + 1);
            m_pImageList->Draw(pDC, image, at, ILD_NORMAL);
        }
    }
    if (lpDIS->itemAction & ODA_FOCUS)
        pDC->DrawFocusRect(&rc);
}
