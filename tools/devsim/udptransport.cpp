/*
 * Sends each command as one non-blocking datagram on a socket bound to its own port and connected
 * to the peer, and passes received datagrams to the receiver. Open sets up the socket and both
 * addresses. Offer sends, and marks the link blocked when the send buffer is full. While it is
 * blocked, AddPollFds also waits for writability. HandlePoll clears the block and reads a bounded
 * batch of datagrams.
 */
#include "udptransport.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gaugix::devsim {

namespace {

constexpr int kMaxDatagramsPerPoll = 64;  // then the loop gets to send again

std::string Text(const sockaddr_in& address) {
    char ip[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(ntohs(address.sin_port));
}

}  // namespace

std::unique_ptr<UdpTransport> UdpTransport::Open(const Options& options, Receiver& receiver,
                                                 std::string& error) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(options.udpPeerPort));
    if (::inet_pton(AF_INET, options.host.c_str(), &peer.sin_addr) != 1) {
        error = "bad address " + options.host;
        return nullptr;
    }
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_port = htons(static_cast<std::uint16_t>(options.udpOwnPort));
    const bool loopback = (ntohl(peer.sin_addr.s_addr) >> 24) == 127;
    own.sin_addr.s_addr = loopback ? peer.sin_addr.s_addr : htonl(INADDR_ANY);

    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("no UDP socket: ") + std::strerror(errno);
        return nullptr;
    }
    // Owning the descriptor from here lets the error returns below close it through the
    // destructor.
    std::unique_ptr<UdpTransport> transport(new UdpTransport(fd, receiver));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
        error = "cannot listen on " + Text(own) + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        error = "cannot aim at " + Text(peer) + ": " + std::strerror(errno);
        return nullptr;
    }
    socklen_t length = sizeof own;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length);
    transport->own_ = own;
    transport->peer_ = peer;
    return transport;
}

UdpTransport::~UdpTransport() {
    ::close(fd_);
}

std::string UdpTransport::Describe() const {
    return "udp: " + Text(own_) + " -> " + Text(peer_);
}

bool UdpTransport::Offer(OutCommand command) {
    const ssize_t n = ::send(fd_, command.text.data(), command.text.size(), MSG_DONTWAIT);
    if (n >= 0) {
        ++sent_;
        return true;
    }
    // The command is dropped either way; while blocked_ holds, Ready is false, so the rate-0 loop
    // pauses until HandlePoll sees POLLOUT.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS) blocked_ = true;
    // Anything else (the peer's port closed, the network down) loses this datagram only.
    return false;
}

void UdpTransport::AddPollFds(std::vector<pollfd>& fds) {
    fds.push_back({fd_, static_cast<short>(POLLIN | (blocked_ ? POLLOUT : 0)), 0});
}

void UdpTransport::HandlePoll(const std::vector<pollfd>& fds, std::size_t first) {
    const short events = fds[first].revents;
    if ((events & POLLOUT) != 0) blocked_ = false;
    // POLLERR also leads to recv, which reports a pending socket error such as a refused port from
    // an earlier send.
    if ((events & (POLLIN | POLLERR)) == 0) return;
    char buffer[65536];
    for (int i = 0; i < kMaxDatagramsPerPoll; ++i) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n >= 0) {
            receiver_.FeedDatagram(std::string_view(buffer, static_cast<std::size_t>(n)));
        } else if (errno != ECONNREFUSED && errno != EINTR) {
            break;  // nothing more waiting
        }
    }
}

}  // namespace gaugix::devsim
