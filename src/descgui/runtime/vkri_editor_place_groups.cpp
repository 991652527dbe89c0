// Placing the designer's groups and images on the frame, and removing them.
//
// A placed group is a template instance: a "view" element of the group's
// type in the shown template that names the instance, a "template" of that
// name under the root holding one element per member, and the live
// container with one view per member. The placement defaults give every
// part its look; a kind that changes them for one variant puts them back
// afterwards.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include "audio/plugin/plugin.h"
#include "vstgui/cbitmap.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cframe.h"
#include "vstgui/ctextlabel.h"
#include "vstgui/cviewcontainer.h"
#include "vstgui/cxypad.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace VSTGUI;

namespace {

// The plug-in's theme word that says its GUI shows an LCD.
constexpr int kLcdFlagEntry = 25;
constexpr const char* kLcdInnerName = "LCDInnerContainer";

// The elements of the radio labels that a radio group holds, from the first.
int radioLabelsToRemove(const descgui::RadioRecord& radio)
{
    return std::max(0, std::min(radio.labelCount, static_cast<int>(radio.labels.size())));
}

}  // namespace

// ---------------------------------------------------------------------------
// The machinery every group shares

void CVkriVSTEditor::refreshFrame()
{
    if (m_pFrame)
        m_pFrame->resetDropContainer();
}

CVkriVSTEditor::PlacedGroup CVkriVSTEditor::beginGroup(descgui::ContainerRecord& record, const std::string& name,
                                                       const char* typeText)
{
    PlacedGroup placed;
    const pugi::xml_node shown = m_Document.getTemplate(m_sTemplateName.c_str(), nullptr);
    if (!frame || !shown)
        return placed;
    refreshFrame();
    record.templateName = name;
    const pugi::xml_node element = buildContainerElement(shown, record, typeText, false);
    CBitmap* bitmap = loadBitmapForAttribute(element, "bitmap");
    placed.container = createContainerFromNode(element, bitmap, true, false, false, true);
    if (bitmap)
        bitmap->forget();
    // After the refresh the drop target is the frame itself (or none): a new
    // group always lands at the top level.
    auto* target = m_pFrame ? dynamic_cast<CViewContainer*>(m_pFrame->getDropContainer()) : nullptr;
    (target ? target : frame)->addView(placed.container);
    placed.templateElement = buildContainerElement(m_Document.getRoot(), record, typeText, true);
    return placed;
}

CView* CVkriVSTEditor::addMember(CViewContainer* container, pugi::xml_node element)
{
    CView* view = createControlOfClass(element, CUidescDocument::getAttribute(element, "class"), false);
    if (view)
        container->addView(view);
    return view;
}

CViewContainer* CVkriVSTEditor::finishGroup(CViewContainer* container, bool select, bool hideMembers)
{
    if (select && m_pFrame) {
        container->setVisible(false);
        if (hideMembers)
            container->forEachChild([](CView* child) { child->setVisible(false); });
        m_pFrame->setDragView(container);
        m_pFrame->setPlacingNewGroup(true);
    }
    invalidateFrame();
    return container;
}

void CVkriVSTEditor::setPlugInLcdFlag(unsigned value)
{
    if (m_pPlugIn)
        m_pPlugIn->m_uControlTheme[kLcdFlagEntry] = value;
}

// ---------------------------------------------------------------------------
// The group kinds

CViewContainer* CVkriVSTEditor::createKnobGroup(std::string name, std::int32_t variant, bool select)
{
    descgui::KnobGroupRecord& d = m_PlacementDefaults.knobGroup;
    const PlacedGroup g = beginGroup(d.container, name, "knobgroup");
    if (!g.container)
        return nullptr;
    addMember(g.container, buildTextLabelElement(g.templateElement, d.label, "", ""));
    addMember(g.container, buildKnobElement(g.templateElement, d.knob));
    if (variant == 0)
        addMember(g.container, buildTextEditElement(g.templateElement, d.valueEdit));
    return finishGroup(g.container, select, true);
}

CViewContainer* CVkriVSTEditor::createSliderGroup(std::string name, std::int32_t variant, bool select)
{
    descgui::SliderGroupRecord& d = m_PlacementDefaults.sliderGroup;
    const descgui::SliderGroupRecord kept = d;
    d.slider.orientation = 5;
    if (variant == 4) {
        d.container.size = "80 ,73";
        d.label.origin = "0, 53";
        d.label.size = "75, 15";
        d.slider.bitmap = "vsbackshort56";
        d.slider.handleBitmap = "vshandsmall56";
        d.slider.handleOffset = "-1, 0";
        d.slider.origin = "33, 4";
        d.slider.size = "12, 50";
    }
    const PlacedGroup g = beginGroup(d.container, name, "slidergroup");
    if (g.container) {
        addMember(g.container, buildTextLabelElement(g.templateElement, d.label, "", ""));
        addMember(g.container, buildSliderElement(g.templateElement, d.slider));
        if (variant == 0)
            addMember(g.container, buildTextEditElement(g.templateElement, d.valueEdit));
    }
    if (variant == 4) {
        d.container.origin = kept.container.origin;
        d.container.size = kept.container.size;
        d.label = kept.label;
        d.slider = kept.slider;
    }
    d.slider.orientation = 5;
    return g.container ? finishGroup(g.container, select, true) : nullptr;
}

CViewContainer* CVkriVSTEditor::createSwitchGroup(std::string name, std::int32_t variant, bool select)
{
    descgui::SwitchGroupRecord& d = m_PlacementDefaults.switchGroup;
    const descgui::SwitchGroupRecord kept = d;
    if (variant == 3) {
        d.container.size = "77 ,56";
        d.label.origin = "0, 40";
        d.label.size = "74, 15";
        d.label.title = "Control Name";
        d.button.bitmap = "medtoggleswitch";
        d.button.origin = "14, 3";
        d.button.size = "52, 36";
    }
    const PlacedGroup g = beginGroup(d.container, name, "twostateswitchgroup");
    if (g.container) {
        addMember(g.container, buildGroupButtonElement(g.templateElement, d.button));
        addMember(g.container, buildTextLabelElement(g.templateElement, d.label, "", ""));
    }
    if (variant == 3) {
        d.container.origin = kept.container.origin;
        d.container.size = kept.container.size;
        d.label = kept.label;
        d.button = kept.button;
    }
    return g.container ? finishGroup(g.container, select, true) : nullptr;
}

CViewContainer* CVkriVSTEditor::createMeterGroup(std::string name, descgui::Flag inverted, std::int32_t, bool select)
{
    descgui::MeterGroupRecord& d = m_PlacementDefaults.meterGroup;
    // An inverted meter is asked for this placement only: the next group
    // starts upright again.
    const descgui::MeterRecord kept = d.meter;
    if (inverted) {
        d.meter.onBitmap = d.meter.invertedOnBitmap;
        d.meter.offBitmap = d.meter.invertedOffBitmap;
        d.meter.inverted = 1;
    }
    const PlacedGroup g = beginGroup(d.container, name, "metergroup");
    if (g.container) {
        addMember(g.container, buildMeterElement(g.templateElement, d.meter));
        addMember(g.container, buildTextLabelElement(g.templateElement, d.label, "", ""));
    }
    d.meter = kept;
    return g.container ? finishGroup(g.container, select, true) : nullptr;
}

CViewContainer* CVkriVSTEditor::createRadioButtonGroup(std::string name, std::int32_t, bool select)
{
    descgui::RadioGroupRecord& d = m_PlacementDefaults.radioGroup;
    const PlacedGroup g = beginGroup(d.container, name, "radiobuttongroup");
    if (!g.container)
        return nullptr;
    addMember(g.container, buildRadioSwitchElement(g.templateElement, d.radio.radioSwitch));
    for (int i = 0; i < 2; ++i)
        addMember(g.container, buildTextLabelElement(g.templateElement, d.radio.labels[i], "radiobtnlabel", ""));
    addMember(g.container, buildTextLabelElement(g.templateElement, d.label, "", ""));
    return finishGroup(g.container, select, true);
}

CViewContainer* CVkriVSTEditor::createAssignButtonGroup(std::string name,
                                                        const descgui::AssignButtonDescription& buttons,
                                                        std::int32_t, bool select)
{
    descgui::AssignButtonGroupRecord& d = m_PlacementDefaults.assignButtonGroup;
    for (size_t i = 0; i < 3; ++i) {
        d.labels[i].title = buttons.names[i];
        d.buttons[i].latching = buttons.latching[i];
    }
    const PlacedGroup g = beginGroup(d.container, name, "assignbuttongroup");
    if (!g.container)
        return nullptr;
    for (size_t i = 0; i < 3; ++i) {
        if (d.labels[i].title.empty())
            continue;
        if (d.buttons[i].latching) {
            addMember(g.container, buildOnOffButtonElement(g.templateElement, d.buttons[i]));
        } else {
            d.buttons[i].notifyMode = 1;
            addMember(g.container, buildKickButtonElement(g.templateElement, d.buttons[i]));
        }
        const std::string labelType = "assignbtn" + std::to_string(i + 1) + "label";
        addMember(g.container, buildTextLabelElement(g.templateElement, d.labels[i], labelType, ""));
    }
    return finishGroup(g.container, select, true);
}

CViewContainer* CVkriVSTEditor::createLcdGroup(std::string name, std::int32_t, bool select)
{
    descgui::LcdGroupRecord& d = m_PlacementDefaults.lcdGroup;
    // Inner templates an earlier LCD left behind would be found first by
    // name; with no LCD on the frame none of them is used.
    dropUnusedLcdInnerTemplates();
    const PlacedGroup g = beginGroup(d.container, name, "lcdcontrol");
    if (!g.container)
        return nullptr;
    addMember(g.container, buildKnobElement(g.templateElement, d.lcd.alphaWheel));
    addMember(g.container, buildKnobElement(g.templateElement, d.lcd.lcdKnob));

    buildContainerElement(g.templateElement, d.innerContainer, kLcdInnerName, false);
    const pugi::xml_node innerTemplate =
        buildContainerElement(m_Document.getRoot(), d.innerContainer, kLcdInnerName, true);
    CBitmap* bitmap = loadBitmapForAttribute(innerTemplate, "bitmap");
    CViewContainer* inner = createContainerFromNode(innerTemplate, bitmap, true, false, true, true);
    if (bitmap)
        bitmap->forget();
    g.container->addView(inner);
    addMember(inner, buildTextLabelElement(innerTemplate, d.lcd.nameLabel, "LCDLabel", "LCD_TITLE"));
    addMember(inner, buildTextLabelElement(innerTemplate, d.lcd.countLabel, "LCDLabel", "LCD_COUNT"));
    addMember(inner, buildTextEditElement(innerTemplate, d.lcd.valueBox));

    finishGroup(g.container, select, false);
    setPlugInLcdFlag(1);
    return g.container;
}

CViewContainer* CVkriVSTEditor::createJoystickGroup(std::string name, const descgui::JoystickDropLimits& limits,
                                                    std::int32_t variant, bool select)
{
    descgui::JoystickGroupRecord& d = m_PlacementDefaults.joystickGroup;
    d.container.size = variant == 2 ? "110, 110" : "186, 110";
    const PlacedGroup g = beginGroup(d.container, name, "joystickcontrol");
    if (!g.container)
        return nullptr;
    if (auto* pad = dynamic_cast<CControl*>(addMember(g.container, buildXYPadElement(g.templateElement, d.pad))))
        pad->setValue(CXYPad::calculateValue(0.5f, 0.5f));
    if (variant == 0) {
        for (size_t i = 0; i < 4; ++i) {
            d.pad.dropLists[i].maxValue = limits[i] == 0 ? "0" : std::to_string(limits[i] - 1);
            addMember(g.container, buildOptionMenuElement(g.templateElement, d.pad.dropLists[i]));
        }
        for (size_t i = 0; i < 4; ++i)
            addMember(g.container, buildTextLabelElement(g.templateElement, d.pad.labels[i], "", ""));
    }
    for (size_t i = 4; i < 8; ++i)
        addMember(g.container, buildTextLabelElement(g.templateElement, d.pad.labels[i], "", ""));
    return finishGroup(g.container, select, true);
}

// ---------------------------------------------------------------------------
// Removing groups

bool CVkriVSTEditor::removeGroup(CView* view, pugi::xml_node containerElement,
                                 const std::vector<std::pair<ViewListKind, pugi::xml_node>>& members)
{
    if (!view)
        return false;
    if (m_pFrame)
        m_pFrame->clearSelection();
    for (const auto& [list, element] : members)
        removeListEntry(list, element, true);
    // A record that names no container element removes the clicked group.
    removeGroupContainer(containerElement ? containerElement : getViewNode(view), true, true, true, false);
    invalidateFrame();
    return true;
}

bool CVkriVSTEditor::discardPendingPlacement()
{
    if (!m_pFrame || !(m_pFrame->isPlacingNewGroup() || m_pFrame->isPlacingNewControl()))
        return false;
    CView* view = m_pFrame->getDragView();
    m_pFrame->setPlacingNewGroup(false);
    m_pFrame->setPlacingNewControl(false);
    m_pFrame->setDragView(nullptr);
    if (!view)
        return false;
    const pugi::xml_node element = getViewNode(view);
    if (!element)
        return false;
    if (listHolds(kContainers, view)) {
        const bool lcd = descgui::kindCode(view, descgui::kContainerKindAttribute) == kLcdControlKind;
        if (lcd)
            if (auto* group = dynamic_cast<CViewContainer*>(view))
                removeLcdInnerContainer(group);
        // The walk through the group's template takes its members along.
        removeGroup(view, element, {});
        if (lcd)
            forgetRemovedLcd();
        return true;
    }
    for (int kind = 0; kind < kViewListCount; ++kind)
        if (kind != kContainers && listHolds(static_cast<ViewListKind>(kind), view))
            return removeSingle(view, static_cast<ViewListKind>(kind), element);
    return false;
}

bool CVkriVSTEditor::removeKnobGroup(descgui::TemplateRecord& r, CView* view)
{
    std::vector<std::pair<ViewListKind, pugi::xml_node>> members{{kKnobs, r.knob.element}};
    if (!r.knob.valueEditMissing)
        members.emplace_back(kTextEdits, r.valueBox.element);
    members.emplace_back(kTextLabels, r.groupLabel.element);
    return removeGroup(view, r.frame.element, members);
}

bool CVkriVSTEditor::removeSliderGroup(descgui::TemplateRecord& r, CView* view)
{
    std::vector<std::pair<ViewListKind, pugi::xml_node>> members{{kSliders, r.slider.element}};
    if (r.slider.orientation == 0)
        members.emplace_back(kTextEdits, r.valueBox.element);
    members.emplace_back(kTextLabels, r.groupLabel.element);
    return removeGroup(view, r.frame.element, members);
}

bool CVkriVSTEditor::removeSwitchGroup(descgui::TemplateRecord& r, CView* view)
{
    return removeGroup(view, r.frame.element,
                       {{kOnOffButtons, r.switchButton.element}, {kTextLabels, r.groupLabel.element}});
}

bool CVkriVSTEditor::removeMeterGroup(descgui::TemplateRecord& r, CView* view)
{
    return removeGroup(view, r.frame.element, {{kMeters, r.meter.element}, {kTextLabels, r.groupLabel.element}});
}

bool CVkriVSTEditor::removeRadioButtonGroup(descgui::TemplateRecord& r, CView* view)
{
    std::vector<std::pair<ViewListKind, pugi::xml_node>> members{{kVerticalSwitches, r.radio.switchElement}};
    for (int i = 0; i < radioLabelsToRemove(r.radio); ++i)
        members.emplace_back(kTextLabels, r.radio.labels[i].element);
    members.emplace_back(kTextLabels, r.groupLabel.element);
    return removeGroup(view, r.frame.element, members);
}

bool CVkriVSTEditor::removeAssignButtonGroup(descgui::TemplateRecord& r, CView* view)
{
    std::vector<std::pair<ViewListKind, pugi::xml_node>> members;
    for (size_t i = 0; i < 3; ++i) {
        if (r.assignLabels[i].title.empty())
            continue;
        members.emplace_back(r.assignButtons[i].latching ? kOnOffButtons : kKickButtons, r.assignButtons[i].element);
        members.emplace_back(kTextLabels, r.assignLabels[i].element);
    }
    return removeGroup(view, r.frame.element, members);
}

bool CVkriVSTEditor::removeJoystickGroup(descgui::TemplateRecord& r, CView* view)
{
    std::vector<std::pair<ViewListKind, pugi::xml_node>> members{{kXYPads, r.joystick.element}};
    for (size_t i = 0; i < 4; ++i)
        if (!r.joystick.labels[i].size.empty())
            members.emplace_back(kTextLabels, r.joystick.labels[i].element);
    for (size_t i = 4; i < 8; ++i)
        members.emplace_back(kTextLabels, r.joystick.labels[i].element);
    for (size_t i = 0; i < 4; ++i)
        if (!r.joystick.dropLists[i].size.empty())
            members.emplace_back(kOptionMenus, r.joystick.dropLists[i].element);
    return removeGroup(view, r.frame.element, members);
}

bool CVkriVSTEditor::removeImage(descgui::ContainerRecord& record, CView* view)
{
    return removeGroup(view, record.element, {});
}

// ---------------------------------------------------------------------------
// The LCD control

void CVkriVSTEditor::removeLcdInnerContainer(CViewContainer* group)
{
    // The inner container is the listed container among the group's views:
    // bound to its "view" element when the GUI was built from the
    // description, to its own template when it was placed in this session.
    CViewContainer* inner = nullptr;
    group->forEachChild([&](CView* child) {
        if (!inner && m_Lists[kContainers].contains(child))
            inner = dynamic_cast<CViewContainer*>(child);
    });
    if (!inner)
        return;
    const pugi::xml_node bound = getViewNode(inner);
    if (!bound)
        return;
    const bool boundToTemplate = std::strcmp(bound.name(), "template") == 0;
    const pugi::xml_node innerTemplate = boundToTemplate ? bound : templateNamedBy(bound);
    // The members the record did not name go with their template as well.
    removeTemplateViews(inner, innerTemplate, m_Document.countChildViews(innerTemplate), true);
    removeChildElement(m_Document.getRoot(), innerTemplate);
    if (!boundToTemplate)
        removeChildElement(getOwningTemplateNode(inner), bound);
    m_Lists[kContainers].remove(inner);
    group->removeView(inner, true);
}

bool CVkriVSTEditor::removeLcdGroup(descgui::TemplateRecord& r, CView* view)
{
    if (!view)
        return false;
    if (m_pFrame)
        m_pFrame->clearSelection();
    const pugi::xml_node element = getViewNode(view);
    const char* instanceName = CUidescDocument::getAttribute(element, "template");
    if (!element || !*instanceName || !m_Document.findTemplate(instanceName))
        return false;
    removeKnobEntry(r.lcd.alphaWheel.element, true);
    removeKnobEntry(r.lcd.lcdKnob.element, true);
    removeTextLabelEntry(r.lcd.nameLabel.element, true);
    removeTextLabelEntry(r.lcd.countLabel.element, true);
    removeTextEditEntry(r.lcd.valueBox.element, true);
    if (auto* group = dynamic_cast<CViewContainer*>(view))
        removeLcdInnerContainer(group);
    removeGroupContainer(r.frame.element ? r.frame.element : element, true, true, true, false);
    forgetRemovedLcd();
    invalidateFrame();
    return true;
}

void CVkriVSTEditor::forgetRemovedLcd()
{
    dropUnusedLcdInnerTemplates();
    // The run time writes the LCD's title and count into these labels.
    if (!listHolds(kTextLabels, m_pLcdTitleLabel))
        m_pLcdTitleLabel = nullptr;
    if (!listHolds(kTextLabels, m_pLcdCountLabel))
        m_pLcdCountLabel = nullptr;
    setPlugInLcdFlag(0);
}

void CVkriVSTEditor::dropUnusedLcdInnerTemplates()
{
    for (CView* c : m_Lists[kContainers].views())
        if (descgui::kindCode(c, descgui::kContainerKindAttribute) == kLcdControlKind)
            return;
    while (const pugi::xml_node stale = m_Document.findTemplate(kLcdInnerName))
        if (!removeChildElement(m_Document.getRoot(), stale))
            break;
}
