// What a test that runs the real Code::Blocks needs: a configuration of its
// own (written into a temporary HOME, so that no first-start dialog shows),
// the right to run it, and other Code::Blocks beside it. Code::Blocks runs
// once per user: a plain start connects to the socket of a running one
// ("/tmp/CODEBLOCKS<user>.socket", whatever the display, TMPDIR, HOME or
// --user-data-dir), hands it its files and exits; --multiple-instance alone
// still hands them over, only --no-ipc keeps a start to itself. So every
// Code::Blocks the tests start as a bystander is a copy of its own, and the
// user's own Code::Blocks, which the tests never give anything, is left as
// it was. The tests take a machine-wide lock, so that two of them never
// build at the same time.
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
// Writes a project "Echo" into the folder ("Echo.cbp"): a shared object of
// one source file ("echo.cpp"), built into the given file; its layout has the
// source open in the editor.
void writeCodeBlocksProject(const std::filesystem::path& folder, const std::filesystem::path& output);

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

// A Code::Blocks beside the program's, on a display of its own, with a
// HOME and configuration folder of its own. The bystander is a copy of its
// own (--multiple-instance --no-ipc): it can join no other Code::Blocks, the
// user's included. The user's own is started as a user starts it (no
// options but its project): it is the running Code::Blocks that a plain
// start of the same user would hand its files to.
class CodeBlocksBystander {
public:
    CodeBlocksBystander() = default;
    // Ends it and its display.
    ~CodeBlocksBystander();
    CodeBlocksBystander(const CodeBlocksBystander&) = delete;
    CodeBlocksBystander& operator=(const CodeBlocksBystander&) = delete;

    // Writes a small project "Other" into the folder, starts a copy of
    // Code::Blocks of its own on it and waits (bounded) until its window
    // shows it; false with the reason.
    bool start(const std::filesystem::path& folder, std::string& reason);
    // The same with a project "Mine" and a plain start, as the user's own
    // Code::Blocks; false with the reason also when a Code::Blocks of this
    // user is already open (the user's own then stands for it, and nothing
    // may be started that could hand it a file).
    bool startAsUser(const std::filesystem::path& folder, std::string& reason);
    // The process of the Code::Blocks of this user that listens for the
    // files of other starts: 0 when none does, -1 when one does that this
    // user cannot see.
    static pid_t listeningInstance();
    // Empty when it still runs with its window as it was (its project
    // only, nothing typed into it) and its source untouched; else what
    // changed.
    std::string changes();
    pid_t processId() const { return m_pid; }

private:
    bool launch(const std::filesystem::path& folder, const std::string& name, bool plain, std::string& reason);
    // The titles of its display's top-level windows.
    std::vector<std::string> titles();

    XvfbServer m_xvfb;
    pid_t m_pid = -1;
    std::filesystem::path m_folder;
    std::string m_name;
    std::string m_source;
    std::string m_title;
};

}  // namespace velkari::test
