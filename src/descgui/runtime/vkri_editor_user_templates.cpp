// User templates: a placed view container kept under the user's own name in
// the description's "custom" element, placed again as fresh instances,
// renamed and deleted. The templates a container's children refer to are
// copied along, each copy under a fresh name, so that a user template and
// every instance of it own their nested templates.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/vkri_frame.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <string>

using namespace VSTGUI;

namespace {

constexpr const char* kUserTemplateType = "VkriUserTemplate";
constexpr const char* kInstanceType = "userViewContainer";

// The copy made for a name already being copied further out, or null.
const std::string* copyInChain(const std::vector<std::pair<std::string, std::string>>& chain,
                               const std::string& name)
{
    const auto found =
        std::find_if(chain.begin(), chain.end(), [&](const auto& link) { return link.first == name; });
    return found == chain.end() ? nullptr : &found->second;
}

}  // namespace

// ---------------------------------------------------------------------------
// Copying nested templates

void CVkriVSTEditor::copyReferencedTemplates(pugi::xml_node element, bool toCustom, bool onlyUserSection,
                                             CopyChain& chain)
{
    const int count = m_Document.countChildViews(element);
    for (int i = 0; i < count; ++i) {
        const pugi::xml_node child = m_Document.viewAt(element, i);
        const std::string referred = CUidescDocument::getAttribute(child, "template");
        if (referred.empty() || (onlyUserSection && !m_Document.findUserTemplate(referred.c_str())))
            continue;
        // A name already being copied (the template itself, or one that
        // holds it) is not followed again: the reference takes its copy.
        const std::string* inChain = copyInChain(chain, referred);
        const std::string copy = inChain ? *inChain : copyTemplateChain(referred, toCustom, chain);
        CUidescDocument::setAttribute(child, "template", copy.c_str());
    }
}

std::string CVkriVSTEditor::copyTemplateChain(const std::string& name, bool toCustom, CopyChain& chain)
{
    const pugi::xml_node source =
        toCustom ? m_Document.getTemplate(name.c_str(), nullptr) : m_Document.getUserTemplate(name.c_str(), nullptr);
    const pugi::xml_node target = toCustom ? m_Document.getCustomSection() : m_Document.getRoot();
    if (!source || !target)
        return name;
    const pugi::xml_node copy = appendNodeCopy(target, source);
    if (!copy)
        return name;
    // The copy's name is made while the copy exists, so it is never one it
    // would then collide with.
    const std::string fresh = uniqueNameForTemplateType(copy, toCustom);
    CUidescDocument::setAttribute(copy, "name", fresh.c_str());
    chain.emplace_back(name, fresh);
    copyReferencedTemplates(copy, toCustom, false, chain);
    chain.pop_back();
    return fresh;
}

std::string CVkriVSTEditor::copyTemplateNodes(const std::string& name)
{
    CopyChain chain;
    return copyTemplateChain(name, true, chain);
}

std::string CVkriVSTEditor::copyUserTemplateNodes(const std::string& name)
{
    CopyChain chain;
    return copyTemplateChain(name, false, chain);
}

// ---------------------------------------------------------------------------
// The four operations

void CVkriVSTEditor::saveAsUserTemplate(std::string name, CView* view)
{
    const char* referred = view ? getViewAttribute(view, "template") : nullptr;
    if (!referred || !*referred)
        return;
    const std::string templateName = referred;
    const pugi::xml_node source = m_Document.getTemplate(templateName.c_str(), nullptr);
    const pugi::xml_node custom = m_Document.getCustomSection();
    if (!source || !custom)
        return;
    const pugi::xml_node copy = appendNodeCopy(custom, source);
    if (!copy)
        return;
    CUidescDocument::setAttribute(copy, "name", name.c_str());
    CUidescDocument::setAttribute(copy, "vkritemplate-type", kUserTemplateType);
    // A child that refers back to the saved template refers to the user template.
    CopyChain chain{{templateName, name}};
    copyReferencedTemplates(copy, true, false, chain);
}

CViewContainer* CVkriVSTEditor::createUserTemplateInstance(std::string name, bool select)
{
    refreshFrame();
    const pugi::xml_node shown = m_Document.getTemplate(m_sTemplateName.c_str(), nullptr);
    const pugi::xml_node userTemplate = m_Document.getUserTemplate(name.c_str(), nullptr);
    if (!userTemplate || !frame || !shown)
        return nullptr;
    const pugi::xml_node copy = appendNodeCopy(m_Document.getRoot(), userTemplate);
    if (!copy)
        return nullptr;
    const std::string instanceName = makeUniqueTemplateName(name);
    CUidescDocument::setAttribute(copy, "name", instanceName.c_str());
    CUidescDocument::setAttribute(copy, "vkritemplate-type", kInstanceType);

    descgui::ContainerRecord record;
    copyAttribute(copy, "origin", record.origin);
    copyAttribute(copy, "size", record.size);
    copyAttribute(copy, "bitmap", record.bitmap);
    copyAttribute(copy, "transparent", record.transparent);
    record.templateName = instanceName;
    record.backgroundColor = "~ BlackCColor";
    const pugi::xml_node element = buildContainerElement(shown, record, kInstanceType, false);
    CViewContainer* container = createContainerFromNode(element, nullptr, true, false, false, true);
    // A bitmap name the document does not hold leaves the container without background.
    if (!record.bitmap.empty() && m_Document.hasBitmap(record.bitmap.c_str()))
        if (CBitmap* bitmap = loadNamedBitmap(record.bitmap.c_str())) {
            container->setBackground(bitmap);
            bitmap->forget();
        }

    // The instance owns its nested templates: those of the user section are
    // copied again under the root; one that names the user template itself
    // names this instance.
    CopyChain chain{{name, instanceName}};
    copyReferencedTemplates(copy, false, true, chain);
    const int count = m_Document.countChildViews(copy);
    for (int i = 0; i < count; ++i)
        if (const pugi::xml_node child = m_Document.viewAt(copy, i))
            addChildViewsFromNode(container, child, false);
    frame->addView(container);
    return finishGroup(container, select, true);
}

bool CVkriVSTEditor::renameUserTemplate(std::string oldName, std::string newName)
{
    return m_Document.renameUserTemplate(oldName.c_str(), newName.c_str());
}

bool CVkriVSTEditor::deleteUserTemplateOnce(const std::string& name, std::vector<std::string>& deleting)
{
    const pugi::xml_node userTemplate = m_Document.getUserTemplate(name.c_str(), nullptr);
    if (!userTemplate)
        return false;
    deleting.push_back(name);
    const int count = m_Document.countChildViews(userTemplate);
    for (int i = 0; i < count; ++i) {
        const std::string referred = CUidescDocument::getAttribute(m_Document.viewAt(userTemplate, i), "template");
        // A template already on its way out (this one, or one that holds it)
        // is not entered again.
        if (!referred.empty() && std::find(deleting.begin(), deleting.end(), referred) == deleting.end())
            deleteUserTemplateOnce(referred, deleting);
    }
    deleting.pop_back();
    return removeChildElement(userTemplate.parent(), userTemplate);
}

bool CVkriVSTEditor::deleteUserTemplate(const std::string& name)
{
    std::vector<std::string> deleting;
    return deleteUserTemplateOnce(name, deleting);
}
