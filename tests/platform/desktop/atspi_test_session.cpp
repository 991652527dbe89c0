#include "atspi_test_session.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velkari::test {
namespace {

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";

// The variables that name a session (or its accessibility bus) to a program.
const char* const kSessionVariables[] = {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                         "WAYLAND_DISPLAY"};

// Starts the program in a child that ends when this process ends; the
// environment and argument vector are made before the fork. The output goes
// to the log (or nowhere); outputFd, when not -1, is kept open in the child.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log, int outputFd)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    const int null = open("/dev/null", O_RDWR);
    const int output = log.empty() ? null : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (null >= 0)
        dup2(null, 0);
    if (output >= 0) {
        dup2(output, 1);
        dup2(output, 2);
    }
    // Only the standard streams and the output pipe reach the program.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != outputFd)
            close(fd);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

// Ends a child: politely, then (bounded) for good.
void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

AtspiTestSession::~AtspiTestSession() { stop(); }

std::vector<std::string> AtspiTestSession::environment(const std::vector<std::string>& variables) const
{
    // The session's own folders: nothing of the user's home is read or
    // written (the launcher keeps its socket under XDG_RUNTIME_DIR).
    std::vector<std::string> overrides = {
        "DISPLAY=" + displayName(),
        "DBUS_SESSION_BUS_ADDRESS=" + m_address,
        "HOME=" + (m_folder / "home").string(),
        "XDG_RUNTIME_DIR=" + (m_folder / "run").string(),
        "XDG_CACHE_HOME=" + (m_folder / "home" / ".cache").string(),
        "XDG_CONFIG_HOME=" + (m_folder / "home" / ".config").string(),
        "XDG_DATA_HOME=" + (m_folder / "home" / ".local" / "share").string(),
        "GSETTINGS_BACKEND=memory",
    };
    // The caller's variables come last and win.
    overrides.insert(overrides.end(), variables.begin(), variables.end());
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    const auto overridden = [&](const std::string& name, size_t from) {
        for (size_t i = from; i < overrides.size(); ++i)
            if (nameOf(overrides[i]) == name)
                return true;
        return false;
    };
    std::vector<std::string> result;
    for (char** variable = environ; *variable; ++variable) {
        const std::string name = nameOf(*variable);
        bool session = false;
        for (const char* sessionVariable : kSessionVariables)
            session = session || name == sessionVariable;
        if (!session && !overridden(name, 0))
            result.push_back(*variable);
    }
    for (size_t i = 0; i < overrides.size(); ++i)
        if (!overridden(nameOf(overrides[i]), i + 1))
            result.push_back(overrides[i]);
    return result;
}

bool AtspiTestSession::start()
{
    if (access(kLauncher, X_OK) != 0) {
        m_error = std::string(kLauncher) + " is missing: run scripts/install-deps.sh (at-spi2-core)";
        return false;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "velkari-a11y-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        m_error = std::string("mkdtemp: ") + std::strerror(errno);
        return false;
    }
    m_folder = folder;
    for (const char* sub : {"run", "home/.cache", "home/.config", "home/.local/share"})
        std::filesystem::create_directories(m_folder / sub);
    chmod((m_folder / "run").c_str(), 0700);

    if (!m_xvfb.start()) {
        m_error = "the display: " + m_xvfb.error();
        stop();
        return false;
    }

    // A session bus that listens in the folder and starts no service of
    // the machine's by itself.
    const std::filesystem::path configuration = m_folder / "session.conf";
    std::ofstream(configuration)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n  <type>session</type>\n  <listen>unix:dir="
        << m_folder.string()
        << "</listen>\n  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n";
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        stop();
        return false;
    }
    m_bus = spawn({"/usr/bin/dbus-daemon", "--config-file=" + configuration.string(), "--nofork",
                   "--print-address=" + std::to_string(fds[1])},
                  environment({}), (m_folder / "bus.log").string(), fds[1]);
    close(fds[1]);
    std::string address;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_bus > 0 && address.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buffer[256];
            const ssize_t n = read(fds[0], buffer, sizeof(buffer));
            if (n <= 0)
                break;
            address.append(buffer, static_cast<size_t>(n));
        }
        if (waitpid(m_bus, nullptr, WNOHANG) == m_bus)
            m_bus = -1;
    }
    close(fds[0]);
    if (address.find('\n') == std::string::npos) {
        m_error = m_bus < 0 ? "dbus-daemon ended while starting (is dbus-daemon installed?)"
                            : "dbus-daemon named no address";
        stop();
        return false;
    }
    m_address = address.substr(0, address.find('\n'));

    m_launcher = spawn({kLauncher, "--launch-immediately"}, environment({}), (m_folder / "launcher.log").string(),
                       -1);
    const auto launched = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool serving = false;
    while (!serving && std::chrono::steady_clock::now() < launched) {
        if (waitpid(m_launcher, nullptr, WNOHANG) == m_launcher) {
            m_launcher = -1;
            break;
        }
        serving = busNameOwned("org.a11y.Bus");
        if (!serving)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!serving) {
        m_error = m_launcher < 0 ? "at-spi-bus-launcher ended while starting"
                                 : "at-spi-bus-launcher did not serve org.a11y.Bus";
        stop();
        return false;
    }

    // This process names the session now (libatspi reads it at its first
    // use), and nothing names another accessibility bus.
    for (const char* name : kSessionVariables) {
        if (const char* value = std::getenv(name))
            m_saved.emplace_back(name, value);
        else
            m_unset.emplace_back(name);
    }
    setenv("DISPLAY", displayName().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}

bool AtspiTestSession::busNameOwned(const char* name)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(m_address.c_str(), &error);
    bool owned = false;
    if (connection) {
        if (dbus_bus_register(connection, &error))
            owned = dbus_bus_name_has_owner(connection, name, &error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
    return owned;
}

pid_t AtspiTestSession::startProgram(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& variables,
                                     const std::filesystem::path& log) const
{
    return spawn(arguments, environment(variables), log.string(), -1);
}

void AtspiTestSession::stop()
{
    for (const auto& [name, value] : m_saved)
        setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : m_unset)
        unsetenv(name.c_str());
    m_saved.clear();
    m_unset.clear();
    // The launcher ends the accessibility bus it started; the registry
    // leaves with the session bus.
    end(m_launcher);
    end(m_bus);
    m_xvfb.stop();
    if (!m_folder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        m_folder.clear();
    }
}

}  // namespace velkari::test
