// CFormView: a view whose contents come from a dialog template. While the
// view is smaller than its form, scroll bars appear at its right and bottom
// edges and scrolling moves the form's controls, as a scrolling view does
// (WS_HSCROLL / WS_VSCROLL are in its style while a bar shows).
#pragma once

#include "platform/ui/view.h"
#include "resources/dialog_template.h"

class QScrollBar;

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(const DialogTemplate& dialogTemplate);

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    // Fills the controls from the members (UpdateData(FALSE)).
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    UINT GetTemplateID() const { return m_nIDTemplate; }

    // The form's size in pixels (the template's size in dialog units).
    CSize GetTotalSize() const { return m_szTotal; }
    // How far the form is scrolled (0, 0 when it is not).
    CPoint GetScrollPosition() const { return m_ptScroll; }
    // Scrolls so that this point of the form is at the top left, held
    // inside the range the scroll bars allow.
    void ScrollToPosition(POINT pt);

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnSize(UINT nType, int cx, int cy);
    // Shows, hides and sizes the scroll bars for the view's size.
    void updateScrollBars();

    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_pTemplate = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void scrollBy(int dx, int dy);

    CSize m_szTotal{0, 0};
    CPoint m_ptScroll{0, 0};
    QScrollBar* m_pHScroll = nullptr;  // children of the view's widget
    QScrollBar* m_pVScroll = nullptr;
    bool m_bUpdatingBars = false;
};
