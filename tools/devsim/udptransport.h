#pragma once

#include <netinet/in.h>

#include <memory>
#include <string>

#include "options.h"
#include "receiver.h"
#include "transport.h"

namespace gaugix::devsim {

// The board on a UDP link: bound to its own port, every command one datagram to the peer.
// The socket is connected to the peer, so datagrams from anyone else are not taken. A peer
// that is not listening yet is no error: those datagrams are lost, as UDP's are.
//
// Threads: one owner. Owns the socket; the receiver must outlive it.
class UdpTransport : public Transport {
  public:
    // Binds HOST:udpOwnPort (the loopback address for a loopback peer, else every address)
    // and aims at HOST:udpPeerPort. Null with `error` set when that fails.
    static std::unique_ptr<UdpTransport> Open(const Options& options, Receiver& receiver,
                                              std::string& error);
    ~UdpTransport() override;
    UdpTransport(const UdpTransport&) = delete;
    UdpTransport& operator=(const UdpTransport&) = delete;

    std::string Describe() const override;
    bool Offer(OutCommand command) override;
    void AddPollFds(std::vector<pollfd>& fds) override;
    void HandlePoll(const std::vector<pollfd>& fds, std::size_t first) override;
    bool Ready() const override { return !blocked_; }
    long long CommandsSent() const override { return sent_; }

  private:
    UdpTransport(int fd, Receiver& receiver) : fd_(fd), receiver_(receiver) {}

    int fd_;
    Receiver& receiver_;
    sockaddr_in own_{};
    sockaddr_in peer_{};
    long long sent_ = 0;
    bool blocked_ = false;  // the socket's send buffer was full; wait until it is writable
};

}  // namespace gaugix::devsim
