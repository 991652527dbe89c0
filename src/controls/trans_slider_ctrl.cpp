#include "controls/trans_slider_ctrl.h"

#include "controls/control_messages.h"
#include "controls/parent_background.h"
#include "platform/ui/custom_draw.h"
#include "platform/ui/dc.h"

IMPLEMENT_DYNAMIC(CTransSliderCtrl, CSliderCtrl)

namespace {
constexpr COLORREF kKey = RGB(255, 0, 255);
}

BEGIN_MESSAGE_MAP(CTransSliderCtrl, CSliderCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CTransSliderCtrl::OnCustomDraw)
    ON_MESSAGE(WM_TRANS_REFRESH, &CTransSliderCtrl::OnTransRefresh)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CTransSliderCtrl::CTransSliderCtrl() = default;
CTransSliderCtrl::~CTransSliderCtrl() = default;

void CTransSliderCtrl::setBitmapIds(UINT channelId, UINT thumbId)
{
    m_nChannelId = channelId;
    m_nThumbId = thumbId;
}

void CTransSliderCtrl::loadBitmaps()
{
    m_bmpChannel.DeleteObject();
    m_bmpThumb.DeleteObject();
    m_bmpChannel.LoadBitmap(m_nChannelId);
    m_bmpThumb.LoadBitmap(m_nThumbId);
}

void CTransSliderCtrl::PreSubclassWindow()
{
    CSliderCtrl::PreSubclassWindow();
    loadBitmaps();
}

void CTransSliderCtrl::captureParentBackground(CDC* pDC, int xOffset, int yOffset)
{
    velkari::controls::copyPixelsUnder(this, pDC, xOffset, yOffset, m_bmpBackground);
}

void CTransSliderCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* cd = reinterpret_cast<NMCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    if (cd->dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (cd->dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    CDC* pDC = CDC::FromHandle(cd->hdc);
    if (!pDC) {
        *pResult = CDRF_SKIPDEFAULT;
        return;
    }
    CDC mem;
    mem.CreateCompatibleDC(pDC);
    const CRect item(cd->rc);
    BITMAP bm;
    switch (cd->dwItemSpec) {
    case TBCD_CHANNEL: {
        CRect client;
        GetClientRect(&client);
        if (m_bmpBackground.GetSafeHandle()) {
            CBitmap* old = mem.SelectObject(&m_bmpBackground);
            pDC->BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
            mem.SelectObject(old);
        }
        if (m_bmpChannel.GetSafeHandle() && m_bmpChannel.GetBitmap(&bm)) {
            CBitmap* old = mem.SelectObject(&m_bmpChannel);
            pDC->TransparentBlt(item.left, item.top, item.Width(), item.Height(), &mem, 0, 0, bm.bmWidth, bm.bmHeight,
                                kKey);
            mem.SelectObject(old);
        }
        break;
    }
    case TBCD_THUMB:
        if (m_bmpThumb.GetSafeHandle() && m_bmpThumb.GetBitmap(&bm)) {
            CBitmap* old = mem.SelectObject(&m_bmpThumb);
            pDC->BitBlt(item.left, item.top, item.Width(), item.Height(), &mem, 0, 0, SRCCOPY);
            mem.SelectObject(old);
        }
        break;
    default:  // tick marks: none
        break;
    }
    *pResult = CDRF_SKIPDEFAULT;
}

LRESULT CTransSliderCtrl::OnTransRefresh(WPARAM, LPARAM)
{
    // Flipping the enabled state twice makes the trackbar draw itself again.
    const BOOL enabled = IsWindowEnabled();
    EnableWindow(!enabled);
    EnableWindow(enabled);
    return 1;
}

BOOL CTransSliderCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bmpBackground.GetSafeHandle()) {
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    } else {
        CRect rc;
        GetClientRect(&rc);
        velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
    }
    return TRUE;
}
