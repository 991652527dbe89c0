// CInPlaceEdit: the edit box the grid opens over a cell. It starts with the
// cell's full text selected and takes the focus; when it loses the focus it
// reports the text to the grid as a list-view end-of-label-edit notification
// (NULL after Escape), closes and deletes itself. Enter, Tab and Escape end
// the edit; releasing Up or Down ends it and moves the grid's focus that way.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/controls/edit.h"

class CInPlaceEdit : public CEdit {
public:
    // Made on the heap: the object deletes itself when its window goes.
    CInPlaceEdit(int row, int column, CString initialText);
    ~CInPlaceEdit() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int getRow() const { return m_nRow; }
    int getColumn() const { return m_nColumn; }
    bool isCancelled() const { return m_bCancelled != FALSE; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // Hands the focus back to the grid (which ends the edit), the key to
    // replay after the commit first.
    void returnFocus(int pendingKey);
    void widenToText();

    int m_nRow;
    int m_nColumn;
    CString m_strInitText;
    BOOL m_bCancelled = FALSE;
};
