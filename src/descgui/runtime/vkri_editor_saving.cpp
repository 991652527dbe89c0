// Saving the description and its undo snapshots, the template queries of the
// designer, and taking every view of the shown template away.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/snapshot_folder.h"
#include "descgui/runtime/text_values.h"
#include "descgui/runtime/vkri_frame.h"

#include "audio/plugin/plugin.h"
#include "platform/sync_clock.h"

#include <algorithm>
#include <filesystem>
#include <string>

bool CVkriVSTEditor::parseSizeText(const char* text, int& first, int& second)
{
    return descgui::parsePairText(text, first, second);
}

void CVkriVSTEditor::getEditorSize(int* width, int* height) const
{
    int w = 0, h = 0;
    if (!parseSizeText(m_Document.getTemplateAttribute("Editor", "size"), w, h))
        return;
    if (width)
        *width = w;
    if (height)
        *height = h;
}

bool CVkriVSTEditor::getTemplateNames(std::vector<std::string>* names, std::string excluded) const
{
    if (!names)
        return false;
    names->clear();
    return m_Document.listTemplateNames(*names, excluded);
}

bool CVkriVSTEditor::saveDocument(const char* path, int width, int height, bool autosize, int marginWidth,
                                  int marginHeight)
{
    std::string widthText = std::to_string(width);
    std::string heightText = std::to_string(height);
    if (autosize) {
        std::string measuredWidth, measuredHeight;
        if (computeContentSize(measuredWidth, measuredHeight, marginWidth, marginHeight)) {
            widthText = measuredWidth;
            heightText = measuredHeight;
        }
    }
    const std::string size = widthText + ", " + heightText;
    if (pugi::xml_node editor = m_Document.findTemplate("Editor"))
        for (const char* attribute : {"size", "maxSize", "minSize"})
            setNodeAttributeString(editor, attribute, size);
    if (m_pPlugIn)
        m_pPlugIn->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION] = static_cast<UINT>(getKnobAction());
    const std::string target = path && *path ? std::string(path) : m_sDocumentPath;
    if (target.empty())
        return false;
    return m_Document.saveFile(target.c_str());
}

std::string CVkriVSTEditor::snapshotPath(std::int64_t stamp) const
{
    return (std::filesystem::path(m_sCacheFolder) / std::to_string(stamp)).string();
}

bool CVkriVSTEditor::saveSnapshot(bool setFloor)
{
    if (m_sCacheFolder.empty())
        return false;
    // The id is above every snapshot in the folder, so a newer snapshot
    // always has the larger id however fast they come and whatever the clock
    // says; it follows the clock while the clock is ahead.
    const std::int64_t stamp = std::max(static_cast<std::int64_t>(GetTickCount64()),
                                        descgui::largestSnapshotId(m_sCacheFolder) + 1);
    const bool saved = m_Document.saveFile(snapshotPath(stamp).c_str());
    m_nSnapshotStamp = stamp;
    if (setFloor)
        m_nSnapshotFloor = stamp;
    return saved;
}

void CVkriVSTEditor::removeAllViews()
{
    if (m_pFrame) {
        m_pFrame->clearSelection();
        m_pFrame->resetDropContainer();
        m_pFrame->setDragView(nullptr);
    }
    const pugi::xml_node shown = m_Document.findTemplate(m_sTemplateName.c_str());
    // A removal takes the element out, so the walk stays on its index; an
    // element whose view cannot be removed stays and the walk goes past it.
    for (int i = 0;;) {
        const pugi::xml_node element = m_Document.childViewAt(shown, i);
        if (!element)
            break;
        removeViewOfClass(m_pFrame, element, true);
        if (m_Document.childViewAt(shown, i) == element)
            ++i;
    }
    for (descgui::CViewList& list : m_Lists)
        list.clear();
}
