// CDropList: the owner-drawn list inside a drop list's popup. Every entry
// has its own text colours; entries can be grouped under bold header
// entries drawn with a rule. It remembers the index of the last committed
// choice, and hides its popup when it loses the focus.
#pragma once

#include "platform/collections_list.h"
#include "platform/cstring.h"
#include "platform/ui/controls/list_box.h"

class CFont;
class CPen;
class CBrush;

// One entry's record: header or not, and its text colours.
struct DropListItem {
    bool bHeader = false;
    COLORREF crText = 0;
    COLORREF crSelectedText = 0;
};

class CDropList : public CListBox {
public:
    static constexpr COLORREF kDefaultSelectedBrush = 0xEFF7F7;
    static constexpr int kDefaultItemHeight = 16;

    CDropList();
    ~CDropList() override;

    // Appends an entry; returns its index.
    int addItem(LPCTSTR lpszText, COLORREF crText, COLORREF crSelectedText);
    // Appends an entry of a group. A group number one above the groups so far
    // starts that group with this entry as its header; a higher number is
    // refused (-1).
    int addGroupItem(LPCTSTR lpszText, int nGroup, COLORREF crText, COLORREF crSelectedText);
    // Removes an entry; a header takes its group's entries with it.
    void deleteItem(int nIndex);
    void removeAllItems();
    bool isHeader(int nIndex) const;
    const DropListItem* getItem(int nIndex) const;

    // The list's background and the entries' border.
    void setSelectionColor(COLORREF color);
    // The fill of the selected entry.
    void setBackColor(COLORREF color);
    // Only the first font counts: the entries take its height.
    void setListFont(CFont* pFont);

    int getCurrentIndex() const { return m_nCurrentIndex; }
    void setCurrentIndex(int nIndex) { m_nCurrentIndex = nIndex; }
    int getGroupCount() const { return m_nGroupCount; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Entries are not measured one by one: the list's entry height stands.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    int m_nGroupCount = 0;
    int m_nCurrentIndex = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnKillFocus(CWnd* pNewWnd);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    POSITION recordAt(int nIndex) const;
    void redrawNow();
    void replaceBrush(CBrush*& pBrush, COLORREF color);

    CPtrList m_Items;  // DropListItem*, one per entry, in list order
    CRect m_rcClient;
    CFont* m_pFont = nullptr;
    CFont* m_pBoldFont = nullptr;
    CString m_sText;
    CPen* m_pListPen = nullptr;
    CBrush* m_pListBrush = nullptr;
    CBrush* m_pSelectedBrush = nullptr;
    DropListItem* m_pCurrentItem = nullptr;
};
