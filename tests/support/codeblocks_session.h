// What a test that runs the real Code::Blocks needs: a configuration of its
// own (written into a temporary HOME, so that no first-start dialog shows),
// the right to run it, and a Code::Blocks of the user's own beside it.
// Code::Blocks runs once per user: a plain second start hands its files to
// the running one, even on another display. The program starts a copy of
// its own; the tests run while the user has one open (the bystander) and
// check that it is left as it was. The tests take a machine-wide lock, so
// that two of them never build at the same time.
#pragma once

#include "xvfb_server.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velkari::test {

// The configuration of a user who has answered Code::Blocks' first-start
// questions, as the text of "codeblocks/default.conf".
std::string codeBlocksConfiguration();
// Writes it under the folder that stands for XDG_CONFIG_HOME.
void writeCodeBlocksConfiguration(const std::filesystem::path& configHome);

class CodeBlocksSession {
public:
    CodeBlocksSession() = default;
    ~CodeBlocksSession();
    CodeBlocksSession(const CodeBlocksSession&) = delete;
    CodeBlocksSession& operator=(const CodeBlocksSession&) = delete;

    // Waits (bounded) for the other tests that run Code::Blocks; false with
    // the reason when the lock stays taken.
    bool acquire(int timeoutSeconds, std::string& reason);

private:
    int m_lock = -1;
};

// A Code::Blocks that the user runs for other work: started as a user starts
// it (no options but its project), on a display of its own, with the HOME
// and configuration of the environment, before the program's IDE. It is the
// running Code::Blocks that a plain second start would hand its project to.
class CodeBlocksBystander {
public:
    CodeBlocksBystander() = default;
    // Ends it and its display.
    ~CodeBlocksBystander();
    CodeBlocksBystander(const CodeBlocksBystander&) = delete;
    CodeBlocksBystander& operator=(const CodeBlocksBystander&) = delete;

    // Writes a small project "Other" into the folder, starts Code::Blocks
    // on it and waits (bounded) until its window shows it; false with the
    // reason.
    bool start(const std::filesystem::path& folder, std::string& reason);
    // Empty when it still runs with its window as it was (its project
    // only, nothing typed into it) and its source untouched; else what
    // changed.
    std::string changes();
    pid_t processId() const { return m_pid; }

private:
    // The titles of its display's top-level windows.
    std::vector<std::string> titles();

    XvfbServer m_xvfb;
    pid_t m_pid = -1;
    std::filesystem::path m_folder;
    std::string m_source;
    std::string m_title;
};

}  // namespace velkari::test
