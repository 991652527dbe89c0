// The designer's questions to the editor while the mouse works on the frame:
// which view or container lies under a point, and moving a dropped view
// into a container together with its element.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/view_tie.h"

#include "platform/number_text.h"
#include "vstgui/cframe.h"
#include "vstgui/ctextedit.h"
#include "vstgui/cviewcontainer.h"

#include <cstring>


namespace {

// The order the hit test walks the per-kind lists in: a text edit lying over
// a knob is found first whatever the drawing order.
constexpr CVkriVSTEditor::ViewListKind kHitTestOrder[] = {
    CVkriVSTEditor::kTextEdits,        CVkriVSTEditor::kKnobs,       CVkriVSTEditor::kSliders,
    CVkriVSTEditor::kKickButtons,      CVkriVSTEditor::kOnOffButtons, CVkriVSTEditor::kVerticalSwitches,
    CVkriVSTEditor::kHorizontalSwitches, CVkriVSTEditor::kMeters,     CVkriVSTEditor::kXYPads,
    CVkriVSTEditor::kOptionMenus,      CVkriVSTEditor::kTextLabels,  CVkriVSTEditor::kUserViews,
};

// The view's rectangle in frame coordinates.
VSTGUI::CRect frameRectOf(const VSTGUI::CView* view)
{
    VSTGUI::CRect r = view->getViewSize();
    VSTGUI::CPoint corner = r.getTopLeft();
    if (const VSTGUI::CView* parent = view->getParentView())
        parent->localToFrame(corner);
    return VSTGUI::CRect(corner.x, corner.y, corner.x + r.getWidth(), corner.y + r.getHeight());
}

// The frame point in the coordinates of the container's children.
VSTGUI::CPoint inContainer(const VSTGUI::CPoint& point, const VSTGUI::CView* container)
{
    VSTGUI::CPoint local(point);
    container->frameToLocal(local);
    return local;
}

bool hasText(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

}  // namespace

VSTGUI::CView* CVkriVSTEditor::findViewAtPoint(const VSTGUI::CPoint& point, const VSTGUI::CButtonState& buttons, const VSTGUI::CView* reference,
                                       bool keepPoint, bool topLevelOnly) const
{
    if (m_bClosing)
        return nullptr;
    for (ViewListKind kind : kHitTestOrder) {
        for (VSTGUI::CView* view : m_Lists[kind].views()) {
            VSTGUI::CView* parent = view->getParentView();
            if (topLevelOnly && (!parent || parent != frame))
                continue;
            VSTGUI::CPoint q(point);
            // The hit test takes the point in the view's own rectangle's
            // coordinates, those of its parent.
            if (parent && parent != reference && !keepPoint)
                parent->frameToLocal(q);
            if (view->hitTest(q, buttons))
                return view;
        }
    }
    return nullptr;
}

bool CVkriVSTEditor::moveViewToContainer(VSTGUI::CView* view, VSTGUI::CView* container, VSTGUI::CPoint point)
{
    auto* target = dynamic_cast<VSTGUI::CViewContainer*>(container);
    if (!view || !target || !frame)
        return false;
    const VSTGUI::CRect viewRect = frameRectOf(view);
    const VSTGUI::CRect containerRect = frameRectOf(target);
    // A view dropped wholly outside the frame is refused.
    if (!(overlapArea(viewRect, frame->getViewSize()) > 0.f))
        return false;
    auto* oldParent = dynamic_cast<VSTGUI::CViewContainer*>(view->getParentView());
    if (!oldParent || oldParent == target)
        return true;
    const float area = overlapArea(viewRect, containerRect);
    const double own = view->getWidth() * view->getHeight();
    if (area > 0.f && own > 0 && area / own < 0.99)
        return true;

    // The element changes parent with the view: a container made from a
    // template instance keeps its children in that template, any other
    // container (the frame: the shown template) as its own children.
    const pugi::xml_node element = getViewNode(view);
    const pugi::xml_node containerElement = getViewNode(target);
    if (element && containerElement) {
        pugi::xml_node newParent = containerElement;
        if (*CUidescDocument::getAttribute(containerElement, "template"))
            newParent = templateNamedBy(containerElement);
        if (newParent) {
            const pugi::xml_node copy = appendNodeCopy(newParent, element);
            if (const pugi::xml_node oldParentElement = getViewNode(oldParent)) {
                pugi::xml_node from = oldParentElement;
                if (*CUidescDocument::getAttribute(oldParentElement, "template"))
                    from = templateNamedBy(oldParentElement);
                removeChildElement(from, element);
            }
            view->removeAttribute(descgui::kViewElementAttribute);
            descgui::tieViewToElement(view, copy);
        }
    }

    oldParent->removeView(view, false);
    const VSTGUI::CRect moved(point.x, point.y, point.x + view->getWidth(), point.y + view->getHeight());
    view->setViewSize(moved, true);
    view->setMouseableArea(moved);
    setViewOrigin(view, makeOriginText(point.x, point.y).c_str());
    copyViewGeometryToTemplate(view);
    target->addView(view);
    return true;
}

VSTGUI::CView* CVkriVSTEditor::findGroupContainerAt(const VSTGUI::CPoint& point, const VSTGUI::CView* parent, const VSTGUI::CView* excluded) const
{
    if (m_bClosing)
        return nullptr;
    for (VSTGUI::CView* c : m_Lists[kContainers].views())
        if (c->getParentView() == parent && c != excluded && c->hitTest(point))
            return c;
    return nullptr;
}

VSTGUI::CView* CVkriVSTEditor::findChildContainerAt(const VSTGUI::CPoint& point, VSTGUI::CView* container) const
{
    if (m_bClosing)
        return nullptr;
    auto* c = dynamic_cast<VSTGUI::CViewContainer*>(container);
    if (!c)
        return nullptr;
    const VSTGUI::CPoint local = inContainer(point, c);
    for (int32_t i = 0; i < c->getNbViews(); ++i) {
        VSTGUI::CView* child = c->getView(i);
        if (hasText(getViewAttribute(child, "class"), "CViewContainer") && child->hitTest(local))
            return child;
    }
    return nullptr;
}

VSTGUI::CView* CVkriVSTEditor::findChildAt(const VSTGUI::CPoint& point, VSTGUI::CView* container, const VSTGUI::CButtonState& buttons) const
{
    if (m_bClosing)
        return nullptr;
    auto* c = dynamic_cast<VSTGUI::CViewContainer*>(container);
    if (!c)
        return nullptr;
    const VSTGUI::CPoint local = inContainer(point, c);
    for (int32_t i = 0; i < c->getNbViews(); ++i) {
        VSTGUI::CView* child = c->getView(i);
        if (child->hitTest(local, buttons))
            return child;
    }
    return nullptr;
}

const char* CVkriVSTEditor::getViewAttribute(const VSTGUI::CView* view, const char* name) const
{
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return nullptr;
    return CUidescDocument::getAttribute(element, name);
}

bool CVkriVSTEditor::isGroupTemplateContainer(const VSTGUI::CView* view) const
{
    if (!view || view == frame)
        return false;
    static const char* const kGroupTypes[] = {
        "knobgroup",         "slidergroup",     "imagecontrol",        "joystickcontrol",  "lcdcontrol",
        "assignbuttongroup", "metergroup",      "twostateswitchgroup", "radiobuttongroup",
    };
    const char* type = getViewAttribute(view, "vkritemplate-type");
    for (const char* t : kGroupTypes)
        if (hasText(type, t))
            return true;
    return false;
}

bool CVkriVSTEditor::isAlphaWheelView(const VSTGUI::CView* view) const
{
    return hasText(getViewAttribute(view, "control-tag"), "ALPHA_WHEEL");
}

bool CVkriVSTEditor::isLcdKnobView(const VSTGUI::CView* view) const
{
    return hasText(getViewAttribute(view, "control-tag"), "LCD_KNOB");
}

bool CVkriVSTEditor::isTextEdit(const VSTGUI::CView* view) { return dynamic_cast<const VSTGUI::CTextEdit*>(view) != nullptr; }

std::string CVkriVSTEditor::makeMovedGeometryText(double first, double second)
{
    return std::string(formatFixed(static_cast<float>(first), 0).GetString()) + " ," +
           formatFixed(static_cast<float>(second), 0).GetString();
}

void CVkriVSTEditor::writeMovedViewGeometry(VSTGUI::CView* view)
{
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return;
    const VSTGUI::CRect r = view->getViewSize();
    const std::string origin = makeMovedGeometryText(r.left, r.top);
    const std::string size = makeMovedGeometryText(r.getWidth(), r.getHeight());
    // Only the texts the element has are rewritten; none is added.
    auto rewrite = [](pugi::xml_node e, const char* name, const std::string& text) {
        if (pugi::xml_attribute a = e.attribute(name))
            a.set_value(text.c_str());
    };
    rewrite(element, "origin", origin);
    rewrite(element, "size", size);
    if (const pugi::xml_node t = templateNamedBy(element)) {
        rewrite(t, "origin", "0, 0");
        rewrite(t, "size", size);
    }
    // Read back, so that the view lands on whole pixels.
    const VSTGUI::CRect back = getNodeRect(element);
    view->setViewSize(back, true);
    view->setMouseableArea(back);
}
