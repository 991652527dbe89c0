// Placing the designer's single objects on the frame, and removing them.
//
// A single object is one "view" element in the shown template and its view
// at the top of the frame. The view container and the UI switch view also
// get a template of their own under the root. Most objects borrow a part of
// the group defaults; a kind that changes the borrowed part for its own
// look leaves it, afterwards, as the part's group placement wants it.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/vkri_frame.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/cviewcontainer.h"

#include <string>

using namespace VSTGUI;

namespace {

// The look of a fresh container record: the image, user view, view
// container and UI switch view start from it.
descgui::ContainerRecord freshContainerRecord()
{
    descgui::ContainerRecord record;
    record.origin = "0, 0";
    record.size = "100, 100";
    record.transparent = "false";
    return record;
}

}  // namespace

// ---------------------------------------------------------------------------
// The machinery every single object shares

pugi::xml_node CVkriVSTEditor::beginSingle()
{
    const pugi::xml_node shown = m_Document.getTemplate(m_sTemplateName.c_str(), nullptr);
    if (!frame || !shown)
        return {};
    refreshFrame();
    return shown;
}

CView* CVkriVSTEditor::finishSingle(CView* view, bool select, bool addToFrame)
{
    if (!view)
        return nullptr;
    if (addToFrame) {
        auto* target = m_pFrame ? dynamic_cast<CViewContainer*>(m_pFrame->getDropContainer()) : nullptr;
        (target ? target : frame)->addView(view);
    }
    if (select && m_pFrame) {
        view->setVisible(false);
        m_pFrame->setDragView(view);
        m_pFrame->setPlacingNewControl(true);
    }
    invalidateFrame();
    return view;
}

CView* CVkriVSTEditor::placeSingleElement(pugi::xml_node element, bool select)
{
    if (!element)
        return nullptr;
    return finishSingle(createControlOfClass(element, CUidescDocument::getAttribute(element, "class"), false), select,
                        true);
}

bool CVkriVSTEditor::removeSingle(CView* view, ViewListKind list, pugi::xml_node element)
{
    if (!view)
        return false;
    if (m_pFrame)
        m_pFrame->clearSelection();
    removeListEntry(list, element, true);
    invalidateFrame();
    return true;
}

bool CVkriVSTEditor::removeOwnTemplateContainer(pugi::xml_node element, CView* view)
{
    if (!view)
        return false;
    // A container still waiting to be placed is no longer the frame's to drop.
    if (m_pFrame)
        m_pFrame->setDragView(nullptr);
    return removeGroup(view, element, {});
}

// ---------------------------------------------------------------------------
// The controls

CView* CVkriVSTEditor::createKnob(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    return shown ? placeSingleElement(buildKnobElement(shown, m_PlacementDefaults.knobGroup.knob), select) : nullptr;
}

CView* CVkriVSTEditor::createSlider(std::string name, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::SliderRecord& d = m_PlacementDefaults.sliderGroup.slider;
    const bool vertical = name == "vertSlider";
    d.orientation = vertical ? 5 : 6;
    d.bitmap = vertical ? "vsbackground" : "hsbackground";
    d.handleBitmap = vertical ? "vshandle" : "hshandle";
    d.size = vertical ? "32, 96" : "96, 32";
    d.handleOffset = vertical ? "-1, 0" : "0, 1";
    const pugi::xml_node element = buildSliderElement(shown, d);
    // A slider group and the next slider are vertical again.
    d.orientation = 5;
    d.bitmap = "vsbackground";
    d.handleBitmap = "vshandle";
    d.size = "32, 96";
    d.handleOffset = "-1, 0";
    return placeSingleElement(element, select);
}

CView* CVkriVSTEditor::createTextEdit(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    return shown ? placeSingleElement(buildTextEditElement(shown, m_PlacementDefaults.knobGroup.valueEdit), select)
                 : nullptr;
}

CView* CVkriVSTEditor::createOptionMenu(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::TextRecord& d = m_PlacementDefaults.knobGroup.valueEdit;
    d.title = "SEL 1";
    const pugi::xml_node element = buildOptionMenuElement(shown, d);
    d.title = "1234.56";
    return placeSingleElement(element, select);
}

CView* CVkriVSTEditor::createKickButton(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::ButtonRecord& d = m_PlacementDefaults.assignButtonGroup.buttons[0];
    d.controlTag.clear();
    d.bitmap = "medprophetbutton";
    d.origin = "23, 2";
    d.size = "25, 35";
    d.notifyMode = 0;
    const pugi::xml_node element = buildKickButtonElement(shown, d);
    resetFirstAssignButton();
    return placeSingleElement(element, select);
}

CView* CVkriVSTEditor::createOnOffButton(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::ButtonRecord& d = m_PlacementDefaults.assignButtonGroup.buttons[0];
    d.controlTag.clear();
    d.latching = 1;
    d.bitmap = "medtoggleswitch";
    d.origin = "14, 3";
    d.size = "52, 36";
    const pugi::xml_node element = buildOnOffButtonElement(shown, d);
    resetFirstAssignButton();
    return placeSingleElement(element, select);
}

void CVkriVSTEditor::resetFirstAssignButton()
{
    descgui::ButtonRecord& d = m_PlacementDefaults.assignButtonGroup.buttons[0];
    d.controlTag = "ASSIGNBUTTON_1";
    d.latching = 0;
    d.bitmap = "assignbamber";
    d.origin = "0, 0";
    d.size = "75, 23";
    d.notifyMode = 0;
}

CView* CVkriVSTEditor::createVerticalSwitch(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    return shown ? placeSingleElement(buildVerticalSwitchElement(shown, m_PlacementDefaults.verticalSwitch), select)
                 : nullptr;
}

CView* CVkriVSTEditor::createHorizontalSwitch(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    return shown
               ? placeSingleElement(buildHorizontalSwitchElement(shown, m_PlacementDefaults.horizontalSwitch), select)
               : nullptr;
}

CView* CVkriVSTEditor::createMeter(std::string, descgui::Flag inverted, descgui::Flag analog, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::MeterRecord& d = m_PlacementDefaults.meterGroup.meter;
    d.inverted = inverted;
    d.analog = analog;
    if (analog) {
        d.onBitmap = "medanalogvumeter";
        d.origin = "0, 0";
        d.size = "122, 65";
    }
    const pugi::xml_node element = buildMeterElement(shown, d);
    d.inverted = 0;
    d.analog = 0;
    if (analog) {
        d.onBitmap = "vuledon";
        d.origin = "7, 0";
        d.size = "17, 86";
    }
    return placeSingleElement(element, select);
}

CView* CVkriVSTEditor::createXYPad(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::XYPadRecord& d = m_PlacementDefaults.joystickGroup.pad;
    d.controlTag = "TRACKPAD";
    d.size = "60, 60";
    d.customViewName = "TrackPad";
    const pugi::xml_node element = buildXYPadElement(shown, d);
    d.controlTag = "JOYSTICK";
    d.size = "80, 80";
    d.customViewName = "JoyStick";
    return placeSingleElement(element, select);
}

CView* CVkriVSTEditor::createTextLabel(std::string name, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    m_PlacementDefaults.textLabel.title = std::move(name);
    return placeSingleElement(buildTextLabelElement(shown, m_PlacementDefaults.textLabel, "", ""), select);
}

CView* CVkriVSTEditor::createUserView(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    return shown ? placeSingleElement(buildUserViewElement(shown, freshContainerRecord()), select) : nullptr;
}

// ---------------------------------------------------------------------------
// The containers

CViewContainer* CVkriVSTEditor::createImage(std::string, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    const pugi::xml_node element = buildContainerElement(shown, freshContainerRecord(), "imagecontrol", false);
    CViewContainer* image = createContainerFromNode(element, nullptr, true, false, false, true);
    finishSingle(image, select, true);
    return image;
}

CViewContainer* CVkriVSTEditor::createViewContainer(std::string name, bool select)
{
    descgui::ContainerRecord record = freshContainerRecord();
    record.backgroundColor = "~ BlackCColor";
    // The instance in the shown template and its empty template under the root.
    const PlacedGroup placed = beginGroup(record, name, "userViewContainer");
    if (!placed.container)
        return nullptr;
    finishSingle(placed.container, select, false);
    return placed.container;
}

CViewContainer* CVkriVSTEditor::createSwitchView(std::string name, bool select)
{
    const pugi::xml_node shown = beginSingle();
    if (!shown)
        return nullptr;
    descgui::ContainerRecord record = freshContainerRecord();
    record.backgroundColor = "~ BlackCColor";
    record.animationTime = 120;
    record.templateName = std::move(name);
    const pugi::xml_node element = buildSwitchViewElement(shown, record, false);
    CBitmap* bitmap = loadBitmapForAttribute(element, "bitmap");
    CViewContainer* pages = createSwitchViewFromNode(element, bitmap, true, true);
    if (bitmap)
        bitmap->forget();
    buildSwitchViewElement(m_Document.getRoot(), record, true);
    finishSingle(pages, select, true);
    return pages;
}

// ---------------------------------------------------------------------------
// Removing single objects

bool CVkriVSTEditor::removeKnob(descgui::KnobRecord& record, CView* view)
{
    return removeSingle(view, kKnobs, record.element);
}

bool CVkriVSTEditor::removeSlider(descgui::SliderRecord& record, CView* view)
{
    return removeSingle(view, kSliders, record.element);
}

bool CVkriVSTEditor::removeTextEdit(descgui::TextRecord& record, CView* view)
{
    return removeSingle(view, kTextEdits, record.element);
}

bool CVkriVSTEditor::removeOptionMenu(descgui::TextRecord& record, CView* view)
{
    return removeSingle(view, kOptionMenus, record.element);
}

bool CVkriVSTEditor::removeKickButton(descgui::ButtonRecord& record, CView* view)
{
    return removeSingle(view, kKickButtons, record.element);
}

bool CVkriVSTEditor::removeOnOffButton(descgui::ButtonRecord& record, CView* view)
{
    return removeSingle(view, kOnOffButtons, record.element);
}

bool CVkriVSTEditor::removeVerticalSwitch(descgui::SwitchRecord& record, CView* view)
{
    return removeSingle(view, kVerticalSwitches, record.element);
}

bool CVkriVSTEditor::removeHorizontalSwitch(descgui::SwitchRecord& record, CView* view)
{
    return removeSingle(view, kHorizontalSwitches, record.element);
}

bool CVkriVSTEditor::removeMeter(descgui::MeterRecord& record, CView* view)
{
    return removeSingle(view, kMeters, record.element);
}

bool CVkriVSTEditor::removeXYPad(descgui::XYPadRecord& record, CView* view)
{
    return removeSingle(view, kXYPads, record.element);
}

bool CVkriVSTEditor::removeTextLabel(descgui::TemplateRecord& record, CView* view)
{
    return removeSingle(view, kTextLabels, record.groupLabel.element);
}

bool CVkriVSTEditor::removeUserView(descgui::ContainerRecord& record, CView* view)
{
    return removeSingle(view, kUserViews, record.element);
}

bool CVkriVSTEditor::removeViewContainer(descgui::ContainerRecord& record, CView* view)
{
    return removeOwnTemplateContainer(record.element, view);
}

bool CVkriVSTEditor::removeSwitchView(descgui::ContainerRecord& record, CView* view)
{
    // The switch view goes from its parent with the views of its template,
    // like any container: hidden only, they would stay in the lists with
    // their elements gone.
    return removeOwnTemplateContainer(record.element, view);
}
