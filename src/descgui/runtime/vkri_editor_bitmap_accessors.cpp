// The bitmap entries of the description as the designer's picture pages
// read and change them.
#include "descgui/runtime/vkri_editor.h"

#include <string>

const char* CVkriVSTEditor::getBitmapNameAt(int index) const { return m_Document.bitmapNameAt(index); }

const char* CVkriVSTEditor::getBitmapType(const char* bitmapName) const
{
    return m_Document.getBitmapType(bitmapName);
}

bool CVkriVSTEditor::setBitmapType(const char* bitmapName, const char* type)
{
    return m_Document.setBitmapType(bitmapName, type);
}

bool CVkriVSTEditor::setBitmapPath(const char* bitmapName, const char* path)
{
    return m_Document.addBitmap(bitmapName, path);
}

bool CVkriVSTEditor::setNinePartOffsets(const char* bitmapName, bool tiled, const int* left, const int* top,
                                        const int* right, const int* bottom)
{
    const auto value = [](const int* offset) { return std::to_string(offset ? *offset : 0); };
    std::string offsets;
    if (tiled)
        offsets = value(left) + ", " + value(top) + ", " + value(right) + ", " + value(bottom);
    return m_Document.setNinePartOffsets(bitmapName, tiled, offsets.c_str());
}
