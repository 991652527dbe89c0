// CStatic: text labels, frames and filled rectangles (SS_BLACKFRAME ...),
// etched lines, bitmaps and icons. With SS_NOTIFY clicks reach the parent
// as STN_CLICKED / STN_DBLCLK.
#pragma once

#include "platform/ui/gdi_types.h"
#include "platform/ui/wnd.h"

// Static messages
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    // The picture shown (the caller keeps ownership); returns the previous one.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;

    // Owner-drawn statics (SS_OWNERDRAW) draw here when the parent passes WM_DRAWITEM back.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void applyWindowText(const CString& text) override;
    CString readWindowText() const override;
    void onStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle) override;
};
