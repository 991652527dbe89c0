#include "platform/jack/jack_client_loss.h"

#include <jack/jack.h>

#include <atomic>
#include <cstdarg>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A client that set a shutdown callback, until it is closed.
struct Watched {
    jack_client_t* pClient = nullptr;
    std::string name;
    JackShutdownCallback callback = nullptr;
    void* pArg = nullptr;
    std::atomic<bool> bShutDown{false};
};

std::mutex g_mutex;
std::vector<std::unique_ptr<Watched>> g_watched;

// The watched client of the pointer, or nullptr. Called with g_mutex held.
Watched* watchedClient(const jack_client_t* pClient)
{
    for (const auto& pWatched : g_watched)
        if (pWatched->pClient == pClient)
            return pWatched.get();
    return nullptr;
}

// The newest watched client of the name, where JACK told it of its
// shutdown; else nullptr. Names are one server's: a client of a server that
// came since may have the name of one that lost its own (a program that
// began anew on it), and that newer client is the one the name stands for.
// Called with g_mutex held.
Watched* shutDownClient(const std::string& name)
{
    for (auto it = g_watched.rbegin(); it != g_watched.rend(); ++it)
        if ((*it)->name == name)
            return (*it)->bShutDown.load(std::memory_order_acquire) ? it->get() : nullptr;
    return nullptr;
}

bool clientShutDown(const jack_client_t* pClient)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    const Watched* pWatched = watchedClient(pClient);
    return pWatched && pWatched->bShutDown.load(std::memory_order_acquire);
}

// JACK's thread of the client, once: notes the shutdown and passes it on.
void onShutdown(void* pArg)
{
    auto* pWatched = static_cast<Watched*>(pArg);
    pWatched->bShutDown.store(true, std::memory_order_release);
    if (pWatched->callback)
        pWatched->callback(pWatched->pArg);
}

template <class Function>
Function* libjack(const char* pszName)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, pszName));
}

}  // namespace

bool jackClientShutDown(const std::string& clientName)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return shutDownClient(clientName) != nullptr;
}

bool repeatJackClientShutdown(const std::string& clientName)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    Watched* pWatched = shutDownClient(clientName);
    if (!pWatched || !pWatched->callback)
        return false;
    pWatched->callback(pWatched->pArg);
    return true;
}

// libjack's functions, found before libjack's own by the dynamic linker.

// The JACK library frees the client object of a client whose server went
// away: a client opened since may come at the same address. What was noted
// of a client at that address is of the lost one, and goes (that client is
// then told of no more: its server is gone).
extern "C" __attribute__((visibility("default"))) jack_client_t* jack_client_open(const char* pszName,
                                                                                  jack_options_t options,
                                                                                  jack_status_t* pStatus, ...)
{
    static auto* const real =
        libjack<jack_client_t*(const char*, jack_options_t, jack_status_t*, ...)>("jack_client_open");
    if (!real) {
        if (pStatus)
            *pStatus = static_cast<jack_status_t>(JackFailure | JackServerFailed);
        return nullptr;
    }
    // The one optional argument: the server's name, with JackServerName.
    const char* pszServer = nullptr;
    if (options & JackServerName) {
        va_list arguments;
        va_start(arguments, pStatus);
        pszServer = va_arg(arguments, const char*);
        va_end(arguments);
    }
    jack_client_t* pClient = (options & JackServerName) ? real(pszName, options, pStatus, pszServer)
                                                         : real(pszName, options, pStatus);
    if (pClient) {
        const std::lock_guard<std::mutex> lock(g_mutex);
        std::erase_if(g_watched, [&](const auto& pWatched) { return pWatched->pClient == pClient; });
    }
    return pClient;
}

extern "C" __attribute__((visibility("default"))) void jack_on_shutdown(jack_client_t* pClient,
                                                                       JackShutdownCallback callback, void* pArg)
{
    static auto* const real = libjack<void(jack_client_t*, JackShutdownCallback, void*)>("jack_on_shutdown");
    if (!real)
        return;
    Watched* pWatched = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        pWatched = watchedClient(pClient);
        if (!pWatched) {
            g_watched.push_back(std::make_unique<Watched>());
            pWatched = g_watched.back().get();
            pWatched->pClient = pClient;
            // Asked now, while the server answers: the name of a client
            // whose server went away is no longer there to read.
            const char* pszName = jack_get_client_name(pClient);
            pWatched->name = pszName ? pszName : "";
        }
        pWatched->callback = callback;
        pWatched->pArg = pArg;
    }
    real(pClient, onShutdown, pWatched);
}

// The JACK library keeps objects of a client whose server went away that it
// has already freed: its calls on such a client are not made at all.

extern "C" __attribute__((visibility("default"))) int jack_port_unregister(jack_client_t* pClient, jack_port_t* pPort)
{
    static auto* const real = libjack<int(jack_client_t*, jack_port_t*)>("jack_port_unregister");
    if (clientShutDown(pClient))
        return 0;
    return real ? real(pClient, pPort) : -1;
}

extern "C" __attribute__((visibility("default"))) int jack_deactivate(jack_client_t* pClient)
{
    static auto* const real = libjack<int(jack_client_t*)>("jack_deactivate");
    if (clientShutDown(pClient))
        return 0;
    return real ? real(pClient) : -1;
}

// A client whose server went away is forgotten, not closed: what it holds
// stays with the process.
extern "C" __attribute__((visibility("default"))) int jack_client_close(jack_client_t* pClient)
{
    static auto* const real = libjack<int(jack_client_t*)>("jack_client_close");
    const bool bShutDown = clientShutDown(pClient);
    const int result = bShutDown ? 0 : (real ? real(pClient) : -1);
    {
        // No callback of the client comes after its close.
        const std::lock_guard<std::mutex> lock(g_mutex);
        std::erase_if(g_watched, [&](const auto& pWatched) { return pWatched->pClient == pClient; });
    }
    return result;
}
