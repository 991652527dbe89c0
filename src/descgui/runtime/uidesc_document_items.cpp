// The item sections of the description: bitmaps, fonts, colours and
// control tags.
#include "descgui/runtime/uidesc_document.h"

#include <cstring>
#include <string>

namespace {

bool sameText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Bitmaps

pugi::xml_node CUidescDocument::findBitmap(const char* name) const { return findItem("bitmaps", "bitmap", name); }

const char* CUidescDocument::getBitmapAttribute(const char* name, const char* attribute) const
{
    return getAttribute(findBitmap(name), attribute);
}

const char* CUidescDocument::bitmapNameAt(int index) const { return itemNameAt("bitmaps", "bitmap", index); }

bool CUidescDocument::isNinePartBitmap(const char* name) const
{
    return *getBitmapAttribute(name, "nineparttiled-offsets") != '\0';
}

bool CUidescDocument::setNinePartOffsets(const char* name, bool enable, const char* offsets)
{
    pugi::xml_node bitmap = findBitmap(name);
    if (!bitmap)
        return false;
    if (enable)
        setAttribute(bitmap, "nineparttiled-offsets", offsets);
    else
        bitmap.remove_attribute("nineparttiled-offsets");
    return true;
}

const char* CUidescDocument::getBitmapType(const char* name) const
{
    const char* type = getBitmapAttribute(name, "vkritype");
    return *type ? type : "n/a";
}

bool CUidescDocument::setBitmapType(const char* name, const char* type)
{
    pugi::xml_node bitmap = findBitmap(name);
    return bitmap && setAttribute(bitmap, "vkritype", type);
}

const char* CUidescDocument::nextBitmapOfType(int& cursor, const char* type) const
{
    const std::vector<pugi::xml_node> all = items("bitmaps", "bitmap");
    for (int i = cursor < 0 ? 0 : cursor; i < static_cast<int>(all.size()); ++i)
        if (sameText(all[static_cast<size_t>(i)].attribute("vkritype").value(), type)) {
            cursor = i + 1;
            return all[static_cast<size_t>(i)].attribute("name").value();
        }
    return nullptr;
}

bool CUidescDocument::addBitmap(const char* name, const char* path)
{
    pugi::xml_node section = firstSection("bitmaps");
    if (!section)
        return false;
    pugi::xml_node bitmap = section.append_child("bitmap");
    appendAttribute(bitmap, "name", name);
    appendAttribute(bitmap, "path", path);
    return true;
}

// ---------------------------------------------------------------------------
// Fonts

pugi::xml_node CUidescDocument::addFont(const char* name, const char* face, const char* size, const char* bold,
                                        const char* italic)
{
    pugi::xml_node section = firstSection("fonts");
    if (!section)
        return {};
    pugi::xml_node font = section.append_child("font");
    appendAttribute(font, "bold", bold);
    appendAttribute(font, "font-name", face && *face ? face : name);
    appendAttribute(font, "italic", italic);
    appendAttribute(font, "name", name);
    appendAttribute(font, "size", size);
    return font;
}

pugi::xml_node CUidescDocument::findFont(const char* name) const { return findItem("fonts", "font", name); }

bool CUidescDocument::removeFont(const char* name)
{
    pugi::xml_node font = findFont(name);
    return font && font.parent().remove_child(font);
}

const char* CUidescDocument::fontNameAt(int index) const { return itemNameAt("fonts", "font", index); }

const char* CUidescDocument::getFontAttribute(const char* name, const char* attribute) const
{
    return getAttribute(findFont(name), attribute);
}

bool CUidescDocument::setFontAttribute(const char* name, const char* attribute, const char* value)
{
    pugi::xml_node font = findFont(name);
    return font && setAttribute(font, attribute, value);
}

// ---------------------------------------------------------------------------
// Colours

bool CUidescDocument::addColor(const char* name, const char* rgba)
{
    pugi::xml_node section = firstSection("colors");
    if (!section)
        return false;
    pugi::xml_node color = section.append_child("color");
    appendAttribute(color, "name", name);
    appendAttribute(color, "rgba", rgba);
    return true;
}

pugi::xml_node CUidescDocument::findColor(const char* name) const { return findItem("colors", "color", name); }

const char* CUidescDocument::colorNameAt(int index) const { return itemNameAt("colors", "color", index); }

const char* CUidescDocument::getColorAttribute(const char* name, const char* attribute) const
{
    return getAttribute(findColor(name), attribute);
}

// ---------------------------------------------------------------------------
// Control tags

bool CUidescDocument::addControlTag(const char* name, const char* tag)
{
    if (hasControlTag(name))
        return true;
    for (pugi::xml_node root : roots())
        if (pugi::xml_node section = root.child("control-tags")) {
            pugi::xml_node item = section.append_child("control-tag");
            appendAttribute(item, "name", name);
            appendAttribute(item, "tag", tag);
        }
    return true;
}

pugi::xml_node CUidescDocument::findControlTag(const char* name) const
{
    return findItem("control-tags", "control-tag", name);
}

void CUidescDocument::removeAllControlTags()
{
    for (pugi::xml_node tag : items("control-tags", "control-tag"))
        tag.parent().remove_child(tag);
}

int CUidescDocument::indexOfControlTag(const char* name) const
{
    const std::vector<pugi::xml_node> all = items("control-tags", "control-tag");
    for (size_t i = 0; i < all.size(); ++i)
        if (sameText(all[i].attribute("name").value(), name))
            return static_cast<int>(i);
    return -1;
}

int CUidescDocument::tagToIndex(int tag) const
{
    const std::string text = std::to_string(tag);
    const std::vector<pugi::xml_node> all = items("control-tags", "control-tag");
    for (size_t i = 0; i < all.size(); ++i)
        if (text == all[i].attribute("tag").value())
            return static_cast<int>(i);
    return -1;
}

const char* CUidescDocument::controlTagNameAt(int index) const
{
    return itemNameAt("control-tags", "control-tag", index);
}

const char* CUidescDocument::getControlTagAttribute(const char* name, const char* attribute) const
{
    return getAttribute(findControlTag(name), attribute);
}
