#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "platform/ui/image_list.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dc_state.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/resources.h"
#include "platform/ui/wnd.h"

#include <map>

using namespace velkari;

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

struct ImageListData {
    int cx = 16;
    int cy = 16;
    bool masked = false;
    COLORREF bk = CLR_NONE;
    std::vector<QImage> images;  // ARGB32
};

ImageListData* dataOf(HIMAGELIST h) { return reinterpret_cast<ImageListData*>(h); }

// Cuts a strip into images; the mask colour (or the mask bitmap's white) is transparent.
std::vector<QImage> cut(const ImageListData& d, const QImage& strip, const QImage* mask, COLORREF key, bool useKey)
{
    std::vector<QImage> out;
    if (strip.isNull() || d.cx <= 0)
        return out;
    const int n = std::max(1, strip.width() / d.cx);
    const QRgb k = gdi::toQRgb(key) & 0xFFFFFFu;
    for (int i = 0; i < n; ++i) {
        QImage img = strip.copy(i * d.cx, 0, d.cx, d.cy).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0, w = img.width(); x < w; ++x) {
                bool clear = false;
                if (mask)
                    clear = (mask->pixel(i * d.cx + x, y) & 0xFFFFFFu) != 0;
                else if (useKey)
                    clear = (line[x] & 0xFFFFFFu) == k;
                if (clear)
                    line[x] = 0;
            }
        }
        out.push_back(img);
    }
    return out;
}

struct DragState {
    QImage image;
    QPoint hotSpot;
    QPointer<QLabel> label;
    QPoint lockOrigin;  // screen position of the lock window's client origin
    bool shown = false;
};
DragState& drag()
{
    static DragState s;
    return s;
}

}  // namespace

CImageList::~CImageList()
{
    // A wrapper made by FromHandle does not own the list.
    if (m_pWrapperOwner != this)
        DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int, int)
{
    if (m_hImageList || cx <= 0 || cy <= 0)
        return FALSE;
    auto* d = new ImageListData;
    d->cx = cx;
    d->cy = cy;
    d->masked = (nFlags & ILC_MASK) != 0;
    m_hImageList = reinterpret_cast<HIMAGELIST>(d);
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap strip;
    if (!strip.LoadBitmap(lpszBitmapID))
        return FALSE;
    const CSize size = strip.GetBitmapDimension();
    if (!Create(cx, size.cy, crMask != CLR_NONE ? ILC_MASK | ILC_COLOR24 : ILC_COLOR24, 0, nGrow))
        return FALSE;
    return Add(&strip, crMask) >= 0;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    delete dataOf(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::GetImageCount() const
{
    return m_hImageList ? static_cast<int>(dataOf(m_hImageList)->images.size()) : 0;
}

CSize CImageList::GetImageSize() const
{
    return m_hImageList ? CSize(dataOf(m_hImageList)->cx, dataOf(m_hImageList)->cy) : CSize();
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    ImageListData* d = dataOf(m_hImageList);
    const QImage* strip = pbmImage ? gdi::bitmapImage(*pbmImage) : nullptr;
    if (!d || !strip)
        return -1;
    const QImage* mask = (pbmMask && d->masked) ? gdi::bitmapImage(*pbmMask) : nullptr;
    const int first = static_cast<int>(d->images.size());
    for (QImage& img : cut(*d, *strip, mask, 0, false))
        d->images.push_back(img);
    return first;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    ImageListData* d = dataOf(m_hImageList);
    const QImage* strip = pbmImage ? gdi::bitmapImage(*pbmImage) : nullptr;
    if (!d || !strip)
        return -1;
    const int first = static_cast<int>(d->images.size());
    for (QImage& img : cut(*d, *strip, nullptr, crMask, d->masked && crMask != CLR_NONE))
        d->images.push_back(img);
    return first;
}

int CImageList::Add(HICON hIcon)
{
    ImageListData* d = dataOf(m_hImageList);
    const QImage* icon = gdi::iconImage(hIcon);
    if (!d || !icon)
        return -1;
    d->images.push_back(icon->scaled(d->cx, d->cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32));
    return static_cast<int>(d->images.size()) - 1;
}

BOOL CImageList::Remove(int nImage)
{
    ImageListData* d = dataOf(m_hImageList);
    if (!d)
        return FALSE;
    if (nImage == -1) {
        d->images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= static_cast<int>(d->images.size()))
        return FALSE;
    d->images.erase(d->images.begin() + nImage);
    return TRUE;
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    ImageListData* d = dataOf(m_hImageList);
    const QImage* strip = pbmImage ? gdi::bitmapImage(*pbmImage) : nullptr;
    if (!d || !strip || nImage < 0 || nImage >= static_cast<int>(d->images.size()))
        return FALSE;
    const QImage* mask = (pbmMask && d->masked) ? gdi::bitmapImage(*pbmMask) : nullptr;
    auto images = cut(*d, *strip, mask, 0, false);
    if (images.empty())
        return FALSE;
    d->images[static_cast<size_t>(nImage)] = images.front();
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF cr)
{
    ImageListData* d = dataOf(m_hImageList);
    if (!d)
        return CLR_NONE;
    const COLORREF old = d->bk;
    d->bk = cr;
    return old;
}

COLORREF CImageList::GetBkColor() const
{
    return m_hImageList ? dataOf(m_hImageList)->bk : CLR_NONE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    ImageListData* d = dataOf(m_hImageList);
    CDC::State* s = pDC ? ui::dcState(pDC->GetSafeHdc()) : nullptr;
    if (!d || !s || nImage < 0 || nImage >= static_cast<int>(d->images.size()))
        return FALSE;
    ui::DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    const QImage& img = d->images[static_cast<size_t>(nImage)];
    const QRect r(pt.x, pt.y, d->cx, d->cy);
    if (nStyle & ILD_MASK) {
        // The mask: black where the image is, white where it is transparent.
        QImage m(img.size(), QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0, w = img.width(); x < w; ++x)
                m.setPixel(x, y, qAlpha(img.pixel(x, y)) ? 0xFF000000u : 0xFFFFFFFFu);
        p->drawImage(r.topLeft(), m);
        return TRUE;
    }
    if (!(nStyle & ILD_TRANSPARENT) && d->bk != CLR_NONE)
        p->fillRect(r, gdi::toQColor(d->bk));
    p->drawImage(r.topLeft(), img);
    if (nStyle & (ILD_BLEND50 | ILD_BLEND25)) {
        QColor tint = gdi::toQColor(GetSysColor(COLOR_HIGHLIGHT));
        tint.setAlpha((nStyle & ILD_BLEND50) ? 128 : 64);
        QImage overlay = img;
        QPainter q(&overlay);
        q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        q.fillRect(overlay.rect(), tint);
        q.end();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawImage(r.topLeft(), overlay);
    }
    return TRUE;
}

HICON CImageList::ExtractIcon(int nImage)
{
    ImageListData* d = dataOf(m_hImageList);
    if (!d || nImage < 0 || nImage >= static_cast<int>(d->images.size()))
        return nullptr;
    return gdi::createIcon(d->images[static_cast<size_t>(nImage)]);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    ImageListData* d = dataOf(m_hImageList);
    if (!d || nImage < 0 || nImage >= static_cast<int>(d->images.size()))
        return FALSE;
    EndDrag();
    drag().image = d->images[static_cast<size_t>(nImage)];
    drag().hotSpot = QPoint(ptHotSpot.x, ptHotSpot.y);
    return TRUE;
}

void CImageList::EndDrag()
{
    DragState& s = drag();
    if (s.label)
        s.label->deleteLater();
    s.label = nullptr;
    s.image = QImage();
    s.shown = false;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    DragState& s = drag();
    if (s.image.isNull())
        return FALSE;
    s.lockOrigin = QPoint(0, 0);
    if (pWndLock && pWndLock->widget())
        s.lockOrigin = pWndLock->widget()->mapToGlobal(QPoint(0, 0));
    if (!s.label) {
        s.label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        s.label->setAttribute(Qt::WA_TranslucentBackground);
        s.label->setPixmap(QPixmap::fromImage(s.image));
        s.label->resize(s.image.size());
    }
    s.shown = true;
    s.label->show();
    return DragMove(point);
}

BOOL CImageList::DragMove(CPoint pt)
{
    DragState& s = drag();
    if (!s.label)
        return FALSE;
    s.label->move(s.lockOrigin + QPoint(pt.x, pt.y) - s.hotSpot);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    DragState& s = drag();
    if (s.label)
        s.label->hide();
    s.shown = false;
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL bShow)
{
    DragState& s = drag();
    if (!s.label)
        return FALSE;
    s.label->setVisible(bShow != FALSE);
    s.shown = bShow != FALSE;
    return TRUE;
}

bool CImageList::dragImageShown(POINT* topLeft)
{
    DragState& s = drag();
    if (topLeft && s.label) {
        topLeft->x = s.label->x();
        topLeft->y = s.label->y();
    }
    return s.shown && s.label;
}

CImageList* CImageList::FromHandle(HIMAGELIST h)
{
    // Lasting wrappers that never delete the list they stand for.
    static std::map<HIMAGELIST, CImageList*> wrappers;
    if (!h)
        return nullptr;
    CImageList*& w = wrappers[h];
    if (!w) {
        w = new CImageList;
        w->m_hImageList = h;
        w->m_pWrapperOwner = w;
    }
    return w;
}
