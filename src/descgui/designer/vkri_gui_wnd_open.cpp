// Opening the property dialog for a clicked object: per opening message the
// bitmap lists it offers, the facade read that fills the record part of its
// kind and the record part the dialog is placed beside; then the tag list
// (narrowed for the LCD's knobs), the clicked assignable button, and the
// dialog placed and shown.
#include "descgui/designer/vkri_gui_wnd.h"

#include "descgui/designer/property_dialog_kinds.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/click_point.h"
#include "descgui/runtime/text_values.h"

#include <array>
#include <cmath>

using descgui::TemplateRecord;
using VSTGUI::CView;

namespace {

// One bitmap list: the bitmaps of up to three types, the first replacing
// the list and the others appended; with `untyped` also the bitmaps of no type.
struct BitmapList {
    std::array<const char*, 3> types{};
    bool untyped = false;
};

// The origin and size texts the dialog is placed beside.
struct Anchor {
    const std::string& origin;
    const std::string& size;
};

using Reader = bool (*)(CVSTGUIEditorProxy&, CView*, TemplateRecord&);
using AnchorOf = Anchor (*)(const TemplateRecord&);

struct Opening {
    UINT message;
    std::array<BitmapList, 4> lists;
    Reader read;
    AnchorOf anchor;
};

bool readGroup(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getControlProperties(v, r); }
bool readKnob(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getKnobProperties(v, r.knob); }
bool readSlider(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getSliderProperties(v, r.slider); }
bool readTextEdit(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getTextEditProperties(v, r.valueBox);
}
bool readOptionMenu(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getOptionMenuProperties(v, r.valueBox);
}
bool readKickButton(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getKickButtonProperties(v, r.assignButtons[0]);
}
bool readOnOffButton(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getOnOffButtonProperties(v, r.assignButtons[0]);
}
bool readViewContainer(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getViewContainerProperties(v, r.frame);
}
bool readXYPad(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getXYPadProperties(v, r.joystick); }
bool readMeter(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getMeterProperties(v, r.meter); }
bool readUserView(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { return e.getUserViewProperties(v, r.frame); }
bool readSwitchView(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getSwitchViewProperties(v, r.frame);
}
bool readVerticalSwitch(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getVerticalSwitchProperties(v, r.verticalSwitch);
}
bool readHorizontalSwitch(CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r)
{
    return e.getHorizontalSwitchProperties(v, r.horizontalSwitch);
}

Anchor atContainer(const TemplateRecord& r) { return {r.frame.origin, r.frame.size}; }
Anchor atLabel(const TemplateRecord& r) { return {r.groupLabel.origin, r.groupLabel.size}; }
Anchor atKnob(const TemplateRecord& r) { return {r.knob.origin, r.knob.size}; }
Anchor atSlider(const TemplateRecord& r) { return {r.slider.origin, r.slider.size}; }
Anchor atText(const TemplateRecord& r) { return {r.valueBox.origin, r.valueBox.size}; }
Anchor atButton(const TemplateRecord& r) { return {r.assignButtons[0].origin, r.assignButtons[0].size}; }
Anchor atPad(const TemplateRecord& r) { return {r.joystick.origin, r.joystick.size}; }
Anchor atMeter(const TemplateRecord& r) { return {r.meter.origin, r.meter.size}; }
Anchor atVerticalSwitch(const TemplateRecord& r) { return {r.verticalSwitch.origin, r.verticalSwitch.size}; }
Anchor atHorizontalSwitch(const TemplateRecord& r) { return {r.horizontalSwitch.origin, r.horizontalSwitch.size}; }

const BitmapList kNone{};
const BitmapList kKnobs{{"knob", "alphaknob270", "otherknob"}, true};
const BitmapList kVSliderBacks{{"vsliderback"}, true};
const BitmapList kVSliderHands{{"vsliderhand"}, true};
const BitmapList kHSliderBacks{{"hsliderback"}, true};
const BitmapList kHSliderHands{{"hsliderhand"}, true};
const BitmapList kButtons{{"assignbtn", "onoffbtn"}, true};
const BitmapList kBackgrounds{{"backgnd", "groupframe"}, true};
const std::array<BitmapList, 4> kMeterLists{BitmapList{{"vuon"}}, BitmapList{{"vuoff"}}, BitmapList{{"vuoninv"}},
                                            BitmapList{{"vuoffinv"}}};

const Opening kOpenings[] = {
    {2026, {kKnobs, kNone, kNone, kNone}, readGroup, atContainer},
    {2028, {kVSliderBacks, kVSliderHands, kNone, kNone}, readGroup, atContainer},
    {2030, {BitmapList{{"onoffbtn"}, true}, kNone, kNone, kNone}, readGroup, atContainer},
    {2031, {BitmapList{{"radiobtn"}, true}, kNone, kNone, kNone}, readGroup, atContainer},
    {2032, {BitmapList{{"assignbtn"}, true}, kNone, kNone, kNone}, readGroup, atContainer},
    {2033, kMeterLists, readGroup, atContainer},
    {2034, {BitmapList{{"alphaknob270"}, true}, BitmapList{{"knob"}, true}, kNone, kNone}, readGroup, atContainer},
    {2035, {kNone, kNone, kNone, kNone}, readGroup, atContainer},
    {2036, {kNone, kNone, kNone, kNone}, readGroup, atLabel},
    {2048, {kKnobs, kNone, kNone, kNone}, readKnob, atKnob},
    {2049, {kVSliderBacks, kVSliderHands, kNone, kNone}, readSlider, atSlider},
    {2050, {kHSliderBacks, kHSliderHands, kNone, kNone}, readSlider, atSlider},
    {2051, {kNone, kNone, kNone, kNone}, readTextEdit, atText},
    {2052, {kNone, kNone, kNone, kNone}, readOptionMenu, atText},
    {2053, {kButtons, kNone, kNone, kNone}, readKickButton, atButton},
    {2054, {kButtons, kNone, kNone, kNone}, readOnOffButton, atButton},
    {2055, {kBackgrounds, kNone, kNone, kNone}, readViewContainer, atContainer},
    {2056, {kNone, kNone, kNone, kNone}, readXYPad, atPad},
    {2057, kMeterLists, readMeter, atMeter},
    {2058, {BitmapList{{"analogvu"}}, kNone, kNone, kNone}, readMeter, atMeter},
    {2085, {kBackgrounds, kNone, kNone, kNone}, readUserView, atContainer},
    {2088, {kNone, kNone, kNone, kNone}, readSwitchView, atContainer},
    {2091, {BitmapList{{"vertswitch"}}, kNone, kNone, kNone}, readVerticalSwitch, atVerticalSwitch},
    {2094, {BitmapList{{"horizswitch"}}, kNone, kNone, kNone}, readHorizontalSwitch, atHorizontalSwitch},
};

const Opening* findOpening(UINT message)
{
    for (const Opening& o : kOpenings)
        if (o.message == message)
            return &o;
    return nullptr;
}

void fillBitmapList(const CVSTGUIEditorProxy& editor, const BitmapList& list, std::vector<std::string>& names)
{
    names.clear();
    for (const char* type : list.types)
        if (type)
            editor.getBitmapNames(&names, type, true, list.untyped);
}

constexpr UINT kMsgJoystickGroup = 2035;
constexpr UINT kMsgLcdGroup = 2034;
constexpr UINT kMsgAssignButtonGroup = 2032;
constexpr UINT kMsgKnob = 2048;
constexpr UINT kMsgRadioButtonGroup = 2031;

}  // namespace

// ---- texts of two numbers ---------------------------------------------------

bool CVkriGUIWnd::parsePairText(const std::string& text, int& first, int& second)
{
    return descgui::parsePairText(text.c_str(), first, second);
}

CPoint CVkriGUIWnd::pointFromText(const std::string& text)
{
    int x = 0, y = 0;
    parsePairText(text, x, y);
    return CPoint(x, y);
}

CSize CVkriGUIWnd::sizeFromText(const std::string& text)
{
    int w = 0, h = 0;
    parsePairText(text, w, h);
    return CSize(w, h);
}

bool CVkriGUIWnd::isPointInRecord(const std::string& origin, const std::string& size, CPoint point)
{
    // A rectangle that does not read holds no point.
    int x = 0, y = 0, w = 0, h = 0;
    if (!parsePairText(origin, x, y) || !parsePairText(size, w, h))
        return false;
    return point.x >= x && point.y >= y && point.x < x + w && point.y < y + h;
}

int CVkriGUIWnd::dialogTop(int top, int height, const CRect& screen, const CRect& centreOn)
{
    if (top + height > screen.bottom || top < screen.top)
        return centreOn.top + static_cast<int>(std::trunc((centreOn.Height() - height) / 2.0));
    return top;
}

// ---- the opening ------------------------------------------------------------

bool CVkriGUIWnd::loadPropertiesForMessage(UINT message, CView* view)
{
    const Opening* opening = findOpening(message);
    if (!opening || !m_pEditor || !m_pPropertyDlg)
        return false;
    if (message == kMsgRadioButtonGroup)
        m_pPropertyDlg->m_Record.radio.labelCount = 0;
    return opening->read(*m_pEditor, view, m_pPropertyDlg->m_Record);
}

void CVkriGUIWnd::fillLists(UINT message)
{
    CVSTKnobGroupEditor& dlg = *m_pPropertyDlg;
    dlg.m_ColorNames.clear();
    dlg.m_ColorValues.clear();
    m_pEditor->getColors(&dlg.m_ColorNames, &dlg.m_ColorValues);
    dlg.m_FontNames.clear();
    m_pEditor->getFontNames(&dlg.m_FontNames);
    dlg.m_ControlTagNames.clear();
    if (message == kMsgJoystickGroup)
        m_pEditor->getJoystickTagNames(&dlg.m_ControlTagNames);
    else
        m_pEditor->getControlTagNames(&dlg.m_ControlTagNames, 0);
    const Opening* opening = findOpening(message);
    std::vector<std::string>* lists[] = {&dlg.m_FirstGraphics, &dlg.m_SecondGraphics, &dlg.m_InvertedOnGraphics,
                                         &dlg.m_InvertedOffGraphics};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        lists[i]->clear();
        if (opening)
            fillBitmapList(*m_pEditor, opening->lists[i], *lists[i]);
    }
}

void CVkriGUIWnd::placePropertyDialog(UINT message)
{
    const Opening* opening = findOpening(message);
    if (!opening)
        return;
    const Anchor anchor = opening->anchor(m_pPropertyDlg->m_Record);
    CPoint origin = pointFromText(anchor.origin);
    const CSize size = sizeFromText(anchor.size);
    ClientToScreen(&origin);
    const CRect object(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy);
    CRect screen;
    CWnd::GetDesktopWindow()->GetWindowRect(&screen);
    // Beside the object, flipped to its left at the screen's right edge.
    m_pPropertyDlg->placeBeside(object, screen);
    CRect dialog;
    m_pPropertyDlg->GetWindowRect(&dialog);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    const int top = dialogTop(dialog.top, dialog.Height(), screen, client);
    if (top != dialog.top)
        m_pPropertyDlg->SetWindowPos(nullptr, dialog.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVkriGUIWnd::openPropertyDialog(UINT message, WPARAM point, CView* view)
{
    const int kind = descgui::kindOfOpenMessage(message);
    if (!m_pPropertyDlg || !m_pEditor || kind < 0)
        return;
    CVSTKnobGroupEditor& dlg = *m_pPropertyDlg;
    hidePropertyDialog();
    resetPropertyRecords();
    dlg.setKind(kind);
    if (message == kMsgLcdGroup) {
        m_LcdItems = m_pEditor->getLcdControlEntries();
        dlg.m_pLcdItems = m_LcdItems.empty() ? nullptr : m_LcdItems.data();
    }
    fillLists(message);
    loadPropertiesForMessage(message, view);

    if (message == kMsgKnob) {
        const std::string& tag = dlg.m_Record.knob.controlTag;
        if (tag == "ALPHA_WHEEL" || tag == "LCD_KNOB")
            dlg.m_ControlTagNames = {tag};
    }
    if (message == kMsgAssignButtonGroup) {
        const CPoint click(descgui::clickPointX(point), descgui::clickPointY(point));
        for (int i = 0; i < 3; ++i) {
            const descgui::ButtonRecord& button = dlg.m_Record.assignButtons[static_cast<std::size_t>(i)];
            if (isPointInRecord(button.origin, button.size, click))
                dlg.m_Record.assignButtonIndex = i;
        }
    }
    dlg.m_pEditedView = view;
    dlg.m_pEditor = m_pEditor;
    dlg.adjustForKind();
    placePropertyDialog(message);
    dlg.ShowWindow(SW_SHOW);
    m_pEditor->setEditDialogOpen(true);
}
