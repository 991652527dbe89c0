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

class CBuildOutputWatch {
public:
    enum class Result {
        Idle,     // not watching
        Waiting,  // the build may still come or go on
        Built,    // the library was written anew (and is no longer being written)
        Stalled,  // nothing was written for the stall time: no new library
    };
    // A build writes an object or the library at least this often.
    static constexpr DWORD kStallMs = 90000;

    // Starts watching from the files as they are now.
    void start(const CString& libraryFile, const CString& objectFolder, DWORD nowMs);
    void stop() { m_bActive = false; }
    bool isActive() const { return m_bActive; }
    // The state at nowMs; Built and Stalled end the watch.
    Result poll(DWORD nowMs);

    const CString& libraryFile() const { return m_sLibrary; }
    // The stall time in use (kStallMs unless a test shortens it).
    DWORD m_dwStallMs = kStallMs;
    // The milliseconds from the start to the result that ended the watch.
    DWORD elapsedMs() const { return m_dwElapsed; }

private:
    using Time = std::filesystem::file_time_type;
    // The newest write time of the object folder's files; min() when none.
    Time newestObject() const;
    Time libraryTime(bool& exists) const;

    CString m_sLibrary;
    CString m_sObjects;
    bool m_bActive = false;
    bool m_bLibraryExisted = false;
    Time m_libraryTime{};
    bool m_bLibrarySeen = false;  // a new library was seen at the last poll
    Time m_seenLibraryTime{};
    Time m_newestObject{};
    DWORD m_dwStart = 0;
    DWORD m_dwLastChange = 0;
    DWORD m_dwElapsed = 0;
};
