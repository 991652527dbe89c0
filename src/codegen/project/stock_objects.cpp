// What a plug-in project uses of the stock objects, the FFT object and the
// plug-in flags, and the changes of them: the probes on its header, source
// and DLL main file, the copies of the stock objects' files, their removal
// from the header and the IDE project files, the flag lines of the plug-in
// source and the vendor of the DLL main file.
#include "codegen/project/code_central_services.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"

#include <utility>
#include <vector>

namespace {

// The stock objects the probe and the removal know, in their order.
const char* const kKnownStockObjects[] = {"CombFilter", "Delay", "DelayAPF", "LPFCombFilter", "OnePoleLPF"};

// The file's text when the folder exists (a missing file reads as empty).
CString probeText(const CString& folder, const CString& file)
{
    CString text;
    if (fileExists(folder))
        readExistingFile(projectFilePath(folder, file), text);
    return text;
}

void copyIfMissing(const CString& sourceFolder, const CString& destinationFolder, const CString& file)
{
    if (isListableFileName(file))
        copyProjectFile(projectFilePath(sourceFolder, file), projectFilePath(destinationFolder, file), true);
}

void replaceAll(CString& text, const std::vector<std::pair<CString, CString>>& replacements)
{
    for (const auto& [from, to] : replacements)
        text.Replace(from, to);
}

// The flag line "name = false;" becomes "name = true;" (on) or the other
// way round.
void setFlagLine(CString& text, const char* name, bool on)
{
    const CString falseLine = CString(name) + " = false;";
    const CString trueLine = CString(name) + " = true;";
    text.Replace(on ? falseLine : trueLine, on ? trueLine : falseLine);
}

}  // namespace

bool CCodeCentralServices::includesStockObjects(const CString& projectFolder, const CString&,
                                                const CString& headerFileName)
{
    const CString text = probeText(projectFolder, headerFileName);
    for (const char* stock : kKnownStockObjects)
        if (hasIncludeLine(text, CString(stock) + ".h"))
            return true;
    return false;
}

bool CCodeCentralServices::includesFFT(const CString& projectFolder, const CString&, const CString& headerFileName)
{
    return hasIncludeLine(probeText(projectFolder, headerFileName), "FFT.h");
}

bool CCodeCentralServices::usesOwnGUI(const CString& projectFolder, const CString& sourceFileName)
{
    return probeText(projectFolder, sourceFileName).Find("m_bUserCustomGUI = true") >= 0;
}

bool CCodeCentralServices::usesCustomVSTGUI(const CString& projectFolder, const CString& sourceFileName)
{
    return probeText(projectFolder, sourceFileName).Find("m_bUseCustomVSTGUI = true") >= 0;
}

bool CCodeCentralServices::isVSTCompatibilityEnabled(const CString& projectFolder, const CString&)
{
    return probeText(projectFolder, "VelkariDLL.cpp").Find("VSTCompatibility: ENABLED") >= 0;
}

bool CCodeCentralServices::copyStockObjectFiles(const CString& sourceFolder, const CString& destinationFolder,
                                                const CStringArray* stockObjects, bool withFFT)
{
    for (INT_PTR i = 0; stockObjects && i < stockObjects->GetSize(); ++i) {
        const CString stock = stockObjects->GetAt(i);
        if (!isListableFileName(stock))
            continue;
        copyIfMissing(sourceFolder, destinationFolder, stock + ".h");
        copyIfMissing(sourceFolder, destinationFolder, stock + ".cpp");
    }
    if (withFFT)
        copyFFTFiles(sourceFolder, destinationFolder);
    return true;
}

bool CCodeCentralServices::copyFFTFiles(const CString& sourceFolder, const CString& destinationFolder)
{
    copyIfMissing(sourceFolder, destinationFolder, "FFT.h");
    copyIfMissing(sourceFolder, destinationFolder, "FFT.cpp");
    return true;
}

bool CCodeCentralServices::removeStockObjectsFromProject(const CString& location, const CString& projectName,
                                                         const CString& headerFileName, bool removeStockObjects,
                                                         bool removeFFT)
{
    if (!removeStockObjects && !removeFFT)
        return false;
    std::vector<CString> files;
    for (const char* suffix : {".h", ".cpp"})
        for (const char* stock : kKnownStockObjects)
            files.push_back(CString(stock) + suffix);

    std::vector<std::pair<CString, CString>> header, vcproj, cbp, vcxproj;
    if (removeStockObjects) {
        header = {{"#include \"CombFilter.h\"\n", ""},
                  {"#include \"Delay.h\"", "\n"},
                  {"#include \"DelayAPF.h\"\n", ""},
                  {"#include \"LPFCombFilter.h\"\n", ""},
                  {"#include \"OnePoleLPF.h\"\n", ""}};
        for (const CString& file : files) {
            vcproj.push_back({"<File RelativePath=\"" + file + "\"></File>", "\n"});
            cbp.push_back({"<Unit filename=\"" + file + "\" />", ""});
        }
        for (const char* stock : kKnownStockObjects)
            vcxproj.push_back({CString("    <ClInclude Include=\"") + stock + ".h\" />", ""});
        for (const char* stock : kKnownStockObjects)
            vcxproj.push_back({CString("    <ClCompile Include=\"") + stock + ".cpp\" />", ""});
    }
    if (removeFFT) {
        header.push_back({"#include \"FFT.h\"\n", ""});
        for (const char* file : {"FFT.h", "FFT.cpp"}) {
            vcproj.push_back({CString("<File RelativePath=\"") + file + "\"></File>", "\n"});
            cbp.push_back({CString("<Unit filename=\"") + file + "\" />", "\n"});
        }
        vcxproj.push_back({"    <ClInclude Include=\"FFT.h\" />", ""});
        vcxproj.push_back({"    <ClCompile Include=\"FFT.cpp\" />", ""});
    }

    const CString folder = projectFilePath(location, projectName);
    const std::pair<CString, const std::vector<std::pair<CString, CString>>*> edits[] = {
        {headerFileName, &header},
        {projectName + ".vcproj", &vcproj},
        {projectName + ".cbp", &cbp},
        {projectName + ".vcxproj", &vcxproj}};
    for (const auto& edit : edits) {
        const std::vector<std::pair<CString, CString>>& replacements = *edit.second;
        rewriteIDEFile(projectName, projectFilePath(folder, edit.first), [&](CString& text) {
            replaceAll(text, replacements);
            return true;
        });
    }
    return true;
}

bool CCodeCentralServices::updateDLLModuleInfo(const CString& location, const CString& folder,
                                               const CString& projectName, const CString& oldCompanyName,
                                               const CString& newCompanyName)
{
    // The vendor stands in the DLL main file as a string literal above the
    // module information: that literal changes, nothing else.
    const CString dllMain = projectFilePath(projectFilePath(location, folder), "VelkariDLL.cpp");
    rewriteIDEFile(projectName, dllMain, [&](CString& text) {
        const int marker = text.Find("// DLL module information");
        if (marker < 0)
            return true;
        CString head = text.Left(marker);
        head.Replace(cppStringLiteral(oldCompanyName), cppStringLiteral(newCompanyName));
        text = head + text.Mid(marker);
        return true;
    });
    return true;
}

bool CCodeCentralServices::setOutputOnlyFlag(const CString& location, const CString& folder,
                                             const CString& projectName, const CString& sourceFileName,
                                             bool outputOnly)
{
    const CString source = projectFilePath(projectFilePath(location, folder), sourceFileName);
    rewriteIDEFile(projectName, source, [&](CString& text) {
        setFlagLine(text, "m_bOutputOnlyPlugIn", outputOnly);
        return true;
    });
    return true;
}

bool CCodeCentralServices::setCustomGUIFlags(const CString& location, const CString& folder,
                                             const CString& projectName, const CString& sourceFileName, bool,
                                             bool useCustomVSTGUI, bool ownGUI)
{
    const CString source = projectFilePath(projectFilePath(location, folder), sourceFileName);
    rewriteIDEFile(projectName, source, [&](CString& text) {
        setFlagLine(text, "m_bUseCustomVSTGUI", useCustomVSTGUI);
        // A source without the own-GUI line gets it under the VSTGUI line.
        if (text.Find("m_bUserCustomGUI = ") < 0) {
            for (const char* line : {"m_bUseCustomVSTGUI = false;", "m_bUseCustomVSTGUI = true;"})
                if (text.Find(line) > 0)
                    text.Replace(line, CString(line) + "\n\n\tm_bUserCustomGUI = false;");
        }
        setFlagLine(text, "m_bUserCustomGUI", ownGUI);
        return true;
    });
    return true;
}
