// CMemDCSpectrumGraph: the plot window's double buffer. Drawing goes into a
// bitmap of the given rectangle, which the destructor copies to the target in
// one piece, so the window does not flicker. On a printing target it draws on
// the target directly.
#pragma once

#include "platform/ui/dc.h"

class CMemDCSpectrumGraph : public CDC {
public:
    // pRect NULL: the target's clip box.
    explicit CMemDCSpectrumGraph(CDC* pDC, const CRect* pRect = nullptr);
    ~CMemDCSpectrumGraph() override;

    CMemDCSpectrumGraph(const CMemDCSpectrumGraph&) = delete;
    CMemDCSpectrumGraph& operator=(const CMemDCSpectrumGraph&) = delete;

    // The bitmap drawn on (NULL without a memory DC).
    CBitmap* getBitmap() { return m_bMemDC ? &m_bitmap : nullptr; }

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC = nullptr;
    CRect m_rect;
    BOOL m_bMemDC = FALSE;
};
