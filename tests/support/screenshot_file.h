// Where a test's picture goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velkari::test {

// Into VELKARI_SCREENSHOT_DIR when it is set, else into the test program's
// default folder (made if missing).
inline std::string screenshotFile(const std::string& name, const char* pszDefaultFolder)
{
    const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR");
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(pszDefaultFolder);
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

}  // namespace velkari::test
