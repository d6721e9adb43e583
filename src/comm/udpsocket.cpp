/*
 * Wraps one POSIX IPv4 UDP socket. Resolve checks the port text and looks up the address. Open
 * creates the socket, enlarges its receive buffer and binds it. SetPeer connects it to a default
 * peer. ReceiveBatch takes waiting datagrams without blocking, and Send writes one datagram. fd_
 * is -1 while closed. Open, SetPeer, Close, ReceiveBatch and Send hold lock_ while they use fd_.
 */
#include "udpsocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace gaugix {

namespace {

// Enough for long bursts at several hundred thousand datagrams per second.
constexpr int kReceiveBufferBytes = 8 * 1024 * 1024;

bool Resolve(const std::string& ip, const std::string& port, sockaddr_in& out, std::string& error) {
    int number = -1;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (ec != std::errc() || end != port.data() + port.size() || number < 0 || number > 65535) {
        error = "invalid port \"" + port + "\"";
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(ip.empty() ? "0.0.0.0" : ip.c_str(), nullptr, &hints, &result);
    if (rc != 0 || result == nullptr) {
        error = ::gai_strerror(rc);
        return false;
    }
    // Only the first IPv4 result is used. The port is filled in afterwards because the lookup was
    // made without a service, for example 5000 in network byte order.
    std::memcpy(&out, result->ai_addr, sizeof out);
    ::freeaddrinfo(result);
    out.sin_port = htons(static_cast<std::uint16_t>(number));
    return true;
}

}  // namespace

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Open(const std::string& ip, const std::string& port, std::string& error) {
    // Any earlier socket is closed first, so a failed Open leaves the object closed.
    Close();
    sockaddr_in own{};
    if (!Resolve(ip, port, own, error)) return false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int size = kReceiveBufferBytes;
    // The forced form needs privileges; the plain one is capped by the system limit.
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // fd_ is published under the lock only after a successful bind, so other threads never see a
    // half-set-up socket.
    std::lock_guard lock(lock_);
    fd_ = fd;
    return true;
}

bool UdpSocket::SetPeer(const std::string& ip, const std::string& port, std::string& error) {
    sockaddr_in peer{};
    // The lookup runs before the lock is taken. While closed, false is returned.
    if (!Resolve(ip, port, peer, error)) return false;
    std::lock_guard lock(lock_);
    if (fd_ < 0) return false;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void UdpSocket::Close() {
    std::lock_guard lock(lock_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool UdpSocket::WaitReadable(int timeoutMs) const {
    pollfd pfd{fd_, POLLIN, 0};
    return ::poll(&pfd, 1, timeoutMs) > 0;
}

int UdpSocket::ReceiveBatch(char* buffer, std::size_t slotSize, int slots, std::size_t* lengths) {
    // Errors (for example a refused datagram reported by the peer's host) count as nothing
    // received. The lock makes a peer change in the transmit thread and this receive take
    // turns; the receive never blocks, so a sender waits at most for one batch copy.
    std::lock_guard lock(lock_);
#ifdef __linux__
    constexpr int kMaxSlots = 64;
    iovec iov[kMaxSlots];
    mmsghdr messages[kMaxSlots];
    // Capped at 64 because the headers live on the stack, so a caller asking for more gets at most
    // 64.
    slots = std::min(slots, kMaxSlots);
    for (int i = 0; i < slots; ++i) {
        // Slot i starts at i * slotSize: with 2048-byte slots, slot 3 starts at byte 6144.
        iov[i] = {buffer + static_cast<std::size_t>(i) * slotSize, slotSize};
        messages[i] = {};
        messages[i].msg_hdr.msg_iov = &iov[i];
        messages[i].msg_hdr.msg_iovlen = 1;
    }
    const int n = ::recvmmsg(fd_, messages, static_cast<unsigned>(slots), MSG_DONTWAIT, nullptr);
    for (int i = 0; i < n; ++i)
        lengths[i] = messages[i].msg_len;
    // recvmmsg gives -1 when nothing is waiting or on error; this turns it into 0 received.
    return std::max(n, 0);
#else
    int n = 0;
    for (; n < slots; ++n) {
        const ssize_t got =
            ::recv(fd_, buffer + static_cast<std::size_t>(n) * slotSize, slotSize, MSG_DONTWAIT);
        // Stops at the first failure, which includes the would-block result when the queue is
        // empty.
        if (got < 0) break;
        lengths[n] = static_cast<std::size_t>(got);
    }
    return n;
#endif
}

bool UdpSocket::Send(std::string_view datagram) {
    std::lock_guard lock(lock_);
    if (fd_ < 0) return false;
    // True only when the whole datagram went out. MSG_NOSIGNAL keeps a failed send from raising
    // SIGPIPE.
    return ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(datagram.size());
}

int UdpSocket::LocalPort() const {
    sockaddr_in own{};
    socklen_t length = sizeof own;
    // -1 while closed or when the lookup fails. ntohs turns the port back into host order.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&own), &length) != 0) return -1;
    return ntohs(own.sin_port);
}

std::vector<std::string> UdpSocket::OwnAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // Interfaces without an address and non-IPv4 ones are skipped. Duplicates are dropped,
        // keeping first-seen order, and a failed getifaddrs gives an empty list.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
            if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
                addresses.emplace_back(text);
            }
        }
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace gaugix
