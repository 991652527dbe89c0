#include "controls/rack_binding_slider.h"

#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/wnd.h"
#include "project/dsp_filter_control.h"

#include <charconv>
#include <string>

IMPLEMENT_SERIAL(CDSPSliderCtrl, CObject, 0)

namespace {

void setText(CWnd* pParent, int nId, const CString& text)
{
    if (CWnd* w = pParent ? pParent->GetDlgItem(nId) : nullptr)
        w->SetWindowText(text);
}

int leadingInt(const CString& text)
{
    const std::string s = text.GetString();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    int value = 0;
    std::from_chars(s.data() + i, s.data() + s.size(), value);
    return value;
}

}  // namespace

CDSPSliderCtrl::CDSPSliderCtrl(const CDSPSliderCtrl& other)
    : CObject(),
      m_nNewPos(other.m_nNewPos),
      m_sEditText(other.m_sEditText),
      m_nSliderId(other.m_nSliderId),
      m_nEditId(other.m_nEditId),
      m_nUnitsId(other.m_nUnitsId),
      m_nNameId(other.m_nNameId),
      m_pControl(other.m_pControl)
{
}

int CDSPSliderCtrl::shownPosition() const
{
    if (!m_pControl)
        return 0;
    return m_bDirectPosition ? m_pControl->m_nSliderPos
                             : m_pControl->m_nMinPos + m_pControl->m_nMaxPos - m_pControl->m_nSliderPos;
}

void CDSPSliderCtrl::setSlider(CWnd* pParent)
{
    CWnd* slider = pParent ? pParent->GetDlgItem(m_nSliderId) : nullptr;
    if (!slider || !m_pControl)
        return;
    slider->SendMessage(TBM_SETRANGEMIN, FALSE, m_pControl->m_nMinPos);
    slider->SendMessage(TBM_SETRANGEMAX, FALSE, m_pControl->m_nMaxPos);
    slider->SendMessage(TBM_SETPOS, TRUE, shownPosition());
    slider->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CDSPSliderCtrl::applyEditText(CWnd* pParent)
{
    CWnd* edit = pParent ? pParent->GetDlgItem(m_nEditId) : nullptr;
    if (!edit || !m_pControl)
        return;
    edit->SendMessage(EM_SETREADONLY, FALSE);
    if (m_pControl->m_uDataType == DSP_DATA_UINT) {
        const int value = leadingInt(m_pControl->m_sValueText);
        edit->SetWindowText(getCommaListItem(m_pControl->m_sEnumeratedList, value + 1));
        edit->SendMessage(EM_SETREADONLY, TRUE);
    } else {
        edit->SetWindowText(getValueTextWithUnits());
    }
}

void CDSPSliderCtrl::attachToWindow(CWnd* pParent)
{
    if (!m_pControl)
        return;
    m_pParentWnd = pParent;
    setSlider(pParent);
    setText(pParent, m_nEditId, getValueTextWithUnits());
    setText(pParent, m_nUnitsId, m_pControl->m_sControlUnits);
    applyEditText(pParent);
    setText(pParent, m_nNameId, m_pControl->m_sControlName);
}

void CDSPSliderCtrl::onControlChange(CWnd* pParent, int nId)
{
    if (CWnd* edit = pParent ? pParent->GetDlgItem(m_nEditId) : nullptr)
        edit->EnableWindow(TRUE);
    if (!m_pControl)
        return;
    if (nId == m_nSliderId) {
        m_pControl->setSliderPosition(m_nNewPos);
        if (m_pControl->m_bOwnerControl)
            m_pControl->formatValueText();
    } else {
        CString text;
        if (CWnd* edit = pParent ? pParent->GetDlgItem(m_nEditId) : nullptr)
            edit->GetWindowText(text);
        m_pControl->m_sValueText = text;
        stripUnits(m_pControl->m_sValueText);
        const CString value = m_pControl->m_sValueText;
        m_pControl->setValueTextAndNotify(value);
        if (m_pControl->m_bOwnerControl)
            m_pControl->formatValueText();
    }
    applyEditText(pParent);
    setSlider(pParent);
}

void CDSPSliderCtrl::updateDisplay(CWnd* pParent)
{
    applyEditText(pParent);
    setSlider(pParent);
}

void CDSPSliderCtrl::refreshFromVariable(CWnd* pParent)
{
    if (m_pControl)
        m_pControl->refresh();
    updateDisplay(pParent);
}

CString CDSPSliderCtrl::getValueTextWithUnits() const
{
    if (!m_pControl)
        return CString();
    CString text = m_pControl->m_sValueText;
    if (!m_pControl->m_sControlUnits.IsEmpty())
        text += " " + m_pControl->m_sControlUnits;
    return text;
}

void CDSPSliderCtrl::stripUnits(CString& sText) const
{
    if (m_pControl && !m_pControl->m_sControlUnits.IsEmpty())
        sText.Replace(m_pControl->m_sControlUnits, "");
    sText.Trim();
}

void CDSPSliderCtrl::showControls(int nShow)
{
    if (!m_pParentWnd)
        return;
    for (int id : {m_nSliderId, m_nEditId, m_nUnitsId, m_nNameId})
        if (CWnd* w = m_pParentWnd->GetDlgItem(id))
            w->ShowWindow(nShow);
}
