// The switches of the hostile test plug-ins (tests/audio/plugins): which
// entry point of VelkariTestThrow* throws, after how many calls that return,
// and what; how long VelkariTestBlocking holds the audio thread and where the
// plug-ins write their log. Each is set for the scope of the object.
#pragma once

#include "scoped_variable.h"

#include <cstdlib>
#include <string>

namespace velkari::test {

using ScopedEnvironmentVariable = ScopedVariable;

// VelkariTestThrow* throws out of pEntry after nAfter calls that return; with
// bInt an int instead of a std::runtime_error("<entry> refused by the test").
class ScopedPlugInThrow {
public:
    explicit ScopedPlugInThrow(const char* pEntry, long nAfter = 0, bool bInt = false)
        : m_From("VELKARI_TEST_THROW_FROM", pEntry), m_After("VELKARI_TEST_THROW_AFTER", std::to_string(nAfter)),
          m_Type("VELKARI_TEST_THROW_TYPE", bInt ? "int" : "std")
    {
    }

private:
    ScopedEnvironmentVariable m_From;
    ScopedEnvironmentVariable m_After;
    ScopedEnvironmentVariable m_Type;
};

// What the message of a std::runtime_error thrown by VelkariTestThrow* out
// of pEntry says, as the host describes it.
inline std::string thrownReason(const std::string& entry)
{
    return entry + " threw an exception: " + entry + " refused by the test";
}

// The message the program shows when such an exception stopped the plug-in.
inline std::string stoppedPlugInText(const std::string& plugIn, const std::string& entry)
{
    return "The Plug-In \"" + plugIn + "\" was stopped: " + thrownReason(entry) +
           "\n\nThe audio stopped. Velkari calls this Plug-In no more until it is loaded again.";
}

}  // namespace velkari::test
