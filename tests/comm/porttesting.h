/*
 * Test helpers for communication ports: a polling wait, a real UDP socket standing in for the
 * remote device, and recording fakes for the port indicator, the connection view and the display
 * clients. WaitFor checks a condition every 2 ms until it holds or the time runs out. LoopbackPeer
 * binds to a port the system picks, so tests can send datagrams to a port under test and read what
 * it sends back. The recording fakes only note what they were told, so a test can check afterwards
 * which state, label or count the code under test produced.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gxport.h"
#include "hubinterfaces.h"

namespace gaugix::testing {

// Returns true as soon as done() holds and false once the deadline has passed. done() is checked
// before any sleep, so a condition that is already true returns at once. With the default 3000 ms
// and a condition that never holds, about 1500 checks run before it gives up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The device's end of a UDP link, on 127.0.0.1 (or another loopback address given in host
// order, such as 0x7F000002 for 127.0.0.2).
class LoopbackPeer {
  public:
    // Binding to port 0 lets the system pick a free port. getsockname reads that port back so
    // tests can hand it to the port under test.
    explicit LoopbackPeer(std::uint32_t ownAddress = INADDR_LOOPBACK) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Address(0);
        // Overrides the loopback address set by Address, so a peer can sit on a different loopback
        // address from the one it sends to.
        address.sin_addr.s_addr = htonl(ownAddress);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer() { ::close(fd_); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return port_; }
    std::string PortText() const { return std::to_string(port_); }

    // Always sends to the given port on the default loopback address, whatever address this peer
    // is bound to.
    void SendTo(int port, const std::string& datagram) const {
        const sockaddr_in address = Address(port);
        ::sendto(fd_, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // Returns nullopt when nothing arrives within timeoutMs or recv fails. The 65536-byte buffer
    // is larger than any UDP payload, so a datagram arrives whole.
    std::optional<std::string> Receive(int timeoutMs = 2000) const {
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return std::nullopt;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0) return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    // Every datagram that arrives until none came for `quietMs`.
    std::vector<std::string> ReceiveAll(int quietMs = 200) const {
        // The loop ends only after a quiet gap, when Receive returns nullopt; a sender that never
        // pauses keeps it going.
        std::vector<std::string> all;
        while (auto datagram = Receive(quietMs))
            all.push_back(*datagram);
        return all;
    }

  private:
    // Builds the default loopback address in network byte order. The port is cut to 16 bits, so a
    // value above 65535 wraps.
    static sockaddr_in Address(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }
    int fd_ = -1;
    int port_ = 0;
};

// Keeps only the last call, and stays Unchanged until the first one. Tests reset it so they can
// tell a fresh result from an old one.
struct RecordingIndicator : PortIndicator {
    enum class Shown { Unchanged, Hidden, Green, Red, Yellow };
    Shown shown = Shown::Unchanged;
    void ShowResult(bool connected) override { shown = connected ? Shown::Green : Shown::Red; }
    void Hide() override { shown = Shown::Hidden; }
    void ShowRetrying() override { shown = Shown::Yellow; }
};

// Stands in for the main window until it exists.
struct RecordingView : ConnectionView {
    std::vector<ConnectionState> states;
    // One flag per warning, indexed by the Warning value cast to int, as Label and
    // EnableWarningLabel both do.
    bool labels[kWarningCount] = {false, false, false};
    bool timersRunning = false;
    bool interfacePageShown = false;
    int aliveToggles = 0;
    void ShowConnectionState(ConnectionState state) override { states.push_back(state); }
    // Counts the calls and ignores the flag, so a test sees how often the alive mark was shown,
    // not its state.
    void ShowAlive(bool) override { ++aliveToggles; }
    void EnableWarningLabel(Warning warning, bool enabled) override {
        labels[static_cast<int>(warning)] = enabled;
    }
    void SetTimersRunning(bool running) override { timersRunning = running; }
    void ProcessPendingEvents() override {}
    void ShowInterfacePage() override { interfacePageShown = true; }
    bool Label(Warning warning) const { return labels[static_cast<int>(warning)]; }
};

// Stands in for the instruments and monitor pages; a hook runs inside the connect sequence
// after the hub is marked connected and before the transmit thread starts.
struct RecordingClients : DisplayClients {
    std::function<void()> onConnected;
    int refreshes = 0;
    int streamStarts = 0;
    int streamStops = 0;
    void RefreshChanged() override { ++refreshes; }
    void StreamStartAll() override { ++streamStarts; }
    void StreamStopAll() override { ++streamStops; }
    void HideAllCompileStates() override {}
    void TerminalUpdateStatus() override {}
    void TerminalRefresh() override {}
    // Runs the test's hook where the connect sequence starts console recording; with no hook set
    // it does nothing.
    void ConsoleStartRecording() override {
        if (onConnected) onConnected();
    }
    void ConsoleStopRecording() override {}
    void ConsoleRefresh() override {}
};

}  // namespace gaugix::testing
