// The facade's door to the user templates: each passes straight to the
// editor, or does nothing and answers null or false without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

void CVSTGUIEditorProxy::saveAsUserTemplate(std::string name, VSTGUI::CView* view)
{
    if (m_pEditor)
        m_pEditor->saveAsUserTemplate(std::move(name), view);
}

VSTGUI::CViewContainer* CVSTGUIEditorProxy::createUserTemplateInstance(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createUserTemplateInstance(std::move(name), select) : nullptr;
}

bool CVSTGUIEditorProxy::renameUserTemplate(std::string oldName, std::string newName)
{
    return m_pEditor && m_pEditor->renameUserTemplate(std::move(oldName), std::move(newName));
}

bool CVSTGUIEditorProxy::deleteUserTemplate(const std::string& name)
{
    return m_pEditor && m_pEditor->deleteUserTemplate(name);
}
