// CCompileDiagnosis: the first error of a compiler command that failed in
// the IDE's build. An IDE that writes no build log (Code::Blocks) shows its
// compiler's output only in its own window; the command it ran (as the
// build output watch saw it) is run once more, only to check the syntax (no
// object is written), on a thread of its own, so that the window that waits
// for the line stays free. The caller polls for the result.
#pragma once

#include "codegen/ide/build_output_watch.h"
#include "platform/cstring.h"

#include <atomic>
#include <mutex>
#include <sys/types.h>
#include <thread>

class CCompileDiagnosis {
public:
    CCompileDiagnosis() = default;
    // A check still running is ended.
    ~CCompileDiagnosis();
    CCompileDiagnosis(const CCompileDiagnosis&) = delete;
    CCompileDiagnosis& operator=(const CCompileDiagnosis&) = delete;

    // Starts checking the command in its folder (an earlier check is ended).
    void start(const CBuildOutputWatch::CompileCommand& command);
    // Whether a check was started and its result not yet taken.
    bool isPending() const { return m_bPending; }
    // True once the check has ended: line is its first error line
    // ("file:line:column: error: ..."), empty when it showed none. The
    // result is taken: the diagnosis is no longer pending.
    bool takeResult(CString& line);

    // The first line of a compiler's output that reports an error.
    static CString firstErrorLine(const CString& output);

private:
    void stop();

    std::thread m_thread;
    std::atomic<bool> m_bDone{false};
    std::atomic<pid_t> m_child{0};
    std::mutex m_mutex;
    CString m_sOutput;
    bool m_bPending = false;
};
