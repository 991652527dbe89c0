#include "jack_server.h"

#include <portaudio.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>


namespace velkari::test {
namespace {

std::string findJackd()
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    dirs += ":/usr/bin:/usr/local/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/jackd";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Looks for a device of PortAudio's JACK host API; returns its name.
std::string findJackDevice()
{
    if (Pa_Initialize() != paNoError) return {};
    std::string found;
    int count = Pa_GetDeviceCount();
    for (int i = 0; i < count && found.empty(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (!info) continue;
        const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
        if (api && api->type == paJACK && info->maxOutputChannels > 0) found = info->name;
    }
    Pa_Terminate();
    return found;
}

// How a process ended, from its wait status.
std::string describeStatus(int status)
{
    if (WIFSIGNALED(status))
        return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status))
        return "exit code " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// The shared-memory files of this user's JACK server of the name that its
// clients and the server itself leave in /dev/shm: the semaphores of the
// server and of its clients ("jack_sem.<uid>_<name>_<client>"), which a
// server that stops with clients still connected leaves behind, and the
// server's sockets ("jack_<name>_<uid>_<n>").
std::vector<std::filesystem::path> serverNamedFiles(const std::string& name)
{
    const std::string uid = std::to_string(getuid());
    const std::string prefixes[] = {"jack_sem." + uid + "_" + name + "_", "jack_" + name + "_" + uid + "_"};
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/dev/shm", error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        for (const std::string& prefix : prefixes)
            if (file.starts_with(prefix))
                files.push_back(it->path());
    }
    return files;
}

// The shared-memory segments that the process has mapped
// ("/dev/shm/jack-<uid>-<n>"), each with its file's inode: for a server,
// the ones it made.
std::vector<std::pair<std::filesystem::path, unsigned long>> mappedSegments(pid_t pid)
{
    const std::string prefix = "/dev/shm/jack-" + std::to_string(getuid()) + "-";
    std::vector<std::pair<std::filesystem::path, unsigned long>> segments;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t at = line.find(prefix);
        if (at == std::string::npos || line.find(" (deleted)") != std::string::npos)
            continue;
        // address perms offset device inode path
        std::istringstream fields(line.substr(0, at));
        std::string address, perms, offset, device;
        unsigned long inode = 0;
        if (!(fields >> address >> perms >> offset >> device >> inode))
            continue;
        const std::pair<std::filesystem::path, unsigned long> segment(line.substr(at), inode);
        if (std::find(segments.begin(), segments.end(), segment) == segments.end())
            segments.push_back(segment);
    }
    return segments;
}

// Whether a process other than this one has that file of the segment
// mapped (a running server that made a segment of the name, its clients).
bool mappedByAnotherProcess(const std::filesystem::path& segment, unsigned long inode)
{
    const std::string self = std::to_string(getpid());
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string pid = it->path().filename().string();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        for (const auto& mapped : mappedSegments(static_cast<pid_t>(std::stol(pid))))
            if (mapped.first == segment && mapped.second == inode)
                return true;
    }
    return false;
}

}  // namespace

JackServer::~JackServer() { stop(); }

bool JackServer::start()
{
    m_bCrashed = false;
    // JACK keeps a small, machine-wide table of running servers (eight
    // places, the user's own servers' among them): while other test
    // programs hold its places, a new server exits at once. It is then
    // started again, until a place frees up or three minutes have passed
    // (a test's bound is five: every parallel job may be one that waits).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    for (int attempt = 0;; ++attempt) {
        if (m_nameLock >= 0 || claimName()) {
            if (startOnce())
                return true;
            if (!m_bExitedWhileStarting)
                return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            if (m_error.empty())
                m_error = "every JACK test server name, or every place in JACK's table of servers, stayed in use for "
                          "three minutes";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + 50 * (attempt % 8)));
    }
}

bool JackServer::claimName()
{
    // Servers take their names from a fixed pool, each name held through a
    // lock file while its server runs. The table has eight places, and a
    // server that died without signing off (its test program crashed) leaves
    // its place to the next server of the same name only: with names that
    // come back, such places never run out.
    constexpr int kNames = 8;
    for (int n = 0; n < kNames; ++n) {
        const std::string lockPath = "/tmp/velkari-jack-test-server-" + std::to_string(n) + ".lock";
        const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_nameLock = fd;
            m_name = "velkari-test-" + std::to_string(n);
            return true;
        }
        close(fd);
    }
    return false;
}

void JackServer::releaseName()
{
    if (m_nameLock < 0)
        return;
    close(m_nameLock);
    m_nameLock = -1;
}

bool JackServer::startOnce()
{
    m_bExitedWhileStarting = false;
    std::string jackd = findJackd();
    if (jackd.empty()) {
        m_error = "jackd was not found on PATH: install the jackd2 package (scripts/install-deps.sh)";
        return false;
    }
    // Clients of this process (PortAudio's JACK host API) talk to this server only,
    // and never start one of their own.
    setenv("JACK_DEFAULT_SERVER", m_name.c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);

    // No real-time scheduling and a long client time-out: many test servers share
    // a busy machine, and a late cycle must not cost a client its connection.
    // Synchronous mode makes each cycle wait for every client: in the default
    // asynchronous mode a client that runs late on a loaded machine has its
    // cycle's output (audio or MIDI events) dropped, and the test that sent
    // them waits in vain.
    std::vector<std::string> args = {jackd, "--no-realtime", "--sync", "--timeout", "10000", "-n", m_name,
                                     "-d", "dummy", "-r", "48000", "-p", "64"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string logPath = this->logPath();
    // The server must not outlive the test program, even one that crashes:
    // a stray server would hold one of JACK's few machine-wide places.
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        m_pid = -1;
        m_error = std::string("could not start jackd: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        // What the server says goes to its log, shown when a test fails.
        int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (log < 0)
            log = open("/dev/null", O_WRONLY);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execv(jackd.c_str(), argv.data());
        _exit(127);
    }
    m_pid = pid;

    // A loaded machine (every core busy, other servers starting) may hold
    // a starting server for many seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_bExitedWhileStarting = true;
            m_error = "jackd exited while starting (" + describeStatus(status) + ")";
            return false;
        }
        m_deviceName = findJackDevice();
        if (!m_deviceName.empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_error = "PortAudio did not list the JACK server's device within 30 s";
    stop();
    return false;
}

void JackServer::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        bool ended = false;
        // It is usually gone within a few tens of milliseconds.
        for (int i = 0; i < 500 && !ended; ++i) {
            ended = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            // A server that does not answer its end has told its clients
            // nothing either, and removes nothing of its own.
            m_ownSegments = mappedSegments(m_pid);
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_bEndedUnasked = true;
        }
        m_pid = -1;
    }
    // The server is gone, and with it the process threads of its clients.
    if (m_bEndedUnasked) {
        static auto* kept = new std::vector<std::shared_ptr<void>>;
        kept->insert(kept->end(), m_keptUntilStopped.begin(), m_keptUntilStopped.end());
    }
    m_keptUntilStopped.clear();
    m_bEndedUnasked = false;
    removeLeftovers();
    releaseName();
}

void JackServer::removeLeftovers()
{
    // Only while the name is held: no other server of it runs.
    if (m_nameLock < 0 || m_pid > 0)
        return;
    std::error_code error;
    for (const std::filesystem::path& file : serverNamedFiles(m_name))
        std::filesystem::remove(file, error);
    // A segment stays registered with JACK until the next server that
    // starts on the machine sees its maker gone: that server (another
    // test's) may make a segment of the same name meanwhile, which is not
    // this server's to remove (it may have made a new file, or taken the
    // old one over). Only the file the server had mapped goes, and only
    // where no other process maps it now.
    for (const auto& [segment, inode] : m_ownSegments) {
        struct stat file {};
        if (stat(segment.c_str(), &file) == 0 && static_cast<unsigned long>(file.st_ino) == inode &&
            !mappedByAnotherProcess(segment, inode))
            std::filesystem::remove(segment, error);
    }
    m_ownSegments.clear();
}

void JackServer::crash()
{
    if (m_pid <= 0)
        return;
    m_ownSegments = mappedSegments(m_pid);
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    m_bEndedUnasked = true;
    m_bCrashed = true;
}

void JackAudioTest::SetUp()
{
    ASSERT_TRUE(m_jack.start()) << m_jack.error();
}

bool JackServer::alive()
{
    if (m_pid <= 0) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        m_bEndedUnasked = true;
        m_error = "jackd exited while the test ran (" + describeStatus(status) + ")";
        return false;
    }
    return true;
}

std::string JackServer::logPath() const { return "/tmp/" + m_name + ".log"; }

std::string JackServer::logTail(size_t maxBytes) const
{
    // Late cycles ("XRun") are many on a busy machine, and harmless with
    // the long time-out: they are left out.
    std::ifstream in(logPath(), std::ios::binary);
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (line.find("XRun") == std::string::npos)
            text += line + '\n';
    if (text.size() > maxBytes)
        text = "..." + text.substr(text.size() - maxBytes);
    return text;
}

void JackAudioTest::TearDown()
{
    // A server that died under the test explains any device the test missed.
    if (!m_jack.crashed() && !m_jack.alive()) ADD_FAILURE() << m_jack.error();
    // What the server said explains a device that stopped answering.
    if (HasFailure() && !m_jack.name().empty()) {
        std::fprintf(stderr, "What the JACK server %s said:\n%s\n", m_jack.name().c_str(), m_jack.logTail(4000).c_str());
        std::string files;
        for (const std::filesystem::path& file : serverNamedFiles(m_jack.name()))
            files += " " + file.filename().string();
        std::fprintf(stderr, "Its files in /dev/shm:%s\n", files.empty() ? " (none)" : files.c_str());
    }
    m_jack.stop();
}

}  // namespace velkari::test
