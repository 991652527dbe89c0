// Property records filled from elements and from placed views.
#include "descgui/runtime/vkri_editor.h"

#include <cstring>
#include <string>

using namespace descgui;
using VSTGUI::CView;

namespace {

// A text field: the attribute's text, empty when missing.
void copyText(pugi::xml_node element, const char* name, std::string& field)
{
    CVkriVSTEditor::copyAttribute(element, name, field);
}

// The texts both button records carry, in their reading order.
template <class Record>
void copyButtonTexts(pugi::xml_node element, Record& r)
{
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void CVkriVSTEditor::readKnobRecord(pugi::xml_node element, KnobRecord& r) const
{
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "height-of-one-image", r.heightOfOneImage);
    copyText(element, "sub-pixmaps", r.subPixmaps);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::readSliderRecord(pugi::xml_node element, SliderRecord& r) const
{
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "handle-bitmap", r.handleBitmap);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "handle-offset", r.handleOffset);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::readTextRecord(pugi::xml_node element, TextRecord& r) const
{
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "title", r.title);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "font-color", r.fontColor);
    copyText(element, "font", r.fontName);
    copyText(element, "text-inset", r.textInset);
    copyText(element, "frame-color", r.frameColor);
    copyText(element, "back-color", r.backColor);
    readIntAttribute(element, "frame-width", r.frameWidth);
    readIntAttribute(element, "round-rect-radius", r.roundRectRadius);
    readBoolAttribute(element, "style-no-frame", r.hasFrame, true);
    readBoolAttribute(element, "transparent", r.transparent, false);
    readBoolAttribute(element, "style-round-rect", r.roundRect, false);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
    copyText(element, "text-alignment", r.textAlignment);
    // An option menu's highest entry index travels in the record too.
    copyText(element, "max-value", r.maxValue);
}

void CVkriVSTEditor::readLabelRecord(pugi::xml_node element, LabelRecord& r) const
{
    copyText(element, "title", r.title);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "font-color", r.fontColor);
    copyText(element, "font", r.fontName);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
    copyText(element, "text-alignment", r.textAlignment);
}

void CVkriVSTEditor::readButtonRecord(pugi::xml_node element, ButtonRecord& r) const
{
    copyButtonTexts(element, r);
    r.notifyMode = r.customViewName == "VkriKickButtonDU" ? 0 : r.customViewName == "VkriKickButtonD" ? 2 : 1;
}

void CVkriVSTEditor::readGroupButtonRecord(pugi::xml_node element, GroupButtonRecord& r) const
{
    copyButtonTexts(element, r);
}

void CVkriVSTEditor::readRadioSwitchRecord(pugi::xml_node element, RadioSwitchRecord& r) const
{
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "height-of-one-image", r.heightOfOneImage);
    copyText(element, "sub-pixmaps", r.subPixmaps);
    copyText(element, "control-tag", r.controlTag);
}

// The analog numbers of "...AnalogMeterView_H<h>_Z<z>": h runs from "_H" to
// "_Z" (to the end when there is no "_Z"), z from "_Z" to the end; a number
// whose marker is missing reads as the empty text.
void CVkriVSTEditor::readMeterRecord(pugi::xml_node element, MeterRecord& r) const
{
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "num-led", r.ledCount);
    r.analogLedCount = r.ledCount;
    r.horizontal = std::strcmp(CUidescDocument::getAttribute(element, "orientation"), "horizontal") == 0;
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);

    const std::string& name = r.customViewName;
    r.inverted = 0;
    r.analog = 0;
    if (contains(name, "InvertedMeterView")) {
        r.inverted = 1;
    } else if (contains(name, "InvertedAnalogMeterView")) {
        r.inverted = 1;
        r.analog = 1;
    } else if (contains(name, "AnalogMeterView")) {
        r.analog = 1;
    }
    if (r.analog) {
        const size_t h = name.find("_H");
        const size_t z = name.find("_Z", h == std::string::npos ? 0 : h);
        r.analogFrameHeight = h == std::string::npos ? std::string()
                                                     : name.substr(h + 2, z == std::string::npos ? std::string::npos
                                                                                                 : z - h - 2);
        r.analogZeroFrame = z == std::string::npos ? std::string() : name.substr(z + 2);
    }
    if (r.inverted && !r.analog) {
        copyText(element, "bitmap", r.invertedOnBitmap);
        copyText(element, "off-bitmap", r.invertedOffBitmap);
    } else {
        copyText(element, "bitmap", r.onBitmap);
        copyText(element, "off-bitmap", r.offBitmap);
    }
}

void CVkriVSTEditor::readXYPadRecord(pugi::xml_node element, XYPadRecord& r) const
{
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "control-tagX", r.controlTagX);
    copyText(element, "control-tagY", r.controlTagY);
    copyText(element, "back-color", r.backColor);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "font-color", r.fontColor);
    copyText(element, "frame-color", r.frameColor);
    readIntAttribute(element, "frame-width", r.frameWidth);
    readIntAttribute(element, "round-rect-radius", r.roundRectRadius);
    readBoolAttribute(element, "style-no-frame", r.hasFrame, true);
    readBoolAttribute(element, "style-round-rect", r.roundRect, false);
    copyText(element, "sub-controller", r.subController);
}

// ---------------------------------------------------------------------------
// Placed views: the view must be in the list of its class.

namespace {

// The record's element is set in every case (none for a view without
// element), its fields only from an element.
template <class Record>
bool readListedView(const CVkriVSTEditor& editor, CVkriVSTEditor::ViewListKind kind, CView* view, Record& r,
                    void (CVkriVSTEditor::*reader)(pugi::xml_node, Record&) const)
{
    if (!editor.listHolds(kind, view))
        return false;
    r.element = editor.getViewNode(view);
    if (r.element)
        (editor.*reader)(r.element, r);
    return true;
}

}  // namespace

bool CVkriVSTEditor::getKnobProperties(CView* view, KnobRecord& r) const
{
    return readListedView(*this, kKnobs, view, r, &CVkriVSTEditor::readKnobRecord);
}

bool CVkriVSTEditor::getSliderProperties(CView* view, SliderRecord& r) const
{
    return readListedView(*this, kSliders, view, r, &CVkriVSTEditor::readSliderRecord);
}

bool CVkriVSTEditor::getTextEditProperties(CView* view, TextRecord& r) const
{
    return readListedView(*this, kTextEdits, view, r, &CVkriVSTEditor::readTextRecord);
}

bool CVkriVSTEditor::getOptionMenuProperties(CView* view, TextRecord& r) const
{
    return readListedView(*this, kOptionMenus, view, r, &CVkriVSTEditor::readTextRecord);
}

bool CVkriVSTEditor::getKickButtonProperties(CView* view, ButtonRecord& r) const
{
    return readListedView(*this, kKickButtons, view, r, &CVkriVSTEditor::readButtonRecord);
}

bool CVkriVSTEditor::getOnOffButtonProperties(CView* view, ButtonRecord& r) const
{
    return readListedView(*this, kOnOffButtons, view, r, &CVkriVSTEditor::readButtonRecord);
}

bool CVkriVSTEditor::getMeterProperties(CView* view, MeterRecord& r) const
{
    return readListedView(*this, kMeters, view, r, &CVkriVSTEditor::readMeterRecord);
}

bool CVkriVSTEditor::getXYPadProperties(CView* view, XYPadRecord& r) const
{
    return readListedView(*this, kXYPads, view, r, &CVkriVSTEditor::readXYPadRecord);
}

bool CVkriVSTEditor::readSwitchProperties(ViewListKind kind, CView* view, SwitchRecord& r) const
{
    if (!listHolds(kind, view))
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return true;
    r.element = element;
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "control-tag", r.controlTag);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
    copyText(element, "height-of-one-image", r.heightOfOneImage);
    copyText(element, "sub-pixmaps", r.subPixmaps);
    return true;
}

bool CVkriVSTEditor::getVerticalSwitchProperties(CView* view, SwitchRecord& r) const
{
    return readSwitchProperties(kVerticalSwitches, view, r);
}

bool CVkriVSTEditor::getHorizontalSwitchProperties(CView* view, SwitchRecord& r) const
{
    return readSwitchProperties(kHorizontalSwitches, view, r);
}

bool CVkriVSTEditor::getSwitchViewProperties(CView* view, ContainerRecord& r) const
{
    if (!listHolds(kContainers, view))
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return true;
    r.element = element;
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "name", r.name);
    copyText(element, "transparent", r.transparent);
    copyText(element, "background-color", r.backgroundColor);
    copyText(element, "template-names", r.templateNames);
    copyText(element, "template-switch-control", r.templateSwitchControl);
    readIntAttribute(element, "animation-time", r.animationTime);
    copyText(element, "template", r.templateName);
    return true;
}

bool CVkriVSTEditor::getViewContainerProperties(CView* view, ContainerRecord& r) const
{
    if (!listHolds(kContainers, view))
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return true;
    r.element = element;
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "name", r.name);
    copyText(element, "template", r.templateName);
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "transparent", r.transparent);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
    copyText(element, "background-color", r.backgroundColor);
    r.transparent = (!r.bitmap.empty() || !r.backgroundColor.empty()) ? "false" : "true";
    return true;
}

bool CVkriVSTEditor::getUserViewProperties(CView* view, ContainerRecord& r) const
{
    if (!listHolds(kUserViews, view))
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return true;
    r.element = element;
    copyText(element, "origin", r.origin);
    copyText(element, "size", r.size);
    copyText(element, "bitmap", r.bitmap);
    copyText(element, "transparent", r.transparent);
    copyText(element, "custom-view-name", r.customViewName);
    copyText(element, "sub-controller", r.subController);
    copyText(element, "control-tag", r.controlTag);
    r.transparent = r.bitmap.empty() ? "true" : "false";
    return true;
}
