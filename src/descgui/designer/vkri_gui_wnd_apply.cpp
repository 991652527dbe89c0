// The property dialog's messages to the GUI host window: each apply message
// writes the record part of its kind into the edited view through the
// facade, each remove message removes the object, 2079 saves a view
// container as a user template; and the picture container's image chooser.
#include "descgui/designer/vkri_gui_wnd.h"

#include "descgui/designer/user_image_chooser.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/designer/vstgui_editor_proxy.h"

using descgui::TemplateRecord;
using VSTGUI::CView;

namespace {

using Operation = void (*)(CVSTGUIEditorProxy&, CView*, TemplateRecord&);

struct RecordMessage {
    UINT message;
    Operation run;
};

const RecordMessage kApplies[] = {
    {2027, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyControlProperties(v, r); }},
    {2069, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setKnobBitmap(v, r.knob); }},
    {2070, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setSliderBitmaps(v, r.slider); }},
    {2071, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyTextEditProperties(v, r.valueBox); }},
    {2072, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyTextEditProperties(v, r.valueBox); }},
    {2073, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setKickButtonBitmap(v, r.assignButtons[0]); }},
    {2074, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setOnOffButtonBitmap(v, r.assignButtons[0]); }},
    {2075, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyViewContainerProperties(v, r.frame, false); }},
    {2076, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyXYPadProperties(v, r.joystick); }},
    {2077, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setMeterBitmaps(v, r.meter); }},
    {2078, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setMeterBitmaps(v, r.meter); }},
    {2087, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applyUserViewProperties(v, r.frame); }},
    {2090, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.applySwitchViewProperties(v, r.frame, false); }},
    {2093, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setVerticalSwitchBitmap(v, r.verticalSwitch); }},
    {2096,
     [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.setHorizontalSwitchBitmap(v, r.horizontalSwitch); }},
};

const RecordMessage kRemoves[] = {
    {2037, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeKnobGroup(r, v); }},
    {2038, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeSliderGroup(r, v); }},
    {2039, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeRadioButtonGroup(r, v); }},
    {2040, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeSwitchGroup(r, v); }},
    {2041, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeMeterGroup(r, v); }},
    {2042, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeAssignButtonGroup(r, v); }},
    {2043, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeLcdGroup(r, v); }},
    {2044, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeJoystickGroup(r, v); }},
    {2045, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeTextLabel(r, v); }},
    {2059, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeKnob(r.knob, v); }},
    {2060, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeSlider(r.slider, v); }},
    {2061, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeTextEdit(r.valueBox, v); }},
    {2062, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeOptionMenu(r.valueBox, v); }},
    {2063, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeKickButton(r.assignButtons[0], v); }},
    {2064, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeOnOffButton(r.assignButtons[0], v); }},
    {2065, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeViewContainer(r.frame, v); }},
    {2066, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeXYPad(r.joystick, v); }},
    {2067, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeMeter(r.meter, v); }},
    {2068, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeMeter(r.meter, v); }},
    {2086, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeUserView(r.frame, v); }},
    {2089, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeSwitchView(r.frame, v); }},
    {2092, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeVerticalSwitch(r.verticalSwitch, v); }},
    {2095, [](CVSTGUIEditorProxy& e, CView* v, TemplateRecord& r) { e.removeHorizontalSwitch(r.horizontalSwitch, v); }},
};

template <std::size_t N>
const RecordMessage* find(const RecordMessage (&table)[N], UINT message)
{
    for (const RecordMessage& m : table)
        if (m.message == message)
            return &m;
    return nullptr;
}

constexpr UINT kMsgApplyGroup = 2027;

}  // namespace

void CVkriGUIWnd::writeLcdItems()
{
    if (m_pEditor && !m_LcdItems.empty())
        m_pEditor->applyLcdControlEntries(m_LcdItems.data());
}

bool CVkriGUIWnd::applyRecord(UINT message, CView* view)
{
    const RecordMessage* apply = find(kApplies, message);
    if (!apply || !m_pEditor || !m_pPropertyDlg)
        return false;
    // The LCD's members go into the plug-in's controls before the group's
    // own properties are applied.
    if (message == kMsgApplyGroup && m_pPropertyDlg->getKind() == descgui::kEditLcdControl)
        writeLcdItems();
    apply->run(*m_pEditor, view, m_pPropertyDlg->m_Record);
    return true;
}

bool CVkriGUIWnd::removeObject(UINT message, CView* view)
{
    const RecordMessage* remove = find(kRemoves, message);
    if (!remove || !m_pEditor || !m_pPropertyDlg)
        return false;
    remove->run(*m_pEditor, view, m_pPropertyDlg->m_Record);
    return true;
}

void CVkriGUIWnd::saveAsUserTemplate(CView* view)
{
    if (!m_pEditor || !m_pPropertyDlg)
        return;
    m_pEditor->saveAsUserTemplate(m_pPropertyDlg->m_Record.frame.templateName, view);
    notifyUserTemplateSaved();
    m_pEditor->saveSnapshot(true);
}

void CVkriGUIWnd::chooseUserImage(CView* view)
{
    if (!m_pEditor)
        return;
    descgui::ContainerRecord record;
    if (m_pPropertyDlg)
        m_pPropertyDlg->m_pEditor = m_pEditor;
    if (!m_pEditor->getViewContainerProperties(view, record))
        return;
    record.transparent = "false";

    CUserImageChooser chooser;
    std::vector<std::string> names;
    m_pEditor->getBitmapNames(&names, "userimage", false, true);
    for (const std::string& name : names)
        chooser.m_Items.push_back(name.c_str());
    chooser.m_sSelection = record.bitmap.c_str();
    const INT_PTR result = chooser.DoModal();
    if (result == CUserImageChooser::kResultRemove) {
        m_pEditor->removeImage(record, view);
        return;
    }
    // Esc and the close box change nothing; OK takes a name only when there
    // was one to choose.
    if (result != IDOK || !chooser.hasChoice())
        return;
    record.bitmap = chooser.m_sSelection.str();
    m_pEditor->applyViewContainerProperties(view, record, true);
}
