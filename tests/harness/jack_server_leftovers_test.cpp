// What a test's JACK server and its clients leave in /dev/shm once the
// server has ended: nothing of their own, whether the server stopped with a
// client still connected or was killed under it.
#include "jack_server.h"
#include "test_environment.h"

#include <jack/jack.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

struct ShmFile {
    std::string path;
    ino_t inode;
};

// The server's files in /dev/shm as its client sees them: the segments the
// client maps (the server made them), and the files named after the server.
std::vector<ShmFile> serverFiles(const std::string& serverName)
{
    std::vector<std::string> paths;
    const std::string segmentPrefix = "/dev/shm/jack-" + std::to_string(getuid()) + "-";
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (const size_t at = line.find(segmentPrefix); at != std::string::npos)
            paths.push_back(line.substr(at));
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        if (entry.path().filename().string().find("_" + serverName + "_") != std::string::npos)
            paths.push_back(entry.path().string());
    std::vector<ShmFile> files;
    for (const std::string& path : paths) {
        struct stat info {};
        if (stat(path.c_str(), &info) == 0)
            files.push_back({path, info.st_ino});
    }
    return files;
}

// Those of the files that are still there (a file made anew under the same
// name, by a server started since, is another file).
std::vector<std::string> stillThere(const std::vector<ShmFile>& files)
{
    std::vector<std::string> left;
    for (const ShmFile& file : files) {
        struct stat info {};
        if (stat(file.path.c_str(), &info) == 0 && info.st_ino == file.inode)
            left.push_back(file.path);
    }
    return left;
}

TEST(JackServerLeftoversTest, AnEndedServerLeavesNothingOfItsOwnOrOfItsClientsInSharedMemory)
{
    struct Case {
        const char* what;
        bool bKill;
    };
    // A client of a server that ended is never closed: the JACK library
    // crashes closing it.
    static std::vector<jack_client_t*> kept;
    for (const Case& c : {Case{"stopped with a client connected", false}, Case{"killed under its client", true}}) {
        SCOPED_TRACE(c.what);
        JackServer server;
        ASSERT_TRUE(server.start()) << server.error();
        jack_client_t* client =
            jack_client_open(uniqueClientName("VelkariLeftoverProbe").c_str(), JackNoStartServer, nullptr);
        ASSERT_NE(client, nullptr);
        kept.push_back(client);
        const std::vector<ShmFile> files = serverFiles(server.name());
        const std::string clientFile = std::string("jack_sem.") + std::to_string(getuid()) + "_" + server.name() +
                                       "_" + jack_get_client_name(client);
        bool bClientFileSeen = false;
        for (const ShmFile& file : files)
            bClientFileSeen = bClientFileSeen || file.path == "/dev/shm/" + clientFile;
        EXPECT_TRUE(bClientFileSeen) << "the client's semaphore, " << clientFile;
        EXPECT_GE(files.size(), 4u) << "segments, semaphores and the server's socket";
        if (c.bKill)
            server.crash();
        server.stop();
        EXPECT_EQ(stillThere(files), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace velkari::test
