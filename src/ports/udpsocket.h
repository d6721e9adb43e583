#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// An IPv4 UDP socket bound to a local address, with a default peer (POSIX sockets). The socket
// stays unconnected: a board may answer from any source port of the peer's address, so the
// peer's port is only where Send goes, and datagrams are taken from every port of the peer's
// address and dropped from any other address.
//
// On Linux the kernel's count of datagrams it dropped for a full receive buffer comes with the
// received datagrams (SO_RXQ_OVFL); elsewhere that count stays 0.
//
// Threads: Open/Close on the user-interface thread; ReceiveBatch and KernelDrops in the port's
// receive thread only; SetPeer and Send in the transmit thread. Close must not run during a
// receive (the port joins its receive thread first); reading a batch, Send, SetPeer and Close
// take turns through an internal lock, which is never held while waiting.
class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    static constexpr int kDefaultReceiveBufferBytes = 8 * 1024 * 1024;

    // Binds `ip`:`port` (texts as typed; a port must be a number 0..65535) with a receive
    // buffer of `receiveBufferBytes` (the kernel rounds it). On failure `error` holds the
    // system's reason.
    bool Open(const std::string& ip, const std::string& port, std::string& error,
              int receiveBufferBytes = kDefaultReceiveBufferBytes);
    // Sets the peer: Send goes to `ip`:`port`; only datagrams from `ip` (any port) are received.
    bool SetPeer(const std::string& ip, const std::string& port, std::string& error);
    void Close();

    // Waits up to `timeoutMs` until a datagram is waiting; false when none came.
    bool WaitReadable(int timeoutMs) const;
    // Takes up to `slots` datagrams from the peer's address that are already waiting, without
    // blocking, into consecutive slots of `slotSize` bytes; their sizes go to `lengths`.
    // Datagrams from other addresses are read and dropped. Returns how many were kept; 0 also
    // when everything waiting came from elsewhere (call again while it returns more than 0).
    int ReceiveBatch(char* buffer, std::size_t slotSize, int slots, std::size_t* lengths);
    // How many datagrams the kernel dropped since Open because the receive buffer was full, as
    // of the newest datagram received (a count that only grows, modulo 2^32).
    std::uint32_t KernelDrops() const { return kernelDrops_; }
    bool Send(std::string_view datagram);
    // The local port actually bound (useful when binding port 0).
    int LocalPort() const;

    // The IPv4 addresses of this machine's interfaces.
    static std::vector<std::string> OwnAddresses();

  private:
    // Remembers the drop count a received datagram carries. Under lock_.
    void TakeDropCount(msghdr& message);
    // Moves the datagrams from the peer's address to the front; returns how many there are.
    int KeepPeerDatagrams(char* buffer, std::size_t slotSize, int count, const sockaddr_in* senders,
                          std::size_t* lengths) const;

    int fd_ = -1;
    std::mutex lock_;
    // Guarded by lock_. A zero address until SetPeer: nothing is received before.
    sockaddr_in peer_{};
    std::uint32_t kernelDrops_ = 0;  // receive thread
};

}  // namespace gaugix
