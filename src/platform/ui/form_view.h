// CFormView: a view whose contents come from a dialog template.
#pragma once

#include "platform/ui/view.h"
#include "resources/dialog_template.h"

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

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_pTemplate = nullptr;
};
