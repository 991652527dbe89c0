#include "export/include_resolution.h"
#include "export/export_file_ops.h"

#include "codegen/project/code_central_services.h"
#include "platform/folder.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

namespace {

const char* const kQuote = "\"";

// How one project-file form names a file and where the entries go.
enum class EntryForm { VCProj, VCXProj, Filters };

struct Anchor {
    const char* name;     // the template's own file the entries go beside
    const char* closing;  // the end of its entry, searched after the name
};

Anchor anchorOf(EntryForm form, bool bHeaders)
{
    const char* name = bHeaders ? "plugin.h" : "plugin.cpp";
    switch (form) {
    case EntryForm::VCProj:
        return {name, "</File>"};
    case EntryForm::VCXProj:
        return {name, ">"};
    case EntryForm::Filters:
        break;
    }
    return {name, bHeaders ? "</ClInclude>" : "</ClCompile>"};
}

CString entryOf(EntryForm form, bool bHeaders, const CString& entryPath, const CString& filterName)
{
    const CString element = bHeaders ? "ClInclude" : "ClCompile";
    switch (form) {
    case EntryForm::VCProj:
        return CString("\n\t\t\t<File RelativePath=") + kQuote + entryPath + kQuote + "></File>\n";
    case EntryForm::VCXProj:
        return "    <" + element + " Include=" + kQuote + entryPath + kQuote + " />";
    case EntryForm::Filters:
        break;
    }
    return "    <" + element + " Include=" + kQuote + entryPath + kQuote + ">\n" + "      <Filter>" + filterName +
           "</Filter>\n" + "    </" + element + ">";
}

// The loop both operations run: headers, then sources. False after the
// message when a listed file cannot be found; true otherwise, also when an
// anchor is missing (the step then ends at the name that found none).
bool resolveIncludes(CCodeCentralServices& services, const CDSPProject& project, CString& text,
                     const CStringArray& headers, const CStringArray& sources, EntryForm form,
                     const CString& filterName, bool useSourceFolder, std::unique_ptr<CStringArray>* pResolved)
{
    for (const bool bHeaders : {true, false}) {
        const CStringArray& names = bHeaders ? headers : sources;
        const CString& ownName = bHeaders ? project.m_sHeaderFile : project.m_sSourceFile;
        const Anchor anchor = anchorOf(form, bHeaders);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            CString fileName;
            const CString fullPath = services.getFullPath(project.m_sProjectFolder, names.GetAt(i), fileName);
            if (fileName.IsEmpty() || !isExportFile(fullPath)) {
                AfxMessageBox(missingIncludeMessage(fullPath));
                return false;
            }
            if (CCodeCentralServices::isBaseClassFile(fileName) || fileName == ownName)
                continue;
            if (pResolved) {
                if (!*pResolved)
                    *pResolved = std::make_unique<CStringArray>();
                (*pResolved)->Add(fullPath);
            }
            const int at = text.Find(anchor.name);
            const int close = at < 0 ? -1 : text.Find(anchor.closing, at);
            if (close < 0)
                return true;
            const int insertAt = close + CString(anchor.closing).GetLength();
            const CString entryPath = useSourceFolder ? "source\\" + fileName : fileName;
            CString entry = entryOf(form, bHeaders, entryPath, filterName);
            if (text.Find(entry) >= 0)
                entry.Empty();
            text = text.Left(insertAt) + "\n" + entry + text.Mid(insertAt);
        }
    }
    return true;
}

}  // namespace

CString missingIncludeMessage(const CString& fullPath)
{
    return "Export error when trying to resolve #included files. The file\n\n" + fullPath +
           "\n\ncould not be located; did you forget to copy move directories somewhere?\n\nTerminating Export.";
}

bool resolveIncludesVCProj(CCodeCentralServices& services, const CDSPProject& project, CString& text,
                           const CStringArray& headers, const CStringArray& sources, int format,
                           bool useSourceFolder, std::unique_ptr<CStringArray>& pResolved)
{
    pResolved.reset();
    const EntryForm form = format == 1 || format == 2 ? EntryForm::VCProj : EntryForm::VCXProj;
    return resolveIncludes(services, project, text, headers, sources, form, CString(), useSourceFolder, &pResolved);
}

bool resolveIncludesVCXProj(CCodeCentralServices& services, const CDSPProject& project, CString& text,
                            const CStringArray& headers, const CStringArray& sources, const CString& filterName,
                            bool useSourceFolder)
{
    return resolveIncludes(services, project, text, headers, sources, EntryForm::Filters, filterName,
                           useSourceFolder, nullptr);
}
