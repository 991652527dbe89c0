// The facade's door to placing and removing single objects: each passes
// straight to the editor, or answers null or false without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

using VSTGUI::CView;
using VSTGUI::CViewContainer;

CView* CVSTGUIEditorProxy::createKnob(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createKnob(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createSlider(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createSlider(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createTextEdit(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createTextEdit(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createOptionMenu(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createOptionMenu(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createKickButton(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createKickButton(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createOnOffButton(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createOnOffButton(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createVerticalSwitch(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createVerticalSwitch(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createHorizontalSwitch(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createHorizontalSwitch(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createMeter(std::string name, descgui::Flag inverted, descgui::Flag analog, bool select)
{
    return m_pEditor ? m_pEditor->createMeter(std::move(name), inverted, analog, select) : nullptr;
}

CView* CVSTGUIEditorProxy::createXYPad(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createXYPad(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createTextLabel(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createTextLabel(std::move(name), select) : nullptr;
}

CView* CVSTGUIEditorProxy::createUserView(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createUserView(std::move(name), select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createViewContainer(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createViewContainer(std::move(name), select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createSwitchView(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createSwitchView(std::move(name), select) : nullptr;
}

bool CVSTGUIEditorProxy::removeKnob(descgui::KnobRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeKnob(record, view);
}

bool CVSTGUIEditorProxy::removeSlider(descgui::SliderRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeSlider(record, view);
}

bool CVSTGUIEditorProxy::removeTextEdit(descgui::TextRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeTextEdit(record, view);
}

bool CVSTGUIEditorProxy::removeOptionMenu(descgui::TextRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeOptionMenu(record, view);
}

bool CVSTGUIEditorProxy::removeKickButton(descgui::ButtonRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeKickButton(record, view);
}

bool CVSTGUIEditorProxy::removeOnOffButton(descgui::ButtonRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeOnOffButton(record, view);
}

bool CVSTGUIEditorProxy::removeVerticalSwitch(descgui::SwitchRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeVerticalSwitch(record, view);
}

bool CVSTGUIEditorProxy::removeHorizontalSwitch(descgui::SwitchRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeHorizontalSwitch(record, view);
}

bool CVSTGUIEditorProxy::removeMeter(descgui::MeterRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeMeter(record, view);
}

bool CVSTGUIEditorProxy::removeXYPad(descgui::XYPadRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeXYPad(record, view);
}

bool CVSTGUIEditorProxy::removeTextLabel(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeTextLabel(record, view);
}

bool CVSTGUIEditorProxy::removeUserView(descgui::ContainerRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeUserView(record, view);
}

bool CVSTGUIEditorProxy::removeViewContainer(descgui::ContainerRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeViewContainer(record, view);
}

bool CVSTGUIEditorProxy::removeSwitchView(descgui::ContainerRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeSwitchView(record, view);
}
