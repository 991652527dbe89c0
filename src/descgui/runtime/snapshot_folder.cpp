#include "descgui/runtime/snapshot_folder.h"

#include "platform/number_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace descgui {

namespace fs = std::filesystem;

bool readSnapshotId(const std::string& name, std::int64_t* id)
{
    long long value = 0;
    if (!parseInteger(name, value))
        return false;
    // A 32-bit tick past 2^31 was written as a negative number.
    if (value < 0) {
        if (value < INT32_MIN)
            return false;
        value += 0x100000000LL;
    }
    if (id)
        *id = value;
    return true;
}

std::vector<SnapshotFile> listSnapshots(const std::string& folder, bool* readable)
{
    std::vector<SnapshotFile> files;
    if (readable)
        *readable = true;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return files;
    fs::directory_iterator it(fs::absolute(folder, error), error);
    if (error) {
        if (readable)
            *readable = false;
        return files;
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        std::error_code kindError;
        if (it->is_directory(kindError))
            continue;
        SnapshotFile file;
        file.name = it->path().filename().string();
        if (readSnapshotId(file.name, &file.id))
            files.push_back(std::move(file));
    }
    if (error && readable)
        *readable = false;
    std::sort(files.begin(), files.end(),
              [](const SnapshotFile& a, const SnapshotFile& b) { return a.id < b.id; });
    return files;
}

std::int64_t largestSnapshotId(const std::string& folder)
{
    const std::vector<SnapshotFile> files = listSnapshots(folder);
    return files.empty() ? 0 : files.back().id;
}

std::string findPreviousSnapshot(const std::string& folder, std::int64_t id)
{
    bool readable = true;
    const std::vector<SnapshotFile> files = listSnapshots(folder, &readable);
    if (!readable)
        return std::string();
    const SnapshotFile* best = nullptr;
    for (const SnapshotFile& file : files)
        if (file.id < id)
            best = &file;
    return best ? best->name : std::to_string(id);
}

std::string findNextSnapshot(const std::string& folder, std::int64_t id)
{
    bool readable = true;
    const std::vector<SnapshotFile> files = listSnapshots(folder, &readable);
    if (!readable)
        return std::string();
    for (const SnapshotFile& file : files)
        if (file.id > id)
            return file.name;
    return std::string();
}

}  // namespace descgui
