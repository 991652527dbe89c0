// CStartupTimeline: when each phase of the program's start ends. With the
// environment variable VELKARI_STARTUP_LOG naming a file, the program notes
// the moments (the monotonic clock, in nanoseconds) and writes them to that
// file, one "phase<TAB>nanoseconds" line each, once it is ready; without it
// every call does nothing. The start-up benchmark reads the file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CStartupTimeline {
public:
    // The environment variable that names the file.
    static constexpr const char* kLogVariable = "VELKARI_STARTUP_LOG";

    // The phases in the order the start-up ends them.
    static constexpr const char* kMainEntered = "main";
    static constexpr const char* kQtStarted = "qt";
    static constexpr const char* kMainFrameMade = "main-frame";
    static constexpr const char* kSettingsRead = "settings";
    static constexpr const char* kAudioDevicesMatched = "audio";
    static constexpr const char* kDataFolderFilled = "data-folder";
    static constexpr const char* kSplashShown = "splash";
    static constexpr const char* kMainWindowPainted = "first-paint";
    static constexpr const char* kPlugInsScanned = "plug-ins";
    static constexpr const char* kEngineStarted = "engine";
    // The splash's minimum time has run out (noted as it closes, when it has).
    static constexpr const char* kSplashMinimumOver = "splash-minimum";
    static constexpr const char* kReady = "ready";

    // Notes that the phase ended now (the first time only).
    static void mark(const char* phase);
    // Notes the ready moment and writes the file (a temporary file renamed
    // into place, so that a reader sees all of it or nothing).
    static void finish();

    // The file, empty when the variable is not set; tests may set it.
    static std::string& logPath();
    static const std::vector<std::pair<std::string, int64_t>>& marks();
    static void reset();
    static int64_t nowNs();
};
