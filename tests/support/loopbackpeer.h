#pragma once

// A board's end of a UDP link on a loopback address, for tests that talk to the program's
// UDP ports.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gaugix::testing {

// The device's end of a UDP link, on 127.0.0.1 (or another loopback address given in host
// order, such as 0x7F000002 for 127.0.0.2).
class LoopbackPeer {
  public:
    explicit LoopbackPeer(std::uint32_t ownAddress = INADDR_LOOPBACK) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Address(0);
        address.sin_addr.s_addr = htonl(ownAddress);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer() { ::close(fd_); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return port_; }
    std::string PortText() const { return std::to_string(port_); }

    // Room for `bytes` of datagrams waiting to be read, so a busy machine that schedules the
    // reader late loses none (beyond the system's usual limit where the test may raise it).
    void SetReceiveRoom(int bytes) const {
        if (::setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    void SendTo(int port, const std::string& datagram) const {
        const sockaddr_in address = Address(port);
        ::sendto(fd_, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    std::optional<std::string> Receive(int timeoutMs = 2000) const {
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return std::nullopt;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0) return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    // Every datagram arriving within `ms`, however many keep coming.
    std::vector<std::string> ReceiveFor(int ms) const {
        std::vector<std::string> all;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0) break;
            if (auto datagram = Receive(static_cast<int>(left))) all.push_back(*datagram);
        }
        return all;
    }
    // Every datagram that arrives until none came for `quietMs`.
    std::vector<std::string> ReceiveAll(int quietMs = 200) const {
        std::vector<std::string> all;
        while (auto datagram = Receive(quietMs))
            all.push_back(*datagram);
        return all;
    }

  private:
    static sockaddr_in Address(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }
    int fd_ = -1;
    int port_ = 0;
};

// A UDP port on 127.0.0.1 that was free a moment ago.
inline int FreeUdpPort() {
    const LoopbackPeer probe;
    return probe.Port();
}

}  // namespace gaugix::testing
