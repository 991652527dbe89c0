#include "audio/host/plugin_memory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum class Outcome { Copied, Unreadable, Refused };

Outcome copyByProcessRead(const char* pSource, std::size_t uSize, char* pTarget)
{
    const pid_t self = getpid();
    std::size_t uDone = 0;
    while (uDone < uSize) {
        iovec local{pTarget + uDone, uSize - uDone};
        iovec remote{const_cast<char*>(pSource + uDone), uSize - uDone};
        // A read that meets an unreadable page stops there and says how far
        // it came; the next one, starting on that page, fails.
        const ssize_t nRead = process_vm_readv(self, &local, 1, &remote, 1, 0);
        if (nRead < 0) {
            if (errno == EINTR)
                continue;
            if (errno == ENOSYS || errno == EPERM)
                return Outcome::Refused;
            return Outcome::Unreadable;
        }
        if (nRead == 0)
            return Outcome::Unreadable;
        uDone += static_cast<std::size_t>(nRead);
    }
    return Outcome::Copied;
}

// A pipe's write copies from the writer's memory and fails with EFAULT
// where it cannot read; what it took is read back out.
class Pipe {
public:
    Pipe() { m_bOpen = pipe2(m_fd, O_CLOEXEC | O_NONBLOCK) == 0; }
    ~Pipe()
    {
        if (m_bOpen) {
            close(m_fd[0]);
            close(m_fd[1]);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool isOpen() const { return m_bOpen; }
    int readEnd() const { return m_fd[0]; }
    int writeEnd() const { return m_fd[1]; }

private:
    int m_fd[2] = {-1, -1};
    bool m_bOpen = false;
};

bool readAll(int fd, char* pTarget, std::size_t uSize)
{
    std::size_t uDone = 0;
    while (uDone < uSize) {
        const ssize_t nRead = read(fd, pTarget + uDone, uSize - uDone);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            return false;
        uDone += static_cast<std::size_t>(nRead);
    }
    return true;
}

Outcome copyByPipe(const char* pSource, std::size_t uSize, char* pTarget)
{
    Pipe pipe;
    if (!pipe.isOpen())
        return Outcome::Refused;
    std::size_t uDone = 0;
    while (uDone < uSize) {
        // The pipe is empty before each write: a non-blocking write takes
        // what fits (at least a page) and never waits.
        const ssize_t nWritten = write(pipe.writeEnd(), pSource + uDone, uSize - uDone);
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten < 0)
            return errno == EFAULT ? Outcome::Unreadable : Outcome::Refused;
        if (nWritten == 0)
            return Outcome::Refused;
        if (!readAll(pipe.readEnd(), pTarget + uDone, static_cast<std::size_t>(nWritten)))
            return Outcome::Refused;
        uDone += static_cast<std::size_t>(nWritten);
    }
    return Outcome::Copied;
}

Outcome copyBy(PlugInMemoryCopy how, const void* pSource, std::size_t uSize, void* pTarget)
{
    const auto* pFrom = static_cast<const char*>(pSource);
    auto* pTo = static_cast<char*>(pTarget);
    return how == PlugInMemoryCopy::ProcessRead ? copyByProcessRead(pFrom, uSize, pTo) : copyByPipe(pFrom, uSize, pTo);
}

}  // namespace

bool copyPlugInBytes(const void* pSource, std::size_t uSize, void* pTarget, PlugInMemoryCopy how)
{
    if (uSize == 0)
        return true;
    return pSource && pTarget && copyBy(how, pSource, uSize, pTarget) == Outcome::Copied;
}

bool copyPlugInBytes(const void* pSource, std::size_t uSize, void* pTarget)
{
    if (uSize == 0)
        return true;
    if (!pSource || !pTarget)
        return false;
    Outcome outcome = copyBy(PlugInMemoryCopy::ProcessRead, pSource, uSize, pTarget);
    if (outcome == Outcome::Refused)
        outcome = copyBy(PlugInMemoryCopy::Pipe, pSource, uSize, pTarget);
    return outcome == Outcome::Copied;
}
