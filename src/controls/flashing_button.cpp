#include "controls/flashing_button.h"

BEGIN_MESSAGE_MAP(CFlashingButton, CButton)
    ON_WM_TIMER()
    ON_MESSAGE(WM_ENABLE, &CFlashingButton::OnEnable)
END_MESSAGE_MAP()

CFlashingButton::~CFlashingButton() = default;

void CFlashingButton::startFlashing()
{
    if (m_bFlashing)
        return;
    GetWindowText(m_sCaption);
    m_nTimer = SetTimer(kFlashTimer, static_cast<UINT>(m_nPeriod), nullptr);
    m_bFlashing = true;
}

void CFlashingButton::stopFlashing()
{
    if (m_nTimer == 0)
        return;
    KillTimer(kFlashTimer);
    m_nTimer = 0;
    m_bFlashing = false;
    SetWindowText(m_sCaption);
}

void CFlashingButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFlashTimer) {
        CButton::OnTimer(nIDEvent);
        return;
    }
    if (m_bBlankNext)
        SetWindowText("");
    else
        SetWindowText(m_sCaption);
    m_bBlankNext = !m_bBlankNext;
}

LRESULT CFlashingButton::OnEnable(WPARAM, LPARAM)
{
    // While the blank phase shows, the caption to restore stays as it was.
    if (!(m_bFlashing && !m_bBlankNext))
        GetWindowText(m_sCaption);
    return Default();
}
