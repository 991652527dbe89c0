// Where a running Code::Blocks keeps its configuration file, found as
// Code::Blocks finds it, and what that file is on disk now.
//
// Code::Blocks' "Save everything" (Ctrl+Shift+S) writes its configuration
// file first, every time (a new file renamed over the old one), and then
// saves every modified editor in the same handler: that file written after
// the keys were sent is the proof that the IDE handled the keys. Nothing
// else that the program has it do (activation, building, a reload question,
// typing) writes the file.
//
// Code::Blocks 20.03 on Linux takes the file "<personality>.conf" (the
// personality "default" unless "--personality", "--profile" or "-p" names
// another) from, in this order:
//   - the folder that "--user-data-dir" names;
//   - the folder of its program, when the file stands there (a portable
//     set-up);
//   - "codeblocks" under $XDG_CONFIG_HOME, or under $HOME/.config when that
//     variable is unset or empty.
// Every path is taken as Code::Blocks takes it on Linux: a backslash is a
// character of a name like any other, and a relative path stands in the
// IDE's current folder (that of the process, /proc/<pid>/cwd). A relative
// path whose current folder is not known, and a personality chosen in the
// start dialog ("ask"), leave the file unknown.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <vector>

// How a Code::Blocks process was started, as far as its configuration file
// depends on it.
struct CodeBlocksStart {
    std::vector<CString> arguments;  // its program first
    bool hasHome = false;
    CString home;
    bool hasConfigHome = false;
    CString configHome;     // $XDG_CONFIG_HOME
    CString programFolder;  // the folder of the program file it runs
    CString currentFolder;
};

// The configuration file of a Code::Blocks started so; empty when it cannot
// be known. fileExists tells whether a file stands at a path.
CString codeBlocksConfigurationFile(const CodeBlocksStart& start,
                                    const std::function<bool(const CString&)>& fileExists);
// The same for a running process, read from the system; empty when the
// process is not known or cannot be read.
CString codeBlocksConfigurationFileOf(DWORD processId);

// What a file is on disk now: a file written anew (also one renamed over
// it, within the same time stamp and size) compares unequal.
struct FileStamp {
    bool exists = false;
    unsigned long long inode = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    long long size = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStampOf(const CString& path);
// Now, in the nanoseconds of FileStamp::changedNs, as the file system's
// stamps of status changes bound it: a file changed after the floor never
// has an earlier stamp (the coarse real-time clock, the one file systems
// stamp with), and one changed before the ceiling never has a later stamp
// (the precise real-time clock, which some file systems stamp with once
// the file's stamp has been read).
long long fileClockFloorNs();
long long fileClockCeilingNs();
