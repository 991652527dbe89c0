// CBuildOutputWatch: follows a build that an IDE runs on its own, through
// the files it writes: the objects under the project's object folder and
// the built library. An IDE that writes no build log (Code::Blocks) tells
// nothing else; a build key swallowed by a question of the IDE, or a build
// that stopped on an error, shows as files that no longer change. The
// watch knows no window and no time of its own: its caller polls it with
// the tick count.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <filesystem>
#include <functional>
#include <vector>

class CBuildOutputWatch {
public:
    enum class Result {
        Idle,     // not watching
        Waiting,  // the build may still come or go on
        Built,    // the library was written anew (and is no longer being written)
        Stalled,  // nothing was written for the stall time: no new library
        UpToDate, // the library is newer than every source, and no build began
        Failed,   // a build began and ended (the builder runs no compiler any more) without a new library
    };
    // A compiler that the builder ran, as the system started it: its
    // argument vector (the program first, each argument byte for byte as the
    // process got it), the folder it ran in and the object it writes.
    struct CompileCommand {
        std::vector<CString> arguments;
        CString folder;
        CString object;
    };
    // A build writes an object or the library, or has a compiler of its
    // running, at least this often.
    static constexpr DWORD kStallMs = 90000;
    // The folder under a Code::Blocks project's folder that its targets
    // write their objects into.
    static constexpr const char* kObjectFolderName = "obj";

    // Whether the file is one of the sources an IDE compiles or holds in
    // its editor (by its extension).
    static bool isSourceFile(const std::filesystem::path& file);
    // Code::Blocks tells what to compile by write times in whole seconds: an
    // object written earlier in the same second as a source of the project
    // folder (not its subfolders) counts as up to date, and the source's new
    // text would not be built. Removes such objects (the ".o" files under
    // the object folder), so that the next build compiles them again; the
    // number removed.
    static int removeObjectsOlderThanTheirSecond(const CString& sourceFolder, const CString& objectFolder);
    // Runs the action with the write time of each source of the folder (not
    // its subfolders); false when the folder could not be listed.
    static bool forEachSourceTime(const CString& sourceFolder,
                                  const std::function<void(std::filesystem::file_time_type)>& action);
    // Runs the action with each object (a ".o" file under the object
    // folder, in subfolders too) and its write time; an object whose time
    // cannot be read is passed with bReadable false. False when the folder
    // could not be listed.
    static bool forEachObject(const std::filesystem::path& objectFolder,
                              const std::function<void(const std::filesystem::path&, std::filesystem::file_time_type,
                                                       bool bReadable)>& action);

    // Starts watching from the files and the builder's processes as they
    // are now. The builder is the process that runs the build's programs
    // (the IDE); 0 when it is not known. With the sources' folder given, a
    // library written in a later second than every source there (the IDE
    // compares whole seconds; one of the same second may or may not be
    // built) leaves the IDE nothing to do:
    // when no build has begun m_dwUpToDateMs after the start, the watch ends
    // with UpToDate instead of awaiting the stall time.
    void start(const CString& libraryFile, const CString& objectFolder, DWORD nowMs, DWORD builderProcess = 0,
               const CString& sourceFolder = CString());
    void stop() { m_bActive = false; }
    bool isActive() const { return m_bActive; }
    // The state at nowMs; Built and Stalled end the watch.
    Result poll(DWORD nowMs);
    // Whether a poll has seen the build begin: an object or the library
    // written, or a process of the builder's that was not there at the start.
    bool hasStarted() const { return m_bStarted; }

    const CString& libraryFile() const { return m_sLibrary; }
    // The compile command of a running process: false when the process is
    // no compiler (no "-c", or no "-o" with its object) or has ended.
    static bool readCompileCommand(DWORD processId, CompileCommand& command);
    // Whether a running process is a program of a build: a compiler (one
    // whose compile command reads, or a compiler's program by its name), an
    // assembler, a linker, an archiver or make. The program's name is told
    // in sName. A program run or debugged from the IDE is none.
    static bool isBuildProgram(DWORD processId, CString& sName);
    // The names of the programs of a build that the builder (the IDE) runs
    // now: its own children, and the children of the shells it runs its
    // commands through ("sh -c <command>"). Empty when it builds nothing.
    // pOnlyLinks tells whether they are all links (a linker, or a compiler
    // driver that compiles nothing): the last step of a target's build.
    static std::vector<CString> runningBuildPrograms(DWORD builderProcess, bool* pOnlyLinks = nullptr);
    // The stall time in use (kStallMs unless a test shortens it).
    DWORD m_dwStallMs = kStallMs;
    // How long a begun build may run no program of the builder's and write
    // nothing before it counts as ended: between two compilers, and between
    // the last compiler and the linker, the builder starts the next at once.
    static constexpr DWORD kBuildEndMs = 1500;
    DWORD m_dwBuildEndMs = kBuildEndMs;
    // The compiler whose object was not written by the build that failed:
    // the last one the builder was seen to run (kept from earlier builds of
    // the same object when this build's compiler ended unseen). False when
    // none is known.
    bool failedCompileCommand(CompileCommand& command) const;
    // Whether the builder runs a program of the build now (polled more often
    // than the result while a build key awaits its build).
    bool builderBusy() const { return m_bBuilderBusy; }
    // How long an up-to-date library waits for a build to begin all the same.
    static constexpr DWORD kUpToDateMs = 10000;
    DWORD m_dwUpToDateMs = kUpToDateMs;
    // Whether the library was newer than every source at the start.
    bool isLibraryUpToDate() const { return m_bUpToDate; }
    // The milliseconds from the start to the result that ended the watch.
    DWORD elapsedMs() const { return m_dwElapsed; }

private:
    using Time = std::filesystem::file_time_type;
    // The newest write time of the object folder's files; min() when none.
    Time newestObject() const;
    Time libraryTime(bool& exists) const;
    // Whether the builder runs a process now that it did not run at the
    // start; the compilers among them are noted.
    bool builderRunsNewProcess();
    // Notes the process's compile command unless it was noted before;
    // false when the process is no compiler.
    bool noteCompiler(DWORD processId);
    // Whether the library exists and every source of the folder was written
    // in an earlier second than it.
    bool libraryNewerThanSources(const CString& sourceFolder) const;

    CString m_sLibrary;
    CString m_sObjects;
    bool m_bActive = false;
    bool m_bLibraryExisted = false;
    Time m_libraryTime{};
    bool m_bLibrarySeen = false;  // a new library was seen at the last poll
    Time m_seenLibraryTime{};
    Time m_newestObject{};
    Time m_newestObjectAtStart{};
    DWORD m_dwStart = 0;
    DWORD m_dwLastChange = 0;
    DWORD m_dwElapsed = 0;
    DWORD m_dwBuilder = 0;
    std::vector<DWORD> m_startChildren;  // the builder's processes at the start
    bool m_bStarted = false;
    bool m_bUpToDate = false;
    bool m_bBuilderBusy = false;
    // The compilers seen, by object (kept from build to build), and the
    // object of the last one seen in this build.
    std::vector<CompileCommand> m_compileCommands;
    CString m_sLastObject;
    // The compilers of this build whose commands were read (ascending ids).
    std::vector<DWORD> m_seenCompilers;
};
