// The entries of a plug-in's Code::Blocks project that Velkari put there:
// the sources and headers of the objects and projects that Edit Project
// adds, which the project's Visual Studio list (the one Velkari alone
// writes) names as well. Code::Blocks keeps its own copy of the project in
// memory: when the user declines its "Reload Project?" after such an edit,
// its next save writes that older project over the file, and a build of it
// leaves the added files out while the plug-in's header includes them.
//
// After a proven save of the IDE (its older project is on disk by then) the
// Rebuild checks the file: entries it lacks are written again, and the user
// is told to reload the project in the IDE before anything is built.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CCodeCentralServices;

class CIDEProjectEntries {
public:
    // The sources and headers that a Code::Blocks project text lists, as
    // they stand, in their order.
    static std::vector<CString> listedFiles(const CString& codeBlocksText);

    // Puts back into folder/projectName.cbp the entries of the Visual Studio
    // list that it lacks (of files the folder holds), as the opening of a
    // project does; the names put back, none when the file held them all,
    // or has none, or could not be written.
    static std::vector<CString> restoreCodeBlocksEntries(CCodeCentralServices& services, const CString& folder,
                                                         const CString& projectName, const CString& headerFile,
                                                         const CString& sourceFile);

    // After a build of the IDE: the sources of folder/projectName.cbp
    // (those built for every target) that have no object under the object
    // folder. The IDE built a project without them: one it holds from before
    // they were listed.
    static std::vector<CString> unbuiltSources(const CString& folder, const CString& projectName,
                                               const CString& objectFolder);
    static CString unbuiltText(const CString& projectName, const std::vector<CString>& names);

    // What the status window says then, and the LCD's two lines.
    static CString restoredText(const CString& projectName, const std::vector<CString>& names);
    static constexpr const char* kLCDFirst = "Reload project";
    static constexpr const char* kLCDSecond = "in IDE: Rebuild";
};
