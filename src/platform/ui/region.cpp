#include <QPolygon>
#include <QRegion>

#include "platform/ui/region.h"

#include "platform/ui/gdi_internal.h"

#include <algorithm>

using namespace velkari;

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// A region rectangle: left and top inside, right and bottom outside.
QRect span(int x1, int y1, int x2, int y2)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    return QRect(l, t, r - l, b - t);
}

int typeOf(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return Attach(gdi::untyped(::CreateRectRgn(x1, y1, x2, y2)));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT r)
{
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Attach(gdi::untyped(::CreateEllipticRgn(x1, y1, x2, y2)));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT r)
{
    return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    HRGN h = ::CreatePolygonRgn(lpPoints, nCount, nMode);
    return h ? Attach(gdi::untyped(h)) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    const QRect r = span(x1, y1, x2, y2);
    const int ew = std::min(std::abs(x3), r.width()), eh = std::min(std::abs(y3), r.height());
    QRegion region;
    if (ew < 2 || eh < 2) {
        region = QRegion(r);
    } else {
        // The middle cross and four corner ellipses.
        region = QRegion(r.adjusted(ew / 2, 0, -ew / 2, 0)) | QRegion(r.adjusted(0, eh / 2, 0, -eh / 2));
        const QSize e(ew, eh);
        region |= QRegion(QRect(r.topLeft(), e), QRegion::Ellipse);
        region |= QRegion(QRect(QPoint(r.right() + 1 - ew, r.top()), e), QRegion::Ellipse);
        region |= QRegion(QRect(QPoint(r.left(), r.bottom() + 1 - eh), e), QRegion::Ellipse);
        region |= QRegion(QRect(QPoint(r.right() + 1 - ew, r.bottom() + 1 - eh), e), QRegion::Ellipse);
    }
    return Attach(gdi::untyped(gdi::createRegion(region)));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(*pRgn1) : nullptr,
                        pRgn2 ? static_cast<HRGN>(*pRgn2) : nullptr, nCombineMode);
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    if (gdi::Region* r = gdi::region(m_hObject))
        r->region = QRegion(span(x1, y1, x2, y2));
}

int CRgn::OffsetRgn(int x, int y)
{
    gdi::Region* r = gdi::region(m_hObject);
    if (!r)
        return ERROR;
    r->region.translate(x, y);
    return typeOf(r->region);
}

BOOL CRgn::EqualRgn(const CRgn* pRgn) const
{
    gdi::Region* a = gdi::region(m_hObject);
    gdi::Region* b = pRgn ? gdi::region(pRgn->m_hObject) : nullptr;
    return (a && b && a->region == b->region) ? TRUE : FALSE;
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::RectInRegion(LPCRECT r) const
{
    gdi::Region* g = gdi::region(m_hObject);
    if (!g || !r)
        return FALSE;
    return g->region.intersects(span(r->left, r->top, r->right, r->bottom)) ? TRUE : FALSE;
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    gdi::Region* g = gdi::region(m_hObject);
    if (!g || !lpRect)
        return ERROR;
    const QRect b = g->region.boundingRect();
    *lpRect = g->region.isEmpty() ? CRect() : CRect(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
    return typeOf(g->region);
}

CRgn* CRgn::FromHandle(HRGN hRgn)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(gdi::untyped(hRgn)));
}

HRGN CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return gdi::createRegion(QRegion(span(x1, y1, x2, y2)));
}

HRGN CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return gdi::createRegion(QRegion(span(x1, y1, x2, y2), QRegion::Ellipse));
}

HRGN CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    if (!lpPoints || nCount < 3)
        return nullptr;
    QPolygon poly;
    for (int i = 0; i < nCount; ++i)
        poly << QPoint(lpPoints[i].x, lpPoints[i].y);
    return gdi::createRegion(QRegion(poly, nMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN hDest, HRGN hSrc1, HRGN hSrc2, int nMode)
{
    gdi::Region* d = gdi::region(gdi::untyped(hDest));
    gdi::Region* a = gdi::region(gdi::untyped(hSrc1));
    gdi::Region* b = gdi::region(gdi::untyped(hSrc2));
    if (!d || !a || (nMode != RGN_COPY && !b))
        return ERROR;
    switch (nMode) {
    case RGN_AND: d->region = a->region & b->region; break;
    case RGN_OR: d->region = a->region | b->region; break;
    case RGN_XOR: d->region = a->region ^ b->region; break;
    case RGN_DIFF: d->region = a->region - b->region; break;
    case RGN_COPY: d->region = a->region; break;
    default: return ERROR;
    }
    return typeOf(d->region);
}

BOOL PtInRegion(HRGN hRgn, int x, int y)
{
    gdi::Region* r = gdi::region(gdi::untyped(hRgn));
    return (r && r->region.contains(QPoint(x, y))) ? TRUE : FALSE;
}
