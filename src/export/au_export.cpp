#include "export/au_export.h"

#include "app/settings_file.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "export/au_templates.h"
#include "export/au_xcode_export.h"
#include "export/export_file_ops.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const char* const kFinalError = "There were error(s) dring the AU XCode Project Creation.";

// The wrapper source's names, shared by both OS versions.
ExportReplacements wrapperSourceReplacements(const AUExportNames& n)
{
    const CString& N = n.auName;
    return {{"jonvexdor.audiounit.AUResonantLPF", auBundleIdentifier(N)},
            {"TemplateGUI_ViewFactory", N + "_ViewFactory"},
            {"CocoaFilterView", N},
            {"#include \"ResonantLPF.h\"", "#include \"" + cStringText(n.headerFile) + "\""},
            {"m_pVKRIPlugIn = new CResonantLPF", "m_pVKRIPlugIn = new " + n.className}};
}

// The registration values in a property list.
ExportReplacements plistRegistration(const AUExportNames& n)
{
    ExportReplacements r = {{"VKRIResonantLPF_GUI", n.auName}, {"jonvexdor.audiounit.AUResonantLPF",
                                                                 auBundleIdentifier(n.auName)}};
    if (n.bSynth)
        r.push_back({"aufx", "aumu"});
    return r;
}

void exportTree106(const AUExportNames& n, const CString& O, const CString& baseClassFolder)
{
    const CString& N = n.auName;
    const CString CO = cStringText(n.companyName);
    moveInExport(O, "VKRIResonantLPF_GUI.xcodeproj", N + ".xcodeproj");
    const CString project = N + ".xcodeproj\\";
    rewriteExportFile(joinPath(O, project + "project.pbxproj"),
                      {{"VKRIResonantLPF_GUI", N},
                       {"ResonantLPF.h", n.headerFile},
                       {"ResonantLPF.cpp", n.sourceFile},
                       {"TemplateGUI", N},
                       {N + "_UIView.h", "TemplateGUI_UIView.h"},
                       {N + "_UIView.m", "TemplateGUI_UIView.m"},
                       {"CocoaFilterView", N}});
    moveInExport(O, "VKRIResonantLPF_GUI_Prefix.pch", N + "_Prefix.pch");
    rewriteExportFile(joinPath(O, "Info.plist"), {{"VKRIResonantLPF_GUI", N},
                                                  {"jonvexdor.audiounit.AUResonantLPF", auBundleIdentifier(N)}});
    const CString schemes = project + "xcshareddata\\xcschemes\\";
    moveInExport(O, schemes + "VKRIResonantLPF.xcscheme", schemes + N + ".xcscheme");
    rewriteExportFile(joinPath(O, schemes + N + ".xcscheme"), {{"VKRIResonantLPF_GUI", N}});
    rewriteExportFile(joinPath(O, schemes + "CocoaUI.xcscheme"), {{"VKRIResonantLPF_GUI", N}, {"CocoaFilterView", N}});
    const CString cocoa = "Source\\CocoaUI\\";
    moveInExport(O, cocoa + "TemplateGUI_ViewFactory.h", cocoa + N + "_ViewFactory.h");
    moveInExport(O, cocoa + "TemplateGUI_ViewFactory.m", cocoa + N + "_ViewFactory.m");
    rewriteExportFile(joinPath(O, cocoa + N + "_ViewFactory.h"), {{"TemplateGUI_ViewFactory", N + "_ViewFactory"}});
    rewriteExportFile(joinPath(O, cocoa + N + "_ViewFactory.m"),
                      {{"TemplateGUI_ViewFactory", N + "_ViewFactory"}, {"JonVexdor: TemplateGUI", CO + ":" + N}});
    rewriteExportFile(joinPath(O, "CocoaFilterView.plist"),
                      {{"TemplateGUI_ViewFactory", N + "_ViewFactory"},
                       {"CocoaFilterView", N},
                       {"jonvexdor.audiounit.AUResonantLPF", auBundleIdentifier(N)}});
    moveInExport(O, "CocoaFilterView.plist", N + ".plist");
    rewriteExportFile(joinPath(O, project + "project.xcworkspace\\contents.xcworkspacedata"),
                      {{"VKRIResonantLPF_GUI", N}});
    const CString source = "Source\\AUSource\\";
    if (n.bSynth)
        copyIntoExport(auSynthSourceFile(baseClassFolder), joinPath(O, source + "Velkari2AUFilter.cpp"));
    rewriteExportFile(joinPath(O, source + "Velkari2AUFilter.cpp"), wrapperSourceReplacements(n));
    if (n.bSynth)
        copyIntoExport(auSynthResourceFile(baseClassFolder), joinPath(O, source + "Velkari2AUFilter.r"));
    rewriteExportFile(joinPath(O, source + "Velkari2AUFilter.r"), {{"JVXD", codeLiteralText(n.companyCode)},
                                                                   {"FLIT", codeLiteralText(n.plugInCode)},
                                                                   {"JonVexdor", CO},
                                                                   {"????", codeLiteralText(n.plugInCode)},
                                                                   {"RezFilter", cStringText(n.projectName + "GUI")}});
}

void exportTree107(const AUExportNames& n, const CString& O)
{
    const CString& N = n.auName;
    const CString CO = cStringText(n.companyName);
    moveInExport(O, "VKRIResonantLPF_GUI.xcodeproj", N + ".xcodeproj");
    const CString project = N + ".xcodeproj\\";
    rewriteExportFile(joinPath(O, project + "project.pbxproj"), {{"VKRIResonantLPF_GUI", N},
                                                                 {"ResonantLPF.h", n.headerFile},
                                                                 {"ResonantLPF.cpp", n.sourceFile},
                                                                 {"TemplateGUI", N},
                                                                 {"CocoaFilterView", N}});
    moveInExport(O, "VKRIResonantLPF_GUI_Prefix.pch", N + "_Prefix.pch");
    rewriteExportFile(joinPath(O, "Info.plist"), plistRegistration(n));
    const CString schemes = project + "xcshareddata\\xcschemes\\";
    moveInExport(O, schemes + "VKRIResonantLPF.xcscheme", schemes + N + ".xcscheme");
    rewriteExportFile(joinPath(O, schemes + N + ".xcscheme"), {{"VKRIResonantLPF_GUI", N}});
    rewriteExportFile(joinPath(O, schemes + "CocoaUI.xcscheme"), {{"VKRIResonantLPF_GUI", N}, {"CocoaFilterView", N}});
    const CString cocoa = "Source\\CocoaUI\\";
    moveInExport(O, cocoa + "TemplateGUI_ViewFactory.h", cocoa + N + "_ViewFactory.h");
    moveInExport(O, cocoa + "TemplateGUI_ViewFactory.m", cocoa + N + "_ViewFactory.m");
    rewriteExportFile(joinPath(O, cocoa + N + "_ViewFactory.h"),
                      {{"TemplateGUI_ViewFactory", N + "_ViewFactory"},
                       {"@class TemplateGUI_UIView", "@class " + N + "_UIView"},
                       {"IBOutlet TemplateGUI_UIView", "IBOutlet " + N + "_UIView"}});
    rewriteExportFile(joinPath(O, cocoa + N + "_ViewFactory.m"),
                      {{"TemplateGUI_ViewFactory", N + "_ViewFactory"},
                       {"JonVexdor: TemplateGUI", CO + ":" + N},
                       {"TemplateGUI_UIView.h", N + "_UIView.h"},
                       {"TemplateGUI_UIView alloc", N + "_UIView alloc"}});
    moveInExport(O, cocoa + "TemplateGUI_UIView.h", cocoa + N + "_UIView.h");
    moveInExport(O, cocoa + "TemplateGUI_UIView.m", cocoa + N + "_UIView.m");
    rewriteExportFile(joinPath(O, cocoa + N + "_UIView.h"),
                      {{"@interface TemplateGUI_UIView", "@interface " + N + "_UIView"}});
    rewriteExportFile(joinPath(O, cocoa + N + "_UIView.m"),
                      {{"TemplateGUI_UIView.h", N + "_UIView.h"},
                       {"@implementation TemplateGUI_UIView", "@implementation " + N + "_UIView"}});
    rewriteExportFile(joinPath(O, "CocoaFilterView.plist"),
                      {{"TemplateGUI_ViewFactory", N + "_ViewFactory"},
                       {"CocoaFilterView", N},
                       {"jonvexdor.audiounit.AUResonantLPF", auBundleIdentifier(N)}});
    moveInExport(O, "CocoaFilterView.plist", N + ".plist");
    rewriteExportFile(joinPath(O, project + "project.xcworkspace\\contents.xcworkspacedata"),
                      {{"VKRIResonantLPF_GUI", N}});
    const CString source = "Source\\AUSource\\";
    ExportReplacements wrapper = wrapperSourceReplacements(n);
    if (n.bSynth) {
        wrapper.push_back({"#define fxplugin", "//#define fxplugin"});
        wrapper.push_back({"//#define synthplugin", "#define synthplugin"});
    }
    rewriteExportFile(joinPath(O, source + "Velkari2AUFilter.cpp"), wrapper);
    ExportReplacements resource = {{"JVXD", codeLiteralText(n.companyCode)},
                                   {"FLIT", codeLiteralText(n.plugInCode)},
                                   {"????", codeLiteralText(n.plugInCode)},
                                   {"JonVexdor", CO},
                                   {"RezFilter", N}};
    if (n.bSynth)
        resource.push_back({"kAudioUnitType_Effect", "kAudioUnitType_MusicDevice"});
    rewriteExportFile(joinPath(O, source + "Velkari2AUFilter.r"), resource);
    ExportReplacements plist = plistRegistration(n);
    plist.insert(plist.end(), {{"JVXD", xmlAttributeText(n.companyCode)},
                               {"FLIT", xmlAttributeText(n.plugInCode)},
                               {"????", xmlAttributeText(n.plugInCode)},
                               {"JonVexdor", xmlAttributeText(n.companyName)},
                               {"RezFilter", N}});
    rewriteExportFile(joinPath(O, "Info.plist"), plist);
}

bool removeFolderTree(const CString& folder)
{
    std::error_code ec;
    std::filesystem::remove_all(toNativePath(folder).str(), ec);
    return !ec && !isExportFolder(folder);
}

}  // namespace

CString auExportRoot(const CSettingsFile* pSettings, const CString& projectFolder)
{
    const CString standard = joinPath(projectFolder, "AU Files");
    if (!pSettings || !pSettings->m_bCustomAUExportFolder)
        return standard;
    if (isExportFolder(pSettings->m_strAUExportFolder))
        return pSettings->m_strAUExportFolder;
    AfxMessageBox("Could not find the folder: " + pSettings->m_strAUExportFolder +
                  "\n\nUsing \\Project\\AU Files instead.");
    return standard;
}

bool createAUExportFolders(const CString& root, const CString& name)
{
    if (!makeExportFolderIfMissing(root)) {
        AfxMessageBox("Could not create AU XCode folder. Check permissions.");
        return false;
    }
    for (const CString& folder : {joinPath(root, "10.6"), joinPath(root, "10.6\\" + name), joinPath(root, "10.7"),
                                  joinPath(root, "10.7\\" + name)})
        if (!makeExportFolderIfMissing(folder)) {
            AfxMessageBox("Could not create AU XCode sb-folder. Check permissions.");
            return false;
        }
    return true;
}

bool hasAUExportFolders(const CString& root, const CString& name)
{
    for (const CString& folder : {root, joinPath(root, "10.6"), joinPath(root, "10.6\\" + name),
                                  joinPath(root, "10.7"), joinPath(root, "10.7\\" + name)})
        if (!isExportFolder(folder))
            return false;
    return true;
}

bool createAUTemplateFolders(const CString& root, bool make10_6, bool make10_7, bool copyBlank, bool copyPlain,
                             bool copyGUI, const CString& name, const CString& baseClassFolder)
{
    struct Version {
        bool bMake;
        const char* version;
        const char* folderMessage;
    };
    const Version versions[] = {{make10_6, "10.6", "Could not create AU XCode sb-folder. Check permissions."},
                                {make10_7, "10.7", "Could not create AU XCode sub-folder. Check permissions."}};
    // Every target is looked at before anything is made, so that a clash in
    // one OS version leaves no finished tree in the other.
    for (const Version& v : versions)
        if (v.bMake && GetFileAttributes(joinPath(joinPath(root, v.version), name)) != INVALID_FILE_ATTRIBUTES) {
            AfxMessageBox("The template: " + name + " already exists. Please delete the folder or choose another name.");
            return false;
        }
    if (!makeExportFolderIfMissing(root)) {
        AfxMessageBox("Could not create AU Template folder. Check permissions.");
        return false;
    }
    std::vector<CString> made;
    for (const Version& v : versions) {
        if (!v.bMake)
            continue;
        const CString versionFolder = joinPath(root, v.version);
        const CString target = joinPath(versionFolder, name);
        if (!makeExportFolderIfMissing(versionFolder) || !CreateDirectory(target)) {
            AfxMessageBox(v.folderMessage);
            for (const CString& folder : made)
                removeFolderTree(folder);
            return false;
        }
        made.push_back(target);
        const CString installed = joinPath(baseClassFolder, CString("AUFiles\\OS") + v.version);
        const std::pair<bool, const char*> trees[] = {
            {copyBlank, "TemplateBlank"}, {copyPlain, "Template"}, {copyGUI, "TemplateGUI"}};
        for (const auto& [bCopy, tree] : trees)
            if (bCopy) {
                copyFolderRecursive(joinPath(installed, tree), target);
                noteUncopiedFiles(joinPath(installed, tree), target);
            }
    }
    return true;
}

bool exportAUProject(const AUExportNames& names, const CString& root, const CString& baseClassFolder)
{
    const CString& P = names.projectFolder;
    const CString O6 = joinPath(joinPath(root, "10.6"), names.folderName);
    const CString O7 = joinPath(joinPath(root, "10.7"), names.folderName);
    ScopedProjectFileFailures failures;
    for (const auto& [version, O] : {std::pair<const char*, CString>{"10.6", O6}, {"10.7", O7}}) {
        const CString tree = auTemplateFolder(baseClassFolder, version);
        if (!copyFolderRecursive(tree, O))
            failures.add("could not be copied: " + tree);
        noteUncopiedFiles(tree, O);
    }
    for (const CString& O : {O6, O7}) {
        copyIntoExport(joinPath(P, names.headerFile), joinPath(O, names.headerFile));
        copyIntoExport(joinPath(P, names.sourceFile), joinPath(O, names.sourceFile));
    }
    for (const CString& O : {O6, O7})
        copyPlugInBaseFiles(P, O);
    exportTree106(names, O6, baseClassFolder);
    exportTree107(names, O7);
    // The templates' per-user scheme lists stay behind: the shared schemes
    // serve everyone.
    for (const CString& O : {O6, O7})
        removeUserIDEState(O);
    if (failures.empty())
        return true;
    AfxMessageBox("The AU Projects in " + joinPath(root, "10.6") + " and " + joinPath(root, "10.7") +
                  " are incomplete:\n" + joinedFailures(failures.failures()));
    return false;
}

bool makeAUProject(CCodeCentralServices& services, CDSPProject& project, const CString& auName,
                   const CString& companyCode, const CString& plugInCode)
{
    project.m_sAUCompanyCode = companyCode;
    project.m_sAUPlugInCode = plugInCode;
    const CString root = auExportRoot(services.m_pDoc, project.m_sProjectFolder);

    // The name becomes folder, file, class and bundle names.
    if (!isCppIdentifier(auName)) {
        AfxMessageBox("Invalid AU Project Name - " + auName +
                      " can not name the AU project's folders, files and classes. Use letters, digits and "
                      "underscores, starting with a letter.");
        AfxMessageBox(kFinalError);
        return false;
    }
    const CString baseClassFolder = CCodeCentralServices::templateFolder();
    const std::vector<CString> missing = missingAUTemplateFiles(baseClassFolder, project.m_bOutputOnlyPlugIn);
    if (!missing.empty()) {
        AfxMessageBox(missingAUTemplateFilesMessage(missing));
        AfxMessageBox(kFinalError);
        return false;
    }
    // An earlier export of the name is replaced whole, or nothing is written.
    const CString O6 = joinPath(joinPath(root, "10.6"), auName);
    const CString O7 = joinPath(joinPath(root, "10.7"), auName);
    if (GetFileAttributes(O6) != INVALID_FILE_ATTRIBUTES || GetFileAttributes(O7) != INVALID_FILE_ATTRIBUTES) {
        if (AfxMessageBox("The AU Project " + auName + " already exists in " + root +
                              ".\n\nReplace it? Its folders in 10.6 and 10.7 are deleted first.",
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return false;
        for (const CString& folder : {O6, O7})
            if (!removeFolderTree(folder)) {
                AfxMessageBox("Could not delete the folder: " + folder);
                AfxMessageBox(kFinalError);
                return false;
            }
    }

    AUExportNames names;
    names.projectFolder = project.m_sProjectFolder;
    names.auName = auName;
    names.folderName = auName;
    names.headerFile = pathFileName(project.m_sHeaderFile);
    names.className = services.plugInClassName(plugInClassBaseName(names.headerFile));
    names.sourceFile = pathFileName(project.m_sSourceFile);
    names.projectName = project.m_sProjectName;
    names.companyName = project.m_sCompanyName;
    names.companyCode = companyCode;
    names.plugInCode = plugInCode;
    names.bSynth = project.m_bOutputOnlyPlugIn;

    const bool bDone = createAUExportFolders(root, auName) && exportAUProject(names, root, baseClassFolder) &&
                       exportAUXcodeProjects(services, &project, auName, root);
    // The two trees the export made, one per OS version.
    AfxMessageBox(bDone ? "AU Export Project Created in:\n\n" + O6 + "\n" + O7 : CString(kFinalError));
    return bDone;
}
