#include "codegen/source/installed_files.h"

#include "platform/data_folder.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/path.h"

namespace {

const char* const kDataFolderSeeds[] = {"StockObjects", "VSTFiles"};

// The folder a living ScopedTemplateFolder gives; empty: the program's.
CString g_templateFolderOverride;

bool copyMissingFiles(const CString& sourceFolder, const CString& targetFolder)
{
    if (!PathFileExists(sourceFolder))
        return true;
    if (!PathFileExists(targetFolder) && !CreateDirectory(targetFolder, nullptr))
        return false;
    bool bAllCopied = true;
    CFileFind finder;
    for (BOOL bMore = finder.FindFile(joinPath(sourceFolder, "*")); bMore;) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        const CString target = joinPath(targetFolder, finder.GetFileName());
        if (!PathFileExists(target) && !CopyFile(finder.GetFilePath(), target, TRUE))
            bAllCopied = false;
    }
    return bAllCopied;
}

}  // namespace

CString getTemplateFolder()
{
    if (!g_templateFolderOverride.IsEmpty())
        return g_templateFolderOverride;
    return joinPath(getAppFolder(), "BaseClassFiles");
}

ScopedTemplateFolder::ScopedTemplateFolder(const CString& folder) : m_previous(g_templateFolderOverride)
{
    g_templateFolderOverride = folder;
}

ScopedTemplateFolder::~ScopedTemplateFolder() { g_templateFolderOverride = m_previous; }

bool installDataFolderFiles(const CString& appFolder, const CString& dataFolder)
{
    if (appFolder.IsEmpty() || dataFolder.IsEmpty())
        return false;
    bool bAllInstalled = true;
    for (const char* pName : kDataFolderSeeds)
        bAllInstalled &= copyMissingFiles(toNativePath(joinPath(appFolder, pName)),
                                          toNativePath(joinPath(dataFolder, pName)));
    return bAllInstalled;
}
