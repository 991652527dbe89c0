#include "codeblocks_session.h"

#include "x11_errors_ignored.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace velkari::test {
namespace {

std::string value(const std::string& tag, const std::string& text, const std::string& indent)
{
    return indent + "<" + tag + ">\n" + indent + "\t<str>\n" + indent + "\t\t<![CDATA[" + text + "]]>\n" + indent +
           "\t</str>\n" + indent + "</" + tag + ">\n";
}

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A window's title: its EWMH name, else its ICCCM name.
std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

}  // namespace

std::string codeBlocksConfiguration()
{
    // What a user answers once, at the first start: every compiler
    // Code::Blocks knows has a name and a folder (else it detects compilers
    // in a dialog), GCC is the default, the compiler settings are current
    // (else it asks to update them). Nothing of the questions that come
    // back (a file changed on disk, a changed layout on quitting): the
    // program answers those itself.
    const std::pair<const char*, const char*> compilers[] = {
        {"gcc", "GNU GCC Compiler"},
        {"icc", "Intel C/C++ Compiler"},
        {"sdcc", "Small Device C Compiler"},
        {"tcc", "Tiny C Compiler"},
        {"clang", "LLVM Clang Compiler"},
        {"arm_elf_gcc", "GNU GCC Compiler for ARM"},
        {"android_gcc", "GNU GCC Compiler for Android"},
        {"lm32_gcc", "GNU GCC Compiler for LM32"},
        {"lm8_gcc", "GNU GCC Compiler for LM8"},
        {"zpu_gcc", "GNU GCC Compiler for ZPU"},
        {"bfin_elf_gcc", "GNU GCC Compiler for Blackfin"},
        {"avr_gcc", "GNU GCC Compiler for AVR"},
        {"msp430_gcc", "GNU GCC Compiler for MSP430 (HighTec)"},
        {"tricore_gcc", "GNU GCC Compiler for TriCore (HighTec)"},
        {"ppc_gcc", "GNU GCC Compiler for PowerPC (HighTec)"},
        {"powerpc_eabi", "GNU GCC Compiler for PowerPC EABI"},
        {"gdc", "GDC D Compiler"},
        {"ldc", "LLVM D Compiler"},
        {"dmd", "Digital Mars D Compiler"},
        {"gfortran", "GNU Fortran Compiler"},
        {"g95", "G95 Fortran Compiler"},
        {"pgifortran", "PGI Fortran Compiler"},
        {"null", "*No Compiler*"},
    };
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                       "<CodeBlocksConfig version=\"1\">\n\t<compiler>\n";
    text += value("SETTINGS_VERSION", "0.0.3", "\t\t");
    text += "\t\t<sets>\n";
    for (const auto& [id, name] : compilers)
        text += std::string("\t\t\t<") + id + ">\n" + value("NAME", name, "\t\t\t\t") +
                value("MASTER_PATH", "/usr", "\t\t\t\t") + "\t\t\t</" + id + ">\n";
    text += "\t\t</sets>\n";
    text += value("DEFAULT_COMPILER", "gcc", "\t\t");
    text += "\t</compiler>\n</CodeBlocksConfig>\n";
    return text;
}

void writeCodeBlocksConfiguration(const std::filesystem::path& configHome)
{
    std::filesystem::create_directories(configHome / "codeblocks");
    std::ofstream(configHome / "codeblocks" / "default.conf") << codeBlocksConfiguration();
}

void writeCodeBlocksProject(const std::filesystem::path& folder, const std::filesystem::path& output)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Echo.cbp")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<CodeBlocks_project_file>\n"
           "\t<FileVersion major=\"1\" minor=\"6\" />\n"
           "\t<Project>\n"
           "\t\t<Option title=\"Echo\" />\n"
           "\t\t<Option compiler=\"gcc\" />\n"
           "\t\t<Build>\n"
           "\t\t\t<Target title=\"Release\">\n"
           "\t\t\t\t<Option output=\""
        << output.string()
        << "\" prefix_auto=\"0\" extension_auto=\"0\" />\n"
           "\t\t\t\t<Option object_output=\"obj/\" />\n"
           "\t\t\t\t<Option type=\"3\" />\n"
           "\t\t\t\t<Option compiler=\"gcc\" />\n"
           "\t\t\t\t<Compiler>\n"
           "\t\t\t\t\t<Add option=\"-fPIC\" />\n"
           "\t\t\t\t</Compiler>\n"
           "\t\t\t</Target>\n"
           "\t\t</Build>\n"
           "\t\t<Unit filename=\"echo.cpp\" />\n"
           "\t</Project>\n"
           "</CodeBlocks_project_file>\n";
    std::ofstream(folder / "echo.cpp") << "extern \"C\" int echoValue() { return 42; }\n";
    std::ofstream(folder / "Echo.layout")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<CodeBlocks_layout_file>\n"
           "\t<FileVersion major=\"1\" minor=\"0\" />\n"
           "\t<ActiveTarget name=\"Release\" />\n"
           "\t<File name=\"echo.cpp\" open=\"1\" top=\"1\" tabpos=\"1\" split=\"0\" active=\"1\" splitpos=\"0\" "
           "zoom_1=\"0\" zoom_2=\"0\">\n"
           "\t\t<Cursor>\n\t\t\t<Cursor1 position=\"0\" topLine=\"0\" />\n\t\t</Cursor>\n"
           "\t</File>\n"
           "</CodeBlocks_layout_file>\n";
}

CodeBlocksSession::~CodeBlocksSession()
{
    if (m_lock >= 0) {
        flock(m_lock, LOCK_UN);
        close(m_lock);
    }
}

bool CodeBlocksSession::acquire(int timeoutSeconds, std::string& reason)
{
    m_lock = open("/tmp/velkari-codeblocks-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_lock < 0) {
        reason = "cannot open the lock file of the Code::Blocks tests";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            reason = "another test ran Code::Blocks for too long";
            close(m_lock);
            m_lock = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return true;
}

CodeBlocksBystander::~CodeBlocksBystander()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 40 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(125));
        if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    m_xvfb.stop();
}

bool CodeBlocksBystander::start(const std::filesystem::path& folder, std::string& reason)
{
    return launch(folder, "Other", false, reason);
}

bool CodeBlocksBystander::startAsUser(const std::filesystem::path& folder, std::string& reason)
{
    if (listeningInstance() != 0) {
        reason = "a Code::Blocks of this user is open: a plain start beside it would hand it its project";
        return false;
    }
    return launch(folder, "Mine", true, reason);
}

pid_t CodeBlocksBystander::listeningInstance()
{
    // Code::Blocks' socket for the files a second start hands over; the
    // kernel lists the listening ones (flag __SO_ACCEPTCON) with their path
    // and inode. Read, never connected to: a connection is a message to the
    // user's IDE.
    const passwd* user = getpwuid(getuid());
    if (!user)
        return 0;
    const std::string socketPath = std::string("/tmp/CODEBLOCKS") + user->pw_name + ".socket";
    std::ifstream table("/proc/net/unix");
    std::string line, socketInode;
    std::getline(table, line);
    while (socketInode.empty() && std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        if (path == socketPath && (std::stoul(flags, nullptr, 16) & 0x10000) != 0)
            socketInode = inode;
    }
    if (socketInode.empty())
        return 0;
    const std::string link = "socket:[" + socketInode + "]";
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code fdError;
        for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code readError;
            if (std::filesystem::read_symlink(fd.path(), readError).string() == link)
                return static_cast<pid_t>(std::stol(name));
        }
    }
    return -1;
}

bool CodeBlocksBystander::launch(const std::filesystem::path& folder, const std::string& name, bool plain,
                                 std::string& reason)
{
    if (!m_xvfb.start()) {
        reason = "the bystander's display: " + m_xvfb.error();
        return false;
    }
    m_folder = folder;
    m_name = name;
    std::filesystem::create_directories(folder);
    // A HOME and configuration folder of its own: what it writes there on
    // quitting never reaches the program's IDE, and the reverse.
    const std::filesystem::path home = folder / "home";
    writeCodeBlocksConfiguration(home / ".config");
    m_source = "int otherWork() { return 7; }\n";
    std::ofstream(folder / "other.cpp") << m_source;
    std::ofstream(folder / (name + ".cbp"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<CodeBlocks_project_file>\n"
           "\t<FileVersion major=\"1\" minor=\"6\" />\n\t<Project>\n\t\t<Option title=\""
        << name
        << "\" />\n"
           "\t\t<Option compiler=\"gcc\" />\n\t\t<Unit filename=\"other.cpp\" />\n\t</Project>\n"
           "</CodeBlocks_project_file>\n";
    const std::string display = m_xvfb.displayName();
    const std::string project = (folder / (name + ".cbp")).string();
    const pid_t pid = fork();
    if (pid < 0) {
        reason = "fork failed";
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        if (plain)
            execl("/usr/bin/codeblocks", "codeblocks", project.c_str(), static_cast<char*>(nullptr));
        else
            execl("/usr/bin/codeblocks", "codeblocks", "--multiple-instance", "--no-ipc", project.c_str(),
                  static_cast<char*>(nullptr));
        _exit(127);
    }
    m_pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(m_pid, nullptr, WNOHANG) != 0) {
            m_pid = -1;
            reason = "the bystander Code::Blocks ended while it started";
            return false;
        }
        for (const std::string& title : titles())
            if (title.find("[" + name + "]") != std::string::npos && title.find("Code::Blocks") != std::string::npos) {
                m_title = title;
                return true;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    reason = "the bystander Code::Blocks showed no window for its project";
    return false;
}

std::vector<std::string> CodeBlocksBystander::titles()
{
    std::vector<std::string> found;
    Display* display = XOpenDisplay(m_xvfb.displayName().c_str());
    if (!display)
        return found;
    {
        // The IDE's windows come and go meanwhile.
        const ScopedX11ErrorsIgnored ignored(display);
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
                    const std::string title = windowTitle(display, children[i]);
                    if (!title.empty())
                        found.push_back(title);
                }
            }
            if (children)
                XFree(children);
        }
    }
    XCloseDisplay(display);
    return found;
}

std::string CodeBlocksBystander::changes()
{
    if (m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) != 0)
        return "the user's Code::Blocks is no longer running";
    std::string changed;
    bool own = false;
    for (const std::string& title : titles()) {
        if (title == m_title)
            own = true;
        else if (title.find("Code::Blocks") != std::string::npos || title.find("[Echo]") != std::string::npos ||
                 title.find('?') != std::string::npos)
            changed += "a window \"" + title + "\" shows on its display; ";
    }
    if (!own)
        changed += "its window \"" + m_title + "\" is gone or retitled; ";
    if (readText(m_folder / "other.cpp") != m_source)
        changed += "its source was changed; ";
    return changed;
}

}  // namespace velkari::test
