// The upgrade of a project made by an older version of the program, run
// each time a project is opened: the framework base files refreshed, and the
// stages its two stamps call for (see upgrade_stamps.h): the preprocessor
// stage for projects older than 6.6.0.3, the VST3 stage for projects without
// VST3 and VSTGUI 4 support and the VSTGUI 4 stage for an older VSTGUI 4
// level. A stage first makes its Visual Studio edits in memory; when one of
// them cannot be made the stage stops before it has changed any file.
#include "codegen/project/code_central_services.h"

#include "app/version_info.h"
#include "codegen/project/project_file_io.h"
#include "codegen/project/upgrade_edits.h"
#include "codegen/project/upgrade_source_edits.h"
#include "codegen/project/upgrade_stamps.h"
#include "codegen/project/vst3_class_ids.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

namespace {

constexpr const char* kRefreshedBaseFiles[] = {"pluginobjects.cpp", "pluginconstants.h", "plugin.cpp", "plugin.h"};
constexpr const char* kGUIViewFiles[] = {"GUIViewAttributes.cpp", "GUIViewAttributes.h"};
constexpr const char* kControllerFiles[] = {"VSTGUIController.cpp", "VSTGUIController.h"};

// The framework file that users extend with objects of their own.
constexpr const char* kUserExtendedBaseFile = "pluginobjects.cpp";

constexpr const char* kNewVersionText =
    "New VKRI version detected; Velkari will now update your project files. This may take a moment.";
constexpr const char* kVSTGUI4UpdateText =
    "New VSTGUI4 version detected; Velkari will now update your project files. This may take a moment.";

void copyOver(const CString& fromFolder, const CString& fromName, const CString& toFolder, const CString& toName)
{
    CopyFile(projectFilePath(fromFolder, fromName), projectFilePath(toFolder, toName), FALSE);
}

void copyUnlessPresent(const CString& fromFolder, const CString& toFolder, const CString& name)
{
    if (!fileExists(projectFilePath(toFolder, name)))
        CopyFile(projectFilePath(fromFolder, name), projectFilePath(toFolder, name), TRUE);
}

// Copies a framework base file from the templates into the project folder;
// the project's own "pluginobjects.cpp" is never replaced.
void copyBaseFile(const CString& templates, const CString& folder, const CString& name)
{
    if (name == kUserExtendedBaseFile)
        copyUnlessPresent(templates, folder, name);
    else
        copyOver(templates, name, folder, name);
}

// The project's resources folder as the stages use it.
CString resourcesOf(const CString& folder) { return projectFilePath(folder, "resources"); }

// Tells the user once that the project's files are being updated.
void announce(const char* text, bool& bAnnounced)
{
    if (!bAnnounced)
        AfxMessageBox(text, MB_OK);
    bAnnounced = true;
}

bool tellWriteFailed(const CString& path)
{
    AfxMessageBox("Could not write " + path + "; the project was not upgraded.", MB_OK);
    return false;
}

bool writeFileOrTell(const CString& path, const CString& text)
{
    return writeProjectFile(path, text) || tellWriteFailed(path);
}

// Writes the edited Visual Studio texts; false after telling the user.
bool writeEdits(UpgradeEditTexts& texts)
{
    CString failed;
    return texts.writeChanged(failed) || tellWriteFailed(failed);
}

// Whether the Visual Studio files hold every result of the edits already
// (the edits are tried on a copy; one that cannot be made counts as work to
// do, so that the stage runs and reports it).
bool holdsStageResult(const UpgradeEditTexts& texts, int first, int last)
{
    UpgradeEditTexts trial = texts;
    if (!applyUpgradeEdits(first, last, trial, false))
        return false;
    for (UpgradeFile file : {UpgradeFile::VCProj, UpgradeFile::VCXProj, UpgradeFile::Filters})
        if (trial.changed(file))
            return false;
    return true;
}

// Whether the GUI description lacks the bitmaps the first stage adds.
bool needsDescriptionBitmaps(const CString& path)
{
    CString text;
    if (!readExistingFile(path, text))
        return false;
    return addDescriptionBitmaps(text);
}

// Whether the product DLL main source carries its VST3 class ids already:
// they identify the plug-in to hosts and are never made anew then.
bool hasVST3ClassIds(const CString& path)
{
    CString text;
    return readExistingFile(path, text) && text.Find("unsigned long uPCID1 = ") >= 0 &&
           text.Find("unsigned long uCCID1 = ") >= 0 && text.Find("// --- VSTCompatibility: ENABLED --- //") >= 0;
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

    if (plan.m_bPreprocessorStage) {
        bool bWorked = false;
        if (!runPreprocessorUpgrade(folder, bAnnounced, bWorked))
            return false;
        bVisualStudioChanged |= bWorked;
    }
    if (plan.m_bRestamp)
        m_pProject->m_uPlugInEx[0] = plan.m_uNewStamp;

    if (plan.m_levelStage == ProjectUpgradePlan::LevelStage::VST3Support) {
        bool bWorked = false;
        if (!runVST3SupportUpgrade(folder, bAnnounced, bWorked))
            return false;
        m_pProject->m_uPlugInEx[1] = kCurrentVSTGUILevel;
        bVisualStudioChanged |= bWorked;
    } else if (plan.m_levelStage == ProjectUpgradePlan::LevelStage::VSTGUI4Update) {
        runVSTGUI4Upgrade(folder, bAnnounced);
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

bool CCodeCentralServices::runPreprocessorUpgrade(const CString& folder, bool& bAnnounced, bool& bWorked)
{
    const CString templates = templateFolder();
    UpgradeEditTexts texts(folder, m_pProject->m_sProjectName);
    if (holdsStageResult(texts, kFirstPreprocessorEdit, kLastPreprocessorEdit) &&
        !needsDescriptionBitmaps(projectFilePath(folder, "Velkari.uidesc")))
        return true;
    bWorked = true;
    announce(kNewVersionText, bAnnounced);
    if (!applyUpgradeEdits(kFirstPreprocessorEdit, kLastPreprocessorEdit, texts))
        return false;
    for (const char* file : kRefreshedBaseFiles)
        copyBaseFile(templates, folder, file);
    for (const char* file : kGUIViewFiles)
        copyOver(templates, file, folder, file);
    for (const char* file : kControllerFiles)
        copyUnlessPresent(templates, folder, file);
    copyOver(templates, "Diva2VST3.res", resourcesOf(folder), "Diva2VST3.res");
    copyAllVST3Libraries(templates, folder);
    if (!writeEdits(texts))
        return false;
    editExistingFile(projectFilePath(folder, "Velkari.uidesc"), addDescriptionBitmaps);
    return true;
}

bool CCodeCentralServices::runVST3SupportUpgrade(const CString& folder, bool& bAnnounced, bool& bWorked)
{
    const CString templates = templateFolder();
    const CString& name = m_pProject->m_sProjectName;
    // A project whose DLL main file carries its VST3 class ids has the
    // support (its Windows resource entries are no part of a build here).
    if (hasVST3ClassIds(projectFilePath(folder, "VelkariDLL.cpp")))
        return true;
    bWorked = true;
    announce(kNewVersionText, bAnnounced);
    // Everything the stage writes is made and checked before it copies or writes anything.
    CString dllHeader, dllSource;
    readExistingFile(projectFilePath(templates, "VelkariDLL.h"), dllHeader);
    if (!verifyFileStringNotEmpty(dllHeader, projectFilePath(templates, "VelkariDLL.h")))
        return false;
    readExistingFile(projectFilePath(templates, "VelkariDLL.cpp"), dllSource);
    if (!verifyFileStringNotEmpty(dllSource, projectFilePath(templates, "VelkariDLL.cpp")))
        return false;
    const CString className = plugInClassName(name);
    if (!isCppIdentifier(name) || !isCppIdentifier(className)) {
        AfxMessageBox("Invalid Project Name - " + name + " can not name the project's folder, files and class.", MB_OK);
        return false;
    }
    UpgradeEditTexts texts(folder, name);
    UpgradeEditTexts trial = texts;
    if (!applyUpgradeEdits(kFirstResourceEdit, kLastResourceEdit, trial))
        return false;

    CreateDirectory(resourcesOf(folder));
    copyOver(templates, "knobvst.png", resourcesOf(folder), "knobvst.png");
    copyOver(templates, "resource.h", folder, "resource.h");
    copyOver(templates, "Velkari.uidesc", folder, "Velkari.uidesc");
    copyOver(templates, "TemplatePlugIn.rc", folder, name + ".rc");
    // The program's module-definition file replaces the data folder's where it has one.
    copyOver(vstFilesFolder(), "vst3plug.def", folder, "vst3plug.def");
    for (const char* file : kGUIViewFiles)
        copyOver(templates, file, folder, file);
    for (const char* file : kControllerFiles)
        copyUnlessPresent(templates, folder, file);
    copyOver(templates, "Diva2VST3.res", resourcesOf(folder), "Diva2VST3.res");
    copyAllVST3Libraries(templates, folder);
    copyOver(templates, "VKRIPlugInContainer.h", folder, "VKRIPlugInContainer.h");
    copyOver(templates, "vst3plug.def", folder, "vst3plug.def");
    if (!writeFileOrTell(projectFilePath(folder, "VelkariDLL.h"), dllMainHeaderText(dllHeader, name)) ||
        !writeFileOrTell(projectFilePath(folder, "VelkariDLL.cpp"),
                         dllMainSourceText(dllSource, className, m_pProject->m_sCompanyName)))
        return false;

    // The Debug part first; the linker settings follow the toolset before
    // the Release part gets its module definition.
    if (!applyUpgradeEdits(kFirstResourceEdit, kDebugModuleDefinitionEdit, texts) || !writeEdits(texts))
        return false;
    updateLinkerSettings(folder);
    texts.reload(UpgradeFile::VCXProj);
    return applyUpgradeEdits(kDebugModuleDefinitionEdit + 1, kLastResourceEdit, texts) && writeEdits(texts);
}

void CCodeCentralServices::runVSTGUI4Upgrade(const CString& folder, bool& bAnnounced)
{
    announce(kVSTGUI4UpdateText, bAnnounced);
    const CString templates = templateFolder();
    const CString company = m_pProject->m_sCompanyName;
    editExistingFile(projectFilePath(folder, "VelkariDLL.cpp"),
                     [&company](CString& text) { return updateDLLMainForVSTGUI4(text, company); });
    copyOver(templates, "VKRIPlugInContainer.h", folder, "VKRIPlugInContainer.h");
    copyOver(templates, "Diva2VST3.res", resourcesOf(folder), "Diva2VST3.res");
    copyAllVST3Libraries(templates, folder);
}
