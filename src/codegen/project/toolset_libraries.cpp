// The prebuilt VST3 wrapper libraries of the Visual C++ toolsets in the open
// project's folder, and the linker dependencies and platform toolset of its
// ".vcxproj", kept in line with the chosen IDE kind.
#include "codegen/project/code_central_services.h"

#include "app/compiler_kinds.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/file_support.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

namespace {

constexpr VCToolset kAllToolsets[] = {VCToolset::VC9, VCToolset::VC10, VCToolset::VC11, VCToolset::VC12,
                                      VCToolset::VC14};

constexpr const char* kReleaseGroup =
    "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">";
constexpr const char* kPlatformToolsets[] = {"<PlatformToolset>v100", "<PlatformToolset>v110",
                                             "<PlatformToolset>v120", "<PlatformToolset>v140"};

// The suffix of a toolset's file names ("" for vc9's own names).
CString toolsetSuffix(VCToolset toolset)
{
    switch (toolset) {
    case VCToolset::VC10: return "_vc10";
    case VCToolset::VC11: return "_vc11";
    case VCToolset::VC12: return "_vc12";
    case VCToolset::VC14: return "_vc14";
    default: return "";
    }
}

CString baseToolsetName(VCToolset toolset)
{
    switch (toolset) {
    case VCToolset::VC9: return "vc9";
    case VCToolset::VC10: return "vc10";
    case VCToolset::VC11: return "vc11";
    case VCToolset::VC12: return "vc12";
    case VCToolset::VC14: return "vc14";
    default: return "";
    }
}

CString debugWrapperLibrary(VCToolset toolset) { return "Diva2VST3d" + toolsetSuffix(toolset) + ".lib"; }

// The first platform toolset text that the text holds; "" when none.
CString currentPlatformToolset(const CString& text)
{
    for (const char* toolset : kPlatformToolsets)
        if (text.Find(toolset) >= 0)
            return toolset;
    return CString();
}

// The dependency list between the first tags of the part, or a line of its
// own before its first "</Link>". False when the part has neither.
bool setDependencies(CString& part, const CString& list)
{
    const CString open = "<AdditionalDependencies>";
    const CString close = "</AdditionalDependencies>";
    const int at = part.Find(open);
    if (at >= 0) {
        const int end = part.Find(close, at + open.GetLength());
        // An element without its end tag is left alone.
        if (end < 0)
            return false;
        part = part.Left(at + open.GetLength()) + list + part.Mid(end);
        return true;
    }
    const int link = part.Find("</Link>");
    if (link < 0)
        return false;
    part = part.Left(link) + "  " + open + list + close + "\n" + part.Mid(link);
    return true;
}

}  // namespace

VCToolset CCodeCentralServices::toolsetOfKind(int kind)
{
    if (isVS2008Kind(kind))
        return VCToolset::VC9;
    if (isVS2010Kind(kind))
        return VCToolset::VC10;
    if (isVS2012Kind(kind))
        return VCToolset::VC11;
    if (isVS2013Kind(kind))
        return VCToolset::VC12;
    if (isVS2015Kind(kind))
        return VCToolset::VC14;
    return VCToolset::None;
}

std::vector<CString> CCodeCentralServices::toolsetLibraryFiles(VCToolset toolset)
{
    if (toolset == VCToolset::None)
        return {};
    const CString suffix = toolsetSuffix(toolset);
    const CString base = "base_" + baseToolsetName(toolset);
    return {"Diva2VST3" + suffix + ".lib", "Diva2VST3d" + suffix + ".lib", "diva2vst3" + suffix + ".pdb",
            "diva2vst3d" + suffix + ".pdb", base + ".lib", base + "d.lib", base + ".pdb", base + "d.pdb"};
}

CString CCodeCentralServices::debugDependencies(VCToolset toolset)
{
    if (toolset == VCToolset::None || toolset == VCToolset::VC9)
        return CString();
    return debugWrapperLibrary(toolset) + ";base_" + baseToolsetName(toolset) +
           "d.lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)";
}

CString CCodeCentralServices::releaseDependencies(VCToolset toolset)
{
    if (toolset == VCToolset::None || toolset == VCToolset::VC9)
        return CString();
    return "Diva2VST3" + toolsetSuffix(toolset) + ".lib;base_" + baseToolsetName(toolset) +
           ".lib;.\\resources\\Diva2VST3.res;%(AdditionalDependencies)";
}

CString CCodeCentralServices::platformToolsetText(VCToolset toolset)
{
    switch (toolset) {
    case VCToolset::VC10: return kPlatformToolsets[0];
    case VCToolset::VC11: return kPlatformToolsets[1];
    case VCToolset::VC12: return kPlatformToolsets[2];
    case VCToolset::VC14: return kPlatformToolsets[3];
    default: return CString();
    }
}

void CCodeCentralServices::deleteToolsetLibraries(VCToolset toolset)
{
    if (!m_pProject)
        return;
    for (const CString& file : toolsetLibraryFiles(toolset))
        DeleteFile(projectFilePath(m_pProject->m_sProjectFolder, file));
}

void CCodeCentralServices::deleteVC9VST3Libraries() { deleteToolsetLibraries(VCToolset::VC9); }
void CCodeCentralServices::deleteVC10VST3Libraries() { deleteToolsetLibraries(VCToolset::VC10); }
void CCodeCentralServices::deleteVC11VST3Libraries() { deleteToolsetLibraries(VCToolset::VC11); }
void CCodeCentralServices::deleteVC12VST3Libraries() { deleteToolsetLibraries(VCToolset::VC12); }
void CCodeCentralServices::deleteVC14VST3Libraries() { deleteToolsetLibraries(VCToolset::VC14); }

void CCodeCentralServices::removeOtherToolsetVST3Libraries()
{
    const VCToolset selected = toolsetOfKind(compilerKind());
    if (!m_pProject || selected == VCToolset::None)
        return;
    for (VCToolset toolset : kAllToolsets)
        if (toolset != selected)
            deleteToolsetLibraries(toolset);
}

void CCodeCentralServices::copyAllVST3Libraries(const CString& sourceFolder, const CString& destinationFolder)
{
    for (VCToolset toolset : kAllToolsets)
        for (const CString& file : toolsetLibraryFiles(toolset))
            CopyFile(projectFilePath(sourceFolder, file), projectFilePath(destinationFolder, file), FALSE);
}

void CCodeCentralServices::copyVST3Libraries()
{
    if (m_pProject)
        copyAllVST3Libraries(templateFolder(), m_pProject->m_sProjectFolder);
}

void CCodeCentralServices::deleteProjectPDB()
{
    if (m_pProject)
        DeleteFile(projectFilePath(m_pProject->m_sProjectFolder, m_pProject->m_sProjectName + ".pdb"));
}

void CCodeCentralServices::updateLinkerSettings(const CString& projectFolder)
{
    if (!m_pProject)
        return;
    const CString folder = projectFolder.IsEmpty() ? m_pProject->m_sProjectFolder : projectFolder;
    const CString path = projectFilePath(folder, m_pProject->m_sProjectName + ".vcxproj");
    CString text;
    if (!readExistingFile(path, text))
        return;
    const int group = text.Find(kReleaseGroup);
    if (!verifyCriticalStringFound(group, kReleaseGroup, path))
        return;
    // The Debug part up to the Release group, the Release part after it.
    const int split = group + CString(kReleaseGroup).GetLength();
    CString debugPart = text.Left(split);
    CString releasePart = text.Mid(split);
    const VCToolset toolset = toolsetOfKind(compilerKind());
    // A kind without its own lists leaves the dependencies as they are.
    if (!debugDependencies(toolset).IsEmpty()) {
        if (!setDependencies(debugPart, debugDependencies(toolset)))
            return;
        setDependencies(releasePart, releaseDependencies(toolset));
    }
    CString updated = debugPart + releasePart;
    const CString current = currentPlatformToolset(updated);
    const CString wanted = platformToolsetText(toolset);
    if (!current.IsEmpty() && !wanted.IsEmpty() && current != wanted)
        updated.Replace(current, wanted);
    // One write of the whole file, only when something changed.
    if (updated != text)
        writeKeepingLineEnds(path, updated);
}

void CCodeCentralServices::updateVST3LibraryReferences(const CString& projectFolder, bool forceLinkerUpdate)
{
    if (!m_pProject)
        return;
    const CString folder = projectFolder;
    CString text;
    readExistingFile(projectFilePath(folder, m_pProject->m_sProjectName + ".vcxproj"), text);
    const VCToolset toolset = toolsetOfKind(compilerKind());
    const bool bListed = toolset != VCToolset::None && toolset != VCToolset::VC9;
    bool bUpdate = bListed && text.Find(debugWrapperLibrary(toolset)) < 0;
    if (toolset != VCToolset::None && !fileExists(projectFilePath(folder, debugWrapperLibrary(toolset)))) {
        copyAllVST3Libraries(templateFolder(), folder);
        removeOtherToolsetVST3Libraries();
    }
    if (bListed && currentPlatformToolset(text) != platformToolsetText(toolset))
        bUpdate = true;
    if (bUpdate || m_pProject->m_uPlugInEx[1] == 0 || forceLinkerUpdate) {
        updateLinkerSettings(CString());
        if (bUpdate) {
            deleteProjectPDB();
            AfxMessageBox("Visual Studio Linker settings have been updated. Answer YES if prompted to reload the "
                          "solution in Visual Studio.",
                          MB_OK);
        }
    }
    saveProject();
}
