// CBuildInputs: what a build of a plug-in project reads and writes, as it
// stands on disk at one moment: the write time and size of every source and
// header under the project folder (its object folder left out) and of its
// IDE project files, and of the built library.
//
// The program records them when a build that it followed wrote the library
// from files that did not change while it ran. As long as nothing of it has
// changed since (not a source, not a project file, not the library), the
// IDE has nothing to build: a Rebuild then needs no build key, and no wait
// for a build that will not come. Anything else (a file written, one added
// or removed, another library) is left to the IDE's own build.
#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CBuildInputs {
public:
    // The files as they are now; empty when the folder could not be listed.
    static CBuildInputs capture(const CString& projectFolder, const CString& libraryFile);

    bool isEmpty() const { return m_files.empty(); }
    bool hasLibrary() const { return m_bLibrary; }
    // Whether the sources, headers and project files are as they were (the
    // library aside).
    bool sameSources(const CBuildInputs& other) const { return m_files == other.m_files; }
    // Whether everything is as it was, the library too.
    bool operator==(const CBuildInputs& other) const = default;

    // Whether a build reads the file: a source, a header or an IDE project file.
    static bool isBuildInput(const std::filesystem::path& file);

    // Whether the IDE, judging by write times as Code::Blocks does (whole
    // seconds), finds nothing to build in the files as captured: every
    // source that is compiled has its object under the object folder,
    // written in a later second than the source, and the library, written
    // in a later second than every source and header, is no older than any
    // object (the IDE project files do not count: they say what is built,
    // and the IDE builds nothing for a newer one). This holds without a build seen by the program
    // (one of an earlier run, or the user's own); anything less is left to
    // the IDE's own build.
    bool leavesNothingToBuild(const CString& objectFolder) const;

private:
    struct Entry {
        std::string path;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> m_files;  // by path
    bool m_bLibrary = false;
    Entry m_library;
};
