#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "httprequestparser.h"
#include "options.h"
#include "receiver.h"
#include "replyqueue.h"
#include "transport.h"

namespace gaugix::devsim {

// The board behind Gaugix's URL port: a small HTTP/1.1 server. The body of every POST is read
// as one datagram of commands, and the reply body carries the commands waiting since the last
// request (answers first), at most kReplyLimit bytes, since Gaugix reads no more. A GET (the
// port's reachability test) is answered with an empty body and takes nothing from the queue.
// One request per connection ("Connection: close"); idle or surplus connections are closed.
//
// Threads: one owner. Owns the listening socket and the connections; the receiver must outlive it.
class HttpTransport : public Transport {
  public:
    static constexpr std::size_t kReplyLimit = 256;
    static constexpr std::size_t kMaxConnections = 32;
    static constexpr std::chrono::seconds kIdleTimeout{10};

    // Listens on HOST:httpPort (0: a free port). Null with `error` set when that fails.
    static std::unique_ptr<HttpTransport> Open(const Options& options, Receiver& receiver,
                                               std::string& error);
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    int Port() const { return port_; }

    std::string Describe() const override;
    bool Offer(OutCommand command) override;
    void AddPollFds(std::vector<pollfd>& fds) override;
    void HandlePoll(const std::vector<pollfd>& fds, std::size_t first) override;
    // Until the next request, only while the queue still grows: a newer value that replaces
    // a waiting one would only make the loop spin.
    bool Ready() const override { return !queue_.Full(); }
    long long CommandsSent() const override { return queue_.CommandsTaken(); }

  private:
    struct Connection {
        int fd = -1;
        HttpRequestParser request;
        std::string output;
        bool answered = false;  // the reply is in `output`; close once it is written
        bool continueSent = false;
        std::chrono::steady_clock::time_point lastActivity;
    };

    HttpTransport(int fd, Receiver& receiver) : listen_(fd), receiver_(receiver) {}
    void Accept();
    // Returns false when the connection is done and must be closed.
    bool Serve(Connection& connection, short events);
    void Answer(Connection& connection);

    int listen_;
    Receiver& receiver_;
    std::string address_;
    int port_ = 0;
    ReplyQueue queue_{kReplyLimit};
    std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace gaugix::devsim
