// The generated source that carries a plug-in project's GUI description and
// pictures, written into the project folder and named by its Code::Blocks
// project, so that the plug-in built from it serves them.
#include "codegen/project/code_central_services.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/plugin_resources_source.h"
#include "platform/prompt.h"

namespace {

void tellNotWritten(const CString& path, const CString& reason)
{
    AfxMessageBox("Could not write the file " + path + (reason.IsEmpty() ? CString() : "\n\n" + reason) +
                      "\n\nThe plug-in will not carry its current GUI description. Make sure the file can be written "
                      "and try again.",
                  MB_OK);
}

}  // namespace

bool CCodeCentralServices::listPlugInResourceSource(const CString& folder, const CString& projectName,
                                                    const CString& sourceFile, CCodeCentralServices* pThrough)
{
    if (!isListableFileName(projectName))
        return true;
    const CString path = projectFilePath(folder, projectName + ".cbp");
    const auto list = [&](CString& text) {
        if (hasFileListEntry(text, FileListKind::CodeBlocks, false, kPlugInResourcesSourceFile))
            return true;
        const std::vector<CString> names = {kPlugInResourcesSourceFile};
        // Under the plug-in's own source; a project that lost that entry
        // still names the SDK's source.
        if (!insertFileListEntries(text, FileListKind::CodeBlocks, false, sourceFile, names))
            insertFileListEntries(text, FileListKind::CodeBlocks, false, "plugin.cpp", names);
        return true;
    };
    if (pThrough) {
        // The IDE holds its project: the rewrite goes the IDE's way.
        ScopedProjectFileFailures failures;
        pThrough->rewriteIDEFile(projectName, path, list);
        if (failures.empty())
            return true;
        tellNotWritten(path, failures.failures().front());
        return false;
    }
    CString text;
    if (!readExistingFile(path, text))
        return true;
    const CString before = text;
    list(text);
    if (text == before || writeKeepingLineEnds(path, text))
        return true;
    tellNotWritten(path, CString());
    return false;
}

bool CCodeCentralServices::embedPlugInResources(const CString& folder, const CString& projectName,
                                                const CString& sourceFile)
{
    CString reason;
    if (!writePlugInResourceSource(folder, &reason)) {
        tellNotWritten(projectFilePath(folder, kPlugInResourcesSourceFile), reason);
        return false;
    }
    return listPlugInResourceSource(folder, projectName, sourceFile);
}
