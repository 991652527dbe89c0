// CButton: push buttons, check boxes, radio buttons (grouped by WS_GROUP),
// push-like check boxes, group boxes and owner-drawn buttons. Clicks reach
// the parent as WM_COMMAND with BN_CLICKED and the button's id.
#pragma once

#include "platform/ui/gdi_types.h"
#include "platform/ui/wnd.h"

// Button messages
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
// Check and state values
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    // Shows the button pressed (TRUE) or released, as while the mouse holds it.
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // The picture of a BS_BITMAP / BS_ICON button; the caller keeps ownership.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    // A click as the user makes it (BM_CLICK).
    void Click();

    // Owner-drawn buttons (BS_OWNERDRAW) draw themselves here when their
    // parent passes WM_DRAWITEM back.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void applyWindowText(const CString& text) override;
    CString readWindowText() const override;
    bool isMouseTransparent() const override;
};
