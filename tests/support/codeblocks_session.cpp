#include "codeblocks_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/file.h>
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

// The pid in Code::Blocks' own lock file of this user, 0 when none runs.
pid_t runningCodeBlocks()
{
    const passwd* user = getpwuid(getuid());
    if (!user)
        return 0;
    std::ifstream file(std::string("/tmp/Code::Blocks-") + user->pw_name);
    long pid = 0;
    if (!(file >> pid) || pid <= 0)
        return 0;
    return (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) ? static_cast<pid_t>(pid) : 0;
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
    // The lock holder's Code::Blocks may take a moment to go after it quit.
    pid_t running = runningCodeBlocks();
    for (int i = 0; running && i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        running = runningCodeBlocks();
    }
    if (running) {
        reason = "a Code::Blocks of this user runs (process " + std::to_string(running) +
                 "); it would take over the test's project";
        return false;
    }
    return true;
}

}  // namespace velkari::test
