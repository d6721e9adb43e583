#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ports/deviceport.h"
#include "ports/udpsocket.h"

namespace gaugix {

// A port that exchanges commands as UDP datagrams with one peer: every queued command becomes
// one datagram to the peer's address and port; every datagram received from the peer's address,
// whatever its source port, is framed by itself. Datagrams the kernel had to drop for a full
// receive buffer raise the receive-loss warning.
//
// Threads: see DevicePort. The peer may be changed on the user-interface thread while connected;
// the next Send uses it (the peer settings are guarded by their own lock).
class UdpPort : public DevicePort {
  public:
    explicit UdpPort(Terminal& hub);
    ~UdpPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    void Send(std::string_view text) override;
    // "UDP <peer ip> /<peer port>".
    std::string Name() const override;

    // Own address and port: used at connect.
    std::string OwnIP = kDefaultOwnIP;
    std::string OwnPort = "15005";
    // Receive buffer asked for at connect. Tests make it small to see the kernel drop.
    int ReceiveBufferBytes = UdpSocket::kDefaultReceiveBufferBytes;

    std::string PeerIP() const;
    std::string PeerPort() const;
    void SetPeer(std::string ip, std::string port);

    // Local IPv4 addresses for the interface page.
    static std::vector<std::string> ListOwnAddresses() { return UdpSocket::OwnAddresses(); }
    // The port bound while connected (tests bind port "0").
    int BoundPort() const { return socket_.LocalPort(); }

    // Defaults: a board's own access point network, the board at .1, this machine at .2.
    static constexpr const char* kDefaultOwnIP = "192.168.4.2";
    static constexpr const char* kDefaultPeerIP = "192.168.4.1";
    static constexpr int kReceiveAttemptMs = 10;

  private:
    void Run();
    // Raises the receive-loss warning when the kernel dropped datagrams since `seen`.
    void TakeKernelDrops(std::uint32_t& seen);

    UdpSocket socket_;

    mutable std::mutex peerLock_;
    std::string peerIP_ = kDefaultPeerIP;
    std::string peerPort_ = "15005";
    std::atomic<unsigned> peerVersion_{0};
    unsigned usedPeerVersion_ = 0;  // transmit thread only
};

}  // namespace gaugix
