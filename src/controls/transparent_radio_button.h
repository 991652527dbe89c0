// CTransparentRadioButton: a radio button without a box of its own, over a
// copy of its parent's pixels.
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls/button.h"

class CDC;

class CTransparentRadioButton : public CButton {
    DECLARE_DYNAMIC(CTransparentRadioButton)
public:
    bool hasBackground() const { return m_bmpBackground.GetSafeHandle() != nullptr; }

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpBackground;
};
