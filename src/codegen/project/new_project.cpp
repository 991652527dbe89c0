// A new plug-in project: its folder with the SDK files, the DLL main files
// and the plug-in class made from the templates, then its IDE project files
// (Visual Studio 2008 and 2010-and-later, Code::Blocks) and its solution, a
// new one or an existing one that it joins.
#include "codegen/project/code_central_services.h"

#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/project/vst3_class_ids.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "codegen/source/plugin_resources_source.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/guid.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "project/project_names.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The SDK files every plug-in compiles with: a project cannot be made
// without them.
const char* const kSDKFiles[] = {"plugin.h",          "plugin.cpp",     "pluginobjects.cpp", "pluginconstants.h",
                                 "plugin_types.h",    "synthfunctions.h", "lookuptables.h"};
// The Visual Studio GUI files, copied when the installation has them.
const char* const kVSTGUIFiles[] = {"GUIViewAttributes.cpp", "GUIViewAttributes.h", "VSTGUIController.cpp",
                                    "VSTGUIController.h"};

constexpr const char* kInvalidSolutionText =
    "The solution file was not a valid .sln file: misssing Global and EndGlobal.";
constexpr const char* kNoProjectGuidText = "The solution file was not a valid .sln file: project GUID not found.";

// A template's text; a template that is missing, unreadable or empty is
// noted as a failure of the command that runs (ScopedProjectFileFailures).
CString templateText(const CString& name)
{
    const CString path = projectFilePath(CCodeCentralServices::templateFolder(), name);
    CString text;
    if (!readExistingFile(path, text)) {
        if (!fileExists(path))
            ScopedProjectFileFailures::note("missing: " + path);
    } else if (text.IsEmpty()) {
        ScopedProjectFileFailures::note("empty: " + path);
    }
    return text;
}

// Copies an installed file into the new project. A file the installation
// has must arrive; one it lacks counts as a failure only when required.
void copyInstalledFile(const CString& from, const CString& to, bool bRequired)
{
    if (!fileExists(from)) {
        if (bRequired)
            ScopedProjectFileFailures::note("missing: " + from);
        return;
    }
    copyProjectFile(from, to, false);
}

std::vector<CString> namesOf(const CStringArray* pList)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
        names.push_back(pList->GetAt(i));
    return names;
}

CString newGuidText()
{
    GUID guid;
    return CoCreateGuid(&guid) ? GuidToRegistryString(guid) : CString();
}

// The position of the first line that reads exactly the word (blanks and
// tabs around it allowed); -1 when there is none. "GlobalFX" or
// "GlobalSection" never counts as "Global".
int findLineOf(const CString& text, const CString& word)
{
    for (int start = 0; start < text.GetLength();) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        line.Trim();
        if (line == word)
            return start;
        start = end + 1;
    }
    return -1;
}

// The platform toolset a kind puts in the ".vcxproj" in place of the
// template's v100; empty for the kinds that keep it.
CString platformToolsetOf(int kind)
{
    if (isVS2012Kind(kind))
        return "<PlatformToolset>v110";
    if (isVS2013Kind(kind))
        return "<PlatformToolset>v120";
    if (isVS2015Kind(kind))
        return "<PlatformToolset>v140";
    return CString();
}

bool isVS2010OrLaterKind(int kind)
{
    return isVS2010Kind(kind) || isVS2012Kind(kind) || isVS2013Kind(kind) || isVS2015Kind(kind);
}

void removeFolderTree(const CString& folder)
{
    std::error_code ec;
    std::filesystem::remove_all(toNativePath(folder).str(), ec);
}

}  // namespace

bool CCodeCentralServices::checkSolutionToJoin(const CString& solutionPath, CString& text, CString& typeGuid)
{
    text.Empty();
    typeGuid.Empty();
    readExistingFile(solutionPath, text);
    if (findLineOf(text, "Global") < 0 || findLineOf(text, "EndGlobal") < 0) {
        AfxMessageBox(kInvalidSolutionText, MB_OK);
        return false;
    }
    const int project = text.Find("Project(\"{");
    if (project >= 0) {
        const int open = project + 9;
        const int close = text.Find('}', open);
        if (close < 0) {
            AfxMessageBox(kNoProjectGuidText, MB_OK);
            return false;
        }
        typeGuid = text.Mid(open, close - open + 1);
    }
    return true;
}

CString CCodeCentralServices::solutionWithProject(const CString& solutionText, const CString& typeGuid,
                                                  const CString& projectName, const CString& projectFile,
                                                  const CString& projectGuid)
{
    const int global = findLineOf(solutionText, "Global");
    if (global < 0)
        return solutionText;
    const CString line = "Project(\"" + typeGuid + "\") = \"" + projectName + "\", \"" + projectFile + "\", \"" +
                         projectGuid + "\"\nEndProject\n";
    return solutionText.Left(global) + line + solutionText.Mid(global);
}

bool CCodeCentralServices::useHungarianNames() const { return !m_pDoc || m_pDoc->m_bHungarianNames; }

CString CCodeCentralServices::plugInClassName(const CString& baseName) const
{
    return useHungarianNames() ? "C" + baseName : baseName;
}

bool CCodeCentralServices::isCodeControlOn() const { return !m_pDoc || m_pDoc->m_bCodeControl; }

CString CCodeCentralServices::projectsFolderOr(const CString& fallback) const
{
    return m_pDoc && !m_pDoc->m_strProjectFolder.IsEmpty() ? m_pDoc->m_strProjectFolder : fallback;
}

bool CCodeCentralServices::createProjectFiles(const CString& location, const CString& projectName,
                                              const CString& headerFileName, const CString& sourceFileName,
                                              CString& solutionPath, bool createNewSolution,
                                              const CStringArray* addedProjects, const CStringArray* stockObjects,
                                              bool includeFFT, bool useCustomVSTGUI, bool writeOwnGUI,
                                              bool outputOnlySynth, const CString& companyName,
                                              bool keepSourceNames)
{
    // Names become file names and C++ names: identifiers and plain file names only.
    CString baseName = projectName;
    if (keepSourceNames) {
        baseName = headerFileName;
        baseName.Replace(".h", "");
    }
    const CString className = plugInClassName(baseName);
    if (!isCppIdentifier(projectName) || !isListableFileName(headerFileName, ".h") ||
        !isListableFileName(sourceFileName, ".cpp") || !isCppIdentifier(className)) {
        AfxMessageBox("Invalid Project Name - " + projectName + " can not name the project's folder, files and class.",
                      MB_OK);
        return false;
    }

    // A solution to join is checked before anything is made.
    CString existingSolution, typeGuid;
    if (isCodeControlOn() && !createNewSolution && !checkSolutionToJoin(solutionPath, existingSolution, typeGuid))
        return false;

    const CString folder = projectFilePath(location, projectName);
    if (!CreateDirectory(folder)) {
        AfxMessageBox("Could not create project folder. Check permissions.", MB_OK);
        return false;
    }
    // Every template read, copy and write of the new project must succeed:
    // a project made of empty or missing files is no project.
    ScopedProjectFileFailures failures;
    bool bMade = makeProjectFolder(folder, location, projectName, headerFileName, sourceFileName, baseName,
                                   className, addedProjects, stockObjects, includeFFT, useCustomVSTGUI, writeOwnGUI,
                                   outputOnlySynth, companyName) &&
                 makeIDEProjectFiles(folder, projectName, headerFileName, sourceFileName, solutionPath,
                                     createNewSolution, existingSolution, typeGuid, location, addedProjects,
                                     stockObjects, includeFFT, outputOnlySynth);
    // A plug-in made from the templates holds its factory preset from the
    // start, as its first load writes it (the state its source starts it
    // in: no control yet, no track pad, the joystick program at rest): the
    // first synchronisation compiles it in, and that load then changes
    // nothing that a later synchronisation would write and the IDE rebuild.
    // A copy under a new name (its sources and controls kept) starts
    // without presets.
    if (bMade && !keepSourceNames) {
        CDSPProject fresh;
        const CString factoryPreset = projectFilePath(projectFilePath(folder, "Presets"), kFactoryPresetFileName);
        if (!writePresetFile(&fresh, kFactoryPresetName, factoryPreset)) {
            ScopedProjectFileFailures::note("could not be written: " + factoryPreset);
            bMade = false;
        }
    }
    if (bMade && failures.empty())
        return true;
    // Nothing of a failed project stays behind.
    removeFolderTree(folder);
    if (!failures.empty()) {
        CString message = "The project " + projectName + " could not be made:\n";
        for (const CString& line : failures.failures())
            message += "\n" + line;
        message += "\n\nIts folder " + folder + " was removed.";
        AfxMessageBox(message, MB_OK);
    }
    return false;
}

bool CCodeCentralServices::makeProjectFolder(const CString& folder, const CString& location,
                                             const CString& projectName, const CString& headerFileName,
                                             const CString& sourceFileName, const CString& baseName,
                                             const CString& className, const CStringArray* addedProjects,
                                             const CStringArray* stockObjects, bool includeFFT, bool useCustomVSTGUI,
                                             bool writeOwnGUI, bool outputOnlySynth, const CString& companyName)
{
    if (!CreateDirectory(projectFilePath(folder, "Presets"))) {
        AfxMessageBox("Could not create Presets folder. Check permissions.", MB_OK);
        return false;
    }
    const CString templates = templateFolder();
    auto copy = [](const CString& from, const CString& to) { copyInstalledFile(from, to, false); };

    // The SDK files, then the VST3 support (what the installation has of it).
    for (const char* file : kSDKFiles)
        copyInstalledFile(projectFilePath(templates, file), projectFilePath(folder, file), true);
    for (const char* file : kVSTGUIFiles)
        copy(projectFilePath(templates, file), projectFilePath(folder, file));
    copy(projectFilePath(vstFilesFolder(), "vst3plug.def"), projectFilePath(folder, "vst3plug.def"));
    const CString resources = projectFilePath(folder, "resources");
    std::error_code ec;
    if (!CreateDirectory(resources) && !std::filesystem::is_directory(toNativePath(resources).str(), ec))
        ScopedProjectFileFailures::note("could not be created: " + resources);
    copy(projectFilePath(templates, "Diva2VST3.res"), projectFilePath(resources, "Diva2VST3.res"));
    for (VCToolset toolset : {VCToolset::VC9, VCToolset::VC10, VCToolset::VC11, VCToolset::VC12})
        for (const CString& file : toolsetLibraryFiles(toolset))
            copy(projectFilePath(templates, file), projectFilePath(folder, file));
    for (const char* file : {"VKRIPlugInContainer.h", "Velkari.uidesc"})
        copy(projectFilePath(templates, file), projectFilePath(folder, file));
    copy(projectFilePath(templates, "TemplatePlugIn.rc"), projectFilePath(folder, projectName + ".rc"));
    copy(projectFilePath(templates, "resource.h"), projectFilePath(folder, "resource.h"));
    copy(projectFilePath(templates, "vst3plug.def"), projectFilePath(folder, "vst3plug.def"));
    copy(projectFilePath(templates, "knobvst.png"), projectFilePath(resources, "knobvst.png"));

    // The sources of other projects and the stock objects.
    if (addedProjects)
        copySourceFilesFromProjects(projectsFolderOr(location), folder, addedProjects);
    if (stockObjects)
        copyStockObjectFiles(stockObjectsFolder(), folder, stockObjects, includeFFT);

    bool bWritten = true;
    // The DLL main files: the plug-in's header and class, the vendor and the
    // VST3 class ids.
    bWritten &= writeProjectFile(projectFilePath(folder, "VelkariDLL.h"),
                                 dllMainHeaderText(templateText("VelkariDLL.h"), baseName));
    bWritten &= writeProjectFile(projectFilePath(folder, "VelkariDLL.cpp"),
                                 dllMainSourceText(templateText("VelkariDLL.cpp"), className, companyName));

    // The plug-in header: the includes of the added projects' headers and of
    // the FFT object, then those of the stock objects, under "plugin.h".
    CString header = replaceMarkers(templateText("TemplatePlugIn.h"), {{"CVolumePlugIn", className}});
    std::vector<CString> includes;
    for (const CString& project : namesOf(addedProjects)) {
        if (!isListableFileName(project))
            continue;
        CDSPProject other;
        if (other.loadProjectFile(projectFilePath(projectFilePath(location, project), project + ".prj")) &&
            isListableFileName(other.m_sHeaderFile))
            includes.push_back(other.m_sHeaderFile);
    }
    if (includeFFT)
        includes.push_back("FFT.h");
    std::vector<CString> stockIncludes;
    for (const CString& stock : namesOf(stockObjects))
        if (isListableFileName(stock))
            stockIncludes.push_back(stock + ".h");
    insertFileListEntries(header, FileListKind::PlugInHeader, true, CString(), includes);
    insertFileListEntries(header, FileListKind::PlugInHeader, true, CString(), stockIncludes);
    bWritten &= writeProjectFile(projectFilePath(folder, headerFileName), header);

    // The plug-in source: its own header, the class, the project name and
    // the options that are on.
    std::vector<std::pair<CString, CString>> markers = {{"#include \"VolumePlugIn.h\"",
                                                         "#include \"" + headerFileName + "\""},
                                                        {"CVolumePlugIn", className},
                                                        {"cvolumeplugin", className},
                                                        {"VolumePlugIn", projectName},
                                                        {"volumeplugin", projectName}};
    if (useCustomVSTGUI)
        markers.push_back({"m_bUseCustomVSTGUI = false;", "m_bUseCustomVSTGUI = true;"});
    if (writeOwnGUI)
        markers.push_back({"m_bUserCustomGUI = false;", "m_bUserCustomGUI = true;"});
    if (outputOnlySynth)
        markers.push_back({"m_bOutputOnlyPlugIn = false;", "m_bOutputOnlyPlugIn = true;"});
    bWritten &= writeProjectFile(projectFilePath(folder, sourceFileName),
                                 replaceMarkers(templateText("TemplatePlugIn.cpp"), markers));
    // The GUI description copied above, as the plug-in carries it (its
    // Code::Blocks project names the file from the start).
    bWritten &= writeProjectFile(projectFilePath(folder, kPlugInResourcesSourceFile),
                                 plugInResourceSourceText(collectPlugInResources(folder)));
    return bWritten;
}

bool CCodeCentralServices::makeIDEProjectFiles(const CString& folder, const CString& projectName,
                                               const CString& headerFileName, const CString& sourceFileName,
                                               CString& solutionPath, bool createNewSolution,
                                               const CString& existingSolutionText, const CString& typeGuid,
                                               const CString& location, const CStringArray* addedProjects,
                                               const CStringArray* stockObjects, bool includeFFT,
                                               bool outputOnlySynth)
{
    const int kind = compilerKind();
    const CString plugIns = plugInsFolder();
    // The plug-in's own files keep their names; the rest of the template's
    // "VolumePlugIn" is the project's name.
    const std::vector<std::pair<CString, CString>> names = {{"VolumePlugIn.cpp", sourceFileName},
                                                            {"VolumePlugIn.h", headerFileName},
                                                            {"VolumePlugIn", projectName}};
    auto withNames = [&](const CString& text, std::vector<std::pair<CString, CString>> more) {
        more.insert(more.begin(), names.begin(), names.end());
        return replaceMarkers(text, more);
    };
    const CString dllPath = plugInsOutputFolderText() + "$(ProjectName).dll";
    const CString executable = xmlAttributeText(getModulePath());
    bool bWritten = true;
    auto write = [&](const CString& extension, const CString& text) {
        bWritten &= writeProjectFile(projectFilePath(folder, projectName + extension), text);
    };
    auto withEntries = [&](CString text, int fileKind) {
        addProjectFileEntries(text, fileKind, sourceFileName, headerFileName, location, addedProjects, stockObjects,
                              includeFFT, outputOnlySynth);
        return text;
    };

    // Visual Studio 2008, the debugger's program for both Visual Studio
    // families, the Code::Blocks layout and the 2010 filters.
    write(".vcproj", withEntries(withNames(templateText("skel.vcproj"), {{"********.dll", dllPath}}), 0));
    write(".vcproj.user", replaceMarkers(templateText("skel.vcproj.user"), {{"VELKARIEXECUTABLE", executable}}));
    write(".vcxproj.user", replaceMarkers(templateText("skel.vcxproj.user"), {{"VELKARIEXECUTABLE", executable}}));
    write(".layout", withNames(templateText("skel.layout"), {}));
    write(".vcxproj.filters", withNames(templateText("skel.vcxproj.filters"), {{"***GUID_1***", newGuidText()},
                                                                                  {"***GUID_2***", newGuidText()},
                                                                                  {"***GUID_3***", newGuidText()}}));

    // Visual Studio 2010 and later, with the toolset and the linker line of
    // the chosen kind.
    CString vcxproj = withEntries(withNames(templateText("skel.vcxproj"),
                                            {{"********.dll", dllPath}, {"***PlugInsDir***", xmlAttributeText(plugIns)}}),
                                  1);
    const CString toolset = platformToolsetOf(kind);
    if (!toolset.IsEmpty())
        vcxproj.Replace("<PlatformToolset>v100", toolset);
    const CString safeHandlers = "<ImageHasSafeExceptionHandlers>false</ImageHasSafeExceptionHandlers>";
    if (isVS2010OrLaterKind(kind) && vcxproj.Find(safeHandlers) < 0 && vcxproj.Find("</Link>") >= 0)
        vcxproj.Replace("</Link>", "  " + safeHandlers + "\n    </Link>");
    write(".vcxproj", vcxproj);

    // Code::Blocks: g++ builds the plug-in into the plug-ins folder, and
    // runs the program with it.
    write(".cbp", withEntries(withNames(templateText("skel.cbp"), {{"***PlugInsDir***", xmlAttributeText(plugIns)},
                                                                   {"VELKARIEXECUTABLE", executable}}),
                              2));
    // A solution is written only for a project that is whole.
    if (!bWritten || ScopedProjectFileFailures::anyNoted())
        return false;

    if (!isCodeControlOn())
        return true;
    if (createNewSolution) {
        const CString solution = defaultSolutionText(kind, projectName);
        const CString path = projectFilePath(folder, projectName + ".sln");
        if (!writeProjectFile(path, solution))
            return false;
        solutionPath = path;
        return true;
    }

    // The project joins the existing solution (checked before the folder was made).
    const CString spareGuid = newGuidText();
    const CString projectFile = projectFilePath(folder, solutionProjectFileName(kind, projectName));
    const CString joined = solutionWithProject(existingSolutionText, typeGuid.IsEmpty() ? spareGuid : typeGuid,
                                               projectName, projectFile, newGuidText());
    return writeProjectFile(solutionPath, joined);
}
