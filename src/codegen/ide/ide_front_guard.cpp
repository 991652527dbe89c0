#include "codegen/ide/ide_front_guard.h"

#include "codegen/ide/build_output_watch.h"
#include "platform/data_folder.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/sync_clock.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How deep the look for a debugger goes below the IDE (its shells and
// terminals, their children).
constexpr int kMostDepth = 16;

// The dynamic loader splits LD_PRELOAD at blanks and colons, and knows no
// quoting: a path that holds one cannot be named there.
bool preloadable(const std::string& path) { return path.find_first_of(" \t:") == std::string::npos; }

// The folders the gate folders may go in, the first choice first:
// $XDG_RUNTIME_DIR (the user's own), then the system's temporary folder.
std::vector<fs::path> gateRoots()
{
    std::vector<fs::path> roots;
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && fs::is_directory(runtime, error))
        roots.emplace_back(runtime);
    const fs::path temporary = fs::temp_directory_path(error);
    roots.push_back(error ? fs::path("/tmp") : temporary);
    return roots;
}

}  // namespace

CIDEFrontGuard::~CIDEFrontGuard()
{
    closeGate();
    if (!m_sFolder.IsEmpty()) {
        std::error_code error;
        fs::remove_all(m_sFolder.str(), error);
    }
}

CString CIDEFrontGuard::libraryPath() { return joinPath(getAppFolder(), kLibraryFileName); }

bool CIDEFrontGuard::isLibraryPresent()
{
    std::error_code error;
    return fs::is_regular_file(libraryPath().str(), error);
}

CString CIDEFrontGuard::folder()
{
    std::error_code error;
    if (!m_sFolder.IsEmpty() && fs::is_directory(m_sFolder.str(), error))
        return m_sFolder;
    // Made by mkdtemp: new, and readable by the user alone (0700).
    for (const fs::path& root : gateRoots()) {
        std::string name = (root / ("velkari-ide-front-" + std::to_string(getpid()) + "-XXXXXX")).string();
        if (mkdtemp(name.data())) {
            m_sFolder = CString(name);
            return m_sFolder;
        }
    }
    return CString();
}

std::vector<CString> CIDEFrontGuard::ideEnvironment() { return ideEnvironment(libraryPath()); }

std::vector<CString> CIDEFrontGuard::ideEnvironment(const CString& library)
{
    // The IDE started before keeps no gate of the program's.
    endDebugSession();
    m_sGate.Empty();
    std::error_code error;
    if (!fs::is_regular_file(library.str(), error))
        return {};
    const CString own = folder();
    if (own.IsEmpty() || !preloadable(own.str()))
        return {};
    // A library whose path the loader would split is named through a link
    // in the guard's folder.
    std::string preloaded = library.str();
    if (!preloadable(preloaded)) {
        const fs::path link = fs::path(own.str()) / kLibraryFileName;
        fs::remove(link, error);
        fs::create_symlink(library.str(), link, error);
        if (error)
            return {};
        preloaded = link.string();
    }

    // The program's own preloads first, without an earlier entry of the
    // guard's (a program started from an IDE that has it).
    std::string preload;
    if (const char* inherited = std::getenv("LD_PRELOAD")) {
        const std::string text = inherited;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find_first_of(" :", start), text.size());
            const std::string entry = text.substr(start, end - start);
            if (!entry.empty() && fs::path(entry).filename() != kLibraryFileName)
                preload += entry + ":";
            start = end + 1;
        }
    }
    preload += preloaded;

    m_sGate = joinPath(own, CString(("gate-" + std::to_string(++m_nGates)).c_str()));
    return {CString("LD_PRELOAD=" + preload), CString(kGateVariable) + "=" + m_sGate};
}

bool CIDEFrontGuard::openGate()
{
    if (m_sGate.IsEmpty())
        return false;
    const int fd = ::open(m_sGate.GetString(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void CIDEFrontGuard::closeGate()
{
    if (m_sGate.IsEmpty())
        return;
    std::error_code error;
    fs::remove(m_sGate.str(), error);
}

bool CIDEFrontGuard::isGateOpen() const
{
    std::error_code error;
    return !m_sGate.IsEmpty() && fs::exists(m_sGate.str(), error);
}

bool CIDEFrontGuard::beginDebugSession(DWORD ideProcessId)
{
    if (m_sGate.IsEmpty() || ideProcessId == 0 || !openGate()) {
        m_bFollowing = false;
        return false;
    }
    m_dwDebugIDE = ideProcessId;
    m_bFollowing = true;
    m_bDebuggerSeen = false;
    m_dwDebugWaitFrom = GetTickCount();
    return true;
}

bool CIDEFrontGuard::followDebugSession()
{
    if (!m_bFollowing)
        return false;
    if (runsDebugger(m_dwDebugIDE)) {
        m_bDebuggerSeen = true;
        return true;
    }
    // The debugger has ended.
    if (m_bDebuggerSeen) {
        endDebugSession();
        return false;
    }
    const DWORD now = GetTickCount();
    if (!CBuildOutputWatch::runningBuildPrograms(m_dwDebugIDE).empty())
        m_dwDebugWaitFrom = now;
    if (now - m_dwDebugWaitFrom < m_dwDebuggerStartMs)
        return true;
    // None started.
    endDebugSession();
    return false;
}

void CIDEFrontGuard::endDebugSession()
{
    m_bFollowing = false;
    m_bDebuggerSeen = false;
    closeGate();
}

bool CIDEFrontGuard::isDebuggerName(const CString& program)
{
    const std::string name = fs::path(program.str()).filename().string();
    return name == "gdb" || (name.size() > 4 && name.compare(0, 4, "gdb-") == 0);
}

bool CIDEFrontGuard::runsDebugger(DWORD processId)
{
    if (processId == 0)
        return false;
    std::set<DWORD> seen{processId};
    std::vector<DWORD> level{processId};
    for (int depth = 0; depth < kMostDepth && !level.empty(); ++depth) {
        std::vector<DWORD> next;
        for (DWORD parent : level) {
            for (DWORD child : GetChildProcessIds(parent)) {
                if (!seen.insert(child).second)
                    continue;
                // The program file it runs, or the name it was started by.
                const std::vector<CString> arguments = GetProcessArguments(child);
                if (isDebuggerName(GetProcessExecutablePath(child)) ||
                    (!arguments.empty() && isDebuggerName(arguments[0])))
                    return true;
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return false;
}
