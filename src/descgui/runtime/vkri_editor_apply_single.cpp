// The property dialog's edits applied to one placed object: UI switch views,
// view containers, user views and switches. The live view changes at once;
// its element is written when it has one.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <string>

using namespace VSTGUI;
using namespace descgui;

namespace {

bool isTrueText(const std::string& text) { return text == "true"; }

// The template name an apply writes: the typed new name, else the old one;
// empty when both are.
const std::string& templateNameToWrite(const ContainerRecord& r)
{
    return r.newTemplateName.empty() ? r.templateName : r.newTemplateName;
}

}  // namespace

bool CVkriVSTEditor::applyBackgroundBitmap(CViewContainer* container, ContainerRecord& r, bool withBitmap)
{
    if (!container)
        return false;
    double width = -1, height = -1;
    container->forEachChild([&](CView* child) { extendContentBounds(child, width, height); });
    if (withBitmap && getViewNode(container) && m_Document.hasBitmap(r.bitmap.c_str())) {
        if (CBitmap* bitmap = loadNamedBitmap(r.bitmap.c_str())) {
            width = std::max(width, static_cast<double>(bitmap->getWidth()));
            height = std::max(height, static_cast<double>(bitmap->getHeight()));
            bitmap->forget();
        }
    }
    if (width < 0 || height < 0)
        return false;
    r.size = pairText(width, height);
    return true;
}

pugi::xml_node CVkriVSTEditor::placeContainer(CView* view, ContainerRecord& r, bool fit)
{
    auto* container = dynamic_cast<CViewContainer*>(view);
    if (fit)
        applyBackgroundBitmap(container, r, true);
    setViewOrigin(view, r.origin.c_str());
    setViewSize(view, r.size.c_str());
    // A colour neither built in nor known is added to the document first.
    if (container && ensureColor(r.backgroundColor.c_str(), colorRefOf(r.backgroundColorValue)))
        container->setBackgroundColor(resolveColor(r.backgroundColor.c_str()));
    const pugi::xml_node element = getViewNode(view);
    if (element) {
        if (!r.name.empty())
            setNodeAttributeString(element, "name", r.name);
        if (!templateNameToWrite(r).empty())
            setNodeAttributeString(element, "template", templateNameToWrite(r));
        setNodeAttributeString(element, "transparent", r.transparent);
    }
    return element;
}

bool CVkriVSTEditor::applySwitchViewProperties(CView* view, ContainerRecord& r, bool fit)
{
    if (!view || !listHolds(kContainers, view))
        return false;
    if (const pugi::xml_node element = placeContainer(view, r, fit)) {
        setNodeAttributeString(element, "background-color", r.backgroundColor);
        setNodeAttributeString(element, "template-names", r.templateNames);
        setNodeAttributeString(element, "template-switch-control", r.templateSwitchControl);
        setNodeAttributeInt(element, "animation-time", r.animationTime);
        view->setTransparency(isTrueText(r.transparent));
        if (frame)
            frame->invalid();
    }
    updateSwitchViewTemplate(r);
    return true;
}

namespace {

// The record's bitmap as the view's background: none for an empty name, the
// loaded bitmap (none when it does not load) for a name the document has;
// a name the document lacks leaves the background alone. The element keeps
// the name in every case.
void applyBackgroundOf(CVkriVSTEditor& editor, CView* view, const ContainerRecord& r)
{
    if (r.bitmap.empty()) {
        view->setBackground(nullptr);
    } else if (editor.hasBitmap(r.bitmap.c_str())) {
        CBitmap* bitmap = editor.loadNamedBitmap(r.bitmap.c_str());
        view->setBackground(bitmap);
        if (bitmap)
            bitmap->forget();
    }
    CVkriVSTEditor::setNodeAttributeString(editor.getViewNode(view), "bitmap", r.bitmap);
}

}  // namespace

bool CVkriVSTEditor::applyViewContainerProperties(CView* view, ContainerRecord& r, bool fit)
{
    if (!view || !listHolds(kContainers, view))
        return false;
    if (isTrueText(r.transparent))
        r.bitmap.clear();
    applyBackgroundOf(*this, view, r);
    if (const pugi::xml_node element = placeContainer(view, r, fit)) {
        setNodeAttributeString(element, "custom-view-name", r.customViewName);
        setNodeAttributeString(element, "sub-controller", r.subController);
        setNodeAttributeString(element, "background-color", r.backgroundColor);
        view->setTransparency(isTrueText(r.transparent));
        if (frame)
            frame->invalid();
    }
    applyGroupFrameRecord(r);
    return true;
}

bool CVkriVSTEditor::applyUserViewProperties(CView* view, ContainerRecord& r)
{
    if (!view || !listHolds(kUserViews, view))
        return false;
    r.transparent = "false";
    applyBackgroundOf(*this, view, r);
    setViewOrigin(view, r.origin.c_str());
    setViewSize(view, r.size.c_str());
    if (const pugi::xml_node element = getViewNode(view)) {
        setNodeAttributeString(element, "transparent", r.transparent);
        setNodeAttributeString(element, "custom-view-name", r.customViewName);
        setNodeAttributeString(element, "sub-controller", r.subController);
        setNodeAttributeString(element, "control-tag", r.controlTag);
        view->setTransparency(false);
        if (frame)
            frame->invalid();
    }
    return true;
}

bool CVkriVSTEditor::setSwitchBitmap(CView* view, SwitchRecord& r)
{
    if (!view || (!listHolds(kVerticalSwitches, view) && !listHolds(kHorizontalSwitches, view)))
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (m_Document.hasBitmap(r.bitmap.c_str())) {
        // A switch is a plain strip: no nine-part tiling.
        if (CBitmap* bitmap = loadBitmap(m_Document.getBitmapAttribute(r.bitmap.c_str(), "path"))) {
            view->setBackground(bitmap);
            bitmap->forget();
        }
        setNodeAttributeString(element, "bitmap", r.bitmap);
    }
    placeControl(view, r.origin, r.size, r.controlTag);
    auto* strip = dynamic_cast<IMultiBitmapControl*>(view);
    if (strip)
        strip->setHeightOfOneImage(floatNumber(r.heightOfOneImage.c_str()));
    setNodeAttributeString(element, "height-of-one-image", r.heightOfOneImage);
    const int frames = wholeNumber(r.subPixmaps.c_str());
    if (strip)
        strip->setNumSubPixmaps(frames);
    view->setDirty(true);
    if (!element)
        return true;
    setNodeAttributeString(element, "sub-pixmaps", r.subPixmaps);
    // Only the element's range follows; the live switch keeps its own.
    setNodeAttributeInt(element, "max-value", frames - 1);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
    return true;
}
