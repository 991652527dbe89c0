#include "export/vst_wrapper_export.h"

#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/project/vst3_class_ids.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "export/export_file_ops.h"
#include "export/resource_merge.h"
#include "export/vst_templates.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using Replacements = ExportReplacements;

// The images that get lines in the Xcode project (the image lists' length).
constexpr int kMaxXcodeImages = 256;

bool makeFolderIfMissing(const CString& folder) { return makeExportFolderIfMissing(folder); }

// What the placeholder words of the tree stand for in one export.
struct ExportNames {
    CString name;          // MultiFilter, multifilter
    CString baseName;      // ResonantLPF
    CString className;     // CResonantLPF
    CString headerFile;    // ResonantLPF.h
    CString sourceFile;    // ResonantLPF.cpp
    CString companyC;      // Jon Vexdor inside C string literals
    CString companyXML;    // Jon Vexdor inside a property list
    CString plugInCode;    // ????
};

// The Windows files: moved to the new names, then rewritten.
void renameWindowsFiles(const CString& root, const ExportNames& n)
{
    const CString& N = n.name;
    moveInExport(root, "MultiFilter.def", N + ".def");
    moveInExport(root, "MultiFilter.rc", N + ".rc");
    const std::pair<const char*, Replacements> files[] = {
        {".vcxproj.filters", {{"ResonantLPF", n.baseName}}},
        {".sln", {{"MultiFilter", N}}},
        {"_vc10.sln", {{"MultiFilter", N}}},
        {".vcproj", {{"MultiFilter", N}, {"ResonantLPF", n.baseName}}},
        {".vcxproj", {{"MultiFilter", N}, {"ResonantLPF", n.baseName}}},
    };
    for (const auto& [suffix, replacements] : files) {
        moveInExport(root, CString("MultiFilter") + suffix, N + suffix);
        rewriteExportFile(joinPath(root, N + suffix), replacements);
    }
}

// The Mac files, rewritten and moved in order; the Xcode project's folder
// moves as a whole.
void renameMacFiles(const CString& mac, const ExportNames& n)
{
    const CString& N = n.name;
    rewriteExportFile(joinPath(mac, "config\\debug.xcconfig"), {{"multifilter", N}});
    rewriteExportFile(joinPath(mac, "config\\release.xcconfig"), {{"multifilter", N}});
    moveInExport(mac, "config\\MultiFilter.xcconfig", "config\\" + N + ".xcconfig");
    rewriteExportFile(joinPath(mac, "config\\" + N + ".xcconfig"), {{"MultiFilter", N}});
    moveInExport(mac, "MultiFilter.xcodeproj", N + ".xcodeproj");
    const CString project = N + ".xcodeproj\\";
    rewriteExportFile(joinPath(mac, project + "project.pbxproj"), {{"MultiFilter", N},
                                                                   {"multifilter", N},
                                                                   {"ResonantLPF.h", n.headerFile},
                                                                   {"ResonantLPF.cpp", n.sourceFile}});
    // The template's scheme becomes a shared one: the export carries no
    // per-user state (removeUserIDEState drops the rest of "xcuserdata").
    const CString userSchemes = project + "xcuserdata\\jonvexdor.xcuserdatad\\xcschemes\\";
    const CString schemes = project + "xcshareddata\\xcschemes\\";
    if (!makeExportFolderIfMissing(joinPath(mac, project + "xcshareddata")) ||
        !makeExportFolderIfMissing(joinPath(mac, schemes)))
        ScopedProjectFileFailures::note("could not be made: " + joinPath(mac, schemes));
    moveInExport(mac, userSchemes + "MultiFilter.xcscheme", schemes + N + ".xcscheme");
    rewriteExportFile(joinPath(mac, schemes + N + ".xcscheme"), {{"MultiFilter", N}});
    rewriteExportFile(joinPath(mac, project + "project.xcworkspace\\contents.xcworkspacedata"), {{"MultiFilter", N}});
    Replacements plist;
    if (!n.plugInCode.IsEmpty())
        plist.push_back({"????", n.plugInCode});
    plist.push_back({"multifilter", N});
    plist.push_back({"Jon Vexdor", n.companyXML});
    rewriteExportFile(joinPath(mac, "Info.plist"), plist);
}

// The wrapper sources: names, latency, a new processor class identifier
// (the template's stays when none can be made) and the plug-in's kind.
void rewriteWrapperSources(const CString& source, const ExportNames& n, float fLatency, bool bOutputOnly)
{
    const CString& N = n.name;
    rewriteExportFile(joinPath(source, "VSTProcessor.h"),
                      {{"MultiFilter", N}, {kTemplateLatencyLine, latencyLineText(fLatency)}});
    rewriteExportFile(joinPath(source, "version.h"), {{"MultiFilter", N}, {"Jon Vexdor", n.companyC}});
    Replacements processor;
    GUID guid;
    if (CoCreateGuid(&guid))
        processor.push_back({kTemplateProcessorClassId, processorClassIdText(guid)});
    processor.insert(processor.end(), {{"MultiFilter", N}, {"CResonantLPF", n.className}, {"ResonantLPF", n.baseName}});
    rewriteExportFile(joinPath(source, "VSTProcessor.cpp"), processor);
    Replacements factory = {{"MultiFilter", N}, {"Jon Vexdor", n.companyC}};
    if (!bOutputOnly)
        factory.push_back({"kInstrumentSynth", "kFx"});
    rewriteExportFile(joinPath(source, "factory.cpp"), factory);
    rewriteExportFile(joinPath(source, "VkriPluginFactory.h"), {{"ResonantLPF.h", n.headerFile}});
    rewriteExportFile(joinPath(source, "VkriPluginFactory.cpp"), {{"CResonantLPF", n.className}});
}

// The project's new PNG lines joined to the exported resource script; their
// images copied into the export's "resources" and, up to the lists' length,
// listed in the Xcode project next to the GUI description.
void mergeProjectImages(CCodeCentralServices& services, const CDSPProject& project, const CString& root,
                        const CString& mac, const CString& name)
{
    const CString scriptPath = joinPath(root, name + ".rc");
    CString templateText;
    if (!isExportFile(scriptPath))
        ScopedProjectFileFailures::note("is missing: " + scriptPath);
    else
        readExistingFile(scriptPath, templateText);
    CString projectText;
    const CString projectScript = joinPath(project.m_sProjectFolder, project.m_sProjectName + ".rc");
    if (isExportFile(projectScript))
        readExistingFile(projectScript, projectText);

    const ResourceMergeResult merged = mergeResourceScripts(templateText, projectText);
    for (const CString& line : merged.refusedLines)
        ScopedProjectFileFailures::note("names no plain image file: " + line);
    const CString xcodeProject = joinPath(mac, name + ".xcodeproj\\project.pbxproj");
    int imageNumber = 1;
    for (const CString& image : merged.images) {
        copyIntoExport(joinPath(project.m_sProjectFolder, "resources\\" + image), joinPath(root, "resources\\" + image));
        if (imageNumber >= kMaxXcodeImages)
            continue;
        CString lines[5];
        for (int n = 0; n < 5; ++n)
            lines[n] = services.readExtraPNGList(n + 1, imageNumber, image, true);
        ++imageNumber;
        if (!services.fixXcodeResourcePaths(xcodeProject, "Velkari.uidesc", lines[0], lines[1], lines[2], lines[3],
                                            lines[4], image, false, true))
            ScopedProjectFileFailures::note("could not be listed in " + xcodeProject + ": " + image);
    }
    writeProjectFile(scriptPath, merged.text);
}

}  // namespace

CString processorClassIdText(const GUID& guid)
{
    CString text;
    for (const std::uint32_t word : guidWords(guid)) {
        if (!text.IsEmpty())
            text += ", ";
        text += std::to_string(word).c_str();
    }
    return text;
}

CString latencyLineText(float fLatencySamples)
{
    return CString("virtual uint32 PLUGIN_API getLatencySamples(){return ") +
           floatToDecimalString(fLatencySamples, 0) + ";}";
}

CString vstExportOutputFolder(const CSettingsFile* pSettings, const CString& projectFolder)
{
    const CString standard = joinPath(projectFolder, "VST Files\\VST3");
    if (!pSettings || !pSettings->m_bCustomVSTExportFolder)
        return standard;
    if (isExportFolder(pSettings->m_strVSTExportFolder))
        return pSettings->m_strVSTExportFolder;
    AfxMessageBox("Could not find the folder: " + pSettings->m_strVSTExportFolder +
                  "\n\nUsing \\Project\\VST Files\\VST3 instead.");
    return standard;
}

bool writeVSTWrapperProjects(CCodeCentralServices& services, CDSPProject& project, const CString& templateFolder,
                             const CString& exportFolder, const CString& name, const CString& outputFolder,
                             bool bOutputOnly)
{
    // The name becomes folder, file, project and class names.
    if (!isCppIdentifier(name)) {
        AfxMessageBox("Invalid Project Name - " + name +
                      " can not name the VST project's folder, files and classes. Use letters, digits and "
                      "underscores, starting with a letter.");
        return false;
    }
    if (GetFileAttributes(exportFolder) != INVALID_FILE_ATTRIBUTES) {
        AfxMessageBox("The VST Project Folder: " + exportFolder +
                      " already exists. Please delete the folder or choose a new name");
        return false;
    }
    const CSettingsFile* pSettings = services.m_pDoc;
    const bool bSDK365 = pSettings && pSettings->m_nVST3SDK == 1;
    // The tree is checked whole before anything is written.
    const std::vector<CString> missing =
        missingVSTTemplateFiles(templateFolder, CCodeCentralServices::templateFolder(), bSDK365);
    if (!missing.empty()) {
        AfxMessageBox(missingVSTTemplateFilesMessage(templateFolder, missing));
        return false;
    }
    if (!makeFolderIfMissing(joinPath(project.m_sProjectFolder, "VST Files")) || !makeFolderIfMissing(outputFolder) ||
        !makeFolderIfMissing(exportFolder)) {
        AfxMessageBox("Could not create VST Project folder. Check permissions.");
        return false;
    }

    ScopedProjectFileFailures failures;
    if (!copyFolderRecursive(templateFolder, exportFolder))
        failures.add("could not be copied: " + templateFolder);
    noteUncopiedFiles(templateFolder, exportFolder);

    const CString& folder = project.m_sProjectFolder;
    const CString source = joinPath(exportFolder, "source");
    ExportNames names;
    names.name = name;
    names.headerFile = pathFileName(project.m_sHeaderFile);
    names.sourceFile = pathFileName(project.m_sSourceFile);
    names.baseName = names.headerFile.Right(2) == ".h" ? names.headerFile.Left(names.headerFile.GetLength() - 2)
                                                       : names.headerFile;
    names.className = services.plugInClassName(plugInClassBaseName(names.headerFile));
    names.companyC = cStringText(project.m_sCompanyName);
    names.companyXML = xmlAttributeText(project.m_sCompanyName);
    names.plugInCode = xmlAttributeText(project.m_sVSTPlugInCode);

    copyPlugInBaseFiles(folder, source);
    copyIntoExport(joinPath(folder, "Velkari.uidesc"), joinPath(exportFolder, "resources\\Velkari.uidesc"));
    copyIntoExport(joinPath(folder, project.m_sHeaderFile), joinPath(source, names.headerFile));
    copyIntoExport(joinPath(folder, project.m_sSourceFile), joinPath(source, names.sourceFile));

    const CString mac = vstMacFolder(exportFolder, bSDK365);
    renameWindowsFiles(exportFolder, names);
    renameMacFiles(mac, names);
    rewriteWrapperSources(source, names, project.m_fPlugInEx[0], bOutputOnly);
    mergeProjectImages(services, project, exportFolder, mac, name);
    removeUserIDEState(exportFolder);

    if (failures.empty())
        return true;
    AfxMessageBox("The VST Project in " + exportFolder + " is incomplete:\n" + joinedFailures(failures.failures()));
    return false;
}

bool makeVSTProject(CCodeCentralServices& services, CDSPProject& project, const CString& name,
                    const CString& plugInCode, const VSTProjectFilesStage& projectFiles)
{
    // The export reads the plug-in files as the IDE saved them.
    CString notSaved;
    services.saveAll(project.m_sProjectName, notSaved);
    // The dialog's code field is normally hidden and empty: the stored code stays.
    if (!plugInCode.IsEmpty())
        project.m_sVSTPlugInCode = plugInCode;
    const CSettingsFile* pSettings = services.m_pDoc;
    const bool bSDK365 = pSettings && pSettings->m_nVST3SDK == 1;
    const CString templateFolder = vstWrapperTemplateFolder(CCodeCentralServices::templateFolder(), bSDK365);
    const CString outputFolder = vstExportOutputFolder(pSettings, project.m_sProjectFolder);
    const CString exportFolder = joinPath(outputFolder, name);

    bool bDone = writeVSTWrapperProjects(services, project, templateFolder, exportFolder, name, outputFolder,
                                         project.m_bOutputOnlyPlugIn);
    if (bDone && projectFiles) {
        ScopedProjectFileFailures failures;
        bDone = projectFiles(name, outputFolder);
        if (!failures.empty()) {
            AfxMessageBox("The VST Project in " + exportFolder + " is incomplete:\n" +
                          joinedFailures(failures.failures()));
            bDone = false;
        }
    }
    AfxMessageBox(bDone ? "Successfully exported VST2/3 Project to the following directory:\n" + exportFolder
                        : CString("Failed to create VST3 Project."));
    return bDone;
}
