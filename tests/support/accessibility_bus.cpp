#include "accessibility_bus.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velkari::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kDaemon = "/usr/bin/dbus-daemon";
const char* const kLauncher = "/usr/libexec/at-spi-bus-launcher";
constexpr auto kStartTime = std::chrono::seconds(30);

// The variables that name a session (or its accessibility bus) to a program.
const char* const kSessionVariables[] = {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                         "WAYLAND_DISPLAY"};

// Starts the program in a child that gets the signal when this process
// ends; the environment and argument vector are made before the fork. The
// output goes to the log (or nowhere); outputFd, when not -1, is kept open
// in the child.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log, int outputFd, int deathSignal)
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
    // Ends with the test program, even when that is killed; and does not
    // start when that ended before this line.
    prctl(PR_SET_PDEATHSIG, deathSignal);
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
    // Only the standard streams and the output descriptor reach the program.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != outputFd)
            close(fd);
    if (outputFd >= 0)
        fcntl(outputFd, F_SETFD, 0);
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

// Whether a child has ended (and is collected); -1 counts as ended.
bool ended(pid_t& pid)
{
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
        pid = -1;
    return pid <= 0;
}

// The end of a log, for a reason of failure.
std::string logEnd(const fs::path& log)
{
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > 600)
        text = "..." + text.substr(text.size() - 600);
    return text.empty() ? std::string() : " (" + log.filename().string() + ": " + text + ")";
}

}  // namespace

bool AccessibilityBus::isInstalled()
{
    return access(kDaemon, X_OK) == 0 && access(kLauncher, X_OK) == 0;
}

std::vector<std::string> AccessibilityBus::environment(const std::vector<std::string>& variables) const
{
    // The launcher keeps its socket under XDG_RUNTIME_DIR: the bus's own.
    std::vector<std::string> overrides = {"DISPLAY=" + m_displayName,
                                          "XDG_RUNTIME_DIR=" + (m_folder / "run").string()};
    if (!m_address.empty())
        overrides.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_address);
    overrides.insert(overrides.end(), m_variables.begin(), m_variables.end());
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

bool AccessibilityBus::fail(const std::string& reason)
{
    m_error = reason;
    stop();
    return false;
}

bool AccessibilityBus::start(const std::string& displayName, const std::vector<std::string>& variables)
{
    stop();
    m_error.clear();
    if (!isInstalled())
        return fail("dbus-daemon or at-spi-bus-launcher is missing: run scripts/install-deps.sh");
    std::string folder = (fs::temp_directory_path() / "velkari-bus-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return fail(std::string("mkdtemp: ") + std::strerror(errno));
    m_folder = folder;
    std::error_code made;
    fs::create_directories(m_folder / "run", made);
    chmod((m_folder / "run").c_str(), 0700);
    m_displayName = displayName;
    m_variables = variables;

    // A session bus that listens in the folder and starts no service of
    // the machine's by itself.
    const fs::path configuration = m_folder / "session.conf";
    std::ofstream(configuration)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n  <type>session</type>\n  <listen>unix:dir="
        << m_folder.string()
        << "</listen>\n  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n";
    // It writes its address on a pipe once it listens.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return fail(std::string("pipe: ") + std::strerror(errno));
    const fs::path daemonLog = m_folder / "bus.log";
    m_daemon = spawn({kDaemon, "--config-file=" + configuration.string(), "--nofork", "--nopidfile",
                      "--print-address=" + std::to_string(fds[1])},
                     environment(), daemonLog.string(), fds[1], SIGTERM);
    close(fds[1]);
    std::string address;
    const auto deadline = Clock::now() + kStartTime;
    while (!ended(m_daemon) && address.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof(buffer));
        if (n <= 0)
            break;
        address.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (address.find('\n') == std::string::npos)
        return fail((ended(m_daemon) ? "dbus-daemon ended while starting" : "dbus-daemon named no address") +
                    logEnd(daemonLog));
    m_address = address.substr(0, address.find('\n'));

    // The accessibility bus, announced on the session bus and on the
    // display's root window. The launcher ends the bus daemon it starts
    // when it gets the signal itself.
    const fs::path launcherLog = m_folder / "launcher.log";
    m_launcher = spawn({kLauncher, "--launch-immediately"}, environment(), launcherLog.string(), -1, SIGTERM);
    bool serving = false;
    while (!serving && !ended(m_launcher) && Clock::now() < deadline) {
        serving = launcherServes();
        if (!serving)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!serving)
        return fail((ended(m_launcher) ? "at-spi-bus-launcher ended while starting"
                                       : "at-spi-bus-launcher did not serve org.a11y.Bus within 30 s") +
                    logEnd(launcherLog));

    // This process names the session now (libatspi reads it at its first
    // use), and nothing names another accessibility bus.
    for (const char* name : kSessionVariables) {
        if (const char* value = std::getenv(name))
            m_saved.emplace_back(name, value);
        else
            m_unset.emplace_back(name);
    }
    setenv("DISPLAY", m_displayName.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}

namespace {

// Asks a bus for a string (no service started for the name: it is there
// or not); empty when it cannot tell.
std::string askString(const std::string& address, const char* name, const char* path, const char* interface,
                      const char* method, const char* argument = nullptr)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    std::string answer;
    if (connection) {
        if (dbus_bus_register(connection, &error)) {
            DBusMessage* call = dbus_message_new_method_call(name, path, interface, method);
            dbus_message_set_auto_start(call, false);
            if (argument)
                dbus_message_append_args(call, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
            DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, 2000, &error);
            const char* text = nullptr;
            dbus_uint32_t number = 0;
            if (reply && dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) && text)
                answer = text;
            else if (reply && dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &number, DBUS_TYPE_INVALID))
                answer = std::to_string(number);
            if (reply)
                dbus_message_unref(reply);
            dbus_message_unref(call);
        }
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
    return answer;
}

}  // namespace

std::string AccessibilityBus::accessibilityAddress() const
{
    return m_address.empty() ? std::string()
                              : askString(m_address, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
}

bool AccessibilityBus::launcherServes() const { return !accessibilityAddress().empty(); }

pid_t AccessibilityBus::registry() const
{
    const std::string address = accessibilityAddress();
    if (address.empty())
        return -1;
    const std::string pid = askString(address, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "GetConnectionUnixProcessID", "org.a11y.atspi.Registry");
    return pid.empty() ? -1 : static_cast<pid_t>(std::stol(pid));
}

namespace {

// A child of the process whose command starts so; -1 when none.
pid_t childOf(pid_t parent, const std::string& commandStart)
{
    if (parent <= 0)
        return -1;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "pid (command) state parent ...": the command may hold spaces.
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t open = stat.find('(');
        const size_t close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        const std::string command = stat.substr(open + 1, close - open - 1);
        char state = 0;
        int parentId = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parentId) == 2 && parentId == parent &&
            command.rfind(commandStart, 0) == 0)
            return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

}  // namespace

pid_t AccessibilityBus::accessibilityDaemon() const { return childOf(m_launcher, "dbus-"); }

pid_t AccessibilityBus::startProgram(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& variables, const fs::path& log) const
{
    if (m_address.empty() || arguments.empty())
        return -1;
    // A test may have stopped it (SIGSTOP): only SIGKILL ends it then.
    return spawn(arguments, environment(variables), log.string(), -1, SIGKILL);
}

void AccessibilityBus::stop()
{
    for (const auto& [name, value] : m_saved)
        setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : m_unset)
        unsetenv(name.c_str());
    m_saved.clear();
    m_unset.clear();
    // The launcher ends the accessibility bus it started; the registry
    // leaves with that bus.
    end(m_launcher);
    end(m_daemon);
    m_address.clear();
    m_displayName.clear();
    m_variables.clear();
    if (!m_folder.empty()) {
        std::error_code error;
        fs::remove_all(m_folder, error);
        m_folder.clear();
    }
}

}  // namespace velkari::test
