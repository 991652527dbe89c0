#include "data_folder.h"

#include "module.h"
#include "path.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return home.empty() ? std::string("/tmp") : home;
}

}  // namespace

CString getUserDataRoot()
{
    std::string root = environment("APPDATA");
    if (root.empty())
        root = environment("XDG_DATA_HOME");
    if (root.empty())
        root = homeFolder() + "/.local/share";
    return toNativePath(CString(root));
}

CString getVelkariDataFolder()
{
    return joinPath(getUserDataRoot(), kProductFolderName);
}

CString getUserConfigRoot()
{
    std::string root = environment("XDG_CONFIG_HOME");
    if (root.empty())
        root = homeFolder() + "/.config";
    return CString(root);
}

CString getUserHomeFolder()
{
    return CString(homeFolder());
}

CString getAppFolder()
{
    return pathFolder(GetProgramPath());
}
