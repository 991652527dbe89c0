// CBuildInputs: what a build of a plug-in project reads and writes, as it
// stands on disk at one moment: the write time and size of every source and
// header under the project folder (its object folder left out) and of its
// IDE project files, and of the built library.
//
// Files outside the folder count too: the headers that the compiler found
// for each object, as the dependency file it wrote beside the object names
// them (g++ -MMD, which the project's Code::Blocks options ask for). An
// object without one (a project of an older version) leaves every
// judgement to the IDE's build: what it read is not known.
//
// The program records them when a build that it followed wrote the library
// from files that did not change while it ran. As long as nothing of it has
// changed since (not a source, not a project file, not the library), the
// IDE has nothing to build: a Rebuild then needs no build key, and no wait
// for a build that will not come. Anything else (a file written, one added
// or removed, another library) is left to the IDE's own build.
#pragma once

#include "platform/cstring.h"

#include <chrono>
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
    // Whether everything is as it was, the library and the files outside
    // the folder that the objects were compiled from too (when each was
    // looked at aside).
    bool operator==(const CBuildInputs& other) const;
    // Whether every object of the folder has its dependency file, and every
    // file those name was found: only then is all that the last build read known.
    bool knowsEveryInput() const { return m_bDependenciesKnown; }

    // Whether a build reads the file: a source, a header or an IDE project file.
    static bool isBuildInput(const std::filesystem::path& file);

    // Whether the IDE, judging by write times as Code::Blocks does (whole
    // seconds), finds nothing to build in the files as captured: every
    // source that is compiled has its object under the object folder,
    // written in a later second than the source, and the library, written
    // in a later second than every source and header, is no older than any
    // object (the IDE project files do not count: they say what is built,
    // and the IDE builds nothing for a newer one), and every file that an
    // object's dependency file names, wherever it lies, is older than the
    // object and the library. This holds without a build seen by the program
    // (one of an earlier run, or the user's own); anything less, an object
    // without its dependency file among it, is left to the IDE's own build.
    bool leavesNothingToBuild(const CString& objectFolder) const;

    // The files a dependency file names (make's form, as g++ -MMD writes
    // it: "obj/Release/Echo.o: Echo.cpp Echo.h", over lines continued by a
    // backslash), each once, relative names taken under folder (the IDE
    // compiles there). False when the file cannot be read or names no rule.
    static bool readDependencyFile(const std::filesystem::path& file, const std::filesystem::path& folder,
                                   std::vector<std::filesystem::path>& dependencies);

    // Taken after a build whose key found the files as atKey holds them:
    // the objects that were compiled from a file (a source or a header, in
    // the folder or anywhere else) that changed while the build ran, so
    // that the compiler may have read it before the change, whatever the
    // write times say (a header saved while its object was compiled is
    // older than the object). A file changed when it is not as it was at
    // the key; one that nothing captured then (an outside header that no
    // earlier dependency file named) changed when it was written after the
    // key's capture began, less the step of the file system's clock.
    // Nothing is named after a key without a capture (empty).
    std::vector<std::filesystem::path> objectsReadingChangesSince(const CBuildInputs& atKey) const;
    // How much earlier than the clock the file system may date a write
    // (its coarse clock lags by up to a tick).
    static constexpr std::chrono::milliseconds kFileClockStep{50};

private:
    struct Entry {
        std::string path;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Object {
        std::string path;
        std::filesystem::file_time_type time{};
        std::filesystem::file_time_type newestInput{};  // of the files its dependency file names
        std::vector<std::string> inputs;                // those files, by path
        bool operator==(const Object&) const = default;
    };
    // The file as this capture found it; null when it found it nowhere.
    const Entry* findInput(const std::string& path) const;
    // The objects under the object folder and what their dependency files name.
    void captureDependencies(const std::filesystem::path& folder, const std::filesystem::path& objects);

    std::vector<Entry> m_files;  // by path
    std::vector<Entry> m_dependencies;  // every file a dependency file names, by path
    std::vector<Object> m_objects;      // by path
    bool m_bDependenciesKnown = false;
    bool m_bLibrary = false;
    Entry m_library;
    // When the capture began.
    std::filesystem::file_time_type m_capturedAt{};
};
