// The entries of a plug-in's Code::Blocks project that Velkari put there
// itself: the sources and headers of the objects and projects that Edit
// Project adds. Code::Blocks keeps its own copy of the project in memory:
// when the user declines its "Reload Project?" after such an edit, its next
// save writes that older project over the file, and a build of it leaves
// the added files out while the plug-in's header includes them.
//
// The project is the user's too: an entry the user removes in the IDE (or
// adds there) stands. So only the entries Edit Project wrote are owed, and
// only until the IDE has read the project again. Code::Blocks writes the
// project's layout file ("<name>.layout") whenever it closes the project:
// when it reloads it (the question answered Yes), when the user closes it
// and when it quits; a declined reload, a Save All and a build write none.
// A layout file written after the edit, or another IDE process than the
// one that held the project then, means the IDE holds the project as the
// file is: nothing is owed any more.
//
// After a proven save of the IDE (its older project is on disk by then) the
// Rebuild puts back the owed entries the file lacks, and the user is told to
// reload the project in the IDE before anything is built.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"

#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CIDEProjectEntries {
public:
    // The sources and headers that a Code::Blocks project text lists, as
    // they stand, in their order.
    static std::vector<CString> listedFiles(const CString& codeBlocksText);

    // Around the program's own rewrites of folder/projectName.cbp (Edit
    // Project): begin notes what the file lists and the project's layout
    // file before them, end what they left. The entries they added are owed
    // from then on (with those owed before), the ones they took out are not;
    // ideProcess is the IDE that holds the project (0: not known).
    void beginEdit(const CString& folder, const CString& projectName);
    void endEdit(DWORD ideProcess);

    // The entries owed for folder/projectName.cbp while ideProcess (0: not
    // known) holds the project: none once the IDE has read it since the
    // edit (see above), or for another project.
    std::vector<CString> owedEntries(const CString& folder, const CString& projectName, DWORD ideProcess);

    // Puts back into folder/projectName.cbp the owed entries that it lacks
    // (of files the folder holds), under the plug-in's own source or header
    // entry (else under the SDK's); the names put back, none when the file
    // held them all or could not be written. They stay owed: the IDE must
    // read the project again.
    std::vector<CString> restoreOwedEntries(const CString& folder, const CString& projectName,
                                            const CString& headerFile, const CString& sourceFile, DWORD ideProcess);

    // After a build of the IDE: the sources of folder/projectName.cbp
    // (those built for every target) that have no object under the object
    // folder. The IDE built a project without them: one it holds from before
    // they were listed.
    static std::vector<CString> unbuiltSources(const CString& folder, const CString& projectName,
                                               const CString& objectFolder);
    static CString unbuiltText(const CString& projectName, const std::vector<CString>& names);
    // Gives folder/projectName.cbp a newer write time, its text untouched:
    // Code::Blocks asks "Reload Project?" about a file newer than the
    // project it holds when it next becomes active, and not again about a
    // file whose reload the user declined once. False when the file is not
    // there or keeps its time.
    static bool askIDEToReadProjectAgain(const CString& folder, const CString& projectName);

    // What the status window says then, and the LCD's two lines.
    static CString restoredText(const CString& projectName, const std::vector<CString>& names);
    static constexpr const char* kLCDFirst = "Reload project";
    static constexpr const char* kLCDSecond = "in IDE: Rebuild";

private:
    void forget();

    CString m_sProjectFile;  // the ".cbp" the entries are owed to
    std::vector<CString> m_owed;
    FileStamp m_layout;     // the layout file as it was before the edit
    DWORD m_dwIDEProcess = 0;

    CString m_sEditFile;  // begun, not ended
    std::vector<CString> m_editListed;
    FileStamp m_editLayout;
};
