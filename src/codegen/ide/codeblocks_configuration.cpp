#include "codegen/ide/codeblocks_configuration.h"

#include "platform/process.h"

#include <sys/stat.h>
#include <time.h>

namespace {

constexpr const char* kDefaultPersonality = "default";
constexpr const char* kAskedPersonality = "ask";

// The value of an option given as "--name=value" or "--name value" (or, for
// a short name, "-n value"); false when the arguments do not give it.
bool optionValue(const std::vector<CString>& arguments, const std::vector<CString>& names, CString& value)
{
    bool found = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const CString& argument = arguments[i];
        for (const CString& name : names) {
            if (argument == name && i + 1 < arguments.size()) {
                value = arguments[i + 1];
                found = true;
            } else if (name.GetLength() > 2 && argument.GetLength() > name.GetLength() &&
                       argument.Left(name.GetLength() + 1) == name + "=") {
                value = argument.Mid(name.GetLength() + 1);
                found = true;
            }
        }
    }
    return found;  // the last one given counts
}

// Paths as Code::Blocks takes them on Linux: "/" alone separates folders (a
// backslash is a character of a name), and a relative path stands in the
// IDE's current folder.
bool isAbsolute(const CString& path) { return path.GetLength() > 0 && path[0] == '/'; }

CString inFolder(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '/')
        return folder + name;
    return folder + "/" + name;
}

// The path as an absolute one; empty when it is relative and the current
// folder is not known.
CString absolutePath(const CString& path, const CString& currentFolder)
{
    if (isAbsolute(path))
        return path;
    return isAbsolute(currentFolder) ? inFolder(currentFolder, path) : CString();
}

}  // namespace

CString codeBlocksConfigurationFile(const CodeBlocksStart& start,
                                    const std::function<bool(const CString&)>& fileExists)
{
    CString personality = kDefaultPersonality;
    optionValue(start.arguments, {"--personality", "--profile", "-p"}, personality);
    if (personality.IsEmpty() || personality == kAskedPersonality)
        return CString();  // the user picks it at the start
    const CString fileName = personality + ".conf";

    CString dataFolder;
    if (optionValue(start.arguments, {"--user-data-dir"}, dataFolder) && !dataFolder.IsEmpty()) {
        const CString folder = absolutePath(dataFolder, start.currentFolder);
        return folder.IsEmpty() ? CString() : inFolder(folder, fileName);
    }

    if (isAbsolute(start.programFolder)) {
        const CString portable = inFolder(start.programFolder, fileName);
        if (fileExists(portable))
            return portable;
    }

    CString configHome;
    if (start.hasConfigHome && !start.configHome.IsEmpty())
        configHome = absolutePath(start.configHome, start.currentFolder);
    else if (start.hasHome && !start.home.IsEmpty())
        configHome = absolutePath(inFolder(start.home, ".config"), start.currentFolder);
    if (configHome.IsEmpty())
        return CString();
    return inFolder(inFolder(configHome, "codeblocks"), fileName);
}

CString codeBlocksConfigurationFileOf(DWORD processId)
{
    CodeBlocksStart start;
    start.arguments = GetProcessArguments(processId);
    if (start.arguments.empty())
        return CString();
    start.hasHome = GetProcessEnvironmentValue(processId, "HOME", start.home);
    start.hasConfigHome = GetProcessEnvironmentValue(processId, "XDG_CONFIG_HOME", start.configHome);
    const CString program = GetProcessExecutablePath(processId);
    const int slash = program.ReverseFind('/');
    if (slash >= 0)
        start.programFolder = slash == 0 ? CString("/") : program.Left(slash);
    start.currentFolder = GetProcessCurrentFolder(processId);
    return codeBlocksConfigurationFile(start, [](const CString& path) {
        struct stat info {};
        return ::stat(path.GetString(), &info) == 0 && S_ISREG(info.st_mode);
    });
}

FileStamp fileStampOf(const CString& path)
{
    FileStamp stamp;
    struct stat info {};
    if (path.IsEmpty() || ::stat(path.GetString(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    stamp.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    stamp.size = static_cast<long long>(info.st_size);
    return stamp;
}

namespace {

long long realTimeNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

long long fileClockFloorNs() { return realTimeNs(CLOCK_REALTIME_COARSE); }

long long fileClockCeilingNs() { return realTimeNs(CLOCK_REALTIME); }
