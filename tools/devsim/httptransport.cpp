/*
 * Serves the simulator's HTTP side on a non-blocking listening socket that an outside poll loop
 * drives. AddPollFds appends the listener and then one entry per connection. HandlePoll must
 * receive that same vector, with first at the listener, so connection i is at first + 1 + i. A
 * connection reads until its HttpRequestParser leaves Incomplete; Answer then builds one response,
 * Serve writes it, and the connection is closed once the output is drained. A POST hands its body
 * to the receiver and is answered with queue_.TakeReply(), the queue that Offer fills. A GET gets
 * an empty 200.
 */
#include "httptransport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gaugix::devsim {

namespace {

using Clock = std::chrono::steady_clock;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Error";
    }
}

// Every response states its body length and Connection: close, matching one request per
// connection.
std::string Response(int status, std::string_view body) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (status == 405) text += "Allow: GET, POST\r\n";
    text += "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n";
    text.append(body);
    return text;
}

}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::Open(const Options& options, Receiver& receiver,
                                                   std::string& error) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options.httpPort));
    if (::inet_pton(AF_INET, options.host.c_str(), &address.sin_addr) != 1) {
        error = "bad address " + options.host;
        return nullptr;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("no TCP socket: ") + std::strerror(errno);
        return nullptr;
    }
    // From here the socket belongs to transport, so the error return below releases it through the
    // transport's destructor.
    std::unique_ptr<HttpTransport> transport(new HttpTransport(fd, receiver));
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.httpPort) + ": " +
                std::strerror(errno);
        return nullptr;
    }
    // getsockname reads back the port actually bound, which the system chooses when httpPort is 0.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    transport->address_ = options.host;
    transport->port_ = ntohs(address.sin_port);
    return transport;
}

HttpTransport::~HttpTransport() {
    for (const auto& connection : connections_)
        ::close(connection->fd);
    ::close(listen_);
}

std::string HttpTransport::Describe() const {
    return "http: " + address_ + ":" + std::to_string(port_);
}

bool HttpTransport::Offer(OutCommand command) {
    queue_.Add(std::move(command));
    return true;
}

void HttpTransport::AddPollFds(std::vector<pollfd>& fds) {
    fds.push_back({listen_, POLLIN, 0});
    for (const auto& connection : connections_) {
        // A connection with pending output waits only for writability; reading resumes once the
        // output is empty.
        const short events = connection->output.empty() ? POLLIN : POLLOUT;
        fds.push_back({connection->fd, events, 0});
    }
}

void HttpTransport::HandlePoll(const std::vector<pollfd>& fds, std::size_t first) {
    const auto now = Clock::now();
    // The connections in the order they were added; new ones are accepted after this.
    std::size_t kept = 0;
    // The vector is compacted in place, in order. fds is read at the original index i, and kept
    // never passes i.
    for (std::size_t i = 0; i < connections_.size(); ++i) {
        Connection& connection = *connections_[i];
        const short events = fds[first + 1 + i].revents;
        bool open = true;
        if (events != 0) {
            connection.lastActivity = now;
            open = Serve(connection, events);
        } else if (now - connection.lastActivity > kIdleTimeout) {
            open = false;
        }
        if (open) {
            connections_[kept++] = std::move(connections_[i]);
        } else {
            ::close(connection.fd);
        }
    }
    connections_.resize(kept);
    // Connections are accepted after compaction, because fds has no entries for them in this
    // round.
    if ((fds[first].revents & POLLIN) != 0) Accept();
}

void HttpTransport::Accept() {
    for (;;) {
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Beyond kMaxConnections, a connection is accepted and closed at once. The loop keeps
        // draining the backlog until accept4 fails.
        if (connections_.size() >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->lastActivity = Clock::now();
        connections_.push_back(std::move(connection));
    }
}

bool HttpTransport::Serve(Connection& connection, short events) {
    // recv runs only when nothing is waiting to be sent. POLLHUP and POLLERR also lead to recv,
    // which then reports the end or the error.
    if ((events & (POLLIN | POLLHUP | POLLERR)) != 0 && connection.output.empty()) {
        char buffer[4096];
        const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n == 0) return false;  // the client gave up
        // Transient errors keep the connection; any other error closes it.
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        // Bytes arriving after the answer are read and dropped.
        if (!connection.answered) {
            const auto state =
                connection.request.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
            if (state != HttpRequestParser::State::Incomplete) {
                Answer(connection);
            } else if (connection.request.ExpectsContinue() && !connection.continueSent) {
                connection.continueSent = true;
                connection.output = "HTTP/1.1 100 Continue\r\n\r\n";
            }
        }
    }
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. A partial send
    // leaves the rest for the next POLLOUT.
    while (!connection.output.empty()) {
        const ssize_t n =
            ::send(connection.fd, connection.output.data(), connection.output.size(), MSG_NOSIGNAL);
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        connection.output.erase(0, static_cast<std::size_t>(n));
    }
    // An unanswered connection stays open, including after 100 Continue. An answered one closes
    // once its output is fully sent.
    return !connection.answered;
}

void HttpTransport::Answer(Connection& connection) {
    connection.answered = true;
    const HttpRequestParser& request = connection.request;
    if (request.GetState() == HttpRequestParser::State::Failed) {
        // A failed request is answered with its failure status and an empty body.
        connection.output = Response(request.FailureStatus(), {});
    } else if (request.Method() == "POST") {
        receiver_.FeedDatagram(request.Body());
        connection.output = Response(200, queue_.TakeReply());
    } else if (request.Method() == "GET") {
        connection.output = Response(200, {});
    } else {
        connection.output = Response(405, {});
    }
}

}  // namespace gaugix::devsim
