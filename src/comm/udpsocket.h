#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// An IPv4 UDP socket bound to a local address, with a default peer (POSIX sockets).
//
// Threads: Open/Close on the user-interface thread; Receive in the port's receive thread only;
// SetPeer and Send in the transmit thread. Close must not run during a Receive (the port joins
// its receive thread first); reading a datagram, Send, SetPeer and Close take turns through an
// internal lock, which is never held while waiting.
class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds `ip`:`port` (texts as typed; a port must be a number 0..65535).
    bool Open(const std::string& ip, const std::string& port, std::string& error);
    // Sets the default peer: datagrams go there, and only datagrams from there are received.
    bool SetPeer(const std::string& ip, const std::string& port, std::string& error);
    void Close();

    // Waits up to `timeoutMs` until a datagram is waiting; false when none came.
    bool WaitReadable(int timeoutMs) const;
    // Takes up to `slots` datagrams that are already waiting, without blocking, into
    // consecutive slots of `slotSize` bytes; their sizes go to `lengths`. Returns how many.
    int ReceiveBatch(char* buffer, std::size_t slotSize, int slots, std::size_t* lengths);
    bool Send(std::string_view datagram);
    // The local port actually bound (useful when binding port 0).
    int LocalPort() const;

    // The IPv4 addresses of this machine's interfaces.
    static std::vector<std::string> OwnAddresses();

  private:
    int fd_ = -1;
    std::mutex lock_;
};

}  // namespace gaugix
