#include "platform/kits/dynamic_dialog.h"

IMPLEMENT_DYNAMIC(cdxCDynamicDialog, CDialog)

BEGIN_MESSAGE_MAP(cdxCDynamicDialog, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

cdxCDynamicDialog::cdxCDynamicDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void cdxCDynamicDialog::captureInitialSize()
{
    if (m_bHaveInitial || !m_hWnd)
        return;
    CRect rc;
    GetClientRect(&rc);
    m_szInitial = CSize(rc.Width(), rc.Height());
    m_bHaveInitial = true;
}

BOOL cdxCDynamicDialog::AddSzControl(UINT nID, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct)
{
    CWnd* ctrl = GetDlgItem(static_cast<int>(nID));
    if (!ctrl)
        return FALSE;
    captureInitialSize();
    CRect r, now;
    ctrl->GetWindowRect(&r);
    ScreenToClient(&r);
    GetClientRect(&now);
    velkari::kits::putAnchor(m_controls, velkari::kits::lateAnchor(nID, r, leftPct, topPct, rightPct, bottomPct,
                                                                   now.Width() - m_szInitial.cx,
                                                                   now.Height() - m_szInitial.cy));
    return TRUE;
}

BOOL cdxCDynamicDialog::AddSzControl(UINT nID, Mode modeX, Mode modeY)
{
    BYTE pct[4] = {0, 0, 0, 0};
    if (!velkari::kits::anchorSharesOf(this, nID, modeX, modeY, pct))
        return FALSE;
    return AddSzControl(nID, pct[0], pct[1], pct[2], pct[3]);
}

void cdxCDynamicDialog::Layout()
{
    if (!m_hWnd || !m_bHaveInitial)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int dx = rc.Width() - m_szInitial.cx;
    const int dy = rc.Height() - m_szInitial.cy;
    for (const velkari::kits::Anchor& e : m_controls)
        if (CWnd* ctrl = GetDlgItem(static_cast<int>(e.id)))
            ctrl->MoveWindow(&static_cast<const CRect&>(velkari::kits::anchoredRect(e, dx, dy)), TRUE);
}

void cdxCDynamicDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        Layout();
}
