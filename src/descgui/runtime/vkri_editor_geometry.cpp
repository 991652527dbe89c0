// Geometry of views and their elements and element edits.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include "platform/number_text.h"
#include "vstgui/cview.h"

#include <algorithm>
#include <cstring>


VSTGUI::CPoint CVkriVSTEditor::parsePointText(const char* text)
{
    int x = 0, y = 0;
    if (!descgui::parsePairText(text, x, y))
        return VSTGUI::CPoint(0, 0);
    return VSTGUI::CPoint(x, y);
}

VSTGUI::CRect CVkriVSTEditor::elementRect(pugi::xml_node element)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (!descgui::parsePairText(CUidescDocument::getAttribute(element, "origin"), x, y) ||
        !descgui::parsePairText(CUidescDocument::getAttribute(element, "size"), w, h))
        return VSTGUI::CRect();
    // The far edges in floating point: a description may give any whole
    // numbers, and their sum need not fit an int.
    return VSTGUI::CRect(x, y, static_cast<double>(x) + w, static_cast<double>(y) + h);
}

void CVkriVSTEditor::extendContentBounds(VSTGUI::CView* view, double& width, double& height) const
{
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return;
    int x = 0, y = 0, w = 0, h = 0;
    descgui::parsePairText(CUidescDocument::getAttribute(element, "origin"), x, y);
    descgui::parsePairText(CUidescDocument::getAttribute(element, "size"), w, h);
    width = std::max(width, static_cast<double>(x) + w);
    height = std::max(height, static_cast<double>(y) + h);
}

void CVkriVSTEditor::setViewSize(VSTGUI::CView* view, const char* sizeText)
{
    if (!view || !sizeText || !*sizeText)
        return;
    const VSTGUI::CPoint size = parsePointText(sizeText);
    VSTGUI::CRect r = view->getViewSize();
    r.setWidth(size.x);
    r.setHeight(size.y);
    view->setViewSize(r, true);
    view->setMouseableArea(r);
    if (const pugi::xml_node element = getViewNode(view)) {
        setNodeAttribute(element, "size", sizeText);
        if (pugi::xml_node t = templateNamedBy(element))
            setNodeAttribute(t, "size", sizeText);
    }
    view->invalid();
}

void CVkriVSTEditor::setViewOrigin(VSTGUI::CView* view, const char* originText)
{
    if (!view || !originText || !*originText)
        return;
    const VSTGUI::CPoint origin = parsePointText(originText);
    VSTGUI::CRect r = view->getViewSize();
    r.moveTo(origin);
    view->setViewSize(r, true);
    view->setMouseableArea(r);
    if (const pugi::xml_node element = getViewNode(view)) {
        setNodeAttribute(element, "origin", originText);
        if (pugi::xml_node t = templateNamedBy(element))
            setNodeAttribute(t, "origin", "0, 0");
    }
}

std::string CVkriVSTEditor::makeOriginText(double x, double y)
{
    return std::string(formatGeneral(x, 6).GetString()) + ", " + formatGeneral(y, 6).GetString();
}

float CVkriVSTEditor::overlapArea(const VSTGUI::CRect& a, const VSTGUI::CRect& b)
{
    if (b.left > a.right || b.right < a.left || b.top > a.bottom || b.bottom < a.top)
        return 0.f;
    const double height = a.bottom > b.bottom ? b.bottom - a.top : a.bottom - b.top;
    const double width = a.right > b.right ? b.right - a.left : a.right - b.left;
    return static_cast<float>(height * width);
}

void CVkriVSTEditor::copyViewGeometryToTemplate(VSTGUI::CView* view)
{
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return;
    pugi::xml_node t = templateNamedBy(element);
    if (!t)
        return;
    for (const char* name : {"transparent", "bitmap", "size", "origin"})
        setNodeAttribute(t, name, CUidescDocument::getAttribute(element, name));
}

pugi::xml_node CVkriVSTEditor::templateNamedBy(pugi::xml_node element) const
{
    const char* name = CUidescDocument::getAttribute(element, "template");
    return *name ? m_Document.findTemplate(name) : pugi::xml_node();
}

pugi::xml_node CVkriVSTEditor::findOwningTemplateNode(VSTGUI::CView* view) const
{
    const VSTGUI::CView* parent = view ? view->getParentView() : nullptr;
    for (VSTGUI::CView* c : m_Lists[kContainers].views()) {
        if (c != parent)
            continue;
        const pugi::xml_node element = getViewNode(c);
        if (!element)
            continue;
        // A container built straight from a template (the LCD's inner
        // container as it is placed) owns that template's elements.
        if (std::strcmp(element.name(), "template") == 0)
            return element;
        const char* name = CUidescDocument::getAttribute(element, "template");
        if (!*name)
            return {};
        return m_Document.findTemplate(name);
    }
    return m_Document.getTemplate(m_sTemplateName.c_str(), nullptr);
}

// ---------------------------------------------------------------------------
// Elements

pugi::xml_node CVkriVSTEditor::appendNodeCopy(pugi::xml_node parent, pugi::xml_node element)
{
    if (!parent || !element)
        return {};
    return parent.append_copy(element);
}

pugi::xml_node CVkriVSTEditor::appendChildElement(pugi::xml_node parent, const char* name)
{
    if (!parent || !name)
        return {};
    return parent.append_child(name);
}

bool CVkriVSTEditor::removeChildElement(pugi::xml_node parent, pugi::xml_node element)
{
    if (!parent || !element || element.parent() != parent)
        return false;
    return parent.remove_child(element);
}

void CVkriVSTEditor::copyAttribute(pugi::xml_node element, const char* name, std::string& text)
{
    text = CUidescDocument::getAttribute(element, name);
}

void CVkriVSTEditor::setNodeAttribute(pugi::xml_node element, const char* name, const char* text)
{
    CUidescDocument::setAttribute(element, name, text);
}

void CVkriVSTEditor::setNodeAttributeString(pugi::xml_node element, const char* name, const std::string& text)
{
    CUidescDocument::setAttribute(element, name, text.c_str());
}

void CVkriVSTEditor::setNodeAttributeInt(pugi::xml_node element, const char* name, int value)
{
    CUidescDocument::setAttribute(element, name, std::to_string(value).c_str());
}

void CVkriVSTEditor::setNodeAttributeBool(pugi::xml_node element, const char* name, bool value)
{
    CUidescDocument::setAttribute(element, name, descgui::boolText(value));
}

void CVkriVSTEditor::readIntAttribute(pugi::xml_node element, const char* name, int& value)
{
    value = descgui::wholeNumber(CUidescDocument::getAttribute(element, name));
}

void CVkriVSTEditor::readBoolAttribute(pugi::xml_node element, const char* name, descgui::Flag& value, bool invert)
{
    const bool isTrue = std::strcmp(CUidescDocument::getAttribute(element, name), "true") == 0;
    value = (isTrue != invert) ? 1 : 0;
}
