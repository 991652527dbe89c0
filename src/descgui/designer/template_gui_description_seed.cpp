#include "descgui/designer/template_gui_description_seed.h"

#include "descgui/designer/description_history.h"
#include "descgui/runtime/template_gui_description_writer.h"

#include "platform/file_atomic.h"
#include "project/dsp_project.h"

#include <filesystem>
#include <system_error>

namespace descgui {

bool seedDescriptionFromTemplateGUI(const CDSPProject& project, const std::string& projectFolder)
{
    if (project.m_nGUIType != kTemplateGUIType)
        return false;
    const std::string path = descriptionPathOf(projectFolder);
    std::error_code error;
    if (std::filesystem::exists(path, error) || error)
        return false;
    const CString text = CTemplateGUIDescriptionWriter(&project).writeDocument();
    return ReplaceFileContents(path.c_str(), LinkAtName::replaceLink, text) != FALSE;
}

}  // namespace descgui
