// The editor's lists of views and the removal of views with their elements.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/placement_defaults.h"
#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"
#include "descgui/runtime/vkri_switch_view.h"

#include "audio/plugin/plugin.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <cstring>

using namespace VSTGUI;
using descgui::CViewList;

// The placement defaults are filled before any description is loaded, so
// their label colour is the one a description without its own has.
CVkriVSTEditor::CVkriVSTEditor() { descgui::fillPlacementDefaults(m_PlacementDefaults, getDefaultLabelColor()); }

// An open GUI is closed first, so that no tick of its timer reaches a
// released editor; the lists let go of their views before the views go.
CVkriVSTEditor::~CVkriVSTEditor()
{
    close();
    for (CViewList& list : m_Lists)
        list.clear();
}

void CVkriVSTEditor::registerView(ViewListKind kind, CView* view)
{
    if (view && kind >= 0 && kind < kViewListCount)
        m_Lists[kind].append(view);
}

void CVkriVSTEditor::setViewNode(CView* view, pugi::xml_node element) { descgui::tieViewToElement(view, element); }

pugi::xml_node CVkriVSTEditor::getViewNode(const CView* view) const { return descgui::elementOfView(view); }

bool CVkriVSTEditor::isSwitchView(const CView* view) const
{
    return dynamic_cast<const CVKRISwitchView*>(view) != nullptr;
}

CView* CVkriVSTEditor::createCustomView(pugi::xml_node, const char*) { return nullptr; }

bool CVkriVSTEditor::listHolds(ViewListKind kind, const CView* view) const
{
    return view && m_Lists[kind].contains(view);
}

CUICtrl* CVkriVSTEditor::controlForTagName(const char* tagName) const
{
    if (!m_pPlugIn || !m_bHasTagTable || !tagName || !*tagName)
        return nullptr;
    const char* tagText = m_Document.getControlTagAttribute(tagName, "tag");
    if (!*tagText)
        return nullptr;
    return controlForTag(descgui::wholeNumber(tagText));
}

CUICtrl* CVkriVSTEditor::controlForTag(int tag) const
{
    const int index = controlIndexForTag(tag);
    return index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
}

// ---------------------------------------------------------------------------
// List removers

bool CVkriVSTEditor::removeListEntry(ViewListKind kind, pugi::xml_node element, bool deleteElement)
{
    CViewList& list = m_Lists[kind];
    if (list.empty())
        return true;
    std::vector<CView*> kept;
    CView* match = nullptr;
    for (CView* v : list.views()) {
        const pugi::xml_node e = getViewNode(v);
        if (!e)
            return false;
        if (e == element) {
            if (!match)
                match = v;
        } else {
            kept.push_back(v);
        }
    }
    if (!match)
        return true;
    if (deleteElement) {
        removeChildElement(findOwningTemplateNode(match), element);
        if (auto* parent = dynamic_cast<CViewContainer*>(match->getParentView())) {
            list.assign(kept);
            parent->removeView(match, true);
            return true;
        }
    }
    list.assign(kept);
    return true;
}

bool CVkriVSTEditor::removeTextLabelEntry(pugi::xml_node e, bool d) { return removeListEntry(kTextLabels, e, d); }
bool CVkriVSTEditor::removeTextEditEntry(pugi::xml_node e, bool d) { return removeListEntry(kTextEdits, e, d); }
bool CVkriVSTEditor::removeKnobEntry(pugi::xml_node e, bool d) { return removeListEntry(kKnobs, e, d); }
bool CVkriVSTEditor::removeSliderEntry(pugi::xml_node e, bool d) { return removeListEntry(kSliders, e, d); }
bool CVkriVSTEditor::removeKickButtonEntry(pugi::xml_node e, bool d) { return removeListEntry(kKickButtons, e, d); }
bool CVkriVSTEditor::removeOnOffButtonEntry(pugi::xml_node e, bool d) { return removeListEntry(kOnOffButtons, e, d); }
bool CVkriVSTEditor::removeVerticalSwitchEntry(pugi::xml_node e, bool d)
{
    return removeListEntry(kVerticalSwitches, e, d);
}
bool CVkriVSTEditor::removeHorizontalSwitchEntry(pugi::xml_node e, bool d)
{
    return removeListEntry(kHorizontalSwitches, e, d);
}
bool CVkriVSTEditor::removeMeterEntry(pugi::xml_node e, bool d) { return removeListEntry(kMeters, e, d); }
bool CVkriVSTEditor::removeXYPadEntry(pugi::xml_node e, bool d) { return removeListEntry(kXYPads, e, d); }
bool CVkriVSTEditor::removeOptionMenuEntry(pugi::xml_node e, bool d) { return removeListEntry(kOptionMenus, e, d); }
bool CVkriVSTEditor::removeUserViewEntry(pugi::xml_node e, bool d) { return removeListEntry(kUserViews, e, d); }

bool CVkriVSTEditor::removeViewOfClass(CViewContainer*, pugi::xml_node element, bool deleteElement)
{
    const std::string cls = CUidescDocument::getAttribute(element, "class");
    static const struct {
        const char* name;
        ViewListKind list;
    } kClasses[] = {
        {"CTextLabel", kTextLabels},         {"CTextEdit", kTextEdits},
        {"CAnimKnob", kKnobs},               {"CSlider", kSliders},
        {"CKickButton", kKickButtons},       {"COnOffButton", kOnOffButtons},
        {"CVerticalSwitch", kVerticalSwitches}, {"CHorizontalSwitch", kHorizontalSwitches},
        {"CVuMeter", kMeters},               {"CXYPad", kXYPads},
        {"COptionMenu", kOptionMenus},       {"CView", kUserViews},
    };
    for (const auto& c : kClasses)
        if (cls == c.name)
            return removeListEntry(c.list, element, deleteElement);
    if (cls == "CViewContainer" || cls == "UIViewSwitchContainer")
        return removeGroupContainer(element, deleteElement, true, true, false);
    return false;
}

bool CVkriVSTEditor::templateBeingRemoved(pugi::xml_node templateElement) const
{
    return templateElement && std::find(m_templatesBeingRemoved.begin(), m_templatesBeingRemoved.end(),
                                        templateElement) != m_templatesBeingRemoved.end();
}

bool CVkriVSTEditor::removeTemplateViews(CViewContainer* container, pugi::xml_node templateElement, int count,
                                         bool deleteElements)
{
    // A template that (through its instances) names itself is walked once.
    if (templateBeingRemoved(templateElement))
        return true;
    m_templatesBeingRemoved.push_back(templateElement);
    for (int i = 0; i < count; ++i) {
        const pugi::xml_node child = m_Document.childViewAt(templateElement, i);
        if (removeViewOfClass(container, child, deleteElements) && deleteElements) {
            --i;
            --count;
        }
    }
    m_templatesBeingRemoved.pop_back();
    return true;
}

bool CVkriVSTEditor::removeGroupContainer(pugi::xml_node element, bool deleteElement, bool byTemplateAttribute,
                                          bool removeFromParent, bool hideOnly)
{
    CViewList& containers = m_Lists[kContainers];
    CView* found = nullptr;
    for (CView* c : containers.views()) {
        const pugi::xml_node e = getViewNode(c);
        if (!e)
            return false;
        if (!found && e == element)
            found = c;
    }
    if (!found)
        return true;
    const pugi::xml_node own = getViewNode(found);
    if (!own)
        return false;
    // A drop target about to go is let go first.
    if (m_pFrame)
        m_pFrame->resetDropContainer();
    const std::string name =
        CUidescDocument::getAttribute(own, byTemplateAttribute ? "template" : "name");
    int count = 0;
    const pugi::xml_node templateElement = m_Document.getTemplate(name.c_str(), &count);
    if (!hideOnly)
        removeTemplateViews(dynamic_cast<CViewContainer*>(found), templateElement, count, deleteElement);
    // A template still being walked further out is removed there.
    if (deleteElement && !templateBeingRemoved(templateElement))
        removeChildElement(m_Document.getRoot(), templateElement);
    // The walk through a template that names its own instance has taken the
    // container away already, element and all.
    if (!containers.contains(found))
        return true;
    if (deleteElement)
        removeChildElement(getOwningTemplateNode(found), own);
    containers.remove(found);
    if (hideOnly)
        found->setVisible(false);
    else if (removeFromParent)
        if (auto* parent = dynamic_cast<CViewContainer*>(found->getParentView()))
            parent->removeView(found, true);
    return true;
}

CViewContainer* CVkriVSTEditor::findContainerForNode(pugi::xml_node element) const
{
    if (!element)
        return nullptr;
    for (CView* c : m_Lists[kContainers].views())
        if (getViewNode(c) == element)
            return dynamic_cast<CViewContainer*>(c);
    return nullptr;
}
