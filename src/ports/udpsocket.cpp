/*
 * Wraps a POSIX IPv4 datagram socket. Open resolves and binds the local address, and SetPeer
 * resolves the peer that Send targets and whose address the receiver keeps. ReceiveBatch reads
 * what is already waiting without blocking (up to 64 datagrams), takes the kernel's drop count
 * from each datagram where SO_RXQ_OVFL exists, and then compacts the slots so only datagrams from
 * the peer's address remain. Open, SetPeer, Close, Send and the batch read all take lock_, so fd_,
 * peer_ and the drop count change together.
 */
#include "ports/udpsocket.h"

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

bool Resolve(const std::string& ip, const std::string& port, sockaddr_in& out, std::string& error) {
    int number = -1;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (ec != std::errc() || end != port.data() + port.size() || number < 0 || number > 65535) {
        error = std::strerror(EINVAL);
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(ip.empty() ? "0.0.0.0" : ip.c_str(), nullptr, &hints, &result);
    if (rc != 0 || result == nullptr) {
        // With EAI_SYSTEM the reason is in errno; every other code has its own text from
        // gai_strerror.
        error = rc == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(rc);
        return false;
    }
    // Only the first result is used; with AF_INET hints it is a sockaddr_in. Its port is set
    // afterwards because no service was passed to the lookup.
    std::memcpy(&out, result->ai_addr, sizeof out);
    ::freeaddrinfo(result);
    out.sin_port = htons(static_cast<std::uint16_t>(number));
    return true;
}

void SetReceiveBuffer(int fd, int bytes) {
    // The forced form needs privileges; the plain one is capped by the system limit.
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
#ifdef SO_RXQ_OVFL
    // Every datagram then carries the socket's drop count; without it a full buffer loses
    // datagrams without a trace.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_RXQ_OVFL, &on, sizeof on);
#endif
}

}  // namespace

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Open(const std::string& ip, const std::string& port, std::string& error,
                     int receiveBufferBytes) {
    // Closing first means reopening never leaks the previous descriptor.
    Close();
    sockaddr_in own{};
    if (!Resolve(ip, port, own, error)) return false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    SetReceiveBuffer(fd, receiveBufferBytes);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // fd_ is published only after bind succeeded. peer_ is zeroed, so nothing is kept until
    // SetPeer, and the drop count restarts with the new socket.
    std::lock_guard lock(lock_);
    fd_ = fd;
    peer_ = {};
    kernelDrops_ = 0;
    return true;
}

bool UdpSocket::SetPeer(const std::string& ip, const std::string& port, std::string& error) {
    sockaddr_in peer{};
    // The lookup runs before the lock is taken, so a slow name resolution never holds up a batch
    // read or a Send.
    if (!Resolve(ip, port, peer, error)) return false;
    std::lock_guard lock(lock_);
    if (fd_ < 0) {
        error = std::strerror(EBADF);
        return false;
    }
    peer_ = peer;
    return true;
}

void UdpSocket::Close() {
    std::lock_guard lock(lock_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool UdpSocket::WaitReadable(int timeoutMs) const {
    // A closed socket (fd_ -1) makes poll ignore the entry, so the call waits out the timeout and
    // returns false.
    pollfd pfd{fd_, POLLIN, 0};
    return ::poll(&pfd, 1, timeoutMs) > 0;
}

int UdpSocket::ReceiveBatch(char* buffer, std::size_t slotSize, int slots, std::size_t* lengths) {
    // Errors (an interrupted call, nothing waiting) count as nothing received.
    // The lock makes a peer change in the transmit thread and this receive take turns; the
    // receive never blocks, so a sender waits at most for one batch copy.
    std::lock_guard lock(lock_);
    // The per-call arrays live on the stack, so at most 64 slots are read; a caller asking for 32
    // gets 32.
    constexpr int kMaxSlots = 64;
    slots = std::min(slots, kMaxSlots);
    sockaddr_in senders[kMaxSlots];
    int got = 0;
#ifdef __linux__
    // Room for the drop count that SO_RXQ_OVFL attaches to each datagram.
    union Control {
        cmsghdr header;
        char bytes[CMSG_SPACE(sizeof(std::uint32_t))];
    };
    Control control[kMaxSlots];
    iovec iov[kMaxSlots];
    mmsghdr messages[kMaxSlots];
    for (int i = 0; i < slots; ++i) {
        iov[i] = {buffer + static_cast<std::size_t>(i) * slotSize, slotSize};
        messages[i] = {};
        messages[i].msg_hdr.msg_iov = &iov[i];
        messages[i].msg_hdr.msg_iovlen = 1;
        messages[i].msg_hdr.msg_name = &senders[i];
        messages[i].msg_hdr.msg_namelen = sizeof senders[i];
        messages[i].msg_hdr.msg_control = control[i].bytes;
        messages[i].msg_hdr.msg_controllen = sizeof control[i].bytes;
    }
    // recvmmsg returns -1 when nothing is waiting or the call was interrupted; max turns that into
    // 0 datagrams.
    got =
        std::max(::recvmmsg(fd_, messages, static_cast<unsigned>(slots), MSG_DONTWAIT, nullptr), 0);
    for (int i = 0; i < got; ++i) {
        lengths[i] = messages[i].msg_len;
        // Each datagram overwrites kernelDrops_ with the count it carries, so the newest
        // datagram's count wins.
        TakeDropCount(messages[i].msg_hdr);
    }
#else
    // One recvfrom per slot until nothing more is waiting or the slots are full.
    for (; got < slots; ++got) {
        socklen_t nameLength = sizeof senders[got];
        const ssize_t n =
            ::recvfrom(fd_, buffer + static_cast<std::size_t>(got) * slotSize, slotSize,
                       MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&senders[got]), &nameLength);
        if (n < 0) break;
        lengths[got] = static_cast<std::size_t>(n);
    }
#endif
    return KeepPeerDatagrams(buffer, slotSize, got, senders, lengths);
}

void UdpSocket::TakeDropCount([[maybe_unused]] msghdr& message) {
#ifdef SO_RXQ_OVFL
    // The kernel leaves the count out while it is 0.
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SO_RXQ_OVFL) {
            // memcpy is used because CMSG_DATA need not be aligned for a uint32_t.
            std::memcpy(&kernelDrops_, CMSG_DATA(c), sizeof kernelDrops_);
        }
    }
#endif
}

int UdpSocket::KeepPeerDatagrams(char* buffer, std::size_t slotSize, int count,
                                 const sockaddr_in* senders, std::size_t* lengths) const {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Example: senders peer, other, peer. Slot 0 is kept, slot 1 is skipped, and slot 2 moves
        // to slot 1, so 2 is returned.
        if (senders[i].sin_family != AF_INET ||
            senders[i].sin_addr.s_addr != peer_.sin_addr.s_addr) {
            continue;
        }
        // Close the gap a dropped datagram left; only stray traffic ever costs this copy.
        if (kept != i) {
            std::memmove(buffer + static_cast<std::size_t>(kept) * slotSize,
                         buffer + static_cast<std::size_t>(i) * slotSize, lengths[i]);
            lengths[kept] = lengths[i];
        }
        ++kept;
    }
    return kept;
}

bool UdpSocket::Send(std::string_view datagram) {
    std::lock_guard lock(lock_);
    // peer_.sin_family stays 0 until SetPeer succeeds, so Send fails before then. MSG_NOSIGNAL
    // keeps a send error from raising SIGPIPE.
    if (fd_ < 0 || peer_.sin_family != AF_INET) return false;
    // Never waits: a datagram the socket cannot take now is lost, as on the way.
    return ::sendto(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                    reinterpret_cast<const sockaddr*>(&peer_),
                    sizeof peer_) == static_cast<ssize_t>(datagram.size());
}

int UdpSocket::LocalPort() const {
    sockaddr_in own{};
    socklen_t length = sizeof own;
    // Returns -1 when the socket is closed or getsockname fails; otherwise the bound port,
    // converted to host byte order.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&own), &length) != 0) return -1;
    return ntohs(own.sin_port);
}

std::vector<std::string> UdpSocket::OwnAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
            // An address found on several interfaces is listed once, in the order getifaddrs
            // reports it.
            if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
                addresses.emplace_back(text);
            }
        }
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace gaugix
