#include <QImage>

#include "vstgui/cbitmap.h"

#include "platform/ui/resources.h"
#include "vstgui/cdrawcontext.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

struct CBitmap::Impl {
    QImage image;
};

namespace {

QImage decoded(const void* data, std::size_t size)
{
    QImage image;
    if (data && size > 0)
        image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size));
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage fromResource(const std::string& name)
{
    const auto bytes = velkari::ui::resourceBytes(nullptr, "PNG", name.c_str());
    return bytes ? decoded(bytes->data(), bytes->size()) : QImage();
}

}  // namespace

CBitmap::CBitmap(const CResourceDescription& desc) : m_impl(std::make_unique<Impl>()), m_resourceName(desc.name())
{
    m_impl->image = fromResource(m_resourceName);
}

CBitmap::CBitmap(const void* data, std::size_t size) : m_impl(std::make_unique<Impl>())
{
    m_impl->image = decoded(data, size);
}

CBitmap::CBitmap(CCoord width, CCoord height) : m_impl(std::make_unique<Impl>())
{
    m_impl->image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    m_impl->image.fill(Qt::transparent);
}

CBitmap::CBitmap(const QImage& image) : m_impl(std::make_unique<Impl>())
{
    m_impl->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

CBitmap::~CBitmap() = default;

bool CBitmap::isLoaded() const { return !m_impl->image.isNull(); }
CCoord CBitmap::getWidth() const { return m_impl->image.width(); }
CCoord CBitmap::getHeight() const { return m_impl->image.height(); }
const QImage& CBitmap::image() const { return m_impl->image; }

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
    if (!context || !isLoaded())
        return;
    const CCoord w = std::min(rect.getWidth(), getWidth() - offset.x);
    const CCoord h = std::min(rect.getHeight(), getHeight() - offset.y);
    if (w <= 0 || h <= 0)
        return;
    context->drawImage(m_impl->image, CRect(rect.left, rect.top, rect.left + w, rect.top + h),
                       CRect(offset.x, offset.y, offset.x + w, offset.y + h), alpha);
}

bool CBitmap::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CBitmap") == 0 || CBaseObject::isTypeOf(type);
}

// ---------------------------------------------------------------------------

CNinePartTiledBitmap::CNinePartTiledBitmap(const CResourceDescription& desc, const PartOffsets& offsets)
    : CBitmap(desc), m_offsets(offsets)
{
}

CNinePartTiledBitmap::CNinePartTiledBitmap(const void* data, std::size_t size, const PartOffsets& offsets)
    : CBitmap(data, size), m_offsets(offsets)
{
}

namespace {

// Repeats the source part over dest, from dest's top-left corner.
void tile(CDrawContext* context, const QImage& image, const CRect& dest, const CRect& source, float alpha)
{
    const CCoord sw = source.getWidth();
    const CCoord sh = source.getHeight();
    if (sw <= 0 || sh <= 0 || dest.isEmpty())
        return;
    for (CCoord y = dest.top; y < dest.bottom; y += sh) {
        const CCoord h = std::min(sh, dest.bottom - y);
        for (CCoord x = dest.left; x < dest.right; x += sw) {
            const CCoord w = std::min(sw, dest.right - x);
            context->drawImage(image, CRect(x, y, x + w, y + h),
                               CRect(source.left, source.top, source.left + w, source.top + h), alpha);
        }
    }
}

}  // namespace

void CNinePartTiledBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint&, float alpha)
{
    if (!context || !isLoaded() || rect.isEmpty())
        return;
    const QImage& img = image();
    const CCoord W = getWidth();
    const CCoord H = getHeight();
    // Edges wider than the image (or than the place) are cut to fit.
    const CCoord l = std::clamp(m_offsets.left, 0.0, W);
    const CCoord r = std::clamp(m_offsets.right, 0.0, W - l);
    const CCoord t = std::clamp(m_offsets.top, 0.0, H);
    const CCoord b = std::clamp(m_offsets.bottom, 0.0, H - t);
    const CCoord dl = std::min(l, rect.getWidth());
    const CCoord dr = std::min(r, rect.getWidth() - dl);
    const CCoord dt = std::min(t, rect.getHeight());
    const CCoord db = std::min(b, rect.getHeight() - dt);

    const CCoord sx[4] = {0, l, W - r, W};
    const CCoord sy[4] = {0, t, H - b, H};
    const CCoord dx[4] = {rect.left, rect.left + dl, rect.right - dr, rect.right};
    const CCoord dy[4] = {rect.top, rect.top + dt, rect.bottom - db, rect.bottom};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            tile(context, img, CRect(dx[col], dy[row], dx[col + 1], dy[row + 1]),
                 CRect(sx[col], sy[row], sx[col + 1], sy[row + 1]), alpha);
}

bool CNinePartTiledBitmap::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CNinePartTiledBitmap") == 0 || CBitmap::isTypeOf(type);
}

}  // namespace VSTGUI
