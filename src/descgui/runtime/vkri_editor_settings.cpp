// The designer's settings kept in the description's custom section, and the
// keys the designer passes on to the frame.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/vkri_frame.h"

#include "platform/virtual_keys.h"

#include <algorithm>
#include <cstring>
#include <string>

// "true" is the only text that reads as true; a missing (or empty) setting
// reads as `missing`.
bool CVkriVSTEditor::readSettingFlag(const char* key, bool missing) const
{
    const char* value = m_Document.findCustomAttribute(key);
    return value ? std::strcmp(value, "true") == 0 : missing;
}

std::string CVkriVSTEditor::getDefaultLabelColor()
{
    if (const char* color = m_Document.findCustomAttribute("default-blurb-color"))
        return color;
    m_Document.setCustomAttribute("default-blurb-color", "~ BlackCColor");
    return "~ BlackCColor";
}

int CVkriVSTEditor::getKnobAction() const
{
    const char* action = m_Document.findCustomAttribute("KnobAction");
    return action ? descgui::wholeNumber(action) : 3;
}

bool CVkriVSTEditor::getAutosizeKnobs() const { return readSettingFlag("VKRIAutosizeKnobs", true); }
void CVkriVSTEditor::setAutosizeKnobs(bool on) { m_Document.setCustomAttribute("VKRIAutosizeKnobs", descgui::boolText(on)); }
bool CVkriVSTEditor::getAutosize() const { return readSettingFlag("VKRIAutosize", true); }
void CVkriVSTEditor::setAutosize(bool on) { m_Document.setCustomAttribute("VKRIAutosize", descgui::boolText(on)); }

// The grid steps by this many pixels and snapping divides by it: a size
// below 1 in the description reads as 1.
int CVkriVSTEditor::getGridSize() const
{
    const char* size = m_Document.findCustomAttribute("VKRIGridSize");
    return size ? std::max(1, descgui::wholeNumber(size)) : 5;
}

bool CVkriVSTEditor::setGridSize(int size)
{
    size = std::max(1, size);
    if (!m_Document.setCustomAttribute("VKRIGridSize", std::to_string(size).c_str()))
        return false;
    if (m_pFrame)
        m_pFrame->setGridSize(size);
    return true;
}

bool CVkriVSTEditor::getShowGrid() const { return readSettingFlag("VKRIShowGrid", false); }

void CVkriVSTEditor::setShowGrid(bool show)
{
    m_Document.setCustomAttribute("VKRIShowGrid", descgui::boolText(show));
    if (m_pFrame) {
        m_pFrame->setShowGrid(show);
        m_pFrame->invalid();
    }
}

std::string CVkriVSTEditor::getGridColor() const
{
    const char* color = m_Document.findCustomAttribute("VKRIGridColor");
    return color ? color : "white";
}

void CVkriVSTEditor::setGridColor(std::string name)
{
    m_Document.setCustomAttribute("VKRIGridColor", name.c_str());
    if (m_pFrame) {
        m_pFrame->setGridColor(name);
        m_pFrame->invalid();
    }
}

void CVkriVSTEditor::setLockViewContainerDrop(bool lock)
{
    m_Document.setCustomAttribute("VKRILockVCDrop", descgui::boolText(lock));
    if (m_pFrame)
        m_pFrame->setLockViewContainerDrop(lock);
}

void CVkriVSTEditor::setShowEscCoordinates(bool show)
{
    if (m_pFrame)
        m_pFrame->setShowEscCoordinates(show);
}

void CVkriVSTEditor::setEditDialogOpen(bool open)
{
    if (m_pFrame)
        m_pFrame->setEditDialogOpen(open);
}

void CVkriVSTEditor::invalidateFrame()
{
    if (m_pFrame)
        m_pFrame->invalid();
}

void CVkriVSTEditor::onDesignerKeyDown(int virtualKey)
{
    if (!m_pFrame)
        return;
    switch (virtualKey) {
    case VK_ESCAPE:
        m_pFrame->escPressed();
        break;
    case VK_UP:
        m_pFrame->nudgeSelection(0);
        break;
    case VK_DOWN:
        m_pFrame->nudgeSelection(1);
        break;
    case VK_LEFT:
        m_pFrame->nudgeSelection(2);
        break;
    case VK_RIGHT:
        m_pFrame->nudgeSelection(3);
        break;
    default:
        break;
    }
}

void CVkriVSTEditor::onDesignerKeyUp(int virtualKey)
{
    if (m_pFrame && virtualKey == VK_ESCAPE)
        m_pFrame->escReleased();
}
