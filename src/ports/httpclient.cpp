/*
 * Sends one HTTP/1.1 request over a plain TCP connection and reads a bounded reply, all under one
 * deadline and one abort flag. Request resolves the URL's host through HostLookup, reusing the
 * addresses while host and port stay the same. It opens a Connection to the first address that
 * accepts, writes the text built by RequestText, and hands the socket to ReadReply. ReadReply
 * parses the head with ParseHead and takes the body directly or through DecodeChunked. Every wait
 * in a Connection is a poll of at most kSliceMs, so the abort flag is checked between slices. A
 * failure ends as an errno value that Fail turns into the client's error text.
 */
#include "ports/httpclient.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

#include "ports/httptext.h"

namespace gaugix {

namespace {

using Clock = std::chrono::steady_clock;

// Limit on the reply head before its blank line; ReadReply also uses it as slack in the body
// limit.
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

// One TCP connection with a deadline; every wait is cut into slices so an abort is seen soon.
class Connection {
  public:
    Connection(Clock::time_point deadline, const std::atomic<bool>& aborted)
        : deadline_(deadline), aborted_(aborted) {}
    // Closes whatever socket is still open, so each way out of Request releases it.
    ~Connection() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Tries the addresses in order until one connects. The socket is non-blocking, so connect
    // usually reports EINPROGRESS; Wait(POLLOUT) then waits for it, and SO_ERROR tells whether it
    // succeeded. A failed address's socket is closed and error_ keeps the latest failure. After
    // the deadline, each further address that has to wait fails at once.
    bool Open(const std::vector<SocketAddress>& addresses) {
        bool connected = false;
        for (const SocketAddress& address : addresses) {
            if (connected) break;
            fd_ = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd_ < 0) {
                error_ = errno;
                continue;
            }
            const auto* target = reinterpret_cast<const sockaddr*>(&address.storage);
            if (::connect(fd_, target, address.length) == 0) {
                connected = true;
            } else if (errno != EINPROGRESS) {
                error_ = errno;
            } else if (Wait(POLLOUT)) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
                connected = error == 0;
                if (!connected) error_ = error;
            }
            if (!connected) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        return connected;
    }

    // Loops because send may take only part of the data, and waits for room when the full
    // non-blocking socket reports EAGAIN. MSG_NOSIGNAL makes a peer that closed the connection an
    // EPIPE error rather than a signal.
    bool WriteAll(std::string_view data) {
        while (!data.empty()) {
            const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
            if (n > 0) {
                data.remove_prefix(static_cast<std::size_t>(n));
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                if (!Wait(POLLOUT)) return false;
            } else {
                error_ = errno;
                return false;
            }
        }
        return true;
    }

    // Appends what arrives to `into`; false at end of stream, on error or time-out.
    bool ReadMore(std::string& into) {
        // A server that keeps sending must not outlast the deadline or an abort.
        if (Expired()) return false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                into.append(buffer, static_cast<std::size_t>(n));
                return true;
            }
            // Zero is the server's orderly close. error_ stays 0, so ReadReply can tell this apart
            // from a failure.
            if (n == 0) return false;
            if (errno != EAGAIN && errno != EINTR) {
                error_ = errno;
                return false;
            }
            if (!Wait(POLLIN)) return false;
        }
    }

    bool TimedOut() const { return timedOut_; }
    // The errno value of the last failure; 0 when the server only closed the connection.
    int Error() const { return error_; }

  private:
    // The abort is checked before the deadline, so an aborted request reports ECANCELED even past
    // its deadline. Only the deadline sets timedOut_.
    bool Expired() {
        if (aborted_.load()) {
            error_ = ECANCELED;
            return true;
        }
        if (Clock::now() < deadline_) return false;
        timedOut_ = true;
        error_ = ETIMEDOUT;
        return true;
    }

    bool Wait(short events) {
        for (;;) {
            if (Expired()) return false;
            // Each poll lasts at most kSliceMs or the time left, and never less than 1 ms. A
            // remainder under a millisecond rounds down to 0, and a poll of 0 would return at once
            // and only spin.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now())
                    .count();
            pollfd pfd{fd_, events, 0};
            const int rc = ::poll(
                &pfd, 1, static_cast<int>(std::clamp<long long>(left, 1, HttpClient::kSliceMs)));
            // A poll that ran out its slice loops back to Expired. Any event, error or hang-up
            // included, returns true, and the cause is then reported by the caller's SO_ERROR
            // check, send or recv.
            if (rc > 0) return true;
            if (rc < 0 && errno != EINTR) {
                error_ = errno;
                return false;
            }
        }
    }

    int fd_ = -1;
    Clock::time_point deadline_;
    const std::atomic<bool>& aborted_;
    bool timedOut_ = false;
    int error_ = 0;
};

struct ReplyHead {
    bool chunked = false;
    // -1 means no Content-Length that could be read, so the body runs up to maxBody or to the
    // server's close.
    long long contentLength = -1;
};

// Only checks that the status line starts with "HTTP/"; the status code is not read, so any status
// counts as a reply. Header names are compared without case, lines without a colon are skipped,
// and a repeated header keeps its last value. A Content-Length that from_chars cannot read leaves
// -1.
bool ParseHead(std::string_view head, ReplyHead& reply) {
    if (head.substr(0, 5) != "HTTP/") return false;
    std::size_t pos = head.find("\r\n");
    // The head handed in ends without its final CRLF, so the last line runs to the end of the
    // text.
    while (pos != std::string_view::npos && pos + 2 < head.size()) {
        const std::size_t next = head.find("\r\n", pos + 2);
        const std::string_view line =
            head.substr(pos + 2, (next == std::string_view::npos ? head.size() : next) - pos - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view name = TrimHeaderField(line.substr(0, colon));
            const std::string_view value = TrimHeaderField(line.substr(colon + 1));
            if (IEquals(name, "Transfer-Encoding") && IEquals(value, "chunked")) {
                reply.chunked = true;
            } else if (IEquals(name, "Content-Length")) {
                long long length = -1;
                std::from_chars(value.data(), value.data() + value.size(), length);
                reply.contentLength = length;
            }
        }
        pos = next;
    }
    return true;
}

// Decodes as much of a chunked body as `raw` holds. Returns true when the last chunk was seen
// or `maxBody` bytes were decoded.
bool DecodeChunked(std::string_view raw, std::size_t maxBody, std::string& body) {
    // Starts over on each call, decoding from the beginning of raw. Example:
    // "4\r\nWiki\r\n0\r\n\r\n" reads size 4 starting at offset 3, appends "Wiki", moves to offset
    // 9 and stops at size 0. With maxBody 2 it returns "Wi" at once.
    body.clear();
    std::size_t pos = 0;
    for (;;) {
        const std::size_t lineEnd = raw.find("\r\n", pos);
        if (lineEnd == std::string_view::npos) return false;
        std::size_t size = 0;
        // A chunk extension after the size, as in "4;x", stops from_chars at the ';' and does not
        // matter.
        const auto [end, ec] = std::from_chars(raw.data() + pos, raw.data() + lineEnd, size, 16);
        if (ec != std::errc() || end == raw.data() + pos) return true;  // malformed: stop here
        if (size == 0) return true;
        const std::size_t start = lineEnd + 2;
        // The bytes of this chunk that have arrived so far; the test keeps the subtraction from
        // wrapping when raw ends at the size line.
        const std::size_t available = std::min(size, raw.size() > start ? raw.size() - start : 0);
        body.append(
            raw.substr(start, std::min(available, maxBody - std::min(maxBody, body.size()))));
        if (body.size() >= maxBody) return true;
        if (available < size) return false;
        // Skips the chunk data and its trailing CRLF to reach the next size line.
        pos = start + size + 2;
        if (pos > raw.size()) return false;
    }
}

// Builds the whole request as one string for WriteAll. "Connection: close" makes the server end
// the connection after the reply, which ReadReply takes as the end of a body without a length.
// Example: a POST to port "8080" with body "x" gets ":8080" after the host and "Content-Length:
// 1". A GET with no body sends neither Content-Type nor Content-Length.
std::string RequestText(std::string_view method, const HttpUrl& url, std::string_view requestBody,
                        const std::string& user, const std::string& password) {
    std::string request;
    request.reserve(256 + requestBody.size());
    request.append(method).append(" ").append(url.target).append(" HTTP/1.1\r\n");
    request.append("Host: ").append(url.host);
    if (url.port != "80") request.append(":").append(url.port);
    request.append("\r\nConnection: close\r\nUser-Agent: Gaugix\r\n");
    if (!user.empty()) {
        // Basic authorization carries "user:password" encoded by Base64 below.
        request.append("Authorization: Basic ").append(Base64(user + ":" + password));
        request.append("\r\n");
    }
    if (method != "GET" || !requestBody.empty()) {
        request.append("Content-Type: text/plain\r\nContent-Length: ");
        request.append(std::to_string(requestBody.size())).append("\r\n");
    }
    request.append("\r\n").append(requestBody);
    return request;
}

// The errno value a failed exchange stands for; a server that closed the connection early
// sent no usable reply.
int FailureOf(const Connection& connection) {
    return connection.Error() != 0 ? connection.Error() : EPROTO;
}

// Reads the reply head and as much of the body as wanted (at most `maxBody` bytes, chunked
// bodies decoded). Returns 0 or an errno value.
int ReadReply(Connection& connection, std::size_t maxBody, std::string& body) {
    // Collects bytes until the blank line that ends the head.
    std::string raw;
    std::size_t headEnd = std::string::npos;
    while ((headEnd = raw.find("\r\n\r\n")) == std::string::npos) {
        // The check runs before each read, so the head may pass the limit by up to one read of
        // 4096 bytes before EPROTO.
        if (raw.size() > kMaxHeaderBytes) return EPROTO;
        if (!connection.ReadMore(raw)) return FailureOf(connection);
    }
    ReplyHead head;
    if (!ParseHead(std::string_view(raw).substr(0, headEnd), head)) return EPROTO;
    // From here on raw holds only body bytes.
    raw.erase(0, headEnd + 4);

    // Read until the body is complete or long enough; the rest is not needed.
    for (;;) {
        if (head.chunked) {
            if (DecodeChunked(raw, maxBody, body)) return 0;
        } else {
            // Example: Content-Length 1000 with maxBody 256 wants 256 bytes, and the rest of the
            // body is never read. Without a length, maxBody bytes are wanted.
            const std::size_t wanted =
                head.contentLength >= 0
                    ? std::min(maxBody, static_cast<std::size_t>(head.contentLength))
                    : maxBody;
            if (raw.size() >= wanted) {
                body = raw.substr(0, wanted);
                return 0;
            }
        }
        // What a well-formed reply needs before the wanted body bytes are complete: chunk
        // size lines and their line ends. More than that is a broken or hostile reply.
        if (raw.size() > kMaxHeaderBytes + 2 * maxBody) return EPROTO;
        if (!connection.ReadMore(raw)) {
            // A reset or an abort is a failure; only an orderly close ends the reply.
            if (connection.TimedOut() || connection.Error() != 0) return FailureOf(connection);
            // The server closed the connection: what arrived is the reply.
            if (head.chunked) {
                // Decodes whatever chunks arrived; an unfinished last chunk is kept as far as it
                // came.
                DecodeChunked(raw, maxBody, body);
            } else {
                body = raw.substr(0, std::min(raw.size(), maxBody));
            }
            return 0;
        }
    }
}

}  // namespace

bool ParseHttpUrl(std::string_view text, HttpUrl& url) {
    const std::size_t scheme = text.find("://");
    if (scheme != std::string_view::npos) {
        if (!IEquals(text.substr(0, scheme), "http")) return false;
        text.remove_prefix(scheme + 3);
    }
    const std::size_t slash = text.find('/');
    std::string_view authority = text.substr(0, slash);
    url.target = slash == std::string_view::npos ? "/" : std::string(text.substr(slash));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    url.port = "80";
    if (!authority.empty() && authority.front() == '[') {  // [IPv6]:port
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        url.host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size() && authority[close + 1] == ':') {
            url.port = std::string(authority.substr(close + 2));
        }
    } else {
        const std::size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) url.port = std::string(authority.substr(colon + 1));
    }
    // The port is checked only for digits. "h:" and "h:80a" fail, while a number beyond 65535
    // passes.
    return !url.host.empty() && !url.port.empty() &&
           std::all_of(url.port.begin(), url.port.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Encodes each three bytes as four characters of the standard Base64 alphabet. A remainder of one
// byte gives two characters and "==", and a remainder of two bytes gives three characters and "=".
// Example: five bytes become eight characters ending in one '='.
std::string Base64(std::string_view bytes) {
    static constexpr char kTable[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kTable[(v >> 18) & 63];
        out += kTable[(v >> 12) & 63];
        out += kTable[(v >> 6) & 63];
        out += kTable[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kTable[(v >> 18) & 63];
        out += kTable[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kTable[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool HttpClient::Resolve(const HttpUrl& url, Clock::time_point deadline) {
    // Reuses the last successful lookup while host and port are unchanged, so repeated requests to
    // one board do no lookup. An empty list always looks up again.
    if (url.host == resolvedHost_ && url.port == resolvedPort_ && !addresses_.empty()) return true;
    // Cleared first, so a failed lookup leaves no addresses from another host behind.
    ForgetAddresses();
    // HostLookup writes the addresses and any error text straight into the client's members, and
    // gives up at the same deadline or abort.
    if (!lookup_.Resolve(url.host, url.port, deadline, aborted_, addresses_, error_)) return false;
    resolvedHost_ = url.host;
    resolvedPort_ = url.port;
    return true;
}

void HttpClient::ForgetAddresses() {
    addresses_.clear();
    resolvedHost_.clear();
    resolvedPort_.clear();
}

// Always returns false, so callers can end with return Fail(code). The text is the system's
// message for the errno value.
bool HttpClient::Fail(int code) {
    error_ = std::generic_category().message(code);
    return false;
}

void HttpClient::SetCredentials(std::string user, std::string password) {
    user_ = std::move(user);
    password_ = std::move(password);
}

bool HttpClient::Request(std::string_view method, const HttpUrl& url, std::string_view requestBody,
                         int timeoutMs, std::size_t maxBody, std::string& body) {
    // Returns true with the reply body, or false with error_ set. A body is capped at maxBody
    // bytes.
    body.clear();
    error_.clear();
    if (aborted_.load()) return Fail(ECANCELED);
    // One deadline for the lookup, the connection and the reply.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 1));
    if (!Resolve(url, deadline)) return false;
    Connection connection(deadline, aborted_);
    if (!connection.Open(addresses_)) {
        // The board may have moved to another address: the next request looks it up again.
        ForgetAddresses();
        // An empty address list leaves the connection's error at 0, which is reported as
        // EHOSTUNREACH.
        return Fail(connection.Error() != 0 ? connection.Error() : EHOSTUNREACH);
    }
    if (!connection.WriteAll(RequestText(method, url, requestBody, user_, password_))) {
        return Fail(FailureOf(connection));
    }
    const int error = ReadReply(connection, maxBody, body);
    // Fail returns false, so this is true only when ReadReply returned 0.
    return error == 0 || Fail(error);
}

}  // namespace gaugix
