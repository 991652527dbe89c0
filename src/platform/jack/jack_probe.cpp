#include "platform/jack/jack_probe.h"

#include "platform/sound_client.h"

#include <jack/jack.h>

#include <cstring>
#include <functional>

namespace {

jack_client_t* openProbeClient()
{
    const std::string name = std::string(soundClientName()) + " probe";
    return jack_client_open(name.c_str(), JackNoStartServer, nullptr);
}

// Asks the server through a probe; a probe refused once is tried again.
// False when no probe was let in.
bool askServer(const std::function<bool(jack_client_t*)>& question)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        jack_client_t* probe = openProbeClient();
        if (!probe)
            continue;
        const bool bAnswer = question(probe);
        jack_client_close(probe);
        return bAnswer;
    }
    return false;
}

// The text as a POSIX extended regular expression that matches it alone.
std::string literalPattern(const std::string& text)
{
    std::string pattern;
    for (const char c : text) {
        if (c != '\0' && std::strchr(".[]{}()\\*+?^$|", c))
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace

bool jackServerAnswers()
{
    jack_client_t* probe = openProbeClient();
    if (!probe)
        return false;
    jack_client_close(probe);
    return true;
}

bool jackClientServed(const std::string& clientName)
{
    return askServer([&](jack_client_t* probe) {
        char* uuid = jack_get_uuid_for_client_name(probe, clientName.c_str());
        const bool bListed = uuid != nullptr;
        jack_free(uuid);
        return bListed;
    });
}

bool jackPortOfClientServed(const std::string& clientName, const std::string& portName)
{
    const std::string pattern = "^" + literalPattern(clientName) + "(-[0-9]+)?:" + literalPattern(portName) + "$";
    return askServer([&](jack_client_t* probe) {
        const char** ports = jack_get_ports(probe, pattern.c_str(), nullptr, 0);
        const bool bListed = ports && ports[0];
        jack_free(ports);
        return bListed;
    });
}
