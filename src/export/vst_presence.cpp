#include "export/vst_presence.h"

#include "platform/folder.h"
#include "platform/path.h"

namespace {

bool isFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFile(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool hasVST2SDKFiles(const CString& dataFolder)
{
    if (dataFolder.IsEmpty())
        return false;
    const CString folder = joinPath(dataFolder, "VSTFiles");
    if (!isFolder(folder))
        return false;
    for (const char* name : kVST2SDKFiles)
        if (!isFile(joinPath(folder, name)))
            return false;
    return true;
}

CString vstWrapTemplatesFolder(const CString& appFolder, bool outputOnly)
{
    return joinPath(appFolder, outputOnly ? "BaseClassFiles\\VST Files\\MultiFilterSynthWrap"
                                          : "BaseClassFiles\\VST Files\\MultiFilterWrap");
}

bool hasVSTWrapTemplates(const CString& appFolder, bool outputOnly)
{
    return !appFolder.IsEmpty() && isFolder(vstWrapTemplatesFolder(appFolder, outputOnly));
}
