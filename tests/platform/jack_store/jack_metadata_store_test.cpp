// The program's JACK clients and JACK's metadata store, which every JACK
// server and client of the user on the machine shares and which every
// server removes as it stops: the clients are served without joining it,
// and other callers of libdb still reach libdb.
#include "platform/jack/jack_probe.h"
#include "platform/jack_store/jack_metadata_store.h"

#include "jack_server.h"

#include <jack/jack.h>
#include <pa_jack.h>
#include <portaudio.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// libdb's own entry, as libjack calls it (DB_ENV** and u_int32_t).
extern "C" int db_env_create(void** ppEnvironment, unsigned int flags);

namespace velkari::test {
namespace {

// The files of JACK's shared metadata store that this process has mapped.
std::vector<std::string> mappedStoreFiles()
{
    std::vector<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/jack_db-") != std::string::npos)
            files.push_back(line.substr(line.find('/')));
    return files;
}

class JackMetadataStoreTest : public JackAudioTest {};

// Each way the program opens a JACK client: the client is served, and the
// process maps none of the store's files (a stopping server elsewhere
// removes them under a client that has).
TEST_F(JackMetadataStoreTest, TheProgramsClientsAreServedWithoutJoiningTheSharedStore)
{
    struct Case {
        const char* what;
        std::function<bool()> open;   // opens the client, true when the server lists it
        std::function<void()> close;
    };
    jack_client_t* probe = nullptr;
    const std::string probeName = uniqueClientName("VelkariStoreProbe");
    const Case cases[] = {
        {"a client of the program's own",
         [&] {
             probe = jack_client_open(probeName.c_str(), JackNoStartServer, nullptr);
             return probe && jackClientServed(jack_get_client_name(probe));
         },
         [&] {
             if (probe)
                 jack_client_close(probe);
             probe = nullptr;
         }},
        {"PortAudio's client",
         [] {
             const char* pszName = nullptr;
             return Pa_Initialize() == paNoError && PaJack_GetClientName(&pszName) == paNoError && pszName &&
                    jackClientServed(pszName);
         },
         [] { Pa_Terminate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int refusals = jackMetadataStoreRefusals();
        EXPECT_TRUE(c.open());
        EXPECT_EQ(mappedStoreFiles(), std::vector<std::string>{});
        EXPECT_GT(jackMetadataStoreRefusals(), refusals) << "the JACK library asked for the store and went without it";
        c.close();
    }
}

// A caller outside the JACK library (a plug-in that keeps a database of
// its own) is handed to libdb, which answers flags it does not know with
// EINVAL.
TEST(JackMetadataStoreOtherCallerTest, ACallerOutsideTheJackLibraryReachesLibdb)
{
    void* pEnvironment = nullptr;
    const int refusals = jackMetadataStoreRefusals();
    EXPECT_EQ(db_env_create(&pEnvironment, 0x1u), EINVAL);
    EXPECT_EQ(pEnvironment, nullptr);
    EXPECT_EQ(jackMetadataStoreRefusals(), refusals);
}

}  // namespace
}  // namespace velkari::test
