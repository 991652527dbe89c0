#include "controls/rack_binding_radio.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/wnd.h"
#include "project/dsp_filter_control.h"

IMPLEMENT_SERIAL(CDSPRadioButtonCtrl, CObject, 0)

CDSPRadioButtonCtrl::CDSPRadioButtonCtrl(const CDSPRadioButtonCtrl& other)
    : CObject(), m_nCount(other.m_nCount), m_pControl(other.m_pControl)
{
    const size_t n = m_nCount > 0 ? static_cast<size_t>(m_nCount) : 0;
    m_pButtonIds.assign(other.m_pButtonIds.begin(), other.m_pButtonIds.begin() + static_cast<std::ptrdiff_t>(std::min(n, other.m_pButtonIds.size())));
    m_pSpareIds.assign(other.m_pSpareIds.begin(), other.m_pSpareIds.begin() + static_cast<std::ptrdiff_t>(std::min(n, other.m_pSpareIds.size())));
    m_pButtonIds.resize(n, 0);
    m_pSpareIds.resize(n, 0);
}

void CDSPRadioButtonCtrl::setCount(int nCount)
{
    m_nCount = nCount > 0 ? nCount : 0;
    m_pButtonIds.assign(static_cast<size_t>(m_nCount), 0);
    m_pSpareIds.assign(static_cast<size_t>(m_nCount), 0);
}

void CDSPRadioButtonCtrl::attachToWindow(CWnd* pParent)
{
    if (!m_pControl || !pParent)
        return;
    bool haveCurrent = false;
    UINT current = 0;
    for (int i = 0; i < m_pControl->getRadioItemCount(); ++i) {
        CDSPFilterVariable* v = m_pControl->getRadioItem(i);
        if (v && v->m_nKind == DSP_VARIABLE_ENUM_VARIABLE && v->m_pEnumValue) {
            current = *v->m_pEnumValue;
            haveCurrent = true;
        }
    }
    if (!haveCurrent)
        return;
    for (int i = 0; i < m_pControl->getRadioItemCount(); ++i) {
        CDSPFilterVariable* entry = m_pControl->getRadioItem(i);
        if (!entry || entry->m_nKind != DSP_VARIABLE_ENUM_ENTRY || static_cast<UINT>(entry->m_nEnumValue) != current)
            continue;
        for (int n = 0; n < m_nCount && n < static_cast<int>(m_pButtonIds.size()); ++n) {
            CWnd* button = pParent->GetDlgItem(m_pButtonIds[static_cast<size_t>(n)]);
            if (!button)
                continue;
            CString caption;
            button->GetWindowText(caption);
            button->SendMessage(BM_SETCHECK, caption == entry->m_sName ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void CDSPRadioButtonCtrl::onButtonClicked(CWnd* pParent, int nId)
{
    CWnd* button = pParent ? pParent->GetDlgItem(nId) : nullptr;
    if (!button || !m_pControl)
        return;
    if (button->SendMessage(BM_GETCHECK) != BST_CHECKED)
        return;
    CString caption;
    button->GetWindowText(caption);
    int value = 0;
    for (int i = 0; i < m_pControl->getRadioItemCount(); ++i) {
        CDSPFilterVariable* entry = m_pControl->getRadioItem(i);
        if (entry && entry->m_nKind == DSP_VARIABLE_ENUM_ENTRY && entry->m_sName == caption)
            value = entry->m_nEnumValue;
    }
    for (int i = 0; i < m_pControl->getRadioItemCount(); ++i) {
        CDSPFilterVariable* v = m_pControl->getRadioItem(i);
        if (!v || v->m_nKind != DSP_VARIABLE_ENUM_VARIABLE)
            continue;
        if (v->m_pEnumValue)
            *v->m_pEnumValue = static_cast<UINT>(value);
        m_pControl->setPositionUnclamped(value);
    }
}

void CDSPRadioButtonCtrl::updateDisplay(CWnd*) {}
