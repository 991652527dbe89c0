#include "export/vst_presence.h"

#include "export/export_file_ops.h"
#include "platform/folder.h"
#include "platform/path.h"

bool hasVST2SDKFiles(const CString& dataFolder)
{
    if (dataFolder.IsEmpty())
        return false;
    const CString folder = joinPath(dataFolder, "VSTFiles");
    if (!isExportFolder(folder))
        return false;
    for (const char* name : kVST2SDKFiles)
        if (!isExportFile(joinPath(folder, name)))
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
    return !appFolder.IsEmpty() && isExportFolder(vstWrapTemplatesFolder(appFolder, outputOnly));
}
