#include "export/au_xcode_export.h"

#include "audio/plugin/pluginconstants.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/project_file_io.h"
#include "export/export_file_ops.h"
#include "export/resource_merge.h"
#include "export/vst_project_files_export.h"
#include "platform/collections_array.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"

#include <sstream>
#include <string>

namespace {

const char* const kEnumStart = "//  **--0xABCD--**";
const char* const kEnumEnd = "//  **--0xDCBA--**";
const char* const kPresetStart = "-- 0xA983 --";
const char* const kPresetEnd = "-- 0xAF66 --";
const char* const kParseError = "ERROR 001 while parsing AU File";
// The preset slots of a project.
constexpr int kPresetSlots = 16;
// The images that get lines in the Xcode project (the image lists' length).
constexpr int kMaxXcodeImages = 256;

CString decimal(int n) { return CString(std::to_string(n).c_str()); }

CString notLocatedMessage(const CString& path)
{
    return "Export error when trying to resolve #included files. The file\n\n" + path +
           "\n\ncould not be located; did you forget to copy move directories somewhere?\n\nTerminating Export.";
}

// A file of the tree read, changed and written back (a missing or unreadable
// file is passed over; an unreadable one is noted by the reader).
template <class Edit>
void editTreeFile(const CString& path, Edit&& edit)
{
    CString text;
    if (!readExistingFile(path, text))
        return;
    edit(text);
    writeProjectFile(path, text);
}

bool sameFileName(const CString& a, const CString& b)
{
    CString x = a;
    CString y = b;
    x.MakeUpper();
    y.MakeUpper();
    return x == y;
}

// The GUI description and the images of the project's resource script,
// copied into the tree's "resources" and listed in its Xcode project.
void copyGUIResources(CCodeCentralServices& services, const CDSPProject& project, const CString& R,
                      const CString& xcodeProject)
{
    const CString& P = project.m_sProjectFolder;
    const CString resources = joinPath(R, "resources");
    if (!makeExportFolderIfMissing(resources))
        ScopedProjectFileFailures::note("could not be made: " + resources);
    if (isExportFile(joinPath(P, "Velkari.uidesc")))
        copyIntoExport(joinPath(P, "Velkari.uidesc"), joinPath(resources, "Velkari.uidesc"));
    CString script;
    if (!readExistingFile(joinPath(P, project.m_sProjectName + ".rc"), script))
        return;
    int imageNumber = 1;
    std::istringstream lines(script.str());
    for (std::string raw; std::getline(lines, raw);) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const CString line = raw.c_str();
        if (!isPNGResourceLine(line))
            continue;
        // Only a plain file name is taken: no folder part, no "..".
        const CString image = pngImageFileName(line);
        if (image.IsEmpty()) {
            ScopedProjectFileFailures::note("names no plain image file: " + line);
            continue;
        }
        copyIntoExport(joinPath(P, "resources\\" + image), joinPath(resources, image));
        if (imageNumber >= kMaxXcodeImages)
            break;
        CString entries[4];
        for (int j = 0; j < 4; ++j)
            entries[j] = services.readExtraPNGList(j + 1, imageNumber, image, false);
        ++imageNumber;
        if (!services.addXcodeFileEntries(xcodeProject, "Velkari.uidesc", entries[0], entries[1], entries[2],
                                          entries[3], image, 0))
            ScopedProjectFileFailures::note("could not be listed in " + xcodeProject + ": " + image);
    }
}

// The further headers (bHeaders) or sources of the Visual Studio project
// copied into the tree and listed in its Xcode project. False after the
// message when a listed file cannot be found.
bool copyFurtherFiles(CCodeCentralServices& services, const CDSPProject& project, const CString& projectText,
                      int kind, bool bHeaders, const CString& R, const CString& xcodeProject)
{
    const CString& P = project.m_sProjectFolder;
    const CString own = pathFileName(bHeaders ? project.m_sHeaderFile : project.m_sSourceFile);
    CStringArray names;
    services.collectQuotedFileNames(names, projectText, kind, bHeaders ? ".h" : ".cpp");
    int fileIndex = 0;
    int extraFiles = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names.GetAt(i);
        if (CCodeCentralServices::isBaseClassFile(name))
            continue;
        CString fileName = name;
        const CString full = services.getFullPath(P, name, fileName);
        if (!isExportFile(full)) {
            AfxMessageBox(notLocatedMessage(full));
            return false;
        }
        const CString target = joinPath(R, fileName);
        const bool bOwn = sameFileName(fileName, own);
        // A header gets its guard on the way into the tree; nothing is
        // written beside the project's own files.
        if (!bOwn && (!bHeaders || !services.addIncludeGuard(fileName, full, target)))
            copyIntoExport(full, target);
        editTreeFile(target, [&](CString& text) { services.fixVSTGUIIncludePaths(text); });
        if (bOwn)
            continue;
        ++extraFiles;
        if (fileIndex >= kMaxXcodeExtraFiles)
            continue;
        CString entries[4];
        for (int j = 0; j < 4; ++j)
            entries[j] = services.readExtraSourceList(j + 1, fileIndex, bHeaders ? "H" : "CPP", fileName, false);
        ++fileIndex;
        if (!services.addXcodeFileEntries(xcodeProject, own, entries[0], entries[1], entries[2], entries[3],
                                          fileName, 0))
            ScopedProjectFileFailures::note("could not be listed in " + xcodeProject + ": " + fileName);
    }
    if (bHeaders && extraFiles > kMaxXcodeExtraFiles)
        AfxMessageBox(tooManyXcodeFilesMessage());
    return true;
}

bool exportTree(CCodeCentralServices& services, const CDSPProject& project, const CString& osVersion,
                bool includeGUI, const CString& auName, const CString& R)
{
    const CString& P = project.m_sProjectFolder;
    const CString H = pathFileName(project.m_sHeaderFile);
    const CString C = pathFileName(project.m_sSourceFile);

    // The plug-in's header, guarded, and its source, made to build on the Mac.
    copyIntoExport(joinPath(P, project.m_sHeaderFile), joinPath(R, H));
    services.addIncludeGuard(H, joinPath(R, H), joinPath(R, H));
    copyIntoExport(joinPath(P, project.m_sSourceFile), joinPath(R, C));
    for (const CString& file : {H, C})
        editTreeFile(joinPath(R, file), [&](CString& text) { applyAUMacRewrites(text, auName); });

    if (includeGUI) {
        const CString view = osVersion == "10.6" ? CString("Source\\CocoaUI\\TemplateGUI_UIView.m")
                                                 : "Source\\CocoaUI\\" + auName + "_UIView.m";
        const std::vector<CString> parameters = auParameterNames(project);
        CString text;
        if (readExistingFile(joinPath(R, view), text) && fillAUParameterEnum(text, parameters))
            writeProjectFile(joinPath(R, view), text);
    }

    const CString xcodeProject = joinPath(R, auName + ".xcodeproj\\project.pbxproj");
    services.removeExtraXcodeEntries(xcodeProject);

    const CString filter = joinPath(R, "Source\\AUSource\\Velkari2AUFilter.cpp");
    if (!isExportFile(filter))
        return true;
    const std::vector<CString> presets = auPresetNames(P);
    if (!presets.empty()) {
        CString text;
        if (readExistingFile(filter, text)) {
            if (!fillAUPresetTable(text, presets)) {
                AfxMessageBox(kParseError);
                return false;
            }
            writeProjectFile(filter, text);
        }
    }

    if (osVersion != "10.6" && includeGUI)
        copyGUIResources(services, project, R, xcodeProject);

    const CString base = joinPath(P, project.m_sProjectName);
    CString solution;
    readExistingFile(base + ".sln", solution);
    const int kind = solution.Find("Format Version 10.00") >= 0 ? 0 : 1;
    CString projectText;
    readExistingFile(base + (kind == 0 ? ".vcproj" : ".vcxproj"), projectText);
    return copyFurtherFiles(services, project, projectText, kind, true, R, xcodeProject) &&
           copyFurtherFiles(services, project, projectText, kind, false, R, xcodeProject);
}

}  // namespace

CString auBundleIdentifier(const CString& auName) { return "developer.audiounit." + auName; }

void applyAUMacRewrites(CString& text, const CString& auName)
{
    commentOutHostCalls(text);
    const CString call = "getMyDLLDirectory(CFSTR(\"" + auBundleIdentifier(auName) + "\"))";
    for (const char* spelling : {"getMyDLLDirectory()", "getMyDLLDirectory ()", "getMyDLLDirectory ( )"})
        text.Replace(spelling, call);
    text.Replace("#include \"trace.h\"", "");
    text.Replace("TRACE(", "printf(");
}

bool fillAUParameterEnum(CString& text, const std::vector<CString>& variableNames)
{
    const int start = text.Find(kEnumStart);
    const int end = text.Find(kEnumEnd);
    if (variableNames.empty() || start <= 0 || end <= 0 || end <= start)
        return false;
    CString block = "enum\n{\n\t// index values to link your controls to the GUI (from Velkari)\n";
    for (const CString& name : variableNames)
        block += "\tk" + name + "Index,\n";
    block += "\tkNumberOfParameters\n};\n";
    text = text.Left(start) + "\n" + block + text.Mid(end);
    text.Replace(kEnumStart, "");
    text.Replace(kEnumEnd, "");
    return true;
}

std::vector<CString> auParameterNames(const CDSPProject& project)
{
    std::vector<CString> names;
    for (int i = 0; i < project.getControlCount(); ++i) {
        const CUICtrl* pControl = project.getControlAt(i);
        if (pControl && (pControl->uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ||
                         pControl->uControlType == FILTER_CONTROL_RADIO_SWITCH_VARIABLE))
            names.push_back(pControl->cVariableName ? CString(pControl->cVariableName) : CString());
    }
    return names;
}

bool fillAUPresetTable(CString& text, const std::vector<CString>& presetNames)
{
    if (presetNames.empty())
        return true;
    const int start = text.Find(kPresetStart);
    const int end = text.Find(kPresetEnd);
    if (start < 0 || end <= start)
        return false;
    const int count = static_cast<int>(presetNames.size());
    CString block = "static const int kNumberPresets = " + decimal(count) + ";\n\n" +
                    "static AUPreset kPresets[kNumberPresets] = {\n";
    for (int i = 0; i < count; ++i)
        block += "{ " + decimal(i) + ", CFSTR(\"" + cStringText(presetNames[static_cast<size_t>(i)]) + "\") }" +
                 (i + 1 < count ? "," : "\n};\n") + "\n";
    block += "static const int kPresetDefault = 0;\nstatic const int kPresetDefaultIndex = 0;\n";
    text = text.Left(start + CString(kPresetStart).GetLength()) + "\n\n" + block + "\n// " + text.Mid(end);
    return true;
}

std::vector<CString> auPresetNames(const CString& projectFolder)
{
    std::vector<CString> names;
    for (int i = 0; i < kPresetSlots; ++i) {
        const CString path = joinPath(projectFolder, "Presets\\" + decimal(i) + ".spf");
        if (!isExportFile(path))
            continue;
        const std::optional<CString> name = readPresetName(path);
        if (!name)
            ScopedProjectFileFailures::note("could not be read: " + path);
        names.push_back(name.value_or(CString()));
    }
    return names;
}

bool exportAUXcodeProject(CCodeCentralServices& services, const CDSPProject* pProject, const CString& osVersion,
                          bool includeGUI, const CString& auName, const CString& exportRoot)
{
    if (!pProject)
        return false;
    const CString R = joinPath(joinPath(exportRoot, osVersion), auName);
    if (!isExportFile(joinPath(R, pathFileName(pProject->m_sHeaderFile))))
        return false;
    ScopedProjectFileFailures failures;
    const bool bDone = exportTree(services, *pProject, osVersion, includeGUI, auName, R);
    if (failures.empty())
        return bDone;
    AfxMessageBox("The AU Project in " + R + " is incomplete:\n" + joinedFailures(failures.failures()));
    return false;
}

bool exportAUXcodeProjects(CCodeCentralServices& services, const CDSPProject* pProject, const CString& auName,
                           const CString& exportRoot)
{
    const bool b106 = exportAUXcodeProject(services, pProject, "10.6", true, auName, exportRoot);
    const bool b107 = exportAUXcodeProject(services, pProject, "10.7", true, auName, exportRoot);
    return b106 && b107;
}
