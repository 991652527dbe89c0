#include "controls/rack_binding_coeff.h"

#include "platform/number_text.h"
#include "platform/ui/wnd.h"
#include "project/dsp_filter_control.h"
#include "project/rack_bindings_fixed_point.h"

IMPLEMENT_SERIAL(CDSPCoeffCtrl, CObject, 0)

namespace {

// Numbers on screen are written and read the same way in every locale.
CString decimalText(float value)
{
    return formatFixed(static_cast<double>(value), 8);
}

float decimalValue(const CString& text)
{
    return static_cast<float>(leadingNumber(text));
}

}  // namespace

CDSPCoeffCtrl::CDSPCoeffCtrl(const CDSPCoeffCtrl& other)
    : CObject(),
      m_pValueIds(other.m_pValueIds),
      m_pNameIds(other.m_pNameIds),
      m_nCount(other.m_nCount),
      m_nBits(other.m_nBits),
      m_nDisplayMode(other.m_nDisplayMode),
      m_pControl(other.m_pControl)
{
}

void CDSPCoeffCtrl::setCount(int nCount)
{
    m_nCount = nCount > 0 ? nCount : 0;
    m_pValueIds.assign(static_cast<size_t>(m_nCount), 0);
    m_pNameIds.assign(static_cast<size_t>(m_nCount), 0);
}

int CDSPCoeffCtrl::findCtrlIndex(int nId) const
{
    if (m_pValueIds.empty())
        return 0;
    for (int i = 0; i < m_nCount && i < static_cast<int>(m_pValueIds.size()); ++i)
        if (m_pValueIds[static_cast<size_t>(i)] == nId)
            return i;
    return -1;
}

void CDSPCoeffCtrl::show(CWnd* pParent, int nIndex)
{
    if (!pParent || !m_pControl || nIndex < 0 || nIndex >= m_pControl->getVariableCount() ||
        nIndex >= static_cast<int>(m_pValueIds.size()))
        return;
    CDSPFilterVariable* v = m_pControl->getVariable(nIndex);
    if (!v)
        return;
    const float value = v->m_pValue ? *v->m_pValue : 0.0f;
    m_bShowing = true;
    if (nIndex < static_cast<int>(m_pNameIds.size()))
        if (CWnd* name = pParent->GetDlgItem(m_pNameIds[static_cast<size_t>(nIndex)]))
            name->SetWindowText(v->m_sName);
    if (CWnd* edit = pParent->GetDlgItem(m_pValueIds[static_cast<size_t>(nIndex)])) {
        const bool decimal = v->m_bShowDecimal || m_nDisplayMode == COEFF_DISPLAY_DECIMAL;
        edit->SetWindowText(decimal ? decimalText(value) : floatToFixedPointBinary(value, m_nBits, true));
    }
    m_bShowing = false;
}

void CDSPCoeffCtrl::attachToWindow(CWnd* pParent) { updateDisplay(pParent); }

void CDSPCoeffCtrl::updateDisplay(CWnd* pParent)
{
    for (int i = 0; i < m_nCount; ++i)
        show(pParent, i);
}

void CDSPCoeffCtrl::onEditChange(CWnd* pParent, int nId)
{
    // Showing a value changes the edit's text: that change is our own.
    if (m_bShowing || !pParent || !m_pControl)
        return;
    const int index = findCtrlIndex(nId);
    if (index < 0 || index >= m_pControl->getVariableCount())
        return;
    CDSPFilterVariable* v = m_pControl->getVariable(index);
    CWnd* edit = pParent->GetDlgItem(nId);
    if (!v || !edit)
        return;
    CString text;
    edit->GetWindowText(text);
    const bool decimal = v->m_bShowDecimal || m_nDisplayMode == COEFF_DISPLAY_DECIMAL;
    const float value = decimal ? decimalValue(text) : fixedPointHexToFloat(text, m_nBits);
    if (v->m_pValue)
        *v->m_pValue = value;
    show(pParent, index);
}
