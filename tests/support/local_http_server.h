// A small HTTP server on 127.0.0.1 for the tests of the HTTP client and of
// the new-version check: it answers every GET with the status and body the
// test set, or reads the request and never answers. It runs on a thread of
// its own, so a client that waits on the UI thread is served meanwhile.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Listens on a free port of 127.0.0.1; false when it cannot.
    bool start();
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string address() const;

    // Every request from now on gets this status and body.
    void answer(int status, const std::string& body);
    // Requests from now on are read and left without an answer (the
    // connection stays open until the server stops).
    void staySilent();

    // The paths requested so far, in order.
    std::vector<std::string> requestedPaths() const;

private:
    void run();
    void serve(int client);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    int m_status = 200;
    std::string m_body;
    bool m_silent = false;
    std::vector<std::string> m_paths;
    std::vector<int> m_heldClients;
};

}  // namespace velkari::test
