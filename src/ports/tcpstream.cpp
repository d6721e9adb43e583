/*
 * Connects a non-blocking TCP socket to the first reachable address before a deadline, then reads
 * and writes it without blocking the caller. Open walks the resolved addresses, sets no-delay and
 * keepalive options on the socket that connects, and publishes it under writeLock_. Read polls
 * once per attempt, and Write and Flush pass text through an OutputBacklog with SendNow as the
 * writer.
 */
#include "ports/tcpstream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace gaugix {

namespace {

std::string SystemText(int code) {
    return std::generic_category().message(code);
}

// Gives the time left as an int for poll, clamped to 0..60000 ms: a deadline already passed gives
// 0, one far away gives 60000.
int MillisecondsLeft(TcpStream::Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TcpStream::Clock::now())
            .count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

void SetOption(int fd, int level, int name, int value) {
    ::setsockopt(fd, level, name, &value, sizeof value);
}

// Connects `fd` (non-blocking) to `address`, waiting until `deadline`. Returns 0 or an errno.
int ConnectBefore(int fd, const SocketAddress& address, TcpStream::Clock::time_point deadline) {
    const auto* target = reinterpret_cast<const sockaddr*>(&address.storage);
    // A non-blocking connect normally returns EINPROGRESS. The socket then becomes writable when
    // the attempt ends, and SO_ERROR holds its outcome, 0 for success.
    if (::connect(fd, target, address.length) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    for (;;) {
        const int left = MillisecondsLeft(deadline);
        if (left <= 0) return ETIMEDOUT;
        pollfd pfd{fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0 ? ETIMEDOUT : errno;
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        return error;
    }
}

long SendNow(int fd, const char* data, std::size_t size) {
    // MSG_NOSIGNAL turns a write to a broken connection into an error return instead of a signal;
    // MSG_DONTWAIT keeps the call from waiting on a full send buffer.
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return static_cast<long>(n);
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

}  // namespace

TcpStream::~TcpStream() {
    Close();
}

bool TcpStream::Open(const std::vector<SocketAddress>& addresses, Clock::time_point deadline,
                     std::string& error) {
    Close();
    // With an empty address list the error stays host unreachable; otherwise it is the failure of
    // the last address tried.
    int code = EHOSTUNREACH;
    for (const SocketAddress& address : addresses) {
        const int fd = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            code = errno;
            continue;
        }
        code = ConnectBefore(fd, address, deadline);
        if (code != 0) {
            ::close(fd);
            if (code == ETIMEDOUT) break;  // the time is up for every other address too
            continue;
        }
        // TCP_NODELAY sends each short command at once instead of holding it back to merge with
        // later ones; keepalive probes find a board that went silent without closing.
        SetOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
        SetOption(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
#ifdef TCP_KEEPIDLE
        SetOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleS);
        SetOption(fd, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalS);
        SetOption(fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
#endif
#ifdef TCP_USER_TIMEOUT
        // Commands the board never acknowledges end the connection in the same time.
        SetOption(fd, IPPROTO_TCP, TCP_USER_TIMEOUT,
                  (kKeepAliveIdleS + kKeepAliveIntervalS * kKeepAliveProbes) * 1000);
#endif
        // fd_ is set under the write lock, so a concurrent Write sees either no socket or the
        // connected one.
        std::lock_guard lock(writeLock_);
        fd_ = fd;
        return true;
    }
    error = SystemText(code);
    return false;
}

void TcpStream::Close() {
    std::lock_guard lock(writeLock_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Open calls Close first, so each connection starts with an empty backlog of kBacklogBytes.
    backlog_.Reset(kBacklogBytes);
}

TcpStream::ReadResult TcpStream::Read(char* buffer, std::size_t size, int timeoutMs,
                                      std::size_t& received) {
    received = 0;
    pollfd pfd{fd_, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? ReadResult::Timeout : ReadResult::Lost;
    if (ready == 0) return ReadResult::Timeout;
    if ((pfd.revents & POLLNVAL) != 0) return ReadResult::Lost;
    // Data that came before the peer closed is read first; the end follows as 0.
    const ssize_t n = ::recv(fd_, buffer, size, 0);
    if (n > 0) {
        received = static_cast<std::size_t>(n);
        return ReadResult::Data;
    }
    // Any other result, including 0 for a closed connection, is the end of the stream.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return ReadResult::Timeout;
    return ReadResult::Lost;
}

TcpStream::WriteResult TcpStream::Write(std::string_view text) {
    std::lock_guard lock(writeLock_);
    if (fd_ < 0) return WriteResult::Broken;
    return backlog_.Offer(fd_, &SendNow, text);
}

bool TcpStream::Flush() {
    std::lock_guard lock(writeLock_);
    return fd_ >= 0 && backlog_.Flush(fd_, &SendNow);
}

}  // namespace gaugix
