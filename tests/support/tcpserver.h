#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace gaugix::testing {

// The board's end of a TCP link on 127.0.0.1: listens, takes one client at a time, and can go
// away and come back on the same port (a board that reboots).
class TcpServer {
  public:
    explicit TcpServer(int port = 0) { Listen(port); }
    ~TcpServer() { Stop(); }
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    int Port() const { return port_; }

    // Closes the client and the listener: the board is gone.
    void Stop() {
        CloseClient();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }
    // Listens again on the same port.
    void Restart() {
        Stop();
        Listen(port_);
    }
    void CloseClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

    // Waits for the port to connect.
    bool Accept(int timeoutMs = 3000) {
        pollfd pfd{listener_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return false;
        CloseClient();
        client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return client_ >= 0;
    }
    bool Send(const std::string& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n =
                ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // Reads until `count` bytes came or nothing came for `timeoutMs`.
    std::string Receive(std::size_t count, int timeoutMs = 2000) const {
        std::string got;
        char buffer[4096];
        while (got.size() < count) {
            pollfd pfd{client_, POLLIN, 0};
            if (::poll(&pfd, 1, timeoutMs) <= 0) break;
            const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

  private:
    void Listen(int port) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }

    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

// A loopback port nobody listens on (taken and given back at once).
inline int FreeLoopbackPort() {
    TcpServer probe;
    return probe.Port();
}

}  // namespace gaugix::testing
