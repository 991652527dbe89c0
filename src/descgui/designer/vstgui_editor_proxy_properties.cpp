// The facade's door to templates and to the property records of placed
// objects: each passes straight to the editor, or answers false (and leaves
// its outputs alone) without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

using VSTGUI::CView;
using VSTGUI::CViewContainer;

bool CVSTGUIEditorProxy::getTemplateNames(std::vector<std::string>* names, std::string excluded) const
{
    return m_pEditor && m_pEditor->getTemplateNames(names, std::move(excluded));
}

bool CVSTGUIEditorProxy::hasTemplate(std::string templateName) const
{
    return m_pEditor && m_pEditor->hasTemplate(std::move(templateName));
}

bool CVSTGUIEditorProxy::instantiateTemplateInto(CViewContainer* container, const char* templateName)
{
    return m_pEditor && m_pEditor->instantiateTemplateInto(container, templateName);
}

bool CVSTGUIEditorProxy::getKnobProperties(CView* view, descgui::KnobRecord& record) const
{
    return m_pEditor && m_pEditor->getKnobProperties(view, record);
}

bool CVSTGUIEditorProxy::getSliderProperties(CView* view, descgui::SliderRecord& record) const
{
    return m_pEditor && m_pEditor->getSliderProperties(view, record);
}

bool CVSTGUIEditorProxy::getTextEditProperties(CView* view, descgui::TextRecord& record) const
{
    return m_pEditor && m_pEditor->getTextEditProperties(view, record);
}

bool CVSTGUIEditorProxy::getOptionMenuProperties(CView* view, descgui::TextRecord& record) const
{
    return m_pEditor && m_pEditor->getOptionMenuProperties(view, record);
}

bool CVSTGUIEditorProxy::getKickButtonProperties(CView* view, descgui::ButtonRecord& record) const
{
    return m_pEditor && m_pEditor->getKickButtonProperties(view, record);
}

bool CVSTGUIEditorProxy::getOnOffButtonProperties(CView* view, descgui::ButtonRecord& record) const
{
    return m_pEditor && m_pEditor->getOnOffButtonProperties(view, record);
}

bool CVSTGUIEditorProxy::getMeterProperties(CView* view, descgui::MeterRecord& record) const
{
    return m_pEditor && m_pEditor->getMeterProperties(view, record);
}

bool CVSTGUIEditorProxy::getXYPadProperties(CView* view, descgui::XYPadRecord& record) const
{
    return m_pEditor && m_pEditor->getXYPadProperties(view, record);
}

bool CVSTGUIEditorProxy::getVerticalSwitchProperties(CView* view, descgui::SwitchRecord& record) const
{
    return m_pEditor && m_pEditor->getVerticalSwitchProperties(view, record);
}

bool CVSTGUIEditorProxy::getHorizontalSwitchProperties(CView* view, descgui::SwitchRecord& record) const
{
    return m_pEditor && m_pEditor->getHorizontalSwitchProperties(view, record);
}

bool CVSTGUIEditorProxy::getViewContainerProperties(CView* view, descgui::ContainerRecord& record) const
{
    return m_pEditor && m_pEditor->getViewContainerProperties(view, record);
}

bool CVSTGUIEditorProxy::getSwitchViewProperties(CView* view, descgui::ContainerRecord& record) const
{
    return m_pEditor && m_pEditor->getSwitchViewProperties(view, record);
}

bool CVSTGUIEditorProxy::getUserViewProperties(CView* view, descgui::ContainerRecord& record) const
{
    return m_pEditor && m_pEditor->getUserViewProperties(view, record);
}

// From outside the group is never nested; only the editor's own recursion
// into inner groups passes true.
bool CVSTGUIEditorProxy::getControlProperties(CView* view, descgui::TemplateRecord& record) const
{
    return m_pEditor && m_pEditor->getControlProperties(view, record, false);
}

bool CVSTGUIEditorProxy::applyControlProperties(CView* view, descgui::TemplateRecord& record)
{
    return m_pEditor && m_pEditor->applyControlProperties(view, record, false);
}

bool CVSTGUIEditorProxy::applyViewContainerProperties(CView* view, descgui::ContainerRecord& record, bool fit)
{
    return m_pEditor && m_pEditor->applyViewContainerProperties(view, record, fit);
}

bool CVSTGUIEditorProxy::applySwitchViewProperties(CView* view, descgui::ContainerRecord& record, bool fit)
{
    return m_pEditor && m_pEditor->applySwitchViewProperties(view, record, fit);
}

bool CVSTGUIEditorProxy::applyUserViewProperties(CView* view, descgui::ContainerRecord& record)
{
    return m_pEditor && m_pEditor->applyUserViewProperties(view, record);
}

bool CVSTGUIEditorProxy::applyXYPadProperties(CView* view, const descgui::XYPadRecord& record)
{
    return m_pEditor && m_pEditor->applyXYPadProperties(view, record);
}

void CVSTGUIEditorProxy::applyTextEditProperties(CView* view, const descgui::TextRecord& record)
{
    if (m_pEditor)
        m_pEditor->applyTextProperties(view, record);
}

void CVSTGUIEditorProxy::setKnobBitmap(CView* view, descgui::KnobRecord& record)
{
    if (m_pEditor)
        m_pEditor->setKnobBitmap(view, record);
}

void CVSTGUIEditorProxy::setSliderBitmaps(CView* view, descgui::SliderRecord& record)
{
    if (m_pEditor)
        m_pEditor->setSliderBitmaps(view, record);
}

// Both button kinds share the editor's one button operation, and both
// switch kinds its one switch operation.
void CVSTGUIEditorProxy::setKickButtonBitmap(CView* view, descgui::ButtonRecord& record)
{
    if (m_pEditor)
        m_pEditor->setButtonBitmap(view, record);
}

void CVSTGUIEditorProxy::setOnOffButtonBitmap(CView* view, descgui::ButtonRecord& record)
{
    if (m_pEditor)
        m_pEditor->setButtonBitmap(view, record);
}

void CVSTGUIEditorProxy::setVerticalSwitchBitmap(CView* view, descgui::SwitchRecord& record)
{
    if (m_pEditor)
        m_pEditor->setSwitchBitmap(view, record);
}

void CVSTGUIEditorProxy::setHorizontalSwitchBitmap(CView* view, descgui::SwitchRecord& record)
{
    if (m_pEditor)
        m_pEditor->setSwitchBitmap(view, record);
}

bool CVSTGUIEditorProxy::setMeterBitmaps(CView* view, descgui::MeterRecord& record)
{
    return m_pEditor && m_pEditor->setMeterBitmaps(view, record);
}

bool CVSTGUIEditorProxy::addRadioButtonLabel(CView* container, std::int32_t kind, descgui::LabelRecord& label)
{
    return m_pEditor && m_pEditor->addRadioButtonLabel(container, kind, label);
}

void CVSTGUIEditorProxy::removeRadioButtonLabel(CView* container, const descgui::LabelRecord& label)
{
    if (m_pEditor)
        m_pEditor->removeRadioButtonLabel(container, label);
}
