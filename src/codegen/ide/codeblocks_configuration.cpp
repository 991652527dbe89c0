#include "codegen/ide/codeblocks_configuration.h"

#include "platform/path.h"
#include "platform/process.h"

#include <sys/stat.h>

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

bool isAbsolute(const CString& path) { return path.GetLength() > 0 && path[0] == '/'; }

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
    if (optionValue(start.arguments, {"--user-data-dir"}, dataFolder) && !dataFolder.IsEmpty())
        return joinPath(isAbsolute(dataFolder) ? dataFolder : joinPath(start.currentFolder, dataFolder), fileName);

    if (!start.programFolder.IsEmpty()) {
        const CString portable = joinPath(start.programFolder, fileName);
        if (fileExists(portable))
            return portable;
    }

    CString configHome;
    if (start.hasConfigHome && !start.configHome.IsEmpty())
        configHome = isAbsolute(start.configHome) ? start.configHome : joinPath(start.currentFolder, start.configHome);
    else if (start.hasHome && !start.home.IsEmpty())
        configHome = joinPath(start.home, ".config");
    else
        return CString();
    return joinPath(joinPath(configHome, "codeblocks"), fileName);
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
    if (!program.IsEmpty())
        start.programFolder = pathFolder(program);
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
