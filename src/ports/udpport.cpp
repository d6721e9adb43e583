#include "ports/udpport.h"

#include "comm/framer.h"
#include "comm/terminal.h"

namespace gaugix {

UdpPort::UdpPort(Terminal& hub) : DevicePort(hub) {}

UdpPort::~UdpPort() {
    Disconnect();
}

std::string UdpPort::PeerIP() const {
    std::lock_guard lock(peerLock_);
    return peerIP_;
}

std::string UdpPort::PeerPort() const {
    std::lock_guard lock(peerLock_);
    return peerPort_;
}

void UdpPort::SetPeer(std::string ip, std::string port) {
    std::lock_guard lock(peerLock_);
    peerIP_ = std::move(ip);
    peerPort_ = std::move(port);
    peerVersion_.fetch_add(1);
}

bool UdpPort::Connect() {
    if (Connected.load()) return true;
    std::string error;
    bool ok = socket_.Open(OwnIP, OwnPort, error, ReceiveBufferBytes);
    if (ok) {
        usedPeerVersion_ = peerVersion_.load();
        ok = socket_.SetPeer(PeerIP(), PeerPort(), error);
    }
    Connected.store(ok);
    return ConnectTail(std::move(error));
}

void UdpPort::Disconnect() {
    Connected.store(false);
    StopThread();
    socket_.Close();
}

void UdpPort::Start() {
    if (!Connected.load()) return;
    StartThread([this] { Run(); });
}

void UdpPort::Send(std::string_view text) {
    if (!Connected.load()) return;
    const unsigned version = peerVersion_.load();
    if (version != usedPeerVersion_) {
        // The user changed the peer while connected: take it for this and later datagrams.
        std::string error;
        socket_.SetPeer(PeerIP(), PeerPort(), error);
        usedPeerVersion_ = version;
    }
    socket_.Send(text);
}

std::string UdpPort::Name() const {
    return "UDP " + PeerIP() + " /" + PeerPort();
}

void UdpPort::Run() {
    Framer framer(Hub(), &Filter);
    framer.SetPortNumber(Number());
    // Room for a batch of the largest datagrams, so none is ever cut. Pages that are never
    // written cost no memory.
    constexpr std::size_t kSlot = 65536;
    constexpr int kSlots = 32;
    std::vector<char> buffer(kSlot * kSlots);
    std::size_t lengths[kSlots];
    std::uint32_t drops = 0;  // the socket's count is 0 when it is opened
    while (!StopRequested()) {
        // No sleep after an empty attempt: the wait itself took 10 ms.
        if (!socket_.WaitReadable(kReceiveAttemptMs)) continue;
        // Drain whatever queued up before waiting again.
        for (;;) {
            const int n = socket_.ReceiveBatch(buffer.data(), kSlot, kSlots, lengths);
            TakeKernelDrops(drops);
            if (n <= 0) break;
            TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
            for (int i = 0; i < n; ++i) {
                framer.FeedDatagram(std::string_view(buffer.data() + i * kSlot, lengths[i]),
                                    monitor);
                if (monitor != nullptr) monitor->AddChar('|');
            }
            if (StopRequested()) return;
        }
    }
}

void UdpPort::TakeKernelDrops(std::uint32_t& seen) {
    const std::uint32_t now = socket_.KernelDrops();
    if (now == seen) return;
    seen = now;
    Hub().SetWarning(Warning::ReceiveLoss);
}

}  // namespace gaugix
