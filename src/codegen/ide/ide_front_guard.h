// CIDEFrontGuard: the program's side of the IDE's front guard, the library
// (libvelkari-ide-front-guard.so, beside the program) that the IDE the
// program starts loads so that it does not take the front by itself while
// the user works in another window (its requests for the front are held in
// the IDE, unless the IDE is already the active program). What the guard
// gives the IDE's start: the entries of its environment that load the
// library (LD_PRELOAD) and name the IDE's gate, a file of the program's own
// that lets every request through while it exists. The gate opens while the
// user debugs from the IDE, where a breakpoint must bring the IDE forward:
// after the user's Debug command it stays open while a debugger that the
// IDE started runs, and closes once that has ended (or when none starts).
//
// The gate files lie in a folder of the guard's own that only the user can
// read (under $XDG_RUNTIME_DIR, else the system's temporary folder), named
// after the program's process; every started IDE gets a gate of its own.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CIDEFrontGuard {
public:
    static constexpr const char* kLibraryFileName = "libvelkari-ide-front-guard.so";
    // The variable that names the gate file to the library.
    static constexpr const char* kGateVariable = "VELKARI_IDE_FRONT_GATE";
    // How long after the Debug command a debugger may take to start (the
    // IDE builds first: its build's time does not count) before the gate
    // closes again.
    static constexpr DWORD kDebuggerStartMs = 30000;

    CIDEFrontGuard() = default;
    // Closes the gate and removes the guard's folder.
    ~CIDEFrontGuard();
    CIDEFrontGuard(const CIDEFrontGuard&) = delete;
    CIDEFrontGuard& operator=(const CIDEFrontGuard&) = delete;

    // The library beside the program, and whether it is there.
    static CString libraryPath();
    static bool isLibraryPresent();

    // The entries ("NAME=value") of the environment of an IDE about to
    // start, for CreateProcessWithEnvironment: LD_PRELOAD with the library
    // after what the program's own LD_PRELOAD names, and the gate variable
    // naming a new gate of this guard's, closed (the gate of the IDE started
    // before is closed and forgotten). Empty when the library is not there
    // or no gate can be made: the IDE then starts as it is.
    std::vector<CString> ideEnvironment();
    // The same with the library at the path given.
    std::vector<CString> ideEnvironment(const CString& library);
    // The gate file of the last IDE environment; empty before the first.
    const CString& gatePath() const { return m_sGate; }

    // Opens the gate (creates its file); false when there is no gate or the
    // file could not be made. Closing removes it.
    bool openGate();
    void closeGate();
    bool isGateOpen() const;

    // The user's Debug command to the IDE of that process: the gate opens
    // and stays open while a debugger that the IDE started runs. False (and
    // nothing followed) when the IDE has no gate.
    bool beginDebugSession(DWORD ideProcessId);
    // One look at the session, polled by the window side: true while it is
    // followed. The gate closes once the debugger has ended, or when none
    // has started kDebuggerStartMs after the command and after the last look
    // that found the IDE building (Code::Blocks builds before it debugs).
    bool followDebugSession();
    bool isFollowingDebugSession() const { return m_bFollowing; }
    // Stops following; the gate closes.
    void endDebugSession();
    DWORD m_dwDebuggerStartMs = kDebuggerStartMs;

    // Whether a debugger runs among the process's descendants, at any depth.
    static bool runsDebugger(DWORD processId);
    // Whether a program (its file, or the name it was started by) is a
    // debugger: "gdb", or a build of it named "gdb-..." ("gdb-multiarch").
    static bool isDebuggerName(const CString& program);

private:
    // The guard's folder, made at the first need; empty when it cannot be.
    CString folder();

    CString m_sFolder;
    CString m_sGate;
    unsigned m_nGates = 0;
    DWORD m_dwDebugIDE = 0;
    bool m_bFollowing = false;
    bool m_bDebuggerSeen = false;
    DWORD m_dwDebugWaitFrom = 0;
};
