// The controls built from their description elements, one creator per
// class. A creator reads the element's attributes, builds the control on
// the element's rectangle with the editor as its listener, marks it with its
// kind code and element, and lists it; its caller adds it to a container.
//
// Attributes are texts: a missing or empty one is skipped, numbers take the
// leading number of the text, booleans are true only for "true".
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_controls.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cbuttons.h"
#include "vstgui/cfont.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cswitch.h"
#include "vstgui/ctextedit.h"
#include "vstgui/ctextlabel.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

using namespace VSTGUI;

namespace {

const char* text(pugi::xml_node element, const char* name) { return CUidescDocument::getAttribute(element, name); }
bool present(pugi::xml_node element, const char* name) { return *text(element, name) != '\0'; }
bool isTrue(pugi::xml_node element, const char* name) { return std::strcmp(text(element, name), "true") == 0; }
float number(pugi::xml_node element, const char* name)
{
    return static_cast<float>(descgui::floatNumber(text(element, name)));
}
CPoint point(pugi::xml_node element, const char* name) { return CVkriVSTEditor::parsePointText(text(element, name)); }

// The text styles, each an attribute setting or clearing its bit.
constexpr struct {
    const char* attribute;
    int32 bit;
} kTextStyles[] = {
    {"style-3D-in", k3DIn},         {"style-3D-out", k3DOut},           {"style-no-draw", kNoDrawStyle},
    {"style-no-text", kNoTextStyle}, {"style-round-rect", kRoundRectStyle}, {"style-shadow-text", kShadowText},
    {"style-no-frame", kNoFrame},
};

void setStyleBit(CParamDisplay* display, int32 bit, bool on)
{
    display->setStyle(on ? (display->getStyle() | bit) : (display->getStyle() & ~bit));
}

// The vector knob's draw styles, each added when its attribute is "true".
constexpr struct {
    const char* attribute;
    int32 flag;
} kKnobDrawStyles[] = {
    {"corona-dash-dot", CKnob::kCoronaLineDashDot}, {"corona-drawing", CKnob::kCoronaDrawing},
    {"corona-from-center", CKnob::kCoronaFromCenter}, {"corona-inverted", CKnob::kCoronaInverted},
    {"corona-outline", CKnob::kCoronaOutline},       {"circle-drawing", CKnob::kCircleDrawing},
};

constexpr struct {
    const char* attribute;
    int32 flag;
} kSliderDrawStyles[] = {
    {"draw-back", CSlider::kDrawBack},
    {"draw-frame", CSlider::kDrawFrame},
    {"draw-value", CSlider::kDrawValue},
    {"draw-value-from-center", CSlider::kDrawValueFromCenter},
    {"draw-value-inverted", CSlider::kDrawInverted},
};

// The width of a plain drawn slider handle across its travel.
constexpr CCoord kPlainHandleThickness = 8;

}  // namespace

// Applies one attribute of the element to the view, when present. "styles"
// stands for the seven text styles.
static void applyAttribute(const CVkriVSTEditor& editor, CView* view, pugi::xml_node element, const char* name)
{
    auto* control = dynamic_cast<CControl*>(view);
    auto* display = dynamic_cast<CParamDisplay*>(view);
    const std::string n = name;
    if (n == "styles") {
        if (display)
            for (const auto& s : kTextStyles)
                if (present(element, s.attribute))
                    setStyleBit(display, s.bit, isTrue(element, s.attribute));
        return;
    }
    if (n == "font") {
        if (display)
            if (CFontDesc* font = editor.createFontByName(element)) {
                display->setFont(font);
                font->forget();
            }
        return;
    }
    if (!present(element, name))
        return;
    if (n == "transparent")
        view->setTransparency(isTrue(element, name));
    else if (n == "mouse-enabled")
        view->setMouseEnabled(isTrue(element, name));
    else if (n == "tooltip")
        view->setAttribute(kCViewTooltipAttribute, static_cast<uint32>(std::strlen(text(element, name)) + 1),
                           text(element, name));
    else if (control && n == "min-value")
        control->setMin(number(element, name));
    else if (control && n == "max-value")
        control->setMax(number(element, name));
    else if (control && n == "default-value")
        control->setDefaultValue(number(element, name));
    else if (control && n == "wheel-inc-value")
        control->setWheelInc(number(element, name));
    else if (control && n == "background-offset")
        control->setBackOffset(point(element, name));
    else if (control && n == "control-tag") {
        const int tag = editor.resolveControlTag(element);
        if (tag >= 0)
            control->setTag(tag);
    } else if (display) {
        if (n == "title") {
            if (auto* label = dynamic_cast<CTextLabel*>(view))
                label->setText(text(element, name));
        } else if (n == "back-color")
            display->setBackColor(editor.resolveColor(text(element, name)));
        else if (n == "font-antialias")
            display->setAntialias(isTrue(element, name));
        else if (n == "font-color")
            display->setFontColor(editor.resolveColor(text(element, name)));
        else if (n == "frame-color")
            display->setFrameColor(editor.resolveColor(text(element, name)));
        else if (n == "shadow-color")
            display->setShadowColor(editor.resolveColor(text(element, name)));
        else if (n == "frame-width")
            display->setFrameWidth(number(element, name));
        else if (n == "round-rect-radius")
            display->setRoundRectRadius(number(element, name));
        else if (n == "text-inset")
            display->setTextInset(point(element, name));
        else if (n == "text-alignment") {
            const std::string align = text(element, name);
            if (align == "left")
                display->setHoriAlign(kLeftText);
            else if (align == "center")
                display->setHoriAlign(kCenterText);
            else if (align == "right")
                display->setHoriAlign(kRightText);
        }
    }
}

static void applyAttributes(const CVkriVSTEditor& editor, CView* view, pugi::xml_node element,
                            std::initializer_list<const char*> names)
{
    for (const char* name : names)
        applyAttribute(editor, view, element, name);
}

// ---------------------------------------------------------------------------

CControlListener* CVkriVSTEditor::controlListener() { return dynamic_cast<CControlListener*>(this); }

int CVkriVSTEditor::resolveControlTag(pugi::xml_node element, const char* attribute) const
{
    const char* name = text(element, attribute);
    if (!*name)
        return -1;
    const char* tag = m_Document.getControlTagAttribute(name, "tag");
    return *tag ? descgui::wholeNumber(tag) : -1;
}

void CVkriVSTEditor::finishControl(CView* view, pugi::xml_node element, ControlKind kind, ViewListKind list)
{
    descgui::setKindCode(view, descgui::kControlKindAttribute, kind);
    setViewNode(view, element);
    if (m_bRegisterViews)
        registerView(list, view);
}

void CVkriVSTEditor::applyTextAttributes(CTextLabel* view, pugi::xml_node element)
{
    applyAttributes(*this, view, element,
                    {"title", "control-tag", "back-color", "font", "font-antialias", "font-color", "frame-color",
                     "frame-width", "round-rect-radius", "shadow-color", "text-alignment", "text-inset",
                     "background-offset", "min-value", "max-value", "wheel-inc-value", "styles", "transparent",
                     "mouse-enabled"});
}

CView* CVkriVSTEditor::createTextLabelFromNode(pugi::xml_node element)
{
    auto* label = new CTextLabel(elementRect(element), nullptr, nullptr, 0);
    applyTextAttributes(label, element);
    const std::string subController = text(element, "sub-controller");
    if (!subController.empty()) {
        if (subController == "LCDControllerControlName")
            m_pLcdTitleLabel = label;
        else if (subController == "LCDControllerIndexCount")
            m_pLcdCountLabel = label;
        if (!present(element, "vkrilabel-type")) {
            const char* type =
                m_Document.getCustomRecordValue("vkri-label-subcontroller", subController.c_str(), "vkrilabel-type");
            if (*type)
                setNodeAttribute(element, "vkrilabel-type", type);
        }
    }
    finishControl(label, element, kTextLabelKind, kTextLabels);
    return label;
}

CView* CVkriVSTEditor::createTextEditFromNode(pugi::xml_node element)
{
    auto* edit = new CTextEdit(elementRect(element), controlListener(), resolveControlTag(element), nullptr, nullptr, 0);
    applyTextAttributes(edit, element);
    applyAttributes(*this, edit, element, {"min-value", "max-value", "default-value", "tooltip"});
    if (present(element, "immediate-text-change"))
        edit->setImmediateTextChange(isTrue(element, "immediate-text-change"));
    finishControl(edit, element, kTextEditKind, kTextEdits);
    return edit;
}

CView* CVkriVSTEditor::createXYPadFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* pad = new CVKRIXYPad(elementRect(element));
    pad->setListener(controlListener());
    if (bitmap)
        pad->setBackground(bitmap);
    pad->setJoystick(std::strcmp(text(element, "control-tag"), "JOYSTICK") == 0);
    pad->setTag(resolveControlTag(element));
    pad->setAxisTags(resolveControlTag(element, "control-tagX"), resolveControlTag(element, "control-tagY"));
    applyAttributes(*this, pad, element,
                    {"back-color", "font", "font-antialias", "font-color", "frame-color", "frame-width",
                     "round-rect-radius", "shadow-color", "styles", "background-offset", "text-alignment",
                     "text-inset", "wheel-inc-value", "transparent", "mouse-enabled"});
    descgui::setKindCode(pad, descgui::kControlKindAttribute, kXYPadKind);
    setViewNode(pad, element);
    pad->invalid();
    if (m_bRegisterViews)
        registerView(kXYPads, pad);
    return pad;
}

CView* CVkriVSTEditor::createOptionMenuFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* menu = new COptionMenu(elementRect(element), controlListener(), resolveControlTag(element), bitmap, nullptr, 0);
    if (present(element, "menu-check-style"))
        setStyleBit(menu, kCheckStyle, isTrue(element, "menu-check-style"));
    if (present(element, "menu-popup-style"))
        setStyleBit(menu, kPopupStyle, isTrue(element, "menu-popup-style"));
    applyAttributes(*this, menu, element,
                    {"back-color", "font", "font-antialias", "font-color", "frame-color", "frame-width",
                     "round-rect-radius", "shadow-color", "text-alignment", "text-inset", "background-offset",
                     "min-value", "max-value", "default-value", "wheel-inc-value", "styles"});
    if (const char* title = text(element, "title"); *title) {
        menu->addEntry(title, 0, CMenuItem::kNoFlags);
        menu->setCurrent(0, true);
    }
    applyAttributes(*this, menu, element, {"transparent", "mouse-enabled"});
    finishControl(menu, element, kOptionMenuKind, kOptionMenus);
    return menu;
}

CView* CVkriVSTEditor::createKickButtonFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* button = new CVKRIKickButton(elementRect(element), controlListener(), resolveControlTag(element), bitmap,
                                       point(element, "background-offset"));
    const std::string mode = text(element, "custom-view-name");
    if (mode == "VkriKickButtonDU")
        button->setNotifyMode(CVKRIKickButton::kNotifyPressAndRelease);
    else if (mode == "VkriKickButtonD")
        button->setNotifyMode(CVKRIKickButton::kNotifyPress);
    else
        button->setNotifyMode(CVKRIKickButton::kNotifyRelease);
    if (present(element, "sub-pixmaps"))
        button->setNumSubPixmaps(descgui::wholeNumber(text(element, "sub-pixmaps")));
    applyAttributes(*this, button, element,
                    {"min-value", "max-value", "default-value", "wheel-inc-value", "transparent", "mouse-enabled"});
    finishControl(button, element, kKickButtonKind, kKickButtons);
    setViewSize(button, text(element, "size"));
    return button;
}

CView* CVkriVSTEditor::createMeterFromNode(pugi::xml_node element, CBitmap* onBitmap, CBitmap* offBitmap)
{
    const int ledCount = present(element, "num-led") ? descgui::wholeNumber(text(element, "num-led")) : -1;
    const int32 style = std::strcmp(text(element, "orientation"), "vertical") == 0 ? kVertical : kHorizontal;
    const std::string variant = text(element, "custom-view-name");
    bool inverted = false;
    bool analog = false;
    if (variant.find("InvertedMeterView") != std::string::npos) {
        inverted = true;
    } else if (variant.find("InvertedAnalogMeterView") != std::string::npos) {
        inverted = true;
        analog = true;
    } else if (variant.find("AnalogMeterView") != std::string::npos) {
        analog = true;
    }
    auto* meter = new CVKRIVuMeter(elementRect(element), onBitmap, offBitmap, ledCount, inverted, analog, style);
    if (analog) {
        // "..._H<frame height>_Z<zero frame>".
        double frameHeight = 0;
        double zeroFrame = 0;
        const size_t h = variant.find("_H");
        const size_t z = variant.find("_Z");
        if (h != std::string::npos && z != std::string::npos && z > h)
            frameHeight = descgui::floatNumber(variant.substr(h + 2, z - h - 2).c_str());
        if (z != std::string::npos)
            zeroFrame = descgui::floatNumber(variant.substr(z + 2).c_str());
        meter->setFrameCount(descgui::floatNumber(text(element, "num-led")));
        meter->setFrameHeight(frameHeight);
        meter->setZeroFrame(zeroFrame);
    }
    applyAttributes(*this, meter, element, {"min-value", "max-value", "default-value", "background-offset"});
    if (present(element, "control-tag"))
        meter->setTag(resolveControlTag(element));
    applyAttributes(*this, meter, element, {"wheel-inc-value", "transparent", "mouse-enabled"});
    if (present(element, "decrease-step-value"))
        meter->setDecreaseStepValue(number(element, "decrease-step-value"));
    finishControl(meter, element, analog ? kAnalogMeterKind : kLedMeterKind, kMeters);
    return meter;
}

CView* CVkriVSTEditor::createOnOffButtonFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* button = new COnOffButton(elementRect(element), controlListener(), resolveControlTag(element), bitmap, 0);
    applyAttributes(*this, button, element,
                    {"background-offset", "min-value", "max-value", "default-value", "wheel-inc-value", "transparent",
                     "mouse-enabled"});
    finishControl(button, element, kOnOffButtonKind, kOnOffButtons);
    setViewSize(button, text(element, "size"));
    return button;
}

CView* CVkriVSTEditor::createHorizontalSwitchFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* control = new CHorizontalSwitch(elementRect(element), controlListener(), resolveControlTag(element),
                                          descgui::wholeNumber(text(element, "sub-pixmaps")),
                                          number(element, "height-of-one-image"), 1, bitmap,
                                          point(element, "background-offset"));
    applyAttributes(*this, control, element,
                    {"min-value", "max-value", "default-value", "wheel-inc-value", "transparent", "mouse-enabled"});
    finishControl(control, element, kHorizontalSwitchKind, kHorizontalSwitches);
    return control;
}

CView* CVkriVSTEditor::createVerticalSwitchFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* control = new CVerticalSwitch(elementRect(element), controlListener(), resolveControlTag(element),
                                        descgui::wholeNumber(text(element, "sub-pixmaps")),
                                        number(element, "height-of-one-image"), 1, bitmap,
                                        point(element, "background-offset"));
    applyAttributes(*this, control, element,
                    {"min-value", "max-value", "default-value", "wheel-inc-value", "transparent", "mouse-enabled"});
    finishControl(control, element, kVerticalSwitchKind, kVerticalSwitches);
    return control;
}

CView* CVkriVSTEditor::createSliderFromNode(pugi::xml_node element, CBitmap* handleBitmap, CBitmap* bitmap)
{
    const CRect rect = elementRect(element);
    const int tag = resolveControlTag(element);
    const CPoint offset = point(element, "background-offset");
    // Without a handle bitmap the slider draws a plain handle across it.
    const bool vertical = std::strcmp(text(element, "orientation"), "vertical") == 0;
    const CCoord handleLength = handleBitmap ? (vertical ? handleBitmap->getHeight() : handleBitmap->getWidth())
                                             : kPlainHandleThickness;
    CSlider* slider = nullptr;
    if (vertical) {
        auto* v = new CVerticalVKRISlider(rect, controlListener(), tag, static_cast<int32>(rect.top),
                                          static_cast<int32>(rect.bottom - handleLength), handleBitmap, bitmap, offset,
                                          kBottom);
        v->setSwitchView(std::strcmp(text(element, "custom-view-name"), "SliderSwitchView") == 0);
        slider = v;
    } else {
        auto* h = new CHorizontalVKRISlider(rect, controlListener(), tag, static_cast<int32>(rect.left),
                                            static_cast<int32>(rect.right - handleLength), handleBitmap, bitmap,
                                            offset, kLeft);
        h->setSwitchView(std::strcmp(text(element, "custom-view-name"), "SliderSwitchView") == 0);
        slider = h;
    }
    if (present(element, "bitmap-offset"))
        slider->setOffset(point(element, "bitmap-offset"));
    if (present(element, "handle-offset"))
        slider->setOffsetHandle(point(element, "handle-offset"));
    if (present(element, "transparent-handle"))
        slider->setDrawTransparentHandle(isTrue(element, "transparent-handle"));
    const std::string mode = text(element, "mode");
    if (mode == "free click")
        slider->setMode(CSlider::kFreeClickMode);
    else if (mode == "touch")
        slider->setMode(CSlider::kTouchMode);
    else if (mode == "relative touch")
        slider->setMode(CSlider::kRelativeTouchMode);
    if (present(element, "draw-frame-color"))
        slider->setFrameColor(resolveColor(text(element, "draw-frame-color")));
    if (present(element, "draw-back-color"))
        slider->setBackColor(resolveColor(text(element, "draw-back-color")));
    if (present(element, "draw-value-color"))
        slider->setValueColor(resolveColor(text(element, "draw-value-color")));
    for (const auto& s : kSliderDrawStyles)
        if (isTrue(element, s.attribute))
            slider->setDrawStyle(slider->getDrawStyle() | s.flag);
    if (present(element, "zoom-factor"))
        slider->setZoomFactor(number(element, "zoom-factor"));
    applyAttributes(*this, slider, element,
                    {"wheel-inc-value", "default-value", "tooltip", "transparent", "mouse-enabled"});
    finishControl(slider, element, kSliderKind, kSliders);
    setViewSize(slider, text(element, "size"));
    return slider;
}

CView* CVkriVSTEditor::createKnobFromNode(pugi::xml_node element, CBitmap* bitmap)
{
    auto* knob = new CVKRIKnob(elementRect(element), controlListener(), resolveControlTag(element),
                               descgui::wholeNumber(text(element, "sub-pixmaps")),
                               number(element, "height-of-one-image"), bitmap, point(element, "background-offset"),
                               std::strcmp(text(element, "custom-view-name"), "KnobSwitchView") == 0);
    constexpr double kRadiansPerDegree = 2.0 * 3.14159265358979323846 / 360.0;
    if (present(element, "angle-range"))
        knob->setRangeAngle(static_cast<float>(number(element, "angle-range") * kRadiansPerDegree));
    if (present(element, "angle-start"))
        knob->setStartAngle(static_cast<float>(number(element, "angle-start") * kRadiansPerDegree));
    if (present(element, "zoom-factor"))
        knob->setZoomFactor(number(element, "zoom-factor"));
    if (present(element, "value-inset"))
        knob->setInsetValue(number(element, "value-inset"));
    if (present(element, "corona-color"))
        knob->setCoronaColor(resolveColor(text(element, "corona-color")));
    for (const auto& s : kKnobDrawStyles)
        if (isTrue(element, s.attribute))
            knob->setDrawStyle(knob->getDrawStyle() | s.flag);
    if (present(element, "corona-inset"))
        knob->setCoronaInset(number(element, "corona-inset"));
    if (present(element, "handle-color"))
        knob->setColorHandle(resolveColor(text(element, "handle-color")));
    if (present(element, "handle-shadow-color"))
        knob->setColorShadowHandle(resolveColor(text(element, "handle-shadow-color")));
    if (present(element, "handle-line-width"))
        knob->setHandleLineWidth(number(element, "handle-line-width"));
    knob->setMin(0.f);
    knob->setMax(1.f);
    applyAttributes(*this, knob, element,
                    {"default-value", "wheel-inc-value", "tooltip", "transparent", "mouse-enabled"});
    finishControl(knob, element, kKnobKind, kKnobs);
    return knob;
}
