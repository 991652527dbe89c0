#include "platform/ui/form_view.h"

#include "platform/ui/dialog.h"

#include <QFont>
#include <QWidget>

#include <cstdio>

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::CFormView(const DialogTemplate& dialogTemplate)
    : m_nIDTemplate(dialogTemplate.id), m_pTemplate(&dialogTemplate)
{
}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void* pContext)
{
    if (!m_pTemplate)
        m_pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate) {
        std::fprintf(stderr, "no dialog template %u for a form view\n", m_nIDTemplate);
        return FALSE;
    }
    CRect r(rect);
    if (r.IsRectEmpty()) {
        DialogBaseUnits base = AfxDialogBaseUnits(m_pTemplate->fontSize);
        r.right = r.left + AfxDialogUnitsToPixelsX(m_pTemplate->cx, base);
        r.bottom = r.top + AfxDialogUnitsToPixelsY(m_pTemplate->cy, base);
    }
    if (!CView::Create(lpszClassName, lpszWindowName, (dwStyle | WS_CHILD) & ~WS_VISIBLE, r, pParentWnd, nID, pContext))
        return FALSE;
    if (QWidget* w = widget()) {
        QFont f(QString::fromUtf8(m_pTemplate->fontName ? m_pTemplate->fontName : "MS Sans Serif"));
        f.setPointSize(m_pTemplate->fontSize > 0 ? m_pTemplate->fontSize : 8);
        w->setFont(f);
    }
    CDialog::BuildDialogItems(this, *m_pTemplate);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) { return CView::PreTranslateMessage(pMsg); }
