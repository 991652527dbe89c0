#include "export/vst_templates.h"

#include "export/export_file_ops.h"
#include "platform/folder.h"
#include "platform/path.h"

#include <string>

CString vstWrapperTemplateFolder(const CString& baseClassFolder, bool bSDK365)
{
    return joinPath(baseClassFolder, bSDK365 ? "VST Files\\VST3\\MultiFilterSynthWrap SDK 3.6.5"
                                             : "VST Files\\VST3\\MultiFilterSynthWrap");
}

CString vstMacPrefix(bool bSDK365) { return bSDK365 ? "" : "mac\\"; }

CString vstMacFolder(const CString& root, bool bSDK365) { return bSDK365 ? root : joinPath(root, "mac"); }

std::vector<CString> vstWrapperTemplateFiles(bool bSDK365)
{
    const CString mac = vstMacPrefix(bSDK365);
    const CString schemes = mac + "MultiFilter.xcodeproj\\xcuserdata\\jonvexdor.xcuserdatad\\xcschemes\\";
    return {"MultiFilter.def",
            "MultiFilter.rc",
            "MultiFilter.vcxproj.filters",
            "MultiFilter.sln",
            "MultiFilter_vc10.sln",
            "MultiFilter.vcproj",
            "MultiFilter.vcxproj",
            mac + "config\\debug.xcconfig",
            mac + "config\\release.xcconfig",
            mac + "config\\MultiFilter.xcconfig",
            mac + "MultiFilter.xcodeproj\\project.pbxproj",
            schemes + "MultiFilter.xcscheme",
            mac + "MultiFilter.xcodeproj\\project.xcworkspace\\contents.xcworkspacedata",
            mac + "Info.plist",
            "source\\VSTProcessor.h",
            "source\\version.h",
            "source\\VSTProcessor.cpp",
            "source\\factory.cpp",
            "source\\VkriPluginFactory.h",
            "source\\VkriPluginFactory.cpp"};
}

std::vector<CString> missingVSTTemplateFiles(const CString& templateFolder, const CString& listFolder, bool bSDK365)
{
    const CString& root = templateFolder;
    std::vector<CString> missing;
    for (const CString& file : vstWrapperTemplateFiles(bSDK365))
        if (!isExportFile(joinPath(root, file)))
            missing.push_back(joinPath(root, file));
    if (!isExportFolder(joinPath(root, "resources")))
        missing.push_back(joinPath(root, "resources"));
    for (int n = 1; n <= 5; ++n) {
        const CString list = joinPath(listFolder, CString("Extra_") + std::to_string(n).c_str() + "VST_PNG.txt");
        if (!isExportFile(list))
            missing.push_back(list);
    }
    return missing;
}

CString missingVSTTemplateFilesMessage(const CString& templateFolder, const std::vector<CString>& missing)
{
    CString message = "The VST template files in " + templateFolder + " are incomplete. Missing:\n";
    for (const CString& path : missing)
        message += "\n" + path;
    return message + "\n\nAre you sure you have the proper version of Velkari?";
}
