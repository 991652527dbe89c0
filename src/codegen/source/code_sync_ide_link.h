// What the source synchronisation asks of the external IDE, through the
// object that drives it: the synchronisation makes sure the IDE runs and
// has it save its files before they are read, and tells it when the files
// were rewritten. The prototype view passes its compiler controller here.
#pragma once

#include "platform/cstring.h"

class ICodeSyncIDELink {
public:
    virtual ~ICodeSyncIDELink() = default;

    // Whether the IDE's window for the project is open.
    virtual bool isIDEWindowOpen(const CString& projectName) = 0;
    // The controller stops counting the IDE as launched.
    virtual void resetCompiler() = 0;
    // Whether the controller counts the IDE as launched.
    virtual bool isCompilerLaunched() = 0;
    // Starts the IDE; false when it cannot be started (the launcher has
    // already reported why).
    virtual bool launchCompiler() = 0;
    // The file name of the IDE's program, for the messages.
    virtual CString ideProgramName() const = 0;
    // Asks the IDE to save all its open files of the project and waits
    // (bounded) until the save is seen to have landed on disk. False with
    // the reason when that cannot be confirmed: the files on disk may then
    // lack text that the IDE holds, and nothing may be rewritten.
    virtual bool saveAll(const CString& projectName, CString& reason) = 0;
    // Whether the last saveAll that failed was held back by the user's own
    // work at the program: the IDE is made active for its keys only in a
    // pause of the user's typing and clicking, and the user gave none. Then
    // nothing is wrong with the IDE or its files, and the same command in a
    // pause goes through.
    virtual bool saveHeldForUsersInput() { return false; }
    // The files were not rewritten for the reason given: said where the user
    // follows the program's work with the IDE.
    virtual void reportNotSynchronized(const CString& reason) = 0;
    // The files were read and the new text is about to be written: work
    // that waits may run here (an IDE that still writes a file is seen by
    // the check that follows).
    virtual void beforeRewrite(const CString& /*projectName*/) {}
    // The file was just written (the IDE's save proven before): a question
    // the IDE asks about it now is the program's to answer.
    virtual void fileRewritten(const CString& /*path*/) {}
    // The plug-in's files were rewritten: the IDE takes the new texts, and
    // the window that asked for the synchronisation gets the focus back.
    virtual void sourcesRewritten(const CString& projectName) = 0;
};

// No IDE to drive: nothing is started, saved or reloaded; starting counts
// as done.
class CNoIDELink : public ICodeSyncIDELink {
public:
    bool isIDEWindowOpen(const CString&) override { return false; }
    void resetCompiler() override {}
    bool isCompilerLaunched() override { return false; }
    bool launchCompiler() override { return true; }
    CString ideProgramName() const override { return CString(); }
    bool saveAll(const CString&, CString&) override { return true; }
    void reportNotSynchronized(const CString&) override {}
    void sourcesRewritten(const CString&) override {}
};

// What the user is told when the IDE's program could not be started.
inline CString ideStartFailureText(const CString& programName)
{
    return "Could not create process for " + programName + " - Make sure it is installed on this computer!";
}
