// What the tests of a failed compile share: a source that keeps its
// compiler waiting (a FIFO in the source's place, which the compiler opens
// and reads until the test writes the source into it; meanwhile the test
// can look at the compiler's process), the end of a compiler left waiting,
// and the bounded wait for a diagnosis.
#pragma once

#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/compile_diagnosis.h"
#include "platform/process.h"
#include "platform/sync_clock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace velkari::test {

// Waits (bounded) until a process has opened the FIFO for reading, then puts
// a file with the text in the FIFO's place (the compiler opens its source
// again to quote it in its messages) and writes the text to the reader;
// false when no reader came.
inline bool feedFifo(const std::filesystem::path& fifo, const std::string& text)
{
    const DWORD start = GetTickCount();
    int fd = -1;
    while ((fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
           GetTickCount() - start < 60000)
        Sleep(10);
    if (fd < 0)
        return false;
    std::filesystem::path file = fifo;
    file += ".text";
    std::ofstream(file, std::ios::binary) << text;
    std::error_code error;
    std::filesystem::rename(file, fifo, error);
    const bool written = !error && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written;
}

// Ends the process group of a compiler the test started (it has a group of
// its own) when the test stops before the compiler ended: a compiler left
// waiting on its FIFO would wait for ever. Released once it has ended.
class CompilerGroupGuard {
public:
    explicit CompilerGroupGuard(DWORD processId) : m_pid(static_cast<pid_t>(processId)) {}
    CompilerGroupGuard(const CompilerGroupGuard&) = delete;
    CompilerGroupGuard& operator=(const CompilerGroupGuard&) = delete;
    ~CompilerGroupGuard()
    {
        if (m_pid > 0)
            kill(-m_pid, SIGKILL);
    }
    void release() { m_pid = 0; }

private:
    pid_t m_pid;
};

// Waits (bounded) for the compiler to end while the watch is polled as the
// program polls it (every few milliseconds), each poll answering Waiting: a
// compiler that runs long is no stall. false when it did not end, or a poll
// answered otherwise.
inline bool awaitCompilerPolling(const PROCESS_INFORMATION& compiler, CBuildOutputWatch& watch, DWORD ms = 60000)
{
    const DWORD start = GetTickCount();
    while (WaitForSingleObject(compiler.hProcess, 10) == WAIT_TIMEOUT) {
        if (GetTickCount() - start >= ms || watch.poll(GetTickCount()) != CBuildOutputWatch::Result::Waiting)
            return false;
    }
    return true;
}

// Waits (bounded) for the diagnosis's result; false when it did not come.
inline bool awaitDiagnosis(CCompileDiagnosis& diagnosis, CString& line, DWORD ms = 60000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (diagnosis.takeResult(line))
            return true;
        if (GetTickCount() - start >= ms)
            return false;
        Sleep(20);
    }
}

}  // namespace velkari::test
