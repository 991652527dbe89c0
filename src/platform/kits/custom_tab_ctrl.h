// CCustomTabCtrl: a strip of tabs without a display area, drawn by the
// desktop's style (the theme when one is active, plainly otherwise). It
// tells its parent about clicks and selection changes with WM_NOTIFY and a
// CTC_NMHDR record.
//
// A click on an item sends CTCN_CLICK for it; when the click changes the
// selection, CTCN_SELCHANGE follows with the new item (fSelected TRUE).
// SetCurSel selects quietly.
#pragma once

#include "platform/ui/wnd.h"

// Styles
#define CTCS_FOURBUTTONS 0x0002u       // first/previous/next/last scroll buttons
#define CTCS_AUTOHIDEBUTTONS 0x0004u   // scroll buttons only while the tabs do not fit
#define CTCS_TOOLTIPS 0x0020u          // an item's text as its tool tip
#define CTCS_EDITLABELS 0x0400u        // the selected item's label is editable in place

// Notification codes
#define CTCN_FIRST (0U - 1550U)
#define CTCN_CLICK (CTCN_FIRST - 1)
#define CTCN_RCLICK (CTCN_FIRST - 2)
#define CTCN_SELCHANGE (CTCN_FIRST - 3)
#define CTCN_HIGHLIGHTCHANGE (CTCN_FIRST - 4)
#define CTCN_DBLCLK (CTCN_FIRST - 5)
#define CTCN_LABELUPDATE (CTCN_FIRST - 6)

// Hit-test results
#define CTCHT_NOWHERE (-1)

#define CTCID_MAXTEXT 256

struct CTC_NMHDR {
    NMHDR hdr;
    int nItem = -1;
    char pszText[CTCID_MAXTEXT] = {};
    LPARAM lParam = 0;
    RECT rItem = {};
    POINT ptHitTest = {};
    BOOL fSelected = FALSE;
    BOOL fHighlighted = FALSE;
};

class CCustomTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CCustomTabCtrl)
public:
    CCustomTabCtrl();
    ~CCustomTabCtrl() override;

    BOOL Create(UINT dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    // Inserts an item before nItem (at the end when nItem is the count);
    // the index of the new item, -1 when nItem is out of range.
    int InsertItem(int nItem, LPCTSTR sText, LPARAM lParam = 0);
    BOOL DeleteItem(int nItem);
    void DeleteAllItems();
    int GetItemCount() const;
    // Selects quietly; the previous selection, -1 when nItem is out of range.
    int SetCurSel(int nItem);
    int GetCurSel() const;
    int GetItemText(int nItem, CString& sText) const;
    BOOL SetItemText(int nItem, LPCTSTR sText);
    int GetItemData(int nItem, DWORD& dwData) const;
    BOOL SetItemData(int nItem, DWORD dwData);
    BOOL GetItemRect(int nItem, CRect& rect) const;
    // The item under a client point, CTCHT_NOWHERE when none.
    int HitTest(CPoint pt) const;
    // The item the mouse is over, -1 when none.
    int GetHighlightedItem() const { return m_nHighlighted; }
    // Does what a left click on the item does: CTCN_CLICK, then the
    // selection (and CTCN_SELCHANGE when it changed). FALSE for no such item.
    BOOL Click(int nItem);
    // Starts editing the selected item's label (CTCS_EDITLABELS).
    BOOL EditLabel(int nItem);

    // For the kit's widget.
    void onMouseClick(int nItem, CPoint pt, bool right);
    void onHighlight(int nItem);
    void onLabelEdited(int nItem, const CString& text);

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;

private:
    LRESULT notify(UINT code, int nItem, CPoint pt);
    int m_nHighlighted = -1;
};
