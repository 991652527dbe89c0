// The harmless program that the compile command target starts in a
// compiler's place. It writes what it got to the file named by
// VELKARI_STAND_IN_RECORD: its parent's process id, its current folder and
// its arguments, each ended by a NUL byte (no argument holds one), the file
// complete once it exists; then it
// writes the file named by VELKARI_STAND_IN_OUTPUT to its standard output,
// as a compiler writes its messages, and reads its standard input to its end
// (a stand-in that must stay running is given a pipe that is closed when it
// may go). It runs nothing else and reads no argument as an option.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Written whole under another name, then renamed: a record that exists is
// complete (and the stand-in has started: its arguments can be read).
bool writeRecord(const char* path, int argc, char** argv)
{
    const std::string part = std::string(path) + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file)
        return false;
    std::string record = std::to_string(getppid());
    record += '\0';
    char folder[8192];
    if (getcwd(folder, sizeof folder))
        record += folder;
    record += '\0';
    for (int i = 0; i < argc; ++i) {
        record += argv[i];
        record += '\0';
    }
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    return std::fclose(file) == 0 && written && std::rename(part.c_str(), path) == 0;
}

void copyToOutput(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        if (std::fwrite(buffer, 1, n, stdout) != n)
            break;
    std::fclose(file);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* record = std::getenv("VELKARI_STAND_IN_RECORD");
    if (!record || !writeRecord(record, argc, argv))
        return 2;
    if (const char* output = std::getenv("VELKARI_STAND_IN_OUTPUT"))
        copyToOutput(output);
    char buffer[256];
    ssize_t n = 0;
    do
        n = read(STDIN_FILENO, buffer, sizeof buffer);
    while (n > 0 || (n < 0 && errno == EINTR));
    return 1;
}
