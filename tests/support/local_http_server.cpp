#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace velkari::test {

namespace {

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

LocalHttpServer::~LocalHttpServer() { stop(); }

bool LocalHttpServer::start()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 8) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &length) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        stop();
        return false;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void LocalHttpServer::stop()
{
    if (m_thread.joinable()) {
        const char byte = 1;
        (void)::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    for (int fd : {m_listen, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
    m_listen = m_wake[0] = m_wake[1] = -1;
    std::lock_guard<std::mutex> guard(m_lock);
    for (int fd : m_heldClients)
        ::close(fd);
    m_heldClients.clear();
}

std::string LocalHttpServer::address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void LocalHttpServer::answer(int status, const std::string& body)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_status = status;
    m_body = body;
    m_silent = false;
}

void LocalHttpServer::staySilent()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_silent = true;
}

std::vector<std::string> LocalHttpServer::requestedPaths() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_paths;
}

void LocalHttpServer::run()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                serve(client);
        }
    }
}

void LocalHttpServer::serve(int client)
{
    // The request line and headers, read with a bound.
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd fd{client, POLLIN, 0};
        if (::poll(&fd, 1, 2000) <= 0)
            break;
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    std::string path;
    if (const size_t space = request.find(' '); space != std::string::npos) {
        const size_t end = request.find(' ', space + 1);
        path = request.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_paths.push_back(path);
    if (m_silent) {
        m_heldClients.push_back(client);
        return;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(m_status) + " " + reasonPhrase(m_status) +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(m_body.size()) +
                        "\r\nConnection: close\r\n\r\n" + m_body;
    const char* p = reply.data();
    size_t left = reply.size();
    while (left > 0) {
        const ssize_t n = ::write(client, p, left);
        if (n <= 0)
            break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

}  // namespace velkari::test
