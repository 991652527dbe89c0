// What a test that runs the real Code::Blocks needs: a configuration of its
// own (written into a temporary HOME, so that no first-start dialog shows)
// and the right to run it. Code::Blocks runs once per user: a second start
// hands its files to the running one, even on another display. So the
// tests that start it take a machine-wide lock, and do not run while a
// Code::Blocks of the user's own is open (it would get the test's project).
#pragma once

#include <filesystem>
#include <string>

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
    // the reason when the lock stays taken or a Code::Blocks of this user
    // that no test started is running.
    bool acquire(int timeoutSeconds, std::string& reason);

private:
    int m_lock = -1;
};

}  // namespace velkari::test
