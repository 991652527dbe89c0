#include "descgui/runtime/uidesc_document.h"

#include "platform/file_atomic.h"

#include <cstring>
#include <sstream>

namespace {

constexpr const char* kRootName = "vstgui-ui-description";

bool sameText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

}  // namespace

bool CUidescDocument::loadFile(const char* path)
{
    m_doc.reset();
    if (!path || !*path)
        return false;
    if (m_doc.load_file(path, pugi::parse_default, pugi::encoding_auto))
        return true;
    // Nothing of a broken file stays, not even the part before the fault.
    m_doc.reset();
    return false;
}

bool CUidescDocument::loadBuffer(const void* text, std::size_t length)
{
    m_doc.reset();
    if (!text)
        return false;
    if (m_doc.load_buffer(text, length, pugi::parse_default, pugi::encoding_auto))
        return true;
    m_doc.reset();
    return false;
}

bool CUidescDocument::saveFile(const char* path) const
{
    if (!path || !*path)
        return false;
    std::ostringstream out;
    m_doc.save(out, "\t", pugi::format_default, pugi::encoding_auto);
    const std::string bytes = out.str();
    // A link of the description's name is replaced, never written through.
    return ReplaceFileContents(path, LinkAtName::replaceLink, bytes.data(), bytes.size()) != FALSE;
}

std::vector<pugi::xml_node> CUidescDocument::roots() const
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node root = m_doc.child(kRootName); root; root = root.next_sibling(kRootName))
        out.push_back(root);
    return out;
}

pugi::xml_node CUidescDocument::getRoot() const { return m_doc.child(kRootName); }

pugi::xml_node CUidescDocument::firstSection(const char* section) const
{
    for (pugi::xml_node root : roots())
        if (pugi::xml_node s = root.child(section))
            return s;
    return {};
}

pugi::xml_node CUidescDocument::getCustomSection() const { return firstSection("custom"); }

std::vector<pugi::xml_node> CUidescDocument::items(const char* section, const char* item) const
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node root : roots())
        for (pugi::xml_node s = root.child(section); s; s = s.next_sibling(section))
            for (pugi::xml_node i = s.child(item); i; i = i.next_sibling(item))
                out.push_back(i);
    return out;
}

pugi::xml_node CUidescDocument::findItem(const char* section, const char* item, const char* name) const
{
    for (pugi::xml_node i : items(section, item))
        if (sameText(i.attribute("name").value(), name))
            return i;
    return {};
}

const char* CUidescDocument::itemNameAt(const char* section, const char* item, int index) const
{
    if (index < 0)
        return nullptr;
    const std::vector<pugi::xml_node> all = items(section, item);
    if (static_cast<size_t>(index) >= all.size())
        return nullptr;
    return all[static_cast<size_t>(index)].attribute("name").value();
}

// ---------------------------------------------------------------------------
// Templates

pugi::xml_node CUidescDocument::findTemplate(const char* name) const
{
    for (pugi::xml_node root : roots())
        for (pugi::xml_node t = root.child("template"); t; t = t.next_sibling("template"))
            if (sameText(t.attribute("name").value(), name))
                return t;
    return {};
}

pugi::xml_node CUidescDocument::getTemplate(const char* name, int* count) const
{
    const pugi::xml_node t = findTemplate(name);
    if (count)
        *count = countChildViews(t);
    return t;
}

bool CUidescDocument::designsNoEditor() const
{
    int views = 0;
    if (!getTemplate("Editor", &views))
        return true;
    return views == 0 && !*getTemplateAttribute("Editor", "bitmap");
}

const char* CUidescDocument::getTemplateAttribute(const char* templateName, const char* attribute) const
{
    return getAttribute(findTemplate(templateName), attribute);
}

int CUidescDocument::countTemplatesWithPrefix(const char* prefix) const
{
    const size_t n = prefix ? std::strlen(prefix) : 0;
    int count = 0;
    for (pugi::xml_node root : roots())
        for (pugi::xml_node t = root.child("template"); t; t = t.next_sibling("template"))
            if (std::strncmp(t.attribute("name").value(), prefix ? prefix : "", n) == 0)
                ++count;
    return count;
}

bool CUidescDocument::listTemplateNames(std::vector<std::string>& names, const std::string& excluded) const
{
    static const char kOffScreen[] = "Off Screen View";
    for (pugi::xml_node root : roots())
        for (pugi::xml_node t = root.child("template"); t; t = t.next_sibling("template")) {
            const std::string name = t.attribute("name").value();
            if (name == "Editor" || name.compare(0, sizeof kOffScreen - 1, kOffScreen) == 0)
                continue;
            if (!excluded.empty() && name == excluded)
                continue;
            names.push_back(name);
        }
    return true;
}

CUidescViewInfo* CUidescDocument::getTemplateViewInfo(const char* templateName, int index) const
{
    const pugi::xml_node view = childViewAt(findTemplate(templateName), index);
    if (!view)
        return nullptr;
    return new CUidescViewInfo{view};
}

// ---------------------------------------------------------------------------
// User templates

std::vector<pugi::xml_node> CUidescDocument::userTemplates() const
{
    std::vector<pugi::xml_node> out;
    const pugi::xml_node custom = getCustomSection();
    for (pugi::xml_node t = custom.child("template"); t; t = t.next_sibling("template"))
        if (sameText(t.attribute("vkritemplate-type").value(), "VkriUserTemplate"))
            out.push_back(t);
    return out;
}

int CUidescDocument::countUserTemplates() const { return static_cast<int>(userTemplates().size()); }

const char* CUidescDocument::userTemplateNameAt(int index) const
{
    const std::vector<pugi::xml_node> all = userTemplates();
    if (index < 0 || static_cast<size_t>(index) >= all.size())
        return nullptr;
    return all[static_cast<size_t>(index)].attribute("name").value();
}

pugi::xml_node CUidescDocument::findUserTemplate(const char* name) const
{
    for (pugi::xml_node t : items("custom", "template"))
        if (sameText(t.attribute("name").value(), name))
            return t;
    return {};
}

pugi::xml_node CUidescDocument::getUserTemplate(const char* name, int* count) const
{
    const pugi::xml_node t = findUserTemplate(name);
    if (count)
        *count = countChildViews(t);
    return t;
}

bool CUidescDocument::renameUserTemplate(const char* oldName, const char* newName)
{
    for (pugi::xml_node t = getCustomSection().child("template"); t; t = t.next_sibling("template"))
        if (sameText(t.attribute("name").value(), oldName))
            return setAttribute(t, "name", newName);
    return false;
}

// ---------------------------------------------------------------------------
// Views

int CUidescDocument::countChildViews(pugi::xml_node element) const
{
    int n = 0;
    for (pugi::xml_node v = element.child("view"); v; v = v.next_sibling("view"))
        ++n;
    return n;
}

pugi::xml_node CUidescDocument::childViewAt(pugi::xml_node element, int index) const
{
    if (index < 0)
        return {};
    int i = 0;
    for (pugi::xml_node v = element.child("view"); v; v = v.next_sibling("view"), ++i)
        if (i == index)
            return v;
    return {};
}

pugi::xml_node CUidescDocument::childContainerAt(pugi::xml_node element, int index) const
{
    if (index < 0)
        return {};
    int i = 0;
    for (pugi::xml_node v = element.child("view"); v; v = v.next_sibling("view"), ++i)
        if (i >= index && sameText(v.attribute("class").value(), "CViewContainer"))
            return v;
    return {};
}

// ---------------------------------------------------------------------------
// Attributes

const char* CUidescDocument::getAttribute(pugi::xml_node element, const char* name)
{
    return element.attribute(name).value();
}

bool CUidescDocument::setAttribute(pugi::xml_node element, const char* name, const char* value)
{
    if (!element || !name)
        return false;
    pugi::xml_attribute a = element.attribute(name);
    if (!a)
        a = element.append_attribute(name);
    return a.set_value(value ? value : "");
}

bool CUidescDocument::appendAttribute(pugi::xml_node element, const char* name, const char* value)
{
    if (!element || !name)
        return false;
    return element.append_attribute(name).set_value(value ? value : "");
}
