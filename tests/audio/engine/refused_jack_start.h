// Makes the program's next PortAudio starts meet a JACK server that refuses
// the connection, as a busy or still-starting server does: for the first
// `count` starts PortAudio's JACK client looks for a server that is not
// there, so PortAudio comes up without its JACK host API while the test's
// server runs on. While it is in place, every start (a start within the
// running PortAudio too) is counted.
#pragma once

#include "audio/engine/port_audio_init.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

namespace velkari::test {

class RefusedJackStarts {
public:
    explicit RefusedJackStarts(int count)
    {
        refusalsLeft() = count;
        startsMade() = 0;
        setPortAudioStartCall(&start);
    }
    ~RefusedJackStarts() { setPortAudioStartCall(nullptr); }
    RefusedJackStarts(const RefusedJackStarts&) = delete;
    RefusedJackStarts& operator=(const RefusedJackStarts&) = delete;

    // PortAudio starts made since the refusals were put in place.
    int starts() const { return startsMade(); }
    // Refusals still to come.
    int refusalsPending() const { return refusalsLeft(); }

private:
    static std::atomic<int>& refusalsLeft()
    {
        static std::atomic<int> n{0};
        return n;
    }
    static std::atomic<int>& startsMade()
    {
        static std::atomic<int> n{0};
        return n;
    }
    static PaError start()
    {
        ++startsMade();
        if (refusalsLeft().load() <= 0)
            return Pa_Initialize();
        --refusalsLeft();
        const char* current = std::getenv("JACK_DEFAULT_SERVER");
        const std::optional<std::string> saved = current ? std::optional<std::string>(current) : std::nullopt;
        setenv("JACK_DEFAULT_SERVER", "velkari-test-no-such-server", 1);
        const PaError err = Pa_Initialize();
        if (saved)
            setenv("JACK_DEFAULT_SERVER", saved->c_str(), 1);
        else
            unsetenv("JACK_DEFAULT_SERVER");
        return err;
    }
};

}  // namespace velkari::test
