/*
 * UdpPort is a port that sends each text as one datagram to a peer set by the user, and feeds
 * received datagrams to a Framer on its own receive thread. The peer is stored under peerLock_ and
 * each change bumps peerVersion_. Send compares that version with usedPeerVersion_ and applies a
 * new peer to the socket before the next datagram. The call order is Connect (open, bind, set the
 * peer), then Start (receive thread). Disconnect joins the thread before closing the socket.
 */
#include "udpport.h"

#include "framer.h"
#include "terminal.h"

namespace gaugix {

UdpPort::UdpPort(Terminal& hub) : GXPort(hub) {}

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
    // The version bump is how Send, on another thread, learns that the socket's peer is out of
    // date.
    peerVersion_.fetch_add(1);
}

bool UdpPort::Connect() {
    if (Connected.load()) return true;
    std::string error;
    bool ok = socket_.Open(OwnIP, OwnPort, error);
    if (ok) {
        // The version is taken before the peer is read, so a change made during Connect leaves a
        // newer version for Send to apply.
        usedPeerVersion_ = peerVersion_.load();
        ok = socket_.SetPeer(PeerIP(), PeerPort(), error);
    }
    Connected.store(ok);
    return ConnectTail();
}

void UdpPort::Disconnect() {
    // Clearing Connected first makes Send return early. Joining before Close keeps the receive
    // loop off a closed socket, and stop_ is reset so a later Start works.
    Connected.store(false);
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    socket_.Close();
    stop_.store(false);
}

void UdpPort::Start() {
    // Does nothing when not connected or when the receive thread already runs.
    if (!Connected.load() || thread_.joinable()) return;
    stop_.store(false);
    thread_ = std::thread([this] { Run(); });
}

void UdpPort::Send(std::string_view text) {
    if (!Connected.load()) return;
    const unsigned version = peerVersion_.load();
    if (version != usedPeerVersion_) {
        // The user changed the peer while connected: take it for this and later datagrams.
        std::string error;
        // An error here is ignored, and the version still counts as used, so a bad peer is not
        // retried for every datagram.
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
    // 65536 bytes hold any UDP payload, so no datagram is cut.
    std::vector<char> datagram(65536);
    while (!stop_.load(std::memory_order_relaxed)) {
        // No sleep after an empty attempt: the receive itself waited 10 ms.
        long n = socket_.Receive(datagram.data(), datagram.size(), kReceiveAttemptMs);
        // Drain whatever queued up before waiting again.
        while (n >= 0) {
            // The monitor is looked up for each datagram, so a change of terminal port takes
            // effect at once. The '|' marks where each datagram ended.
            TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
            framer.FeedDatagram(std::string_view(datagram.data(), static_cast<std::size_t>(n)),
                                monitor);
            if (monitor != nullptr) monitor->AddChar('|');
            if (stop_.load(std::memory_order_relaxed)) return;
            n = socket_.ReceiveNow(datagram.data(), datagram.size());
        }
    }
}

}  // namespace gaugix
