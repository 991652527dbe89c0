// The facade's free names for new groups and its bitmap entries: straight
// through to the editor, the empty answer without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

#include <utility>

namespace {

// The editor's answer of a name query, the empty text without an editor.
std::string nameOf(const CVkriVSTEditor* editor, std::string (CVkriVSTEditor::*query)() const)
{
    return editor ? (editor->*query)() : std::string();
}

}  // namespace

std::string CVSTGUIEditorProxy::uniqueKnobGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueKnobGroupName);
}
std::string CVSTGUIEditorProxy::uniqueSliderGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueSliderGroupName);
}
std::string CVSTGUIEditorProxy::uniqueRadioButtonGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueRadioButtonGroupName);
}
std::string CVSTGUIEditorProxy::uniqueSwitchGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueSwitchGroupName);
}
std::string CVSTGUIEditorProxy::uniqueMeterGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueMeterGroupName);
}
std::string CVSTGUIEditorProxy::uniqueAssignButtonGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueAssignButtonGroupName);
}
std::string CVSTGUIEditorProxy::uniqueLcdGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueLcdGroupName);
}
std::string CVSTGUIEditorProxy::uniqueJoystickGroupName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueJoystickGroupName);
}
std::string CVSTGUIEditorProxy::uniqueViewContainerName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueViewContainerName);
}
std::string CVSTGUIEditorProxy::uniqueSwitchViewName() const
{
    return nameOf(m_pEditor.get(), &CVkriVSTEditor::uniqueSwitchViewName);
}

std::string CVSTGUIEditorProxy::makeUniqueTemplateName(std::string prefix) const
{
    return m_pEditor ? m_pEditor->makeUniqueTemplateName(std::move(prefix)) : std::string();
}

std::unique_ptr<std::string[]> CVSTGUIEditorProxy::getUserTemplateNames(int* count) const
{
    return m_pEditor ? m_pEditor->getUserTemplateNames(count) : nullptr;
}

const char* CVSTGUIEditorProxy::getBitmapNameAt(int index) const
{
    return m_pEditor ? m_pEditor->getBitmapNameAt(index) : nullptr;
}

const char* CVSTGUIEditorProxy::getBitmapType(const char* bitmapName) const
{
    return m_pEditor ? m_pEditor->getBitmapType(bitmapName) : "";
}

bool CVSTGUIEditorProxy::setBitmapType(const char* bitmapName, const char* type)
{
    return m_pEditor && m_pEditor->setBitmapType(bitmapName, type);
}

bool CVSTGUIEditorProxy::setBitmapPath(const char* bitmapName, const char* path)
{
    return m_pEditor && m_pEditor->setBitmapPath(bitmapName, path);
}

bool CVSTGUIEditorProxy::setNinePartOffsets(const char* bitmapName, bool tiled, const int* left, const int* top,
                                            const int* right, const int* bottom)
{
    return m_pEditor && m_pEditor->setNinePartOffsets(bitmapName, tiled, left, top, right, bottom);
}
