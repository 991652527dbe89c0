// The designer's undo snapshots on disk: one folder ("xmlcache" in the
// project folder) of whole descriptions, each file named by its snapshot id
// in decimal. Ids grow with every snapshot, so the names order the history.
//
// A name reads as an id when it is one decimal integer (white space around
// it allowed). Names of ids from a 32-bit tick counter past 2^31 are
// negative decimals; they read as the unsigned 32-bit value, so they still
// order after the positive ones. Other files are no snapshots.
//
// Every walk lists the folder by its absolute path; the process's working
// folder is never touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace descgui {

struct SnapshotFile {
    std::int64_t id = 0;
    std::string name;
};

// The id a snapshot file name stands for; false when the name is none.
bool readSnapshotId(const std::string& name, std::int64_t* id);

// The snapshot files of the folder, oldest (smallest id) first. Sub-folders
// and files of other names are left out. *readable (when given) is false
// when the folder exists but cannot be listed; a missing folder is readable
// and empty.
std::vector<SnapshotFile> listSnapshots(const std::string& folder, bool* readable = nullptr);

// The largest id in the folder; 0 when it holds none.
std::int64_t largestSnapshotId(const std::string& folder);

// The name of the snapshot with the largest id below id; the decimal id
// itself when there is none; the empty text when the folder cannot be read.
std::string findPreviousSnapshot(const std::string& folder, std::int64_t id);
// The name of the snapshot with the smallest id above id; the empty text
// when there is none or the folder cannot be read.
std::string findNextSnapshot(const std::string& folder, std::int64_t id);

}  // namespace descgui
