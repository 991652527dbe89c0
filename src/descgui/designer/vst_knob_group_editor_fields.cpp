// The property dialog's fields: which record field each control shows and
// writes for each kind, the graphic, tag, font and colour lists, and the
// fields that do more than copy a value (a radio group's buttons from a
// plug-in control's choices, the meters' inverted graphics, the momentary
// button's notification modes).
#include "descgui/designer/vst_knob_group_editor.h"

#include "app/utilities.h"
#include "descgui/designer/add_font_dialog.h"
#include "descgui/designer/color_combo_choice.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/win_messages.h"
#include "project/comma_list.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

using namespace descgui;

namespace {

constexpr int kRadioSlots = 8;
constexpr int kRadioTextIds[kRadioSlots] = {IDC_KGE_RADIO_TEXT1, IDC_KGE_RADIO_TEXT2, IDC_KGE_RADIO_TEXT3,
                                            IDC_KGE_RADIO_TEXT4, IDC_KGE_RADIO_TEXT5, IDC_KGE_RADIO_TEXT6,
                                            IDC_KGE_RADIO_TEXT7, IDC_KGE_RADIO_TEXT8};
constexpr int kRadioOriginIds[kRadioSlots] = {IDC_KGE_RADIO_ORIGIN1, IDC_KGE_RADIO_ORIGIN2, IDC_KGE_RADIO_ORIGIN3,
                                              IDC_KGE_RADIO_ORIGIN4, IDC_KGE_RADIO_ORIGIN5, IDC_KGE_RADIO_ORIGIN6,
                                              IDC_KGE_RADIO_ORIGIN7, IDC_KGE_RADIO_ORIGIN8};

// The colour boxes by their place in m_ColorCombos.
enum ColorBox { kEditTextColor, kEditBackColor, kEditFrameColor, kLabelColor, kRadioColor, kPadBackColor, kPuckColor };

const char* const kFixedFonts[] = {"- Add New Font -",   "~ SystemFont",         "~ NormalFontVeryBig",
                                   "~ NormalFontBig",    "~ NormalFont",         "~ NormalFontSmall",
                                   "~ NormalFontSmaller", "~ NormalFontVerySmall", "~ SymbolFont"};
constexpr const char* kAddNewFont = "- Add New Font -";

// The momentary button's notification modes, in list order.
struct NotifyMode {
    const char* entry;
    int mode;
    const char* customView;
};
const NotifyMode kNotifyModes[] = {{"Mouse Down and Up", 0, "VkriKickButtonDU"},
                                   {"Mouse Down Only", 2, "VkriKickButtonD"},
                                   {"Mouse Up Only", 1, "VkriKickButtonU"}};

CColor colorOfValue(COLORREF value)
{
    return CColor(GetRValue(value), GetGValue(value), GetBValue(value), 0);
}

// "x, y" pairs are taken only with a comma after their first character.
bool holdsPair(const std::string& text)
{
    const std::size_t comma = text.find(',');
    return comma != std::string::npos && comma > 0;
}

// The parts of the record that the graphic group's fields show, by kind;
// null where the kind has no such field.
struct PartFields {
    std::string* bitmap = nullptr;
    std::string* secondBitmap = nullptr;
    std::string* controlTag = nullptr;
    std::string* origin = nullptr;
    std::string* size = nullptr;
    std::string* imageHeight = nullptr;
    std::string* images = nullptr;
    std::string* customView = nullptr;
};

PartFields partFields(TemplateRecord& r, int kind)
{
    PartFields p;
    const auto assign = static_cast<std::size_t>(std::clamp(r.assignButtonIndex, 0, 2));
    switch (kind) {
    case kEditKnobGroup:
    case kEditKnob:
        p = {&r.knob.bitmap, nullptr, &r.knob.controlTag, &r.knob.origin, &r.knob.size,
             &r.knob.heightOfOneImage, &r.knob.subPixmaps, kind == kEditKnob ? &r.knob.customViewName
                                                                              : &r.frame.customViewName};
        break;
    case kEditSliderGroup:
    case kEditSlider:
        p = {&r.slider.bitmap, &r.slider.handleBitmap, &r.slider.controlTag, &r.slider.origin, &r.slider.size,
             &r.slider.handleOffset, nullptr, kind == kEditSlider ? &r.slider.customViewName : &r.frame.customViewName};
        break;
    case kEditTwoStateSwitchGroup:
        p = {&r.switchButton.bitmap, nullptr, &r.switchButton.controlTag, &r.switchButton.origin,
             &r.switchButton.size, nullptr, nullptr, &r.frame.customViewName};
        break;
    case kEditRadioButtonGroup:
        p = {&r.radio.radioSwitch.bitmap, nullptr, &r.radio.radioSwitch.controlTag, &r.radio.radioSwitch.origin,
             &r.radio.radioSwitch.size, &r.radio.radioSwitch.heightOfOneImage, &r.radio.radioSwitch.subPixmaps,
             &r.frame.customViewName};
        break;
    case kEditAssignButtonGroup:
        // Its control tag is shown (the link is disabled) but never written.
        p = {&r.assignButtons[assign].bitmap, nullptr, &r.assignButtons[assign].controlTag,
             &r.assignButtons[assign].origin, &r.assignButtons[assign].size, nullptr, nullptr,
             &r.frame.customViewName};
        break;
    case kEditMeterGroup:
    case kEditLedMeter: {
        const bool inverted = r.meter.inverted != 0;
        p = {inverted ? &r.meter.invertedOnBitmap : &r.meter.onBitmap,
             inverted ? &r.meter.invertedOffBitmap : &r.meter.offBitmap,
             &r.meter.controlTag,
             &r.meter.origin,
             &r.meter.size,
             kind == kEditLedMeter ? &r.meter.ledCount : nullptr,
             nullptr,
             kind == kEditLedMeter ? &r.meter.customViewName : &r.frame.customViewName};
        break;
    }
    case kEditAnalogMeter:
        p = {&r.meter.onBitmap, nullptr, &r.meter.controlTag, &r.meter.origin, &r.meter.size,
             &r.meter.analogFrameHeight, &r.meter.analogLedCount, &r.meter.customViewName};
        break;
    case kEditLcdControl:
        p = {&r.lcd.alphaWheel.bitmap, &r.lcd.lcdKnob.bitmap, nullptr, &r.lcd.alphaWheel.origin,
             &r.lcd.alphaWheel.size, &r.lcd.lcdKnob.origin, &r.lcd.lcdKnob.size, &r.frame.customViewName};
        break;
    case kEditJoystick:
        p.customView = &r.frame.customViewName;
        break;
    case kEditTextLabel:
        p.customView = &r.groupLabel.customViewName;
        break;
    case kEditTextEdit:
    case kEditOptionMenu:
        p.customView = &r.valueBox.customViewName;
        break;
    case kEditKickButton:
    case kEditOnOffButton:
        p = {&r.assignButtons[0].bitmap, nullptr, &r.assignButtons[0].controlTag, &r.assignButtons[0].origin,
             &r.assignButtons[0].size, nullptr, nullptr, &r.assignButtons[0].customViewName};
        break;
    case kEditViewContainer:
        p = {&r.frame.bitmap, nullptr, nullptr, &r.frame.origin, &r.frame.size, nullptr, nullptr,
             &r.frame.customViewName};
        break;
    case kEditXYPad:
        p.customView = &r.joystick.customViewName;
        break;
    case kEditUserView:
        p = {&r.frame.bitmap, nullptr, &r.frame.controlTag, &r.frame.origin, &r.frame.size, nullptr, nullptr,
             &r.frame.customViewName};
        break;
    case kEditSwitchView:
        // Its custom view is shown (disabled) but never written.
        p = {nullptr, nullptr, &r.frame.templateSwitchControl, &r.frame.origin, &r.frame.size, nullptr, nullptr,
             &r.frame.customViewName};
        break;
    case kEditVerticalSwitch:
    case kEditHorizontalSwitch: {
        SwitchRecord& s = kind == kEditVerticalSwitch ? r.verticalSwitch : r.horizontalSwitch;
        p = {&s.bitmap, nullptr, &s.controlTag, &s.origin, &s.size, &s.heightOfOneImage, &s.subPixmaps,
             &s.customViewName};
        break;
    }
    default:
        break;
    }
    return p;
}

// The label that the text label group shows (the first of several it writes).
LabelRecord* shownLabel(TemplateRecord& r, int kind)
{
    switch (kind) {
    case kEditAssignButtonGroup:
        return &r.assignLabels[static_cast<std::size_t>(std::clamp(r.assignButtonIndex, 0, 2))];
    case kEditLcdControl:
        return &r.lcd.nameLabel;
    case kEditJoystick:
        return &r.joystick.labels[4];
    case kEditKnobGroup:
    case kEditSliderGroup:
    case kEditTwoStateSwitchGroup:
    case kEditRadioButtonGroup:
    case kEditMeterGroup:
    case kEditTextLabel:
        return &r.groupLabel;
    default:
        return nullptr;
    }
}

// The text record that the edit group shows.
TextRecord* shownValueBox(TemplateRecord& r, int kind)
{
    return kind == kEditJoystick ? &r.joystick.dropLists[0] : &r.valueBox;
}

bool hasSecondGraphic(int kind)
{
    return kind == kEditSliderGroup || kind == kEditSlider || kind == kEditMeterGroup || kind == kEditLedMeter ||
           kind == kEditLcdControl || kind == kEditKickButton;
}

bool isMeter(int kind) { return kind == kEditMeterGroup || kind == kEditLedMeter || kind == kEditAnalogMeter; }

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Small field helpers

namespace {

std::string fieldText(const CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return static_cast<const char*>(text);
}

CComboBox* comboOf(CWnd& dlg, int id) { return dynamic_cast<CComboBox*>(dlg.GetDlgItem(id)); }

// Fills a list box from names (after the given first entries) and selects
// the entry equal to selected: nothing, or the first entry when
// firstWhenMissing, when it is not listed.
void fillList(CWnd& dlg, int id, std::initializer_list<const char*> first, const std::vector<std::string>& names,
              const std::string& selected, bool firstWhenMissing)
{
    CComboBox* combo = comboOf(dlg, id);
    if (!combo)
        return;
    combo->ResetContent();
    for (const char* entry : first)
        combo->AddString(entry);
    for (const std::string& name : names)
        combo->AddString(name.c_str());
    int item = combo->FindStringExact(-1, selected.c_str());
    if (item < 0 && firstWhenMissing && combo->GetCount() > 0)
        item = 0;
    combo->SetCurSel(item);
}

// The selected entry's text into the field; the field stays without one.
bool takeSelection(CWnd& dlg, int id, std::string& field)
{
    CComboBox* combo = comboOf(dlg, id);
    if (!combo || combo->GetCurSel() < 0)
        return false;
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    field = static_cast<const char*>(text);
    return true;
}

void storePair(const CWnd& dlg, int id, std::string& field)
{
    const std::string text = fieldText(dlg, id);
    if (holdsPair(text))
        field = text;
}

void setChecked(CWnd& dlg, int id, bool checked) { dlg.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }

bool isChecked(const CWnd& dlg, int id) { return dlg.IsDlgButtonChecked(id) == BST_CHECKED; }

}  // namespace

// ---------------------------------------------------------------------------
// Filling

void CVSTKnobGroupEditor::fill()
{
    m_bFilled = false;
    const int kind = m_nKind;
    TemplateRecord& r = m_Record;
    layoutForKind();
    const PartFields part = partFields(r, kind);

    // 1-3: check boxes of the frame and the meter; the label's link stays off.
    if (kind == kEditViewContainer || kind == kEditUserView || kind == kEditSwitchView)
        setChecked(*this, IDC_KGE_FRAME_TRANSPARENT, r.frame.transparent == "true");
    setChecked(*this, IDC_KGE_HORIZONTAL, kind == kEditLedMeter && r.meter.horizontal);
    if (CWnd* labelLink = GetDlgItem(IDC_KGE_LABEL_LINK))
        labelLink->EnableWindow(FALSE);

    // 4: the control links.
    if (CWnd* link = GetDlgItem(IDC_KGE_LINK))
        link->EnableWindow(kind != kEditViewContainer && kind != kEditAssignButtonGroup);
    if (kind == kEditLcdControl) {
        fillList(*this, IDC_KGE_LINK, {"LCD_CONTROL"}, {}, "LCD_CONTROL", false);
    } else if (kind == kEditJoystick || kind == kEditXYPad) {
        fillList(*this, IDC_KGE_LINK, {}, {}, "", false);
        fillList(*this, IDC_KGE_EDIT_LINK, {"JOYSTICK_CONTROL"}, {}, "JOYSTICK_CONTROL", false);
        fillList(*this, IDC_KGE_PAD_X_TAG, {}, m_ControlTagNames, r.joystick.controlTagX, false);
        fillList(*this, IDC_KGE_PAD_Y_TAG, {}, m_ControlTagNames, r.joystick.controlTagY, false);
    } else if (kind == kEditViewContainer) {
        fillList(*this, IDC_KGE_LINK, {}, {}, "", false);
    } else {
        std::string tag = part.controlTag ? *part.controlTag : std::string();
        if (kind == kEditUserView && tag.empty())
            tag = "none";
        if (kind == kEditUserView)
            fillList(*this, IDC_KGE_LINK, {"none"}, m_ControlTagNames, tag, false);
        else
            fillList(*this, IDC_KGE_LINK, {}, m_ControlTagNames, tag, false);
        fillList(*this, IDC_KGE_EDIT_LINK, {}, m_ControlTagNames, r.valueBox.controlTag, false);
    }

    // 5: the graphics.
    fillGraphicLists();

    // 6: fonts.
    const LabelRecord* label = shownLabel(r, kind);
    const TextRecord* value = shownValueBox(r, kind);
    fillFontCombo(IDC_KGE_EDIT_FONT, value->fontName);
    fillFontCombo(IDC_KGE_LABEL_FONT, label ? label->fontName : std::string());
    fillFontCombo(IDC_KGE_RADIO_FONT, r.radio.labels[0].fontName);

    // 7: colours.
    std::string labelColor = label ? label->fontColor : std::string();
    if (kind == kEditViewContainer || kind == kEditSwitchView)
        labelColor = r.frame.backgroundColor;
    const std::string* colors[kColorComboCount] = {
        &value->fontColor, &value->backColor, kind == kEditXYPad ? &r.joystick.frameColor : &value->frameColor,
        &labelColor, &r.radio.labels[0].fontColor, &r.joystick.backColor, &r.joystick.fontColor};
    for (int i = 0; i < kColorComboCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if ((i == kPadBackColor || i == kPuckColor) && kind != kEditJoystick && kind != kEditXYPad) {
            m_ColorCombos[at].ResetContent();
            m_ColorSel[at] = CB_ERR;
            continue;
        }
        m_ColorSel[at] = fillColorCombo(m_ColorCombos[at], colors[i]->c_str());
    }

    // 8: the edit group's numbers and check boxes.
    const bool pad = kind == kEditXYPad;
    SetDlgItemText(IDC_KGE_EDIT_FRAME_WIDTH, intToString(pad ? r.joystick.frameWidth : value->frameWidth));
    SetDlgItemText(IDC_KGE_EDIT_RADIUS, intToString(pad ? r.joystick.roundRectRadius : value->roundRectRadius));
    setChecked(*this, IDC_KGE_EDIT_SHOW_FRAME, pad ? r.joystick.hasFrame : value->hasFrame);
    setChecked(*this, IDC_KGE_EDIT_ROUNDED, pad ? r.joystick.roundRect : value->roundRect);
    setChecked(*this, IDC_KGE_EDIT_TRANSPARENT, value->transparent);
    SetDlgItemText(IDC_KGE_EDIT_INSET, value->textInset.c_str());

    // 9: the graphic group's texts and the radio buttons.
    auto show = [this](int id, const std::string* field) { SetDlgItemText(id, field ? field->c_str() : ""); };
    show(IDC_KGE_ORIGIN, part.origin);
    show(IDC_KGE_SIZE, part.size);
    show(IDC_KGE_IMAGE_HEIGHT, part.imageHeight);
    show(IDC_KGE_IMAGES, part.images);
    SetDlgItemText(IDC_KGE_EXTRA, kind == kEditAnalogMeter ? r.meter.analogZeroFrame.c_str() : "");
    const int shownButtons = std::clamp(r.radio.labelCount, 0, kRadioSlots);
    for (int i = 0; i < kRadioSlots; ++i) {
        const LabelRecord& button = r.radio.labels[static_cast<std::size_t>(i)];
        SetDlgItemText(kRadioTextIds[i], i < shownButtons ? button.title.c_str() : "");
        SetDlgItemText(kRadioOriginIds[i], i < shownButtons ? button.origin.c_str() : "");
    }

    // 10: the label group's texts.
    if (kind == kEditJoystick) {
        SetDlgItemText(IDC_KGE_LABEL_TEXT, "JOYSTICK");
    } else if (kind != kEditLcdControl) {
        SetDlgItemText(IDC_KGE_LABEL_TEXT, label ? label->title.c_str() : "");
    }
    SetDlgItemText(IDC_KGE_LABEL_ORIGIN, label ? label->origin.c_str() : "");
    SetDlgItemText(IDC_KGE_LABEL_SIZE, label ? label->size.c_str() : "");

    // 11: the edit group's place.
    SetDlgItemText(IDC_KGE_EDIT_ORIGIN, value->origin.c_str());
    SetDlgItemText(IDC_KGE_EDIT_SIZE, value->size.c_str());

    // 12: filled; the bottom rows.
    m_bFilled = true;
    fillBottomRows();
    placeBottomRows();
}

void CVSTKnobGroupEditor::fillBottomRows()
{
    const PartFields part = partFields(m_Record, m_nKind);
    CWnd* vcName = GetDlgItem(IDC_KGE_VC_NAME);
    const bool named = !m_Record.frame.templateName.empty();
    SetDlgItemText(IDC_KGE_VC_NAME, named ? m_Record.frame.templateName.c_str() : "-- N/A --");
    if (vcName)
        vcName->EnableWindow(named);
    const std::string customView = part.customView ? *part.customView : std::string();
    SetDlgItemText(IDC_KGE_CUSTOM_VIEW, customView.c_str());
    if (CWnd* custom = GetDlgItem(IDC_KGE_CUSTOM_VIEW))
        custom->EnableWindow(m_nKind != kEditSwitchView && customView != "AlphaWheelKnobView" &&
                             customView != "LCDValueKnobView");
}

void CVSTKnobGroupEditor::fillGraphicLists()
{
    const int kind = m_nKind;
    TemplateRecord& r = m_Record;
    const PartFields part = partFields(r, kind);
    const bool inverted = (kind == kEditMeterGroup || kind == kEditLedMeter) && r.meter.inverted;
    const bool withNone = kind == kEditViewContainer || kind == kEditUserView;
    const bool firstWhenMissing = kind == kEditMeterGroup || kind == kEditLedMeter || kind == kEditAnalogMeter ||
                                  kind == kEditVerticalSwitch || kind == kEditHorizontalSwitch;
    std::string bitmap = part.bitmap ? *part.bitmap : std::string();
    if (withNone && bitmap.empty())
        bitmap = "none";
    const bool graphics = part.bitmap != nullptr;
    const std::vector<std::string> none;
    if (withNone)
        fillList(*this, IDC_KGE_GRAPHIC1, {"none"}, m_FirstGraphics, bitmap, false);
    else
        fillList(*this, IDC_KGE_GRAPHIC1, {}, graphics ? (inverted ? m_InvertedOnGraphics : m_FirstGraphics) : none,
                 bitmap, firstWhenMissing);

    if (kind == kEditKickButton) {
        CComboBox* modes = comboOf(*this, IDC_KGE_GRAPHIC2);
        if (!modes)
            return;
        modes->ResetContent();
        int item = 0;
        for (int i = 0; i < static_cast<int>(std::size(kNotifyModes)); ++i) {
            modes->AddString(kNotifyModes[i].entry);
            if (kNotifyModes[i].mode == r.assignButtons[0].notifyMode)
                item = i;
        }
        modes->SetCurSel(item);
    } else if (hasSecondGraphic(kind)) {
        fillList(*this, IDC_KGE_GRAPHIC2, {}, inverted ? m_InvertedOffGraphics : m_SecondGraphics,
                 part.secondBitmap ? *part.secondBitmap : std::string(), kind == kEditMeterGroup || kind == kEditLedMeter);
    } else {
        fillList(*this, IDC_KGE_GRAPHIC2, {}, none, "", false);
    }
}

void CVSTKnobGroupEditor::fillFontCombo(int id, const std::string& selected)
{
    CComboBox* combo = comboOf(*this, id);
    if (!combo)
        return;
    combo->ResetContent();
    for (const char* font : kFixedFonts)
        combo->AddString(font);
    for (const std::string& font : m_FontNames)
        if (combo->FindStringExact(-1, font.c_str()) < 0)
            combo->AddString(font.c_str());
    combo->SetCurSel(combo->FindStringExact(-1, selected.c_str()));
}

int CVSTKnobGroupEditor::fillColorCombo(CColorPickerCB& combo, const std::string& selected)
{
    return descgui::fillColorCombo(combo, m_ColorNames, m_ColorValues, selected.c_str());
}

// ---------------------------------------------------------------------------
// Saving

bool CVSTKnobGroupEditor::saveToRecord()
{
    // 1: only an open, filled dialog saves.
    if (!m_bFilled || !GetSafeHwnd() || !IsWindowVisible())
        return false;
    const int kind = m_nKind;
    TemplateRecord& r = m_Record;

    // 2: the frame's and the meter's check boxes.
    if (kind == kEditViewContainer || kind == kEditSwitchView)
        r.frame.transparent = isChecked(*this, IDC_KGE_FRAME_TRANSPARENT) ? "true" : "false";
    if (kind == kEditLedMeter)
        r.meter.horizontal = isChecked(*this, IDC_KGE_HORIZONTAL) ? 1 : 0;

    // 3: a new template name from VC Name.
    CWnd* vcName = GetDlgItem(IDC_KGE_VC_NAME);
    if (!vcName || !vcName->IsWindowEnabled()) {
        r.frame.newTemplateName.clear();
    } else {
        const std::string typed = fieldText(*this, IDC_KGE_VC_NAME);
        if (typed != r.frame.templateName)
            r.frame.newTemplateName = typed;
        else
            r.frame.newTemplateName.clear();
    }

    // 4: the custom view.
    if (kind != kEditSwitchView) {
        const PartFields part = partFields(r, kind);
        if (part.customView)
            *part.customView = fieldText(*this, IDC_KGE_CUSTOM_VIEW);
    }

    // 5: the face of a font added in this dialog.
    const std::string fontFace = fieldText(*this, IDC_KGE_FONT_FACE_HOLDER);

    // 6: the control link (the meters learn whether it is inverted).
    const bool linkStored = kind != kEditAssignButtonGroup && kind != kEditLcdControl && kind != kEditJoystick &&
                            kind != kEditTextLabel && kind != kEditTextEdit && kind != kEditOptionMenu &&
                            kind != kEditViewContainer && kind != kEditXYPad;
    std::string link;
    if (linkStored && takeSelection(*this, IDC_KGE_LINK, link)) {
        if (kind == kEditUserView && link == "none")
            link.clear();
        if (std::string* tag = partFields(r, kind).controlTag)
            *tag = link;
        if (isMeter(kind)) {
            const Flag inverted = (m_pEditor && m_pEditor->isControlMeterInverted(link)) ? 1 : 0;
            const bool changed = inverted != r.meter.inverted;
            r.meter.inverted = inverted;
            if (changed)
                fillGraphicLists();
        }
    }

    // 7, 8: the graphics (read again: the inverted flag picks the fields).
    const PartFields part = partFields(r, kind);
    std::string chosen;
    if (part.bitmap && takeSelection(*this, IDC_KGE_GRAPHIC1, chosen))
        *part.bitmap = (kind == kEditViewContainer || kind == kEditUserView) && chosen == "none" ? std::string() : chosen;
    if (hasSecondGraphic(kind) && takeSelection(*this, IDC_KGE_GRAPHIC2, chosen)) {
        if (kind == kEditKickButton) {
            r.assignButtons[0].notifyMode = 2;
            for (const NotifyMode& mode : kNotifyModes)
                if (chosen == mode.entry)
                    r.assignButtons[0].notifyMode = mode.mode;
        } else if (part.secondBitmap) {
            *part.secondBitmap = chosen;
        }
    }

    // 9, 10: the edit group, the joystick's and the XY pad's fields.
    auto storeColor = [this](int box, std::string& name, CColor& value) {
        CColorPickerCB& combo = m_ColorCombos[static_cast<std::size_t>(box)];
        if (combo.GetCurSel() < 0)
            return;
        name = static_cast<const char*>(combo.GetSelectedColorName());
        value = colorOfValue(combo.GetSelectedColorValue());
    };
    auto storeEditLook = [&](TextRecord& t) {
        takeSelection(*this, IDC_KGE_EDIT_FONT, t.fontName);
        t.fontFace = fontFace;
        storeColor(kEditTextColor, t.fontColor, t.fontColorValue);
        storeColor(kEditBackColor, t.backColor, t.backColorValue);
        storeColor(kEditFrameColor, t.frameColor, t.frameColorValue);
        t.frameWidth = stringToInt(fieldText(*this, IDC_KGE_EDIT_FRAME_WIDTH).c_str());
        t.hasFrame = isChecked(*this, IDC_KGE_EDIT_SHOW_FRAME) ? 1 : 0;
        t.transparent = isChecked(*this, IDC_KGE_EDIT_TRANSPARENT) ? 1 : 0;
        t.roundRectRadius = stringToInt(fieldText(*this, IDC_KGE_EDIT_RADIUS).c_str());
        t.roundRect = isChecked(*this, IDC_KGE_EDIT_ROUNDED) ? 1 : 0;
        storePair(*this, IDC_KGE_EDIT_INSET, t.textInset);
    };
    if (kind == kEditKnobGroup || kind == kEditSliderGroup || kind == kEditTextEdit || kind == kEditOptionMenu) {
        takeSelection(*this, IDC_KGE_EDIT_LINK, r.valueBox.controlTag);
        storeEditLook(r.valueBox);
        storePair(*this, IDC_KGE_EDIT_ORIGIN, r.valueBox.origin);
        storePair(*this, IDC_KGE_EDIT_SIZE, r.valueBox.size);
    }
    if (kind == kEditXYPad) {
        storeColor(kEditFrameColor, r.joystick.frameColor, r.joystick.frameColorValue);
        r.joystick.frameWidth = stringToInt(fieldText(*this, IDC_KGE_EDIT_FRAME_WIDTH).c_str());
        r.joystick.hasFrame = isChecked(*this, IDC_KGE_EDIT_SHOW_FRAME) ? 1 : 0;
        r.joystick.roundRectRadius = stringToInt(fieldText(*this, IDC_KGE_EDIT_RADIUS).c_str());
        r.joystick.roundRect = isChecked(*this, IDC_KGE_EDIT_ROUNDED) ? 1 : 0;
    }
    if (kind == kEditJoystick || kind == kEditXYPad) {
        takeSelection(*this, IDC_KGE_PAD_X_TAG, r.joystick.controlTagX);
        takeSelection(*this, IDC_KGE_PAD_Y_TAG, r.joystick.controlTagY);
        storeColor(kPadBackColor, r.joystick.backColor, r.joystick.backColorValue);
        storeColor(kPuckColor, r.joystick.fontColor, r.joystick.fontColorValue);
    }
    if (kind == kEditJoystick)
        for (TextRecord& dropList : r.joystick.dropLists)
            storeEditLook(dropList);

    // 11: the label group into the labels it names.
    auto storeLabelLook = [&](std::string& fontName, std::string& face, std::string& color, CColor& value) {
        takeSelection(*this, IDC_KGE_LABEL_FONT, fontName);
        face = fontFace;
        storeColor(kLabelColor, color, value);
    };
    if (kind == kEditViewContainer || kind == kEditSwitchView) {
        storeColor(kLabelColor, r.frame.backgroundColor, r.frame.backgroundColorValue);
    } else if (kind == kEditLcdControl) {
        for (LabelRecord* l : {&r.lcd.nameLabel, &r.lcd.countLabel})
            storeLabelLook(l->fontName, l->fontFace, l->fontColor, l->fontColorValue);
        storeLabelLook(r.lcd.valueBox.fontName, r.lcd.valueBox.fontFace, r.lcd.valueBox.fontColor,
                       r.lcd.valueBox.fontColorValue);
    } else if (kind == kEditJoystick) {
        for (LabelRecord& l : r.joystick.labels)
            storeLabelLook(l.fontName, l.fontFace, l.fontColor, l.fontColorValue);
    } else if (LabelRecord* l = shownLabel(r, kind)) {
        storeLabelLook(l->fontName, l->fontFace, l->fontColor, l->fontColorValue);
        storePair(*this, IDC_KGE_LABEL_ORIGIN, l->origin);
        storePair(*this, IDC_KGE_LABEL_SIZE, l->size);
        l->title = fieldText(*this, IDC_KGE_LABEL_TEXT);
    }

    // 12: place and size; the analog meter's zero frame.
    if (part.origin)
        storePair(*this, IDC_KGE_ORIGIN, *part.origin);
    if (part.size)
        storePair(*this, IDC_KGE_SIZE, *part.size);
    if (kind == kEditAnalogMeter)
        r.meter.analogZeroFrame = fieldText(*this, IDC_KGE_EXTRA);

    // 13: the image fields, as typed.
    if (part.imageHeight)
        *part.imageHeight = fieldText(*this, IDC_KGE_IMAGE_HEIGHT);
    if (part.images && kind != kEditRadioButtonGroup)
        *part.images = fieldText(*this, IDC_KGE_IMAGES);

    // 14: the radio buttons.
    if (kind == kEditRadioButtonGroup) {
        RadioRecord& radio = r.radio;
        const int oldCount = std::clamp(std::atoi(radio.radioSwitch.subPixmaps.c_str()), 0, kRadioSlots);
        int newCount = std::atoi(fieldText(*this, IDC_KGE_IMAGES).c_str());
        // The group has eight label slots: a larger count is eight buttons.
        if (newCount > kRadioSlots) {
            newCount = kRadioSlots;
            SetDlgItemText(IDC_KGE_IMAGES, intToString(newCount));
        }
        newCount = std::max(newCount, 0);
        radio.radioSwitch.subPixmaps = fieldText(*this, IDC_KGE_IMAGES);
        for (int i = 0; i < newCount; ++i) {
            LabelRecord& button = radio.labels[static_cast<std::size_t>(i)];
            takeSelection(*this, IDC_KGE_RADIO_FONT, button.fontName);
            storeColor(kRadioColor, button.fontColor, button.fontColorValue);
            button.title = fieldText(*this, kRadioTextIds[i]);
            button.origin = fieldText(*this, kRadioOriginIds[i]);
        }
        radio.labelCount = newCount;
        for (int i = oldCount; i < newCount; ++i) {
            LabelRecord& added = radio.labels[static_cast<std::size_t>(i)];
            added.transparent = 1;
            if (m_pEditor)
                m_pEditor->addRadioButtonLabel(m_pEditedView, kEditRadioButtonGroup, added);
        }
        for (int i = newCount; i < oldCount; ++i)
            if (m_pEditor)
                m_pEditor->removeRadioButtonLabel(m_pEditedView, radio.labels[static_cast<std::size_t>(i)]);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Change handlers

void CVSTKnobGroupEditor::onEditLeft(UINT nID)
{
    (void)nID;
    applyEdits(true);
}

void CVSTKnobGroupEditor::onButtonClicked(UINT nID)
{
    switch (nID) {
    case IDC_KGE_SETUP:
        onSetupList();
        break;
    case IDC_KGE_REMOVE:
        onRemove();
        break;
    case IDC_KGE_SAVE_AS:
        onSaveAs();
        break;
    case IDC_KGE_EDIT_SHOW_FRAME:
    case IDC_KGE_EDIT_TRANSPARENT:
    case IDC_KGE_EDIT_ROUNDED:
    case IDC_KGE_FRAME_TRANSPARENT:
    case IDC_KGE_HORIZONTAL:
        applyEdits(true);
        break;
    default:
        break;
    }
}

void CVSTKnobGroupEditor::onComboChanged(UINT nID)
{
    for (int i = 0; i < kColorComboCount; ++i)
        if (m_ColorCombos[static_cast<std::size_t>(i)].GetDlgCtrlID() == static_cast<int>(nID)) {
            onColorChanged(i);
            return;
        }
    switch (nID) {
    case IDC_KGE_GRAPHIC1:
        onGraphicChanged();
        break;
    case IDC_KGE_GRAPHIC2:
        onSecondGraphicChanged();
        break;
    case IDC_KGE_EDIT_FONT:
    case IDC_KGE_LABEL_FONT:
    case IDC_KGE_RADIO_FONT:
        onFontChanged(static_cast<int>(nID));
        break;
    case IDC_KGE_LINK:
        onControlLinkChanged();
        break;
    case IDC_KGE_EDIT_LINK:
        onEditLinkChanged();
        break;
    case IDC_KGE_LABEL_LINK:
    case IDC_KGE_PAD_X_TAG:
    case IDC_KGE_PAD_Y_TAG:
        applyEdits(true);
        break;
    default:
        break;
    }
}

void CVSTKnobGroupEditor::showSizeAgain()
{
    const PartFields part = partFields(m_Record, m_nKind);
    if (part.size)
        SetDlgItemText(IDC_KGE_SIZE, part.size->c_str());
}

void CVSTKnobGroupEditor::onGraphicChanged()
{
    applyEdits(true);
    // The apply may have sized the object to its new graphic.
    switch (m_nKind) {
    case kEditKnobGroup:
    case kEditKnob:
        SetDlgItemText(IDC_KGE_IMAGE_HEIGHT, m_Record.knob.heightOfOneImage.c_str());
        SetDlgItemText(IDC_KGE_IMAGES, m_Record.knob.subPixmaps.c_str());
        [[fallthrough]];
    case kEditSliderGroup:
    case kEditSlider:
    case kEditTwoStateSwitchGroup:
    case kEditAssignButtonGroup:
    case kEditMeterGroup:
    case kEditLedMeter:
    case kEditKickButton:
    case kEditOnOffButton:
    case kEditViewContainer:
    case kEditUserView:
        showSizeAgain();
        break;
    default:
        break;
    }
}

void CVSTKnobGroupEditor::onSecondGraphicChanged()
{
    if (m_nKind == kEditKickButton) {
        std::string chosen;
        takeSelection(*this, IDC_KGE_GRAPHIC2, chosen);
        const char* customView = "VkriKickButtonD";
        for (const NotifyMode& mode : kNotifyModes)
            if (chosen == mode.entry)
                customView = mode.customView;
        SetDlgItemText(IDC_KGE_CUSTOM_VIEW, customView);
    }
    applyEdits(true);
    if (m_nKind == kEditSliderGroup || m_nKind == kEditSlider || m_nKind == kEditMeterGroup ||
        m_nKind == kEditLedMeter)
        showSizeAgain();
}

void CVSTKnobGroupEditor::onColorChanged(int index)
{
    const auto at = static_cast<std::size_t>(index);
    if (!takeColorChoice(this, m_ColorCombos[at], m_ColorSel[at]))
        return;
    applyEdits(true);
}

void CVSTKnobGroupEditor::onFontChanged(int id)
{
    CComboBox* combo = comboOf(*this, id);
    if (!combo || combo->GetCurSel() < 0)
        return;
    CString chosen;
    combo->GetLBText(combo->GetCurSel(), chosen);
    TemplateRecord& r = m_Record;
    // The part whose font the box shows.
    std::string recordFont;
    if (id == IDC_KGE_EDIT_FONT)
        recordFont = shownValueBox(r, m_nKind)->fontName;
    else if (id == IDC_KGE_RADIO_FONT)
        recordFont = r.radio.labels[0].fontName;
    else if (const LabelRecord* label = shownLabel(r, m_nKind))
        recordFont = label->fontName;

    if (chosen == kAddNewFont) {
        CAddFontDialog dialog(this);
        dialog.m_nSize = 10;
        dialog.m_bBold = false;
        dialog.m_bItalic = false;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString entry;
            combo->GetLBText(i, entry);
            if (entry != kAddNewFont)
                dialog.m_TakenNames.push_back(entry);
        }
        if (dialog.DoModal() != IDOK) {
            // Back to the font the record holds; nothing changes.
            combo->SetCurSel(combo->FindStringExact(-1, recordFont.c_str()));
            return;
        }
        if (dialog.m_sFace == kAddNewFont)
            return;
        combo->SetCurSel(combo->AddString(dialog.m_sFontName));
        SetDlgItemText(IDC_KGE_FONT_FACE_HOLDER, dialog.m_sFace);
        saveToRecord();
        auto setStyle = [&](int& size, Flag& bold, Flag& italic) {
            size = dialog.m_nSize;
            bold = dialog.m_bBold ? 1 : 0;
            italic = dialog.m_bItalic ? 1 : 0;
        };
        if (id == IDC_KGE_EDIT_FONT) {
            if (m_nKind == kEditJoystick)
                for (TextRecord& t : r.joystick.dropLists)
                    setStyle(t.fontSize, t.bold, t.italic);
            else
                setStyle(r.valueBox.fontSize, r.valueBox.bold, r.valueBox.italic);
        } else if (id == IDC_KGE_RADIO_FONT) {
            for (LabelRecord& l : r.radio.labels)
                setStyle(l.fontSize, l.bold, l.italic);
        } else if (m_nKind == kEditLcdControl) {
            setStyle(r.lcd.nameLabel.fontSize, r.lcd.nameLabel.bold, r.lcd.nameLabel.italic);
            setStyle(r.lcd.countLabel.fontSize, r.lcd.countLabel.bold, r.lcd.countLabel.italic);
            setStyle(r.lcd.valueBox.fontSize, r.lcd.valueBox.bold, r.lcd.valueBox.italic);
        } else if (m_nKind == kEditJoystick) {
            for (LabelRecord& l : r.joystick.labels)
                setStyle(l.fontSize, l.bold, l.italic);
        } else if (LabelRecord* label = shownLabel(r, m_nKind)) {
            setStyle(label->fontSize, label->bold, label->italic);
        }
        applyEdits(false);
        return;
    }
    SetDlgItemText(IDC_KGE_FONT_FACE_HOLDER, "");
    applyEdits(true);
}

void CVSTKnobGroupEditor::onControlLinkChanged()
{
    std::string chosen;
    if (!takeSelection(*this, IDC_KGE_LINK, chosen))
        return;
    if (CComboBox* edit = comboOf(*this, IDC_KGE_EDIT_LINK))
        for (int i = 0; i < edit->GetCount(); ++i) {
            CString entry;
            edit->GetLBText(i, entry);
            if (startsWithNoCase(static_cast<const char*>(entry), chosen)) {
                edit->SetCurSel(i);
                break;
            }
        }
    SetDlgItemText(IDC_KGE_LABEL_TEXT, chosen.c_str());
    loadRadioLabelsFromControl();
    applyEdits(true);
}

void CVSTKnobGroupEditor::onEditLinkChanged()
{
    std::string chosen;
    if (!takeSelection(*this, IDC_KGE_EDIT_LINK, chosen))
        return;
    if (CComboBox* link = comboOf(*this, IDC_KGE_LINK))
        for (int i = 0; i < link->GetCount(); ++i) {
            CString entry;
            link->GetLBText(i, entry);
            if (startsWithNoCase(static_cast<const char*>(entry), chosen)) {
                link->SetCurSel(i);
                break;
            }
        }
    SetDlgItemText(IDC_KGE_LABEL_TEXT, chosen.c_str());
    applyEdits(true);
}

void CVSTKnobGroupEditor::loadRadioLabelsFromControl()
{
    if (m_nKind != kEditRadioButtonGroup || !m_pEditor)
        return;
    std::string tag;
    takeSelection(*this, IDC_KGE_LINK, tag);
    const char* choices = m_pEditor->getControlEnumList(tag.c_str());
    const CString list = choices ? choices : "";
    // The group has eight label slots: a control with more choices gets eight buttons.
    const int count = std::min(countCommaListItems(list), kRadioSlots);
    m_Record.radio.labelCount = count;

    // The strip's height per image; a strip said to hold no images is taken
    // as one image, so its height is never divided by zero.
    const int oldCount = stringToInt(fieldText(*this, IDC_KGE_IMAGES).c_str());
    const float stripHeight = stringToFloat(fieldText(*this, IDC_KGE_IMAGE_HEIGHT).c_str());
    const float oneImage = stripHeight / static_cast<float>(oldCount > 0 ? oldCount : 1);
    const int newStrip = static_cast<int>(static_cast<float>(count) * oneImage);
    SetDlgItemText(IDC_KGE_IMAGE_HEIGHT, intToString(newStrip));
    SetDlgItemText(IDC_KGE_IMAGES, intToString(count));

    // Width, then " ,", then the height.
    auto withHeight = [](const std::string& size, int height) {
        const std::size_t comma = size.find(',');
        const std::string width = comma == std::string::npos ? size : size.substr(0, comma);
        return width + " ," + std::to_string(height);
    };
    SetDlgItemText(IDC_KGE_SIZE, withHeight(fieldText(*this, IDC_KGE_SIZE), newStrip).c_str());
    std::string& frameSize = m_Record.frame.size;
    const std::size_t comma = frameSize.find(',');
    const int frameHeight = comma == std::string::npos ? 0 : std::atoi(frameSize.c_str() + comma + 1);
    frameSize = withHeight(frameSize, static_cast<int>(static_cast<float>(frameHeight) +
                                                       static_cast<float>(count - oldCount) * oneImage));

    for (int i = 0; i < kRadioSlots; ++i) {
        SetDlgItemText(kRadioTextIds[i], "");
        SetDlgItemText(kRadioOriginIds[i], "");
    }
    for (int i = 0; i < count; ++i) {
        CString item = getCommaListItem(list, i + 1);
        if (item == "SWITCH_OFF")
            item = "OFF";
        else if (item == "SWITCH_ON")
            item = "ON";
        SetDlgItemText(kRadioTextIds[i], item);
        SetDlgItemText(kRadioOriginIds[i], m_Record.radio.labels[static_cast<std::size_t>(i)].origin.c_str());
    }
}
