// An older plug-in project brought up to the current plug-in contract: the
// contract's base-class files copied in, the processing signatures of its own
// header and source rewritten, and its prebuilt VST2 wrapper libraries
// replaced when the program's are newer.
#include "codegen/project/code_central_services.h"

#include "codegen/project/plugin_signatures.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kVST2Libraries[] = {"Diva2VST.lib", "Diva2VSTd.lib"};
constexpr const char* kVST2WrapperSet[] = {"Diva2VST.lib", "Diva2VSTd.lib", "Diva2VST.res", "sockvst.pdb"};

constexpr const char* kMismatchText =
    "processAudioFrame or processAudioBuffer is declared and defined in different forms; it was left unchanged in "
    "both files. Update its declaration and definition by hand: ";

// The IDE holds a file for a while after a save: this many further reads.
constexpr int kSignatureReadRetries = 20;

bool readSource(const CString& folder, const CString& fileName, const char* code, CString& text)
{
    const CString path = joinPath(folder, fileName);
    if (readTextFile(path, text, true, kSignatureReadRetries) && !text.IsEmpty())
        return true;
    AfxMessageBox(CString("Critical error: ") + code + " - alert JonV; sFileString.IsEmpty() " + folder + "\\" +
                      fileName,
                  MB_OK);
    return false;
}

}  // namespace

const std::vector<CString>& CCodeCentralServices::baseClassFileNames()
{
    // The Windows libraries and resources are copied where the program has
    // them; on Linux "plugin_types.h" belongs to the same contract.
    static const std::vector<CString> names = {"plugin.h",      "plugin.cpp",     "pluginconstants.h",
                                               "pluginobjects.cpp", "plugin_types.h", "Diva2VST.lib",
                                               "Diva2VSTd.lib", "Diva2VST.res",   "Diva2VSTFactory.h",
                                               "sockvst.pdb"};
    return names;
}

int CCodeCentralServices::copyBaseClassFiles(const CString& projectFolder, const CString& fromFolder)
{
    int nCopied = 0;
    for (const CString& name : baseClassFileNames())
        if (CopyFile(joinPath(fromFolder, name), joinPath(projectFolder, name), FALSE))
            ++nCopied;
    return nCopied;
}

bool CCodeCentralServices::upgradePlugInSignatures(CDSPProject* pProject)
{
    if (!pProject)
        return false;
    const CString& name = pProject->m_sProjectName;
    if (!m_compiler.isIDEWindowOpen(name))
        m_compiler.reset();
    // An IDE that is open on the project is the one that saves: a second
    // one is never started beside it.
    if (!m_compiler.m_bLaunched && (isIDELeftToUser(name) || !m_compiler.adoptIDE(name)) &&
        !CCodeCentralIDE::launchCompiler()) {
        AfxMessageBox(ideStartFailureText(ideProgramName()), MB_OK);
        return false;
    }
    m_compiler.saveAll(name);

    CString header, source;
    if (!readSource(pProject->m_sProjectFolder, pProject->m_sHeaderFile, "009A", header) ||
        !readSource(pProject->m_sProjectFolder, pProject->m_sSourceFile, "009B", source))
        return false;
    const CString oldHeader = header;
    // Where the signatures were rewritten is kept with each text: the
    // user's lines around them keep their own bytes on disk.
    CTextChanges headerChanges, sourceChanges;
    const PlugInSignatureResult result = upgradePlugInSignatureTexts(header, source, &headerChanges, &sourceChanges);
    if (result.bFrameMismatch || result.bBufferMismatch)
        AfxMessageBox(CString(kMismatchText) + pProject->m_sHeaderFile + " / " + pProject->m_sSourceFile, MB_OK);
    if (result.changed()) {
        // Both files or neither: a header written without its source is put back.
        const CString headerPath = joinPath(pProject->m_sProjectFolder, pProject->m_sHeaderFile);
        if (!writeKeepingLineEnds(headerPath, header, &headerChanges))
            return false;
        if (!writeKeepingLineEnds(joinPath(pProject->m_sProjectFolder, pProject->m_sSourceFile), source,
                                  &sourceChanges)) {
            const CTextChanges undo = headerChanges.undoing();
            writeKeepingLineEnds(headerPath, oldHeader, &undo);
            return false;
        }
    }
    m_compiler.saveAll(name);
    return true;
}

void CCodeCentralServices::refreshVST2Libraries(const CString& folder, const CString& programFolder)
{
    namespace fs = std::filesystem;
    bool bStale = false;
    for (const char* library : kVST2Libraries) {
        const fs::path own = fs::path(joinPath(folder, library).str());
        const fs::path program = fs::path(joinPath(programFolder, library).str());
        std::error_code ecOwn, ecProgram;
        if (!fs::is_regular_file(own, ecOwn))
            continue;
        const auto ownTime = fs::last_write_time(own, ecOwn);
        const auto programTime = fs::last_write_time(program, ecProgram);
        if (!ecOwn && !ecProgram && ownTime < programTime)
            bStale = true;
    }
    if (!bStale)
        return;
    for (const char* file : kVST2WrapperSet)
        CopyFile(joinPath(programFolder, file), joinPath(folder, file), FALSE);
}
