// The templates of the template-GUI description: one group template per
// placed control, the fixed templates of the assignable-button bar, the LCD
// control and the vector joystick, and the template "Editor" that places
// them and the free text labels.
#include "descgui/runtime/template_gui_description_line.h"
#include "descgui/runtime/template_gui_description_writer.h"

#include "app/utilities.h"
#include "audio/plugin/pluginconstants.h"
#include "platform/ui/text_metrics.h"
#include "project/comma_list.h"
#include "project/dsp_project.h"
#include "project/units_field.h"

#include <cstring>
#include <optional>

using descgui::writer::Line;
using descgui::writer::pairText;
using descgui::writer::signedText;
using descgui::writer::unsignedText;

namespace {

constexpr const char* kBlack = "~ BlackCColor";
constexpr const char* kBlurb = "main_blurb_color";
constexpr const char* kSmallerFont = "~ NormalFontSmaller";
constexpr const char* kNormalFont = "~ NormalFont";
constexpr const char* kTwoStateList = "SWITCH_OFF,SWITCH_ON";
// The project's words of the fixed groups.
constexpr int kLcdFlag = 25;
constexpr int kJoystickFlag = 28;
constexpr int kAssignBarFlag = 31;
// A control's word: a member of the LCD control's list.
constexpr int kOnLcd = 31;

CString text(const char* p) { return CString(p ? p : ""); }
CString nameOf(const CUICtrl& c) { return text(c.cControlName); }
CString colourName(UINT colour) { return unsignedText(colour); }
// The units shown as a tooltip: the units half of the field, trimmed.
CString unitsOf(const CUICtrl& c) { return getUnitsPart(c.cControlUnits ? c.cControlUnits : ""); }

CString templateStart(const CString& name, const char* background, const char* size, const char* transparent)
{
    return Line(0, "template")
        .add("background-color", background)
        .add("background-color-draw-style", "filled and stroked")
        .add("class", "CViewContainer")
        .add("mouse-enabled", "true")
        .add("name", name)
        .add("origin", "0, 0")
        .add("size", size)
        .add("transparent", transparent)
        .open();
}

struct LabelArgs {
    CString back, font, fontColour, frame, origin, size;
    const char* subController = nullptr;  // none: not written
    const char* align = "center";
    CString title;
    const char* transparent = "true";
};

CString label(int tabs, const LabelArgs& a)
{
    Line l(tabs, "view");
    l.add("back-color", a.back)
        .add("background-offset", "0, 0")
        .add("class", "CTextLabel")
        .add("default-value", "0.5")
        .add("font", a.font)
        .add("font-antialias", "true")
        .add("font-color", a.fontColour)
        .add("frame-color", a.frame)
        .add("frame-width", "1")
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mouse-enabled", "true")
        .add("origin", a.origin)
        .add("round-rect-radius", "6")
        .add("shadow-color", "~ RedCColor")
        .add("size", a.size)
        .styleFlags();
    if (a.subController)
        l.add("sub-controller", a.subController);
    return l.add("text-alignment", a.align)
        .add("text-inset", "0, 0")
        .add("title", a.title)
        .add("transparent", a.transparent)
        .add("value-precision", "2")
        .add("wheel-inc-value", "0.1")
        .closed();
}

struct EditArgs {
    CString back, tag, defaultValue, font, fontColour, frame, mouse, origin, size;
    const char* subController = nullptr;
    CString title;
    std::optional<CString> tooltip;
    const char* transparent = "false";
};

CString textEdit(int tabs, const EditArgs& a)
{
    Line l(tabs, "view");
    l.add("back-color", a.back)
        .add("background-offset", "0, 0")
        .add("class", "CTextEdit")
        .add("control-tag", a.tag)
        .add("default-value", a.defaultValue)
        .add("font", a.font)
        .add("font-antialias", "true")
        .add("font-color", a.fontColour)
        .add("frame-color", a.frame)
        .add("frame-width", "1")
        .add("immediate-text-change", "false")
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mouse-enabled", a.mouse)
        .add("origin", a.origin)
        .add("round-rect-radius", "6")
        .add("shadow-color", "~ RedCColor")
        .add("size", a.size)
        .styleFlags();
    if (a.subController)
        l.add("sub-controller", a.subController);
    l.add("text-alignment", "center").add("text-inset", "0, 0").add("title", a.title);
    if (a.tooltip)
        l.add("tooltip", *a.tooltip);
    return l.add("transparent", a.transparent).add("value-precision", "2").add("wheel-inc-value", "0.1").closed();
}

struct KnobArgs {
    const char* bitmap;
    CString tag;
    const char* corona;
    std::optional<CString> customView;
    const char* defaultValue;
    const char* handle;
    const char* handleShadow;
    const char* imageHeight;
    const char* origin;
    const char* size;
    const char* subController;
    std::optional<CString> tooltip;
};

CString knob(const KnobArgs& a)
{
    Line l(1, "view");
    l.add("angle-range", "270")
        .add("angle-start", "135")
        .add("background-offset", "0, 0")
        .add("bitmap", a.bitmap)
        .add("circle-drawing", "false")
        .add("class", "CAnimKnob")
        .add("control-tag", a.tag)
        .add("corona-color", a.corona)
        .add("corona-dash-dot", "false")
        .add("corona-drawing", "false")
        .add("corona-from-center", "false")
        .add("corona-inset", "0")
        .add("corona-inverted", "false")
        .add("corona-outline", "false");
    if (a.customView)
        l.add("custom-view-name", *a.customView);
    l.add("default-value", a.defaultValue)
        .add("handle-color", a.handle)
        .add("handle-line-width", "1")
        .add("handle-shadow-color", a.handleShadow)
        .add("height-of-one-image", a.imageHeight)
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mouse-enabled", "true")
        .add("origin", a.origin)
        .add("size", a.size)
        .add("sub-controller", a.subController)
        .add("sub-pixmaps", "80");
    if (a.tooltip)
        l.add("tooltip", *a.tooltip);
    return l.add("transparent", "false")
        .add("value-inset", "0")
        .add("wheel-inc-value", "0.1")
        .add("zoom-factor", "1.5")
        .closed();
}

CString slider(const CUICtrl& c)
{
    return Line(1, "view")
        .add("background-offset", "0, 0")
        .add("bitmap", "vsbackground")
        .add("bitmap-offset", "0, 0")
        .add("class", "CSlider")
        .add("control-tag", nameOf(c))
        .add("custom-view-name", "")
        .add("default-value", "0.024024")
        .add("draw-back", "false")
        .add("draw-back-color", "~ WhiteCColor")
        .add("draw-frame", "false")
        .add("draw-frame-color", "~ WhiteCColor")
        .add("draw-value", "false")
        .add("draw-value-color", "~ WhiteCColor")
        .add("draw-value-from-center", "false")
        .add("draw-value-inverted", "false")
        .add("handle-bitmap", "vshandle")
        .add("handle-offset", "-2, 20")
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mode", "free click")
        .add("mouse-enabled", "true")
        .add("orientation", "vertical")
        .add("origin", "20, 6")
        .add("reverse-orientation", "false")
        .add("size", "32, 133")
        .add("tooltip", unitsOf(c))
        .add("transparent", "false")
        .add("transparent-handle", "true")
        .add("wheel-inc-value", "0.1")
        .add("zoom-factor", "10")
        .closed();
}

CString onOffButton(const char* bitmap, const CString& tag, const char* defaultValue, const char* origin,
                    const char* size)
{
    return Line(1, "view")
        .add("background-offset", "0, 0")
        .add("bitmap", bitmap)
        .add("class", "COnOffButton")
        .add("control-tag", tag)
        .add("default-value", defaultValue)
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mouse-enabled", "true")
        .add("origin", origin)
        .add("size", size)
        .add("transparent", "false")
        .add("wheel-inc-value", "0.1")
        .closed();
}

CString kickButton(const char* tag, const char* origin)
{
    return Line(1, "view")
        .add("background-offset", "0, 0")
        .add("bitmap", "assignbamber")
        .add("class", "CKickButton")
        .add("control-tag", tag)
        .add("default-value", "0")
        .add("height-of-one-image", "23")
        .add("max-value", "1")
        .add("min-value", "0")
        .add("mouse-enabled", "true")
        .add("origin", origin)
        .add("size", "75, 23")
        .add("sub-pixmaps", "2")
        .add("transparent", "false")
        .add("wheel-inc-value", "0.1")
        .closed();
}

CString referenceView(const CString& origin, const char* size, const CString& templateName, const char* transparent)
{
    return Line(1, "view")
        .add("background-color", kBlack)
        .add("background-color-draw-style", "filled and stroked")
        .add("class", "CViewContainer")
        .add("mouse-enabled", "true")
        .add("origin", origin)
        .add("size", size)
        .add("template", templateName)
        .add("transparent", transparent)
        .closed();
}

// The label above a knob or slider and over a radio strip.
LabelArgs groupLabel(const CUICtrl& c)
{
    LabelArgs a;
    a.back = kBlack;
    a.font = kSmallerFont;
    a.fontColour = kBlurb;
    a.frame = kBlack;
    a.origin = "0, 5";
    a.size = "75, 15";
    a.title = nameOf(c);
    return a;
}

// The value box under a knob or slider.
CString valueBox(const CUICtrl& c, const char* origin)
{
    EditArgs a;
    a.back = colourName(c.uControlTheme[8]);
    a.tag = nameOf(c);
    a.defaultValue = "0.024024";
    a.font = kSmallerFont;
    a.fontColour = colourName(c.uControlTheme[7]);
    a.frame = kBlack;
    a.mouse = "true";
    a.origin = origin;
    a.size = "45, 15";
    a.title = "0.5";
    a.tooltip = unitsOf(c);
    a.transparent = c.uControlTheme[20] != 0 ? "true" : "false";
    return textEdit(1, a);
}

bool isTwoStateList(const CUICtrl& c) { return text(c.cEnumeratedList) == kTwoStateList; }

}  // namespace

// -- Group templates --------------------------------------------------------------

void CTemplateGUIDescriptionWriter::appendControlTemplate(CStringArray& lines, const CUICtrl& c, int index) const
{
    const UINT* e = c.uControlTheme;
    const CString name = nameOf(c);
    switch (c.uControlType) {
    case FILTER_CONTROL_CONTINUOUSLY_VARIABLE: {
        if (e[0] != 0 && e[0] != 1)
            return;
        const bool isKnob = e[0] == 0;
        lines.Add(templateStart(name + (isKnob ? " KG" : " SLG"), kBlack, isKnob ? "75, 85" : "75, 138", "true"));
        lines.Add(label(1, groupLabel(c)));
        if (isKnob)
            lines.Add(knob({"knob", name, "~ WhiteCColor", CString(), "0.024024", "~ WhiteCColor", "~ GreyCColor",
                            "42", "16, 22", "42, 42", "", unitsOf(c)}));
        else
            lines.Add(slider(c));
        if (e[5] != 0)
            lines.Add(valueBox(c, isKnob ? "15, 67" : "15, 121"));
        lines.Add("</template>");
        return;
    }
    case FILTER_CONTROL_RADIO_SWITCH_VARIABLE: {
        const CString list = text(c.cEnumeratedList);
        if (isTwoStateList(c)) {
            lines.Add(templateStart(name + " 2SSW", kBlack, "60, 20", "false"));
            lines.Add(onOffButton("twossamber", name, c.fInitUserUINTValue == 1.0f ? "1" : "0", "0, 0", "60, 20"));
            LabelArgs a;
            a.back = kBlack;
            a.font = kSmallerFont;
            a.fontColour = colourName(e[4]);
            a.frame = kBlack;
            a.origin = "0, 0";
            a.size = "60, 20";
            a.title = name;
            lines.Add(label(1, a));
            lines.Add("</template>");
            return;
        }
        const int n = countCommaListItems(list);
        const int h = 18 * n;
        lines.Add(templateStart(name + " RBG", kBlack, "75, 166", "true"));
        const CString bitmap = n >= 2 && n <= 8 ? "rbstripamber" + signedText(n) : CString();
        lines.Add(Line(1, "view")
                      .add("background-offset", "0, 0")
                      .add("bitmap", bitmap)
                      .add("class", "CVerticalSwitch")
                      .add("control-tag", name)
                      .add("default-value", "0")
                      .add("height-of-one-image", signedText(h))
                      .add("max-value", signedText(n - 1))
                      .add("min-value", "0")
                      .add("mouse-enabled", "true")
                      .add("origin", "8, 20")
                      .add("size", "58, " + signedText(h))
                      .add("sub-pixmaps", signedText(n))
                      .add("transparent", "false")
                      .add("wheel-inc-value", "0.1")
                      .closed());
        lines.Add(label(1, groupLabel(c)));
        for (int k = 0; k < n; ++k) {
            LabelArgs a;
            a.back = kBlack;
            a.font = kSmallerFont;
            a.fontColour = colourName(e[4]);
            a.frame = kBlack;
            a.origin = "8, " + signedText(22 + 18 * k);
            a.size = "58, 15";
            a.title = getCommaListItem(list, k + 1);
            if (a.title.IsEmpty())
                a.title = "Button";
            lines.Add(label(1, a));
        }
        lines.Add("</template>");
        return;
    }
    case FILTER_CONTROL_LED_METER: {
        lines.Add(templateStart(name + signedText(index) + " MG", kBlack, "31, 100", "true"));
        const bool inverted = c.bUpsideDownMeter;
        lines.Add(Line(1, "view")
                      .add("background-offset", "0, 0")
                      .add("bitmap", inverted ? "vuledoninv" : "vuledon")
                      .add("class", "CVuMeter")
                      .add("control-tag", name + "(meter)")
                      .add("custom-view-name", inverted ? "InvertedMeterView" : "")
                      .add("decrease-step-value", "0.1")
                      .add("default-value", "0.5")
                      .add("max-value", "1")
                      .add("min-value", "0")
                      .add("mouse-enabled", "true")
                      .add("num-led", "20")
                      .add("off-bitmap", inverted ? "vuledoffinv" : "vuledoff")
                      .add("orientation", "vertical")
                      .add("origin", "7, 0")
                      .add("size", "17, 86")
                      .add("sub-controller", "")
                      .add("transparent", "false")
                      .add("wheel-inc-value", "0.1")
                      .closed());
        LabelArgs a;
        a.back = kBlack;
        a.font = kNormalFont;
        a.fontColour = kBlurb;
        a.frame = kBlurb;
        a.origin = "0, 86";
        a.size = "31, 14";
        a.title = name;
        lines.Add(label(1, a));
        lines.Add("</template>");
        return;
    }
    default:
        return;
    }
}

void CTemplateGUIDescriptionWriter::appendAssignButtonsTemplate(CStringArray& lines) const
{
    const CDSPProject& p = *m_pProject;
    lines.Add(templateStart("AssignButtons", kBlurb, "229, 23", "false"));
    struct Button {
        const CString& caption;
        bool latching;
        const char* tag;
        const char* origin;
        int colourEntry;
    };
    const Button buttons[] = {
        {p.m_AssignButton1Name, p.m_bLatchingAssignButton1, "ASSIGNBUTTON_1", "0, 0", 4},
        {p.m_AssignButton2Name, p.m_bLatchingAssignButton2, "ASSIGNBUTTON_2", "77, 0", 8},
        {p.m_AssignButton3Name, p.m_bLatchingAssignButton3, "ASSIGNBUTTON_3", "154, 0", 12},
    };
    for (const Button& b : buttons) {
        if (b.caption.IsEmpty())
            continue;
        if (b.latching)
            lines.Add(onOffButton("assignbamber", b.tag, "0", b.origin, "75, 23"));
        else
            lines.Add(kickButton(b.tag, b.origin));
        LabelArgs a;
        a.back = kBlurb;
        a.font = kSmallerFont;
        a.fontColour = colourName(p.m_uControlTheme[b.colourEntry]);
        a.frame = kBlurb;
        a.origin = b.origin;
        a.size = "75, 23";
        a.title = b.caption;
        lines.Add(label(1, a));
    }
    lines.Add("</template>");
}

void CTemplateGUIDescriptionWriter::appendLcdTemplate(CStringArray& lines) const
{
    lines.Add(templateStart("LCD Control", kBlack, "216, 96", "true"));
    lines.Add(knob({"alphablackgearknob1", "ALPHA_WHEEL", "lcd_on_color", CString("AlphaWheelKnobView"), "0.5",
                    "lcd_on_color", "8355711", "52", "2, 2", "52, 52", "", std::nullopt}));
    lines.Add(knob({"blackgearknob", "LCD_KNOB", "~ WhiteCColor", std::nullopt, "0.024024", "~ WhiteCColor",
                    "~ GreyCColor", "42", "112, 54", "42, 42", "LCDController", std::nullopt}));
    lines.Add("\t<view background-color=\"~ BlackCColor\" background-color-draw-style=\"filled and stroked\" "
              "class=\"CViewContainer\" mouse-enabled=\"true\" origin=\"54, 2\" size=\"160, 52\" "
              "transparent=\"false\">");
    LabelArgs name;
    name.back = kBlack;
    name.font = "~ SystemFont";
    name.fontColour = "65535";
    name.frame = kBlurb;
    name.origin = "4, 0";
    name.size = "154, 16";
    name.subController = "LCDControllerControlName";
    name.title = "ControlName";
    name.transparent = "false";
    lines.Add(label(2, name));
    LabelArgs count = name;
    count.origin = "4, 34";
    count.subController = "LCDControllerIndexCount";
    count.align = "right";
    count.title = "IndexCount";
    lines.Add(label(2, count));
    EditArgs value;
    value.back = kBlurb;
    value.tag = "LCD_KNOB";
    value.defaultValue = "0.5";
    value.font = "~ SystemFont";
    value.fontColour = "65535";
    value.frame = kBlurb;
    value.mouse = "";
    value.origin = "2, 18";
    value.size = "154, 16";
    value.subController = "LCDController";
    value.title = "Value";
    value.transparent = "false";
    lines.Add(textEdit(2, value));
    lines.Add("\t</view>");
    lines.Add("</template>");
}

void CTemplateGUIDescriptionWriter::appendJoystickTemplate(CStringArray& lines) const
{
    lines.Add(templateStart("Joystick Control", kBlurb, "186, 110", "true"));
    lines.Add(Line(1, "view")
                  .add("back-color", "Background")
                  .add("background-offset", "0, 0")
                  .add("class", "CXYPad")
                  .add("control-tag", "JOYSTICK")
                  .add("default-value", "0.5")
                  .add("font", "~ SystemFont")
                  .add("font-antialias", "true")
                  .add("font-color", kBlack)
                  .add("frame-color", kBlurb)
                  .add("frame-width", "2")
                  .add("max-value", "2")
                  .add("min-value", "0")
                  .add("mouse-enabled", "true")
                  .add("origin", "12, 12")
                  .add("round-rect-radius", "12")
                  .add("shadow-color", "~ RedCColor")
                  .add("size", "80, 80")
                  .styleFlags()
                  .add("sub-controller", "VectorJoystick")
                  .add("text-alignment", "center")
                  .add("text-inset", "0, 0")
                  .add("transparent", "false")
                  .add("value-precision", "2")
                  .add("wheel-inc-value", "0.1")
                  .closed());
    struct Drop {
        UINT id;
        const char* letter;
        int y;
    };
    for (const Drop& d : {Drop{60, "A", 12}, Drop{61, "B", 34}, Drop{62, "C", 56}, Drop{63, "D", 78}}) {
        const int items = countComboItems(d.id);
        if (findComboControlIndex(d.id) < 0 || items <= 0)
            continue;
        lines.Add(Line(1, "view")
                      .add("back-color", kBlack)
                      .add("background-offset", "0, 0")
                      .add("class", "COptionMenu")
                      .add("control-tag", text(getComboVariableName(d.id)))
                      .add("default-value", "0.5")
                      .add("font", kSmallerFont)
                      .add("font-antialias", "true")
                      .add("font-color", "65535")
                      .add("frame-color", kBlurb)
                      .add("frame-width", "1")
                      .add("max-value", signedText(items - 1))
                      .add("menu-check-style", "false")
                      .add("menu-popup-style", "false")
                      .add("min-value", "0")
                      .add("mouse-enabled", "true")
                      .add("origin", "126, " + signedText(d.y))
                      .add("round-rect-radius", "6")
                      .add("shadow-color", "~ RedCColor")
                      .add("size", "50, 16")
                      .styleFlags()
                      .add("text-alignment", "center")
                      .add("text-inset", "0, 0")
                      .add("transparent", "false")
                      .add("value-precision", "2")
                      .add("wheel-inc-value", "0.1")
                      .closed());
        LabelArgs a;
        a.back = kBlack;
        a.font = kNormalFont;
        a.fontColour = kBlurb;
        a.frame = kBlack;
        a.origin = "106, " + signedText(d.y);
        a.size = "18, 16";
        a.title = CString(d.letter) + ":";
        lines.Add(label(1, a));
    }
    struct Corner {
        const char* title;
        const char* origin;
        const char* frame;
    };
    for (const Corner& c : {Corner{"B", "45, 0", kBlack}, Corner{"C", "90, 45", kBlurb}, Corner{"A", "0, 45", kBlack},
                            Corner{"D", "45, 92", kBlack}}) {
        LabelArgs a;
        a.back = kBlack;
        a.font = kNormalFont;
        a.fontColour = kBlurb;
        a.frame = c.frame;
        a.origin = c.origin;
        a.size = "15, 15";
        a.title = c.title;
        lines.Add(label(1, a));
    }
    lines.Add("</template>");
}

bool CTemplateGUIDescriptionWriter::writeGroupTemplates(CStringArray& lines) const
{
    if (!m_pProject)
        return false;
    lines.RemoveAll();
    const CUIControlList& list = m_pProject->m_UIControlList;
    for (int i = 0; const CUICtrl* p = list.getAt(i); ++i) {
        if (p->uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ? !isPlacedContinuous(*p) : placedWord(*p) == 0)
            continue;
        if (p->uControlTheme[kOnLcd] == 1)
            continue;
        appendControlTemplate(lines, *p, i);
    }
    const UINT* words = m_pProject->m_uControlTheme;
    if (words[kAssignBarFlag] == 1)
        appendAssignButtonsTemplate(lines);
    if (words[kLcdFlag] != 0)
        appendLcdTemplate(lines);
    if (words[kJoystickFlag] != 0)
        appendJoystickTemplate(lines);
    return true;
}

// -- The template "Editor" --------------------------------------------------------

void CTemplateGUIDescriptionWriter::appendEditorLabels(CStringArray& lines) const
{
    for (int i = 0; i < 64; ++i) {
        const char* spec = m_pProject->m_TextLabels[i];
        if (!spec || !*spec)
            continue;
        CString rest(spec);
        const int bracket = rest.Find('[');
        if (bracket <= 0)
            continue;
        const CString title = rest.Left(bracket);
        const CString face = extractToken(rest, "[{[", "}}]");
        const CString size = extractToken(rest, "[{[", "}}]");
        const CString weight = extractToken(rest, "[{[", "}}]");
        // The title as a label shows it: a blank on each side, and two more
        // that the measuring adds. The label draws its font's size as the
        // height of its characters in pixels, so that is the height measured
        // (a cell height would give a box narrower than the text it shows).
        const CSize extent =
            measureTextExtent(face.GetString(), -screenLabelHeight(stringToInt(size)), stringToInt(weight),
                              "   " + title + "   ");
        LabelArgs a;
        a.back = kBlack;
        a.font = face;
        a.fontColour = "0";
        a.frame = kBlurb;
        a.origin = pairText(m_pProject->m_uLabelCX[i], m_pProject->m_uLabelCY[i]);
        a.size = pairText(static_cast<UINT>(extent.cx + 10), static_cast<UINT>(extent.cy + 10));
        a.title = title;
        lines.Add(label(1, a));
    }
}

bool CTemplateGUIDescriptionWriter::writeEditorTemplate(CStringArray& lines) const
{
    if (!m_pProject)
        return false;
    lines.RemoveAll();
    const UINT* words = m_pProject->m_uControlTheme;
    const CString guiSize = pairText(words[41], words[42]);
    lines.Add(Line(0, "template")
                  .add("background-color", "Background")
                  .add("background-color-draw-style", "filled and stroked")
                  .add("bitmap", "background")
                  .add("class", "CViewContainer")
                  .add("maxSize", guiSize)
                  .add("minSize", guiSize)
                  .add("mouse-enabled", "true")
                  .add("name", "Editor")
                  .add("origin", "0, 0")
                  .add("size", guiSize)
                  .add("transparent", "false")
                  .open());
    const CUIControlList& list = m_pProject->m_UIControlList;
    for (int i = 0; const CUICtrl* p = list.getAt(i); ++i) {
        const UINT* e = p->uControlTheme;
        const CString origin = pairText(e[23], e[24]);
        const CString name = nameOf(*p);
        switch (p->uControlType) {
        case FILTER_CONTROL_CONTINUOUSLY_VARIABLE:
            if (!isPlacedContinuous(*p))
                break;
            if (e[0] == 0)
                lines.Add(referenceView(origin, "75, 85", name + " KG", "true"));
            else if (e[0] == 1)
                lines.Add(referenceView(origin, "75, 138", name + " SLG", "true"));
            break;
        case FILTER_CONTROL_RADIO_SWITCH_VARIABLE:
            if (placedWord(*p) == 0 && e[kOnLcd] == 0)
                break;
            if (isTwoStateList(*p))
                lines.Add(referenceView(origin, "60, 20", name + " 2SSW", "false"));
            else
                lines.Add(referenceView(origin, "75, 166", name + " RBG", "true"));
            break;
        case FILTER_CONTROL_LED_METER:
            if (placedWord(*p) == 0 && e[kOnLcd] == 0)
                break;
            lines.Add(referenceView(origin, "31, 100", name + signedText(i) + " MG", "true"));
            break;
        default:
            break;
        }
    }
    if (words[kAssignBarFlag] == 1)
        lines.Add(referenceView(pairText(words[29], words[30]), "229, 23", "AssignButtons", "true"));
    appendEditorLabels(lines);
    if (words[kLcdFlag] != 0)
        lines.Add(referenceView(pairText(words[23], words[24]), "216, 96", "LCD Control", "true"));
    if (words[kJoystickFlag] != 0)
        lines.Add(referenceView(pairText(words[26], words[27]), "216, 104", "Joystick Control", "true"));
    lines.Add("</template>");
    return true;
}
