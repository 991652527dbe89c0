// The element builders: the description element of every object the
// designer places, written from its property record.
//
// Each builder appends one element as the last child of the parent and
// writes the object's whole attribute set, in a fixed order, through the
// document's setAttribute. The order is part of the written format: the
// runtime reads the attributes by name, but the designer's files are
// compared and merged as text, so a builder never reorders them.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include <string>
#include <utility>
#include <vector>

using namespace descgui;

namespace {

// One attribute to write; a null name is skipped (an attribute that the
// object has only in some forms).
struct Attribute {
    const char* name;
    std::string value;
};

pugi::xml_node buildElement(pugi::xml_node parent, const char* elementName, const std::vector<Attribute>& attributes)
{
    pugi::xml_node element = CVkriVSTEditor::appendChildElement(parent, elementName);
    if (!element)
        return {};
    for (const Attribute& a : attributes)
        if (a.name)
            CUidescDocument::setAttribute(element, a.name, a.value.c_str());
    return element;
}

using Attributes = std::vector<Attribute>;

Attributes operator+(Attributes head, const Attributes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The seven style flags of the text views, in their order.
Attributes styleFlags(const char* noFrame, const char* roundRect)
{
    return {{"style-3D-in", "false"},   {"style-3D-out", "false"},         {"style-no-draw", "false"},
            {"style-no-frame", noFrame}, {"style-no-text", "false"},        {"style-round-rect", roundRect},
            {"style-shadow-text", "false"}};
}

// The attribute when the condition holds, else nothing.
Attribute onlyIf(bool condition, const char* name, std::string value)
{
    return {condition ? name : nullptr, std::move(value)};
}

std::string number(int value) { return std::to_string(value); }

// "false" when the object has a frame (the attribute says "no frame").
const char* noFrameText(Flag hasFrame) { return hasFrame ? "false" : "true"; }

// A switch's highest value: its image count less one (an empty count is 0).
std::string switchMaxValue(const std::string& subPixmaps) { return number(wholeNumber(subPixmaps.c_str()) - 1); }

const char* kickButtonViewName(int notifyMode)
{
    switch (notifyMode) {
    case 0:
        return "VkriKickButtonDU";
    case 1:
        return "VkriKickButtonU";
    case 2:
        return "VkriKickButtonD";
    default:
        return "VkriKickButton";
    }
}

// The custom view name and LED count that tell the meter's kind.
std::pair<std::string, std::string> meterKind(const MeterRecord& r)
{
    const std::string analogSuffix = "_H" + r.analogFrameHeight + "_Z" + r.analogZeroFrame;
    if (r.inverted)
        return r.analog ? std::pair{"InvertedAnalogMeterView" + analogSuffix, r.analogLedCount}
                        : std::pair{std::string("InvertedMeterView"), r.ledCount};
    return r.analog ? std::pair{"AnalogMeterView" + analogSuffix, r.analogLedCount}
                    : std::pair{std::string("MeterView"), r.ledCount};
}

// The two switch classes share one attribute set.
pugi::xml_node buildSwitch(pugi::xml_node parent, const SwitchRecord& r, const char* cls)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"class", cls},
                         {"control-tag", ""},
                         {"custom-view-name", r.customViewName},
                         {"default-value", "0"},
                         {"height-of-one-image", r.heightOfOneImage},
                         {"max-value", switchMaxValue(r.subPixmaps)},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"sub-controller", r.subController},
                         {"sub-pixmaps", r.subPixmaps},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

// The on/off buttons: a group's button writes no tag, a single one its own.
pugi::xml_node buildOnOff(pugi::xml_node parent, const std::string& bitmap, const std::string& controlTag,
                          const std::string& origin, const std::string& size)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", bitmap},
                         {"class", "COnOffButton"},
                         {"control-tag", controlTag},
                         {"default-value", "0"},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", origin},
                         {"size", size},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

}  // namespace

pugi::xml_node CVkriVSTEditor::buildUserViewElement(pugi::xml_node parent, const ContainerRecord& r)
{
    return buildElement(parent, "view",
                        {{"bitmap", r.bitmap},
                         {"class", "CView"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"transparent", r.transparent}});
}

pugi::xml_node CVkriVSTEditor::buildSwitchViewElement(pugi::xml_node parent, const ContainerRecord& r,
                                                      bool asTemplate)
{
    const bool named = !r.templateName.empty();
    return buildElement(parent, asTemplate ? "template" : "view",
                        {{"animation-time", number(r.animationTime)},
                         {"background-color", r.backgroundColor},
                         {"background-color-draw-style", "filled and stroked"},
                         {"bitmap", r.bitmap},
                         {"class", "UIViewSwitchContainer"},
                         {"mouse-enabled", "true"},
                         onlyIf(asTemplate && named, "name", r.templateName),
                         {"origin", r.origin},
                         {"size", r.size},
                         {"template-names", r.templateNames},
                         {"template-switch-control", r.templateSwitchControl},
                         onlyIf(!asTemplate && named, "template", r.templateName),
                         {"transparent", r.transparent}});
}

pugi::xml_node CVkriVSTEditor::buildContainerElement(pugi::xml_node parent, const ContainerRecord& r,
                                                     std::string templateType, bool asTemplate)
{
    const bool named = !r.templateName.empty();
    return buildElement(parent, asTemplate ? "template" : "view",
                        {{"background-color", r.backgroundColor},
                         {"background-color-draw-style", "filled and stroked"},
                         {"bitmap", r.bitmap},
                         {"class", "CViewContainer"},
                         {"custom-view-name", r.customViewName},
                         {"mouse-enabled", "true"},
                         onlyIf(asTemplate && named, "name", r.templateName),
                         {"origin", r.origin},
                         onlyIf(!asTemplate, "vkritemplate-type", std::move(templateType)),
                         {"size", r.size},
                         onlyIf(!asTemplate && named, "template", r.templateName),
                         {"transparent", r.transparent}});
}

pugi::xml_node CVkriVSTEditor::buildKnobElement(pugi::xml_node parent, const KnobRecord& r)
{
    return buildElement(parent, "view",
                        {{"angle-range", "270"},
                         {"angle-start", "135"},
                         {"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"circle-drawing", "false"},
                         {"class", "CAnimKnob"},
                         {"control-tag", r.controlTag},
                         {"corona-color", "~ WhiteCColor"},
                         {"corona-dash-dot", "false"},
                         {"corona-drawing", "false"},
                         {"corona-from-center", "false"},
                         {"corona-inset", "0"},
                         {"corona-inverted", "false"},
                         {"corona-outline", "false"},
                         {"custom-view-name", r.customViewName},
                         {"default-value", "0.5"},
                         {"handle-color", "~ WhiteCColor"},
                         {"handle-line-width", "1"},
                         {"handle-shadow-color", "~ GreyCColor"},
                         {"height-of-one-image", r.heightOfOneImage},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"sub-controller", r.subController},
                         {"sub-pixmaps", r.subPixmaps},
                         {"tooltip", ""},
                         {"transparent", "false"},
                         {"value-inset", "0"},
                         {"wheel-inc-value", "0.1"},
                         {"zoom-factor", "1.5"}});
}

pugi::xml_node CVkriVSTEditor::buildControlElement(pugi::xml_node parent, const KnobRecord& r)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"bitmap-offset", "0, 0"},
                         {"class", "CControl"},
                         {"control-tag", ""},
                         {"custom-view-name", r.customViewName},
                         {"default-value", "0"},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"sub-controller", r.subController},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

pugi::xml_node CVkriVSTEditor::buildSliderElement(pugi::xml_node parent, const SliderRecord& r)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"bitmap-offset", "0, 0"},
                         {"class", "CSlider"},
                         {"control-tag", ""},
                         {"custom-view-name", r.customViewName},
                         {"default-value", "0"},
                         {"draw-back", "false"},
                         {"draw-back-color", "~ WhiteCColor"},
                         {"draw-frame", "false"},
                         {"draw-frame-color", "~ WhiteCColor"},
                         {"draw-value", "false"},
                         {"draw-value-color", "~ WhiteCColor"},
                         {"draw-value-from-center", "false"},
                         {"draw-value-inverted", "false"},
                         {"handle-bitmap", r.handleBitmap},
                         {"handle-offset", r.handleOffset},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mode", "free click"},
                         {"mouse-enabled", "true"},
                         {"orientation", r.orientation == 5 ? "vertical" : "horizontal"},
                         {"origin", r.origin},
                         {"reverse-orientation", "false"},
                         {"size", r.size},
                         {"sub-controller", r.subController},
                         {"transparent", "false"},
                         {"transparent-handle", "true"},
                         {"wheel-inc-value", "0.1"},
                         {"zoom-factor", "10"}});
}

pugi::xml_node CVkriVSTEditor::buildTextEditElement(pugi::xml_node parent, const TextRecord& r)
{
    return buildElement(parent, "view",
                        Attributes{{"back-color", r.backColor},
                                   {"background-offset", "0, 0"},
                                   {"class", "CTextEdit"},
                                   {"control-tag", r.controlTag},
                                   {"custom-view-name", r.customViewName},
                                   {"default-value", "0"},
                                   {"font", r.fontName},
                                   {"font-antialias", "true"},
                                   {"font-color", r.fontColor},
                                   {"frame-color", r.frameColor},
                                   {"frame-width", number(r.frameWidth)},
                                   {"immediate-text-change", "false"},
                                   {"max-value", "1"},
                                   {"min-value", "0"},
                                   {"mouse-enabled", "true"},
                                   {"origin", r.origin},
                                   {"round-rect-radius", number(r.roundRectRadius)},
                                   {"shadow-color", "~ RedCColor"},
                                   {"size", r.size}} +
                            styleFlags(noFrameText(r.hasFrame), boolText(r.roundRect)) +
                            Attributes{{"sub-controller", r.subController},
                                       {"text-alignment", r.textAlignment},
                                       {"text-inset", r.textInset},
                                       {"title", r.title},
                                       {"tooltip", "Hz"},
                                       {"transparent", boolText(r.transparent)},
                                       {"value-precision", "2"},
                                       {"wheel-inc-value", "0.1"}});
}

pugi::xml_node CVkriVSTEditor::buildHorizontalSwitchElement(pugi::xml_node parent, const SwitchRecord& r)
{
    return buildSwitch(parent, r, "CHorizontalSwitch");
}

pugi::xml_node CVkriVSTEditor::buildVerticalSwitchElement(pugi::xml_node parent, const SwitchRecord& r)
{
    return buildSwitch(parent, r, "CVerticalSwitch");
}

// A radio group's strip is always a two-position switch; it carries no
// custom view name and no sub-controller.
pugi::xml_node CVkriVSTEditor::buildRadioSwitchElement(pugi::xml_node parent, const RadioSwitchRecord& r)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"class", "CVerticalSwitch"},
                         {"control-tag", ""},
                         {"default-value", "0"},
                         {"height-of-one-image", r.heightOfOneImage},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"sub-pixmaps", r.subPixmaps},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

pugi::xml_node CVkriVSTEditor::buildGroupButtonElement(pugi::xml_node parent, const GroupButtonRecord& r)
{
    return buildOnOff(parent, r.bitmap, "", r.origin, r.size);
}

pugi::xml_node CVkriVSTEditor::buildOnOffButtonElement(pugi::xml_node parent, const ButtonRecord& r)
{
    return buildOnOff(parent, r.bitmap, r.controlTag, r.origin, r.size);
}

pugi::xml_node CVkriVSTEditor::buildKickButtonElement(pugi::xml_node parent, const ButtonRecord& r)
{
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.bitmap},
                         {"class", "CKickButton"},
                         {"control-tag", r.controlTag},
                         {"custom-view-name", kickButtonViewName(r.notifyMode)},
                         {"default-value", "0"},
                         {"height-of-one-image", "23"},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "true"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"sub-controller", r.subController},
                         {"sub-pixmaps", "2"},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

pugi::xml_node CVkriVSTEditor::buildMeterElement(pugi::xml_node parent, const MeterRecord& r)
{
    auto [viewName, ledCount] = meterKind(r);
    return buildElement(parent, "view",
                        {{"background-offset", "0, 0"},
                         {"bitmap", r.inverted ? r.invertedOnBitmap : r.onBitmap},
                         {"class", "CVuMeter"},
                         {"control-tag", ""},
                         {"custom-view-name", std::move(viewName)},
                         {"num-led", std::move(ledCount)},
                         {"decrease-step-value", "0.1"},
                         {"default-value", "0.5"},
                         {"max-value", "1"},
                         {"min-value", "0"},
                         {"mouse-enabled", "false"},
                         {"off-bitmap", r.inverted ? r.invertedOffBitmap : r.offBitmap},
                         {"orientation", r.horizontal ? "horizontal" : "vertical"},
                         {"origin", r.origin},
                         {"size", r.size},
                         {"transparent", "false"},
                         {"wheel-inc-value", "0.1"}});
}

// An option menu is always 40 by 20 when placed; the record keeps that size.
// Its style flags are fixed, whatever the record says.
pugi::xml_node CVkriVSTEditor::buildOptionMenuElement(pugi::xml_node parent, TextRecord& r)
{
    r.size = "40, 20";
    return buildElement(parent, "view",
                        Attributes{{"back-color", r.backColor},
                                   {"background-offset", "0, 0"},
                                   {"class", "COptionMenu"},
                                   {"control-tag", r.controlTag},
                                   {"custom-view-name", r.customViewName},
                                   {"default-value", "0.5"},
                                   {"font", r.fontName},
                                   {"font-antialias", "true"},
                                   {"font-color", r.fontColor},
                                   {"frame-color", r.frameColor},
                                   {"frame-width", number(r.frameWidth)},
                                   {"max-value", r.maxValue},
                                   {"menu-check-style", "false"},
                                   {"menu-popup-style", "false"},
                                   {"min-value", "0"},
                                   {"mouse-enabled", "true"},
                                   {"origin", r.origin},
                                   {"round-rect-radius", number(r.roundRectRadius)},
                                   {"shadow-color", "~ RedCColor"},
                                   {"size", r.size}} +
                            styleFlags("false", "false") +
                            Attributes{{"sub-controller", r.subController},
                                       {"text-alignment", r.textAlignment},
                                       {"text-inset", "0, 0"},
                                       {"title", r.title},
                                       {"transparent", "false"},
                                       {"value-precision", "2"},
                                       {"wheel-inc-value", "0.1"}});
}

pugi::xml_node CVkriVSTEditor::buildXYPadElement(pugi::xml_node parent, const XYPadRecord& r)
{
    return buildElement(parent, "view",
                        Attributes{{"back-color", r.backColor},
                                   {"background-offset", "0, 0"},
                                   {"class", "CXYPad"},
                                   {"control-tag", r.controlTag},
                                   {"control-tagX", r.controlTagX},
                                   {"control-tagY", r.controlTagY},
                                   {"custom-view-name", r.customViewName},
                                   {"default-value", "0.5"},
                                   {"font", "~ SystemFont"},
                                   {"font-antialias", "true"},
                                   {"font-color", r.fontColor},
                                   {"frame-color", r.frameColor},
                                   {"frame-width", number(r.frameWidth)},
                                   {"max-value", "2"},
                                   {"min-value", "0"},
                                   {"mouse-enabled", "true"},
                                   {"origin", r.origin},
                                   {"round-rect-radius", number(r.roundRectRadius)},
                                   {"shadow-color", "~ RedCColor"},
                                   {"size", r.size}} +
                            styleFlags(noFrameText(r.hasFrame), boolText(r.roundRect)) +
                            Attributes{{"sub-controller", r.subController},
                                       {"text-alignment", "center"},
                                       {"text-inset", "0, 0"},
                                       {"transparent", "false"},
                                       {"value-precision", "2"},
                                       {"wheel-inc-value", "0.1"}});
}

// Only the radio buttons' and the LCD's labels keep their own font colour;
// every other label takes the description's label colour of the moment.
pugi::xml_node CVkriVSTEditor::buildTextLabelElement(pugi::xml_node parent, const LabelRecord& r,
                                                     std::string labelType, std::string controlTag)
{
    if (!parent)
        return {};
    const bool ownColor = labelType == "radiobtnlabel" || labelType == "LCDLabel";
    std::string fontColor = ownColor ? r.fontColor : getDefaultLabelColor();
    const bool tagged = !controlTag.empty();
    return buildElement(parent, "view",
                        Attributes{{"back-color", "~ BlackCColor"},
                                   {"background-offset", "0, 0"},
                                   {"class", "CTextLabel"},
                         onlyIf(tagged, "control-tag", std::move(controlTag)),
                                   {"custom-view-name", r.customViewName},
                                   {"default-value", "0.5"},
                                   {"font", r.fontName},
                                   {"font-antialias", "true"},
                                   {"font-color", std::move(fontColor)},
                                   {"frame-color", "~ BlackCColor"},
                                   {"frame-width", "1"},
                                   {"max-value", "1"},
                                   {"min-value", "0"},
                                   {"mouse-enabled", "true"},
                                   {"origin", r.origin},
                                   {"vkrilabel-type", std::move(labelType)},
                                   {"round-rect-radius", "6"},
                                   {"shadow-color", "~ RedCColor"},
                                   {"size", r.size}} +
                            styleFlags("false", "false") +
                            Attributes{{"sub-controller", r.subController},
                                       {"text-alignment", r.textAlignment},
                                       {"text-inset", "0, 0"},
                                       {"title", r.title},
                                       {"transparent", boolText(r.transparent)},
                                       {"value-precision", "2"},
                                       {"wheel-inc-value", "0.1"}});
}
