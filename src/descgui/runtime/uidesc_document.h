// CUidescDocument: one GUI description (".uidesc") and every query and edit
// the runtime and the designer make on it.
//
// The document is a pugixml tree. Every lookup walks all top-level
// "vstgui-ui-description" elements, in each all section elements of the
// wanted name and in each the items in document order; the first match
// wins, names compare exactly. An item's position is its index among the
// items of its kind in that walk. Nothing is reordered, cached or indexed:
// new elements and attributes go at the end of their parent, and every
// query sees the last edit. Attribute texts are returned as pointers into
// the document, valid until that attribute changes or the document is
// loaded again; a missing attribute reads as "" (never null) unless an
// operation says null.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <vector>

// One "view" element of a template (getTemplateViewInfo); the caller deletes it.
struct CUidescViewInfo {
    pugi::xml_node node;
};

class CUidescDocument {
public:
    // ---- load, save, structure ----
    // Parses the file (pugixml's default options, encoding detected); the
    // old content is gone either way, and a file that does not parse leaves
    // the document empty. True on success.
    bool loadFile(const char* path);
    bool loadBuffer(const void* text, std::size_t length);
    // Writes the document with a tab per indent level, through a temporary
    // file renamed over the target. True when the file was written.
    bool saveFile(const char* path) const;
    // Accepts every document.
    bool checkStructure() const { return true; }
    pugi::xml_node getRoot() const;
    pugi::xml_node getCustomSection() const;
    const pugi::xml_document& xml() const { return m_doc; }

    // ---- templates ("template" elements directly under a root) ----
    pugi::xml_node findTemplate(const char* name) const;
    // As findTemplate; *count (when given) receives its number of "view"
    // children (0 without the template).
    pugi::xml_node getTemplate(const char* name, int* count) const;
    bool hasTemplate(const char* name) const { return findTemplate(name); }
    // Whether the description designs no GUI: its "Editor" template holds no
    // view and no background picture (the plain grey editor every new
    // project starts with), or it has no "Editor" at all.
    bool designsNoEditor() const;
    const char* getTemplateAttribute(const char* templateName, const char* attribute) const;
    int countTemplatesWithPrefix(const char* prefix) const;
    // Appends every template name except "Editor", names that begin with
    // "Off Screen View" and the excluded name (when not empty).
    bool listTemplateNames(std::vector<std::string>& names, const std::string& excluded) const;
    CUidescViewInfo* getTemplateViewInfo(const char* templateName, int index) const;

    // ---- user templates ("template" children of "custom") ----
    // Those whose "vkritemplate-type" is "VkriUserTemplate", in the first
    // "custom" element.
    int countUserTemplates() const;
    const char* userTemplateNameAt(int index) const;
    // Any template of that name in a "custom" element, whatever its type.
    bool hasUserTemplate(const char* name) const { return findUserTemplate(name); }
    pugi::xml_node getUserTemplate(const char* name, int* count) const;
    pugi::xml_node findUserTemplate(const char* name) const;
    bool renameUserTemplate(const char* oldName, const char* newName);

    // ---- view elements under an element ----
    int countChildViews(pugi::xml_node element) const;
    pugi::xml_node childViewAt(pugi::xml_node element, int index) const;
    pugi::xml_node viewAt(pugi::xml_node element, int index) const { return childViewAt(element, index); }
    // The first "view" child at position index or later of class "CViewContainer".
    pugi::xml_node childContainerAt(pugi::xml_node element, int index) const;

    // ---- bitmaps ----
    bool hasBitmap(const char* name) const { return findBitmap(name); }
    pugi::xml_node findBitmap(const char* name) const;
    const char* getBitmapAttribute(const char* name, const char* attribute) const;
    const char* bitmapNameAt(int index) const;
    bool isNinePartBitmap(const char* name) const;
    // enable: "nineparttiled-offsets" := offsets; otherwise the attribute goes.
    bool setNinePartOffsets(const char* name, bool enable, const char* offsets);
    // "vkritype", "n/a" when empty, absent or without such a bitmap.
    const char* getBitmapType(const char* name) const;
    bool setBitmapType(const char* name, const char* type);
    // The name of the next bitmap of that type from position cursor on
    // (cursor then just past it); null at the end (cursor unchanged).
    const char* nextBitmapOfType(int& cursor, const char* type) const;
    bool addBitmap(const char* name, const char* path);

    // ---- fonts and colours ----
    // Appends "font" with bold, font-name (the face, or the name when the
    // face is empty), italic, name and size; null without a "fonts" section.
    pugi::xml_node addFont(const char* name, const char* face, const char* size, const char* bold,
                           const char* italic);
    pugi::xml_node findFont(const char* name) const;
    bool removeFont(const char* name);
    const char* fontNameAt(int index) const;
    const char* getFontAttribute(const char* name, const char* attribute) const;
    bool setFontAttribute(const char* name, const char* attribute, const char* value);
    bool addColor(const char* name, const char* rgba);
    bool hasColor(const char* name) const { return findColor(name); }
    pugi::xml_node findColor(const char* name) const;
    const char* colorNameAt(int index) const;
    const char* getColorAttribute(const char* name, const char* attribute) const;

    // ---- control tags ----
    // Nothing when the name exists; otherwise appends it to the first
    // "control-tags" element of every root. Always true.
    bool addControlTag(const char* name, const char* tag);
    bool hasControlTag(const char* name) const { return findControlTag(name); }
    pugi::xml_node findControlTag(const char* name) const;
    void removeAllControlTags();
    int indexOfControlTag(const char* name) const;
    // Position of the first control-tag whose "tag" text is the number in
    // decimal; -1 when none.
    int tagToIndex(int tag) const;
    const char* controlTagNameAt(int index) const;
    const char* getControlTagAttribute(const char* name, const char* attribute) const;

    // ---- the custom section: settings and registry records ----
    // The key's value from the first "attributes" element where it is not
    // empty (and that element); null and a null element when none.
    const char* getCustomAttribute(const char* key, pugi::xml_node* element = nullptr) const;
    const char* findCustomAttribute(const char* key) const { return getCustomAttribute(key); }
    bool setCustomAttribute(const char* key, const char* value);
    bool addCustomRecord(const char* key, const char* value);
    bool setCustomRecordValue(const char* key, const char* value, const char* secondKey, const char* secondValue);
    const char* getCustomRecordValue(const char* key, const char* value, const char* secondKey) const;
    void removeCustomRecords(const char* key);

    // ---- attributes of any element ----
    static const char* getAttribute(pugi::xml_node element, const char* name);
    static bool setAttribute(pugi::xml_node element, const char* name, const char* value);
    static bool appendAttribute(pugi::xml_node element, const char* name, const char* value);

private:
    // Every root, in document order.
    std::vector<pugi::xml_node> roots() const;
    // Every item element of a section kind, in walk order.
    std::vector<pugi::xml_node> items(const char* section, const char* item) const;
    pugi::xml_node findItem(const char* section, const char* item, const char* name) const;
    const char* itemNameAt(const char* section, const char* item, int index) const;
    pugi::xml_node firstSection(const char* section) const;
    std::vector<pugi::xml_node> userTemplates() const;

    pugi::xml_document m_doc;
};
