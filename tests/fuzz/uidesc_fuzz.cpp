// Any bytes as a GUI description (".uidesc"): the document parses them and
// answers every query the runtime and the designer make of a description
// (templates, user templates, views, bitmaps, colours, fonts, tags), then
// writes itself through the temporary-file save and reads that file again.
#include "fuzz_support.h"

#include "descgui/runtime/uidesc_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every view under the element, depth first, with a bound on the depth so
// that a deep description cannot end the walk by the stack.
int walkViews(const CUidescDocument& doc, pugi::xml_node element, int depth)
{
    if (depth > 64)
        return 0;
    int views = 0;
    const int count = doc.countChildViews(element);
    for (int i = 0; i < count; ++i) {
        const pugi::xml_node view = doc.childViewAt(element, i);
        if (!view)
            std::abort();  // the count promised it
        views += 1 + walkViews(doc, view, depth + 1);
    }
    (void)doc.childContainerAt(element, 0);
    return views;
}

void query(const CUidescDocument& doc)
{
    std::vector<std::string> names;
    doc.listTemplateNames(names, "");
    names.push_back("Editor");
    for (const std::string& name : names) {
        int count = -1;
        const pugi::xml_node element = doc.getTemplate(name.c_str(), &count);
        if (count < 0)
            std::abort();
        (void)doc.getTemplateAttribute(name.c_str(), "size");
        walkViews(doc, element, 0);
        for (int i = 0; i < count && i < 8; ++i)
            delete doc.getTemplateViewInfo(name.c_str(), i);
    }
    (void)doc.countTemplatesWithPrefix("Off Screen View");
    const int users = doc.countUserTemplates();
    for (int i = 0; i < users; ++i) {
        const char* name = doc.userTemplateNameAt(i);
        if (!name)
            std::abort();
        int count = -1;
        walkViews(doc, doc.getUserTemplate(name, &count), 0);
    }
    for (int i = 0; i < 64; ++i) {
        const char* bitmap = doc.bitmapNameAt(i);
        if (!bitmap)
            break;
        (void)doc.getBitmapAttribute(bitmap, "path");
        (void)doc.isNinePartBitmap(bitmap);
    }
    for (int i = 0; i < 64; ++i) {
        const char* font = doc.fontNameAt(i);
        const char* color = doc.colorNameAt(i);
        const char* tag = doc.controlTagNameAt(i);
        if (!font && !color && !tag)
            break;
        if (font)
            (void)doc.getFontAttribute(font, "font-name");
        if (color)
            (void)doc.getColorAttribute(color, "rgba");
        if (tag) {
            (void)doc.indexOfControlTag(tag);
            (void)doc.tagToIndex(std::atoi(doc.getControlTagAttribute(tag, "tag")));
        }
    }
    (void)doc.getCustomAttribute("VkriVersion");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    CUidescDocument doc;
    if (!doc.loadBuffer(data, size))
        return 0;
    query(doc);
    const std::string path = velkari::fuzz::scratchFolder() + "/saved.uidesc";
    if (doc.saveFile(path.c_str())) {
        CUidescDocument again;
        if (!again.loadFile(path.c_str()))
            std::abort();  // what the document wrote must read back
        query(again);
    }
    return 0;
}
