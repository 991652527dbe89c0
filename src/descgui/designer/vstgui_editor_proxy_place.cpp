// The facade's door to placing and removing groups and images: each passes
// straight to the editor, or answers null or false without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"

using VSTGUI::CView;
using VSTGUI::CViewContainer;

bool CVSTGUIEditorProxy::discardPendingPlacement() { return m_pEditor && m_pEditor->discardPendingPlacement(); }

namespace {

// The left button held at (moved == true) or let go at a point of the
// screen, given to the editor's open frame in its own coordinates; false
// without one.
bool leftMouseToFrame(CVkriVSTEditor* editor, int screenX, int screenY, bool moved)
{
    CVkriFrame* frame = editor ? editor->getVkriFrame() : nullptr;
    VSTGUI::CPoint where(screenX, screenY);
    if (!frame || !frame->screenToFrame(where))
        return false;
    const VSTGUI::CButtonState left(VSTGUI::kLButton);
    if (moved)
        frame->onMouseMoved(where, left);
    else
        frame->onMouseUp(where, left);
    return true;
}

}  // namespace

bool CVSTGUIEditorProxy::movePaletteDrag(int screenX, int screenY)
{
    return leftMouseToFrame(m_pEditor.get(), screenX, screenY, true);
}

bool CVSTGUIEditorProxy::releasePaletteDrag(int screenX, int screenY)
{
    return leftMouseToFrame(m_pEditor.get(), screenX, screenY, false);
}

CViewContainer* CVSTGUIEditorProxy::createKnobGroup(std::string name, std::int32_t variant, bool select)
{
    return m_pEditor ? m_pEditor->createKnobGroup(std::move(name), variant, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createSliderGroup(std::string name, std::int32_t variant, bool select)
{
    return m_pEditor ? m_pEditor->createSliderGroup(std::move(name), variant, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createSwitchGroup(std::string name, std::int32_t variant, bool select)
{
    return m_pEditor ? m_pEditor->createSwitchGroup(std::move(name), variant, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createMeterGroup(std::string name, descgui::Flag inverted, std::int32_t unused,
                                                     bool select)
{
    return m_pEditor ? m_pEditor->createMeterGroup(std::move(name), inverted, unused, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createRadioButtonGroup(std::string name, std::int32_t unused, bool select)
{
    return m_pEditor ? m_pEditor->createRadioButtonGroup(std::move(name), unused, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createAssignButtonGroup(std::string name,
                                                            const descgui::AssignButtonDescription& buttons,
                                                            std::int32_t unused, bool select)
{
    return m_pEditor ? m_pEditor->createAssignButtonGroup(std::move(name), buttons, unused, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createLcdGroup(std::string name, std::int32_t unused, bool select)
{
    return m_pEditor ? m_pEditor->createLcdGroup(std::move(name), unused, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createJoystickGroup(std::string name, const descgui::JoystickDropLimits& limits,
                                                        std::int32_t variant, bool select)
{
    return m_pEditor ? m_pEditor->createJoystickGroup(std::move(name), limits, variant, select) : nullptr;
}

CViewContainer* CVSTGUIEditorProxy::createImage(std::string name, bool select)
{
    return m_pEditor ? m_pEditor->createImage(std::move(name), select) : nullptr;
}

bool CVSTGUIEditorProxy::removeKnobGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeKnobGroup(record, view);
}

bool CVSTGUIEditorProxy::removeSliderGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeSliderGroup(record, view);
}

bool CVSTGUIEditorProxy::removeSwitchGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeSwitchGroup(record, view);
}

bool CVSTGUIEditorProxy::removeMeterGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeMeterGroup(record, view);
}

bool CVSTGUIEditorProxy::removeRadioButtonGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeRadioButtonGroup(record, view);
}

bool CVSTGUIEditorProxy::removeAssignButtonGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeAssignButtonGroup(record, view);
}

bool CVSTGUIEditorProxy::removeLcdGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeLcdGroup(record, view);
}

bool CVSTGUIEditorProxy::removeJoystickGroup(descgui::TemplateRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeJoystickGroup(record, view);
}

bool CVSTGUIEditorProxy::removeImage(descgui::ContainerRecord& record, CView* view)
{
    return m_pEditor && m_pEditor->removeImage(record, view);
}
