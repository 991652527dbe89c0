// A placed group edited as a whole: its member views read into one
// TemplateRecord, the edited record written back into them, and the labels
// of a radio group added and removed.
//
// A member of a group is a listed view whose parent view is the group's
// container; the steps below go through the per-kind lists in list order.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/vkri_controls.h"

#include "vstgui/cfont.h"
#include "vstgui/cframe.h"
#include "vstgui/ctextedit.h"
#include "vstgui/ctextlabel.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace VSTGUI;
using namespace descgui;

namespace {

constexpr int kRadioSlots = static_cast<int>(std::tuple_size_v<decltype(RadioRecord::labels)>);

// The titles of the joystick's eight labels, in slot order.
constexpr std::array<const char*, 8> kJoystickTitles = {"A:", "B:", "C:", "D:", "A", "B", "C", "D"};
constexpr std::array<const char*, 4> kDropTags = {"A_DROP", "B_DROP", "C_DROP", "D_DROP"};
constexpr std::array<const char*, 3> kAssignTags = {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3"};
constexpr std::array<const char*, 3> kAssignLabelTypes = {"assignbtn1label", "assignbtn2label", "assignbtn3label"};

// The slot of a text among the names; -1 for none.
template <std::size_t N>
int slotOf(const std::array<const char*, N>& names, const char* text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], text) == 0)
            return static_cast<int>(i);
    return -1;
}

const char* attribute(pugi::xml_node element, const char* name) { return CUidescDocument::getAttribute(element, name); }

bool isKind(int kind, std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// Members of the container in the list, in list order.
std::vector<CView*> membersOf(const CVkriVSTEditor& editor, CVkriVSTEditor::ViewListKind kind, const CView* container)
{
    std::vector<CView*> members;
    for (CView* view : editor.viewList(kind).views())
        if (view->getParentView() == container)
            members.push_back(view);
    return members;
}

CView* firstMemberOf(const CVkriVSTEditor& editor, CVkriVSTEditor::ViewListKind kind, const CView* container)
{
    for (CView* view : editor.viewList(kind).views())
        if (view->getParentView() == container)
            return view;
    return nullptr;
}

// The group's own template: the one its container's element names.
pugi::xml_node groupTemplate(const CVkriVSTEditor& editor, const CView* container)
{
    const pugi::xml_node element = editor.getViewNode(container);
    const char* name = attribute(element, "template");
    return *name ? editor.getDocument().findTemplate(name) : pugi::xml_node();
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading a group

bool CVkriVSTEditor::getControlProperties(CView* view, TemplateRecord& r, bool nested) const
{
    const int kind = r.kind;
    if (view && listHolds(kContainers, view)) {
        const pugi::xml_node element = getViewNode(view);
        if (element && !nested) {
            copyAttribute(element, "origin", r.frame.origin);
            copyAttribute(element, "size", r.frame.size);
            copyAttribute(element, "name", r.frame.name);
            copyAttribute(element, "template", r.frame.templateName);
            copyAttribute(element, "custom-view-name", r.frame.customViewName);
            copyAttribute(element, "sub-controller", r.frame.subController);
            // The group's template keeps the look that writing the record
            // back puts into it again: read it, so that a record written back
            // unedited leaves the template as it was.
            if (const pugi::xml_node t = groupTemplate(*this, view)) {
                copyAttribute(t, "transparent", r.frame.transparent);
                copyAttribute(t, "bitmap", r.frame.bitmap);
            }
            r.frame.element = element;
        }
        if (kind == kEditKnobGroup) {
            for (CView* knob : membersOf(*this, kKnobs, view))
                if (const pugi::xml_node e = getViewNode(knob)) {
                    readKnobRecord(e, r.knob);
                    r.knob.element = e;
                }
        }
        if (kind == kEditLcdControl) {
            for (CView* knob : membersOf(*this, kKnobs, view)) {
                const pugi::xml_node e = getViewNode(knob);
                const std::string tag = attribute(e, "control-tag");
                KnobRecord* part = tag == "ALPHA_WHEEL" ? &r.lcd.alphaWheel : tag == "LCD_KNOB" ? &r.lcd.lcdKnob : nullptr;
                if (e && part) {
                    readKnobRecord(e, *part);
                    part->element = e;
                }
            }
        }
        if (kind == kEditMeterGroup)
            if (const pugi::xml_node e = getViewNode(firstMemberOf(*this, kMeters, view))) {
                readMeterRecord(e, r.meter);
                r.meter.element = e;
            }
        if (kind == kEditRadioButtonGroup)
            if (const pugi::xml_node e = getViewNode(firstMemberOf(*this, kVerticalSwitches, view))) {
                readRadioSwitchRecord(e, r.radio.radioSwitch);
                r.radio.switchElement = e;
            }
        if (kind == kEditSliderGroup)
            if (const pugi::xml_node e = getViewNode(firstMemberOf(*this, kSliders, view))) {
                readSliderRecord(e, r.slider);
                r.slider.element = e;
            }
        if (kind == kEditJoystick || kind == kEditXYPad) {
            for (CView* menu : membersOf(*this, kOptionMenus, view)) {
                const pugi::xml_node e = getViewNode(menu);
                const int slot = slotOf(kDropTags, attribute(e, "control-tag"));
                if (e && slot >= 0) {
                    readTextRecord(e, r.joystick.dropLists[slot]);
                    r.joystick.dropLists[slot].element = e;
                }
            }
            for (CView* pad : membersOf(*this, kXYPads, view)) {
                const pugi::xml_node e = getViewNode(pad);
                if (!e)
                    continue;
                copyAttribute(e, "back-color", r.joystick.backColor);
                copyAttribute(e, "font-color", r.joystick.fontColor);
                copyAttribute(e, "control-tag", r.joystick.controlTag);
                copyAttribute(e, "control-tagX", r.joystick.controlTagX);
                copyAttribute(e, "control-tagY", r.joystick.controlTagY);
                copyAttribute(e, "custom-view-name", r.joystick.customViewName);
                copyAttribute(e, "sub-controller", r.joystick.subController);
                r.joystick.element = e;
                break;
            }
        }
        if (kind == kEditTwoStateSwitchGroup)
            if (const pugi::xml_node e = getViewNode(firstMemberOf(*this, kOnOffButtons, view))) {
                readGroupButtonRecord(e, r.switchButton);
                r.switchButton.element = e;
            }
        if (kind == kEditAssignButtonGroup) {
            for (const bool latching : {true, false})
                for (CView* button : membersOf(*this, latching ? kOnOffButtons : kKickButtons, view)) {
                    const pugi::xml_node e = getViewNode(button);
                    const int slot = slotOf(kAssignTags, attribute(e, "control-tag"));
                    if (!e || slot < 0)
                        continue;
                    ButtonRecord& part = r.assignButtons[slot];
                    readButtonRecord(e, part);
                    part.className = latching ? "COnOffButton" : "CKickButton";
                    part.latching = latching ? 1 : 0;
                    part.element = e;
                    part.controlTag = attribute(e, "control-tag");
                }
        }
        if (isKind(kind, {kEditKnobGroup, kEditSliderGroup, kEditLcdControl})) {
            // The missing value box is told at the outer group only; a box
            // found at any depth clears it.
            if (!nested) {
                if (kind == kEditKnobGroup)
                    r.knob.valueEditMissing = 1;
                if (kind == kEditSliderGroup)
                    r.slider.orientation = 1;
            }
            if (CView* edit = firstMemberOf(*this, kTextEdits, view)) {
                if (kind == kEditKnobGroup)
                    r.knob.valueEditMissing = 0;
                if (kind == kEditSliderGroup)
                    r.slider.orientation = 0;
                TextRecord& box = kind == kEditLcdControl ? r.lcd.valueBox : r.valueBox;
                if (const pugi::xml_node e = getViewNode(edit)) {
                    readTextRecord(e, box);
                    box.element = e;
                }
            }
        }
        if (kind >= kEditKnobGroup && kind <= kEditJoystick) {
            for (CView* label : membersOf(*this, kTextLabels, view)) {
                const pugi::xml_node e = getViewNode(label);
                if (!e)
                    continue;
                LabelRecord* part = nullptr;
                const char* type = attribute(e, "vkrilabel-type");
                if (kind == kEditRadioButtonGroup) {
                    if (!*type) {
                        part = &r.groupLabel;
                    } else if (std::strcmp(type, "radiobtnlabel") == 0 && r.radio.labelCount >= 0 &&
                               r.radio.labelCount < kRadioSlots) {
                        // Labels past the record's slots are not read.
                        part = &r.radio.labels[r.radio.labelCount++];
                    }
                } else if (kind == kEditLcdControl) {
                    const std::string sub = attribute(e, "sub-controller");
                    part = sub == "LCDControllerControlName"  ? &r.lcd.nameLabel
                           : sub == "LCDControllerIndexCount" ? &r.lcd.countLabel
                                                              : nullptr;
                } else if (kind == kEditJoystick) {
                    const int slot = slotOf(kJoystickTitles, attribute(e, "title"));
                    part = slot >= 0 ? &r.joystick.labels[slot] : nullptr;
                } else if (kind == kEditAssignButtonGroup) {
                    const int slot = slotOf(kAssignLabelTypes, type);
                    part = slot >= 0 ? &r.assignLabels[slot] : nullptr;
                } else {
                    part = &r.groupLabel;
                }
                if (part) {
                    readLabelRecord(e, *part);
                    part->element = e;
                }
            }
        }
        for (CView* inner : membersOf(*this, kContainers, view))
            getControlProperties(inner, r, true);
    }
    if (kind == kEditTextLabel && listHolds(kTextLabels, view))
        if (const pugi::xml_node e = getViewNode(view)) {
            readLabelRecord(e, r.groupLabel);
            r.groupLabel.element = e;
        }
    return true;
}

// ---------------------------------------------------------------------------
// Writing a group back

bool CVkriVSTEditor::applyControlProperties(CView* view, TemplateRecord& r, bool nested)
{
    const int kind = r.kind;
    if (view && listHolds(kContainers, view)) {
        auto* container = dynamic_cast<CViewContainer*>(view);
        if (!nested)
            setViewOrigin(view, r.frame.origin.c_str());
        if (kind == kEditKnobGroup)
            if (CView* knob = firstMemberOf(*this, kKnobs, view))
                setKnobBitmap(knob, r.knob);
        if (kind == kEditSliderGroup)
            if (CView* slider = firstMemberOf(*this, kSliders, view))
                setSliderBitmaps(slider, r.slider);
        if (kind == kEditLcdControl) {
            for (CView* knob : membersOf(*this, kKnobs, view)) {
                const std::string tag = attribute(getViewNode(knob), "control-tag");
                if (tag == "LCD_KNOB")
                    setKnobBitmap(knob, r.lcd.lcdKnob);
                else if (tag == "ALPHA_WHEEL")
                    setKnobBitmap(knob, r.lcd.alphaWheel);
            }
        }
        if (kind == kEditMeterGroup)
            for (CView* meter : membersOf(*this, kMeters, view))
                replaceMeterBitmaps(meter, r.meter);
        if (kind == kEditRadioButtonGroup)
            if (CView* radio = firstMemberOf(*this, kVerticalSwitches, view))
                setRadioSwitchBitmap(radio, r.radio.radioSwitch);
        if (kind == kEditTwoStateSwitchGroup)
            if (CView* button = firstMemberOf(*this, kOnOffButtons, view))
                setGroupButtonBitmap(button, r.switchButton);
        if (kind == kEditAssignButtonGroup) {
            for (const ViewListKind list : {kOnOffButtons, kKickButtons})
                for (CView* button : membersOf(*this, list, view)) {
                    const pugi::xml_node e = getViewNode(button);
                    const int slot = slotOf(kAssignTags, attribute(e, "control-tag"));
                    if (e && slot >= 0)
                        replaceButtonBitmap(button, r.assignButtons[slot]);
                }
        }
        if (kind == kEditJoystick || kind == kEditXYPad) {
            XYPadRecord& pad = r.joystick;
            if (CView* padView = firstMemberOf(*this, kXYPads, view)) {
                setTextColors(padView, "font-color", pad.fontColor.c_str(), pad.fontColorValue);
                setTextColors(padView, "back-color", pad.backColor.c_str(), pad.backColorValue);
                setTextColors(padView, "frame-color", "~ BlackCColor", CColor(0, 0, 0, 255));
                setControlTag(padView, pad.controlTag.c_str());
                const pugi::xml_node e = getViewNode(padView);
                const std::string tagX = m_Document.getControlTagAttribute(pad.controlTagX.c_str(), "tag");
                const std::string tagY = m_Document.getControlTagAttribute(pad.controlTagY.c_str(), "tag");
                // An axis whose name has no control tag is unbound, as when the pad is built.
                if (auto* own = dynamic_cast<CVKRIXYPad*>(padView))
                    own->setAxisTags(tagX.empty() ? -1 : wholeNumber(tagX.c_str()),
                                     tagY.empty() ? -1 : wholeNumber(tagY.c_str()));
                setNodeAttributeString(e, "control-tagX", pad.controlTagX);
                setNodeAttributeString(e, "control-tagY", pad.controlTagY);
                if (pad.controlTagX != "JOYSTICK_X" || pad.controlTagY != "JOYSTICK_Y")
                    setNodeAttributeString(e, "sub-controller", "Joystick_X" + tagX + "_Y" + tagY);
                else
                    setNodeAttribute(e, "sub-controller", "VectorJoystick");
            }
            for (CView* menu : membersOf(*this, kOptionMenus, view)) {
                const int slot = slotOf(kDropTags, attribute(getViewNode(menu), "control-tag"));
                if (slot >= 0)
                    applyTextProperties(menu, pad.dropLists[slot]);
            }
        }
        if (isKind(kind, {kEditKnobGroup, kEditSliderGroup, kEditLcdControl})) {
            const TextRecord& box = kind == kEditLcdControl ? r.lcd.valueBox : r.valueBox;
            for (CView* edit : membersOf(*this, kTextEdits, view)) {
                applyTextProperties(edit, box);
                if (auto* text = dynamic_cast<CTextLabel*>(edit))
                    text->setText(box.title.c_str());
                if (frame)
                    frame->setFocusView(nullptr);
                edit->setWantsFocus(false);
                edit->invalid();
                view->invalidRect(view->getViewSize());
                if (frame)
                    frame->setFocusView(view);
            }
        }
        if (kind == kEditLcdControl) {
            for (CView* label : membersOf(*this, kTextLabels, view)) {
                if (!getViewNode(label))
                    continue;
                const std::string sub = attribute(getViewNode(label), "sub-controller");
                if (sub == "LCDControllerControlName")
                    applyLabelProperties(label, r.lcd.nameLabel);
                else if (sub == "LCDControllerIndexCount")
                    applyLabelProperties(label, r.lcd.countLabel);
            }
        }
        if (kind >= kEditKnobGroup && kind <= kEditJoystick && kind != kEditLcdControl) {
            if (kind == kEditRadioButtonGroup && !nested)
                r.radio.labelCursor = 0;
            for (CView* label : membersOf(*this, kTextLabels, view)) {
                const pugi::xml_node e = getViewNode(label);
                if (!e)
                    continue;
                const LabelRecord* part = nullptr;
                const char* type = attribute(e, "vkrilabel-type");
                if (kind == kEditRadioButtonGroup) {
                    if (!*type) {
                        part = &r.groupLabel;
                    } else if (std::strcmp(type, "radiobtnlabel") == 0 && r.radio.labelCursor >= 0 &&
                               r.radio.labelCursor < kRadioSlots) {
                        // Labels past the record's slots are left alone.
                        part = &r.radio.labels[r.radio.labelCursor++];
                    }
                } else if (kind == kEditAssignButtonGroup) {
                    const int slot = slotOf(kAssignLabelTypes, type);
                    part = slot >= 0 ? &r.assignLabels[slot] : nullptr;
                } else if (kind == kEditJoystick) {
                    const int slot = slotOf(kJoystickTitles, attribute(e, "title"));
                    part = slot >= 0 ? &r.joystick.labels[slot] : nullptr;
                } else {
                    part = &r.groupLabel;
                }
                if (part)
                    applyLabelProperties(label, *part);
            }
        }
        for (CView* inner : membersOf(*this, kContainers, view))
            applyControlProperties(inner, r, true);
        if (!nested) {
            // The frame fits the members as they are now: a member that the
            // record made larger is not cut off by the group.
            applyBackgroundBitmap(container, r.frame, false);
            setViewSize(view, r.frame.size.c_str());
            applyGroupFrameRecord(r.frame);
            if (const pugi::xml_node element = getViewNode(view)) {
                setNodeAttributeString(element, "custom-view-name", r.frame.customViewName);
                setNodeAttributeString(element, "sub-controller", r.frame.subController);
                if (!r.frame.newTemplateName.empty())
                    setNodeAttributeString(element, "template", r.frame.newTemplateName);
            }
            if (frame)
                frame->invalid();
        }
    }
    if (kind == kEditTextLabel && listHolds(kTextLabels, view) && getViewNode(view))
        applyLabelProperties(view, r.groupLabel);
    return true;
}

// ---------------------------------------------------------------------------
// Radio button labels

CTextLabel* CVkriVSTEditor::createLabelFromRecord(const LabelRecord& r) const
{
    const CPoint origin = parsePointText(r.origin.c_str());
    const CPoint size = parsePointText(r.size.c_str());
    auto* label = new CTextLabel(CRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y), nullptr, nullptr, 0);
    label->setText(r.title.c_str());
    CFontDesc* font = createFontDesc(r.fontName.c_str(), r.fontSize, r.bold != 0, r.italic != 0, false, false);
    if (!font) {
        label->forget();
        return nullptr;
    }
    label->setFont(font);
    font->forget();
    label->setFontColor(resolveColor(r.fontColor.c_str()));
    label->setTag(wholeNumber(r.controlTag.c_str()));
    label->setTransparency(r.transparent != 0);
    return label;
}

bool CVkriVSTEditor::addRadioButtonLabel(CView* view, int kind, LabelRecord& r)
{
    auto* container = dynamic_cast<CViewContainer*>(view);
    if (!container || kind != kEditRadioButtonGroup || !getViewNode(container))
        return false;
    const pugi::xml_node templateElement = groupTemplate(*this, container);
    if (!templateElement)
        return false;
    CTextLabel* label = createLabelFromRecord(r);
    if (!label)
        return false;
    container->addView(label);
    r.element = buildTextLabelElement(templateElement, r, "radiobtnlabel", "");
    setViewNode(label, r.element);
    registerView(kTextLabels, label);
    return static_cast<bool>(r.element);
}

void CVkriVSTEditor::removeRadioButtonLabel(CView* view, const LabelRecord& r)
{
    if (!view || !getViewNode(view))
        return;
    const pugi::xml_node templateElement = groupTemplate(*this, view);
    if (!templateElement)
        return;
    descgui::CViewList& labels = m_Lists[kTextLabels];
    std::vector<CView*> kept;
    std::vector<CView*> removed;
    for (CView* label : labels.views()) {
        const pugi::xml_node e = getViewNode(label);
        if (!e)
            return;
        (e == r.element ? removed : kept).push_back(label);
    }
    labels.assign(kept);
    for (CView* label : removed) {
        removeChildElement(templateElement, r.element);
        if (auto* parent = dynamic_cast<CViewContainer*>(label->getParentView()))
            parent->removeView(label, true);
    }
}
