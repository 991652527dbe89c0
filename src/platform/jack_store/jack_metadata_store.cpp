#include "platform/jack_store/jack_metadata_store.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>

namespace {

std::atomic<int> g_nRefusals{0};

// Whether the code at the address lies in the JACK library.
bool inJackLibrary(const void* pAddress)
{
    // Found through a function that no library of the program puts in
    // front of libjack's own (the program's clients' opening and closing
    // are, see jack/jack_client_loss.h).
    static const void* const pJackBase = [] {
        Dl_info info{};
        void* pFunction = dlsym(RTLD_DEFAULT, "jack_activate");
        return pFunction && dladdr(pFunction, &info) ? info.dli_fbase : nullptr;
    }();
    Dl_info caller{};
    return pJackBase && dladdr(pAddress, &caller) && caller.dli_fbase == pJackBase;
}

}  // namespace

int jackMetadataStoreRefusals() { return g_nRefusals.load(); }

// libdb's db_env_create(DB_ENV**, u_int32_t), found before libdb's own by
// the dynamic linker (the link exports it from the executable).
extern "C" __attribute__((visibility("default"))) int db_env_create(void** ppEnvironment, unsigned int flags)
{
    if (inJackLibrary(__builtin_return_address(0))) {
        g_nRefusals.fetch_add(1);
        return EOPNOTSUPP;
    }
    using Create = int (*)(void**, unsigned int);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "db_env_create"));
    return create ? create(ppEnvironment, flags) : ENOSYS;
}
