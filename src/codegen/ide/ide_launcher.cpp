#include "codegen/ide/ide_launcher.h"

#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "codegen/ide/build_output_watch.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/prompt.h"
#include "platform/registry.h"
#include "platform/desktop/desktop.h"
#include "platform/sync_clock.h"
#include "project/dsp_project.h"

#include <string>

namespace {

constexpr DWORD kRegistryBufferBytes = 1024;

// The default value of a key under HKEY_LOCAL_MACHINE; "" when the key or
// the value cannot be read.
CString readMachineDefault(const char* subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, subKey, 0, KEY_READ, &key) != static_cast<LONG>(ERROR_SUCCESS))
        return CString();
    char buffer[kRegistryBufferBytes] = {};
    DWORD size = sizeof(buffer);
    DWORD type = 0;
    const LONG result = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != static_cast<LONG>(ERROR_SUCCESS))
        return CString();
    buffer[sizeof(buffer) - 1] = '\0';
    return CString(buffer);
}

struct FolderRule {
    const char* from;
    const char* to;
    bool onlyWhenNoneMatched;  // an "else" row
};

// The installation-folder moves per kind, in order.
std::vector<FolderRule> folderRules(int kind)
{
    switch (kind) {
    case kCompilerVC2008Express:
        return {{"10.0", "9.0", false}, {"11.0", "9.0", true}, {"12.0", "9.0", true}};
    case kCompilerVC2010Express:
        return {{"11.0", "10.0", false}, {"12.0", "10.0", false}};
    case kCompilerVC2012Express:
        return {{"10.0", "11.0", false}, {"12.0", "11.0", false}};
    case kCompilerVC2013Express:
        return {{"10.0", "12.0", false}, {"11.0", "12.0", false}};
    case kCompilerVC2008Professional:
        return {{"10.0", "9.0", false}, {"11.0", "9.0", true}, {"12.0", "9.0", true}, {"14.0", "9.0", true}};
    case kCompilerVC2010Professional:
        return {{"11.0", "10.0", false}, {"12.0", "10.0", false}, {"14.0", "10.0", false}};
    case kCompilerVC2012Professional:
        return {{"10.0", "11.0", false}, {"12.0", "11.0", false}, {"14.0", "11.0", false}};
    case kCompilerVC2013Professional:
        return {{"10.0", "12.0", false}, {"11.0", "12.0", false}, {"14.0", "12.0", false}};
    case kCompilerVC2015Professional:
        return {{"10.0", "14.0", false}, {"11.0", "14.0", false}, {"12.0", "14.0", false}};
    default:
        return {};
    }
}

CString trimmed(CString text)
{
    text.Trim();
    return text;
}

// A wait as the user reads it: "5 minutes", "1 minute", "90 seconds".
CString durationText(DWORD ms)
{
    const DWORD seconds = (ms + 999) / 1000;
    if (seconds >= 60 && seconds % 60 == 0) {
        const DWORD minutes = seconds / 60;
        return CString(std::to_string(minutes).c_str()) + (minutes == 1 ? " minute" : " minutes");
    }
    return CString(std::to_string(seconds).c_str()) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

CCodeCentralIDE::CCodeCentralIDE() : m_bCompilerStarted(FALSE) {}

CCodeCentralIDE::~CCodeCentralIDE() = default;

void CCodeCentralIDE::setDocument(CSettingsFile* pDoc)
{
    m_pDoc = pDoc;
    handDocumentKind();
}

void CCodeCentralIDE::setProject(CDSPProject* pProject)
{
    m_pProject = pProject;
    CString folder;
    if (pProject)
        folder = pProject->m_sProjectFolder.IsEmpty() ? pathFolder(pProject->m_sProjectFile) : pProject->m_sProjectFolder;
    m_compiler.watchProjectFolder(folder);
}

void CCodeCentralIDE::handDocumentKind() { m_compiler.setDocumentKind(m_pDoc ? &m_pDoc->m_nCompiler : nullptr); }

CString CCodeCentralIDE::projectName() const { return m_pProject ? m_pProject->m_sProjectName : CString(); }

CString CCodeCentralIDE::getVCExpressPath()
{
    return readMachineDefault("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VCExpress.exe");
}

CString CCodeCentralIDE::getWDExpressPath()
{
    CString path = readMachineDefault("Software\\Classes\\Applications\\WDExpress.exe\\shell\\open\\command");
    path.Replace("%1", "");
    path.Remove('"');
    return path;
}

CString CCodeCentralIDE::getDevenvPath()
{
    return readMachineDefault("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\devenv.exe");
}

CString CCodeCentralIDE::redirectInstallFolder(int kind, const CString& path)
{
    CString result = path;
    bool matched = false;
    for (const FolderRule& rule : folderRules(kind)) {
        if (rule.onlyWhenNoneMatched && matched)
            continue;
        const CString from = CString("Microsoft Visual Studio ") + rule.from;
        const CString to = CString("Microsoft Visual Studio ") + rule.to;
        if (result.Replace(from, to) > 0)
            matched = true;
    }
    return result;
}

CString CCodeCentralIDE::compilerProgramPath(int kind, const CString& codeBlocksFolder)
{
    CString path;
    if (isExpressCompilerKind(kind)) {
        path = (kind == kCompilerVC2012Express || kind == kCompilerVC2013Express) ? getWDExpressPath()
                                                                                    : getVCExpressPath();
        path = redirectInstallFolder(kind, path);
    } else if (isProfessionalCompilerKind(kind)) {
        path = redirectInstallFolder(kind, getDevenvPath());
    } else if (isCodeBlocksKind(kind)) {
        path = joinPath(trimmed(codeBlocksFolder), "codeblocks");
    } else {
        path = getVCExpressPath();
    }
    // A blank left by the registry's command ("... %1") is no part of the path.
    return trimmed(path);
}

CString CCodeCentralIDE::compilerProjectFile(int kind, const CString& projectFilePath)
{
    const char* extension = nullptr;
    if (isVS2008Kind(kind))
        extension = ".vcproj";
    else if (isVisualStudioKind(kind))
        extension = ".vcxproj";
    else if (isCodeBlocksKind(kind))
        extension = ".cbp";
    CString file = projectFilePath;
    const CString prj = ".prj";
    if (extension && file.GetLength() >= prj.GetLength() && file.Right(prj.GetLength()) == prj)
        file = file.Left(file.GetLength() - prj.GetLength()) + extension;
    return file;
}

CString CCodeCentralIDE::compilerCommandLine(int kind, const CString& programPath, const CString& projectFile)
{
    const CString quotedProject = QuoteCommandLineArgument(projectFile, true);
    if (isCodeBlocksKind(kind))
        return QuoteCommandLineArgument(programPath) + " " + quotedProject;
    return " " + quotedProject;
}

std::vector<CString> CCodeCentralIDE::compilerArguments(int kind, const CString& programPath,
                                                        const CString& commandLine)
{
    std::vector<CString> words = CommandLineToArguments(commandLine);
    std::vector<CString> arguments{programPath};
    if (isCodeBlocksKind(kind)) {
        // Code::Blocks' command line names the program itself.
        if (!words.empty())
            words.erase(words.begin());
        // Code::Blocks runs once per user and hands a second start's files
        // to the running one, on any display: the program's IDE is a copy of
        // its own, beside any Code::Blocks the user has open, which never
        // gets the project. It starts with no splash screen: one over the
        // program's window would take the keys the user types there.
        arguments.insert(arguments.end(), {CString(kCodeBlocksOwnInstance), CString(kCodeBlocksNoHandOver),
                                           CString(kCodeBlocksNoSplash)});
    }
    arguments.insert(arguments.end(), words.begin(), words.end());
    return arguments;
}

CString CCodeCentralIDE::launchFailureText(const CString& programPath, const CString& commandLine)
{
    return "Error in CreateProcess() for the compiler path: " + programPath + "\n and command prompt: " + commandLine +
           "\n\nCheck your compiler choice in View->Properties.\n\nIn Win7 and Win8 you must be logged in as "
           "Administrator to spawn this process.";
}

bool CCodeCentralIDE::launchCompiler()
{
    handDocumentKind();
    if (!m_pDoc || !m_pDoc->m_bCodeControl) {
        m_compiler.m_bLaunched = false;
        return true;
    }
    const int kind = m_pDoc->m_nCompiler;
    const CString program = compilerProgramPath(kind, m_pDoc->m_strCodeBlocksFolder);
    const CString projectFile = compilerProjectFile(kind, m_pProject ? m_pProject->m_sProjectFile : CString());
    const CString commandLine = compilerCommandLine(kind, program, projectFile);

    PROCESS_INFORMATION info{};
    // Code::Blocks starts with the front guard in its environment (its own
    // only): it does not take the front by itself while the user works in
    // another window.
    std::vector<CString> environment;
    if (isCodeBlocksKind(kind)) {
        environment = m_compiler.frontGuard().ideEnvironment();
        if (environment.empty() && m_frontGuardMissingNotice)
            m_frontGuardMissingNotice(CString("The IDE starts without its front guard (") +
                                      CIDEFrontGuard::libraryPath() +
                                      " is missing): it may come to the front by itself as it builds, and keys typed "
                                      "then reach it; the program never saves text that came into it that way.");
    }
    if (!CreateProcessWithEnvironment(program, compilerArguments(kind, program, commandLine), environment, &info)) {
        AfxMessageBox(launchFailureText(program, commandLine), MB_OK);
        return false;
    }
    if (m_compiler.m_hProcess)
        CloseHandle(m_compiler.m_hProcess);
    m_compiler.m_bLaunched = true;
    m_compiler.m_bAdopted = false;
    m_compiler.m_hProcess = info.hProcess;
    m_compiler.m_hThread = info.hThread;
    m_compiler.m_dwProcessId = info.dwProcessId;
    m_compiler.m_dwThreadId = info.dwThreadId;
    m_compiler.m_nIDEKind = kind;
    // The IDE a close left to the user is no longer the one the program drives.
    m_sLeftOpenProject.Empty();
    m_dwLeftOpenProcess = CCompilerController::kNoId;
    m_compiler.ideStarted();
    if (!m_pDoc->m_bShowCompiler)
        m_compiler.minimizeIDE(projectName());
    m_bCompilerStarted = TRUE;
    return true;
}

bool CCodeCentralIDE::closeCompiler()
{
    // The steps follow each other here, with the controller's pauses between
    // them (a window program's events run meanwhile). The program's Exit
    // runs them on its window's timer instead, before it gets here.
    if (beginCloseCompiler())
        while (stepCloseCompiler())
            m_compiler.pause(kCloseStepMs);
    return true;
}

bool CCodeCentralIDE::showsTitledWindow(DWORD processId)
{
    if (processId == CCompilerController::kNoId || processId == CCompilerController::kUnknownProcess)
        return false;
    // A splash screen has no title.
    IDesktop& desktop = GetDesktop();
    for (DesktopWindow window : desktop.topLevelWindows())
        if (desktop.windowProcessId(window) == processId && desktop.isWindowShown(window) &&
            !desktop.windowText(window).IsEmpty())
            return true;
    return false;
}

bool CCodeCentralIDE::beginCloseCompiler()
{
    handDocumentKind();
    if (m_closePhase != ClosePhase::None)
        return true;  // a close runs already
    if (!m_pDoc || !m_pDoc->m_bCloseCompiler)
        return false;
    if (!m_pDoc->m_bCodeControl) {
        m_compiler.m_bLaunched = false;
        return false;
    }
    if ((!m_compiler.m_bLaunched && !m_compiler.isAdopted()) || !m_pProject)
        return false;

    // A build the IDE runs is awaited, then Save All (proven), time for the
    // IDE to write its files, then a close request through its window: the
    // IDE ends by itself, with nothing lost.
    m_sLeftOpenNote.Empty();
    m_sUnprovenReason.Empty();
    m_bSaveProven = false;
    m_nUserQuestionSteps = 0;
    m_sClosingProject = projectName();
    m_bCloseWindowFound = m_compiler.isIDEWindowOpen(m_sClosingProject) != 0;
    m_dwCloseBegunAt = m_dwCloseStepAt = GetTickCount();
    m_bBuildQuiet = false;
    if (!m_bCloseWindowFound) {
        // A started IDE that shows a window of its own under another title
        // (one the search does not know, or the project's window renamed)
        // may hold the user's text there: it is neither saved nor ended.
        if (m_compiler.m_bLaunched && showsTitledWindow(m_compiler.m_dwProcessId)) {
            leaveIDEOpen(ideLeftUnsavedText("its window for " + m_sClosingProject + " was not found"));
            return true;
        }
        // Nothing to save or to ask: no wait.
        m_closePhase = ClosePhase::Quitting;
        m_dwCloseStepAt -= m_dwCloseWaitMs;
        return true;
    }
    // Asked to close during its build, the IDE would ask whether to stop
    // it, and the build's objects would be left half written. A program
    // run or debugged from the IDE is no build: the IDE's own close deals
    // with it.
    if (ideRunsBuild(&m_sAwaitedPrograms, &m_bLinkSeenLast)) {
        m_closePhase = ClosePhase::AwaitingBuild;
        return true;
    }
    saveAndRequestClose();
    return true;
}

bool CCodeCentralIDE::ideRunsBuild(CString* pPrograms, bool* pOnlyLinks) const
{
    // Code::Blocks runs every program of its build (the compilers, the
    // linker) as a child of its own or of a shell it runs. Its other
    // children (the program its Run key starts, its debugger) are no build.
    const bool known = (m_compiler.m_bLaunched || m_compiler.isAdopted()) &&
                       m_compiler.m_dwProcessId != CCompilerController::kNoId &&
                       m_compiler.m_dwProcessId != CCompilerController::kUnknownProcess;
    if (!known)
        return false;
    bool onlyLinks = false;
    const std::vector<CString> programs = CBuildOutputWatch::runningBuildPrograms(m_compiler.m_dwProcessId, &onlyLinks);
    if (pOnlyLinks && !programs.empty())
        *pOnlyLinks = onlyLinks;
    if (pPrograms) {
        pPrograms->Empty();
        for (const CString& program : programs)
            *pPrograms += (pPrograms->IsEmpty() ? "" : ", ") + program;
    }
    return !programs.empty();
}

void CCodeCentralIDE::saveAndRequestClose()
{
    // The save is proven where the IDE gives a proof: an IDE whose save is
    // not proven may hold text typed into it, and is never ended.
    m_bSaveProven = m_compiler.saveAllConfirmed(m_sClosingProject, m_dwSaveWaitMs, m_sUnprovenReason);
    m_closePhase = ClosePhase::Saving;
    m_dwCloseStepAt = GetTickCount();
}

CString CCodeCentralIDE::ideLeftWithQuestionText(const CString& question)
{
    return "The IDE was left open: it asks \"" + question +
           "\", which is yours to answer. Nothing of it was saved or ended by this program.";
}

CString CCodeCentralIDE::ideLeftUnsavedText(const CString& reason)
{
    return "The IDE was left open: it may hold text that is not saved (" + reason +
           "). Save or close it there yourself.";
}

CString CCodeCentralIDE::ideLeftBuildingText()
{
    return "The IDE was left open: its build did not end. Close it there yourself once the build is over.";
}

CString CCodeCentralIDE::ideLeftWaitStoppedText()
{
    return "The IDE was left open: you stopped the wait for its build. Nothing of it was saved or ended by this "
           "program: save and close it there yourself once the build is over.";
}

CString CCodeCentralIDE::awaitingBuildText(const CString& stopCommand) const
{
    const CString programs = m_sAwaitedPrograms.IsEmpty() ? CString() : " (" + m_sAwaitedPrograms + ")";
    return "The IDE of " + m_sClosingProject + " is building" + programs +
           ": it is saved and closed once its build has ended, after at most " + durationText(m_dwBuildWaitMs) +
           ". Choose " + stopCommand +
           " again to stop waiting: the IDE is then left open, with its build and your text.";
}

bool CCodeCentralIDE::stopAwaitingIDEBuild()
{
    if (m_closePhase != ClosePhase::AwaitingBuild)
        return false;
    leaveIDEOpen(ideLeftWaitStoppedText());
    return true;
}

bool CCodeCentralIDE::isIDELeftToUser(const CString& projectName)
{
    if (m_sLeftOpenProject.IsEmpty() || projectName != m_sLeftOpenProject || m_compiler.m_bLaunched ||
        m_compiler.isAdopted())
        return false;
    // The user may have closed it since: its files are then nobody's.
    const DWORD window = m_compiler.isIDEWindowOpen(projectName);
    if (window == 0)
        return false;
    return window == m_dwLeftOpenProcess || window == CCompilerController::kUnknownProcess ||
           m_dwLeftOpenProcess == CCompilerController::kNoId ||
           m_dwLeftOpenProcess == CCompilerController::kUnknownProcess;
}

void CCodeCentralIDE::leaveIDEOpen(const CString& note)
{
    // The IDE runs on, the user's: its question in front, never typed into,
    // closed or ended by the program.
    const DWORD processId = m_compiler.m_dwProcessId;
    CString title;
    if (const DesktopWindow question = m_compiler.userQuestion(processId, title))
        GetDesktop().setForegroundWindow(question);
    m_sLeftOpenNote = note;
    m_sLeftOpenProject = m_sClosingProject;
    m_dwLeftOpenProcess = processId;
    endClose();
}

bool CCodeCentralIDE::stepCloseCompiler()
{
    const DWORD now = GetTickCount();
    switch (m_closePhase) {
    case ClosePhase::None:
        return false;
    case ClosePhase::AwaitingBuild:
        if (ideRunsBuild(nullptr, &m_bLinkSeenLast)) {
            m_bBuildQuiet = false;
        } else if (!m_bBuildQuiet) {
            m_bBuildQuiet = true;
            m_dwBuildQuietSince = now;
        }
        if (!m_bBuildQuiet || now - m_dwBuildQuietSince < (m_bLinkSeenLast ? m_dwLinkQuietMs : m_dwBuildQuietMs)) {
            if (now - m_dwCloseBegunAt < m_dwBuildWaitMs)
                return true;
            leaveIDEOpen(ideLeftBuildingText());
            return false;
        }
        saveAndRequestClose();
        return true;
    case ClosePhase::Saving:
        if (!m_bSaveProven) {
            // Its files were not proven saved: it may hold the user's text.
            // Asked to close, it would ask (whether to save, whether to keep
            // its layout) where no one may be left to answer: it is not asked.
            CString question;
            const DWORD processId = m_compiler.m_dwProcessId;
            const bool knownProcess =
                processId != CCompilerController::kNoId && processId != CCompilerController::kUnknownProcess;
            if (knownProcess && m_compiler.userQuestion(processId, question))
                leaveIDEOpen(ideLeftWithQuestionText(question));
            else
                leaveIDEOpen(ideLeftUnsavedText(m_sUnprovenReason));
            return false;
        }
        if (now - m_dwCloseStepAt < m_dwSaveWaitMs)
            return true;
        m_compiler.closeIDEWindow(m_sClosingProject);
        m_closePhase = ClosePhase::Quitting;
        m_dwCloseStepAt = now;
        m_dwAnswersForgottenAt = now;
        return true;
    case ClosePhase::Quitting: {
        // On its way out the IDE may ask (whether to save its layout): the
        // question is answered, so that it quits by itself and keeps its
        // settings. An adopted IDE is the user's own process: it is asked,
        // never ended.
        const bool launched = m_compiler.m_bLaunched && m_compiler.m_hProcess;
        const DWORD processId = m_compiler.m_dwProcessId;
        const bool knownProcess =
            processId != CCompilerController::kNoId && processId != CCompilerController::kUnknownProcess;
        bool gone = false;
        if (launched)
            gone = m_compiler.hasIDEQuit(m_compiler.m_hProcess, processId);
        else if (!m_bCloseWindowFound)
            gone = true;
        else if (knownProcess)
            gone = m_compiler.hasIDEQuit(nullptr, processId);
        else
            gone = m_compiler.isIDEWindowOpen(m_sClosingProject) == 0;
        // A question the program does not answer (whether to save a file,
        // whether to stop a build) is the user's: the IDE waits for them,
        // and is left so. One look may catch a window on its way.
        CString question;
        if (!gone && knownProcess && m_compiler.userQuestion(processId, question)) {
            if (++m_nUserQuestionSteps >= 2) {
                leaveIDEOpen(ideLeftWithQuestionText(question));
                return false;
            }
        } else {
            m_nUserQuestionSteps = 0;
        }
        if (!gone && now - m_dwCloseStepAt < m_dwCloseWaitMs) {
            if (launched || knownProcess)
                m_compiler.answerQuittingIDE(processId, m_dwAnswersForgottenAt);
            return true;
        }
        if (!gone && m_bCloseWindowFound && !m_bSaveProven) {
            // Its files were not proven saved: it may hold the user's text.
            leaveIDEOpen(ideLeftUnsavedText(m_sUnprovenReason));
            return false;
        }
        if (!gone && launched) {
            // Only a process that has not ended after the bounded wait is
            // terminated, once its files were proven saved; one whose window
            // was never found has nothing to save.
            DWORD exitCode = 0;
            GetExitCodeProcess(m_compiler.m_hProcess, &exitCode);
            if (exitCode == STILL_ACTIVE) {
                TerminateProcess(m_compiler.m_hProcess, exitCode);
                m_closePhase = ClosePhase::Terminating;
                m_dwCloseStepAt = now;
                return true;
            }
        }
        break;
    }
    case ClosePhase::Terminating:
        if (WaitForSingleObject(m_compiler.m_hProcess, 0) != WAIT_OBJECT_0 && now - m_dwCloseStepAt < m_dwTerminateWaitMs)
            return true;
        break;
    }
    endClose();
    return false;
}

void CCodeCentralIDE::endClose()
{
    if (m_compiler.m_hProcess)
        CloseHandle(m_compiler.m_hProcess);
    if (m_compiler.m_hThread)
        CloseHandle(m_compiler.m_hThread);
    m_compiler.m_bLaunched = false;
    m_compiler.m_bAdopted = false;
    m_compiler.m_dwProcessId = CCompilerController::kNoId;
    m_compiler.m_dwThreadId = CCompilerController::kNoId;
    m_compiler.m_hProcess = nullptr;
    m_compiler.m_hThread = nullptr;
    m_compiler.ideStarted();
    m_closePhase = ClosePhase::None;
    m_sClosingProject.Empty();
}

bool CCodeCentralIDE::beginSaveAndCloseCompiler()
{
    handDocumentKind();
    if (m_closePhase != ClosePhase::None)
        return true;
    if (!m_pDoc || !m_pDoc->m_bCloseCompiler || !m_pProject)
        return false;
    const CString name = projectName();
    // An IDE a close left to the user gets no key any more, not even Save All.
    if (!m_compiler.isIDEWindowOpen(name) || isIDELeftToUser(name))
        return false;
    // The close saves first (after a build the IDE runs); an IDE that is
    // not the program's to close saves its files all the same.
    if (beginCloseCompiler())
        return true;
    m_compiler.saveAll(name);
    return false;
}

void CCodeCentralIDE::saveAndCloseCompiler()
{
    if (beginSaveAndCloseCompiler())
        while (stepCloseCompiler())
            m_compiler.pause(kCloseStepMs);
}
