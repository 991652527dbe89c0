// CCodeCentralIDE: the start and the close of the external IDE on the open
// project, the IDE half of the prototype view's code services
// (CCodeCentralServices derives from it). Starting finds the IDE's program
// for the chosen kind (the profile's registry keys for the Visual Studio
// kinds, the Code::Blocks folder for Code::Blocks), names the project's IDE
// project file and starts the program with an argument vector; closing
// awaits a build the IDE runs (its compilers and its linker, not a program
// run or debugged from it; the user may stop the wait), has the IDE save
// all files (the save proven), asks its window to close and ends the
// process only when it has not gone after a bounded wait, its save was
// proven and it asks the user nothing. An IDE whose save was not proven is
// not asked to close at all: it may hold unsaved text. Such an IDE, or one
// that asks the user something the program does not answer, is left
// running with its question in front, and gets no key of the program's any
// more.
#pragma once

#include "codegen/ide/compiler_controller.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <vector>

class CDSPProject;
class CSettingsFile;

class CCodeCentralIDE {
public:
    CCodeCentralIDE();
    ~CCodeCentralIDE();
    CCodeCentralIDE(const CCodeCentralIDE&) = delete;
    CCodeCentralIDE& operator=(const CCodeCentralIDE&) = delete;

    // True when the IDE was started or starting is switched off; false
    // (after the start message) when the program could not be started. A
    // started Code::Blocks comes up behind the program's window without the
    // keyboard, and never takes the front by itself (CIDEFrontGuard).
    bool launchCompiler();
    // Told when the IDE starts without its front guard (its library is not
    // beside the program).
    void setFrontGuardMissingNotice(std::function<void(const CString&)> notice)
    {
        m_frontGuardMissingNotice = std::move(notice);
    }
    // Always true. Runs the steps of a close one after the other, with the
    // controller's pauses between them.
    bool closeCompiler();
    void saveAndCloseCompiler();
    // The same close in steps, for a window that must answer meanwhile: the
    // begin starts the close and is false when there is nothing to close
    // (the close has then done what it had to at once); each step does what
    // is due without waiting and is false once the close is over.
    bool beginCloseCompiler();
    bool beginSaveAndCloseCompiler();
    bool stepCloseCompiler();
    bool isClosingCompiler() const { return m_closePhase != ClosePhase::None; }
    // Whether the close waits for the build the IDE runs.
    bool isAwaitingIDEBuild() const { return m_closePhase == ClosePhase::AwaitingBuild; }
    // The user stops that wait: the IDE is left open, its build and its
    // text with it, and the close is over (the note says so). False when
    // the close awaits no build.
    bool stopAwaitingIDEBuild();
    // Whether the last close left the project's IDE running, the user's
    // now (it may hold text that is not saved, or ask the user something):
    // its window is still open and the program has not taken an IDE over
    // since. Such an IDE gets no key of the program's.
    bool isIDELeftToUser(const CString& projectName);
    // The pace of the steps.
    static constexpr DWORD kCloseStepMs = 100;

    // The registry's program paths ("" when not set); every "%1" and every
    // double quote is removed from WDExpress's command.
    static CString getVCExpressPath();
    static CString getWDExpressPath();
    static CString getDevenvPath();

    // The program a kind starts, without blanks around it.
    static CString compilerProgramPath(int kind, const CString& codeBlocksFolder);
    // The program path moved to the installation folder of the kind's version.
    static CString redirectInstallFolder(int kind, const CString& path);
    // The project's IDE project file for a kind (".vcproj", ".vcxproj", ".cbp").
    static CString compilerProjectFile(int kind, const CString& projectFilePath);
    // The command-line text: for Code::Blocks the program and the quoted
    // project file, for the others a blank and the quoted project file.
    static CString compilerCommandLine(int kind, const CString& programPath, const CString& projectFile);
    // Code::Blocks' options for a copy of its own that neither hands its
    // files to a running Code::Blocks nor refuses to start beside one.
    static constexpr const char* kCodeBlocksOwnInstance = "--multiple-instance";
    static constexpr const char* kCodeBlocksNoHandOver = "--no-ipc";
    // Its splash screen would come up over the program's window and take
    // the keyboard while the IDE loads.
    static constexpr const char* kCodeBlocksNoSplash = "--no-splash-screen";
    // The argument vector the command line stands for (the program first;
    // Code::Blocks' own-copy and no-splash options before the project file).
    static std::vector<CString> compilerArguments(int kind, const CString& programPath, const CString& commandLine);
    // The message shown when the program cannot be started.
    static CString launchFailureText(const CString& programPath, const CString& commandLine);

    // The document's settings and the open project (not owned; the
    // document's kind is handed to the controller).
    void setDocument(CSettingsFile* pDoc);
    // The IDE's questions about rewritten files are awaited for the
    // project's folder.
    void setProject(CDSPProject* pProject);

    CCompilerController m_compiler;
    int m_bCompilerStarted;
    CDSPProject* m_pProject = nullptr;
    CSettingsFile* m_pDoc = nullptr;

    // The bounded waits of a close: for a build the IDE runs to end, for
    // the IDE to write its files after Save All, for it to end after its
    // window was asked to close, and for a terminated process to be gone.
    DWORD m_dwBuildWaitMs = 300000;
    DWORD m_dwSaveWaitMs = 1500;
    DWORD m_dwCloseWaitMs = 15000;
    DWORD m_dwTerminateWaitMs = 5000;
    // A build counts as over once the IDE has run no program of its build
    // (its compilers, its linker) for a while. After a compile the next
    // step comes: between two steps Code::Blocks reads the last one's
    // output and starts the next in its own window's events, which a loaded
    // machine (and a loaded X server) may hold for seconds, and asked to
    // close in such a gap it asks whether to stop its build. A link is a
    // target's last step: after it the IDE starts nothing more.
    static constexpr DWORD kBuildQuietMs = 5000;
    static constexpr DWORD kLinkQuietMs = 1500;
    DWORD m_dwBuildQuietMs = kBuildQuietMs;
    DWORD m_dwLinkQuietMs = kLinkQuietMs;

    // Why the last close left the IDE running (it asks the user something,
    // or may hold text that was not saved); empty when it closed, or when
    // no close has ended since the last begin.
    const CString& ideLeftOpenNote() const { return m_sLeftOpenNote; }
    // The texts of that note.
    static CString ideLeftWithQuestionText(const CString& question);
    static CString ideLeftUnsavedText(const CString& reason);
    static CString ideLeftBuildingText();
    static CString ideLeftWaitStoppedText();
    // What the wait for the IDE's build tells the user: what it waits for,
    // how long at most, and the command that stops it.
    CString awaitingBuildText(const CString& stopCommand) const;

private:
    std::function<void(const CString&)> m_frontGuardMissingNotice;
    enum class ClosePhase { None, AwaitingBuild, Saving, Quitting, Terminating };
    ClosePhase m_closePhase = ClosePhase::None;
    CString m_sClosingProject;
    bool m_bCloseWindowFound = false;
    DWORD m_dwCloseStepAt = 0;
    DWORD m_dwAnswersForgottenAt = 0;
    DWORD m_dwCloseBegunAt = 0;
    // Since when the looks have found none of the build's programs running;
    // a look that finds one ends the quiet. Counted from a look, not from
    // the last sighting: a look made late (a busy machine) that falls into
    // the moment between two of the build's steps is no long quiet.
    bool m_bBuildQuiet = false;
    DWORD m_dwBuildQuietSince = 0;
    // The programs of the build seen last were all links.
    bool m_bLinkSeenLast = false;
    // The save before the close request was proven: nothing typed in the
    // IDE is lost if it has to be ended.
    bool m_bSaveProven = false;
    CString m_sUnprovenReason;
    // How many steps in a row a question of the IDE's that the program does
    // not answer has shown.
    int m_nUserQuestionSteps = 0;
    CString m_sLeftOpenNote;
    // The names of the build's programs as the wait for it began ("g++").
    CString m_sAwaitedPrograms;
    // The IDE the last close left running: its project and its process.
    CString m_sLeftOpenProject;
    DWORD m_dwLeftOpenProcess = CCompilerController::kNoId;
    // Whether the IDE runs a program of its build now; their names go to
    // pPrograms, and whether they are all links to pOnlyLinks.
    bool ideRunsBuild(CString* pPrograms = nullptr, bool* pOnlyLinks = nullptr) const;
    // Save All with its proof, then the close request; the phase that follows.
    void saveAndRequestClose();
    // The IDE is left running: its question (when it shows one) in front,
    // the note said; the close is over.
    void leaveIDEOpen(const CString& note);
    // Whether the process shows a top-level window with a title.
    static bool showsTitledWindow(DWORD processId);
    // The IDE is forgotten: the close is over.
    void endClose();
    void handDocumentKind();
    CString projectName() const;
};
