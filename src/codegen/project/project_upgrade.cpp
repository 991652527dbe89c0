// The upgrade of a project made by an older version of the program, run
// each time a project is opened: the framework base files refreshed, and the
// stages its two stamps call for (see upgrade_stamps.h).
#include "codegen/project/code_central_services.h"

#include "app/version_info.h"
#include "codegen/project/project_file_io.h"
#include "codegen/project/upgrade_stamps.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

namespace {

constexpr const char* kRefreshedBaseFiles[] = {"pluginobjects.cpp", "pluginconstants.h", "plugin.cpp", "plugin.h"};

// The framework file that users extend with objects of their own.
constexpr const char* kUserExtendedBaseFile = "pluginobjects.cpp";

constexpr const char* kVSTGUI4UpdateText =
    "New VSTGUI4 version detected; Velkari will now update your project files. This may take a moment.";

// Copies a framework base file from the templates into the project folder;
// the project's own "pluginobjects.cpp" is never replaced.
void copyBaseFile(const CString& templates, const CString& folder, const CString& name)
{
    const CString destination = projectFilePath(folder, name);
    if (name == kUserExtendedBaseFile && fileExists(destination))
        return;
    CopyFile(projectFilePath(templates, name), destination, FALSE);
}

}  // namespace

CString CCodeCentralServices::productVersionText() const
{
    CVersionInfo info;
    return info.getValue("ProductVersion");
}

void CCodeCentralServices::refreshPlugInBaseFiles(const CString& folder)
{
    if (!m_pProject || !isStampOlderThan(m_pProject->m_uPlugInEx[0], baseFileRefreshRelease()))
        return;
    for (const char* name : kRefreshedBaseFiles)
        copyBaseFile(templateFolder(), folder, name);
}

bool CCodeCentralServices::upgradeProject(const CString& folder)
{
    if (!m_pProject)
        return false;
    const ProgramRelease program = ProgramRelease::fromVersionText(productVersionText());
    const ProjectUpgradePlan plan = planProjectUpgrade(m_pProject->m_uPlugInEx[0], m_pProject->m_uPlugInEx[1], program);
    bool bAnnounced = false;
    bool bVisualStudioChanged = false;

    if (plan.m_bRestamp)
        m_pProject->m_uPlugInEx[0] = plan.m_uNewStamp;

    if (plan.m_levelStage == ProjectUpgradePlan::LevelStage::VSTGUI4Update) {
        if (!bAnnounced)
            AfxMessageBox(kVSTGUI4UpdateText, MB_OK);
        bAnnounced = true;
        m_pProject->m_uPlugInEx[1] = kCurrentVSTGUILevel;
    }

    removeOtherToolsetVST3Libraries();
    if (bVisualStudioChanged)
        AfxMessageBox("Upgraded Visual Studio project to latest version: " + program.m_sDotless +
                          "\n\nAnswer YES if Visual Studio prompts you to Reload the solution.",
                      MB_OK);
    saveProject();
    return bVisualStudioChanged;
}
