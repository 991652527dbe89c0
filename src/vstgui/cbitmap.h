// CBitmap: an image (PNG) for backgrounds, film strips and handles, and
// CNinePartTiledBitmap, which stretches to any size by keeping its four
// corners, repeating its four edges along the sides and repeating its
// middle over the inside.
#pragma once

#include "vstgui/base_object.h"

#include <cstddef>
#include <memory>
#include <string>

class QImage;

namespace VSTGUI {

class CDrawContext;

// The name (or number) of an image among the program's resources of type
// "PNG".
class CResourceDescription {
public:
    enum Type { kIntegerType, kStringType };
    CResourceDescription(int32 id) : m_type(kIntegerType), m_id(id) {}
    CResourceDescription(UTF8StringPtr name) : m_type(kStringType), m_name(name ? name : "") {}
    Type type() const { return m_type; }
    int32 id() const { return m_id; }
    // The resource name: the text, or "#" and the number.
    std::string name() const { return m_type == kStringType ? m_name : "#" + std::to_string(m_id); }

private:
    Type m_type;
    int32 m_id = 0;
    std::string m_name;
};

class CBitmap : public CBaseObject {
public:
    // The program's "PNG" resource of that name; not loaded when there is none.
    explicit CBitmap(const CResourceDescription& desc);
    // An image decoded from PNG (or other image file) bytes.
    CBitmap(const void* data, std::size_t size);
    // A transparent image of that size.
    CBitmap(CCoord width, CCoord height);
    explicit CBitmap(const QImage& image);
    ~CBitmap() override;

    bool isLoaded() const;
    CCoord getWidth() const;
    CCoord getHeight() const;
    const QImage& image() const;
    const std::string& getResourceName() const { return m_resourceName; }

    // Draws the part of the image that starts at offset into rect (as much
    // of it as fits), with alpha (0 to 1).
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0),
                      float alpha = 1.f);

    bool isTypeOf(IdStringPtr type) const override;

protected:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_resourceName;
};

class CNinePartTiledBitmap : public CBitmap {
public:
    // Widths of the left and right edges and heights of the top and bottom
    // edges, in image pixels.
    struct PartOffsets {
        CCoord left = 0;
        CCoord top = 0;
        CCoord right = 0;
        CCoord bottom = 0;
    };

    CNinePartTiledBitmap(const CResourceDescription& desc, const PartOffsets& offsets);
    CNinePartTiledBitmap(const void* data, std::size_t size, const PartOffsets& offsets);

    const PartOffsets& getPartOffsets() const { return m_offsets; }
    void setPartOffsets(const PartOffsets& offsets) { m_offsets = offsets; }

    // Fills rect with the nine parts; the offset is not used.
    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0),
              float alpha = 1.f) override;
    bool isTypeOf(IdStringPtr type) const override;

private:
    PartOffsets m_offsets;
};

}  // namespace VSTGUI
