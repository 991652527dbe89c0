#include "export/au_templates.h"

#include "export/export_file_ops.h"
#include "platform/path.h"

#include <string>

CString auTemplateFolder(const CString& baseClassFolder, const CString& osVersion)
{
    return joinPath(baseClassFolder, "AUFiles\\OS" + osVersion + "\\VelkariResonantLPF_GUI");
}

CString auSynthSourceFile(const CString& baseClassFolder)
{
    return joinPath(baseClassFolder, "AUFiles\\OS10.6\\Velkari2AUSynthGUI.cpp");
}

CString auSynthResourceFile(const CString& baseClassFolder)
{
    return joinPath(baseClassFolder, "AUFiles\\OS10.6\\Velkari2AUSynth.r");
}

std::vector<CString> auTemplateFiles(const CString&)
{
    const CString project = "VKRIResonantLPF_GUI.xcodeproj\\";
    std::vector<CString> files = {
        project + "project.pbxproj",
        "VKRIResonantLPF_GUI_Prefix.pch",
        "Info.plist",
        project + "xcshareddata\\xcschemes\\VKRIResonantLPF.xcscheme",
        project + "xcshareddata\\xcschemes\\CocoaUI.xcscheme",
        "Source\\CocoaUI\\TemplateGUI_ViewFactory.h",
        "Source\\CocoaUI\\TemplateGUI_ViewFactory.m",
        "Source\\CocoaUI\\TemplateGUI_UIView.h",
        "Source\\CocoaUI\\TemplateGUI_UIView.m",
        "CocoaFilterView.plist",
        project + "project.xcworkspace\\contents.xcworkspacedata",
        "Source\\AUSource\\Velkari2AUFilter.cpp",
        "Source\\AUSource\\Velkari2AUFilter.r",
    };
    return files;
}

std::vector<CString> missingAUTemplateFiles(const CString& baseClassFolder, bool bSynth)
{
    std::vector<CString> missing;
    for (const char* version : {"10.6", "10.7"}) {
        const CString root = auTemplateFolder(baseClassFolder, version);
        for (const CString& file : auTemplateFiles(version))
            if (!isExportFile(joinPath(root, file)))
                missing.push_back(joinPath(root, file));
    }
    if (bSynth)
        for (const CString& file : {auSynthSourceFile(baseClassFolder), auSynthResourceFile(baseClassFolder)})
            if (!isExportFile(file))
                missing.push_back(file);
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : {"H", "CPP", "PNG"}) {
            const CString list =
                joinPath(baseClassFolder, "Extra_" + CString(std::to_string(n).c_str()) + "_" + kind + ".txt");
            if (!isExportFile(list))
                missing.push_back(list);
        }
    return missing;
}

CString missingAUTemplateFilesMessage(const std::vector<CString>& missing)
{
    CString message = "The AU template files are incomplete; nothing was exported. Missing:\n";
    for (const CString& path : missing)
        message += "\n" + path;
    return message + "\n\nAre you sure you have the proper version of Velkari?";
}
