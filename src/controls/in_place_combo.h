// CInPlaceCombo: the drop-down list the grid opens over a drop-list cell.
// There is one at a time. It shows the cell's choices and takes the focus;
// when it loses the focus it reports the choice to the grid as a list-view
// end-of-label-edit notification (the cell's previous text after Escape)
// and closes. Enter and Escape end the edit and move the grid's focus down;
// Left and Right do nothing; a choice with the mouse ends it in place.
#pragma once

#include "platform/collections_list.h"
#include "platform/cstring.h"
#include "platform/ui/controls/combo_box.h"

class CInPlaceCombo : public CComboBox {
public:
    // The drop list, made on first use (a closing one gives way to a new one).
    static CInPlaceCombo* getInstance();
    // The drop list for a new opening, without a window: one still open
    // reports its choice (as on losing the focus) and goes first.
    static CInPlaceCombo* getNewInstance();
    // Closes and deletes the drop list, if there is one.
    static void deleteInstance();

    // Takes the cell and its choices; makes the window (style, rect, parent,
    // id) unless it has one (it is then neither moved nor refilled) and
    // selects item `selection`. The text of that item, else `text` when it
    // is not empty, is what Escape gives back. FALSE when no window could be made.
    BOOL show(DWORD style, const RECT* rect, CWnd* parent, UINT id, int row, int column, CStringList* items,
              CString text, int selection);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int getRow() const { return m_nRow; }
    int getColumn() const { return m_nColumn; }
    bool isCancelled() const { return m_bCancelled != FALSE; }

protected:
    CInPlaceCombo();
    ~CInPlaceCombo() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCloseUp();
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // Reports the choice to the grid once (the cell's previous text after
    // Escape); false when it was reported already.
    bool reportChoice();

    static CInPlaceCombo* s_pInstance;

    int m_nRow = -1;
    int m_nColumn = -1;
    BOOL m_bCancelled = FALSE;
    CString m_strOriginalText;
    CStringList m_items{10};
    // It has reported its choice and is about to close.
    bool m_bClosing = false;
};
