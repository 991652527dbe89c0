// CCompileDiagnosis: the first error of a compiler command that failed in
// the IDE's build. An IDE that writes no build log (Code::Blocks) shows its
// compiler's output only in its own window; the compiler it ran (as the
// build output watch read it from the process) is started once more with
// the same argument vector in the same folder, only to check the syntax
// (one more argument, "-fsyntax-only": no object is written). No shell runs
// it, so no character of a folder or file name means anything but itself.
//
// The check runs on a thread of its own, so that the window that waits for
// the line stays free, and for a bounded time: a compiler that runs longer
// (or hangs) is ended with all it started, and so is a check that is
// started anew or whose diagnosis goes away. The caller polls for the
// result.
#pragma once

#include "codegen/ide/build_output_watch.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <memory>
#include <thread>

class CCompileDiagnosis {
public:
    // The argument added to the compiler's own.
    static constexpr const char* kSyntaxOnlyArgument = "-fsyntax-only";
    // How long a check may run before its compiler is ended (then it shows
    // no line).
    static constexpr DWORD kTimeLimitMs = 120000;
    DWORD m_dwTimeLimitMs = kTimeLimitMs;
    // The program started for the command; empty (as normally): the
    // command's first argument, looked up in the folders of PATH when it
    // names no folder. The command's arguments are passed as they are
    // either way.
    CString m_sProgram;

    CCompileDiagnosis() = default;
    // A check still running is ended (without waiting for it).
    ~CCompileDiagnosis();
    CCompileDiagnosis(const CCompileDiagnosis&) = delete;
    CCompileDiagnosis& operator=(const CCompileDiagnosis&) = delete;

    // Starts checking the command in its folder (an earlier check is ended).
    void start(const CBuildOutputWatch::CompileCommand& command);
    // Whether a check was started and its result not yet taken.
    bool isPending() const { return m_pCheck != nullptr; }
    // True once the check has ended: line is its first error line
    // ("file:line:column: error: ..."), empty when it showed none. The
    // result is taken: the diagnosis is no longer pending.
    bool takeResult(CString& line);

    // The first line of a compiler's output that reports an error. A file
    // name may hold line breaks: when the line's file does not exist (seen
    // from the folder) but the end of the lines before it and its own start
    // name one that does, the line begins there.
    static CString firstErrorLine(const CString& output, const CString& folder = CString());

private:
    struct Check;
    void stop();

    std::shared_ptr<Check> m_pCheck;
    std::thread m_thread;
};
