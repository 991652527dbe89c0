// CEdit: single-line and multi-line edit controls (read-only, upper case,
// digits only, length limit, selection). Text changes reach the parent as
// EN_UPDATE then EN_CHANGE; focus as EN_SETFOCUS / EN_KILLFOCUS.
#pragma once

#include "platform/ui/wnd.h"

// Edit messages
#define EM_GETSEL 0x00B0
#define EM_GETRECT 0x00B2
#define EM_SETSEL 0x00B1
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // nStartChar -1 removes the selection; nEndChar -1 runs to the end.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    // The formatting rectangle: the part of the client area the text is
    // laid out in (inside the frame and the text margins).
    void GetRect(LPRECT lpRect) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void Clear() { ReplaceSel(""); }
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    int GetLineCount() const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    void LineScroll(int nLines, int nChars = 0);
    BOOL CanUndo() const;
    BOOL Undo();
    void SetPasswordChar(TCHAR ch);

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
public:
    // Derived classes call this when they override it (the colours follow
    // WM_CTLCOLOREDIT from here).
    void PreSubclassWindow() override;
protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void applyWindowText(const CString& text) override;
    CString readWindowText() const override;
    void onStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle) override;
};
