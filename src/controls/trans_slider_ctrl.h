// CTransSliderCtrl: a trackbar drawn through custom draw from a channel and
// a thumb bitmap over a copy of its parent's pixels.
#pragma once

#include "controls/transparent_helper.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/slider_ctrl.h"

class CDC;
struct NMHDR;

class CTransSliderCtrl : public CSliderCtrl {
    DECLARE_DYNAMIC(CTransSliderCtrl)
public:
    CTransSliderCtrl();
    ~CTransSliderCtrl() override;

    // Resource ids of the two bitmaps, before the window is bound or made.
    void setBitmapIds(UINT channelId, UINT thumbId);
    void captureParentBackground(CDC* pDC, int xOffset, int yOffset);
    bool hasBitmaps() const { return m_bmpChannel.GetSafeHandle() && m_bmpThumb.GetSafeHandle(); }
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }

    void PreSubclassWindow() override;

    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnTransRefresh(WPARAM wParam, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void loadBitmaps();

    CTransparentHelper m_helper;
    UINT m_nChannelId = 335;
    UINT m_nThumbId = 334;
    CBitmap m_bmpThumb;
    CBitmap m_bmpChannel;
    CBitmap m_bmpBackground;
};
